#pragma once
// Sets of deck positions p0 < p1 < ... numbered by their colex index, the sum of
// Choose(p_i, i + 1): grown by a position above all of its own, a set of k positions adds
// Choose(p, k + 1), and the sets of one size below n are numbered 0 .. Choose(n, size) - 1.

#include "rules/binomial.h"

#include <array>
#include <cstdint>

// Colex index of count ascending positions.
inline std::int64_t ColexIndex(const int* positions, int count) {
    std::int64_t index = 0;
    for (int i = 0; i < count; ++i)
        index += Choose(positions[i], i + 1);
    return index;
}

// Calls visit(positions, colex index) for every set of size positions below n, in colex order.
template <typename Visit> void ForEachSet(int n, int size, Visit&& visit) {
    std::array<int, 6> p{};
    for (int i = 0; i < size; ++i)
        p[i] = i;
    p[size] = n;
    for (std::int64_t index = 0; size <= n; ++index) {
        visit(p.data(), index);
        int j = 0;
        while (j < size && p[j] + 1 == p[j + 1])
            ++j;
        if (j == size)
            break;
        ++p[j];
        for (int i = 0; i < j; ++i)
            p[i] = i;
    }
}
