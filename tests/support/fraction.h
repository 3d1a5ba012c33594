/*
 * Keeps sums and comparisons exact in 128-bit integers; Of reduces by Gcd and addition goes
 * through it, which the field-by-field equality relies on.
 */
#pragma once
// An exact fraction kept in lowest terms, for the tests that deal a game out by hand.

#include <string>

struct Fraction {
    __int128 Num = 0;
    __int128 Den = 1;

    static __int128 Gcd(__int128 a, __int128 b) {
        if (a < 0)
            a = -a;
        while (b != 0) {
            const __int128 t = a % b;
            a = b;
            b = t;
        }
        return a;
    }
    static Fraction Of(__int128 num, __int128 den) {
        const __int128 g = Gcd(num, den);
        return {num / g, den / g};
    }
    Fraction operator+(const Fraction& o) const {
        // For 1/4 + 1/6, g is 2: 1 * 3 + 1 * 2 over 2 * 6 gives 5/12.
        const __int128 g = Gcd(Den, o.Den);
        return Of(Num * (o.Den / g) + o.Num * (Den / g), Den / g * o.Den);
    }
    // Cross-multiplying keeps the order only while both denominators are positive.
    bool operator<(const Fraction& o) const { return Num * o.Den < o.Num * Den; }
    bool operator==(const Fraction&) const = default;
};

inline std::string Text(const Fraction& f) {
    return std::to_string(static_cast<long long>(f.Num)) + "/" +
           std::to_string(static_cast<long long>(f.Den));
}
