#pragma once
// The hidden file a save writes before renaming it over its target: "." + the target's name +
// "." + eight hexadecimal digits, in the target's folder, locked by its writer for as long as
// it is open. A leftover is such a file that no writer holds: a save that was killed.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <sys/types.h>

class TemporaryFile {
  public:
    // Creates and locks a new temporary file for target; Open() is false when it cannot be.
    TemporaryFile(const QString& target, mode_t mode);
    // Closes the file and removes it unless it was renamed into place.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Open() const { return Fd >= 0; }
    // The errno value of a failed creation.
    int Error() const { return OpenError; }
    int Descriptor() const { return Fd; }
    const QByteArray& Path() const { return TempPath; }
    // Writes all of the bytes, checking each write's count; false on a shortfall, errno set
    // (ENOSPC for a write that took nothing).
    bool WriteAll(const char* data, std::size_t size);
    // Renames the file over target and closes it; false, with the file removed, on failure.
    bool RenameOver(const QByteArray& target);
    // Puts the written file in target's place for good: its data on the disk first, so that a
    // crash never leaves target short, then the rename, then the rename itself made durable.
    // False, with the file removed, target untouched and errno set, when the data or the
    // rename fails.
    bool Commit(const QByteArray& target);

  private:
    QByteArray TempPath;
    int Fd = -1;
    int OpenError = 0;
};

// Whether path still names the file open on fd (a lock taken on a file that was removed or
// replaced meanwhile holds nothing).
bool FileStillNamed(int fd, const QByteArray& path);

// Removes the file at path when it is a plain file that no other open file has locked (its
// writer or holder is gone); true when it was removed.
bool RemoveIfUnlocked(const QByteArray& path);

// Removes from dir the leftovers of saves of the named files (names match in any letter case)
// and nothing else: not a file another running program is writing, not a link, not a folder.
// The count removed.
int RemoveLeftovers(const QString& dir, const QStringList& targetNames);
