#pragma once
// The figures of judged holds written as text for a profile file, and read back: amounts in
// the shortest decimal form that reads back to the same double, whatever the locale, and a
// mistake on one line such as "AH KH QH JH 10H,1234,12345,5,48.23,1.766,50,L 12345=50 ..."
// (the five cards, the choice played, the best choice, the stake, the cost, the two values in
// stakes, then the decision's kind, L, F or T, with every choice and its value, the best
// first; a choice is the slots held, "-" for none, or "C" for Collect). Lines of games that
// kept no kind and no choices end after the two values. Text that is not what the game writes
// reads as nothing.

#include "rules/play_judge.h"

#include <optional>
#include <string>
#include <string_view>

std::string AmountText(double amount);
// Finite.
std::optional<double> ParseValue(std::string_view text);
// Finite and not negative.
std::optional<double> ParseAmount(std::string_view text);

std::string CountText(std::int64_t count);
// Decimal digits only.
std::optional<std::int64_t> ParseCount(std::string_view text);

// The slots of a hold as the hold buttons number them ("135"), empty for none.
std::string HoldSlots(std::uint8_t mask);
// The same as the records keep it, "-" for none.
std::string HoldSlotsText(std::uint8_t mask);

std::string MistakeText(const JudgedHold& mistake);
// Five distinct cards the game can deal, a stake above zero and a cost above zero.
std::optional<JudgedHold> ParseMistake(std::string_view text);
