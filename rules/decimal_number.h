#pragma once
// A whole number of up to 38 digits as lvodds prints its exact sums, for the figures the game
// ships in its source.

#include <string_view>

constexpr __int128 DecimalNumber(std::string_view digits) {
    __int128 n = 0;
    for (const char c : digits)
        n = n * 10 + (c - '0');
    return n;
}
