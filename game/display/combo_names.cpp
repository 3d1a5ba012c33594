#include "game/display/combo_names.h"

#include <QCoreApplication>

#include <array>

namespace {

// The built-in pay table's names in its order; a name not among them is shown as it is.
constexpr std::array Names{
    //: The name of a hand that pays nothing, on the LED display; at most 15 letters.
    QT_TRANSLATE_NOOP("ComboTable", "Nothing"),
    //: A pair of jacks, queens, kings or aces: the lowest paying hand; at most 15 letters.
    QT_TRANSLATE_NOOP("ComboTable", "Jacks or better"),
    QT_TRANSLATE_NOOP("ComboTable", "Two pair"),
    QT_TRANSLATE_NOOP("ComboTable", "Three of a kind"),
    QT_TRANSLATE_NOOP("ComboTable", "Straight"),
    QT_TRANSLATE_NOOP("ComboTable", "Flush"),
    QT_TRANSLATE_NOOP("ComboTable", "Full house"),
    QT_TRANSLATE_NOOP("ComboTable", "Four of a kind"),
    QT_TRANSLATE_NOOP("ComboTable", "Straight flush"),
    QT_TRANSLATE_NOOP("ComboTable", "Royal flush"),
};

// The result points into Names, not into the entry, so a LedText may keep it after the entry is
// gone.
const char* KnownName(const ComboEntry& combo) {
    for (const char* name : Names)
        if (combo.Name == name)
            return name;
    return nullptr;
}

} // namespace

QString ComboName(const ComboEntry& combo) {
    const char* name = KnownName(combo);
    return name ? QCoreApplication::translate("ComboTable", name)
                : QString::fromStdString(combo.Name);
}

LedText ComboLedText(const ComboEntry& combo) {
    const char* name = KnownName(combo);
    return name ? LedText(name, {}, "ComboTable") : LedText(QString::fromStdString(combo.Name));
}
