/*
 * Keeps the record of what was installed as lines of text and tells whether a file on disk still
 * matches it. Read parses the file into entries and throws on anything malformed; Write turns the
 * entries back into the same form, heading first and checksum last. Between the two, Plan and Add
 * put entries in and Remove takes them out, in memory only, so nothing lasts until Write is
 * called. Names are matched without regard to letter case, and one name may have several entries.
 */
#include "installer/installed_list.h"

#include <QCoreApplication>

#include "platform/platform_error.h"
#include "platform/regular_file.h"
#include "platform/temporary_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace lvsetup {

namespace {

// Larger than any file the installer copies, and small enough to read whole.
constexpr qint64 LargestListed = qint64(1) << 30;
// Each list is far smaller.
constexpr qint64 LargestList = qint64(1) << 20;

// Read takes the start "lvsetup list " as the sign that a heading and a checksum are there, then
// wants the whole line to equal one of these two. A heading with another start would be parsed as
// an entry.
constexpr auto FinishedHeader = "lvsetup list 2 finished";
constexpr auto UnfinishedHeader = "lvsetup list 2 unfinished";
constexpr auto ChecksumPrefix = "sha256 ";

QString ListPath(const QString& dir) {
    return QDir(dir).filePath(QString::fromLatin1(InstalledListName));
}

// toHex gives 64 lower-case digits, the only form ParseEntry accepts.
QByteArray Sha256(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// "<size> <checksum> <name>", the name last so that it may hold blanks.
std::optional<InstalledFile> ParseEntry(const QByteArray& line) {
    // Only the first two blanks separate. In "12 <64 digits> read me.txt" they stand at 2 and 67,
    // so the checksum is the 67 - 2 - 1 = 64 bytes between them and the name is all from 68 on.
    const qsizetype first = line.indexOf(' ');
    const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
    if (second < 0)
        return std::nullopt;
    bool number = false;
    const qint64 size = line.left(first).toLongLong(&number);
    const QByteArray sha = line.mid(first + 1, second - first - 1);
    const QString name = QString::fromUtf8(line.mid(second + 1));
    const bool hex = sha.size() == 64 && std::all_of(sha.begin(), sha.end(), [](char c) {
                         return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                     });
    // Callers join the name to the folder and may remove that path, so it must be one plain
    // component: a slash or ".." would lead out of the folder.
    if (!number || size < 0 || !hex || name.isEmpty() || name.contains(u'/') || name == u"." ||
        name == u"..")
        return std::nullopt;
    return InstalledFile{name, size, sha};
}

[[noreturn]] void Refuse(const QString& path, const QString& reason) {
    throw PlatformError(
        QCoreApplication::translate("PlatformError", "Cannot read %1: %2").arg(path, reason));
}

} // namespace

std::optional<InstalledFile> Fingerprint(const QString& dir, const QString& name) {
    RegularFile file(QFile::encodeName(QDir(dir).filePath(name)), O_RDONLY);
    QByteArray bytes;
    if (!file.Open() || !file.ReadAll(bytes, LargestListed))
        return std::nullopt;
    return InstalledFile{name, bytes.size(), Sha256(bytes)};
}

InstalledList InstalledList::Read(const QString& dir) {
    InstalledList list;
    const QString path = ListPath(dir);
    // exists() follows links and is false for one whose target is gone. Asking isSymLink() too
    // sends such a link on to Open instead of letting it pass for no list.
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink())
        return list;
    RegularFile file(QFile::encodeName(path), O_RDONLY);
    QByteArray bytes;
    if (!file.Open() || !file.ReadAll(bytes, LargestList))
        Refuse(path, file.Reason());
    if (bytes.size() > LargestList)
        Refuse(path, QCoreApplication::translate("PlatformError", "it is too large"));
    const QString damaged = QCoreApplication::translate("PlatformError", "the list is damaged");
    QList<QByteArray> lines = bytes.split('\n');
    // Each line ends in a newline, so a whole list splits with one empty piece at its end.
    // Anything else there is a line cut short.
    if (lines.isEmpty() || !lines.takeLast().isEmpty())
        Refuse(path, damaged);
    const bool headed = !lines.isEmpty() && lines.first().startsWith("lvsetup list ");
    if (headed) {
        // The checksum covers every byte before its own line.
        const QByteArray last = lines.isEmpty() ? QByteArray() : lines.takeLast();
        // Leaves out the last line and its newline: of 200 bytes with a 71-byte checksum line, the
        // first 200 - 71 - 1 = 128 are covered. A list cut down to its heading has that heading
        // taken as the last line and fails the prefix test.
        const qsizetype covered = bytes.size() - last.size() - 1;
        if (!last.startsWith(ChecksumPrefix) || last.mid(qsizetype(std::strlen(ChecksumPrefix))) !=
                                                    Sha256(QByteArrayView(bytes).first(covered)))
            Refuse(path, damaged);
        const QByteArray header = lines.takeFirst();
        if (header != FinishedHeader && header != UnfinishedHeader)
            Refuse(path, damaged);
        list.Complete = header == FinishedHeader;
    }
    // A list without a heading is an older installer's: finished, each line an entry.
    for (const QByteArray& line : std::as_const(lines)) {
        const auto listed = ParseEntry(line);
        if (!listed)
            Refuse(path, damaged);
        list.Entries.append(*listed);
    }
    list.Present = true;
    return list;
}

bool InstalledList::Lists(const QString& name) const {
    return std::any_of(Entries.begin(), Entries.end(), [&](const InstalledFile& file) {
        return file.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// One matching entry is enough. After Plan a name can have its old and its new entry, so the file
// passes both before and after its copy. A file that cannot be fingerprinted counts as changed.
bool InstalledList::Unchanged(const QString& dir, const QString& name) const {
    if (!Lists(name))
        return false;
    const auto now = Fingerprint(dir, name);
    return now && std::any_of(Entries.begin(), Entries.end(), [&](const InstalledFile& file) {
               return file.Name.compare(name, Qt::CaseInsensitive) == 0 && file.Size == now->Size &&
                      file.Sha256 == now->Sha256;
           });
}

// All entries of the name go first, planned ones included; if the file then cannot be read, the
// name is left unlisted.
void InstalledList::Add(const QString& dir, const QString& name) {
    Remove(name);
    if (const auto file = Fingerprint(dir, name))
        Entries.append(*file);
}

void InstalledList::Plan(const QString& source, const QString& name) {
    const QFileInfo from(source);
    // The fingerprint carries the source's own file name, so it is replaced by the name the copy
    // will have in the folder.
    if (auto file = Fingerprint(from.path(), from.fileName())) {
        file->Name = name;
        Entries.append(*file);
    }
}

void InstalledList::Remove(const QString& name) {
    Entries.removeIf([&](const InstalledFile& file) {
        return file.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

void InstalledList::Write(const QString& dir, bool finished) const {
    QByteArray bytes = QByteArray(finished ? FinishedHeader : UnfinishedHeader) + '\n';
    for (const InstalledFile& file : Entries)
        bytes +=
            QByteArray::number(file.Size) + ' ' + file.Sha256 + ' ' + file.Name.toUtf8() + '\n';
    // The sum is taken before this line is appended, so it covers the heading and the entries, the
    // same bytes Read checks.
    bytes += QByteArray(ChecksumPrefix) + Sha256(bytes) + '\n';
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
