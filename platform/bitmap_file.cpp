#include "platform/bitmap_file.h"

#include "platform/own_link.h"
#include "platform/regular_file.h"

#include <QFile>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>

namespace {

std::uint32_t Read16(const unsigned char* p) {
    return p[0] | std::uint32_t(p[1]) << 8;
}

std::uint32_t Read32(const unsigned char* p) {
    return Read16(p) | Read16(p + 2) << 16;
}

// The colours of a picture in the order first met, as long as there are at most 256.
class Palette {
  public:
    // The colour's index; -1 once a 257th colour is met.
    int IndexOf(QRgb colour) {
        std::size_t at = (colour * 0x9E3779B1u) >> 22;
        while (Slots[at] >= 0) {
            if (Colours[Slots[at]] == colour)
                return Slots[at];
            at = (at + 1) % Slots.size();
        }
        if (Colours.size() == 256)
            return -1;
        Slots[at] = static_cast<int>(Colours.size());
        Colours.append(colour);
        return Slots[at];
    }

    QList<QRgb> Colours;

  private:
    // Each colour's index, found by its hash; -1 where free.
    std::array<int, 1024> Slots = [] {
        std::array<int, 1024> free;
        free.fill(-1);
        return free;
    }();
};

// The plain form every bitmap of the game has (uncompressed, 24 bits a pixel, rows padded to
// four bytes); a null picture for any other form.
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
    // Visits every pixel as (its row from the top, its column, its colour).
    const auto forEachPixel = [&](auto&& visit) {
        for (std::int64_t row = 0; row < rows; ++row) {
            // A positive height stores the bottom row first.
            const int y = int(height > 0 ? rows - 1 - row : row);
            const unsigned char* in = data + offset + row * rowBytes;
            for (int x = 0; x < int(width); ++x, in += 3)
                if (!visit(y, x, qRgb(in[2], in[1], in[0])))
                    return false;
        }
        return true;
    };
    // Read once as indexes; only a picture of more colours is read again as 32-bit pixels.
    Palette palette;
    QImage indexed(int(width), int(rows), QImage::Format_Indexed8);
    if (indexed.isNull())
        return {};
    uchar* const indexes = indexed.bits();
    if (forEachPixel([&](int y, int x, QRgb colour) {
            const int index = palette.IndexOf(colour);
            indexes[y * indexed.bytesPerLine() + x] = static_cast<uchar>(index);
            return index >= 0;
        })) {
        indexed.setColorTable(palette.Colours);
        return indexed;
    }
    QImage picture(int(width), int(rows), QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    uchar* const bits = picture.bits();
    forEachPixel([&](int y, int x, QRgb colour) {
        reinterpret_cast<QRgb*>(bits + y * picture.bytesPerLine())[x] = colour;
        return true;
    });
    return picture;
}

} // namespace

bool LoadBitmapFile(QImage& picture, const QString& fileName) {
    // Only a plain file, or one the player's own link points at; nothing waits on a FIFO.
    constexpr qint64 LargestFile = 64 << 20;
    RegularFile file(OwnLinkTarget(QFile::encodeName(fileName)), O_RDONLY);
    QByteArray bytes;
    if (!file.Open() || !file.ReadAll(bytes, LargestFile) || bytes.size() > LargestFile)
        return false;
    QImage loaded = ReadPlainBitmap(bytes);
    // Any other picture is known by its content, as Qt reads it.
    if (loaded.isNull())
        loaded = QImage::fromData(bytes);
    if (loaded.isNull())
        return false;
    picture = loaded.format() == QImage::Format_Indexed8
                  ? loaded
                  : loaded.convertToFormat(QImage::Format_RGB32);
    return true;
}
