#include "game/advice/choice_text.h"

#include "platform/interface_language.h"
#include "rules/play_figures_text.h"

#include <QCoreApplication>

#include <cmath>

QString ChoiceText(std::uint8_t choice) {
    // CollectChoice is a reserved value and not a set of slots, so it is caught before HoldSlots
    // reads the number as a mask.
    if (choice == CollectChoice)
        //: The choice of the Collect button at HOLD AGAIN?, named as the button is.
        return QCoreApplication::translate("TFM_YourPlay", "Collect");
    const std::string slots = HoldSlots(choice);
    if (slots.empty())
        //: No card held: "You held: none".
        return QCoreApplication::translate("TFM_YourPlay", "none");
    QString text;
    for (const char c : slots) {
        if (!text.isEmpty())
            text += u' ';
        text += QChar(c);
    }
    return text;
}

QString ValueText(Decision kind, double value) {
    const QString figure = InterfaceLanguage::Decimal(value, 3);
    switch (kind) {
    case Decision::LastHold:
        return QStringLiteral("X") + figure;
    case Decision::FirstHold:
        return figure;
    case Decision::ThirdDeal:
        return value > 0 ? u'+' + figure : figure;
    }
    return figure;
}

QString CostText(double cost, int decimals) {
    if (cost > 0 && QString::number(cost, 'f', decimals).toDouble() == 0)
        return QStringLiteral("< ") +
               InterfaceLanguage::Decimal(std::pow(10.0, -decimals), decimals);
    return InterfaceLanguage::Decimal(cost, decimals);
}

QString PlayedText(const JudgedHold& m) {
    const QString value = ValueText(m.Kind, m.PlayedValue);
    switch (m.Kind) {
    case Decision::LastHold:
        break;
    case Decision::FirstHold:
        //: A mistake's first line (each has about 170 pixels): the player's first hold of a
        //: hand of three deals, and its value.
        return QCoreApplication::translate("TFM_YourPlay", "First hold: %1  %2")
            .arg(ChoiceText(m.HeldMask), value);
    case Decision::ThirdDeal:
        if (m.HeldMask == CollectChoice)
            //: The player pressed Collect at HOLD AGAIN?; the win it kept, in stakes.
            return QCoreApplication::translate("TFM_YourPlay", "You collected  %1").arg(value);
        //: The player took the third deal holding these cards; its value.
        return QCoreApplication::translate("TFM_YourPlay", "Dealt again: %1  %2")
            .arg(ChoiceText(m.HeldMask), value);
    }
    //: The player's hold before the last deal, and its expected payout.
    return QCoreApplication::translate("TFM_YourPlay", "You held: %1  %2")
        .arg(ChoiceText(m.HeldMask), value);
}

QString BestText(const JudgedHold& m) {
    const QString value = ValueText(m.Kind, m.BestValue);
    if (m.Kind == Decision::ThirdDeal)
        return m.BestMask == CollectChoice
                   //: Collect was the better choice at HOLD AGAIN?; the win it keeps.
                   ? QCoreApplication::translate("TFM_YourPlay", "Best: collect  %1").arg(value)
                   //: The third deal holding these cards was the better choice at HOLD AGAIN?.
                   : QCoreApplication::translate("TFM_YourPlay", "Best: again %1  %2")
                         .arg(ChoiceText(m.BestMask), value);
    //: The hold that was best, and its value.
    return QCoreApplication::translate("TFM_YourPlay", "Best hold: %1  %2")
        .arg(ChoiceText(m.BestMask), value);
}
