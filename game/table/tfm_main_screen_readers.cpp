// What screen readers hear of the table: the cards, the hold marks, both LED displays and the
// credits, kept up to date as they change (each change is announced by Qt's accessibility).

#include "game/table/tfm_main.h"

#include "rules/card_text.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

void TFM_Main::NameForScreenReaders() {
    IM_Cards->setAccessibleDescription(QStringLiteral("Cards"));
    IM_Display->setAccessibleDescription(QStringLiteral("Message display"));
    IM_Display1->setAccessibleDescription(QStringLiteral("Status display"));
    for (int slot = 0; slot < 5; ++slot)
        HoldButtons[slot]->setAccessibleName(QStringLiteral("Hold card %1").arg(slot + 1));
    DescribeCards();
    DescribeLeds();
    ShowCredits();
}

void TFM_Main::DescribeCards() {
    QStringList cards;
    for (int slot = 0; slot < 5; ++slot) {
        QString card = StripCodes[slot] < 0 ? QStringLiteral("No card")
                                            : QString::fromStdString(CardName(StripCodes[slot]));
        if (HoldFlags[slot])
            card += QStringLiteral(", held");
        cards << card;
        HoldButtons[slot]->setAccessibleDescription(HoldFlags[slot] ? QStringLiteral("Held")
                                                                    : QStringLiteral("Not held"));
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
