// The game's strategy charts: made by make_chart_source (see there); do not edit.
// shipped_charts_test checks that the generator still makes them.

#include "rules/shipped_charts.h"

namespace {

HoldPattern P(std::uint32_t code) {
    return HoldPattern::FromCode(code);
}

StrategyChart Chart52() {
    StrategyChart c;
    c.Deals = 2598960;
    c.Units = 7669695;
    c.ChartPaid = 20496675333792;
    c.PerfectPaid = 20497068186600;
    c.Lines = {
        // Royal flush, straight flush, flush or straight
        {{P(16777216u), P(33554432u), P(67108864u), P(83886080u)}, {0, 1, 2, 16, 30}, 31, 15348, 0},
        // Four to a royal flush
        {{P(201326592u)}, {0, 9, 10, 11, 13}, 15, 708, 0},
        // Four to an open straight flush or four to an inside straight flush
        {{P(219152384u), P(218103808u)}, {0, 1, 2, 3, 13}, 15, 5088, 0},
        // Four of a kind, full house, three of a kind, two pair or high pair (jacks or better)
        {{P(117440512u), P(50331648u), P(134217728u), P(150994944u), P(167772160u)},
         {0, 1, 2, 13, 27},
         27,
         520296,
         0},
        // Four to a flush
        {{P(234881024u)}, {0, 1, 2, 5, 14}, 15, 95040, 0},
        // Four to an open straight, 3 high cards, 2 high cards, 1 high card or no high card
        {{P(253100032u), P(252968960u), P(252837888u), P(252706816u)},
         {0, 2, 3, 17, 31},
         30,
         71640,
         0},
        // Low pair (tens or lower)
        {{P(184549376u)}, {0, 1, 2, 14, 29}, 10, 725400, 135662076},
        // Three to a straight flush, more high cards than gaps
        {{P(305135616u)}, {8, 9, 10, 13, 27}, 7, 2304, 0},
        // Three to a royal flush
        {{P(285212672u)}, {0, 9, 10, 14, 28}, 7, 14220, 0},
        // Four to an inside straight, 4 high cards
        {{P(252182528u)}, {0, 1, 10, 24, 38}, 29, 6492, 510840},
        // Three to a straight flush, as many high cards as gaps
        {{P(304087040u)}, {2, 3, 4, 13, 32}, 7, 14400, 0},
        // Four to an inside straight, 3 high cards
        {{P(252051456u)}, {0, 1, 9, 23, 37}, 29, 24156, 0},
        // Three to a flush, 2 high cards
        {{P(319029248u)}, {0, 1, 10, 15, 29}, 7, 65484, 0},
        // Suited QJ
        {{P(369367040u)}, {0, 1, 23, 24, 28}, 12, 13548, 0},
        // Three to a straight flush, with the ace low or one gap more than high cards
        {{P(306184192u), P(303038464u)}, {0, 1, 2, 16, 31}, 7, 34416, 544896},
        // Suited KQ or KJ
        {{P(369373184u), P(369371136u)}, {0, 1, 23, 25, 28}, 12, 28020, 0},
        // Four to an inside straight, 2 high cards
        {{P(251920384u)}, {0, 7, 8, 23, 37}, 30, 16896, 0},
        // Three to a straight, 2 high cards, in 3 straights
        {{P(338952192u)}, {1, 2, 9, 23, 37}, 28, 10980, 0},
        // Suited AK, AQ or AJ
        {{P(369369090u), P(369364994u), P(369362946u)}, {1, 2, 13, 23, 29}, 12, 44292, 0},
        // KQJ unsuited
        {{P(335951872u)}, {1, 2, 10, 24, 38}, 28, 8040, 0},
        // QJ, KQ or KJ unsuited
        {{P(386144256u), P(386150400u), P(386148352u)}, {0, 1, 5, 23, 37}, 24, 180012, 0},
        // Four to an inside straight, 1 high card
        {{P(251789312u)}, {0, 1, 5, 15, 29}, 27, 40440, 0},
        // Three to a flush, 1 high card
        {{P(318898176u)}, {0, 1, 5, 15, 32}, 7, 133380, 0},
        // AQ, AJ or AK unsuited
        {{P(386142210u), P(386140162u), P(386146306u)}, {1, 2, 5, 13, 36}, 24, 123120, 34589544},
        // Suited J10
        {{P(369232896u)}, {1, 2, 22, 23, 29}, 12, 4188, 760584},
        // One jack or one queen
        {{P(436209664u), P(436211712u)}, {1, 2, 5, 16, 36}, 16, 151116, 56308500},
        // Three to a straight flush, two gaps, no high card
        {{P(301989888u)}, {1, 2, 5, 13, 32}, 7, 12816, 163276848},
        // One king or one ace
        {{P(436215808u), P(436207618u)}, {1, 2, 6, 13, 31}, 8, 152760, 0},
        // Four to an inside straight, no high card
        {{P(251658240u)}, {1, 2, 6, 16, 31}, 30, 31548, 0},
        // Three to a flush, no high card
        {{P(318767104u)}, {1, 2, 6, 16, 33}, 7, 16812, 0},
        // Draw five new cards
        {{P(0u)}, {1, 2, 16, 19, 33}, 0, 36000, 1199520},
    };
    return c;
}

StrategyChart Chart53() {
    StrategyChart c;
    c.Deals = 2869685;
    c.Units = 8561520;
    c.ChartPaid = 36793361763708;
    c.PerfectPaid = 36804137916876;
    c.Lines = {
        // Royal flush, straight flush, straight flush with the joker, four of a kind, full house,
        // flush or straight
        {{P(16777216u), P(33554432u), P(33554433u), P(117440512u), P(50331648u), P(67108864u),
          P(83886080u)},
         {0, 1, 2, 16, 30},
         31,
         19873,
         0},
        // Four to an open straight flush or four to an inside straight flush
        {{P(219152384u), P(218103808u)}, {0, 1, 2, 3, 13}, 15, 5088, 0},
        // Flush, with the joker
        {{P(67108865u)}, {0, 1, 2, 5, 52}, 31, 2696, 0},
        // Three to a straight flush, more high cards than gaps, and the joker
        {{P(305135617u)}, {8, 9, 10, 13, 52}, 23, 312, 73911420},
        // Royal flush, with the joker
        {{P(16777217u)}, {0, 9, 10, 11, 52}, 31, 20, 0},
        // Four to a royal flush
        {{P(201326592u)}, {0, 9, 10, 11, 13}, 15, 708, 0},
        // Four of a kind, full house or three of a kind, with the joker
        {{P(117440513u), P(50331649u), P(134217729u)}, {0, 1, 13, 27, 52}, 31, 87600, 1489021380},
        // Three to a royal flush, and the joker
        {{P(285212673u)}, {0, 9, 10, 14, 52}, 23, 1200, 205476480},
        // Three to a straight flush, as many high cards as gaps, and the joker
        {{P(304087041u)}, {2, 3, 4, 13, 52}, 23, 1440, 359583840},
        // Straight with the joker or three of a kind
        {{P(83886081u), P(134217728u)}, {0, 1, 13, 15, 26}, 21, 64392, 571481460},
        // Three to a straight flush, two gaps, no high card or three to a straight flush, one gap
        // more than high cards, and the joker
        {{P(301989889u), P(303038465u)}, {1, 2, 3, 19, 52}, 23, 3108, 0},
        // Suited J10, and the joker
        {{P(369232897u)}, {9, 10, 13, 27, 52}, 19, 2256, 0},
        // Three to a straight, 2 high cards, in 3 straights or three to a straight, 1 high card, in
        // 3 straights, and the joker
        {{P(338952193u), P(338821121u)}, {0, 8, 22, 36, 52}, 30, 2292, 0},
        // Three to a flush, 2 high cards or 1 high card, and the joker
        {{P(319029249u), P(318898177u)}, {0, 1, 5, 15, 52}, 23, 19812, 0},
        // Suited QJ or Q10, and the joker
        {{P(369367041u), P(369234945u)}, {9, 11, 13, 27, 52}, 19, 3024, 0},
        // Two suited cards, 1 high card, in 3 straights, and the joker
        {{P(405929985u)}, {8, 10, 13, 27, 52}, 19, 1512, 182160},
        // Three to a straight flush, with the ace low, and the joker
        {{P(306184193u)}, {0, 1, 2, 18, 52}, 23, 576, 0},
        // Two suited cards, no high card, in 4 straights, and the joker
        {{P(406847489u)}, {3, 4, 13, 31, 52}, 19, 11028, 25684560},
        // Suited KQ, KJ or K10, and the joker
        {{P(369373185u), P(369371137u), P(369239041u)}, {9, 12, 13, 27, 52}, 19, 5220, 0},
        // Three to a straight, no high card, in 3 straights, and the joker
        {{P(338690049u)}, {0, 3, 17, 31, 52}, 30, 5172, 0},
        // Two suited cards, 1 high card, in 2 straights or two suited cards, no high card, in 3
        // straights, and the joker
        {{P(404881409u), P(405798913u)}, {2, 3, 13, 31, 52}, 19, 15216, 48272400},
        // Three to a straight, 2 high cards, in 2 straights or three to a straight, 1 high card, in
        // 2 straights, and the joker
        {{P(337903617u), P(337772545u)}, {0, 7, 21, 36, 52}, 30, 3744, 0},
        // Suited AQ, AJ or A10, and the joker
        {{P(369364995u), P(369362947u), P(369230851u)}, {0, 9, 14, 28, 52}, 19, 4860, 182160},
        // Two suited cards, 1 high card, in 1 straight, and the joker
        {{P(403832833u)}, {0, 1, 15, 31, 52}, 19, 11256, 39259440},
        // Suited AK, and the joker
        {{P(369369091u)}, {0, 12, 14, 28, 52}, 19, 1656, 0},
        // One jack, and the joker
        {{P(436209665u)}, {1, 2, 13, 36, 52}, 24, 19632, 1049403960},
        // Three to a flush, no high card, and the joker
        {{P(318767105u)}, {1, 2, 6, 13, 52}, 23, 1944, 1330560},
        // Two suited cards, no high card, in 2 straights, and the joker
        {{P(404750337u)}, {1, 2, 13, 32, 52}, 19, 9696, 123318360},
        // One queen, one ace, one king, one 6, one 7, one 5, one 8, one 9 or one ten, and the joker
        {{P(436211713u), P(436207619u), P(436215809u), P(436207681u), P(436207745u), P(436207649u),
          P(436207873u), P(436208129u), P(436208641u)},
         {0, 5, 14, 29, 52},
         17,
         45816,
         1206776340},
        // Two pair or high pair (jacks or better)
        {{P(150994944u), P(167772160u)}, {0, 1, 2, 13, 27}, 27, 461016, 0},
        // Four to a flush
        {{P(234881024u)}, {0, 1, 2, 5, 14}, 15, 95040, 0},
        // Low pair (tens or lower)
        {{P(184549376u)}, {0, 1, 2, 14, 29}, 10, 736560, 0},
        // Four to an open straight, 3 high cards, 2 high cards or 1 high card
        {{P(253100032u), P(252968960u), P(252837888u)}, {0, 7, 8, 22, 36}, 30, 20160, 93038220},
        // Three to a straight flush, more high cards than gaps
        {{P(305135616u)}, {8, 9, 10, 13, 27}, 7, 2304, 0},
        // Three to a royal flush
        {{P(285212672u)}, {0, 9, 10, 14, 28}, 7, 14220, 0},
        // Four to an open straight, no high card
        {{P(252706816u)}, {0, 2, 3, 17, 31}, 30, 40320, 0},
        // Three to a straight flush, with the ace low, as many high cards as gaps or one gap more
        // than high cards
        {{P(306184192u), P(304087040u), P(303038464u)}, {0, 1, 2, 16, 31}, 7, 49428, 0},
        // Four to an inside straight, 4 high cards or 3 high cards
        {{P(252182528u), P(252051456u)}, {0, 1, 9, 23, 37}, 29, 30252, 0},
        // Suited QJ
        {{P(369367040u)}, {1, 10, 11, 13, 28}, 6, 21972, 0},
        // Three to a flush, 2 high cards
        {{P(319029248u)}, {0, 1, 10, 15, 29}, 7, 56844, 416631600},
        // Suited KQ, KJ, AK, AQ or AJ
        {{P(369373184u), P(369371136u), P(369369090u), P(369364994u), P(369362946u)},
         {0, 1, 23, 25, 28},
         12,
         72504,
         0},
        // Four to an inside straight, 2 high cards
        {{P(251920384u)}, {0, 7, 8, 23, 37}, 30, 16704, 0},
        // Three to a straight flush, two gaps, no high card
        {{P(301989888u)}, {1, 2, 5, 13, 29}, 7, 21660, 263837376},
        // One jack, one queen, one ace or one king
        {{P(436209664u), P(436211712u), P(436207618u), P(436215808u)},
         {0, 1, 5, 15, 29},
         1,
         795192,
         4808761452},
        // Draw five new cards
        {{P(0u)}, {1, 2, 6, 16, 31}, 0, 84360, 0},
    };
    return c;
}

} // namespace

const StrategyChart& ShippedChart(bool joker) {
    static const StrategyChart plain = Chart52();
    static const StrategyChart withJoker = Chart53();
    return joker ? withJoker : plain;
}
