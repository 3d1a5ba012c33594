/*
 * Classifies a hand by gathering its cards in a HandKey; gap scans go straight to
 * ScanRankGapsByRule.
 */
#include "rules/evaluator.h"

#include "rules/hand_key.h"
#include "rules/hand_rules.h"

RankGaps ScanRankGaps(unsigned present) {
    return ScanRankGapsByRule(present);
}

std::int16_t EvaluateHand(const Hand& cards) {
    HandKey key;
    for (const CardCode c : cards)
        key.Add(c);
    return key.Class();
}
