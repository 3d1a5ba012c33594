#pragma once
// An INI file opened for one load or save. It reads the whole file when opened (a missing file
// is an empty one); writes change the text in memory, keeping every other byte; Commit puts
// the changes on disk atomically. Uncommitted changes are dropped when the object goes away.
//
// Text is Windows-1252, as the old program wrote it, or UTF-8 in a file that starts with the
// UTF-8 byte order mark (a value that is not valid UTF-8 there is read as Windows-1252). A
// write of text the file's encoding cannot hold fails. A line may be of any length; a file over
// MaxFileBytes is refused with a PlatformError, on reading and writing, and so is an entry that
// is not a regular file (a FIFO, a device, a link but one of the player's own to a regular file,
// see own_link.h): it is never followed or waited on. A save through the player's own link
// replaces the file it points at, and the link stays; a link that points at nothing reads as
// a missing file, and is refused on saving.

#include "platform/ini_text.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// How much of a value is read: the old profile routines kept its first ProfileValueLength
// characters, and the files they wrote are read so; the game's newer files keep values whole.
enum class IniValues { Whole, AsProfile };

class IniFile {
  public:
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;
    static constexpr qsizetype ProfileValueLength = 255;

    explicit IniFile(const QString& path, IniValues values = IniValues::Whole);

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Decimal, or hexadecimal after "0x"; unreadable or out of range gives the default.
    std::int32_t ReadInteger(const QString& section, const QString& key,
                             std::int32_t defaultValue) const;
    // Read as an integer; true when not zero.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

    // The section's lines as read, in the file's bytes; empty when there is none.
    std::string SectionLines(const QString& section) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, std::int32_t value);
    // Written "1" or "0".
    void WriteBool(const QString& section, const QString& key, bool value);

    // Writes a temporary file beside the file, checks every byte of it on disk and renames it
    // over the file. On failure the file is as it was, no temporary file is left, and
    // PlatformError "Unable to write to <path>: <reason>" is thrown. Does nothing without changes.
    void Commit();

  private:
    QString Decode(std::string_view bytes) const;
    std::optional<std::string> Encode(const QString& text) const;
    std::optional<std::string_view> Find(const QString& section, const QString& key) const;
    [[noreturn]] void FailWrite(const QString& reason) const;

    QString Path;
    IniValues Values;
    std::string Original;
    IniText Text;
    bool Utf8 = false;
};
