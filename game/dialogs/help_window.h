#pragma once
// The game's own help viewer: a window owned by the table that shows one of the HTML help
// documents, with Contents, Back and Forward. It reports a missing or unreadable document
// itself, inside the window.

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QResizeEvent;
class QPushButton;
class QTextBrowser;

// The help document of a language: "LUNVEX.HTM" for "ENG", LUNVEX and the language's two
// letters for another ("LUNVEXIT.HTM" for "ITA"); empty for a name that is no language.
QString HelpFileName(const QString& language);

class HelpWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)

  public:
    // Without an owner the window stands alone, in the middle of the screen.
    explicit HelpWindow(QWidget* owner);

    // Opens the document at path at its contents, then at the anchor, and brings the window
    // to the front.
    void ShowTopic(const QString& path, const QString& anchor);

    QPushButton* BT_Contents;
    QPushButton* BT_Back;
    QPushButton* BT_Forward;
    QTextBrowser* Browser = nullptr;

  protected:
    // Escape closes the window.
    void keyPressEvent(QKeyEvent* event) override;
    // A size the player gives the window is the one the zoom then multiplies.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Retranslate();
    void PlaceBesideOwner();
    void FitScreen();
    void ShowProblem(const QString& text);
    void BT_ContentsClick();

    QString ContentsAnchor;
    // The size at this zoom, and the size last given to fit the screen's room.
    QSize Unbounded;
    QSize Fitted;
};
