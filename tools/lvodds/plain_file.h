#pragma once
// The few file operations a checkpoint needs, on plain POSIX calls: a file is only ever opened
// as a regular file of its own name (a final symbolic link is not followed, and nothing waits
// on a FIFO or a device put in its place), replaced whole through a new file of a name no other
// program holds, and kept from a second run by a lock. Each failure throws
// std::runtime_error with the reason in words.

#include <optional>
#include <string>
#include <sys/types.h>

// The file's bytes, or none when there is no such file; more than limit bytes is an error.
std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t limit);

// Throws when path, a file that exists, is not a regular file this program may write.
void CheckPlainFileWritable(const std::string& path);

// Replaces the file at path by one holding text, or makes it: the text goes to a new file
// beside it (made with O_EXCL, so never one that exists, a link or a FIFO), flushed to the
// disk and renamed over path, so that a stop at any moment leaves the old file or the new one.
// The new file keeps the old one's permissions.
void ReplacePlainFile(const std::string& path, const std::string& text);

// The temporary name ReplacePlainFile tries at attempt n (0, 1, ...) in this process.
std::string TemporaryNameOf(const std::string& path, int attempt);

// An exclusive lock on the file at path, made when missing, held while the object lives and
// the file removed when it ends.
class PlainFileLock {
  public:
    // Throws when path is not a regular file that can be made or opened; a lock another
    // program holds is no error but a lock not Held().
    explicit PlainFileLock(const std::string& path);
    ~PlainFileLock();
    PlainFileLock(const PlainFileLock&) = delete;
    PlainFileLock& operator=(const PlainFileLock&) = delete;

    // False when another program holds the lock.
    bool Held() const { return Fd >= 0; }

  private:
    std::string Path;
    int Fd = -1;
};
