#pragma once
// Binomial coefficients for the small sets of the odds analysis: up to 64 things, up to five.

#include <array>
#include <cstdint>
#include <numeric>

inline constexpr int ChooseMaxN = 64;
inline constexpr int ChooseMaxK = 5;

inline constexpr auto ChooseTable = [] {
    std::array<std::array<std::int64_t, ChooseMaxK + 1>, ChooseMaxN + 1> t{};
    for (int n = 0; n <= ChooseMaxN; ++n) {
        t[n][0] = 1;
        for (int k = 1; k <= ChooseMaxK; ++k)
            t[n][k] = n == 0 ? 0 : t[n - 1][k - 1] + t[n - 1][k];
    }
    return t;
}();

// n over k for 0 <= n <= 64, 0 <= k <= 5; 0 when k > n.
constexpr std::int64_t Choose(int n, int k) {
    return ChooseTable[n][k];
}

// A common multiple of the numbers of draws from n cards to every hold, Choose(n, k) for
// k = 0 .. 5: one denominator that keeps a deal's expected payouts whole numbers.
constexpr std::int64_t CommonDrawCount(int n) {
    std::int64_t common = 1;
    for (int k = 0; k <= ChooseMaxK; ++k)
        common = std::lcm(common, Choose(n, k));
    return common;
}
