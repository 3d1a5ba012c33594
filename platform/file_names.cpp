/*
 * Looks names up in one directory, listing it only when the exact spelling is absent.
 */
#include "platform/file_names.h"

#include <QDir>
#include <QFileInfo>

QString FindFileNoCase(const QString& dir, const QString& name) {
    const QDir d(dir);
    if (QFileInfo::exists(d.filePath(name)))
        return d.filePath(name);
    const auto entries =
        d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return d.filePath(entry);
    }
    // This path need not exist, so callers test it.
    return d.filePath(name);
}

bool FileExistsNoCase(const QString& dir, const QString& name) {
    // A directory of that name does not count.
    return QFileInfo(FindFileNoCase(dir, name)).isFile();
}
