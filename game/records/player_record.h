#pragma once
// The player record file: one section per player with the ten hit counts, the four statistics
// and a checksum over them and the name. A damaged record reads as all zeros.

#include "platform/file_lock.h"
#include "rules/pay_table.h"
#include "rules/player_checksum.h"

#include <QString>

#include <string>

inline const QString PlayerFileName = QStringLiteral("Player.ini");

// The section a name is stored under: the name itself when the file format holds it apart from
// every other name (printable ASCII without lower-case letters, "[", "]", a leading "~" or a
// blank at either end),
// else "~" and the name's UTF-16 code units in upper-case hexadecimal.
QString PlayerSection(const QString& name);

// Fills the hit counts of table and stats from the record of name, or zeros them. A record that
// is there but fails its checksum is returned, its lines as read, so that it can be kept
// before a save writes over it; otherwise the result is empty.
std::string LoadPlayerRecord(const QString& path, const QString& name, ComboTable& table,
                             PlayerStats& stats);

// Stores the record of name; other players' sections stay as they are on disk, even when
// another copy of the game saved them since this one started. The file's lock is waited for
// until lockWaitEnd.
void SavePlayerRecord(const QString& path, const QString& name, const ComboTable& table,
                      const PlayerStats& stats,
                      FileLock::Clock::time_point lockWaitEnd = FileLock::WaitEnd());

// All hit counts and statistics zero.
void ResetPlayerRecord(ComboTable& table, PlayerStats& stats);
