// The table and its dialogs at zoom 1, 2 and 3, on a 1920 x 1080 screen.

#include "game/dialogs/tfm_about.h"
#include "game/dialogs/tfm_player.h"
#include "platform/zoom.h"
#include "tests/support/table_play.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>

#include "game/dialogs/upper_case_edit.h"

namespace {

// Checks that the windows, fonts and drawn images grow by whole factors from one designed size,
// and that the zoom is chosen and limited by the screen. The zoom is one value for the whole
// program, so TearDown puts it back to 1 after each test, even a failed one. Some tests call
// SetZoom directly, which resizes windows that are already open; others go through ChangeZoom, the
// keys or the window state, where the table's ZoomChoice is checked too. ExpectBlocks compares a
// grabbed control with the unscaled canvas behind it.
class TableZoom : public testing::Test {
  protected:
    void TearDown() override { SetZoom(1); }
};

// Every pixel of shown is the canvas pixel under it: a zoom x zoom block.
void ExpectBlocks(const QImage& shown, const QImage& canvas, int zoom, const char* what) {
    // The loops divide screen positions by the zoom to index the canvas, so the sizes must agree
    // first. At zoom 3 the screen pixel 7,5 is compared with the canvas pixel 2,1.
    ASSERT_EQ(shown.size(), canvas.size() * zoom) << what;
    // In this format each pixel reads with full alpha, which is why the canvas pixel gets
    // 0xFF000000 added before the comparison.
    const QImage screen = shown.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            ASSERT_EQ(screen.pixel(x, y), canvas.pixel(x / zoom, y / zoom) | 0xFF000000)
                << what << " at " << x << "," << y << ", zoom " << zoom;
}

TEST_F(TableZoom, EveryPlaceAndSizeIsTheDesignedOneTimesTheZoom) {
    TablePlay t(100);
    TFM_Stats stats;
    TFM_Player player;
    TFM_About about(t.operator->());
    // Designed is the geometry at zoom 1 inside the control's parent.
    struct Case {
        QWidget* Control;
        QRect Designed;
    };
    const Case cases[] = {
        {t->PAN_Main, {8, 8, 241, 273}},        {t->PAN_Cards, {8, 8, 225, 65}},
        {t->IM_Cards, {7, 8, 212, 50}},         {t->BT_H1, {14, 80, 42, 34}},
        {t->BT_H5, {182, 80, 42, 34}},          {t->IM_Display, {9, 119, 224, 42}},
        {t->IM_Display1, {9, 161, 224, 24}},    {t->BT_Collect, {8, 190, 57, 33}},
        {t->BT_Quit, {176, 222, 57, 20}},       {t->BT_Help, {8, 246, 57, 20}},
        {t->Bevel1, {156, 248, 77, 19}},        {t->LAB_Credits, {158, 249, 73, 16}},
        {stats.GRD_Stats1, {16, 16, 145, 189}}, {stats.BT_Close, {88, 352, 105, 25}},
        {player.ED_Player, {64, 9, 137, 24}},   {player.BT_Play, {64, 64, 105, 25}},
    };
    for (int zoom : {1, 2, 3}) {
        SetZoom(zoom);
        // At 3 the statistics, 1206 lines high, do not fit the screen's 1080 and stay at 2.
        EXPECT_EQ(ZoomOf(&stats), std::min(zoom, 2));
        EXPECT_EQ(ZoomOf(&about), zoom);
        EXPECT_EQ(t->size(), QSize(256, 288) * zoom);
        EXPECT_EQ(stats.size(), QSize(295, 402) * ZoomOf(&stats));
        EXPECT_EQ(player.size(), QSize(380, 113) * zoom);
        EXPECT_EQ(about.size(), QSize(329, 353) * zoom);
        for (const Case& c : cases) {
            const QRect& d = c.Designed;
            // A control follows its own window's zoom: at 3 the statistics grid is expected at
            // 32,32 with 290 x 378, twice its designed size.
            const int own = ZoomOf(c.Control);
            EXPECT_EQ(c.Control->geometry(),
                      QRect(d.x() * own, d.y() * own, d.width() * own, d.height() * own))
                << c.Control->metaObject()->className() << " at zoom " << zoom;
        }
        EXPECT_EQ(t->LAB_Credits->font().pixelSize(), 13 * zoom);
        EXPECT_EQ(t->BT_Deal->font().pixelSize(), 11 * zoom);
        EXPECT_EQ(stats.GRD_Stats1->rowHeight(10), 17 * ZoomOf(&stats));
        EXPECT_EQ(QApplication::font().pixelSize(), 13 * zoom) << "message boxes and help";
        EXPECT_EQ(t->PAN_Main->lineWidth(), zoom);
    }
}

TEST_F(TableZoom, CardsLedsAndHoldLampsShowEachPixelAsABlock) {
    TablePlay t(100);
    t.LoadDisplay();
    // A fixed seed deals the same cards in each run, so a failure can be repeated.
    RandSeed = 7;
    TablePlay::Click(t->BT_Bet);
    TablePlay::Click(t->BT_Deal);
    // Holds count from 0, so this lights the lamp of the second card, BT_H2, which is examined
    // below.
    t.Hold(1);
    for (int zoom : {1, 2, 3}) {
        SetZoom(zoom);
        ExpectBlocks(t->IM_Cards->grab().toImage(), t->IM_Cards->Canvas(), zoom, "cards");
        ExpectBlocks(t->IM_Display->grab().toImage(), t->IM_Display->Canvas(), zoom, "LEDs");
        ExpectBlocks(t->IM_Display1->grab().toImage(), t->IM_Display1->Canvas(), zoom, "status");
        // The lit lamp of card 2: its yellow letters stand in whole blocks.
        const QImage button = t->BT_H2->grab().toImage();
        int yellow = 0;
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < button.width(); ++x)
                yellow += button.pixel(x, y) == 0xFFFFFF00;
        EXPECT_GT(yellow, 0);
        // Whole blocks give a multiple of 9 at zoom 3. Letters smoothed or cut at their edges
        // would generally leave a remainder.
        EXPECT_EQ(yellow % (zoom * zoom), 0) << "zoom " << zoom;
    }
}

// A table that loads its displays at a zoom lays their text out in designed pixels all the same.
TEST_F(TableZoom, TheLedsCentreTheirTextAtTheZoomTheyAreLoadedAt) {
    for (int zoom : {1, 2, 3}) {
        // The zoom is set before the table exists, unlike in the tests above, so that loading
        // itself runs at that zoom.
        SetZoom(zoom);
        TablePlay t(100);
        t.LoadDisplay();
        // 224 and 24 are the designed width and height of the displays; at zoom 2 they must not
        // become 448 and 48.
        EXPECT_EQ(t->LedMain.AreaWidth, 224) << "zoom " << zoom;
        EXPECT_EQ(t->LedStatus.AreaHeight, 24) << "zoom " << zoom;
        // The expected picture is drawn on a deep copy, so the table's own canvas stays as loading
        // left it.
        QImage welcome = t->IM_Display->Canvas().copy();
        t->LedMain.Clear(welcome);
        t->LedMain.WriteText(welcome, QStringLiteral("WELCOME TO"), 3, 0, 0);
        t->LedMain.WriteText(welcome, QStringLiteral("GRAND LUNVEX"), 2, 1, 0);
        EXPECT_EQ(t->IM_Display->Canvas(), welcome) << "zoom " << zoom;
    }
}

TEST_F(TableZoom, KeysChangeTheZoomWithinTheScreenAndCtrlZeroGoesBackToAutomatic) {
    // The steps below hold for this screen size, so another one stops the test here.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1920, 1080));
    TablePlay t(100);
    t->ChangeZoom(0);
    // Automatic is not the largest zoom that fits: 3 would need 288 * 3 = 864 lines, which this
    // screen has.
    EXPECT_EQ(Zoom(), 2) << "automatic on 1920 x 1080";
    struct Step {
        int Key;
        int Zoom;
        int Choice;
    };
    // At 3 another plus changes nothing, since 4 would need 288 * 4 = 1152 lines, and at 1 another
    // minus stays there. The equals key counts as plus. Ctrl+0 sets the choice to 0, which means
    // automatic, while the zoom happens to stay at 2.
    const Step steps[] = {
        {Qt::Key_Plus, 3, 3},  {Qt::Key_Plus, 3, 3},  {Qt::Key_Minus, 2, 2}, {Qt::Key_Minus, 1, 1},
        {Qt::Key_Minus, 1, 1}, {Qt::Key_Equal, 2, 2}, {Qt::Key_0, 2, 0},
    };
    for (const Step& s : steps) {
        QTest::keyClick(t.w.get(), Qt::Key(s.Key), Qt::ControlModifier);
        EXPECT_EQ(Zoom(), s.Zoom) << QKeySequence(s.Key).toString().toStdString();
        EXPECT_EQ(t->ZoomChoice, s.Choice);
        EXPECT_EQ(t->size(), QSize(256, 288) * s.Zoom);
    }
    EXPECT_EQ(t->Credits, 100) << "the game is untouched";
}

TEST_F(TableZoom, MaximiseTakesTheLargestZoomThatFitsAndRestoreGoesBack) {
    TablePlay t(100);
    // Starting from 1 tells a true restore from a fall back to automatic, which would give 2.
    t->ChangeZoom(1);
    t->showMaximized();
    // The window state changes through events, so the zoom is polled for up to two seconds.
    QTRY_COMPARE_WITH_TIMEOUT(Zoom(), 3, 2000);
    // The table stands in the middle of the larger window.
    const QRect table(t->PAN_Main->geometry().topLeft() - QPoint(24, 24), QSize(768, 864));
    // The panel stands 8 designed pixels in from the table's corner, 24 at zoom 3; taking them off
    // gives the corner of the 768 x 864 table.
    EXPECT_EQ(table.center(), t->rect().center());
    t->showNormal();
    QTRY_COMPARE_WITH_TIMEOUT(Zoom(), 1, 2000);
    EXPECT_EQ(t->size(), QSize(256, 288));
    EXPECT_EQ(t->ZoomChoice, 1);
}

TEST_F(TableZoom, FractionalDesktopScalesKeepEveryLedDotAlike) {
    TablePlay t(100);
    t.LoadDisplay();
    const double ratio = t->devicePixelRatioF();
    if (ratio == std::floor(ratio))
        GTEST_SKIP() << "run with QT_SCALE_FACTOR=1.5, not " << ratio;
    for (int zoom : {1, 2}) {
        SetZoom(zoom);
        // The whole window, so that the display stands where it does on the screen.
        const QImage shown = t->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Widget positions are in logical pixels and the grabbed image in device pixels, so the
        // corner is multiplied by the ratio.
        const QPointF corner = QPointF(t->IM_Display->mapTo(t.w.get(), QPoint(0, 0))) * ratio;
        // One LED dot is two canvas pixels; the plain pattern below the lines (canvas rows
        // 38 to 41) must repeat exactly from dot to dot.
        const double pitch = 2 * zoom * ratio;
        // The comparison shifts by whole pixels. A ratio of 1.5 gives 3 at zoom 1 and 6 at zoom 2,
        // while 1.25 would give 2.5 and stop here.
        ASSERT_EQ(pitch, std::floor(pitch));
        // Rounding up here and down at the far edges keeps to pixels that lie wholly inside the
        // pattern.
        const int top = int(std::ceil(corner.y() + 38 * zoom * ratio));
        const int bottom = int(std::floor(corner.y() + 42 * zoom * ratio));
        const int left = int(std::ceil(corner.x()));
        // One pitch is left off at the right, so that x + pitch still falls inside the display:
        // 336 - 3 = 333 columns at zoom 1 and ratio 1.5.
        const int right = int(std::floor(corner.x() + 224 * zoom * ratio)) - int(pitch);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                ASSERT_EQ(shown.pixel(x, y), shown.pixel(x + int(pitch), y))
                    << "zoom " << zoom << " at " << x << "," << y;
    }
}

} // namespace
