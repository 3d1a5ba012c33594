#pragma once
// The user's base folders as the XDG base directory rules name them: the variable's value
// when it holds an absolute path, otherwise the given folder under the home folder.

#include <QString>

QString XdgDataHome();
QString XdgConfigHome();
