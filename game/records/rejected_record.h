#pragma once
// A player's record that failed its checksum starts anew, silently; what it held is kept, as it
// was read, in a file of its own beside the records before the save at close writes over it, so
// that a record damaged on the disk can still be looked at and mended. One file per rejection,
// never overwritten: "Player-rejected-<date>-<time>.ini", with "-2", "-3" ... when one of that
// name is there already.

#include <QString>

#include <string>

inline const QString RejectedRecordPrefix = QStringLiteral("Player-rejected-");

// Writes section into a new file in dir and returns its path. Throws PlatformError
// "Unable to write to <path>: <reason>" when it cannot. Other files keep what they refused so
// under a prefix and an extension of their own.
QString KeepRejectedRecord(const QString& dir, const std::string& section,
                           const QString& prefix = RejectedRecordPrefix,
                           const QString& extension = QStringLiteral(".ini"));
