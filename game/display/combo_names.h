#pragma once
// The names of the pay table's combinations in the interface's language.

#include "game/display/led_text.h"
#include "rules/pay_table.h"

#include <QString>

QString ComboName(const ComboEntry& combo);
// The name for an LED line, translated again when the language changes.
LedText ComboLedText(const ComboEntry& combo);
