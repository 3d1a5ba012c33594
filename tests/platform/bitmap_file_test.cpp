// Bitmap files read as Qt's own reader reads them: the plain 24-bit form in one pass, every
// other form, and what is no picture, as before. A picture of 256 colours or fewer is kept as
// indexes into its colours.
#include "platform/bitmap_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Appends the low bytes of value with the least significant first, the order bitmap fields are
// stored in: Put(out, 24, 2) adds 0x18 0x00. A negative height cast to unsigned goes out as its
// two's complement, which is how the header carries the sign.
void Put(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// An uncompressed 24-bit bitmap of distinct pixels (for up to 128 rows and columns); a negative
// height stores the top row first.
QByteArray PlainBitmap(int width, int height, int infoSize = 40) {
    // The sign of height goes into the header alone; sizes and the loop need the plain count.
    const int rows = std::abs(height);
    // Rows are padded to a multiple of four bytes: width 5 gives 15, rounded up to 16, and width 4
    // gives 12 with no padding.
    const int rowBytes = (width * 3 + 3) & ~3;
    QByteArray out = "BM";
    Put(out, 14 + infoSize + rowBytes * rows, 4);
    Put(out, 0, 4);
    Put(out, 14 + infoSize, 4);
    Put(out, infoSize, 4);
    Put(out, std::uint32_t(width), 4);
    Put(out, std::uint32_t(height), 4);
    Put(out, 1, 2);
    Put(out, 24, 2);
    Put(out, 0, 4);
    Put(out, rowBytes * rows, 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, 0, 4); // colours used
    Put(out, 0, 4); // colours important
    // A longer header is filled up with zeros, so the pixels still begin at the offset 14 +
    // infoSize written above; infoSize must be at least 40.
    out += QByteArray(infoSize - 40, '\0');
    // Put writes the low byte first, so the three parts land as blue, green, red. Row 0, x 1 gives
    // 0x3207: blue 7, green 50, red 0.
    for (int row = 0; row < rows; ++row) {
        for (int x = 0; x < width; ++x)
            Put(out, (row * 40 + x * 7) % 256 | (x * 50 % 256) << 8 | (row * 90 % 256) << 16, 3);
        out += QByteArray(rowBytes - width * 3, char(0xAB)); // padding never shows
    }
    return out;
}

class BitmapFile : public ::testing::Test {
  protected:
    // Every call overwrites the same file, so a path from an earlier call now leads to the newest
    // bytes. The file is closed when the function returns, before the caller reads it.
    QString Write(const QByteArray& bytes) {
        const QString path = dir.filePath("PICTURE.BMP");
        QFile file(path);
        // EXPECT, since ASSERT returns without a value and so needs a void function.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // The bytes Qt writes for picture in format.
    QByteArray Saved(const QImage& picture, const char* format) {
        const QString path = dir.filePath(QStringLiteral("saved.") + format);
        EXPECT_TRUE(picture.save(path, format));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Each test has its own folder, removed with the fixture; Qt replaces the six X's to make its
    // name unique.
    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/bitmap-XXXXXX"};
};

TEST_F(BitmapFile, EveryFormReadsAsQtReadsIt) {
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(128, 0, 128), qRgb(10, 200, 30)});
    // In an indexed picture, fill and setPixel take an index and not a colour: one pixel has
    // colour 0, the others colour 1.
    indexed.fill(1);
    indexed.setPixel(2, 1, 0);
    const QByteArray eightBit = Saved(indexed, "BMP");
    const QByteArray png = Saved(indexed, "PNG");
    constexpr auto indexed8 = QImage::Format_Indexed8;
    // PlainBitmap's pixels are distinct, so width times height is the number of colours: 16 by 16
    // is exactly 256 and stays indexed, 43 by 6 is 258 and becomes RGB32.
    const struct {
        const char* what;
        QByteArray bytes;
        QImage::Format kept;
    } cases[] = {
        {"bottom row first, one pixel", PlainBitmap(1, 1), indexed8},
        {"bottom row first, padded rows", PlainBitmap(5, 3), indexed8},
        {"bottom row first, unpadded rows", PlainBitmap(4, 2), indexed8},
        {"top row first", PlainBitmap(3, -4), indexed8},
        {"a longer header", PlainBitmap(2, 2, 124), indexed8},
        {"256 colours", PlainBitmap(16, -16), indexed8},
        {"258 colours", PlainBitmap(43, 6), QImage::Format_RGB32},
        {"300 colours", PlainBitmap(20, 15), QImage::Format_RGB32},
        {"eight bits a pixel", eightBit, indexed8},
        {"a PNG named .BMP", png, indexed8},
    };
    for (const auto& c : cases) {
        const QString path = Write(c.bytes);
        QImage read;
        ASSERT_TRUE(LoadBitmapFile(read, path)) << c.what;
        // Both sides are brought to RGB32, so the comparison is of pixels alone; the format kept
        // is checked on its own.
        const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull()) << c.what;
        EXPECT_EQ(read.format(), c.kept) << c.what;
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), reference) << c.what;
    }
}

TEST_F(BitmapFile, WhatIsNoPictureLeavesThePictureAsItWas) {
    const QByteArray plain = PlainBitmap(5, 3);
    QByteArray wrongDepth = plain;
    // Offset 28 is the low byte of the bits per pixel: 14 bytes of file header, then 4 + 4 + 4 + 2
    // of the next one.
    wrongDepth[28] = 7;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"cut short in its header", plain.left(30)},
        {"text", "BM is not a picture"},
        {"seven bits a pixel", wrongDepth},
    };
    for (const auto& c : cases) {
        // A filled picture of another size makes even a partial change visible.
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QImage before = picture;
        EXPECT_FALSE(LoadBitmapFile(picture, Write(c.bytes))) << c.what;
        EXPECT_EQ(picture, before) << c.what;
    }
    QImage picture;
    EXPECT_FALSE(LoadBitmapFile(picture, dir.filePath("MISSING.BMP")));
    EXPECT_FALSE(LoadBitmapFile(picture, dir.path()));
    // What is not a plain file, or the player's own link to one, is not read, nor waited on.
    const QString real = Write(PlainBitmap(5, 3));
    // The link checks below mean something only if the file itself loads.
    ASSERT_TRUE(LoadBitmapFile(picture, real));
    ASSERT_TRUE(QFile::link(real, dir.filePath("LINK.BMP")));
    EXPECT_TRUE(LoadBitmapFile(picture, dir.filePath("LINK.BMP")));
    // Opening a FIFO for reading normally blocks until a writer comes, so a loader that simply
    // opened it would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("FIFO.BMP")).constData(), 0600), 0);
    EXPECT_FALSE(LoadBitmapFile(picture, dir.filePath("FIFO.BMP")));
    // A link is judged by what it leads to: the one to a plain file was read, this one is not.
    ASSERT_TRUE(QFile::link(dir.filePath("FIFO.BMP"), dir.filePath("FIFOLINK.BMP")));
    EXPECT_FALSE(LoadBitmapFile(picture, dir.filePath("FIFOLINK.BMP")));
    // This device never reaches an end, so reading it whole would not finish.
    EXPECT_FALSE(LoadBitmapFile(picture, "/dev/zero"));
}

} // namespace
