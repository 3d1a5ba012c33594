#include "rules/known_hand_ends.h"

namespace {

HandEnds TwoDeals(__int128 denominator, const std::array<std::int64_t, ComboCount>& numerators) {
    HandEnds ends;
    ends.Denominator = denominator;
    for (int c = 0; c < ComboCount; ++c)
        ends.OneStake[c] = numerators[c];
    return ends;
}

const HandEnds PlainTwoDeals =
    TwoDeals(19'933'230'517'200, {11'223'584'709'300, 3'914'512'516'512, 2'490'568'181'892,
                                  1'440'702'213'012, 297'493'590'384, 292'035'835'644,
                                  225'482'410'476, 46'433'704'284, 2'110'915'224, 306'440'472});

const HandEnds JokerTwoDeals =
    TwoDeals(24'568'865'521'200, {11'661'996'886'296, 5'393'117'534'604, 2'728'265'189'004,
                                  3'278'458'562'832, 486'423'810'540, 407'830'171'884,
                                  385'647'211'728, 213'025'484'556, 12'008'608'188, 2'092'061'568});

} // namespace

std::optional<HandEnds> KnownHandEnds(bool joker, bool threeDeals) {
    if (!threeDeals)
        return joker ? JokerTwoDeals : PlainTwoDeals;
    return std::nullopt;
}
