/*
 * Writes a refused record to a temporary file, flushes it to disk, and only then gives it its
 * lasting name through a hard link, so that name never shows a half-written copy. Failures at each
 * step leave as PlatformError.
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

QString KeepRejectedRecord(const QString& dir, const std::string& section) {
    const QString stem =
        QDir(dir).filePath(RejectedRecordPrefix + QDateTime::currentDateTime().toString(
                                                      QStringLiteral("yyyyMMdd-HHmmss")));
    TemporaryFile copy(stem + QStringLiteral(".ini"), 0666);
    const auto fail = [](const QString& path, int error) {
        throw PlatformError(
            QCoreApplication::translate("PlatformError", "Unable to write to %1: %2")
                .arg(path, SystemReason(error)));
    };
    if (!copy.Open())
        fail(stem + QStringLiteral(".ini"), copy.Error());
    if (!copy.WriteAll(section.data(), section.size()) || ::fsync(copy.Descriptor()) != 0)
        fail(stem + QStringLiteral(".ini"), errno);
    // A hard link takes a name only when it is free: an earlier copy is never replaced.
    for (int n = 1;; ++n) {
        const QString path =
            stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".ini");
        if (::link(copy.Path().constData(), QFile::encodeName(path).constData()) == 0)
            return path;
        // Only a taken name leads to another try; other errors, such as a missing permission, end
        // the loop at once. When the name ending in "-1000.ini" is taken too, that is reported as
        // the failure.
        if (errno != EEXIST || n == 1000)
            fail(path, errno);
    }
}
