// Loading the table's pictures at creation: the card sheet and the two LED displays.

#include "game/table/tfm_main.h"

#include "platform/bitmap_file.h"
#include "platform/file_names.h"

#include <QFrame>

namespace {

// The LED glyph measures: 14 x 18 cells edge to edge, lines starting 2 pixels down.
bool SetUpLed(TLedDisplay& led, const QString& dir, const QString& letters, const QString& brush,
              CanvasImage& image) {
    if (!led.LoadLetters(FindFileNoCase(dir, letters)) ||
        !led.LoadBrush(FindFileNoCase(dir, brush)))
        return false;
    // The canvas's designed pixels, whatever the zoom the widget stands at.
    led.SetLayout(0, 2, static_cast<std::int16_t>(image.Canvas().width()),
                  static_cast<std::int16_t>(image.Canvas().height()), 14, 18, 14, 18);
    led.Clear(image.Canvas());
    image.update();
    return true;
}

} // namespace

bool TFM_Main::LoadTableDisplay() {
    CardsPath = FindFileNoCase(ProgramDir, QStringLiteral("CARDS1.BMP"));
    if (!LoadBitmapFile(CardsBitmap, CardsPath))
        return false;
    if (!SetUpLed(LedMain, ProgramDir, QStringLiteral("LETTERS.BMP"), QStringLiteral("BRUSH.BMP"),
                  *IM_Display))
        return false;
    //: The two lines read as one: "WELCOME TO" / "GRAND LUNVEX".
    ShowLedPair(LedText(QT_TRANSLATE_NOOP("LedText", "WELCOME TO")),
                LedText(QT_TRANSLATE_NOOP("LedText", "GRAND LUNVEX")));
    if (!SetUpLed(LedStatus, ProgramDir, QStringLiteral("LETTERS1.BMP"),
                  QStringLiteral("BRUSH1.BMP"), *IM_Display1))
        return false;
    IM_Cards->Canvas().fill(StripBrush().pixel(0, 0));
    IM_Cards->update();
    return true;
}
