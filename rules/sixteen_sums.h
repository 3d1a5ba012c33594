#pragma once
// Sixteen whole-number sums, one per subset of four cards, held two to a vector register (SSE2
// on x86-64, NEON on ARM, through the compiler's vector types): the pay sums of a second hand's
// third-deal holds are taken apart and compared sixteen at a time, on every second deal the
// three-deal analysis looks at.

#include <array>
#include <cstdint>

class SixteenSums {
  public:
    SixteenSums() = default;
    // Every value the same.
    static SixteenSums Filled(std::int64_t v) {
        SixteenSums s;
        for (Two& t : s.Pairs)
            t = Two{v, v};
        return s;
    }
    // value(c) for c = 0 .. 15.
    template <typename Value> static SixteenSums Of(Value&& value) {
        SixteenSums s;
        for (unsigned i = 0; i < 8; ++i)
            s.Pairs[i] = Two{value(2 * i), value(2 * i + 1)};
        return s;
    }

    std::int64_t operator[](unsigned c) const { return Pairs[c / 2][c % 2]; }
    void Set(unsigned c, std::int64_t v) { Pairs[c / 2][c % 2] = v; }

    // From sums over the hands that hold at least each subset to sums over those that hold
    // exactly it (the 4-bit Möbius transform over supersets), in place.
    [[gnu::always_inline]] void SubtractSupersets() {
        for (Two& t : Pairs)
            t -= Two{t[1], 0};
        for (unsigned i = 0; i < 8; i += 2)
            Pairs[i] -= Pairs[i + 1];
        for (unsigned i = 0; i < 8; i += 4)
            for (unsigned j = 0; j < 2; ++j)
                Pairs[i + j] -= Pairs[i + j + 2];
        for (unsigned j = 0; j < 4; ++j)
            Pairs[j] -= Pairs[j + 4];
    }

    // Bit c set where this value is above limit's, by the sign of the difference: the values
    // are far from the ends of their type.
    [[gnu::always_inline]] unsigned Above(const SixteenSums& limit) const {
        Bits acc{0, 0};
        for (unsigned i = 0; i < 8; ++i)
            acc |= (reinterpret_cast<Bits>(limit.Pairs[i] - Pairs[i]) >> 63) << (2 * i);
        return static_cast<unsigned>(acc[0] | acc[1] << 1);
    }

  private:
    using Two = std::int64_t __attribute__((vector_size(16)));
    using Bits = std::uint64_t __attribute__((vector_size(16)));
    std::array<Two, 8> Pairs{};
};
