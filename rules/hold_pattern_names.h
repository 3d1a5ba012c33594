#pragma once
// The names of hold patterns as a player reads them in a strategy chart, in English and in
// Italian: what the held cards make or draw to, so that a line can be checked by eye.

#include "rules/hold_pattern.h"

#include <string>
#include <vector>

enum class NameLanguage { English, Italian };

std::string PatternName(const HoldPattern& pattern, NameLanguage language = NameLanguage::English);

// The name of a chart line of several patterns of one kind, such as "Suited KQ, KJ or AK",
// in their order.
std::string RowName(const std::vector<HoldPattern>& patterns,
                    NameLanguage language = NameLanguage::English);
