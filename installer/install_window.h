#pragma once
// The installer's window: the choices of destination, menu group and help language, and the
// Install click that copies the game's files and asks for the group. It opens at the game's
// automatic zoom; Ctrl with +, - and 0 change it as in the game.

#include <QCoreApplication>
#include <QSize>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lvsetup {

class InstalledList;
class MenuConversation;

class TFM_Main : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(lvsetup::TFM_Main)

  public:
    explicit TFM_Main(QWidget* parent = nullptr);
    ~TFM_Main() override;

    QFrame* Panel1;
    QLabel* PAN_Completed;
    QLabel* Label2;
    QLabel* LAB_Where; // where the game is, once installed
    QFrame* PAN_Cfg;
    QCheckBox* CBX_Copy;
    QLabel* Label1;
    QLineEdit* ED_DestDir;
    QCheckBox* CBX_Group;
    QGroupBox* RGP_Language;
    QRadioButton* RB_English;
    QRadioButton* RB_Italian;
    QPushButton* BT_Install;
    QPushButton* BT_Abort;
    QPushButton* BT_Ok;
    std::unique_ptr<MenuConversation> DDE_Progman;

    // Each ends in the separator.
    QString StartDir;
    QString SourceDir;
    QString DestDir;

    // The checked item of RGP_Language: 0 English, 1 Italian.
    int LanguageIndex() const;

    void FormCreate();
    void BT_InstallClick();
    void BT_AbortClick();
    void BT_OkClick();
    void WriteHelpLanguage(const QString& settingsPath);

    // The zoom the player chose with the zoom keys: 0 automatic.
    int ZoomChoice = 0;
    static constexpr QSize DesignedClientSize{313, 234};
    static constexpr QSize DesignedFrameSize{319, 258};

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int LargestZoomOnScreen() const;
    int NormalZoom() const;
    void CreateControls();
    void ShowCompleted();
    // The game's icon in DestDir; empty when it has none.
    QString IconPath() const;
    // The files of names in DestDir that the installer may not write over: not on its list,
    // changed since it installed them, or not regular files. Each as its path.
    QStringList NotInstalledHere(const InstalledList& installed, const QStringList& names) const;

    QButtonGroup* LanguageButtons;
    bool Centred = false;
};

} // namespace lvsetup
