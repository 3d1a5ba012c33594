/*
 * Builds the table for the choice between collecting and a third deal, and applies it to a hand.
 * MakeHoldAgainTable sorts the weighted deals by class and joker, revalues their holds against
 * collecting, and runs the chart search on each kind, keeping the patterns that rank ahead of
 * collecting. HoldAgainByTable finds the row for a hand the same way and takes the hold whose
 * pattern stands earliest in it.
 */
#include "rules/hold_again_table.h"

#include "rules/strategy_chart.h"
#include "rules/strategy_search.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <map>

int HoldAgainTable::RowOf(int handClass, bool joker) const {
    for (std::size_t r = 0; r < Rows.size(); ++r)
        if (Rows[r].Class == handClass && Rows[r].Joker == joker)
            return static_cast<int>(r);
    return -1;
}

std::string HoldAgainKindName(const HoldAgainRow& row, NameLanguage language) {
    // Indexed by class, so the order must stay that of HandClass.
    static constexpr std::array<std::array<const char*, 2>, ComboCount> names{{
        {"Nothing (a low pair or less)", "Niente (coppia bassa o meno)"},
        {"Jacks or better", "Jack o meglio"},
        {"Two pair", "Doppia coppia"},
        {"Three of a kind", "Tris"},
        {"Straight", "Scala"},
        {"Flush", "Colore"},
        {"Full house", "Full"},
        {"Four of a kind", "Poker"},
        {"Straight flush", "Scala colore"},
        {"Royal flush", "Scala reale"},
    }};
    const bool it = language == NameLanguage::Italian;
    return std::string(names[static_cast<std::size_t>(row.Class)][it ? 1 : 0]) +
           (row.Joker ? (it ? ", con il jolly" : ", with the joker") : "");
}

HoldAgainChoice HoldAgainByTable(const HoldAgainTable& table, const Hand& second,
                                 const std::array<std::int64_t, 32>* paySums) {
    HoldAgainChoice choice;
    const bool joker = std::find(second.begin(), second.end(), JokerCode) != second.end();
    choice.Row = table.RowOf(EvaluateHand(second), joker);
    // The returned choice still has Line -1, so a hand without a row collects.
    if (choice.Row < 0)
        return choice;
    const HoldAgainRow& row = table.Rows[static_cast<std::size_t>(choice.Row)];
    // Without sums both sides of a comparison get 0, leaving ChartPrefers only the cards and masks
    // to go by.
    const auto paid = [&](unsigned hold) { return paySums ? (*paySums)[hold] : 0; };
    int chosenPlace = INT_MAX;
    // Mask 31 is left out because holding all five means collecting.
    for (unsigned hold = 0; hold < 31; ++hold) {
        // Spares working out patterns that cannot match: with HeldSizes 12, bits 2 and 3, only
        // holds of two or three cards go on.
        if ((row.HeldSizes & (1u << std::popcount(hold))) == 0)
            continue;
        const auto [line, place] = PlaceInLines(row.Take, PatternOfHold(second, hold));
        // A line equal to the size of Take means that no line lists the pattern. A later place
        // than the one chosen loses outright; an equal one goes to ChartPrefers below.
        if (line == static_cast<int>(row.Take.size()) || place > chosenPlace)
            continue;
        if (place == chosenPlace &&
            !ChartPrefers(second, choice.HoldMask, paid(choice.HoldMask), hold, paid(hold)))
            continue;
        choice.Line = line;
        choice.HoldMask = static_cast<std::uint8_t>(hold);
        chosenPlace = place;
    }
    return choice;
}

HoldAgainTable MakeHoldAgainTable(const DrawCounts& counts, const Multipliers& pays) {
    // Every dealt hand as if it stood at HOLD AGAIN?: a hold is worth its third deal less the
    // stake it costs, and holding all five stands for collecting the win.
    const StrategyDeals dealt = CountStrategyDeals(counts, pays);
    std::vector<int> heldOf(dealt.Patterns.size());
    for (const DealHold& h : dealt.Holds)
        heldOf[h.Pattern] = std::popcount(static_cast<unsigned>(h.HoldMask));
    // Greater-first order puts the highest class first. The flag is stored as "no joker", so
    // within a class the row without the joker precedes the one with it.
    std::map<std::pair<int, bool>, StrategyDeals, std::greater<>> kinds;
    for (const StrategyDeal& deal : dealt.Deals) {
        const bool joker =
            std::find(deal.Cards.begin(), deal.Cards.end(), JokerCode) != deal.Cards.end();
        const int made = EvaluateHand(deal.Cards);
        StrategyDeals& kind = kinds[{made, !joker}];
        if (kind.Patterns.empty()) {
            // Each kind gets the full pattern list, so the pattern indexes in the copied holds
            // stay valid.
            kind.Patterns = dealt.Patterns;
            kind.PatternIndex = dealt.PatternIndex;
            kind.Units = dealt.Units;
        }
        StrategyDeal at = deal;
        // First must point into the kind's own Holds; Count can stay, as every hold of the deal is
        // copied.
        at.First = static_cast<std::int32_t>(kind.Holds.size());
        at.BestPaid = INT64_MIN;
        const std::int64_t stake = dealt.Units * deal.Weight;
        for (int h = deal.First; h < deal.First + deal.Count; ++h) {
            DealHold hold = dealt.Holds[static_cast<std::size_t>(h)];
            // With Units 100 and Weight 4 the stake is 400. A hand paying 3 is then worth 1200
            // collected, and a hold with Paid 1500 is worth 1100, so collecting wins.
            hold.Paid = hold.HoldMask == 31 ? pays[static_cast<std::size_t>(made)] * stake
                                            : hold.Paid - stake;
            at.BestPaid = std::max(at.BestPaid, hold.Paid);
            kind.Holds.push_back(hold);
        }
        kind.Deals.push_back(at);
        kind.DealCount += deal.Weight;
    }
    HoldAgainTable table;
    for (const auto& [key, deals] : kinds) {
        HoldAgainRow row;
        row.Class = key.first;
        row.Joker = !key.second;
        // A kind is created together with its first deal, so front() exists.
        const HoldPattern collect = PatternOfHold(deals.Deals.front().Cards, 31);
        for (const ChartLine& line : MakeStrategyChart(deals, MaxHoldAgainLines).Lines) {
            const auto at = std::find(line.Patterns.begin(), line.Patterns.end(), collect);
            // Only patterns ahead of collecting are kept: lines [A], [B, collect], [C] leave [A]
            // and [B]. If collecting comes first, Take stays empty and HeldSizes 0, and
            // HoldAgainByTable passes over every hold.
            if (at != line.Patterns.begin()) {
                HoldAgainLine take{{line.Patterns.begin(), at}, line.Example, line.ExampleHold, {}};
                for (const HoldPattern& p : take.Patterns)
                    row.HeldSizes |= 1u << heldOf[dealt.PatternIndex.at(p.Code())];
                row.Take.push_back(std::move(take));
            }
            if (at != line.Patterns.end())
                break;
        }
        table.Rows.push_back(std::move(row));
    }
    return table;
}
