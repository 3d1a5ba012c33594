/*
 * Keeps a text file in the destination folder that tells which files were put there and what they
 * held. Read loads it, Find and Unchanged tell whether a file is still as installed, Add and
 * Remove alter the list in memory, and only Write puts it on disk. Entries and later checks both
 * come from Fingerprint, so they can be compared directly.
 */
#include "installer/installed_list.h"

#include <QCoreApplication>

#include "platform/platform_error.h"
#include "platform/regular_file.h"
#include "platform/temporary_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>

namespace lvsetup {

namespace {

// Larger than any file the installer copies, and small enough to read whole.
constexpr qint64 LargestListed = qint64(1) << 30;

QString ListPath(const QString& dir) {
    return QDir(dir).filePath(QString::fromLatin1(InstalledListName));
}

} // namespace

std::optional<InstalledFile> Fingerprint(const QString& dir, const QString& name) {
    RegularFile file(QFile::encodeName(QDir(dir).filePath(name)), O_RDONLY);
    QByteArray bytes;
    if (!file.Open() || !file.ReadAll(bytes, LargestListed))
        return std::nullopt;
    // The size is the count of bytes read, so it belongs to the same content as the checksum.
    return InstalledFile{name, bytes.size(),
                         QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()};
}

InstalledList InstalledList::Read(const QString& dir) {
    InstalledList list;
    const QString path = ListPath(dir);
    const QFileInfo entry(path);
    // exists() follows links and denies a dangling one; asking isSymLink() too keeps such an entry
    // from passing for a missing list.
    if (!entry.exists() && !entry.isSymLink())
        return list;
    RegularFile file(QFile::encodeName(path), O_RDONLY);
    QByteArray bytes;
    if (!file.Open() || !file.ReadAll(bytes, LargestListed))
        throw PlatformError(QCoreApplication::translate("PlatformError", "Cannot read %1: %2")
                                .arg(path, file.Reason()));
    list.Present = true;
    // "<size> <checksum> <name>", the name last so that it may hold blanks.
    for (const QByteArray& line : bytes.split('\n')) {
        // In "12 ab34 my file.txt" first is 2 and second 7, so the size is 12, the checksum ab34
        // and the name all from 8 on. Lines without two blanks, such as the empty piece after the
        // last newline, are skipped.
        const qsizetype first = line.indexOf(' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        if (second < 0)
            continue;
        bool number = false;
        const qint64 size = line.left(first).toLongLong(&number);
        const QString name = QString::fromUtf8(line.mid(second + 1));
        // Names are joined to the folder's path, so one with a separator would point elsewhere
        // than at the folder's own files.
        if (number && !name.isEmpty() && !name.contains(u'/'))
            list.Entries.append({name, size, line.mid(first + 1, second - first - 1)});
    }
    return list;
}

// The pointer leads into Entries and holds only until the next Add or Remove.
const InstalledFile* InstalledList::Find(const QString& name) const {
    for (const InstalledFile& file : Entries)
        if (file.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &file;
    return nullptr;
}

bool InstalledList::Unchanged(const QString& dir, const InstalledFile& file) {
    const auto now = Fingerprint(dir, file.Name);
    // A file that is gone or cannot be read counts as changed.
    return now && now->Size == file.Size && now->Sha256 == file.Sha256;
}

void InstalledList::Add(const QString& dir, const QString& name) {
    // The old entry goes first, so a file that cannot be read ends up unlisted rather than listed
    // with stale values.
    Remove(name);
    if (const auto file = Fingerprint(dir, name))
        Entries.append(*file);
}

void InstalledList::Remove(const QString& name) {
    Entries.removeIf([&](const InstalledFile& file) {
        return file.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

void InstalledList::Write(const QString& dir) const {
    QByteArray bytes;
    for (const InstalledFile& file : Entries)
        bytes +=
            QByteArray::number(file.Size) + ' ' + file.Sha256 + ' ' + file.Name.toUtf8() + '\n';
    const QString path = ListPath(dir);
    TemporaryFile list(path, 0666);
    if (!list.Open())
        throw PlatformError(
            QCoreApplication::translate("PlatformError", "Cannot create file %1: %2")
                .arg(path, SystemReason(list.Error())));
    if (!list.WriteAll(bytes.constData(), std::size_t(bytes.size())) ||
        !list.Commit(QFile::encodeName(path)))
        throw PlatformError(
            QCoreApplication::translate("PlatformError", "Cannot create file %1: %2")
                .arg(path, SystemReason(errno)));
}

} // namespace lvsetup
