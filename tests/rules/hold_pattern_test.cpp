/*
 * Checks the names given to the cards a player keeps, in English and Italian. A hand written as
 * text is parsed, a mask picks the held slots, PatternOfHold sorts the hold into a pattern, and
 * PatternName or RowName puts it in words. Tables fix the wording kind by kind; a sweep over the
 * deals of two decks then shows that no two patterns share a name and that each deal lists its
 * patterns without repeats. Patterns are also checked to survive their code and a change of slots
 * and suits.
 */
#include "rules/card_text.h"
#include "rules/hold_pattern_names.h"
#include "rules/odds_deck.h"
#include "rules/strategy_deals.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace {

// The text must hold five valid cards parted by blanks, as the parsed result is used without a
// check. The order in the text is the order of the slots, on which First relies.
Hand HandOf(const std::string& text) {
    std::istringstream in(text);
    Hand hand{};
    std::string card;
    for (auto& c : hand) {
        in >> card;
        c = *ParseCardText(card);
    }
    return hand;
}

// The slots of the hand's first `held` cards.
unsigned First(int held) {
    // Sets the lowest bits: 3 gives 0b111, 0 gives an empty hold, and 5 gives 31, the whole hand.
    return (1u << held) - 1;
}

} // namespace

TEST(HoldPattern, EachKindOfHoldHasItsName) {
    // Gaps are the ranks missing between the held cards: 9, J, K lack the 10 and the queen and
    // hold two high cards, so they have as many as gaps, while 8, 10, Q have the same two gaps and
    // one high card. Straights are those that could still be filled: 8, 9, J fit 7 to J and 8 to
    // Q, which makes two.
    const struct {
        const char* Hand;
        int Held; // the first cards of the hand
        const char* Name;
    } cases[] = {
        {"AS KS QS JS 10S", 5, "Royal flush"},
        {"9H 10H JH QH KH", 5, "Straight flush"},
        {"2C 2D 2H 2S 9C", 4, "Four of a kind"},
        {"2C 2D 2H 2S 9C", 5, "Four of a kind and a kicker"},
        {"3C 3D 3H 9S 9C", 5, "Full house"},
        {"2H 5H 9H JH KH", 5, "Flush"},
        {"AS 2D 3C 4H 5S", 5, "Straight"},
        {"7C 7D 7H KS 2C", 3, "Three of a kind"},
        {"7C 7D 7H KS 2C", 4, "Three of a kind and a kicker"},
        {"5C 5D 9H 9S KC", 4, "Two pair"},
        {"5C 5D 9H 9S KC", 5, "All five cards, two pair"},
        {"2C 6D 9H KS 3C", 5, "All five cards, nothing made"},
        {"JC JD 4H 7S 9C", 2, "High pair (jacks or better)"},
        {"JC JD 4H 7S 9C", 3, "High pair (jacks or better) and a kicker"},
        {"10C 10D 4H 7S 9C", 2, "Low pair (tens or lower)"},
        {"AS KS QS JS 2D", 4, "Four to a royal flush"},
        {"5H 6H 7H 8H KD", 4, "Four to an open straight flush"},
        {"5H 6H 7H 9H KD", 4, "Four to an inside straight flush"},
        {"AH 2H 3H 4H KD", 4, "Four to an inside straight flush"},
        {"2H 6H 9H KH 3D", 4, "Four to a flush"},
        {"5C 6D 7H 8S KD", 4, "Four to an open straight, no high card"},
        {"10C JD QH KS 2D", 4, "Four to an open straight, 3 high cards"},
        {"AC KD QH JS 2D", 4, "Four to an inside straight, 4 high cards"},
        {"AC 2D 3H 4S 9D", 4, "Four to an inside straight, 1 high card"},
        {"2C 5D 9H KS 3D", 4, "Four cards of no draw, 1 high card"},
        {"AS KS 10S 2D 7C", 3, "Three to a royal flush"},
        {"9H 10H JH 2D 7C", 3, "Three to a straight flush, more high cards than gaps"},
        {"3H 4H 5H 9D 7C", 3, "Three to a straight flush, as many high cards as gaps"},
        {"9H JH KH 2D 7C", 3, "Three to a straight flush, as many high cards as gaps"},
        {"4H 5H 7H 2D 9C", 3, "Three to a straight flush, one gap more than high cards"},
        {"8H 10H QH 2D 3C", 3, "Three to a straight flush, one gap more than high cards"},
        {"4H 6H 8H 2D KC", 3, "Three to a straight flush, two gaps, no high card"},
        {"AH 2H 3H 9D KC", 3, "Three to a straight flush, with the ace low"},
        {"2H 7H JH 3D 9C", 3, "Three to a flush, 1 high card"},
        {"KC QD JH 2S 5C", 3, "KQJ unsuited"},
        {"AC KD QH 2S 5C", 3, "AKQ unsuited"},
        {"8C 9D JH 2S 3C", 3, "Three to a straight, 1 high card, in 2 straights"},
        {"2C 7D KH 4S 9C", 3, "Three cards of no draw, 1 high card"},
        {"QS JS 2D 5C 8H", 2, "Suited QJ"},
        {"10S KS 2D 5C 8H", 2, "Suited K10"},
        {"AD JC 2D 5C 8H", 2, "AJ unsuited"},
        {"9S KS 2D 5C 8H", 2, "Two suited cards, 1 high card, in 1 straight"},
        {"5C 6D 2D KC 9H", 2, "Two unsuited cards, no high card, in 4 straights"},
        {"2C 9D 4D KC 8H", 2, "Two unsuited cards, no high card, in no straight"},
        {"AS 2D 5C 8H 9C", 1, "One ace"},
        {"10S 2D 5C 8H 9C", 1, "One ten"},
        {"7S 2D 5C 8H 9C", 1, "One low card"},
        {"7S 2D 5C 8H 9C", 0, "Draw five new cards"},
        // The joker in each part: made hands, draws, a card beside it, alone.
        {"AS KS QS JS JOKER", 5, "Royal flush, with the joker"},
        {"5C 5D 9H 9S JOKER", 5, "Full house, with the joker"},
        {"2C 6D 9H KS JOKER", 5, "All five cards, jacks or better, with the joker"},
        {"7C 7D 7H JOKER 2S", 4, "Four of a kind, with the joker"},
        {"7C 7D JOKER 2H 9S", 3, "Three of a kind, with the joker"},
        {"7C 7D JOKER 2H 9S", 4, "Three of a kind and a kicker, with the joker"},
        // Beside the joker, three to a royal or a straight flush by their straights (the outs of
        // four to one) and their high cards (each pairs the joker).
        {"KS QS JS JOKER 2D", 4,
         "Three to a royal flush, in 2 straights, 3 high cards, and the joker"},
        {"10H JH QH JOKER 2D", 4,
         "Three to a royal flush, in 3 straights, 2 high cards, and the joker"},
        {"AC KC 10C JOKER 2D", 4,
         "Three to a royal flush, in 1 straight, 2 high cards, and the joker"},
        {"3H 4H 5H JOKER KD", 4,
         "Three to a straight flush, in 3 straights, no high card, and the joker"},
        {"8D 9D JD JOKER 2C", 4,
         "Three to a straight flush, in 2 straights, 1 high card, and the joker"},
        {"AS 2S 4S JOKER 9C", 4,
         "Three to a straight flush, in 1 straight, 1 high card, and the joker"},
        {"4H 6H 8H JOKER 2D", 4,
         "Three to a straight flush, in 1 straight, no high card, and the joker"},
        {"5H 6H JOKER 2D 9C", 3, "Two suited cards, no high card, in 4 straights, and the joker"},
        {"2C 5D 9H JOKER 3D", 4, "Three cards of no draw, no high card, and the joker"},
        {"QS JS JOKER 5C 8H", 3, "Suited QJ, and the joker"},
        {"7C JOKER 2H 9S 4D", 2, "One 7, and the joker"},
        {"KC JOKER 2H 9S 4D", 2, "One king, and the joker"},
        {"JOKER 2H 9S 4D 7C", 1, "The joker alone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Hand) + " holding " + std::to_string(c.Held));
        const Hand hand = HandOf(c.Hand);
        // The held cards stand first in each hand of the table, so a count is enough to describe
        // the hold.
        const HoldPattern p = PatternOfHold(hand, First(c.Held));
        EXPECT_EQ(PatternName(p), c.Name);
        // A pattern has to come back whole from its code, since the sweep below tells patterns
        // apart by their codes.
        EXPECT_EQ(HoldPattern::FromCode(p.Code()), p);
        // The other cards have no say, nor do the slots or the suits' names.
        Hand moved{};
        // Turns the hand end to end and moves each suit on by one. The joker, whose suit number
        // lies above 3, has no suit to change and is kept as it is.
        for (int i = 0; i < 5; ++i) {
            const CardCode card = hand[static_cast<std::size_t>(4 - i)];
            const auto [suit, rank] = SplitCard(card);
            moved[static_cast<std::size_t>(i)] =
                suit > 3 ? card : static_cast<CardCode>((suit + 1) % 4 * 13 + rank);
        }
        // The held cards now lie in the last slots, so the mask moves with them: two held cards go
        // from slots 0 and 1 to 4 and 3, and 0b00011 becomes 0b11000.
        EXPECT_EQ(PatternOfHold(moved, First(c.Held) << (5 - c.Held) & 31), p);
    }
}

TEST(HoldPattern, ItalianNamesSayTheSameInTheGlossarysWords) {
    // The expected texts follow the same structure as the English ones, with the joker again named
    // at the end, so a part left untranslated or out of place shows up here.
    const struct {
        const char* Hand;
        int Held;
        const char* Name;
    } cases[] = {
        {"AS KS QS JS 10S", 5, "Scala reale"},
        {"QS JS 2D 5C 8H", 2, "QJ dello stesso seme"},
        {"AD JC 2D 5C 8H", 2, "AJ di semi diversi"},
        {"7C 7D JOKER 2H 9S", 3, "Tris, con il jolly"},
        {"KS QS JS JOKER 2D", 4, "Tre carte di scala reale, in 2 scale, 3 carte alte, e il jolly"},
        {"3H 4H 5H JOKER KD", 4,
         "Tre carte di scala colore, in 3 scale, nessuna carta alta, e il jolly"},
        {"JOKER 2H 9S 4D 7C", 1, "Il jolly da solo"},
        {"7S 2D 5C 8H 9C", 0, "Cambia tutte e cinque le carte"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PatternName(PatternOfHold(HandOf(c.Hand), First(c.Held)), NameLanguage::Italian),
                  c.Name);
}

TEST(HoldPattern, EveryHoldOfEveryHandHasOneNameAndEveryNameOnePattern) {
    // The deck from the nine up with the joker holds every kind of pattern; the game's decks
    // add only more of the same kinds.
    const std::uint16_t nineUp = 1u << 0 | 1u << 8 | 1u << 9 | 1u << 10 | 1u << 11 | 1u << 12;
    // The small deck has 25 cards: six ranks in four suits and the joker.
    for (const OddsDeck& deck : {MakeOddsDeck(nineUp, true), GameDeck(53)}) {
        const StrategyDeals deals =
            CountStrategyDeals(DrawCounts(deck), {0, 1, 2, 3, 4, 6, 9, 25, 50, 800});
        for (const auto language : {NameLanguage::English, NameLanguage::Italian}) {
            // Started afresh for each language, as a name need only be unique within its own.
            std::map<std::string, std::uint32_t> byName;
            for (const HoldPattern& p : deals.Patterns) {
                const std::string name = PatternName(p, language);
                ASSERT_FALSE(name.empty());
                // emplace leaves an existing entry alone and reports it, so a name met a second
                // time fails here, whichever pattern came first.
                const auto [at, added] = byName.emplace(name, p.Code());
                EXPECT_TRUE(added) << name << " names two patterns";
            }
        }
        // Each deal shows each of its patterns once, every hold in one of them.
        for (const auto& deal : deals.Deals) {
            std::set<std::uint16_t> seen;
            // Holds is one list for the whole deck, in which each deal owns Count entries in a row
            // from First. insert reports false for a pattern this deal has already shown.
            for (int h = deal.First; h < deal.First + deal.Count; ++h)
                EXPECT_TRUE(seen.insert(deals.Holds[static_cast<std::size_t>(h)].Pattern).second);
            // The patterns are worked out anew from the 32 masks, from throwing everything away to
            // keeping it all. Equal numbers show that none is left out; the sets are not compared
            // item by item, since one holds the entries' own Pattern numbers and the other the
            // codes.
            std::set<std::uint32_t> ofHolds;
            for (unsigned hold = 0; hold < 32; ++hold)
                ofHolds.insert(PatternOfHold(deal.Cards, hold).Code());
            EXPECT_EQ(ofHolds.size(), seen.size());
        }
    }
}

TEST(HoldPattern, ALineOfSeveralPatternsNamesWhatTheyShareOnce) {
    const auto of = [](const char* hand, int held) {
        return PatternOfHold(HandOf(hand), First(held));
    };
    // Patterns are named in the order of the row. With 9, 10, J and 10, J, Q beside the joker, the
    // high cards differ (1 and 2) but both fit 3 straights, so the straights and the joker are
    // said once. Where two parts differ, as in the row of two suited cards, both names are written
    // out and just the joker is shared.
    const struct {
        std::vector<HoldPattern> Row;
        const char* Name;
    } cases[] = {
        {{of("QS KS 2D 5C 8H", 2), of("JS KS 2D 5C 8H", 2)}, "Suited KQ or KJ"},
        // Names that differ in one part, wherever it lies, share the others.
        {{of("5C 6D 7H 8S KD", 4), of("10C JD QH KS 2D", 4)},
         "Four to an open straight, no high card or 3 high cards"},
        {{of("9H 10S JD JOKER 2C", 4), of("10H JS QD JOKER 2C", 4)},
         "Three to a straight, 1 high card or 2 high cards, in 3 straights, and the joker"},
        {{of("8C 9D JH 2S 3C", 3), of("KC QD JH 2S 5C", 3)},
         "Three to a straight, 1 high card, in 2 straights or KQJ unsuited"},
        {{of("5H 6H JOKER 2D 9C", 3), of("9H JH JOKER 2D 3C", 3)},
         "Two suited cards, no high card, in 4 straights or two suited cards, 1 high card, in 3 "
         "straights, and the joker"},
        {{of("AS 2D 3C 4H 5S", 5), of("AS 2D 3C 4H JOKER", 5)},
         "Straight, with the joker or without"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowName(c.Row), c.Name);
    // Picks the row of three to a straight by its place in the table, so an entry added before it
    // would shift this check to another row.
    EXPECT_EQ(RowName(cases[2].Row, NameLanguage::Italian),
              "Tre carte di scala, 1 carta alta o 2 carte alte, in 3 scale, e il jolly");
}
