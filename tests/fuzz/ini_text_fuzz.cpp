// Feeds any bytes to the INI reader and writer and checks what must always hold. The input is
// "section\0key\0value\0file", or only a file (then the names are fixed ones).
#include "platform/ini_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string Flip(std::string_view s) {
    std::string flipped(s);
    for (char& c : flipped) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return flipped;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3] = {"Lunvex", "Left", "-5"};
    for (std::string_view& part : parts) {
        const std::size_t nul = input.find('\0');
        if (nul == std::string_view::npos)
            break;
        part = input.substr(0, nul);
        input.remove_prefix(nul + 1);
    }
    const auto [section, key, value] = parts;

    IniText text{std::string(input)};
    const auto found = text.Find(section, key);
    Require(found == text.Find(Flip(section), Flip(key)));
    if (found)
        ParseProfileInteger(*found);

    const std::string before = text.Bytes();
    if (!text.Set(section, key, value)) {
        Require(text.Bytes() == before);
        return 0;
    }
    // Only the one key's line changed or was added: what comes before it and after it stays,
    // but for the line end that ends the file after an added line.
    std::string_view after = text.Bytes();
    if (!before.empty() && !IsLineEnd(before.back()))
        while (after.size() > before.size() && IsLineEnd(after.back()))
            after.remove_suffix(1);
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    Require(after.size() - head - tail <= value.size() + key.size() + section.size() + 16);

    // Every value written reads back as it was, and writing it again changes nothing.
    Require(text.Find(section, key) == value);
    const std::string once = text.Bytes();
    Require(text.Set(Flip(section), Flip(key), value));
    Require(text.Bytes() == once);
    return 0;
}
