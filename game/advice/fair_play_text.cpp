/*
 * Puts the counts and likely bands of the rows it is given into translated sentences. The verdict
 * names just the rows that report themselves outside their band, while the row text spells out one
 * combination whatever its result. Both write names and whole numbers through the same two
 * helpers.
 */
#include "game/advice/fair_play_text.h"

#include "game/display/combo_names.h"
#include "platform/interface_language.h"
#include "rules/pay_table.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString Count(std::int64_t n) {
    return QLocale().toString(static_cast<qlonglong>(n));
}

QString Name(const FairPlayRow& row) {
    return ComboName(BuiltInPayTable()[row.Class]);
}

} // namespace

QString ShareText(double share) {
    // The limit is compared before multiplying by 100: 0.0005 is written as 0.05 with three
    // decimals, 0.0113 as 1.13 with two.
    return InterfaceLanguage::Decimal(share * 100, share < 0.001 ? 3 : 2) + QStringLiteral(" %");
}

QString FairPlayVerdict(const std::vector<FairPlayRow>& rows, std::int64_t hands) {
    if (hands == 0)
        return QCoreApplication::translate("TFM_FairPlay",
                                           "No hand of this game has been played yet.");
    QStringList outside;
    for (const FairPlayRow& row : rows)
        if (row.Outside())
            //: Of a combination that came up more or less often than chance allows:
            //: "Full house: 31 where 7 to 21 were likely".
            outside << QCoreApplication::translate("TFM_FairPlay",
                                                   "%1: %2 where %3 to %4 were likely")
                           .arg(Name(row), Count(row.Count), Count(row.Band.Low),
                                Count(row.Band.High));
    if (outside.isEmpty())
        return QCoreApplication::translate("TFM_FairPlay",
                                           "All within what chance allows over %1 hands.")
            .arg(Count(hands));
    // The translated pieces carry no full stop, so one is added after the last; the other two
    // verdicts bring their own.
    return outside.join(QStringLiteral("; ")) + u'.';
}

QString FairPlayRowText(const FairPlayRow& row, std::int64_t hands) {
    // With no hands the share is given as 0, which avoids dividing by zero; 31 of 1240 gives
    // 0.025, or 2.50 per cent.
    const QString counted =
        QCoreApplication::translate("TFM_FairPlay", "%1: %2 of %3 hands, %4")
            .arg(Name(row), Count(row.Count), Count(hands),
                 ShareText(hands > 0 ? static_cast<double>(row.Count) / hands : 0));
    return counted +
           QCoreApplication::translate("TFM_FairPlay", "; perfect play %1; likely %2 to %3.")
               .arg(ShareText(row.Share), Count(row.Band.Low), Count(row.Band.High));
}
