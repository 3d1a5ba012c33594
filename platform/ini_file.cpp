/*
 * Reads an INI file whole into two copies: Original, the bytes last known to be on disk, and Text,
 * which the writes change. Lookups turn section and key into the file's encoding, search Text and
 * decode what they find. Commit compares the two copies and, when they differ, replaces the file
 * through a temporary one. Failures to read, write or encode a written text are thrown as
 * PlatformError.
 */
#include "platform/ini_file.h"

#include "platform/own_link.h"
#include "platform/platform_error.h"
#include "platform/regular_file.h"
#include "platform/temporary_file.h"
#include "platform/windows_1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <fcntl.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes bytes to a new file beside target (beside the file a link of the player's own points
// at) and renames it over that; the reason on any failure, with the temporary file removed and
// target untouched, else empty.
QString ReplaceFile(const QString& target, const std::string& bytes) {
    // The link is resolved first, since a rename onto the link's own name would replace the link.
    const QByteArray finalName =
        OwnLinkTarget(QFile::encodeName(QFileInfo(target).absoluteFilePath()));

    // lstat, not stat: a link that is still there after the resolving shows as a link, and is
    // refused below as not regular.
    struct stat existing {};
    const bool exists = ::lstat(finalName.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return NotRegularReason(finalName);
    // A rename asks for write permission on the directory only, so without this check a read-only
    // file would be replaced.
    if (exists && ::access(finalName.constData(), W_OK) != 0)
        return SystemReason(errno);

    TemporaryFile temporary(QFile::decodeName(finalName), 0666);
    if (!temporary.Open())
        return SystemReason(temporary.Error());
    const int fd = temporary.Descriptor();
    // The permission bits of the old file and all the bytes are in place before Commit gives the
    // file its final name.
    if ((exists && ::fchmod(fd, existing.st_mode & 07777) != 0) ||
        !temporary.WriteAll(bytes.data(), bytes.size()) || !temporary.Commit(finalName))
        return SystemReason(errno);
    return QString();
}

} // namespace

IniFile::IniFile(const QString& path, IniValues values) : Path(path), Values(values) {
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    // Original and Text stay empty and Utf8 false here, so a file that starts out missing is
    // written as Windows-1252.
    if ((::lstat(name.constData(), &entry) != 0 && errno == ENOENT) || IsDanglingLink(name))
        return;
    RegularFile file(OwnLinkTarget(name), O_RDONLY);
    QByteArray bytes;
    if (!file.Open() || !file.ReadAll(bytes, static_cast<qint64>(MaxFileBytes)))
        throw PlatformError(QCoreApplication::translate("PlatformError", "Unable to read %1: %2")
                                .arg(path, file.Reason()));
    if (static_cast<std::size_t>(bytes.size()) > MaxFileBytes)
        throw PlatformError(QCoreApplication::translate(
                                "PlatformError", "Unable to read %1: it is larger than %2 bytes")
                                .arg(path)
                                .arg(MaxFileBytes));
    Original = bytes.toStdString();
    Text = IniText(Original);
    Utf8 = Original.starts_with(Utf8ByteOrderMark);
}

QString IniFile::Decode(std::string_view bytes) const {
    if (Utf8) {
        // Stateless makes a sequence cut off at the end an error, instead of keeping it for a next
        // call; the value then falls through to Windows-1252.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (!utf8.hasError())
            return text;
    }
    return DecodeWindows1252(bytes);
}

// Empty when the file's encoding lacks a character of text: a lookup then finds nothing, and a
// write throws.
std::optional<std::string> IniFile::Encode(const QString& text) const {
    if (Utf8)
        return text.toUtf8().toStdString();
    return EncodeWindows1252(text);
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const auto value = Find(section, key);
    if (!value)
        return defaultValue;
    QString text = Decode(*value);
    if (Values == IniValues::AsProfile) {
        // Characters, not UTF-16 units: a pair of surrogates is one.
        qsizetype units = 0;
        // For 300 plain characters units stops at 255; if the first character is a surrogate pair
        // it stops at 256, so no pair is cut in half.
        for (qsizetype kept = 0; kept < ProfileValueLength && units < text.size(); ++kept)
            units += text[units].isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
        text.truncate(units);
    }
    return text;
}

std::int32_t IniFile::ReadInteger(const QString& section, const QString& key,
                                  std::int32_t defaultValue) const {
    const auto value = Find(section, key);
    if (!value)
        return defaultValue;
    // A number is ASCII: its characters are its bytes.
    const std::string_view kept =
        Values == IniValues::AsProfile ? value->substr(0, std::size_t(ProfileValueLength)) : *value;
    // The whole of the kept value must be a number: "12px" gives the default, not 12.
    return ParseProfileInteger(kept).value_or(defaultValue);
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::string IniFile::SectionLines(const QString& section) const {
    const auto bytes = Encode(section);
    // Searches Original, not Text, so writes show here only after a successful Commit.
    return bytes ? IniText(Original).SectionLines(*bytes) : std::string();
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const auto sectionBytes = Encode(section);
    const auto keyBytes = Encode(key);
    const auto valueBytes = Encode(value);
    // Set changes nothing when it refuses, so Text is as before when this throws.
    if (!sectionBytes || !keyBytes || !valueBytes ||
        !Text.Set(*sectionBytes, *keyBytes, *valueBytes))
        FailWrite(QCoreApplication::translate("PlatformError", "the text does not fit the file"));
}

void IniFile::WriteInteger(const QString& section, const QString& key, std::int32_t value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// The view points into Text and is good only until the next write.
std::optional<std::string_view> IniFile::Find(const QString& section, const QString& key) const {
    const auto sectionBytes = Encode(section);
    const auto keyBytes = Encode(key);
    if (!sectionBytes || !keyBytes)
        return std::nullopt;
    return Text.Find(*sectionBytes, *keyBytes);
}

void IniFile::Commit() {
    // Compared by content: a value changed and then changed back causes no write.
    if (Text.Bytes() == Original)
        return;
    if (Text.Bytes().size() > MaxFileBytes)
        FailWrite(QCoreApplication::translate("PlatformError", "it would be larger than %1 bytes")
                      .arg(MaxFileBytes));
    if (const QString reason = ReplaceFile(Path, Text.Bytes()); !reason.isEmpty())
        FailWrite(reason);
    // Reached only after the file was replaced; after a failure the copies still differ, and
    // another Commit tries again.
    Original = Text.Bytes();
}

void IniFile::FailWrite(const QString& reason) const {
    throw PlatformError(QCoreApplication::translate("PlatformError", "Unable to write to %1: %2")
                            .arg(Path, reason));
}
