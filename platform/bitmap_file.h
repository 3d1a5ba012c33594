#pragma once
// Loads a bitmap file as a 32-bit canvas-ready picture.

#include <QImage>
#include <QString>

// False, leaving picture as it was, when the file is missing or not a readable picture.
bool LoadBitmapFile(QImage& picture, const QString& fileName);
