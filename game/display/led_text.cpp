/*
 * Translates the words at every call and appends the figures untranslated.
 */
#include "game/display/led_text.h"

#include <QCoreApplication>

QString LedText::Shown() const {
    if (Words == nullptr)
        return Figures;
    return QCoreApplication::translate(Context, Words) + Figures;
}
