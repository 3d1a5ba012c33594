#pragma once
// The player dialog: asks once per run who is playing and with which game options. The table
// window fills it before showing it modally and reads it back afterwards.

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class UpperCaseEdit;

// The three option check boxes, numbered 1 to 3 like the options they show.
struct OptionBoxList {
    std::array<QCheckBox*, 3> Boxes{};

    QCheckBox* operator[](int n) const { return Boxes.at(n - 1); }
};

class TFM_Player : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TFM_Player)

  public:
    explicit TFM_Player(QWidget* parent = nullptr);

    QFrame* Panel1;
    QFrame* Panel2;
    QLabel* Label1;
    UpperCaseEdit* ED_Player;
    QGroupBox* GroupBox1;
    QCheckBox* CBX_Opt1;
    QCheckBox* CBX_Opt2;
    QCheckBox* CBX_Opt3;
    QPushButton* BT_Play;
    // Below the panel, shown only when there is a choice: the interface's language, for a
    // player who meets the game in one they do not read.
    QComboBox* CMB_Language;
    // Below the panel, only when the play of this run cannot be saved.
    QLabel* LAB_SaveWarning = nullptr;

    OptionBoxList OptionBoxes;

    // Asked with the name as the dialog closes: false keeps it open, after telling that the
    // player is already playing, for another name. Set by the table.
    std::function<bool(const QString& name)> CanPlay;

    // The languages offered, by their settings codes, and the one in use; the table sets
    // them and is told of a choice.
    void ShowLanguages(const QStringList& languages, const QString& current);
    std::function<void(const QString& language)> LanguageChosen;
    // Says, below the panel, that this run's play cannot be saved, and why.
    void ShowSaveWarning(const QString& text);

    void BT_PlayClick();
    void FormClose();

    // Every way the dialog closes (Play, Escape, the window's close command) passes here; a
    // name that the game's files cannot store keeps the dialog open, with a warning.
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    void Retranslate();
    void PlaceBelowPanel();

    static constexpr int SaveWarningWidth = 361;
    int SaveWarningHeight = 0;
};
