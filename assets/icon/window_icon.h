#pragma once
// The game's icon at every size it is drawn at, built into the program, for the windows of
// the game and of the installer.

#include <QIcon>

QIcon LunvexIcon();
