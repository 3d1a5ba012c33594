/*
 * Writes the text to a temporary file, flushes it to disk and only then links it under its final
 * name, so that name never shows a half-written copy.
 */
#include "game/records/rejected_record.h"

#include <QCoreApplication>

#include "platform/platform_error.h"
#include "platform/regular_file.h"
#include "platform/temporary_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <unistd.h>

QString KeepRejectedRecord(const QString& dir, const std::string& section, const QString& prefix,
                           const QString& extension) {
    const QString stem = QDir(dir).filePath(
        prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    TemporaryFile copy(stem + extension, 0666);
    const auto fail = [](const QString& path, int error) {
        throw PlatformError(
            QCoreApplication::translate("PlatformError", "Unable to write to %1: %2")
                .arg(path, SystemReason(error)));
    };
    if (!copy.Open())
        fail(stem + extension, copy.Error());
    if (!copy.WriteAll(section.data(), section.size()) || ::fsync(copy.Descriptor()) != 0)
        fail(stem + extension, errno);
    // A hard link takes a name only when it is free: an earlier copy is never replaced.
    for (int n = 1;; ++n) {
        // The stamp stops at whole seconds, so two rejections in one second want the same name: n
        // = 1 tries it bare, n = 2 adds "-2".
        const QString path = stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + extension;
        if (::link(copy.Path().constData(), QFile::encodeName(path).constData()) == 0)
            return path;
        // Only a taken name is worth another try; any other error, or the thousandth taken name,
        // is thrown.
        if (errno != EEXIST || n == 1000)
            fail(path, errno);
    }
}
