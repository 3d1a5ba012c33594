#pragma once
// The text of an INI file as bytes, read and changed with the Windows profile rules while
// every byte outside a changed line stays as it was. Pure C++ so that it can be fuzzed alone.
//
// Lines end in CR LF, LF or CR; a UTF-8 byte order mark at the start belongs to no line. Blanks
// (space, tab, VT, FF) around a line are ignored. "[name]" starts a section: the name is what
// lies between the "[" and the last "]" of the line, without the blanks around it.
// "key = value" is a key line: the key and the value are taken without the blanks around them,
// the first "=" ends the key, and one pair of double or of single quotes around the whole value
// is not part of it. Lines starting with ";", lines without "=" and anything before the first
// section are kept but never read. Section and key names match regardless of ASCII letter case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

class IniText {
  public:
    IniText() = default;
    explicit IniText(std::string bytes) : Content(std::move(bytes)) {}

    const std::string& Bytes() const { return Content; }

    // The value of the first matching key of the first matching section that has it.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // Replaces the value of the key that Find reads, else adds the key after the last key line
    // of the first matching section, else appends the section at the end. An added line takes
    // the file's line end (CR LF in a file that has none yet) and the file then ends with one.
    // A value that would not read back as it is (blanks at an end, or a pair of either quotes
    // around it) is written in double quotes, as is one that replaces a value in quotes. False, and
    // nothing changed, when the names or the value cannot be held (see CanHold...).
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // Every line of the sections of that name, their headers included, as the text holds them;
    // empty when there is none.
    std::string SectionLines(std::string_view section) const;

    // No line break, no "]", no blank at either end.
    static bool CanHoldSection(std::string_view name);
    // Not empty, no line break, no "=", no blank at either end, not starting with "[" or ";".
    static bool CanHoldKey(std::string_view name);
    // No line break.
    static bool CanHoldValue(std::string_view value);

  private:
    std::string Content;
};

// A profile integer: an optional sign, then decimal digits, or "0x"/"0X" and up to 32 bits of
// hexadecimal digits (taken as a two's-complement pattern). Nothing else may follow. Empty when
// the text is no number or out of the signed 32-bit range.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text);
