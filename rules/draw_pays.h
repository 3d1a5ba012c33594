#pragma once
// For every set of up to four cards of a deck, the multipliers summed over the five-card hands
// that contain it, for one pay table: the whole-game analysis weighs each hold by one number
// before it looks at the classes of the best.

#include "rules/draw_counts.h"
#include "rules/hold_evaluator.h"

#include <array>
#include <cstdint>
#include <vector>

class DrawPays {
  public:
    DrawPays(const DrawCounts& counts, const Multipliers& multipliers);

    // The sum for the set of `size` positions (0 to 4) with this colex index.
    std::int64_t PaySum(int size, std::int64_t colexIndex) const {
        const auto at = static_cast<std::size_t>(colexIndex);
        return size == 4 ? Four[at] : Smaller[size][at];
    }

  private:
    std::vector<std::int32_t> Four; // at most 49 hands of 32767
    std::array<std::vector<std::int64_t>, 4> Smaller;
};
