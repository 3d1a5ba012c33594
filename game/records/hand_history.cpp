/*
 * Reads and rewrites the text file of played hands. A save takes the lock, reads the file again,
 * sets refused lines aside, appends its own hands, drops the oldest above the limit and puts a
 * finished temporary file in the old one's place. Since it reads under the lock, hands that
 * another game saved in the meantime are part of the new text.
 */
#include "game/records/hand_history.h"

#include "game/records/record_lock.h"
#include "game/records/rejected_record.h"
#include "platform/own_link.h"
#include "platform/platform_error.h"
#include "platform/regular_file.h"
#include "platform/temporary_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far above the longest line the game writes, times the hands kept.
constexpr qint64 MaxLineBytes = 512;
// With 100,000 hands kept this comes to 51,200,000 bytes.
constexpr qint64 MaxFileBytes = MaxLineBytes * static_cast<qint64>(MaxHistoryHands);

// Callers mark what with QT_TRANSLATE_NOOP, since the translation tools cannot find a text that
// reaches translate() as a variable.
[[noreturn]] void Fail(const char* what, const QString& path, const QString& reason) {
    throw PlatformError(QCoreApplication::translate("PlatformError", what).arg(path, reason));
}

} // namespace

HandHistory ReadHandHistory(const QString& path) {
    HandHistory history;
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    // Only ENOENT counts as an empty history. lstat looks at the entry itself, so a link whose
    // target is gone does not pass for a missing file.
    if (::lstat(name.constData(), &entry) != 0 && errno == ENOENT)
        return history;
    RegularFile file(OwnLinkTarget(name), O_RDONLY);
    QByteArray bytes;
    if (!file.Open() || !file.ReadAll(bytes, MaxFileBytes))
        Fail(QT_TRANSLATE_NOOP("PlatformError", "Unable to read %1: %2"), path, file.Reason());
    if (bytes.size() > MaxFileBytes)
        throw PlatformError(QCoreApplication::translate(
                                "PlatformError", "Unable to read %1: it is larger than %2 bytes")
                                .arg(path)
                                .arg(MaxFileBytes));
    for (const QByteArray& line : bytes.split('\n')) {
        // Saved text ends in a line break, so the split yields an empty last piece, which is no
        // damage.
        if (line.isEmpty())
            continue;
        const std::string_view text(line.constData(), static_cast<std::size_t>(line.size()));
        if (const auto hand = line.size() <= MaxLineBytes ? ParseHandLine(text) : std::nullopt)
            history.Hands.push_back(*hand);
        else
            history.Damaged.emplace_back(text);
    }
    return history;
}

std::vector<HandLine> HandsOf(const HandHistory& history, const std::string& section) {
    std::vector<HandLine> hands;
    for (const HandLine& hand : history.Hands)
        if (hand.Player == section)
            hands.push_back(hand);
    return hands;
}

void SaveHandHistory(const QString& path, const QString& dir, const std::vector<HandLine>& hands,
                     FileLock::Clock::time_point lockWaitEnd) {
    if (hands.empty())
        return;
    const RecordSaveLock lock(path, lockWaitEnd);
    HandHistory history = ReadHandHistory(path);
    if (!history.Damaged.empty()) {
        std::string refused;
        for (const std::string& line : history.Damaged)
            refused += line + '\n';
        KeepRejectedRecord(dir, refused, RejectedHistoryPrefix, QStringLiteral(".txt"));
    }
    history.Hands.insert(history.Hands.end(), hands.begin(), hands.end());
    // With 99,990 hands on disk and 25 new ones, from is 15 and the 15 oldest are left out. The
    // comparison comes first because the unsigned difference would wrap round below the limit.
    const std::size_t from =
        history.Hands.size() > MaxHistoryHands ? history.Hands.size() - MaxHistoryHands : 0;
    std::string bytes;
    for (std::size_t i = from; i < history.Hands.size(); ++i)
        bytes += HandLineText(history.Hands[i]) + '\n';

    // Read just now: a link is the player's own, and the file it points at is replaced.
    const QByteArray finalName =
        OwnLinkTarget(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
    struct stat existing {};
    const bool exists = ::lstat(finalName.constData(), &existing) == 0;
    TemporaryFile temporary(QFile::decodeName(finalName), 0666);
    if (!temporary.Open())
        Fail(QT_TRANSLATE_NOOP("PlatformError", "Unable to write to %1: %2"), path,
             SystemReason(temporary.Error()));
    // The old file's permission bits go onto the new one before it takes the name; the mask drops
    // the file type from st_mode.
    if ((exists && ::fchmod(temporary.Descriptor(), existing.st_mode & 07777) != 0) ||
        !temporary.WriteAll(bytes.data(), bytes.size()) || !temporary.Commit(finalName))
        Fail(QT_TRANSLATE_NOOP("PlatformError", "Unable to write to %1: %2"), path,
             SystemReason(errno));
}
