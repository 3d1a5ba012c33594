/*
 * Both folders come from one helper; an unset or empty variable counts as not absolute, and no
 * folder is created on disk.
 */
#include "platform/xdg_dirs.h"

#include <QDir>

namespace {

QString BaseDir(const char* variable, const QString& underHome) {
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : QDir::home().filePath(underHome);
}

} // namespace

QString XdgDataHome() {
    return BaseDir("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString XdgConfigHome() {
    return BaseDir("XDG_CONFIG_HOME", QStringLiteral(".config"));
}
