// The game's strategy for three deals: made by make_chart_source --three-deals (see
// there); do not edit. shipped_three_deal_charts_test counts one part of it again.

#include "rules/shipped_three_deal_charts.h"

#include "rules/decimal_number.h"

namespace {

HoldPattern P(std::uint32_t code) {
    return HoldPattern::FromCode(code);
}

ShippedThreeDealStrategy Strategy52() {
    ShippedThreeDealStrategy s;
    StrategyChart& c = s.Chart.FirstHold;
    c.Deals = 2598960;
    c.Units = 4294967296;
    c.ChartPaid = 12564484152381424;
    c.PerfectPaid = 12566594365752652;
    c.Lines = {
        // Royal flush, straight flush, four of a kind, full house, flush, straight or three of a
        // kind
        {{P(16777216u), P(33554432u), P(117440512u), P(50331648u), P(67108864u), P(83886080u),
          P(134217728u)},
         {0, 1, 2, 16, 30},
         31,
         74628,
         45103116312},
        // Four to an open straight flush
        {{P(219152384u)}, {1, 2, 3, 4, 14}, 15, 1056, 0},
        // Four to a royal flush
        {{P(201326592u)}, {0, 9, 10, 11, 13}, 15, 708, 0},
        // Four to an inside straight flush
        {{P(218103808u)}, {0, 1, 2, 3, 13}, 15, 4032, 0},
        // Two pair
        {{P(150994944u)}, {0, 1, 2, 13, 27}, 27, 123552, 0},
        // Four to a flush
        {{P(234881024u)}, {0, 1, 2, 5, 13}, 15, 105144, 0},
        // High pair (jacks or better)
        {{P(167772160u)}, {0, 1, 2, 13, 29}, 9, 327360, 0},
        // Four to an open straight, 3 high cards
        {{P(253100032u)}, {1, 9, 10, 24, 38}, 30, 7092, 0},
        // Three to a royal flush
        {{P(285212672u)}, {0, 9, 10, 14, 28}, 7, 17700, 134932409304},
        // Four to an open straight, 2 high cards
        {{P(252968960u)}, {0, 8, 9, 23, 37}, 30, 7056, 0},
        // Three to a straight flush, more high cards than gaps
        {{P(305135616u)}, {8, 9, 10, 13, 27}, 7, 3696, 2054764956},
        // Four to an open straight, 1 high card
        {{P(252837888u)}, {0, 7, 8, 22, 36}, 30, 7428, 60815856192},
        // Three to a straight flush, as many high cards as gaps
        {{P(304087040u)}, {2, 3, 4, 13, 28}, 7, 27696, 604735608996},
        // Low pair (tens or lower)
        {{P(184549376u)}, {0, 1, 2, 14, 29}, 10, 719928, 214935728652},
        // Four to an open straight, no high card
        {{P(252706816u)}, {0, 2, 3, 17, 31}, 30, 37476, 0},
        // Three to a straight flush, one gap more than high cards or with the ace low
        {{P(303038464u), P(306184192u)}, {0, 1, 2, 16, 31}, 7, 34920, 0},
        // Three to a flush, 2 high cards
        {{P(319029248u)}, {0, 1, 10, 15, 29}, 7, 70164, 0},
        // Four to an inside straight, 4 high cards
        {{P(252182528u)}, {0, 1, 23, 24, 38}, 29, 4800, 0},
        // Three to a straight flush, two gaps, no high card
        {{P(301989888u)}, {1, 2, 5, 13, 29}, 7, 22824, 0},
        // Suited KQ, KJ or QJ
        {{P(369373184u), P(369371136u), P(369367040u)}, {0, 1, 23, 24, 28}, 12, 45540, 518544},
        // Three to a flush, 1 high card
        {{P(318898176u)}, {0, 1, 5, 15, 29}, 7, 198852, 0},
        // Suited AK, AQ or AJ
        {{P(369369090u), P(369364994u), P(369362946u)}, {1, 2, 13, 23, 29}, 12, 46440, 0},
        // Four to an inside straight, 3 high cards
        {{P(252051456u)}, {0, 1, 22, 23, 37}, 29, 9360, 0},
        // Suited J10
        {{P(369232896u)}, {0, 1, 22, 23, 28}, 12, 12300, 4837577760},
        // Four to an inside straight, 2 high cards
        {{P(251920384u)}, {1, 7, 8, 23, 37}, 30, 12120, 0},
        // Two suited cards, 1 high card, in 3 straights
        {{P(405929984u)}, {0, 1, 21, 23, 28}, 12, 12012, 0},
        // KQJ unsuited or three to a straight, 2 high cards, in 3 straights
        {{P(335951872u), P(338952192u)}, {1, 2, 9, 23, 37}, 28, 13008, 0},
        // Suited Q10
        {{P(369234944u)}, {0, 1, 22, 24, 28}, 12, 10320, 0},
        // QJ unsuited
        {{P(386144256u)}, {1, 2, 6, 23, 37}, 24, 32352, 0},
        // Three to a flush, no high card
        {{P(318767104u)}, {1, 2, 6, 13, 29}, 7, 71412, 51467814456},
        // Suited K10
        {{P(369239040u)}, {0, 1, 22, 25, 28}, 12, 12000, 1363858272},
        // KJ unsuited
        {{P(386148352u)}, {0, 1, 15, 23, 38}, 24, 40992, 16385630256},
        // Two suited cards, 1 high card, in 2 straights
        {{P(404881408u)}, {0, 1, 20, 23, 28}, 12, 17592, 8684279136},
        // KQ or AK unsuited
        {{P(386150400u), P(386146306u)}, {0, 1, 15, 24, 38}, 24, 80640, 519022734432},
        // One jack, one queen or one king
        {{P(436209664u), P(436211712u), P(436215808u)},
         {0, 1, 15, 16, 36},
         16,
         254160,
         400691283936},
        // Suited A10
        {{P(369230850u)}, {1, 2, 13, 22, 29}, 12, 5280, 0},
        // One ace
        {{P(436207618u)}, {0, 1, 15, 16, 31}, 1, 66720, 6833743152},
        // Two suited cards, no high card, in 4 straights
        {{P(406847488u)}, {1, 2, 17, 18, 32}, 12, 13176, 7852808232},
        // Four to an inside straight, no high card
        {{P(251658240u)}, {1, 2, 16, 18, 32}, 30, 18072, 0},
        // Two suited cards, no high card, in 3 straights
        {{P(405798912u)}, {1, 2, 17, 19, 33}, 12, 7464, 7833014736},
        // Draw five new cards
        {{P(0u)}, {1, 2, 16, 19, 33}, 0, 21888, 22662623904},
    };
    s.Chart.HoldAgain.Rows = {
        // Royal flush
        {9, false, {}, 0, {1.7474986791500264e-05, 0}},
        // Straight flush
        {8, false, {}, 0, {0.00012887373442971883, 0}},
        // Four of a kind
        {7, false, {}, 0, {0.0023113231630088882, 0}},
        // Full house
        {6, false, {}, 0, {0.011231483856007108, 0}},
        // Flush
        {5, false, {}, 0, {0.018179259171829512, 0}},
        // Straight
        {4, false, {}, 0, {0.01181429531880415, 0}},
        // Three of a kind
        {3,
         false,
         {
             // Three of a kind
             {{P(134217728u)},
              {0, 1, 13, 15, 26},
              21,
              {0.071732864482061481, 9.2457254570512225e-05}},
         },
         8,
         {0, 0}},
        // Two pair
        {2, false, {}, 0, {0.12451208672223964, 0}},
        // Jacks or better
        {1,
         false,
         {
             // Four to an inside straight flush or four to an open straight flush
             {{P(218103808u), P(219152384u)},
              {0, 1, 2, 3, 13},
              15,
              {0.00042294474409079605, 1.7313513789487308e-06}},
             // Four to a royal flush
             {{P(201326592u)},
              {0, 9, 10, 11, 13},
              15,
              {0.00037689419271589821, 7.2762126620952597e-07}},
         },
         16,
         {0.18308052746126699, 0}},
        // Nothing (a low pair or less)
        {0,
         false,
         {
             // Four to a royal flush
             {{P(201326592u)}, {0, 9, 10, 11, 14}, 15, {0.00074786826867509839, 0}},
             // Four to an inside straight flush or four to an open straight flush
             {{P(218103808u), P(219152384u)}, {0, 1, 2, 3, 14}, 15, {0.0051143667952885455, 0}},
             // Four to a flush
             {{P(234881024u)}, {0, 1, 2, 5, 14}, 15, {0.097589446922688297, 0}},
             // Four to an open straight, 3 high cards
             {{P(253100032u)},
              {1, 9, 10, 24, 38},
              30,
              {0.005277050226918047, 2.2485266280006815e-05}},
         },
         16,
         {0.46746323995318434, 6.3702748739942396e-05}},
    };
    s.Chart.Perfect =
        ThreeDealSums{DecimalNumber("190895603078947891800"), 3609784912620, 134459, 2598960};
    s.Chart.ChartFirst =
        ThreeDealSums{DecimalNumber("190863547420744876080"), 3619600352388, 134459, 2598960};
    s.Chart.ByChart =
        ThreeDealSums{DecimalNumber("190832838368825187600"), 3613125980340, 134459, 2598960};
    s.CheckPart = 1287;
    s.CheckChartFirst = ThreeDealSums{DecimalNumber("43364351829576960"), 898930824, 33, 580};
    s.CheckByChart = ThreeDealSums{DecimalNumber("43357508273570400"), 893277528, 33, 580};
    return s;
}

ShippedThreeDealStrategy Strategy53() {
    ShippedThreeDealStrategy s;
    StrategyChart& c = s.Chart.FirstHold;
    c.Deals = 2869685;
    c.Units = 4294967296;
    c.ChartPaid = 23161436219815896;
    c.PerfectPaid = 23166118736116180;
    c.Lines = {
        // Royal flush, royal flush with the joker, straight flush, straight flush with the joker,
        // four of a kind, full house or flush
        {{P(16777216u), P(16777217u), P(33554432u), P(33554433u), P(117440512u), P(50331648u),
          P(67108864u)},
         {0, 1, 13, 14, 26},
         31,
         9693,
         0},
        // Three to a straight flush, in 2 straights, 2 high cards, three to a straight flush, in 3
        // straights, 1 high card or three to a straight flush, in 3 straights, no high card, and
        // the joker
        {{P(309592065u), P(310509569u), P(310378497u)}, {2, 3, 4, 13, 52}, 23, 1444, 0},
        // Four to an open straight flush
        {{P(219152384u)}, {1, 2, 3, 4, 13}, 15, 1248, 0},
        // Three to a royal flush, in 2 straights, 3 high cards, three to a royal flush, in 2
        // straights, 2 high cards or three to a royal flush, in 3 straights, 2 high cards, and the
        // joker
        {{P(292945921u), P(292814849u), P(293863425u)}, {9, 10, 11, 13, 52}, 23, 732, 0},
        // Three to a straight flush, in 2 straights, 1 high card, and the joker
        {{P(309460993u)}, {7, 8, 10, 13, 52}, 23, 548, 0},
        // Four to a royal flush
        {{P(201326592u)}, {0, 9, 10, 11, 13}, 15, 780, 0},
        // Four of a kind, full house or three of a kind, with the joker
        {{P(117440513u), P(50331649u), P(134217729u)}, {0, 1, 13, 27, 52}, 31, 87132, 0},
        // Three to a straight flush, in 2 straights, no high card, and the joker
        {{P(309329921u)}, {1, 2, 3, 13, 52}, 23, 1900, 456911416},
        // Flush with the joker, straight or three of a kind
        {{P(67108865u), P(83886080u), P(134217728u)}, {0, 1, 2, 16, 30}, 31, 66820, 0},
        // Four to an inside straight flush
        {{P(218103808u)}, {0, 1, 2, 3, 13}, 15, 4032, 0},
        // Three to a straight flush, in 1 straight, no high card, 1 high card or 2 high cards, and
        // the joker
        {{P(308281345u), P(308412417u), P(308543489u)}, {0, 1, 2, 16, 52}, 23, 3600, 0},
        // Three to a royal flush, in 1 straight, 3 high cards or 2 high cards, and the joker
        {{P(291897345u), P(291766273u)}, {0, 9, 10, 14, 52}, 23, 720, 0},
        // Straight with the joker, two pair or high pair (jacks or better)
        {{P(83886081u), P(150994944u), P(167772160u)}, {0, 1, 2, 13, 27}, 27, 469380, 0},
        // Four to a flush
        {{P(234881024u)}, {0, 1, 2, 5, 14}, 15, 95040, 0},
        // Suited J10, and the joker
        {{P(369232897u)}, {9, 10, 13, 27, 52}, 19, 2256, 0},
        // Two suited cards, no high card, in 4 straights, and the joker
        {{P(406847489u)}, {3, 4, 13, 31, 52}, 19, 13464, 2222333232},
        // Suited QJ or Q10, and the joker
        {{P(369367041u), P(369234945u)}, {9, 11, 13, 27, 52}, 19, 4800, 0},
        // Two suited cards, 1 high card or no high card, in 3 straights, and the joker
        {{P(405929985u), P(405798913u)}, {2, 3, 13, 31, 52}, 19, 19032, 6083124312},
        // Three to a straight, 2 high cards or 1 high card, in 3 straights, and the joker
        {{P(338952193u), P(338821121u)}, {0, 8, 22, 36, 52}, 30, 1152, 0},
        // Suited KQ, KJ or K10, and the joker
        {{P(369373185u), P(369371137u), P(369239041u)}, {9, 12, 13, 27, 52}, 19, 7380, 0},
        // Two suited cards, 1 high card, in 2 straights, and the joker
        {{P(404881409u)}, {7, 10, 13, 27, 52}, 19, 4704, 0},
        // Three to a flush, 2 high cards or 1 high card, and the joker
        {{P(319029249u), P(318898177u)}, {0, 1, 5, 15, 52}, 23, 9360, 0},
        // Two suited cards, no high card, in 2 straights, and the joker
        {{P(404750337u)}, {1, 2, 13, 31, 52}, 19, 14964, 17336501292},
        // Suited AK, AJ, AQ or A10, and the joker
        {{P(369369091u), P(369362947u), P(369364995u), P(369230851u)},
         {0, 9, 14, 28, 52},
         19,
         6360,
         0},
        // Three to a straight, no high card, in 3 straights, and the joker
        {{P(338690049u)}, {0, 3, 17, 31, 52}, 30, 3192, 0},
        // Two suited cards, 1 high card, in 1 straight, and the joker
        {{P(403832833u)}, {0, 1, 15, 37, 52}, 19, 10884, 117102773400},
        // One ten, one jack, one 9, one 8, one 7, one 6, one 5, one 4, one queen or one 3, and the
        // joker
        {{P(436208641u), P(436209665u), P(436208129u), P(436207873u), P(436207745u), P(436207681u),
          P(436207649u), P(436207633u), P(436211713u), P(436207625u)},
         {0, 5, 14, 28, 52},
         18,
         66588,
         1756695244560},
        // Low pair (tens or lower)
        {{P(184549376u)}, {0, 1, 2, 14, 29}, 10, 736560, 361266671808},
        // Three to a straight flush, one gap more than high cards, more high cards than gaps, as
        // many high cards as gaps or with the ace low
        {{P(303038464u), P(305135616u), P(304087040u), P(306184192u)},
         {0, 1, 2, 16, 31},
         7,
         60660,
         35161663032},
        // Three to a royal flush
        {{P(285212672u)}, {0, 9, 10, 14, 28}, 7, 15660, 0},
        // Four to an open straight, 2 high cards, 1 high card or 3 high cards
        {{P(252968960u), P(252837888u), P(253100032u)}, {0, 7, 8, 22, 36}, 30, 16596, 1341784488},
        // Three to a straight flush, two gaps, no high card
        {{P(301989888u)}, {1, 2, 5, 13, 29}, 7, 23616, 0},
        // Three to a flush, 2 high cards
        {{P(319029248u)}, {0, 1, 10, 15, 29}, 7, 70164, 5825069160},
        // Suited QJ, J10, KQ, AJ, KJ, AQ or AK
        {{P(369367040u), P(369232896u), P(369373184u), P(369362946u), P(369371136u), P(369364994u),
          P(369369090u)},
         {1, 9, 10, 13, 28},
         6,
         120012,
         34970727516},
        // Four to an open straight, no high card
        {{P(252706816u)}, {0, 2, 5, 16, 30}, 30, 32724, 0},
        // Three to a flush, 1 high card
        {{P(318898176u)}, {0, 1, 5, 15, 29}, 7, 188232, 33652957020},
        // Suited Q10
        {{P(369234944u)}, {0, 1, 22, 24, 28}, 12, 14088, 0},
        // Two suited cards, 1 high card, in 3 straights
        {{P(405929984u)}, {0, 1, 21, 23, 28}, 12, 13836, 0},
        // One jack
        {{P(436209664u)}, {1, 2, 6, 13, 36}, 16, 207300, 638686297200},
        // Suited K10
        {{P(369239040u)}, {0, 1, 22, 25, 28}, 12, 11568, 10612127424},
        // Two suited cards, 1 high card, in 2 straights
        {{P(404881408u)}, {0, 1, 21, 24, 28}, 12, 11316, 6796615848},
        // One queen, one king or one ace
        {{P(436211712u), P(436215808u), P(436207618u)},
         {1, 2, 6, 13, 29},
         8,
         355788,
         1452700690704},
        // Three to a flush, no high card
        {{P(318767104u)}, {1, 2, 6, 16, 34}, 7, 23760, 126992961288},
        // Two suited cards, no high card, in 4 straights
        {{P(406847488u)}, {1, 2, 17, 18, 32}, 12, 13176, 9249432072},
        // Draw five new cards
        {{P(0u)}, {1, 2, 16, 18, 32}, 0, 47424, 65362414512},
    };
    s.Chart.HoldAgain.Rows = {
        // Royal flush
        {9, false, {}, 0, {1.5860270294685045e-05, 0}},
        // Royal flush, with the joker
        {9, true, {}, 0, {7.850555795242895e-05, 0}},
        // Straight flush
        {8, false, {}, 0, {0.00011195320539430655, 0}},
        // Straight flush, with the joker
        {8, true, {}, 0, {0.00048032597751886791, 0}},
        // Four of a kind
        {7, false, {}, 0, {0.0020347019841377829, 0}},
        // Four of a kind, with the joker
        {7, true, {}, 0, {0.0065900204048205471, 0}},
        // Full house
        {6, false, {}, 0, {0.0099601980581823686, 0}},
        // Full house, with the joker
        {6, true, {}, 0, {0.0056262233419253349, 0}},
        // Flush
        {5, false, {}, 0, {0.014627828163815299, 0}},
        // Flush, with the joker
        {5, true, {}, 0, {0.0054708053393844715, 0}},
        // Straight
        {4, false, {}, 0, {0.0082267559690777248, 0}},
        // Straight, with the joker
        {4,
         true,
         {
             // Three to a straight flush, in 3 straights, 1 high card or no high card, and the
             // joker
             {{P(310509569u), P(310378497u)},
              {2, 3, 4, 13, 52},
              23,
              {0.0003785938076780066, 2.3192444924794611e-06}},
             // Three to a royal flush, in 3 straights, 2 high cards, and the joker
             {{P(293863425u)},
              {9, 10, 11, 13, 52},
              23,
              {7.4305325430054026e-05, 4.0829724072298326e-08}},
         },
         16,
         {0.0081435614786265365, 1.9856671739826863e-06}},
        // Three of a kind
        {3,
         false,
         {
             // Three of a kind
             {{P(134217728u)}, {0, 1, 13, 15, 26}, 21, {0.06310099621922953, 0}},
         },
         8,
         {0, 0}},
        // Three of a kind, with the joker
        {3,
         true,
         {
             // Three to a straight flush, in 3 straights, 1 high card or no high card, and the
             // joker
             {{P(310509569u), P(310378497u)},
              {2, 3, 4, 15, 52},
              23,
              {0.00042829208434228303, 7.160716821030604e-06}},
             // Three to a royal flush, in 2 straights, 3 high cards, three to a royal flush, in 2
             // straights, 2 high cards or three to a royal flush, in 3 straights, 2 high cards, and
             // the joker
             {{P(292945921u), P(292814849u), P(293863425u)},
              {9, 10, 11, 22, 52},
              23,
              {0.0003092301834386419, 9.245201220449632e-06}},
             // Three of a kind, with the joker
             {{P(134217729u)},
              {0, 1, 13, 28, 52},
              21,
              {0.068400948657311833, 2.0690945870740476e-05}},
         },
         24,
         {0, 0}},
        // Two pair
        {2, false, {}, 0, {0.11012178284802845, 0}},
        // Jacks or better
        {1,
         false,
         {
             // Four to an inside straight flush or four to an open straight flush
             {{P(218103808u), P(219152384u)}, {0, 1, 2, 3, 13}, 15, {0.00035794188072752614, 0}},
             // Four to a royal flush
             {{P(201326592u)}, {0, 9, 10, 11, 13}, 15, {0.00031959694098307245, 0}},
         },
         16,
         {0.15868636775205794, 0}},
        // Jacks or better, with the joker
        {1,
         true,
         {
             // Three to a royal flush, in 1 straight, 3 high cards, three to a royal flush, in 1
             // straight, 2 high cards, three to a royal flush, in 2 straights, 3 high cards, three
             // to a royal flush, in 2 straights, 2 high cards or three to a royal flush, in 3
             // straights, 2 high cards, and the joker
             {{P(291897345u), P(291766273u), P(292945921u), P(292814849u), P(293863425u)},
              {0, 9, 10, 14, 52},
              23,
              {0.0011381115335533925, 0}},
             // Three to a straight flush, in 2 straights, 2 high cards, three to a straight flush,
             // in 1 straight, 2 high cards, three to a straight flush, in 3 straights, 1 high card,
             // three to a straight flush, in 2 straights, 1 high card, three to a straight flush,
             // in 1 straight, no high card, three to a straight flush, in 3 straights, no high
             // card, three to a straight flush, in 2 straights, no high card or three to a straight
             // flush, in 1 straight, 1 high card, and the joker
             {{P(309592065u), P(308543489u), P(310509569u), P(309460993u), P(308281345u),
               P(310378497u), P(309329921u), P(308412417u)},
              {0, 1, 2, 18, 52},
              23,
              {0.0033145910847910609, 3.2235920674342839e-11}},
             // Three to a straight, 2 high cards or 1 high card, in 3 straights, and the joker
             {{P(338952193u), P(338821121u)},
              {0, 8, 22, 36, 52},
              30,
              {0.0014727892245890177, 4.5902403832092585e-05}},
             // Three to a flush, 2 high cards or 1 high card, and the joker
             {{P(319029249u), P(318898177u)},
              {0, 1, 5, 15, 52},
              23,
              {0.011578924103700547, 8.4491829662190079e-05}},
             // Suited J10, QJ or Q10, and the joker
             {{P(369232897u), P(369367041u), P(369234945u)},
              {9, 10, 13, 27, 52},
              19,
              {0.0020655361555954074, 2.1957746195339083e-06}},
             // Two suited cards, 1 high card, in 3 straights or two suited cards, no high card, in
             // 4 straights, and the joker
             {{P(405929985u), P(406847489u)},
              {3, 4, 13, 31, 52},
              19,
              {0.0030499264516443201, 1.0914656672250891e-05}},
             // Suited KQ, KJ or K10, and the joker
             {{P(369373185u), P(369371137u), P(369239041u)},
              {9, 12, 13, 27, 52},
              19,
              {0.0023421615485805063, 5.4896765486050409e-06}},
             // Two suited cards, 1 high card, in 2 straights, two suited cards, no high card, in 3
             // straights, two suited cards, 1 high card, in 1 straight or two suited cards, no high
             // card, in 2 straights, and the joker
             {{P(404881409u), P(405798913u), P(403832833u), P(404750337u)},
              {0, 1, 15, 31, 52},
              19,
              {0.0096191961737945551, 0.00029821604126184509}},
             // Three to a straight, no high card, in 3 straights, KQJ unsuited, three to a
             // straight, 2 high cards, in 2 straights or three to a straight, 1 high card, in 2
             // straights, and the joker
             {{P(338690049u), P(335951873u), P(337903617u), P(337772545u)},
              {0, 5, 16, 30, 52},
              30,
              {0.001434881849859144, 5.1657365838964385e-06}},
             // Suited AK, AQ, AJ or A10, and the joker
             {{P(369369091u), P(369364995u), P(369362947u), P(369230851u)},
              {0, 9, 14, 28, 52},
              19,
              {0.0020312068703757778, 1.2389288015311719e-05}},
             // One jack, one queen, one ace or one king, and the joker
             {{P(436209665u), P(436211713u), P(436207619u), P(436215809u)},
              {0, 5, 14, 29, 52},
              17,
              {0.0075917255863139233, 0.00020228458132225293}},
         },
         28,
         {0, 0}},
        // Nothing (a low pair or less)
        {0,
         false,
         {
             // Four to an inside straight flush or four to an open straight flush
             {{P(218103808u), P(219152384u)}, {0, 1, 2, 3, 14}, 15, {0.0043510230257786352, 0}},
             // Four to a flush
             {{P(234881024u)}, {0, 1, 2, 5, 14}, 15, {0.077534944023372146, 0}},
             // Four to a royal flush
             {{P(201326592u)}, {0, 9, 10, 11, 14}, 15, {0.00068815933504992415, 0}},
             // Low pair (tens or lower)
             {{P(184549376u)}, {0, 1, 2, 14, 29}, 10, {0.23547546546127335, 0.0012379608102425187}},
             // Four to an open straight, 3 high cards or 2 high cards
             {{P(253100032u), P(252968960u)},
              {0, 8, 9, 23, 37},
              30,
              {0.0057657129420878991, 3.6429602064747097e-05}},
         },
         20,
         {0.16047500951763238, 0.00051573264842474454}},
        // Nothing (a low pair or less), with the joker
        {0,
         true,
         {
             // Three to a straight flush, in 1 straight, in 3 straights or in 2 straights, no high
             // card, and the joker
             {{P(308281345u), P(310378497u), P(309329921u)},
              {1, 2, 3, 19, 52},
              23,
              {0.0012297193883018306, 0}},
             // Two suited cards, no high card, in 4 straights, and the joker
             {{P(406847489u)},
              {3, 4, 14, 32, 52},
              19,
              {0.0011966944519530248, 3.7000052103821099e-06}},
             // Three to a straight, no high card, in 3 straights, and the joker
             {{P(338690049u)},
              {2, 3, 17, 33, 52},
              23,
              {0.00069010132948018504, 3.9327446400094332e-06}},
             // Two suited cards, no high card, in 3 straights, and the joker
             {{P(405798913u)},
              {2, 3, 14, 32, 52},
              19,
              {0.0012234602079637192, 5.2891539504284735e-06}},
             // Three to a flush, no high card, and the joker
             {{P(318767105u)},
              {1, 2, 6, 16, 52},
              23,
              {0.00036400747898933475, 5.1607578878011229e-06}},
             // Two suited cards, no high card, in 2 straights, and the joker
             {{P(404750337u)},
              {1, 2, 16, 32, 52},
              19,
              {0.00091592805946136692, 1.9683431028347533e-05}},
             // One 6, one 7, one 5, one 8, one 9 or one ten, and the joker
             {{P(436207681u), P(436207745u), P(436207649u), P(436207873u), P(436208129u),
               P(436208641u)},
              {1, 5, 21, 35, 52},
              18,
              {0.00090592874550085806, 6.3341202644680091e-05}},
         },
         28,
         {0, 0}},
    };
    s.Chart.Perfect =
        ThreeDealSums{DecimalNumber("44451789311910812052"), 12446448901548, 150891, 2869685};
    s.Chart.ChartFirst =
        ThreeDealSums{DecimalNumber("44442804370133495352"), 12435602938272, 150891, 2869685};
    s.Chart.ByChart =
        ThreeDealSums{DecimalNumber("44381321075475506772"), 12514154113332, 150891, 2869685};
    s.CheckPart = 1287;
    s.CheckChartFirst = ThreeDealSums{DecimalNumber("9631469635527012"), 2842139076, 37, 640};
    s.CheckByChart = ThreeDealSums{DecimalNumber("9615383506817868"), 2841889836, 37, 640};
    return s;
}

} // namespace

const ShippedThreeDealStrategy& ShippedThreeDealChart(bool joker) {
    static const ShippedThreeDealStrategy plain = Strategy52();
    static const ShippedThreeDealStrategy withJoker = Strategy53();
    return joker ? withJoker : plain;
}
