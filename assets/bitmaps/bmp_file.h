#pragma once
// Writes a picture as a standard uncompressed 24-bit Windows bitmap file.

#include "assets/bitmaps/raster.h"

#include <string>

void WriteBmp(const Raster& picture, const std::string& path);
