#pragma once
// The history of hands, beside the player records: one line per hand of every player (as
// rules/hand_line.h writes it), oldest first, the newest MaxHistoryHands kept. A save adds a
// run's hands to what is on disk, under the records' lock, and writes the file whole or not at
// all; a line that fails its checksum is refused, and kept in a file of its own beside the
// records ("History-rejected-<date>-<time>.txt") before the save leaves it out.

#include "platform/file_lock.h"
#include "rules/hand_line.h"

#include <QString>

#include <string>
#include <vector>

inline const QString HandHistoryFileName = QStringLiteral("History.txt");
inline const QString RejectedHistoryPrefix = QStringLiteral("History-rejected-");
inline constexpr std::size_t MaxHistoryHands = 100'000;

struct HandHistory {
    std::vector<HandLine> Hands;
    std::vector<std::string> Damaged; // the lines refused, as read
};

// A missing file is an empty history. Throws PlatformError "Unable to read <path>: <reason>"
// for an entry that is no regular file of its own, or a file that cannot be read or is larger
// than any history the game writes.
HandHistory ReadHandHistory(const QString& path);

// The hands of the player whose record section this is, oldest first.
std::vector<HandLine> HandsOf(const HandHistory& history, const std::string& section);

// Adds hands to the file at path, its lock waited for until lockWaitEnd. On failure the file is
// as it was and PlatformError "Unable to write to <path>: <reason>" is thrown.
void SaveHandHistory(const QString& path, const QString& dir, const std::vector<HandLine>& hands,
                     FileLock::Clock::time_point lockWaitEnd = FileLock::WaitEnd());
