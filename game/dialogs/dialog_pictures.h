#pragma once
// The small pictures on the dialogs' buttons, drawn in code at the size they are shown.

#include <QIcon>

// A playing card, for the button that starts the game.
QIcon PlayPicture();
// A tick, for the button that closes a dialog.
QIcon OkPicture();
