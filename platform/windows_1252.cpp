/*
 * Converts between Windows-1252 bytes and UTF-16 text through one table of 32 characters, indexed
 * when decoding and searched when encoding.
 */
#include "platform/windows_1252.h"

#include <algorithm>
#include <array>

namespace {

// The characters of the bytes 0x80 to 0x9F; every other byte is the character of its number.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString DecodeWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would miss the range test
        // below.
        const auto byte = static_cast<unsigned char>(c);
        text += QChar(byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte));
    }
    return text;
}

std::optional<std::string> EncodeWindows1252(QStringView text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Characters 0x80 to 0x9F go on to the search: 0x81 is in the table and encodes, 0x80 is
        // not and fails the whole text.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += static_cast<char>(u);
            continue;
        }
        const auto found = std::ranges::find(HighControls, u);
        if (found == HighControls.end())
            return std::nullopt;
        // The trademark sign 0x2122 stands at index 25, giving byte 0x99.
        bytes += static_cast<char>(0x80 + (found - HighControls.begin()));
    }
    return bytes;
}
