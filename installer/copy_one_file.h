#pragma once
// Copies one file of the distribution into the destination. The copy is written under a
// temporary name beside its final one and renamed into place only when every byte is on disk,
// so a failure never leaves a partial file, and an older copy survives it.

#include <QString>

#include <cstdint>

namespace lvsetup {

inline constexpr std::int32_t CopyChunkSize = 8192;

// Keeps the source's modification time to the nanosecond and its permission bits, the
// owner's write added (less the umask). Throws PlatformError "Cannot open file <source>", "Cannot
// create file <dest>", or an error naming the file for a failed read or write.
void CopyOneFile(const QString& source, const QString& dest);

} // namespace lvsetup
