/*
 * Turns amounts, counts, hold masks and judged holds into text and back. MistakeText writes a
 * judged hold as fields joined by commas, with spaces inside the cards and choices fields, and
 * ParseMistake takes such a record apart in the same order. Malformed input is answered with an
 * empty optional or false. A change to the field order or to a letter has to be made on both
 * sides, or records already written can no longer be read.
 */
#include "rules/play_figures_text.h"

#include "rules/card_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Empty parts are kept, so there is one part more than there are separators, and an empty text
// gives one empty part; callers can therefore read the first part unchecked. The parts are views
// into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// "135" sets bits 0, 2 and 4, which is mask 21. An empty text is refused because holding nothing
// is written as "-".
std::optional<std::uint8_t> ParseHoldSlots(std::string_view text) {
    if (text == "C")
        return CollectChoice;
    if (text == "-")
        return std::uint8_t{0};
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    std::uint8_t mask = 0;
    // Starting at '0' lets the one comparison with last also refuse characters below '1'.
    char last = '0';
    for (const char c : text) {
        // Ascending, each slot once, as the game writes them.
        if (c <= last || c > '5')
            return std::nullopt;
        mask |= static_cast<std::uint8_t>(1 << (c - '1'));
        last = c;
    }
    return mask;
}

std::string ChoiceText(std::uint8_t choice) {
    return choice == CollectChoice ? "C" : HoldSlotsText(choice);
}

// A letter's position is the numeric value of its Decision, for writing and for reading, so the
// order here must follow the enum.
constexpr std::string_view KindLetters = "LFT"; // by Decision

// "T C=2 1235=1.696 ...": the kind, then every choice with its value, the best first.
std::string ChoicesText(const JudgedHold& hold) {
    std::string text(1, KindLetters[static_cast<std::size_t>(hold.Kind)]);
    for (const ChoiceValue& c : hold.Choices)
        text += ' ' + ChoiceText(c.Choice) + '=' + AmountText(c.Value);
    return text;
}

// Choices are appended as they are read, so after a failure hold may be partly filled and has to
// be thrown away, as ParseMistake does.
bool ParseChoices(std::string_view text, JudgedHold& hold) {
    const auto parts = Split(text, ' ');
    const auto kind = KindLetters.find(parts[0]);
    if (parts[0].size() != 1 || kind == std::string_view::npos)
        return false;
    hold.Kind = static_cast<Decision>(kind);
    for (std::size_t n = 1; n < parts.size(); ++n) {
        const auto at = parts[n].find('=');
        if (at == std::string_view::npos)
            return false;
        const auto choice = ParseHoldSlots(parts[n].substr(0, at));
        const auto value = ParseValue(parts[n].substr(at + 1));
        if (!choice || !value || (*choice == CollectChoice && hold.Kind != Decision::ThirdDeal))
            return false;
        hold.Choices.push_back({*choice, *value});
    }
    // At most the 32 hold masks and collecting; a kind letter alone, with no choices after it, is
    // accepted.
    return hold.Choices.size() <= 33;
}

} // namespace

// Without a precision to_chars writes the shortest text that reads back as the same double, so a
// stored amount loses nothing. It adds no terminating zero, hence the length taken from
// result.ptr.
std::string AmountText(double amount) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return std::string(buffer, result.ptr);
}

std::optional<double> ParseValue(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end pointer is what refuses
    // trailing text such as "1.5x". It also reads "inf" and "nan", which the finiteness test turns
    // away.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> ParseAmount(std::string_view text) {
    const auto value = ParseValue(text);
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

std::string CountText(std::int64_t count) {
    return std::to_string(count);
}

std::optional<std::int64_t> ParseCount(std::string_view text) {
    std::int64_t value = 0;
    // The digit test keeps out a minus sign, which from_chars would accept; a number too large for
    // 64 bits is caught by the error code below.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

std::string HoldSlots(std::uint8_t mask) {
    std::string slots;
    for (int i = 0; i < 5; ++i)
        if (mask & (1 << i))
            slots += static_cast<char>('1' + i);
    return slots;
}

std::string HoldSlotsText(std::uint8_t mask) {
    const std::string slots = HoldSlots(mask);
    return slots.empty() ? "-" : slots;
}

std::string MistakeText(const JudgedHold& mistake) {
    std::string text;
    for (const CardCode card : mistake.Cards) {
        if (!text.empty())
            text += ' ';
        text += CardText(card);
    }
    text += ',' + ChoiceText(mistake.HeldMask) + ',' + ChoiceText(mistake.BestMask) + ',' +
            std::to_string(mistake.Stake) + ',' + AmountText(mistake.Cost) + ',' +
            AmountText(mistake.PlayedValue) + ',' + AmountText(mistake.BestValue) + ',' +
            ChoicesText(mistake);
    return text;
}

std::optional<JudgedHold> ParseMistake(std::string_view text) {
    const auto fields = Split(text, ',');
    // Seven fields in the records of games that kept no choices.
    if (fields.size() != 7 && fields.size() != 8)
        return std::nullopt;
    JudgedHold mistake;
    // The choices come last in the record but are read first, because their kind decides whether
    // collecting is allowed in the held and best fields. With seven fields the kind keeps its
    // default.
    if (fields.size() == 8 && !ParseChoices(fields[7], mistake))
        return std::nullopt;
    const auto cards = Split(fields[0], ' ');
    if (cards.size() != 5)
        return std::nullopt;
    for (int i = 0; i < 5; ++i) {
        const auto card = ParseCardText(cards[i]);
        // Only the cards already stored are searched for a duplicate, as the later slots still
        // hold their initial values.
        if (!card || std::find(mistake.Cards.begin(), mistake.Cards.begin() + i, *card) !=
                         mistake.Cards.begin() + i)
            return std::nullopt;
        mistake.Cards[i] = *card;
    }
    const auto held = ParseHoldSlots(fields[1]);
    const auto best = ParseHoldSlots(fields[2]);
    const auto stake = ParseCount(fields[3]);
    const auto cost = ParseAmount(fields[4]);
    const auto played = ParseValue(fields[5]);
    const auto bestValue = ParseValue(fields[6]);
    const bool collectAllowed = mistake.Kind == Decision::ThirdDeal;
    // The stake is read as 64 bits and bounded here, so the narrowing below keeps its value. The
    // cost must be above zero, while the played and best values may be negative.
    if (!held || !best || !stake || *stake <= 0 ||
        *stake > std::numeric_limits<std::int32_t>::max() || !cost || *cost <= 0 || !played ||
        !bestValue || (!collectAllowed && (*held == CollectChoice || *best == CollectChoice)))
        return std::nullopt;
    mistake.HeldMask = *held;
    mistake.BestMask = *best;
    mistake.Stake = static_cast<std::int32_t>(*stake);
    mistake.Cost = *cost;
    mistake.PlayedValue = *played;
    mistake.BestValue = *bestValue;
    return mistake;
}
