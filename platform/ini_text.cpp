/*
 * Finds and edits values directly in the bytes of an INI text. ReadLine splits off one line and
 * classifies it; SectionLines and Search walk the text with it, and Find and Set work from the
 * offsets Search returns. Set replaces just the value's bytes or inserts new lines, so comments,
 * spacing and the other entries stay as they were. The CanHold checks refuse beforehand what would
 * not read back as given.
 */
#include "platform/ini_text.h"

#include <algorithm>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// ASCII letters only, whatever the locale: in Windows-1252 the bytes 0xC4 and 0xE4 are one letter
// in two cases, yet do not match here.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A pair of double or of single quotes around the whole value.
bool Quoted(std::string_view value) {
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

// Where the first line starts: after the byte order mark, if there is one.
std::size_t TextStart(std::string_view text) {
    return text.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark.size() : 0;
}

enum class LineKind { Other, Section, Key };

// One line of the text; offsets are into the whole text.
struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;  // end of the content, before its line end
    std::size_t Next = 0; // start of the following line
    LineKind Kind = LineKind::Other;
    std::string_view Name;
    std::size_t ValueBegin = 0; // the value as written, quotes included
    std::size_t ValueEnd = 0;
};

// For "a=1\r\nb=2" read from 0, End is 3 and Next is 5. When begin is inside the text, Next is
// always past it, which is what ends the callers' loops. Blank lines, comments and lines of no
// known form stay Other.
Line ReadLine(std::string_view text, std::size_t begin) {
    Line line;
    line.Begin = begin;
    const std::size_t lineEnd = text.find_first_of("\r\n", begin);
    line.End = lineEnd == std::string_view::npos ? text.size() : lineEnd;
    line.Next = line.End == text.size() ? line.End : line.End + 1;
    if (text.substr(line.End).starts_with("\r\n"))
        ++line.Next;

    std::size_t first = line.Begin;
    std::size_t last = line.End;
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    if (first == last || text[first] == ';')
        return line;

    if (text[first] == '[') {
        // The last ']' closes the name, so "[a]b]" names "a]b", and what follows it is ignored.
        // close counts from first + 1, which makes it the length of the name as well. A header
        // without ']' stays Other and does not end the section before it.
        const std::size_t close = text.substr(first + 1, last - first - 1).rfind(']');
        if (close != std::string_view::npos) {
            line.Kind = LineKind::Section;
            line.Name = Trimmed(text.substr(first + 1, close));
        }
        return line;
    }

    // Counted from first, not from the line's start. In " key = v " first is 1 and equals 4, so
    // the value search begins at 6 and skips the blank to 7; ValueEnd is 8.
    const std::size_t equals = text.substr(first, last - first).find('=');
    if (equals == std::string_view::npos)
        return line;
    std::size_t valueBegin = first + equals + 1;
    while (valueBegin < last && IsBlank(text[valueBegin]))
        ++valueBegin;
    line.Kind = LineKind::Key;
    line.Name = Trimmed(text.substr(first, equals));
    line.ValueBegin = valueBegin;
    line.ValueEnd = std::max(valueBegin, last);
    return line;
}

// What a search for one key found.
struct Match {
    std::optional<Line> Key;         // the first matching key line
    std::optional<Line> SectionLast; // last key line (else header) of the first matching section
};

} // namespace

// Gathers every section of that name, with headers, comments and line ends. Lines before the first
// header belong to no section, so even an empty name does not return them.
std::string IniText::SectionLines(std::string_view section) const {
    const std::string_view text = Content;
    std::string lines;
    bool inSection = false;
    for (std::size_t at = TextStart(text); at < text.size();) {
        const Line line = ReadLine(text, at);
        if (line.Kind == LineKind::Section)
            inSection = SameName(line.Name, section);
        if (inSection)
            lines += text.substr(line.Begin, line.Next - line.Begin);
        at = line.Next;
    }
    return lines;
}

namespace {

// Looks for the key in every section of the name, in order, while SectionLast stays with the first
// such section, where a new key is to go. When Key is found SectionLast may not be the section's
// last key yet, which is why Set looks at Key first.
Match Search(std::string_view text, std::string_view section, std::string_view key) {
    Match match;
    bool inSection = false;
    bool inFirstSection = false;
    for (std::size_t at = TextStart(text); at < text.size();) {
        const Line line = ReadLine(text, at);
        at = line.Next;
        if (line.Kind == LineKind::Section) {
            inSection = SameName(line.Name, section);
            // SectionLast is already set when a second section of the same name opens, so this is
            // false from there on.
            inFirstSection = inSection && !match.SectionLast;
            if (inFirstSection)
                match.SectionLast = line;
        } else if (line.Kind == LineKind::Key && inSection) {
            if (SameName(line.Name, key)) {
                match.Key = line;
                return match;
            }
            if (inFirstSection)
                match.SectionLast = line;
        }
    }
    return match;
}

// The first line end of the text, else CR LF.
std::string LineEnd(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n", TextStart(text));
    if (at == std::string_view::npos || text.substr(at).starts_with("\r\n"))
        return "\r\n";
    return std::string(1, text[at]);
}

bool HasBlankEnd(std::string_view s) {
    return Trimmed(s).size() != s.size();
}

// The value as it is put on its line; quotes where it would not read back as it is.
std::string Written(std::string_view value, bool quote) {
    // Find takes off one outer pair of quotes, so a value that has its own pair gets another: "hi"
    // with its quotes is written as ""hi"". Quotes inside are not escaped and need not be.
    if (!quote && !Quoted(value) && !HasBlankEnd(value))
        return std::string(value);
    std::string written(1, '"');
    written.append(value).append(1, '"');
    return written;
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

// The view points into Content and is good only until the next Set. Blanks inside the quotes are
// kept.
std::optional<std::string_view> IniText::Find(std::string_view section,
                                              std::string_view key) const {
    const std::string_view text(Content);
    const Match match = Search(text, section, key);
    if (!match.Key)
        return std::nullopt;
    const std::string_view value =
        text.substr(match.Key->ValueBegin, match.Key->ValueEnd - match.Key->ValueBegin);
    return Quoted(value) ? value.substr(1, value.size() - 2) : value;
}

bool IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!CanHoldSection(section) || !CanHoldKey(key) || !CanHoldValue(value))
        return false;
    const std::string_view text(Content);
    const Match match = Search(text, section, key);
    if (match.Key) {
        const std::size_t size = match.Key->ValueEnd - match.Key->ValueBegin;
        // A quoted value stays quoted even if the new one does not need it, but with double
        // quotes: 'a' set to b becomes "b".
        const bool quoted = Quoted(text.substr(match.Key->ValueBegin, size));
        Content.replace(match.Key->ValueBegin, size, Written(value, quoted));
        return true;
    }

    // Both strings are built before Content changes, because text and the names in match point
    // into it; below, only offsets are used.
    const std::string eol = LineEnd(text);
    const std::string keyLine = std::string(key) + "=" + Written(value, false);
    if (match.SectionLast) {
        const Line& after = *match.SectionLast;
        // Next equals End only on a last line without a line end, and then the line end has to
        // come first: "[s]\na=1" gets "\nb=2" at its end, and the check at the bottom adds the
        // closing one.
        if (after.Next > after.End)
            Content.insert(after.Next, keyLine + eol);
        else
            Content.insert(after.End, eol + keyLine);
    } else {
        // A text that is empty or only a byte order mark needs no line end before the new header.
        if (Content.size() > TextStart(Content) && !IsLineEnd(Content.back()))
            Content += eol;
        Content.append(1, '[').append(section).append(1, ']').append(eol).append(keyLine);
    }
    if (!IsLineEnd(Content.back()))
        Content += eol;
    return true;
}

bool IniText::CanHoldSection(std::string_view name) {
    // ReadLine trims blank ends off a name, so one that has them could not be found again. An
    // empty name is allowed and is written as "[]".
    return !HasLineBreak(name) && name.find(']') == std::string_view::npos && !HasBlankEnd(name);
}

// Each refused form would be read as something else: '=' ends the name early, a leading '[' makes
// a header and a leading ';' a comment.
bool IniText::CanHoldKey(std::string_view name) {
    return !name.empty() && !HasLineBreak(name) && name.find('=') == std::string_view::npos &&
           !HasBlankEnd(name) && name.front() != '[' && name.front() != ';';
}

// Blank ends and quotes are no obstacle, since Written puts quotes around them.
bool IniText::CanHoldValue(std::string_view value) {
    return !HasLineBreak(value);
}

// Takes an optional sign, then decimal digits, or hexadecimal ones after "0x"; anything else,
// blanks included, gives nullopt. "0x" alone fails as well, since it is read as decimal and 'x' is
// no digit.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    unsigned base = 10;
    // The negative side reaches one further, to -2147483648.
    std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        // Hexadecimal may fill all 32 bits, so "0xFFFFFFFF" is accepted and comes out as -1.
        limit = 0xFFFFFFFFu;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && Lower(c) >= 'a' && Lower(c) <= 'f')
            digit = static_cast<unsigned>(Lower(c) - 'a' + 10);
        else
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so magnitude is at most 0xFFFFFFFF before it is multiplied and
        // cannot overflow 64 bits, however long the text.
        if (magnitude > limit)
            return std::nullopt;
    }
    const auto pattern = static_cast<std::uint32_t>(magnitude);
    // Negated as unsigned, where wrapping is defined: 0x80000000 gives itself, which is
    // -2147483648 as a signed number.
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}
