// The generated bitmap files: standard 24-bit bitmaps in the layouts the table reads.

#include "game/table/tfm_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Opaque purple. The alpha byte is FF because pixel() returns opaque values for the RGB32 format
// that Load converts to, so pixels can be compared with the key directly.
constexpr QRgb Key = 0xFF800080;

QString DistFile(const char* name) {
    return QStringLiteral(LUNVEX_DIST_DIR "/") + name;
}

QImage Load(const char* name) {
    return QImage(DistFile(name)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(Bitmaps, AreUncompressedWindowsBitmapsOfTheirSize) {
    struct Case {
        const char* name;
        QSize size;
    };
    const Case cases[] = {{"CARDS1.BMP", {588, 200}},
                          {"LETTERS.BMP", {224, 108}},
                          {"LETTERS1.BMP", {224, 108}},
                          {"BRUSH.BMP", {8, 8}},
                          {"BRUSH1.BMP", {8, 8}}};
    for (const Case& c : cases) {
        QFile file(DistFile(c.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        const QByteArray bytes = file.readAll();
        // The two headers take 14 and 40 bytes. The ASSERT also keeps the fixed offsets read below
        // inside the array.
        ASSERT_GE(bytes.size(), 54) << c.name;
        // Reads a 16-bit number with its low byte first. The casts to quint8 matter where char is
        // signed: a byte of 0x80 or more would otherwise turn negative and fill the upper bits of
        // the result.
        auto word = [&](int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
        EXPECT_EQ(bytes.left(2), "BM") << c.name;
        EXPECT_EQ(word(14), 40) << c.name; // the Windows 3 header
        EXPECT_EQ(word(28), 24) << c.name; // bits per pixel
        EXPECT_EQ(word(30), 0) << c.name;  // no compression
        // The file size is a 32-bit field read as two words. A 588 x 200 sheet of three bytes a
        // pixel plus 54 bytes of headers has 352854 bytes, which is 5 in the high word and 25174
        // in the low one.
        EXPECT_EQ(word(2) | word(4) << 16, bytes.size()) << c.name;
        EXPECT_EQ(QImage(DistFile(c.name)).size(), c.size) << c.name;
    }
}

TEST(Bitmaps, CardsHaveTransparentCornersAndGapsAndNoPurpleInside) {
    const QImage sheet = Load("CARDS1.BMP");
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 14; ++column) {
            const int left = 42 * column, top = 50 * row;
            // The sheet has 14 columns of 42 x 50 cells. The last column holds cards in its upper
            // two rows only, and its lower two cells must be purple throughout.
            const bool card = column < 13 || row < 2;
            for (int y = 0; y < 50; ++y) {
                for (int x = 0; x < 42; ++x) {
                    // A card is 39 pixels wide and 50 high. The sum of the distances to the
                    // nearest two edges is below 2 for three pixels in each corner, at the top
                    // left (0,0), (1,0) and (0,1), which rounds the card off.
                    const bool corner = (x < 2 || x > 36) && (y < 2 || y > 47) &&
                                        std::min(x, 38 - x) + std::min(y, 49 - y) < 2;
                    const bool keyed = !card || x >= 39 || corner;
                    // Comparing two truths checks both directions: purple wherever the table must
                    // show through, and no purple inside a card, where it would make a hole.
                    ASSERT_EQ(sheet.pixel(left + x, top + y) == Key, keyed)
                        << "cell " << column << "," << row << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(Bitmaps, CardsShowTheirSuitColourInTheCorner) {
    const QImage sheet = Load("CARDS1.BMP");
    // Rows alternate red and black suits; the rank in the corner is in the suit's colour.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 13; ++column) {
            bool red = false, black = false;
            // The window covers only the rank in the upper left corner. White card ground sets
            // neither flag, as its green is far above both limits.
            for (int y = 3; y < 17; ++y)
                for (int x = 1; x < 8; ++x) {
                    const QRgb p = sheet.pixel(42 * column + x, 50 * row + y);
                    red |= qRed(p) > 150 && qGreen(p) < 60;
                    black |= qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
                }
            // Both flags are checked in each row, so a red card with black pixels in its corner
            // fails as well as one with no red.
            EXPECT_EQ(red, row % 2 == 0) << column << "," << row;
            EXPECT_EQ(black, row % 2 == 1) << column << "," << row;
        }
    }
}

TEST(Bitmaps, LedDotsLieOnTheTwoPixelGridOfTheirPattern) {
    for (const char* name : {"LETTERS.BMP", "LETTERS1.BMP"}) {
        const QImage letters = Load(name);
        // Every glyph pixel belongs to a whole 2 x 2 dot at even coordinates.
        for (int y = 0; y < letters.height(); ++y)
            for (int x = 0; x < letters.width(); ++x)
                if (letters.pixel(x, y) != Key) {
                    // Clearing the lowest bit gives the even start of the dot and setting it gives
                    // the odd end. For the pixel (5,8) this covers columns 4 to 5 and rows 8 to 9.
                    for (int j = y & ~1; j <= (y | 1); ++j)
                        for (int i = x & ~1; i <= (x | 1); ++i)
                            ASSERT_NE(letters.pixel(i, j), Key) << name << " " << i << "," << j;
                }
        // The space is all pattern; every printable letter and digit has dots.
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 14; ++x)
                ASSERT_EQ(letters.pixel(x, y), Key) << name;
        for (int code = 33; code < 127; ++code) {
            // Sixteen cells a row, starting with the space at code 32. The letter A, code 65, is
            // cell 33, which lies at x 14 and y 36.
            const QPoint cell((code - 32) % 16 * 14, (code - 32) / 16 * 18);
            int lit = 0;
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 14; ++x)
                    lit += letters.pixel(cell.x() + x, cell.y() + y) != Key;
            EXPECT_GT(lit, 0) << name << " code " << code;
        }
    }
    for (const char* name : {"BRUSH.BMP", "BRUSH1.BMP"}) {
        const QImage brush = Load(name);
        // The pattern must repeat every two pixels, the same step as the dots of the glyphs.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(brush.pixel(x, y), brush.pixel(x % 2, y % 2)) << name;
        EXPECT_NE(brush.pixel(0, 0), brush.pixel(1, 1)) << name; // the dots show
    }
    // The status line has its own colour.
    EXPECT_NE(Load("BRUSH.BMP").pixel(0, 0), Load("BRUSH1.BMP").pixel(0, 0));
}

TEST(TableDisplay, FindsTheBitmapsWhateverTheirLetterCase) {
    const QString dir = qEnvironmentVariable("LUNVEX_TEST_TMP") + "/lower_case";
    // QFile::copy does not overwrite, so files left by an earlier run would make the copies below
    // fail.
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const char* name :
         {"CARDS1.BMP", "LETTERS.BMP", "LETTERS1.BMP", "BRUSH.BMP", "BRUSH1.BMP"})
        ASSERT_TRUE(QFile::copy(DistFile(name), dir + "/" + QString::fromLatin1(name).toLower()));
    TFM_Main table;
    table.ProgramDir = dir + "/";
    EXPECT_TRUE(table.LoadTableDisplay());
    // The path must carry the name as it stands on the disk, since on a file system that tells
    // case apart the capitals would not open it.
    EXPECT_EQ(table.CardsPath, dir + "/cards1.bmp");
}

TEST(TableDisplay, StopsAtAMissingOrDamagedFile) {
    const char* names[] = {"CARDS1.BMP", "LETTERS.BMP", "BRUSH.BMP", "LETTERS1.BMP", "BRUSH1.BMP"};
    for (const char* missing : names) {
        for (bool damaged : {false, true}) {
            const QString dir = qEnvironmentVariable("LUNVEX_TEST_TMP") + "/missing";
            QDir(dir).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(dir));
            // The names are compared as pointers. This works because missing is itself taken from
            // the same array.
            for (const char* name : names)
                if (name != missing) {
                    ASSERT_TRUE(QFile::copy(DistFile(name), dir + "/" + name));
                }
            if (damaged) {
                QFile bad(dir + "/" + missing);
                ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
                // The signature is right but the 16 bytes end long before a full header would, so
                // a check for existence or for the first two letters would not be enough to refuse
                // the file.
                bad.write("BM not a picture");
            }
            TFM_Main table;
            table.ProgramDir = dir + "/";
            EXPECT_FALSE(table.LoadTableDisplay())
                << missing << (damaged ? " damaged" : " missing");
        }
    }
}
