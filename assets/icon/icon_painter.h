#pragma once
// The game's icon: an ace of hearts standing before a lit LED panel, drawn at one of IconSizes.

#include <QImage>

QImage DrawIcon(int size);
