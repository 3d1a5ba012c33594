#pragma once
// The installer's list of the files it installed into a folder, kept there as "lvsetup.lst":
// each file's name, size and SHA-256 checksum as it left the installer. It writes over and
// removes only a file on the list whose content is still what it installed.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace lvsetup {

inline constexpr auto InstalledListName = "lvsetup.lst";

struct InstalledFile {
    QString Name; // as it is named in the folder
    qint64 Size = 0;
    QByteArray Sha256; // in hexadecimal
};

// The size and checksum of the regular file name in dir (a link is not followed); none when
// there is no such file.
std::optional<InstalledFile> Fingerprint(const QString& dir, const QString& name);

class InstalledList {
  public:
    // The list in dir; an empty one, not Found(), when there is none. Throws PlatformError
    // when it is there but cannot be read.
    static InstalledList Read(const QString& dir);

    bool Found() const { return Present; }
    const QList<InstalledFile>& Files() const { return Entries; }
    // The entry of a name in any letter case.
    const InstalledFile* Find(const QString& name) const;
    // Whether the file of that entry is in dir as it was installed.
    static bool Unchanged(const QString& dir, const InstalledFile& file);

    // Lists the file name in dir as it is now, in the place of any entry of that name.
    void Add(const QString& dir, const QString& name);
    void Remove(const QString& name);

    // Saves the list into dir for good. Throws PlatformError.
    void Write(const QString& dir) const;

  private:
    bool Present = false;
    QList<InstalledFile> Entries;
};

} // namespace lvsetup
