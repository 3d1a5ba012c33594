/*
 * Walks the hands once with running totals and adds a point after each judged one. Hands without
 * judged figures add no point, so a point's index need not be its hand's.
 */
#include "rules/return_track.h"

#include <cmath>

std::vector<ReturnPoint> ReturnTrack(const std::vector<HandLine>& hands, double deviation) {
    std::vector<ReturnPoint> track;
    double paid = 0, staked = 0, best = 0, bestStaked = 0, squares = 0;
    for (const HandLine& hand : hands) {
        if (!hand.Judged)
            continue;
        paid += hand.Paid;
        staked += hand.Staked();
        best += hand.Judged->Best;
        bestStaked += hand.Judged->BestStaked;
        // Each hand's payout swings by its stake times one hand's deviation.
        squares += static_cast<double>(hand.Stake) * hand.Stake;
        ReturnPoint p;
        p.Paid = staked > 0 ? paid / staked : 0;
        p.Best = bestStaked > 0 ? best / bestStaked : 0;
        // Variances of independent hands add, hence the root of the summed squares: 100 hands of
        // stake 1 and BestStaked 1 with deviation 4 give 1.96 * 4 * 10 / 100 = 0.784.
        const double swing =
            bestStaked > 0 ? 1.96 * deviation * std::sqrt(squares) / bestStaked : 0;
        p.Low = p.Best - swing;
        p.High = p.Best + swing;
        track.push_back(p);
    }
    return track;
}
