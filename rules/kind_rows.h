#pragma once
// The hands that contain a set of cards depend only on its kind: its ranks, whether it holds
// the joker and whether its other cards share a suit. Each kind met is given the number of its
// row of counts, found again by a small open-addressed table.

#include "rules/hand_key.h"

#include <cstdint>
#include <vector>

class KindRows {
  public:
    KindRows() : Slots(SlotCount, 0) {}

    // For a set of `size` cards (0 to 4): nonzero, and equal for sets of one kind.
    static std::uint64_t KindOf(const HandKey& key, int size) {
        constexpr std::uint64_t rankFields = (1ull << 39) - 1;
        // A suit count reaches the set's size only when every card is of that suit (the joker
        // counts in every suit); adding 8 - size carries that field into its top bit.
        const std::uint64_t suits = key.Counts >> 40;
        const bool suited = ((suits + (8 - size) * 0x1111ull) & 0x8888) != 0;
        return (key.Counts & rankFields) | std::uint64_t{key.Ranks >> 13} << 40 |
               std::uint64_t{suited} << 41 | 1ull << 42;
    }

    // The row of a kind that Row has given one.
    std::uint16_t Find(std::uint64_t kind) const {
        return static_cast<std::uint16_t>(Slots[Probe(kind)] >> KindWidth);
    }

    // The kind's row; the first time a kind is asked for, count() is appended to rows as it.
    template <typename T, typename Count>
    std::uint16_t Row(std::uint64_t kind, std::vector<T>& rows, Count&& count) {
        const std::size_t at = Probe(kind);
        if (Slots[at] != 0)
            return static_cast<std::uint16_t>(Slots[at] >> KindWidth);
        const auto counted = count();
        const std::uint64_t row = rows.size() / counted.size();
        Slots[at] = kind | row << KindWidth;
        rows.insert(rows.end(), counted.begin(), counted.end());
        return static_cast<std::uint16_t>(row);
    }

  private:
    static constexpr int KindWidth = 43;
    static constexpr std::uint64_t KindBits = (1ull << KindWidth) - 1;
    // At most a few thousand kinds of a size: the table stays under half full.
    static constexpr std::size_t SlotCount = 1 << 13;

    // The slot that holds the kind, or else the free slot where it goes.
    std::size_t Probe(std::uint64_t kind) const {
        std::size_t at = (kind * 0x9E3779B97F4A7C15ull) >> 51;
        while (Slots[at] != 0 && (Slots[at] & KindBits) != kind)
            at = (at + 1) & (SlotCount - 1);
        return at;
    }

    std::vector<std::uint64_t> Slots; // kind | row << KindWidth; 0 where free
};
