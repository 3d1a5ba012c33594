#pragma once
// The file of judged holds, beside the player records: one section per player, under the same
// section name as in the player record file, with the figures of every run, those of the run
// that saved last, and the latest mistakes. The player record file is not touched.

#include "platform/file_lock.h"
#include "rules/play_judge.h"

#include <QString>

// The file's name in the records' folder.
inline const QString PlayRecordFileName = QStringLiteral("Decisions.ini");

// The figures of name for a new run: every run so far, and nothing yet in this run. A player
// without a section, or a file that is missing, gives all zeros; an unreadable value counts as
// nothing.
PlayFigures LoadPlayRecord(const QString& path, const QString& name);

// Stores the figures of name, this run's as the last run's; other players' sections stay as
// they are on disk. The file's lock is waited for until lockWaitEnd.
void SavePlayRecord(const QString& path, const QString& name, const PlayFigures& figures,
                    FileLock::Clock::time_point lockWaitEnd = FileLock::WaitEnd());
