#pragma once
// The installer's list of the files it installed into a folder, kept there as "lvsetup.lst":
// each file's name, size and SHA-256 checksum as it left the installer. It writes over and
// removes only a file on the list whose content is still what it installed.
//
// An install writes the list before its first copy, marked unfinished and naming every file
// about to be copied as it will be, and marks it finished after the last one: a copy killed
// half-way leaves a list that still knows what it copied. The list ends in a checksum of its
// own, so that a cut or changed list is refused rather than half believed.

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
    // when it is there but is no plain file, cannot be read or is damaged.
    static InstalledList Read(const QString& dir);

    bool Found() const { return Present; }
    // False for the list of an install that has not come to its end.
    bool Finished() const { return Complete; }
    const QList<InstalledFile>& Files() const { return Entries; }
    // Whether any entry has this name, in any letter case.
    bool Lists(const QString& name) const;
    // Whether the file of that name in dir is as one of its entries says it was installed.
    bool Unchanged(const QString& dir, const QString& name) const;

    // Lists the file name in dir as it is now, in the place of any entry of that name.
    void Add(const QString& dir, const QString& name);
    // Lists the file at source as what name is about to become, beside any entry it has.
    void Plan(const QString& source, const QString& name);
    void Remove(const QString& name);

    // Saves the list into dir for good, finished or not. Throws PlatformError.
    void Write(const QString& dir, bool finished = true) const;

  private:
    bool Present = false;
    bool Complete = true;
    QList<InstalledFile> Entries;
};

} // namespace lvsetup
