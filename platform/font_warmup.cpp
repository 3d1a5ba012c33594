#include "platform/font_warmup.h"

#include <fontconfig/fontconfig.h>

// FcInit is thread-safe, and the font database Qt builds later finds its work done.
FontWarmup::FontWarmup() : Reader([] { FcInit(); }) {}

void FontWarmup::Finish() {
    if (Reader.joinable())
        Reader.join();
}

FontWarmup::~FontWarmup() {
    Finish();
}
