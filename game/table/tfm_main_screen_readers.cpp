// What screen readers hear of the table: the cards, the hold marks, both LED displays and the
// credits, kept up to date as they change (each change is announced by Qt's accessibility).

#include "game/table/tfm_main.h"

#include "rules/card.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace {

// Spoken names of the ranks, ace first, and of the suits in the card codes' order.
constexpr const char* SpokenRanks[13] = {
    QT_TRANSLATE_NOOP("TFM_Main", "Ace"),   QT_TRANSLATE_NOOP("TFM_Main", "Two"),
    QT_TRANSLATE_NOOP("TFM_Main", "Three"), QT_TRANSLATE_NOOP("TFM_Main", "Four"),
    QT_TRANSLATE_NOOP("TFM_Main", "Five"),  QT_TRANSLATE_NOOP("TFM_Main", "Six"),
    QT_TRANSLATE_NOOP("TFM_Main", "Seven"), QT_TRANSLATE_NOOP("TFM_Main", "Eight"),
    QT_TRANSLATE_NOOP("TFM_Main", "Nine"),  QT_TRANSLATE_NOOP("TFM_Main", "Ten"),
    QT_TRANSLATE_NOOP("TFM_Main", "Jack"),  QT_TRANSLATE_NOOP("TFM_Main", "Queen"),
    QT_TRANSLATE_NOOP("TFM_Main", "King")};
constexpr const char* SpokenSuits[4] = {
    QT_TRANSLATE_NOOP("TFM_Main", "hearts"), QT_TRANSLATE_NOOP("TFM_Main", "spades"),
    QT_TRANSLATE_NOOP("TFM_Main", "diamonds"), QT_TRANSLATE_NOOP("TFM_Main", "clubs")};

// "King of spades", "Joker", "Face down", in the interface's language.
QString SpokenCard(CardCode code) {
    if (code == CardBack)
        //: A card, for screen readers.
        return TFM_Main::tr("Face down");
    if (code == JokerCode || code == JokerCode + 1)
        return TFM_Main::tr("Joker");
    const auto [suit, rank] = SplitCard(code);
    return TFM_Main::tr("%1 of %2")
        .arg(TFM_Main::tr(SpokenRanks[rank]), TFM_Main::tr(SpokenSuits[suit]));
}

} // namespace

void TFM_Main::NameForScreenReaders() {
    IM_Cards->setAccessibleDescription(tr("Cards"));
    IM_Display->setAccessibleDescription(tr("Message display"));
    IM_Display1->setAccessibleDescription(tr("Status display"));
    for (int slot = 0; slot < 5; ++slot)
        HoldButtons[slot]->setAccessibleName(tr("Hold card %1").arg(slot + 1));
    DescribeCards();
    DescribeLeds();
    ShowCredits();
}

void TFM_Main::DescribeCards() {
    QStringList cards;
    for (int slot = 0; slot < 5; ++slot) {
        QString card = StripCodes[slot] < 0 ? tr("No card") : SpokenCard(StripCodes[slot]);
        if (HoldFlags[slot])
            //: A card, for screen readers: "Ace of hearts, held".
            card = tr("%1, held").arg(card);
        cards << card;
        //: A hold button, for screen readers: its card is held.
        HoldButtons[slot]->setAccessibleDescription(HoldFlags[slot] ? tr("Held") : tr("Not held"));
    }
    IM_Cards->setAccessibleName(cards.join(QStringLiteral("; ")));
}

void TFM_Main::DescribeLeds() {
    QStringList main;
    for (int line = 0; line < 2; ++line)
        if (!LedTexts[line].isEmpty())
            main << LedTexts[line];
    IM_Display->setAccessibleName(main.join(u' '));
    IM_Display1->setAccessibleName(LedTexts[2]);
}
