#pragma once
// A hold and its expected payout as the status line shows them: "HOLD 125 X2.291", the word
// first, then the slots as the hold buttons number them ("NONE" for none), then the payout in
// stakes with as many decimals as the line has room for.

#include "rules/hold_evaluator.h"

#include <QString>

QString HoldAdviceText(const QString& word, const HoldOutcome& best);
