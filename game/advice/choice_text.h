#pragma once
// A judged choice and its figures as the "Your play" window writes them: the slots held
// ("1 2 5", "none") or "Collect"; a value as its decision's kind means it, an expected payout
// "X1.766", a first hold's net value "0.812" or a third deal's net value "+1.696"; and a cost
// that is never shown as zero when it is not.

#include "rules/play_judge.h"

#include <QString>

QString ChoiceText(std::uint8_t choice);
QString ValueText(Decision kind, double value);
// With decimals places; a cost above zero too small for them is "< 0.001" ("< 0,001").
QString CostText(double cost, int decimals);
// What the row of a mistake says the player did and what was best.
QString PlayedText(const JudgedHold& mistake);
QString BestText(const JudgedHold& mistake);
