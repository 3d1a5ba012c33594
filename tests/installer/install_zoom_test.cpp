// lvsetup at the zoom, on a 1920 x 1080 screen: it opens at the game's automatic zoom, takes
// the game's zoom keys, and is its 1x design in whole blocks at every zoom.

#include "tests/installer/install_fixture.h"
#include "tests/support/zoom_pixels.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

class InstallZoom : public InstallFixture {
  protected:
    void TearDown() override {
        SetZoom(1);
        InstallFixture::TearDown();
    }
};

TEST_F(InstallZoom, OpensAtTheGamesZoomAndTheZoomKeysChangeIt) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1920, 1080));
    lvsetup::TFM_Main& w = Window();
    EXPECT_EQ(Zoom(), AutomaticZoom(TableFrameSize, QRect(0, 0, 1920, 1080)));
    EXPECT_EQ(Zoom(), 2);
    EXPECT_EQ(w.size(), QSize(313, 234) * 2);
    EXPECT_EQ(w.BT_Install->geometry(), QRect(368, 368, 210, 50));
    EXPECT_EQ(w.CBX_Group->font().pixelSize(), 26);
    struct Step {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        int Zoom;
    };
    // The largest zoom whose window fits 1920 x 1080 is 4.
    const Step steps[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {Qt::Key_Equal, Qt::ControlModifier, 4},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 4},
        {Qt::Key_Minus, Qt::ControlModifier, 3},
        {Qt::Key_Minus, Qt::ControlModifier, 2},
        {Qt::Key_Minus, Qt::ControlModifier, 1},
        {Qt::Key_Minus, Qt::ControlModifier, 1},
        {Qt::Key_0, Qt::ControlModifier, 2},
    };
    for (const Step& s : steps) {
        // From the destination field too: the keys belong to the whole window.
        QTest::keyClick(w.ED_DestDir, Qt::Key(s.Key), s.Modifiers);
        EXPECT_EQ(Zoom(), s.Zoom) << QKeySequence(s.Key).toString().toStdString();
        EXPECT_EQ(w.size(), QSize(313, 234) * s.Zoom);
        EXPECT_TRUE(
            QGuiApplication::primaryScreen()->availableGeometry().contains(w.frameGeometry()));
    }
    EXPECT_EQ(w.ED_DestDir->text(), Home + "/LUNVEX") << "the keys typed nothing";
}

TEST_F(InstallZoom, BothStatesAreTheirDesignInBlocks) {
    lvsetup::TFM_Main& w = Window();
    w.BT_Install->setFocus();
    const auto shown = [&](const std::function<void(QWidget*)>& look) {
        QApplication::processEvents();
        look(&w);
    };
    zoom_pixels::ExpectZoomedExactly("lvsetup", shown);
    Install(Root + "/dest");
    ASSERT_TRUE(Completed());
    zoom_pixels::ExpectZoomedExactly("lvsetup-completed", shown);
}

} // namespace
