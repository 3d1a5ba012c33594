/*
 * Turns the finished parts of a three-deal run into text and back, believing nothing it cannot
 * prove. The first line names the game, each part has a line, and an end line closes the text;
 * each line ends in a CRC. Reading rebuilds the expected first line from the run's own deck and
 * pays, then goes down the text and throws a CheckpointError at the first line that fails. Writer
 * and reader share Identity, Hex and Crc32, so a change to one of these makes existing files
 * unreadable.
 */
#include "tools/lvodds/checkpoint_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::string_view Heading = "lvodds three-deal checkpoint";
// What the first line says after the heading: the version of this text's own layout.
constexpr int Layout = 2;
// Three words of heading, the layout, two each for analysis and deck, "pays", ten multipliers and
// the check: 3 + 1 + 2 + 2 + 1 + 10 + 1 = 20.
constexpr std::size_t HeadingWords = 20; // up to and with the check
constexpr std::size_t PartWords = 7;
constexpr std::size_t EndWords = 3;

// The usual table for CRC-32 with the lowest bit first, worked out at compile time: entry n is
// what eight single-bit steps make of the byte n.
constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

// Fills from the right and keeps leading zeros, so 255 gives "000000ff". CheckMatches relies on
// the fixed eight digits.
std::string Hex(std::uint32_t n) {
    std::string s(8, '0');
    for (int i = 7; i >= 0; --i, n >>= 4)
        s[static_cast<std::size_t>(i)] = "0123456789abcdef"[n & 15];
    return s;
}

// The first line without its check. It also goes into the check of each part line, which ties that
// line to this game.
std::string Identity(const DrawCounts& counts, const Multipliers& pays) {
    std::string s(Heading);
    for (const auto& [word, number] : {std::pair{" ", Layout},
                                       {" analysis ", ThreeDealAnalysisVersion},
                                       {" deck ", static_cast<int>(counts.DeckCount())}}) {
        s += word;
        s += std::to_string(number);
    }
    s += " pays";
    for (const auto m : pays) {
        s += ' ';
        s += std::to_string(m);
    }
    return s;
}

// Splits at each single space. Two spaces in a row give an empty word and an empty line gives one,
// so words[0] can be read without a test. The views point into line, whose text must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at <= line.size();) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// A whole number of at most digits digits, with no sign and no leading zero.
bool ParseWhole(std::string_view text, std::size_t digits, __int128& value) {
    // Refusing leading zeros leaves one spelling for each number. Callers ask for at most 38
    // digits, which __int128 can hold; after a failure value may be half built.
    if (text.empty() || text.size() > digits || (text.size() > 1 && text[0] == '0'))
        return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// True when line's last word is the CRC of covered, followed by the words before it.
bool CheckMatches(std::string_view line, std::string_view covered) {
    // Nine characters are the space and the eight digits of the check; something must stand before
    // them.
    return line.size() > 9 && line[line.size() - 9] == ' ' &&
           line.substr(line.size() - 8) == Hex(Crc32(covered));
}

// "the deck of 52 cards, pays 0 1 ..., version 2 of the analysis" from the first line's words.
std::string GameOf(const std::vector<std::string_view>& words) {
    // Needs the word positions of a full first line: 5 is the analysis version, 7 the deck and 9
    // to 18 the multipliers.
    std::string game = "the deck of ";
    game += words[7];
    game += words[7] == "53" ? " cards with the joker, pays" : " cards, pays";
    for (std::size_t i = 9; i < 19; ++i) {
        game += ' ';
        game += words[i];
    }
    game += ", version ";
    game += words[5];
    return game + " of the analysis";
}

[[noreturn]] void Refuse(int line, const std::string& what) {
    throw CheckpointError(line, what);
}

[[noreturn]] void Damaged(int line, const std::string& what) {
    Refuse(line, "is damaged at line " + std::to_string(line) + ": " + what);
}

} // namespace

// Standard CRC-32, starting from all ones and inverted at the end: "123456789" gives cbf43926.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = CrcTable[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Parts are written in rising order, which ParseCheckpoint insists on.
std::string CheckpointText(const DrawCounts& counts, const Multipliers& pays,
                           const DoneParts& parts) {
    const std::string identity = Identity(counts, pays);
    std::string text = identity + " " + Hex(Crc32(identity)) + "\n";
    for (const auto& [part, sums] : parts) {
        const std::string line =
            "part " + std::to_string(part) + " " + WholeNumberText(sums.Value) + " " +
            std::to_string(sums.ThirdDeals) + " " + std::to_string(sums.DealClasses) + " " +
            std::to_string(sums.Deals);
        text += line + " " + Hex(Crc32(identity + "\n" + line)) + "\n";
    }
    const std::string end = "end " + std::to_string(parts.size());
    // This check covers the whole text so far, so a part line taken out or moved shows even though
    // its own check still matches.
    return text + end + " " + Hex(Crc32(text + end)) + "\n";
}

DoneParts ParseCheckpoint(const std::string& text, const DrawCounts& counts,
                          const Multipliers& pays) {
    const std::string identity = Identity(counts, pays);
    std::vector<std::string_view> lines;
    const std::string_view all = text;
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = std::min(all.find('\n', at), all.size());
        lines.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    // A text that does not end in a newline lost its tail, so its last line is reported as cut
    // short rather than damaged.
    const bool lastCut = !text.empty() && text.back() != '\n';
    const auto cutAt = [&](std::size_t i) { return lastCut && i + 1 == lines.size(); };

    if (lines.empty())
        Refuse(1, "is empty: it is no checkpoint file of lvodds");
    if (!lines[0].starts_with(std::string(Heading) + " "))
        Refuse(1, "is not a checkpoint file of lvodds: line 1 is no checkpoint's heading");
    // Tested before the word count and the check, which such a short line would fail as damaged.
    if (lines[0] == std::string(Heading) + " 1")
        Refuse(1, "was written by an earlier lvodds, which cut the game into other parts "
                  "(line 1): it cannot be taken up; give a new file, and the run starts again");
    if (cutAt(0))
        Refuse(1, "is cut short at line 1");
    const std::vector<std::string_view> heading = Words(lines[0]);
    // Comes before the comparison with this run's game: a damaged line must not be reported as
    // another game's, and GameOf needs all twenty words.
    if (heading.size() != HeadingWords ||
        !CheckMatches(lines[0], lines[0].substr(0, lines[0].size() - 9)))
        Damaged(1, "the line does not match its check");
    if (lines[0].substr(0, lines[0].size() - 9) != identity)
        Refuse(1, "belongs to another game (line 1): it was made for " + GameOf(heading) +
                      "; this run is for " + GameOf(Words(identity + " check")));

    const std::vector<ThreeDealPartSize> sizes = ThreeDealPartSizes(counts.Deck());
    const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
    // Held in 128 bits so that the limit on a part's value is multiplied out in that width.
    const __int128 mostPaid = *std::max_element(pays.begin(), pays.end());
    DoneParts parts;
    // The line on which each part was found, 0 for not yet.
    std::vector<int> lineOfPart(ThreeDealParts, 0);
    std::size_t at = lines[0].size() + 1; // where the line after this one starts in text
    // The step adds the length of the line just read before i moves on; the other way round, at
    // would skip by the wrong line's length.
    for (std::size_t i = 1; i < lines.size(); at += lines[i].size() + 1, ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string_view line = lines[i];
        if (cutAt(i))
            Refuse(number, "is cut short at line " + std::to_string(number));
        const std::vector<std::string_view> words = Words(line);
        if (words[0] == "end") {
            __int128 count = 0;
            if (words.size() != EndWords || !ParseWhole(words[1], 4, count))
                Damaged(number, "the end line does not match the lines before it");
            if (count != static_cast<__int128>(parts.size()))
                Damaged(number, "the end line counts " + std::string(words[1]) +
                                    " parts, the lines before it " + std::to_string(parts.size()));
            // Everything from the start of the text up to the space before this line's check.
            if (!CheckMatches(line, all.substr(0, at + line.size() - 9)))
                Damaged(number, "the end line does not match the lines before it");
            if (i + 1 != lines.size())
                Damaged(number + 1, "a line follows the end line");
            // The one way to succeed: a text that runs out before its end line is refused below.
            return parts;
        }
        // With the identity in the check, an intact line copied from another game's file fails
        // here.
        if (words[0] != "part" || words.size() != PartWords ||
            !CheckMatches(line, identity + "\n" + std::string(line.substr(0, line.size() - 9))))
            Damaged(number, "the line does not match its check");
        __int128 part = 0, value = 0, third = 0, classes = 0, deals = 0;
        // Eighteen digits fit std::int64_t, so the casts further down lose nothing.
        if (!ParseWhole(words[1], 4, part) || part >= ThreeDealParts ||
            !ParseWhole(words[2], 38, value) || !ParseWhole(words[3], 18, third) ||
            !ParseWhole(words[4], 18, classes) || !ParseWhole(words[5], 18, deals))
            Damaged(number, "it is not a line of a checkpoint");
        const int p = static_cast<int>(part);
        // Tested before the order, so that parts 5, 6, 5 are reported as a repeat with its first
        // line, not as 5 after 6.
        if (lineOfPart[static_cast<std::size_t>(p)] != 0)
            Damaged(number, "part " + std::to_string(p) + " comes again (first at line " +
                                std::to_string(lineOfPart[static_cast<std::size_t>(p)]) + ")");
        if (!parts.empty() && p < parts.rbegin()->first)
            Damaged(number, "part " + std::to_string(p) + " comes after part " +
                                std::to_string(parts.rbegin()->first));
        const ThreeDealPartSize& size = sizes[static_cast<std::size_t>(p)];
        // Deal classes and deals are fixed by the deck and must match exactly. Third deals and
        // value depend on play and pays, so they are only held to the most that many deals could
        // give.
        if (classes != size.DealClasses || deals != size.Deals || third > d.ThirdDeals * deals ||
            value > mostPaid * d.Value * deals)
            Damaged(number, "its sums cannot be those of part " + std::to_string(p));
        lineOfPart[static_cast<std::size_t>(p)] = number;
        parts[p] = {value, static_cast<std::int64_t>(third), static_cast<std::int64_t>(classes),
                    static_cast<std::int64_t>(deals)};
    }
    Refuse(static_cast<int>(lines.size()) + 1,
           "is cut short: line " + std::to_string(lines.size() + 1) + ", its end line, is missing");
}
