/*
 * Holds four fixed tables of how a perfectly played hand ends, one for each deck and number of
 * deals, and picks between them. Each table is a set of exact fractions: a whole-number sum for
 * each class over one common denominator, so nothing is rounded here. The tables are built once,
 * during static initialisation, and handed out by reference.
 */
#include "rules/known_hand_ends.h"

#include "rules/decimal_number.h"

#include <string_view>

namespace {

// Sets only OneStake: TwoStakes keeps its default, as a game of two deals has no second stake.
HandEnds TwoDeals(__int128 denominator, const std::array<std::int64_t, ComboCount>& numerators) {
    HandEnds ends;
    ends.Denominator = denominator;
    for (int c = 0; c < ComboCount; ++c)
        ends.OneStake[c] = numerators[c];
    return ends;
}

// A hand ends in exactly one class, so the ten numerators must add up to the denominator:
// 2,598,960 first deals times 7,669,695 gives 19,933,230,517,200, and so does their sum.
const HandEnds PlainTwoDeals =
    TwoDeals(19'933'230'517'200, {11'223'584'709'300, 3'914'512'516'512, 2'490'568'181'892,
                                  1'440'702'213'012, 297'493'590'384, 292'035'835'644,
                                  225'482'410'476, 46'433'704'284, 2'110'915'224, 306'440'472});

const HandEnds JokerTwoDeals =
    TwoDeals(24'568'865'521'200, {11'661'996'886'296, 5'393'117'534'604, 2'728'265'189'004,
                                  3'278'458'562'832, 486'423'810'540, 407'830'171'884,
                                  385'647'211'728, 213'025'484'556, 12'008'608'188, 2'092'061'568});

// The "Ends:" line of lvodds --three-deals --spread: the denominator of one first deal, then
// the sums of every first deal's ends on the stake alone and after a third deal, Nothing first.
HandEnds ThreeDeals(std::string_view perDeal, const std::array<std::string_view, ComboCount>& one,
                    const std::array<std::string_view, ComboCount>& two, std::int64_t deals) {
    HandEnds ends;
    // The figures come as text because they outgrow 64-bit integer literals: for the plain deck
    // 65,243,641,062,600 * 2,598,960 is 169,565,613,376,054,896,000. Its OneStake and TwoStakes
    // sums together come to that same number.
    ends.Denominator = DecimalNumber(perDeal) * deals;
    for (int c = 0; c < ComboCount; ++c) {
        ends.OneStake[c] = DecimalNumber(one[c]);
        ends.TwoStakes[c] = DecimalNumber(two[c]);
    }
    return ends;
}

// Worked out in 18 minutes on 14 threads.
const HandEnds PlainThreeDeals = ThreeDeals(
    "65243641062600",
    {"79323663870140114880", "30935870360854935840", "21141662944382154720", "28999510034826240",
     "2045307649399297920", "3058897715750691360", "1907244161747346240", "392676766261940160",
     "21090129973698240", "2915147023588800"},
    {"13182348928222855680", "1621812198391486920", "305453932449120", "10872590412709025520",
     "258474583831808760", "3453987226075936680", "738284970310364880", "549847599071621760",
     "25467891136387440", "4165856804364840"},
    2598960);

// Worked out in 35 minutes on 12 threads.
const HandEnds JokerThreeDeals = ThreeDeals(
    "8241302028960",
    {"3865968981679083552", "3746023035096082104", "2603760518239020504", "0", "388456492176252864",
     "476038420562046888", "368533573970863392", "203913208699167240", "14100059212332912",
     "2219703608926440"},
    {"5163537310254868116", "852811382678493420", "788205192745735908", "3889557456163656420",
     "149428131225569820", "532952161406186496", "260958615926642088", "323243899396408380",
     "16733545489770564", "3499124444970492"},
    2869685);

} // namespace

const HandEnds& KnownHandEnds(bool joker, bool threeDeals) {
    if (!threeDeals)
        return joker ? JokerTwoDeals : PlainTwoDeals;
    return joker ? JokerThreeDeals : PlainThreeDeals;
}
