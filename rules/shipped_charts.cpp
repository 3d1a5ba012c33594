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
    c.ChartPaid = 36797900084220;
    c.PerfectPaid = 36804137916876;
    c.Lines = {
        // Royal flush, straight flush, four of a kind, full house or flush, with the joker or
        // without
        {{P(16777216u), P(16777217u), P(33554432u), P(33554433u), P(117440512u), P(117440513u),
          P(50331648u), P(50331649u), P(67108864u), P(67108865u)},
         {0, 1, 13, 27, 52},
         31,
         17693,
         0},
        // Three to a royal flush, in 3 straights, 2 high cards, and the joker
        {{P(293863425u)}, {9, 10, 11, 13, 52}, 23, 156, 0},
        // Three to a straight flush, in 3 straights, 1 high card or no high card, and the joker
        {{P(310509569u), P(310378497u)}, {2, 3, 4, 13, 52}, 23, 1092, 0},
        // Three to a royal flush, in 2 straights, 2 high cards or 3 high cards, and the joker
        {{P(292814849u), P(292945921u)}, {9, 10, 12, 13, 52}, 23, 468, 0},
        // Three of a kind, with the joker or without
        {{P(134217728u), P(134217729u)}, {0, 1, 13, 15, 26}, 21, 136884, 0},
        // Three to a straight flush, in 2 straights, 1 high card, 2 high cards or no high card, and
        // the joker
        {{P(309460993u), P(309592065u), P(309329921u)}, {1, 2, 3, 13, 52}, 23, 2040, 0},
        // Straight, with the joker or without
        {{P(83886080u), P(83886081u)}, {0, 1, 2, 16, 30}, 31, 19428, 0},
        // Three to a royal flush, in 1 straight, 2 high cards or 3 high cards, and the joker
        {{P(291766273u), P(291897345u)}, {0, 9, 10, 14, 52}, 23, 576, 0},
        // Three to a straight flush, in 1 straight, 1 high card, 2 high cards or no high card, and
        // the joker
        {{P(308412417u), P(308543489u), P(308281345u)}, {0, 1, 2, 18, 52}, 23, 2880, 0},
        // Four to an inside straight flush or four to an open straight flush
        {{P(218103808u), P(219152384u)}, {0, 1, 2, 3, 13}, 15, 5088, 0},
        // Four to a royal flush
        {{P(201326592u)}, {0, 9, 10, 11, 13}, 15, 708, 0},
        // Two pair or high pair (jacks or better)
        {{P(150994944u), P(167772160u)}, {0, 1, 2, 13, 27}, 27, 461016, 0},
        // Suited J10, and the joker
        {{P(369232897u)}, {9, 10, 13, 27, 52}, 19, 2256, 0},
        // Three to a straight, 1 high card or 2 high cards, in 3 straights, and the joker
        {{P(338821121u), P(338952193u)}, {0, 8, 22, 36, 52}, 30, 2292, 0},
        // Three to a flush, 1 high card or 2 high cards, and the joker
        {{P(318898177u), P(319029249u)}, {0, 1, 5, 15, 52}, 23, 19812, 0},
        // Suited Q10 or QJ, and the joker
        {{P(369234945u), P(369367041u)}, {9, 11, 13, 27, 52}, 19, 3024, 0},
        // Two suited cards, 1 high card, in 3 straights or two suited cards, no high card, in 4
        // straights, and the joker
        {{P(405929985u), P(406847489u)}, {3, 4, 13, 31, 52}, 19, 12540, 25866720},
        // Suited K10, and the joker
        {{P(369239041u)}, {9, 12, 13, 27, 52}, 19, 1740, 0},
        // Three to a straight, no high card, in 3 straights, and the joker
        {{P(338690049u)}, {0, 3, 17, 31, 52}, 30, 5172, 0},
        // Suited KJ or KQ, and the joker
        {{P(369371137u), P(369373185u)}, {10, 12, 13, 27, 52}, 19, 3480, 0},
        // Two suited cards, 1 high card, in 2 straights or two suited cards, no high card, in 3
        // straights, and the joker
        {{P(404881409u), P(405798913u)}, {2, 3, 13, 31, 52}, 19, 15216, 48272400},
        // Three to a straight, 1 high card, in 2 straights, three to a straight, 2 high cards, in 2
        // straights or KQJ unsuited, and the joker
        {{P(337772545u), P(337903617u), P(335951873u)}, {0, 7, 21, 36, 52}, 30, 4392, 0},
        // Suited A10, AJ or AQ, and the joker
        {{P(369230851u), P(369362947u), P(369364995u)}, {0, 9, 14, 28, 52}, 19, 4860, 182160},
        // Two suited cards, 1 high card, in 1 straight, and the joker
        {{P(403832833u)}, {0, 1, 15, 31, 52}, 19, 11208, 10478160},
        // J10 unsuited, and the joker
        {{P(386010113u)}, {1, 2, 22, 36, 52}, 28, 2724, 30933540},
        // Suited AK, and the joker
        {{P(369369091u)}, {0, 12, 14, 28, 52}, 19, 1656, 0},
        // One jack, and the joker
        {{P(436209665u)}, {1, 2, 13, 36, 52}, 24, 16308, 39132720},
        // Three to a flush, no high card, and the joker
        {{P(318767105u)}, {1, 2, 6, 13, 52}, 23, 1944, 1330560},
        // Two suited cards, no high card, in 2 straights, and the joker
        {{P(404750337u)}, {1, 2, 13, 32, 52}, 19, 9696, 123318360},
        // One queen, one ace, one king, one 6, one 5, one 7, one 8, one 9 or one ten, and the joker
        {{P(436211713u), P(436207619u), P(436215809u), P(436207681u), P(436207649u), P(436207745u),
          P(436207873u), P(436208129u), P(436208641u)},
         {0, 5, 14, 29, 52},
         17,
         45816,
         1206776340},
        // Four to a flush
        {{P(234881024u)}, {0, 1, 2, 5, 14}, 15, 95040, 0},
        // Low pair (tens or lower)
        {{P(184549376u)}, {0, 1, 2, 14, 29}, 10, 736560, 0},
        // Four to an open straight, 3 high cards, 2 high cards, 1 high card or no high card
        {{P(253100032u), P(252968960u), P(252837888u), P(252706816u)},
         {0, 2, 3, 17, 31},
         30,
         60480,
         93038220},
        // Three to a royal flush
        {{P(285212672u)}, {0, 9, 10, 14, 28}, 7, 14220, 0},
        // Three to a straight flush, more high cards than gaps, as many high cards as gaps, one gap
        // more than high cards or with the ace low
        {{P(305135616u), P(304087040u), P(303038464u), P(306184192u)},
         {0, 1, 2, 16, 31},
         7,
         51732,
         0},
        // Four to an inside straight, 4 high cards or 3 high cards
        {{P(252182528u), P(252051456u)}, {0, 1, 9, 23, 37}, 29, 30252, 0},
        // Suited QJ
        {{P(369367040u)}, {1, 10, 11, 13, 28}, 6, 21972, 0},
        // Three to a flush, 2 high cards
        {{P(319029248u)}, {0, 1, 10, 15, 29}, 7, 56844, 416631600},
        // Suited AK, AQ, KJ, KQ or AJ
        {{P(369369090u), P(369364994u), P(369371136u), P(369373184u), P(369362946u)},
         {0, 1, 23, 25, 28},
         12,
         72504,
         0},
        // Four to an inside straight, 2 high cards
        {{P(251920384u)}, {0, 7, 8, 23, 37}, 30, 16704, 0},
        // Three to a straight flush, two gaps, no high card
        {{P(301989888u)}, {1, 2, 5, 13, 29}, 7, 21660, 263837376},
        // Suited J10
        {{P(369232896u)}, {0, 1, 22, 23, 28}, 12, 18672, 554856456},
        // KQJ unsuited
        {{P(335951872u)}, {1, 2, 10, 24, 38}, 28, 8040, 0},
        // One jack, one queen, one ace or one king
        {{P(436209664u), P(436211712u), P(436207618u), P(436215808u)},
         {0, 1, 5, 15, 29},
         1,
         768480,
         3423178044},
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
