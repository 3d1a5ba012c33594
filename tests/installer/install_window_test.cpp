/*
 * These tests check the window itself: its layout and texts, its first state, the keyboard, and
 * the ways it ends by Ok or Abort. They take the window from the fixture and act on it with
 * simulated clicks and keys, then read the widgets directly. The reference from Window() stays
 * valid through Install(), since the window is replaced only after Restart(). The alias below
 * gives the suite its own name without a new fixture class.
 */
#include "tests/installer/install_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>

namespace {

using InstallWindow = InstallFixture;

// The places are relative to each parent and hold at zoom 1; at zoom 2 the Install button would
// stand at 368, 368 with a size of 210 x 50 instead.
TEST_F(InstallWindow, ControlsStandAtTheirDesignedPlaces) {
    lvsetup::TFM_Main& w = Window();
    struct Case {
        QWidget* control;
        QWidget* parent;
        QRect place;
        QString text;
    };
    const Case cases[] = {
        {w.Panel1, &w, {8, 8, 297, 217}, {}},
        {w.PAN_Completed, w.Panel1, {15, 16, 268, 145}, "Installation completed!"},
        {w.Label2, w.PAN_Completed, {39, 59, 190, 22}, "Installation completed!"},
        {w.PAN_Cfg, w.Panel1, {8, 8, 281, 161}, {}},
        {w.CBX_Copy, w.PAN_Cfg, {8, 8, 225, 17}, "copy files to a destination directory"},
        {w.Label1, w.PAN_Cfg, {8, 32, 123, 16}, "Destination directory:"},
        {w.ED_DestDir, w.PAN_Cfg, {8, 48, 257, 24}, Home + "/LUNVEX"},
        {w.CBX_Group, w.PAN_Cfg, {8, 80, 265, 17}, "Add Lunvex to the desktop's menu"},
        {w.RGP_Language, w.PAN_Cfg, {8, 112, 257, 41}, "Help language"},
        {w.BT_Install, w.Panel1, {184, 184, 105, 25}, "&Install"},
        {w.BT_Abort, w.Panel1, {8, 184, 105, 25}, "&Abort"},
        {w.BT_Ok, w.Panel1, {96, 184, 105, 25}, "&Ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.control->metaObject()->className() + (" " + c.text)).toStdString());
        EXPECT_EQ(c.control->parentWidget(), c.parent);
        EXPECT_EQ(c.control->geometry(), c.place);
        QString text;
        // Qt has no common way to ask a widget for its text. A control of none of these kinds
        // leaves the string empty, which matches the empty text in its case.
        if (auto* label = qobject_cast<QLabel*>(c.control))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(c.control))
            text = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(c.control))
            text = edit->text();
        else if (auto* group = qobject_cast<QGroupBox*>(c.control))
            text = group->title();
        EXPECT_EQ(text, c.text);
    }
    EXPECT_EQ(w.windowTitle(), "Lunvex installation ...");
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The length adds both axes, so one pixel in all is allowed, for the rounding of a centre.
    EXPECT_LE((w.frameGeometry().center() - middle).manhattanLength(), 1);
    EXPECT_EQ(w.RB_English->text(), "English");
    EXPECT_EQ(w.RB_Italian->text(), "Italian");
}

TEST_F(InstallWindow, OpensInTheConfigurationState) {
    // Made directly, because Window() overwrites the StartDir that the constructor chose.
    lvsetup::TFM_Main fresh;
    EXPECT_EQ(fresh.StartDir, QCoreApplication::applicationDirPath() + "/");
    lvsetup::TFM_Main& w = Window();
    EXPECT_TRUE(w.CBX_Copy->isChecked());
    EXPECT_TRUE(w.CBX_Group->isChecked());
    EXPECT_EQ(w.LanguageIndex(), 0);
    EXPECT_FALSE(w.BT_Install->isHidden());
    EXPECT_FALSE(w.BT_Abort->isHidden());
    EXPECT_TRUE(w.BT_Ok->isHidden());
    EXPECT_TRUE(w.PAN_Cfg->isEnabled());
    // PAN_Completed lies under PAN_Cfg: the configuration is what shows.
    EXPECT_EQ(ShownAt({140, 90}), w.PAN_Cfg);
    // Asked of the window, this gives the child that holds its focus even when the window is not
    // the active one.
    EXPECT_EQ(w.focusWidget(), w.BT_Install);
}

TEST_F(InstallWindow, TabGoesThroughTheDesignedOrder) {
    lvsetup::TFM_Main& w = Window();
    const QWidget* order[] = {w.BT_Install, w.BT_Abort,   w.CBX_Group,
                              w.ED_DestDir, w.RB_English, w.CBX_Copy};
    // Without an active window QApplication::focusWidget() is null.
    QApplication::setActiveWindow(&w);
    w.BT_Install->setFocus();
    for (const QWidget* expected : order) {
        // An assertion, not an expectation: it stops the test before a null or wrong widget is
        // sent the next Tab. RB_Italian is not among the stops, as Tab enters the language group
        // at its checked button.
        ASSERT_EQ(QApplication::focusWidget(), expected) << expected->metaObject()->className();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(InstallWindow, TypedLettersStayAsTyped) {
    lvsetup::TFM_Main& w = Window();
    // The default path would otherwise stand in front of the typed one.
    w.ED_DestDir->clear();
    QTest::keyClicks(w.ED_DestDir, "/home/Ann/Games");
    EXPECT_EQ(w.ED_DestDir->text(), "/home/Ann/Games");
}

TEST_F(InstallWindow, CompletedStateShowsTheMessageAndOnlyOk) {
    lvsetup::TFM_Main& w = Window();
    Install(Root + "/dest");
    ASSERT_TRUE(Completed());
    // The same point showed PAN_Cfg before the installation. Completed() looks at the buttons and
    // the disabled panel, not at which panel is in front.
    EXPECT_EQ(ShownAt({140, 90}), w.PAN_Completed);
    EXPECT_TRUE(w.LAB_Where->isVisible());
    // Zero-width spaces let a long path wrap in the label; they are removed to compare the path
    // itself.
    EXPECT_EQ(w.LAB_Where->text().remove(QChar(0x200B)), "Lunvex is now in\n" + Root + "/dest");
    QTest::mouseClick(w.BT_Ok, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(InstallWindow, TheCompletedScreenShowsADeepFolderWhole) {
    lvsetup::TFM_Main& w = Window();
    const QString deep = Root + "/games/cards/poker/video/draw/jacks-or-better/lunvex/" +
                         "version-one/installed-here/for-the-whole-family";
    Install(deep);
    ASSERT_TRUE(Completed());
    const QString text = w.LAB_Where->text();
    EXPECT_EQ(QString(text).remove(QChar(0x200B)), "Lunvex is now in\n" + deep);
    // Measured on the text with its zero-width spaces, since the lines break there; without them
    // the result would not be what the label draws. A piece too wide to wrap makes the rectangle
    // wider than the one given, which the width check catches.
    const QRect needed = w.LAB_Where->fontMetrics().boundingRect(
        w.LAB_Where->contentsRect(), Qt::AlignHCenter | Qt::TextWordWrap, text);
    EXPECT_LE(needed.height(), w.LAB_Where->contentsRect().height()) << "no line cut off";
    EXPECT_LE(needed.width(), w.LAB_Where->contentsRect().width());
    EXPECT_LE(w.LAB_Where->geometry().bottom(), w.PAN_Completed->contentsRect().bottom());
}

TEST_F(InstallWindow, EnterPressesTheFocusedButton) {
    lvsetup::TFM_Main& w = Window();
    w.ED_DestDir->setText(Root + "/dest");
    w.BT_Install->setFocus();
    // The key is sent to the window, not to the button, so the window has to pass it to whichever
    // button has the focus.
    QTest::keyClick(&w, Qt::Key_Return);
    ASSERT_TRUE(Completed());
    EXPECT_TRUE(QFileInfo::exists(Root + "/dest"));
    w.BT_Ok->setFocus();
    // Enter on the number pad is a different key code from Return, so both are tried.
    QTest::keyClick(&w, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(InstallWindow, AbortClosesWithoutInstalling) {
    lvsetup::TFM_Main& w = Window();
    // With a destination of its own, the missing folder at the end shows that nothing was started
    // there.
    w.ED_DestDir->setText(Root + "/dest");
    QTest::mouseClick(w.BT_Abort, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(QFileInfo::exists(Root + "/dest"));
}

} // namespace
