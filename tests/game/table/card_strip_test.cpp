/*
 * Paints cards onto the strip and switches hold lamps through the table's own methods, then
 * compares the resulting pixels with pictures cut straight from the card bitmap and the lamp
 * images. The fixture loads the display, clears the holds and reads the panel colour before each
 * test that uses it. A watcher object counts enabled changes and samples the input block from a
 * zero timer, so it records something only if the code under test runs the event loop. The lamp
 * images are checked by themselves first for layout and colours, and then as a hold button shows
 * them.
 */
#include "game/display/hold_lamps.h"
#include "game/table/tfm_main.h"
#include "platform/input_block.h"

#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The alpha byte is FF because QImage::pixel returns opaque values for an RGB32 image; without it
// the comparison in Expected would never match.
constexpr QRgb Key = 0xFF800080;

class CardStrip : public ::testing::Test {
  protected:
    // The directory has to be set before the display is loaded. The panel colour is read from the
    // strip's own brush, so the expected pictures follow the brush and not a constant.
    void SetUp() override {
        table.ProgramDir = QStringLiteral(LUNVEX_DIST_DIR "/");
        ASSERT_TRUE(table.LoadTableDisplay());
        table.ClearHolds();
        panel = table.StripBrush().pixel(0, 0);
    }

    // The cell's card as it must show on the strip: purple in the panel colour.
    QImage Expected(int column, int row) const {
        // Cells lie 42 pixels apart but a card is 39 wide, so three columns between cells are left
        // out. Column 13, row 1 is cut from x = 546, y = 50.
        QImage card = table.CardsBitmap.copy(42 * column, 50 * row, 39, 50)
                          .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 39; ++x)
                if (card.pixel(x, y) == Key)
                    card.setPixel(x, y, panel);
        return card;
    }
    // Uses the same 42 pixel step as the bitmap: slot 4 covers columns 168 to 206 of the strip.
    QImage Slot(int slot) const { return table.IM_Cards->Canvas().copy(42 * slot, 0, 39, 50); }

    TFM_Main table;
    QRgb panel = 0;
};

// The ratio of 1.0 keeps the glyph at 32 x 10 on a scaled screen. Converting to RGB32 drops the
// alpha, so transparent pixels come out black, as they do in LampGlyph, and the two can be
// compared.
QImage Glyph(const QPushButton* button, QIcon::Mode mode) {
    return button->icon()
        .pixmap(QSize(32, 10), 1.0, mode)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The lamp's glyph as the button holds it: silver transparent.
QImage LampGlyph(const QImage& lamp, int index) {
    // ARGB32 is needed here so that a pixel can be made transparent; index 0 takes the left half
    // of the lamp image and index 1 the right half.
    QImage glyph = lamp.copy(32 * index, 0, 32, 10).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 32; ++x)
            if (glyph.pixel(x, y) == qRgb(192, 192, 192))
                glyph.setPixel(x, y, 0);
    return glyph.convertToFormat(QImage::Format_RGB32);
}

// Counts the enabled changes of PAN_Main and every control on it, and whether the table's
// input is held back each time a zero timer fires while a pause runs.
struct PanelWatch : QObject {
    const TFM_Main& table;
    int changes = 0;
    std::vector<bool> seen;
    QTimer timer;

    explicit PanelWatch(const TFM_Main& t) : table(t) {
        table.PAN_Main->installEventFilter(this);
        // Only the children that exist now get the filter, so a watch must be made after the
        // display is set up.
        for (QWidget* child : table.PAN_Main->findChildren<QWidget*>())
            child->installEventFilter(this);
        QObject::connect(&timer, &QTimer::timeout,
                         [this] { seen.push_back(table.PanelBlock->Blocked()); });
        // A zero timer fires on each pass of the event loop. Code that never enters the loop
        // therefore leaves seen empty, which the tests use as proof that no message was handled.
        timer.start(0);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange)
            ++changes;
        // Returning false lets the event go on to its widget, so watching does not alter what the
        // table does.
        return false;
    }
};

} // namespace

TEST_F(CardStrip, StartsEmptyInThePanelColour) {
    QImage empty(212, 50, QImage::Format_RGB32);
    empty.fill(panel);
    EXPECT_EQ(table.IM_Cards->Canvas(), empty);
    EXPECT_EQ(panel, qRgb(192, 192, 192));
}

// Covers 55 codes: the back, 52 and 53, which share one cell, and the 52 plain cards. Code 25, for
// example, is column 12, row 1.
TEST_F(CardStrip, EachCodePaintsItsCell) {
    struct Case {
        CardCode code;
        int column, row;
    };
    std::vector<Case> cases{{CardBack, 13, 0}, {52, 13, 1}, {53, 13, 1}};
    for (CardCode code = 0; code < 52; ++code)
        cases.push_back({code, code % 13, code / 13});
    int slot = 0;
    for (const Case& c : cases) {
        table.PaintCard(c.code, slot);
        ASSERT_EQ(Slot(slot), Expected(c.column, c.row)) << "code " << c.code;
        // The slots are used in turn, so later cards are painted over earlier ones and leftovers
        // of the old card would show up in the comparison.
        slot = (slot + 1) % 5;
    }
}

TEST_F(CardStrip, GapsKeepThePanelColour) {
    // The first list says which slots to keep, so all false draws every slot.
    table.DrawCards({false, false, false, false, false}, {0, 52, CardBack, 25, 51});
    const QImage& strip = table.IM_Cards->Canvas();
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 212; ++x)
            if (x % 42 >= 39) {
                // The remainder picks the three columns to the right of a card, such as 39 to 41
                // after slot 0 and 207 to 209 after slot 4.
                ASSERT_EQ(strip.pixel(x, y), panel) << x << "," << y;
            }
    }
    EXPECT_EQ(strip.pixel(0, 0), panel); // a card's rounded corner
    EXPECT_EQ(Slot(1), Expected(13, 1));
}

TEST_F(CardStrip, KeptSlotsStayAsTheyWere) {
    table.DrawCards({false, false, false, false, false}, {1, 2, 3, 4, 5});
    const QImage before = table.IM_Cards->Canvas();
    table.XDelayFlag = true;
    table.XDelayTime = 5;
    PanelWatch watch(table);
    // All slots are kept, so the card backs passed in must be ignored even though the pause is
    // switched on.
    table.DrawCards({true, true, true, true, true},
                    {CardBack, CardBack, CardBack, CardBack, CardBack});
    EXPECT_EQ(table.IM_Cards->Canvas(), before);
    EXPECT_EQ(watch.changes, 0);

    // Only slot 1 is free to change. Slots 0 and 2 must still show codes 1 and 3 from the first
    // draw, which are columns 1 and 3 of row 0.
    table.DrawCards({true, false, true, true, true},
                    {CardBack, CardBack, CardBack, CardBack, CardBack});
    EXPECT_EQ(Slot(0), Expected(1, 0));
    EXPECT_EQ(Slot(1), Expected(13, 0));
    EXPECT_EQ(Slot(2), Expected(3, 0));
}

TEST_F(CardStrip, PauseHoldsBackInputDuringEachWaitAndGreysNothing) {
    table.XDelayFlag = true;
    table.XDelayTime = 20;
    PanelWatch watch(table);
    table.DrawCards({false, true, false, true, false}, {7, 8, 9, 10, 11});
    EXPECT_EQ(watch.changes, 0);
    // Without this check the loop below would pass on an empty list, that is, if the pause had
    // never run the event loop.
    ASSERT_FALSE(watch.seen.empty());
    for (bool blocked : watch.seen)
        EXPECT_TRUE(blocked);
    // The block must be lifted by the time DrawCards returns, or the table would stay deaf to
    // input.
    EXPECT_FALSE(table.PanelBlock->Blocked());
    EXPECT_EQ(Slot(4), Expected(11, 0));
}

TEST_F(CardStrip, NoPauseOrAZeroPauseHandlesNoMessage) {
    struct Case {
        bool flag;
        std::int32_t time;
    };
    // The flag off, a time of zero and a negative time must each draw at once. A fresh watch per
    // case keeps the samples apart.
    for (const Case& c : {Case{false, 50}, Case{true, 0}, Case{true, -5}}) {
        table.XDelayFlag = c.flag;
        table.XDelayTime = c.time;
        PanelWatch watch(table);
        table.DrawCards({false, false, false, false, false}, {0, 1, 2, 3, 4});
        EXPECT_TRUE(watch.seen.empty()) << c.time;
        EXPECT_EQ(watch.changes, 0) << c.time;
        EXPECT_FALSE(table.PanelBlock->Blocked());
    }
}

TEST_F(CardStrip, PumpWaitHandlesMessagesUntilTheTimeIsUp) {
    PanelWatch watch(table);
    // Called directly, without the pause flag, and only checked for running the event loop during
    // its 15 milliseconds.
    table.PumpWait(15);
    EXPECT_FALSE(watch.seen.empty());
}

TEST_F(CardStrip, ToggleHoldTwiceRestoresFlagAndLamp) {
    QPushButton* button = table.HoldButtons[2];
    // Taken after the fixture has cleared the holds, so it serves as the reference for the unlit
    // state further down.
    const QImage unlit = Glyph(button, QIcon::Normal);
    EXPECT_EQ(unlit, LampGlyph(HoldLampUnlit(), 0));
    EXPECT_EQ(Glyph(button, QIcon::Disabled), LampGlyph(HoldLampUnlit(), 1));

    table.ToggleHold(2);
    EXPECT_TRUE(table.HoldFlags[2]);
    EXPECT_EQ(Glyph(button, QIcon::Normal), LampGlyph(HoldLampLit(), 0));
    // The icon carries both modes, so the disabled picture has to be swapped together with the
    // normal one.
    EXPECT_EQ(Glyph(button, QIcon::Disabled), LampGlyph(HoldLampLit(), 1));
    for (int other : {0, 1, 3, 4}) {
        EXPECT_FALSE(table.HoldFlags[other]);
        EXPECT_EQ(Glyph(table.HoldButtons[other], QIcon::Normal), unlit);
    }

    table.ToggleHold(2);
    EXPECT_FALSE(table.HoldFlags[2]);
    EXPECT_EQ(Glyph(button, QIcon::Normal), unlit);
}

TEST_F(CardStrip, ClearHoldsPutsOutEveryLamp) {
    // Two lamps are lit first, at both ends of the row, so that clearing has something to undo.
    table.ToggleHold(0);
    table.ToggleHold(4);
    table.ClearHolds();
    for (QPushButton* button : table.HoldButtons)
        EXPECT_EQ(Glyph(button, QIcon::Normal), LampGlyph(HoldLampUnlit(), 0));
    EXPECT_EQ(table.HoldFlags, (std::array<bool, 5>{}));
}

TEST(HoldLamps, AreDrawnAsDescribed) {
    for (const QImage* lamp : {&HoldLampLit(), &HoldLampUnlit()}) {
        EXPECT_EQ(lamp->size(), QSize(64, 10));
        EXPECT_EQ(lamp->pixel(0, 9), qRgb(192, 192, 192));
        // The right half, used for a disabled button, is the same in both images: a disabled
        // button does not show whether its card is held.
        EXPECT_EQ(lamp->copy(32, 0, 32, 10), HoldLampLit().copy(32, 0, 32, 10));
    }
    auto colours = [](const QImage& lamp, int left) {
        std::vector<QRgb> seen;
        for (int y = 0; y < 10; ++y)
            for (int x = left; x < left + 32; ++x)
                if (std::find(seen.begin(), seen.end(), lamp.pixel(x, y)) == seen.end())
                    seen.push_back(lamp.pixel(x, y));
        // Sorting makes the result independent of where each colour first appears; the expected
        // lists are sorted for the same reason. The comparison is exact, so a stray colour fails
        // as well as a missing one.
        std::sort(seen.begin(), seen.end());
        return seen;
    };
    const QRgb silver = qRgb(192, 192, 192);
    std::vector<QRgb> lit{silver, qRgb(255, 255, 0), qRgb(255, 0, 0), qRgb(128, 0, 0),
                          qRgb(128, 128, 0)};
    std::vector<QRgb> unlit{silver, qRgb(128, 0, 0)};
    std::vector<QRgb> disabled{silver, qRgb(128, 128, 128), qRgb(255, 255, 255)};
    for (auto* list : {&lit, &unlit, &disabled})
        std::sort(list->begin(), list->end());
    EXPECT_EQ(colours(HoldLampLit(), 0), lit);
    EXPECT_EQ(colours(HoldLampUnlit(), 0), unlit);
    EXPECT_EQ(colours(HoldLampLit(), 32), disabled);
    // The unlit word has the lit word's yellow letters, in maroon.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(HoldLampLit().pixel(x, y) == qRgb(255, 255, 0),
                      HoldLampUnlit().pixel(x, y) == qRgb(128, 0, 0));
}

TEST_F(CardStrip, HoldButtonShowsItsLampBelowTheCaption) {
    // Rows of the 42 x 34 button holding the lamp's colour, and the lamp's own rows.
    auto rowsWith = [](QPushButton* button, QRgb colour) {
        const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<int> rows;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) == colour) {
                    rows.push_back(y);
                    // Leaves the inner loop only, so a row is listed once however many matching
                    // pixels it has.
                    break;
                }
        return rows;
    };
    auto lampRows = [](const QImage& lamp, int left, QRgb colour) {
        std::vector<int> rows;
        for (int y = 0; y < 10; ++y)
            for (int x = left; x < left + 32; ++x)
                if (lamp.pixel(x, y) == colour) {
                    // Turns a lamp row into a button row: the 34 high button keeps 2 pixels under
                    // the 10 high lamp, so lamp row 0 is button row 22 and row 9 is row 31.
                    rows.push_back(y + 34 - 2 - 10);
                    break;
                }
        return rows;
    };
    QPushButton* button = table.HoldButtons[0];
    table.ToggleHold(0);
    button->setEnabled(true);
    const QRgb yellow = qRgb(255, 255, 0);
    EXPECT_EQ(rowsWith(button, yellow), lampRows(HoldLampLit(), 0, yellow));

    button->setEnabled(false);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_TRUE(rowsWith(button, yellow).empty());
    const std::vector<int> embossed = rowsWith(button, white);
    // Only containment is asked for here, unlike with yellow, because other parts of a disabled
    // button may be white too.
    for (int row : lampRows(HoldLampLit(), 32, white))
        EXPECT_NE(std::find(embossed.begin(), embossed.end(), row), embossed.end()) << row;
}
