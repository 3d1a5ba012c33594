#include "game/records/play_record.h"

#include "game/records/player_record.h"
#include "game/records/record_lock.h"
#include "platform/ini_file.h"
#include "rules/play_figures_text.h"

namespace {

// The keys of one set of totals; the last run's carry the prefix "Run".
struct TotalsKeys {
    QString Decisions, Mistakes, Staked, Played, Best, CostStakes, CostCredits, BestStaked;
};

// The braces fill the members by position, so this order must match TotalsKeys: a swapped pair
// would still compile and store values under each other's keys.
TotalsKeys KeysWith(const QString& prefix) {
    return {prefix + "Decisions",   prefix + "Mistakes",  prefix + "Staked",
            prefix + "Played",      prefix + "Best",      prefix + "CostStakes",
            prefix + "CostCredits", prefix + "BestStaked"};
}

// Keys count from one: index 0 is "Mistake1".
QString MistakeKey(std::size_t n) {
    return QStringLiteral("Mistake%1").arg(n + 1);
}

std::string Read(const IniFile& ini, const QString& section, const QString& key) {
    return ini.ReadString(section, key, QString()).toStdString();
}

std::int64_t ReadCount(const IniFile& ini, const QString& section, const QString& key) {
    return ParseCount(Read(ini, section, key)).value_or(0);
}

double ReadAmount(const IniFile& ini, const QString& section, const QString& key) {
    return ParseAmount(Read(ini, section, key)).value_or(0);
}

PlayTotals ReadTotals(const IniFile& ini, const QString& section, const TotalsKeys& keys) {
    PlayTotals t;
    t.Decisions = ReadCount(ini, section, keys.Decisions);
    t.Mistakes = std::min(ReadCount(ini, section, keys.Mistakes), t.Decisions);
    t.Staked = ReadCount(ini, section, keys.Staked);
    t.BestReturn = ReadAmount(ini, section, keys.Best);
    t.CostStakes = ReadAmount(ini, section, keys.CostStakes);
    t.CostCredits = ReadAmount(ini, section, keys.CostCredits);
    // What the decisions returned is perfect play's return less what they cost. Games before
    // this one kept another measure under Played: it is written for them, and not read.
    t.PlayedReturn = t.BestReturn - t.CostCredits;
    // Records of games that staked once a hand have no key of their own for perfect play.
    t.BestStaked =
        ParseAmount(Read(ini, section, keys.BestStaked)).value_or(static_cast<double>(t.Staked));
    return t;
}

// Each total written here needs its counterpart in ReadTotals, under the same key and with the
// matching count or amount format.
void WriteTotals(IniFile& ini, const QString& section, const TotalsKeys& keys,
                 const PlayTotals& t) {
    auto write = [&](const QString& key, const std::string& value) {
        ini.WriteString(section, key, QString::fromStdString(value));
    };
    write(keys.Decisions, CountText(t.Decisions));
    write(keys.Mistakes, CountText(t.Mistakes));
    write(keys.Staked, CountText(t.Staked));
    write(keys.Played, AmountText(t.PlayedReturn));
    write(keys.Best, AmountText(t.BestReturn));
    write(keys.CostStakes, AmountText(t.CostStakes));
    write(keys.CostCredits, AmountText(t.CostCredits));
    write(keys.BestStaked, AmountText(t.BestStaked));
}

} // namespace

PlayFigures LoadPlayRecord(const QString& path, const QString& name) {
    PlayFigures figures;
    const IniFile ini(path);
    const QString section = PlayerSection(name);
    figures.AllRuns = ReadTotals(ini, section, KeysWith(QString()));
    // A place that cannot be parsed is skipped without ending the loop, so the rest close up: if
    // only Mistake1 and Mistake3 are readable, Recent holds those two in that order.
    for (std::size_t n = 0; n < PlayFigures::KeptMistakes; ++n)
        if (const auto mistake = ParseMistake(Read(ini, section, MistakeKey(n))))
            figures.Recent.push_back(*mistake);
    return figures;
}

void SavePlayRecord(const QString& path, const QString& name, const PlayFigures& figures,
                    FileLock::Clock::time_point lockWaitEnd) {
    const RecordSaveLock lock(path, lockWaitEnd);
    IniFile ini(path);
    const QString section = PlayerSection(name);
    WriteTotals(ini, section, KeysWith(QString()), figures.AllRuns);
    WriteTotals(ini, section, KeysWith(QStringLiteral("Run")), figures.ThisRun);
    // Every place is written, an empty one when fewer mistakes are kept, so that none of an
    // earlier save is read back after the figures were cleared.
    for (std::size_t n = 0; n < PlayFigures::KeptMistakes; ++n) {
        const QString text = n < figures.Recent.size()
                                 ? QString::fromStdString(MistakeText(figures.Recent[n]))
                                 : QString();
        ini.WriteString(section, MistakeKey(n), text);
    }
    ini.Commit();
}
