#include "game/advice/hold_advice_text.h"

#include "game/display/led_text.h"
#include "platform/interface_language.h"
#include "rules/play_figures_text.h"

#include <cmath>

namespace {

constexpr int StatusWidth = 16;

QString HoldWords(const QString& word, std::uint8_t mask) {
    const QString slots = QString::fromStdString(HoldSlots(mask));
    //: Status line, "HOLD NONE": no card held, all five drawn.
    const QString none = LedText(QT_TRANSLATE_NOOP("LedText", "NONE")).Shown();
    return word + u' ' + (slots.isEmpty() ? none : slots);
}

QString Hold(std::uint8_t mask) {
    //: Status line, an imperative: "HOLD 125 X2.291", hold cards 1, 2 and 5.
    return HoldWords(LedText(QT_TRANSLATE_NOOP("LedText", "HOLD")).Shown(), mask);
}

// text followed by value with the most decimals, up to three, that fit the line; none for a
// whole value, in the interface's figures. A value above zero never shows as zero: "<.001"
// stands for it when it would.
QString WithFigure(const QString& text, double value, bool whole) {
    for (int decimals = whole ? 0 : 3; decimals > 0; --decimals) {
        QString figure = InterfaceLanguage::Decimal(value, decimals);
        if (value > 0 && QString::number(value, 'f', decimals).toDouble() == 0)
            figure = u'<' + InterfaceLanguage::Decimal(std::pow(10.0, -decimals), decimals).mid(1);
        if (text.size() + figure.size() <= StatusWidth)
            return text + figure;
    }
    return text + QString::number(value, 'f', 0);
}

} // namespace

QString HoldAdviceText(const QString& word, const HoldOutcome& best) {
    return WithFigure(HoldWords(word, best.HoldMask) + QStringLiteral(" X"), best.ExpectedPayout(),
                      best.PaySum % best.DrawCount == 0);
}

QString FirstHoldAdviceText(const ThreeDealHold& best) {
    return WithFigure(Hold(best.HoldMask) + QStringLiteral(" 3D"), best.Value(),
                      best.Numerator % best.Denominator == 0);
}

QString ThirdDealAdviceText(const ThirdDealChoice& choice) {
    // The figure follows the advice: the draw's value when dealing again, the margin when
    // collecting, each tested for wholeness by its own numerator.
    if (choice.TakeThirdDeal())
        return WithFigure(Hold(choice.BestHold.HoldMask) + QStringLiteral(" +"), choice.DrawValue(),
                          choice.DrawNumerator % choice.Denominator == 0);
    //: Status line: Collect is the better choice, by the figure that follows, "COLLECT BY 0.304".
    return WithFigure(LedText(QT_TRANSLATE_NOOP("LedText", "COLLECT BY")).Shown() + u' ',
                      choice.Margin(), choice.MarginNumerator() % choice.Denominator == 0);
}

QString WarningText(double cost) {
    //: Status line when the warning holds a choice back: what the choice gives away follows,
    //: "WARNING -0.304".
    return WithFigure(LedText(QT_TRANSLATE_NOOP("LedText", "WARNING")).Shown() +
                          QStringLiteral(" -"),
                      cost, false);
}

QString AdviceComingText() {
    return LedText(QT_TRANSLATE_NOOP("LedText", "WORKING IT OUT")).Shown();
}
