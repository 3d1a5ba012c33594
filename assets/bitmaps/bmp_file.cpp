/*
 * Builds the whole file in memory, headers first and then the pixel rows from the bottom up, and
 * writes it in one go. Numbers go out byte by byte, low byte first, so the result does not depend
 * on the byte order of the machine. A stream that fails to open, write or close ends in one
 * exception that names the path.
 */
#include "assets/bitmaps/bmp_file.h"

#include <fstream>
#include <stdexcept>

namespace {

void Put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

void WriteBmp(const Raster& picture, const std::string& path) {
    // Rows are padded to a multiple of four bytes: a width of 39 needs 117 bytes, and (117 + 3) &
    // ~3 makes 120.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(picture.Width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(picture.Height);
    const std::uint32_t headerBytes = 14 + 40;

    std::string out;
    out.reserve(headerBytes + imageBytes);
    out += "BM";
    Put32(out, headerBytes + imageBytes);
    Put32(out, 0);
    Put32(out, headerBytes);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(picture.Width));
    Put32(out, static_cast<std::uint32_t>(picture.Height)); // positive: bottom row first
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0); // uncompressed
    Put32(out, imageBytes);
    Put32(out, 2835); // 72 dots per inch
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = picture.Height - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int x = 0; x < picture.Width; ++x) {
            const Rgb c = picture.At(x, y);
            // Blue goes first, then green and red, the reverse of 0xRRGGBB.
            out += static_cast<char>(c & 0xFF);
            out += static_cast<char>((c >> 8) & 0xFF);
            out += static_cast<char>((c >> 16) & 0xFF);
            written += 3;
        }
        for (; written < rowBytes; ++written)
            out += '\0';
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    file.close();
    // Checked after close, so a failure while flushing counts too.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}
