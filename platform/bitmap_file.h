#pragma once
// Loads a bitmap file as a picture the canvas can copy from: of 256 colours or fewer (as every
// picture of the game is) as 8-bit indexes into its colours, a quarter of the memory; of more
// colours as 32-bit pixels.

#include <QImage>
#include <QString>

// False, leaving picture as it was, when the file is missing or not a readable picture.
bool LoadBitmapFile(QImage& picture, const QString& fileName);
