#pragma once
// The advice as the status line shows it, in the interface's language and at most its 16
// letters, each figure in stakes
// with as many decimals as the line has room for:
// - before the last deal, a hold and its expected payout: "HOLD 125 X2.291", the word first,
//   then the slots as the hold buttons number them ("NONE" for none);
// - the first hold of a hand a third deal may follow, its value net of the second stake, the
//   three-deal figure: "HOLD 125 3D0.812";
// - at HOLD AGAIN?, the better choice: the best hold with its payout net of the second stake,
//   "HOLD 1235 +2.696", or Collect and by how much it is better, "COLLECT BY 0.304";
// - the warning that holds a costly choice back, with what the choice gives away against the
//   best one: "WARNING -0.304".

#include "rules/hold_evaluator.h"
#include "rules/third_deal_decision.h"
#include "rules/three_deal_holds.h"

#include <QString>

QString HoldAdviceText(const QString& word, const HoldOutcome& best);
QString FirstHoldAdviceText(const ThreeDealHold& best);
QString ThirdDealAdviceText(const ThirdDealChoice& choice);

QString WarningText(double cost);

// While the first holds are still being worked out.
QString AdviceComingText();
