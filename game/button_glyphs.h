#pragma once
// Glyphs drawn for the dialog buttons, each with a normal and a disabled picture.

#include <QIcon>

// The green tick of an Ok button.
QIcon OkGlyph();
