/*
 * Keeps each player's hit counts and statistics in one section of an ini file, sealed with a
 * checksum. A save reads the file anew under the lock, replaces one section's values and commits;
 * a load takes no lock and computes the checksum again from what it read. Both find the section
 * through PlayerSection, so a change to its naming would leave earlier records unfound.
 */
#include "game/records/player_record.h"

#include "game/records/record_lock.h"
#include "platform/ini_file.h"

#include <optional>

namespace {

bool HeldApart(const QString& name) {
    if (name.startsWith(u'~') || name.startsWith(u' ') || name.endsWith(u' '))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // Lower case is turned away so that ANNA and Anna get sections that differ in more than
        // letter case.
        if (u < 0x20 || u > 0x7E || (u >= 'a' && u <= 'z') || u == '[' || u == ']')
            return false;
    }
    return true;
}

QString ComboKey(int n) {
    return QStringLiteral("COMBO%1").arg(n);
}
QString StatsKey(int n) {
    return QStringLiteral("STATS%1").arg(n);
}
const QString ChecksumKey = QStringLiteral("CHECKSUM");

// The hit count in a "COMBO" value: the number before the first comma.
std::optional<std::int32_t> HitCountOf(const QString& value) {
    const qsizetype comma = value.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    return ParseProfileInteger(value.left(comma).toStdString());
}

} // namespace

QString PlayerSection(const QString& name) {
    if (HeldApart(name))
        return name;
    QString section = QStringLiteral("~");
    // Four digits for every code unit keep the codes apart without a separator: Anna becomes
    // ~0041006E006E0061.
    for (const QChar c : name)
        section += QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
    return section;
}

std::string LoadPlayerRecord(const QString& path, const QString& name, ComboTable& table,
                             PlayerStats& stats) {
    // A missing file reads as an empty one; whatever else stands there says what it is.
    const IniFile ini(path, IniValues::AsProfile);
    const QString section = PlayerSection(name);
    bool readable = true;
    for (int n = 0; n < ComboCount; ++n) {
        const auto count =
            HitCountOf(ini.ReadString(section, ComboKey(n), QStringLiteral("0,0,0")));
        // A missing key reads as "0,0,0" and is fine; a value without a comma or number counts as
        // 0 below, and this flag alone makes sure it fails the record.
        readable = readable && count.has_value();
        table[n].HitCount = static_cast<std::int16_t>(count.value_or(0));
    }
    for (int n = 0; n < 4; ++n)
        stats[n] = ini.ReadInteger(section, StatsKey(n), 0);
    const std::int32_t checksum = ini.ReadInteger(section, ChecksumKey, 0);
    if (readable && checksum == RecordChecksum(table, stats, name.toStdString()))
        return std::string();
    // Both already hold the values just read, so they are cleared before the refused lines are
    // returned.
    ResetPlayerRecord(table, stats);
    return ini.SectionLines(section);
}

void SavePlayerRecord(const QString& path, const QString& name, const ComboTable& table,
                      const PlayerStats& stats, FileLock::Clock::time_point lockWaitEnd) {
    const RecordSaveLock lock(path, lockWaitEnd);
    IniFile ini(path, IniValues::AsProfile);
    const QString section = PlayerSection(name);
    // HitCountOf needs the comma after the count.
    for (int n = 0; n < ComboCount; ++n)
        ini.WriteString(section, ComboKey(n), QStringLiteral("%1,0,0").arg(table[n].HitCount));
    for (int n = 0; n < 4; ++n)
        ini.WriteInteger(section, StatsKey(n), stats[n]);
    ini.WriteInteger(section, ChecksumKey, RecordChecksum(table, stats, name.toStdString()));
    ini.Commit();
}

void ResetPlayerRecord(ComboTable& table, PlayerStats& stats) {
    for (ComboEntry& entry : table)
        entry.HitCount = 0;
    stats.fill(0);
}
