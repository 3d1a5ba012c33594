#pragma once
// The small pictures on the dialogs' buttons, drawn in code at their designed 16 x 16 pixels.

#include <QIcon>

// A playing card, for the button that starts the game.
QIcon PlayPicture();
// A tick, for the button that closes a dialog.
QIcon OkPicture();
