#include "platform/bitmap_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

namespace {

std::uint32_t Read16(const unsigned char* p) {
    return p[0] | std::uint32_t(p[1]) << 8;
}

std::uint32_t Read32(const unsigned char* p) {
    return Read16(p) | Read16(p + 2) << 16;
}

// The plain form every bitmap of the game has (uncompressed, 24 bits a pixel, rows padded to
// four bytes), read in one pass; a null picture for any other form.
QImage ReadPlainBitmap(const QByteArray& bytes) {
    constexpr qsizetype FileHeader = 14, InfoHeader = 40;
    constexpr std::int64_t Largest = 16384;
    if (bytes.size() < FileHeader + InfoHeader || !bytes.startsWith("BM"))
        return {};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::int64_t offset = Read32(data + 10);
    const std::int64_t infoSize = Read32(data + 14);
    const std::int64_t width = std::int32_t(Read32(data + 18));
    const std::int64_t height = std::int32_t(Read32(data + 22));
    if (infoSize < InfoHeader || offset < FileHeader + infoSize || Read16(data + 26) != 1 ||
        Read16(data + 28) != 24 || Read32(data + 30) != 0 || width <= 0 || width > Largest ||
        height == 0 || std::abs(height) > Largest)
        return {};
    const std::int64_t rows = std::abs(height);
    const std::int64_t rowBytes = (width * 3 + 3) & ~std::int64_t(3);
    if (offset + rowBytes * rows > bytes.size())
        return {};
    QImage picture(int(width), int(rows), QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    for (std::int64_t row = 0; row < rows; ++row) {
        // A positive height stores the bottom row first.
        const std::int64_t y = height > 0 ? rows - 1 - row : row;
        const unsigned char* in = data + offset + row * rowBytes;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(int(y)));
        for (std::int64_t x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return picture;
}

} // namespace

bool LoadBitmapFile(QImage& picture, const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        return false;
    // The game's bitmaps are a few hundred kilobytes; a larger file is left to Qt's reader.
    constexpr qint64 LargestPlainFile = 16 << 20;
    QFile file(fileName);
    QImage loaded;
    if (file.open(QIODevice::ReadOnly) && file.size() <= LargestPlainFile)
        loaded = ReadPlainBitmap(file.readAll());
    // Any other picture is known by its content, as Qt reads it.
    if (loaded.isNull())
        loaded = QImage(fileName);
    if (loaded.isNull())
        return false;
    picture = loaded.convertToFormat(QImage::Format_RGB32);
    return true;
}
