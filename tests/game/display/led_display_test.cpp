/*
 * Checks where LED text is placed and how it is painted, comparing canvases pixel by pixel. The
 * tests of WriteText use made-up sheets and patterns whose colours tell a glyph from the ground
 * and one pattern pixel from another. The fixture tests load the real bitmaps into a table and go
 * through ShowLedLine and ShowLedPair, which paint the canvases and record the strings in
 * LedTexts. WriteText leaves the ground around its cells alone, so Clear has to come first
 * wherever a clean line is wanted.
 */
#include "game/display/led_display.h"
#include "game/table/tfm_main.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr QRgb Key = 0xFF800080;

// A pattern whose every pixel tells its own place: (x, y) is rgb(10 x, 10 y, 200).
QImage PlacePattern() {
    // Red and green stay at 70 or below and blue is 200 throughout, so a blue of 200 alone marks a
    // pixel as pattern. The glyph colours of SolidSheet have a blue of 90 or 255.
    QImage brush(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            brush.setPixel(x, y, qRgb(10 * x, 10 * y, 200));
    return brush;
}

// A glyph sheet of 14 x 18 cells in which every cell is one solid colour: 'B' white, the rest
// grey, so where a text starts shows in the canvas.
QImage SolidSheet() {
    QImage sheet(224, 108, QImage::Format_RGB32);
    sheet.fill(qRgb(90, 90, 90));
    // B is code 66, so cell 34: column 2 and row 2 of the sheet, at x 28 and y 36.
    const QPoint b((u'B' - 32) % 16 * 14, (u'B' - 32) / 16 * 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 14; ++x)
            sheet.setPixel(b.x() + x, b.y() + y, qRgb(255, 255, 255));
    return sheet;
}

TLedDisplay MainLayout(const QImage& letters, const QImage& brush) {
    TLedDisplay led;
    led.Letters = letters;
    led.Brush = brush;
    led.SetLayout(0, 2, 224, 42, 14, 18, 14, 18);
    return led;
}

// The first column of line 0 that is not the pattern, -1 when there is none.
int FirstGlyphColumn(const QImage& canvas) {
    for (int x = 0; x < canvas.width(); ++x)
        if (qBlue(canvas.pixel(x, 10)) != 200)
            return x;
    return -1;
}

// Gives each test a table with the real bitmaps loaded and its opening texts already drawn. A
// failed load ends the test in SetUp, before its body uses the canvases.
class TableDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        table.ProgramDir = QStringLiteral(LUNVEX_DIST_DIR "/");
        ASSERT_TRUE(table.LoadTableDisplay());
    }
    // Returned by value, so a picture kept by a test stays as it was: QImage shares its pixels
    // only until one of the copies is painted on.
    QImage Main() const { return table.IM_Display->Canvas(); }
    QImage Status() const { return table.IM_Display1->Canvas(); }

    TFM_Main table;
};

// The bottom row is not included, so neighbouring ranges such as 0 to 20 and 20 to 38 meet without
// overlap.
bool SameRows(const QImage& a, const QImage& b, int top, int bottom) {
    return a.copy(0, top, a.width(), bottom - top) == b.copy(0, top, b.width(), bottom - top);
}

} // namespace

TEST(WriteText, CentresOnAnEvenStart) {
    struct Case {
        QString text;
        int start;
    };
    // The start is half of what 224 leaves after 14 pixels a character, brought down to an even
    // number. Fifteen characters leave 14, and half of that, 7, becomes 6. An odd start would put
    // the two-pixel dots of the glyphs out of step with the pattern.
    const Case cases[] = {
        {QString(16, u'A'), 0},
        {QStringLiteral("Jacks or better"), 6},
        {QStringLiteral("CREDITS CASHED"), 14},
        {QStringLiteral("MAKE YOUR BET"), 20},
        {QStringLiteral("GRAND LUNVEX"), 28},
        {QStringLiteral("WIN $000050"), 34},
        {QStringLiteral("WELCOME TO"), 42},
        {QStringLiteral("GAME OVER"), 48},
        {QStringLiteral("DOUBLE?"), 62},
        {QStringLiteral("BET=05"), 70},
        {QStringLiteral("A"), 104},
    };
    const TLedDisplay led = MainLayout(SolidSheet(), PlacePattern());
    for (const Case& c : cases) {
        QImage canvas(224, 42, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it must be cleared before anything is read from
        // it.
        led.Clear(canvas);
        led.WriteText(canvas, c.text, 0, 0, 1);
        EXPECT_EQ(FirstGlyphColumn(canvas), c.start) << c.text.toStdString();
    }
}

TEST(WriteText, SeventeenCharactersStartLeftOfTheAreaAndAreClipped) {
    const TLedDisplay led = MainLayout(SolidSheet(), PlacePattern());
    QImage canvas(224, 42, QImage::Format_RGB32);
    led.Clear(canvas);
    led.WriteText(canvas, QStringLiteral("B") + QString(16, u'A'), 0, 0, 1);
    // The B starts at -6, so its last 8 columns show.
    EXPECT_EQ(canvas.pixel(7, 10), qRgb(255, 255, 255));
    // Seventeen characters need 238 pixels, and half of the missing 14 is -7, which becomes -6 and
    // not -8. Column 8 is therefore the first of the A that follows, and the last glyph runs past
    // column 223 and is cut.
    EXPECT_EQ(canvas.pixel(8, 10), qRgb(90, 90, 90));
    EXPECT_EQ(canvas.pixel(223, 10), qRgb(90, 90, 90));
}

TEST(WriteText, PaintsKeyPixelsWithThePatternAtTheirCanvasPlace) {
    // One cell ('A') of purple with a few pixels of other colours, some nearly purple.
    QImage sheet(224, 108, QImage::Format_RGB32);
    sheet.fill(Key);
    const QPoint a((u'A' - 32) % 16 * 14, (u'A' - 32) / 16 * 18);
    // The first three differ from the key by one step in a single channel. They must be drawn as
    // they are, so the key has to match exactly.
    const QRgb own[] = {qRgb(128, 0, 129), qRgb(127, 0, 128), qRgb(128, 1, 128), qRgb(255, 200, 0)};
    for (int i = 0; i < 4; ++i)
        sheet.setPixel(a.x() + 3 + i, a.y() + 5 + i, own[i]);

    TLedDisplay led = MainLayout(sheet, PlacePattern());
    // The cell then starts at canvas (17,20), where the pattern gives rgb(10, 40, 200). A pattern
    // started afresh at the cell would give rgb(0, 0, 200) there, so the two ways can be told
    // apart.
    led.SetLayout(3, 2, 224, 42, 14, 18, 14, 18); // an origin off the pattern's tiles
    QImage canvas(224, 42, QImage::Format_RGB32);
    canvas.fill(qRgb(1, 2, 3));
    led.WriteText(canvas, QStringLiteral("A"), 1, 1, 0);

    const QPoint at(1 * 14 + 3, 1 * 18 + 2);
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 14; ++x) {
            const QRgb glyph = sheet.pixel(a.x() + x, a.y() + y);
            const int cx = at.x() + x, cy = at.y() + y;
            const QRgb expected = glyph == Key ? qRgb(10 * (cx % 8), 10 * (cy % 8), 200) : glyph;
            ASSERT_EQ(canvas.pixel(cx, cy), expected) << cx << "," << cy;
        }
    }
    // The fill colour occurs in neither the sheet nor the pattern. Finding it on both sides shows
    // that only the cell itself was painted.
    EXPECT_EQ(canvas.pixel(at.x() - 1, at.y()), qRgb(1, 2, 3));
    EXPECT_EQ(canvas.pixel(at.x() + 14, at.y()), qRgb(1, 2, 3));
}

// Not even the pattern is painted, so an old text stays on the canvas unless the caller clears it.
TEST(WriteText, DrawsNothingForAnEmptyText) {
    const TLedDisplay led = MainLayout(SolidSheet(), PlacePattern());
    QImage canvas(224, 42, QImage::Format_RGB32);
    canvas.fill(qRgb(1, 2, 3));
    led.WriteText(canvas, QString(), 0, 0, 1);
    QImage untouched(224, 42, QImage::Format_RGB32);
    untouched.fill(qRgb(1, 2, 3));
    EXPECT_EQ(canvas, untouched);
}

// The slash is cell 15, the last of the first row, and 0 is cell 16, the first of the second, so
// the pair checks the wrap. The letter z is cell 90: column 10, row 5.
TEST(GlyphCell, FollowsTheSheetLayout) {
    TLedDisplay led;
    led.SetLayout(0, 2, 224, 42, 14, 18, 14, 18);
    EXPECT_EQ(led.GlyphCell(u' '), QPoint(0, 0));
    EXPECT_EQ(led.GlyphCell(u'/'), QPoint(15 * 14, 0));
    EXPECT_EQ(led.GlyphCell(u'0'), QPoint(0, 18));
    EXPECT_EQ(led.GlyphCell(u'A'), QPoint(14, 36));
    EXPECT_EQ(led.GlyphCell(u'z'), QPoint(10 * 14, 90));
}

TEST_F(TableDisplay, StartsWithTheWelcomeAndAnEmptyStatusLine) {
    EXPECT_EQ(table.LedTexts[0], "WELCOME TO");
    EXPECT_EQ(table.LedTexts[1], "GRAND LUNVEX");
    QImage pattern(224, 24, QImage::Format_RGB32);
    table.LedStatus.Clear(pattern);
    EXPECT_EQ(Status(), pattern);
}

TEST_F(TableDisplay, ShowLedLineOnLineOneLeavesLineZero) {
    const QImage before = Main();
    table.ShowLedLine(QStringLiteral("BET=05"), 1);
    const QImage after = Main();
    EXPECT_TRUE(SameRows(before, after, 0, 20));
    EXPECT_TRUE(SameRows(before, after, 38, 42));
    EXPECT_FALSE(SameRows(before, after, 20, 38));

    // A second table draws the same lower line through ShowLedPair. Only rows 20 to 37 are
    // compared, so its upper text may be different, and both routes must give the same pixels.
    TFM_Main other;
    other.ProgramDir = table.ProgramDir;
    ASSERT_TRUE(other.LoadTableDisplay());
    other.ShowLedPair(QStringLiteral("ANYTHING"), QStringLiteral("BET=05"));
    EXPECT_TRUE(SameRows(other.IM_Display->Canvas(), after, 20, 38));
    EXPECT_EQ(table.LedTexts[0], "WELCOME TO");
    EXPECT_EQ(table.LedTexts[1], "BET=05");
}

TEST_F(TableDisplay, ShowLedPairRepaintsTheWholeArea) {
    // Spoils the canvas with a colour that the drawing must cover completely, margins included.
    table.IM_Display->Canvas().fill(qRgb(1, 2, 3));
    table.ShowLedPair(QStringLiteral("MAKE YOUR BET"), QStringLiteral("GOOD LUCK!"));
    QImage pattern(224, 42, QImage::Format_RGB32);
    table.LedMain.Clear(pattern);
    const QImage shown = Main();
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 224; ++x)
            ASSERT_NE(shown.pixel(x, y), qRgb(1, 2, 3)) << x << "," << y;
    EXPECT_TRUE(SameRows(shown, pattern, 0, 2));
    EXPECT_TRUE(SameRows(shown, pattern, 38, 42));
    EXPECT_EQ(table.LedTexts[0], "MAKE YOUR BET");
    EXPECT_EQ(table.LedTexts[1], "GOOD LUCK!");
}

TEST_F(TableDisplay, EmptyStatusTextOnlyClearsTheStatusLine) {
    table.ShowLedLine(QStringLiteral("GAME OVER"), 2);
    EXPECT_EQ(table.LedTexts[2], "GAME OVER");
    QImage pattern(224, 24, QImage::Format_RGB32);
    table.LedStatus.Clear(pattern);
    // Shows that the text did change the canvas. Without this the equality after the empty text
    // would prove nothing.
    EXPECT_NE(Status(), pattern);

    const QImage main = Main();
    table.ShowLedLine(QString(), 2);
    EXPECT_EQ(Status(), pattern);
    EXPECT_EQ(Main(), main);
    EXPECT_EQ(table.LedTexts[2], "");
}

TEST_F(TableDisplay, GlyphPixelsAreTheSheetsOwn) {
    // "W" of WELCOME at x 42 on line 0: every pixel is the glyph's or the pattern's.
    const TLedDisplay& led = table.LedMain;
    // WELCOME TO has ten characters, so it starts at (224 - 140) / 2 = 42, the column used below
    // for its first letter.
    const QPoint cell = led.GlyphCell(u'W');
    int lit = 0;
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 14; ++x) {
            const QRgb glyph = led.Letters.pixel(cell.x() + x, cell.y() + y);
            const int cx = 42 + x, cy = 2 + y;
            const QRgb expected = glyph == Key ? led.Brush.pixel(cx % 8, cy % 8) : glyph;
            ASSERT_EQ(Main().pixel(cx, cy), expected) << cx << "," << cy;
            lit += glyph != Key;
        }
    }
    // A blank glyph would pass the comparison above without showing a letter, so some lit pixels
    // are required.
    EXPECT_GT(lit, 20);
}

TEST(WriteText, CharactersOffTheSheetShowThePattern) {
    const TLedDisplay led = MainLayout(SolidSheet(), PlacePattern());
    QImage canvas(224, 42, QImage::Format_RGB32);
    led.Clear(canvas);
    const QImage cleared = canvas;
    // The sheet has 96 cells for the codes 32 to 127. Code 1 lies before them and the other two
    // after them, so all three must leave the cleared ground as it is.
    led.WriteText(canvas, QString(QChar(1)) + QChar(0xE9) + QChar(0x263A), 0, 0, 0);
    EXPECT_EQ(canvas, cleared);
}
