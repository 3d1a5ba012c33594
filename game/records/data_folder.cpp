/*
 * Picks the folder by looking for one marker bitmap.
 */
#include "game/records/data_folder.h"

#include "platform/file_names.h"

#include <QDir>

QString FindDataFolder(const QString& programDir) {
    const QString marker = QStringLiteral("CARDS1.BMP");
    if (FileExistsNoCase(programDir, marker))
        return programDir;
    // cleanPath drops a trailing slash, so one is put back.
    const QString installed =
        QDir::cleanPath(programDir + QStringLiteral(LUNVEX_DATA_FROM_PROGRAM)) + u'/';
    return FileExistsNoCase(installed, marker) ? installed : programDir;
}
