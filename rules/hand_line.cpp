/*
 * Writes a played hand as eleven tab-separated fields, the last a checksum of the rest, and reads
 * such a line back. The reader tests the checksum before it splits the text, then checks each
 * field's range, and gives up with nullopt at the first failure. Writer and reader must agree on
 * the order of the fields.
 */
#include "rules/hand_line.h"

#include "rules/play_figures_text.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace {

constexpr char Tab = '\t';

// FNV-1a over the bytes, 64 bits in 16 lower-case hexadecimal digits.
std::string Checksum(std::string_view text) {
    std::uint64_t h = 14695981039346656037u;
    for (const char c : text) {
        // Without the cast a negative char would be sign-extended and flip the upper bits of h as
        // well.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211u;
    }
    // Sixteen digits and the closing zero; the padding keeps leading zeros, so the text compared
    // in ParseHandLine has a fixed length.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(h));
    return digits;
}

std::optional<std::int64_t> Whole(std::string_view text, std::int64_t low, std::int64_t high) {
    std::int64_t value = 0;
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The empty test must come before text[0]. A sign is refused even in "-0", and so are trailing
    // characters and numbers too large for 64 bits, while leading zeros pass: "007" reads as 7.
    if (text.empty() || text[0] == '-' || text[0] == '+' || error != std::errc() ||
        at != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

std::string HandLineText(const HandLine& hand) {
    std::string text = std::to_string(hand.Time) + Tab + hand.Player + Tab;
    for (int n = 1; n <= 3; ++n)
        text += hand.Options[n] ? '1' : '0';
    text += Tab + std::to_string(hand.Stake) + Tab + std::to_string(hand.StakesPaid) + Tab +
            std::to_string(hand.Final) + Tab + std::to_string(hand.Paid);
    // These land in fields 7 to 9, in the order ParseHandLine takes them.
    for (const auto figure : {&HandJudged::Played, &HandJudged::Best, &HandJudged::BestStaked})
        text += Tab + (hand.Judged ? AmountText((*hand.Judged).*figure) : std::string("-"));
    // The checksum leaves out the tab before it, just as the reader cuts the text at its last tab.
    return text + Tab + Checksum(text);
}

std::optional<HandLine> ParseHandLine(std::string_view text) {
    const auto last = text.rfind(Tab);
    if (last == std::string_view::npos || text.substr(last + 1) != Checksum(text.substr(0, last)))
        return std::nullopt;
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const auto end = text.find(Tab, at);
        // At the last field end is npos, and substr clamps the huge length to the rest of the
        // text. Two tabs in a row yield an empty field, which still counts towards the eleven.
        fields.push_back(text.substr(at, end - at));
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    if (fields.size() != 11)
        return std::nullopt;
    HandLine hand;
    const auto time = Whole(fields[0], 0, std::int64_t{1} << 40);
    const auto stake = Whole(fields[3], 1, 1000);
    const auto stakes = Whole(fields[4], 1, 2);
    const auto final = Whole(fields[5], Nothing, RoyalFlush);
    // This top allows for the largest stake paid twice; the tighter bound needs the hand's own
    // stake and follows below.
    const auto paid = Whole(fields[6], 0, 2000 * 32767);
    if (!time || !stake || !stakes || !final || !paid || fields[1].empty() || fields[2].size() != 3)
        return std::nullopt;
    for (const char c : fields[1])
        if (c < ' ' || c == 127)
            return std::nullopt;
    for (int n = 1; n <= 3; ++n) {
        const char c = fields[2][static_cast<std::size_t>(n - 1)];
        if (c != '0' && c != '1')
            return std::nullopt;
        hand.Options[n] = c == '1';
    }
    hand.Time = *time;
    hand.Player = std::string(fields[1]);
    hand.Stake = static_cast<std::int32_t>(*stake);
    hand.StakesPaid = static_cast<std::int32_t>(*stakes);
    hand.Final = static_cast<HandClass>(*final);
    hand.Paid = static_cast<std::int32_t>(*paid);
    // At a stake of 10 the most accepted is 327670. The product fits 32 bits because the stake was
    // already held to 1000.
    if (hand.Paid > hand.Stake * 32767)
        return std::nullopt;
    // Three dashes leave Judged empty; otherwise all three figures must parse, so a hand is never
    // half judged.
    if (fields[7] != "-" || fields[8] != "-" || fields[9] != "-") {
        const auto played = ParseAmount(fields[7]);
        const auto best = ParseAmount(fields[8]);
        const auto staked = ParseAmount(fields[9]);
        if (!played || !best || !staked)
            return std::nullopt;
        hand.Judged = HandJudged{*played, *best, *staked};
    }
    return hand;
}
