/*
 * Lays out the results of the odds analyses as text tables on a stream the caller gives. The
 * printers take finished results in the order they come; the three-deal summary also derives its
 * rates and denominators from the draw counts and sums. Small helpers turn counts, pay lists,
 * holds and 128-bit fractions into strings, so that columns line up and large numbers stay
 * readable. Every printer switches the stream to fixed notation for its figures and back to the
 * default notation afterwards.
 */
#include "tools/lvodds/odds_report.h"

#include "rules/card_text.h"

#include <iomanip>
#include <string>

namespace {

// Puts a comma before a digit when the number of digits from it to the end is a multiple of three,
// but never in front of the first: 1234567 has seven digits, so commas fall before indexes 1 and
// 4, giving 1,234,567. Meant for counts, which carry no sign.
std::string Grouped(std::int64_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string PayList(const Multipliers& pays) {
    std::string s;
    for (const auto m : pays) {
        if (!s.empty())
            s += ' ';
        s += std::to_string(m);
    }
    return s;
}

// Bit i of the mask stands for cards[i], so mask 5 shows the first and third cards and "--" for
// the other three. Each card is padded to 6 columns, and five of them fill the 30 columns of the
// Hold heading. A card's text must not exceed 6 characters, because the padding is an unsigned
// subtraction.
std::string HoldText(const Hand& cards, std::uint8_t mask) {
    std::string s;
    for (int i = 0; i < 5; ++i) {
        const std::string card = mask & (1 << i) ? CardText(cards[i]) : "--";
        s += card;
        s.append(6 - card.size(), ' ');
    }
    return s;
}

// num / den in lowest terms.
std::string Fraction(__int128 num, __int128 den) {
    // Euclid's algorithm on the absolute value of num; the sign stays with num, so den must be
    // positive. For 6 / 4 the pair (a, b) goes (6, 4), (4, 2), (2, 0), and the result is 3/2. A
    // zero num leaves a equal to den and gives 0/1.
    __int128 a = num < 0 ? -num : num, b = den;
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    // a is zero here only when num and den both are; dividing by 1 then avoids a division by zero.
    if (a == 0)
        a = 1;
    return WholeNumberText(num / a) + "/" + WholeNumberText(den / a);
}

} // namespace

void PrintGameAnalysis(std::ostream& out, const GameAnalysis& analysis, const Multipliers& pays,
                       bool joker) {
    const auto& table = BuiltInPayTable();
    out << "Perfect play of a hand of two deals, "
        << (joker ? "53 cards with the joker" : "52 cards") << "\nPay table: " << PayList(pays)
        << "\nFirst deals: " << Grouped(analysis.Deals) << ", " << Grouped(analysis.DealClasses)
        << " up to a change of suits\n\n";
    out << std::left << std::setw(18) << "Final hand" << std::right << std::setw(5) << "Pays"
        << std::setw(16) << "Chance" << std::setw(16) << "One hand in" << std::setw(12)
        << "Of return" << '\n';
    out << std::fixed;
    // The hand category is the index into the pay table, the pays and the chances alike, so the
    // three must keep the same order. Counting down puts the royal flush on top.
    for (int c = RoyalFlush; c >= Nothing; --c) {
        const double chance = analysis.FinalChance[c];
        // setw holds for the next item only, so the last one here sets the width of whatever the
        // branch below prints, the number or "never". The precision, by contrast, stays until it
        // is changed, which is why it is set again before each figure.
        out << std::left << std::setw(18) << table[c].Name << std::right << std::setw(5) << pays[c]
            << std::setw(16) << std::setprecision(10) << chance << std::setw(16);
        if (chance > 0)
            out << std::setprecision(2) << 1 / chance;
        else
            out << "never";
        // The part of the whole return this hand brings in: a chance of 0.25 paying 2 in a return
        // of 1 gives 0.5, shown as 50.0000%. With pays that return nothing the share is 0 instead
        // of a division by zero.
        const double share = analysis.Return > 0 ? chance * pays[c] / analysis.Return : 0;
        // Width 11 and the percent sign together fill the 12 columns of the heading.
        out << std::setw(11) << std::setprecision(4) << share * 100 << "%\n";
    }
    out << "\nReturn: " << std::setprecision(10) << analysis.Return * 100 << " % of the stake\n";
    out << std::defaultfloat;
}

// Keeps the order of ranked and only numbers the rows from 1, so holds of equal worth still get
// different places.
void PrintRankedHolds(std::ostream& out, const Hand& cards, const HoldOutcomes& ranked) {
    out << std::right << std::setw(4) << ""
        << "  " << std::left << std::setw(30) << "Hold" << std::right << std::setw(14) << "Expected"
        << std::setw(12) << "Draws" << '\n';
    out << std::fixed << std::setprecision(6);
    int place = 0;
    for (const HoldOutcome& o : ranked)
        out << std::right << std::setw(4) << ++place << "  " << std::left << std::setw(30)
            << HoldText(cards, o.HoldMask) << std::right << std::setw(14) << o.ExpectedPayout()
            << std::setw(12) << Grouped(o.DrawCount) << '\n';
    out << std::defaultfloat;
}

void PrintThreeDealGame(std::ostream& out, const DrawCounts& counts, const ThreeDealSums& sums,
                        const Multipliers& pays, int firstPart, int lastPart) {
    const bool whole = firstPart == 0 && lastPart == ThreeDealParts - 1;
    out << "Perfect play of a hand of three deals, "
        << (counts.Deck().Joker ? "53 cards with the joker" : "52 cards")
        << "\nPay table: " << PayList(pays)
        << "\nThe player is taken to be able to pay for every third deal.\n";
    if (whole)
        out << "First deals: " << Grouped(sums.Deals) << ", " << Grouped(sums.DealClasses)
            << " up to a change of suits\n\n";
    else
        out << "Parts " << firstPart << "-" << lastPart << " of " << ThreeDealParts << ": "
            << Grouped(sums.Deals) << " first deals, " << Grouped(sums.DealClasses)
            << " up to a change of suits\n\n";
    // The rates in r are for reading, while d holds the denominators for one first deal. d comes
    // from the counts alone, so it is the same whichever parts were analysed.
    const ThreeDealReturn r = ThreeDealReturnOf(counts, sums);
    const ThreeDealDenominators d = ThreeDealDenominatorsOf(counts);
    // With no first deals the denominators below would be zero; 1 keeps them valid and the
    // fractions print as 0/1. The 128-bit type also makes the products with d be worked out in 128
    // bits.
    const __int128 deals = sums.Deals > 0 ? sums.Deals : 1;
    out << std::fixed << std::setprecision(10);
    out << "Third deal taken:                           " << std::setw(15) << r.ThirdDealShare * 100
        << " % of hands\n";
    out << "Paid per first stake, less second stakes:   " << std::setw(15) << r.Value * 100
        << " %\n";
    out << "Return per credit staked, both stakes:      " << std::setw(15)
        << r.PerCreditStaked() * 100 << " %\n";
    out << "Net result per first stake:                 " << std::setw(15) << r.NetPerFirstStake()
        << " stakes\n\n";
    out << std::defaultfloat;
    out << "Exact: paid per first stake, less second stakes "
        << Fraction(sums.Value, d.Value * deals) << "\n";
    out << "Exact: third deal taken " << Fraction(sums.ThirdDeals, d.ThirdDeals * deals) << "\n";
    // These sums are left unreduced. As d does not depend on the parts, the sums printed by runs
    // over separate parts, with the same deck and pays, can be added term by term.
    out << "Sums: " << WholeNumberText(sums.Value) << " over " << WholeNumberText(d.Value)
        << " and " << sums.ThirdDeals << " over " << d.ThirdDeals << " per first deal, "
        << sums.DealClasses << " deal classes, " << sums.Deals << " first deals\n";
}

void PrintRankedThreeDealHolds(std::ostream& out, const Hand& cards, const ThreeDealHolds& ranked) {
    out << "The player is taken to be able to pay for every third deal.\n";
    out << std::right << std::setw(4) << ""
        << "  " << std::left << std::setw(30) << "Hold" << std::right << std::setw(14) << "Value"
        << std::setw(14) << "Third deal" << std::setw(14) << "Second deals" << '\n';
    // The precision is set inside the loop because a row needs two: 6 places for the value and 2
    // for the share. Width 12 plus " %" matches the 14 columns of the Third deal heading.
    out << std::fixed;
    int place = 0;
    for (const ThreeDealHold& h : ranked)
        out << std::right << std::setw(4) << ++place << "  " << std::left << std::setw(30)
            << HoldText(cards, h.HoldMask) << std::right << std::setw(14) << std::setprecision(6)
            << h.Value() << std::setw(12) << std::setprecision(2) << h.ThirdDealShare() * 100
            << " %" << std::setw(14) << Grouped(h.SecondDeals) << '\n';
    out << std::defaultfloat;
}
