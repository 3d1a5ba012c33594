// The return under perfect play of the game as it is set up, for the about box.

#include "game/table/tfm_main.h"

#include "game/advice/perfect_play_return.h"
#include "game/dialogs/tfm_about.h"
#include "platform/interface_language.h"
#include "rules/pay_table.h"
#include "rules/three_deal_returns.h"

#include <QLabel>

// Empty for two deals or for changed multipliers; the callers then turn to the calculated return.
std::optional<ThreeDealReturn> TFM_Main::ShippedThreeDealReturn() const {
    // Shipped for the built-in pay table only.
    if (NumDeals < 3 || MultipliersOf(ComboTable) != MultipliersOf(BuiltInPayTable()))
        return std::nullopt;
    return KnownThreeDealReturn(DeckSize > 52);
}

void TFM_Main::StartPerfectPlayReturn() {
    if (ShippedThreeDealReturn())
        return;
    if (!PerfectReturn) {
        // Made once and kept, so the callback is set once; it rebuilds the text on arrival and
        // thus follows the settings of that moment.
        PerfectReturn = new PerfectPlayReturn(this);
        // The about box may be open when the figure arrives.
        PerfectReturn->Known = [this] {
            if (FM_About)
                FM_About->LAB_Return->setText(PerfectPlayText());
        };
    }
    // Passed anew on each call, as the deck and the multipliers may differ from the last time.
    PerfectReturn->Start(DeckSize, MultipliersOf(ComboTable));
}

QString TFM_Main::PerfectPlayText() const {
    const QString deck = DeckSize > 52 ? tr("with the joker") : tr("52 cards");
    if (const auto shipped = ShippedThreeDealReturn())
        return tr("Perfect play returns %1 %\nper credit staked (%2, three deals);\na third "
                  "deal in %3 % of hands")
            .arg(InterfaceLanguage::Decimal(shipped->PerCreditStaked() * 100, 2), deck,
                 InterfaceLanguage::Decimal(shipped->ThirdDealShare * 100, 1));
    // No calculation begun and one not yet finished both give the waiting text, which the Known
    // callback later replaces in the about box.
    const auto result = PerfectReturn ? PerfectReturn->Result() : std::nullopt;
    if (!result)
        return tr("Perfect play returns ... (being worked out)");
    // The result is a fraction of the stake: 0.985 is shown as 98.5 percent, to two decimals.
    const QString figure = InterfaceLanguage::Decimal(*result * 100, 2);
    // Reached with three deals only when the pay table is not the built-in one; the figure still
    // covers two deals, and the text says so.
    if (NumDeals > 2)
        return tr("Perfect play returns %1 %\nin the game of two deals (%2);\nthe "
                  "three-deal figure is not known")
            .arg(figure, deck);
    return tr("Perfect play returns %1 %\n(%2, two deals)").arg(figure, deck);
}
