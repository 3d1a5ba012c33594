/*
 * Prints how a hand's net result is distributed: mean, variance and deviation, then a row for each
 * net result. PrintThreeDealEnds first turns the sums into HandEnds and shows the chance of each
 * final hand by the deal it ended on. It then passes the same HandEnds to PrintSpread and closes
 * with the whole numbers behind the table.
 */
#include "tools/lvodds/spread_report.h"

#include <iomanip>

namespace {

// Both counts become long double before the division, as dividing the integers would cut a chance
// below 1 to 0.
double Chance(__int128 n, __int128 den) {
    return static_cast<double>(static_cast<long double>(n) / static_cast<long double>(den));
}

} // namespace

void PrintSpread(std::ostream& out, const HandEnds& ends, const Multipliers& pays,
                 bool threeDeals) {
    const HandSpread spread = SpreadOf(ends, pays);
    out << "\nThe spread of one hand's net result (what it pays less "
        << (threeDeals ? "both stakes), in first stakes" : "its stake), in stakes") << ":\n";
    out << std::fixed << std::setprecision(10);
    out << "Mean:                " << std::setw(16) << spread.Mean << '\n';
    out << "Variance:            " << std::setw(16) << spread.Variance << '\n';
    out << "Standard deviation:  " << std::setw(16) << spread.Deviation << "\n\n";
    out << std::right << std::setw(10) << "Net result" << std::setw(16) << "Chance" << std::setw(16)
        << "One hand in" << '\n';
    // A gain gets a plus sign and 0 gets none. showpos stays set until undone, hence the reset
    // before the chance. A chance of 0.25 gives 4.00 in the last column.
    for (const NetResult& r : NetResults(ends, pays))
        out << std::setw(10) << (r.Net != 0 ? std::showpos : std::noshowpos) << r.Net
            << std::noshowpos << std::setw(16)
            << std::setprecision(10) << r.Chance << std::setw(16) << std::setprecision(2)
            << 1 / r.Chance << '\n';
    out << std::defaultfloat;
}

void PrintThreeDealEnds(std::ostream& out, const DrawCounts& counts, const ThreeDealEndSums& sums,
                        const Multipliers& pays, int firstPart, int lastPart) {
    const HandEnds ends = HandEndsOf(counts, sums);
    const auto& table = BuiltInPayTable();
    out << "How a hand of three deals played perfectly ends, "
        << (counts.Deck().Joker ? "53 cards with the joker" : "52 cards") << "\nPay table:";
    for (const auto m : pays)
        out << ' ' << m;
    out << "\nThe player is taken to be able to pay for every third deal.\n";
    // A run over the whole range prints no part numbers.
    if (firstPart != 0 || lastPart != ThreeDealParts - 1)
        out << "Parts " << firstPart << "-" << lastPart << " of " << ThreeDealParts << ": ";
    out << sums.Deals << " first deals, " << sums.DealClasses << " up to a change of suits\n\n";
    out << std::left << std::setw(18) << "Final hand" << std::right << std::setw(16)
        << "Second deal" << std::setw(16) << "Third deal" << std::setw(16) << "Either" << '\n';
    out << std::fixed << std::setprecision(10);
    for (int c = RoyalFlush; c >= Nothing; --c)
        out << std::left << std::setw(18) << table[c].Name << std::right << std::setw(16)
            << Chance(ends.OneStake[c], ends.Denominator) << std::setw(16)
            << Chance(ends.TwoStakes[c], ends.Denominator) << std::setw(16) << ClassShare(ends, c)
            << '\n';
    out << std::defaultfloat;
    PrintSpread(out, ends, pays, true);
    // Whole numbers, so nothing is lost to rounding: the denominator, the one-stake row, the
    // two-stakes row, then deal classes and deals.
    out << "\nEnds: " << WholeNumberText(ThreeDealDenominatorsOf(counts).Value)
        << " per first deal";
    for (const auto& row : {sums.OneStake, sums.TwoStakes})
        for (const __int128 n : row)
            out << ' ' << WholeNumberText(n);
    out << ' ' << sums.DealClasses << ' ' << sums.Deals << '\n';
}
