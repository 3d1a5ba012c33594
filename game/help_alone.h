#pragma once
// The game's help window opened on its own (lunvex --help-window), as the desktop menu's help
// item starts it: the help of the language at its contents, at the game's automatic zoom.

#include <QString>

// Shows the help from dataFolder and runs until its window closes; returns the exit code.
int RunHelpAlone(const QString& dataFolder, const QString& language);
