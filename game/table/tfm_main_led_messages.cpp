// The table's two LED displays: lines 0 and 1 on the main display, the status line below.

#include "game/table/tfm_main.h"

void TFM_Main::ShowLedLine(const QString& text, int line) {
    if (line <= 1) {
        LedMain.ClearLine(IM_Display->Canvas(), line);
        LedMain.WriteText(IM_Display->Canvas(), text, 0, line, 1);
        IM_Display->update();
        LedTexts[line] = text;
    } else {
        LedStatus.ClearLine(IM_Display1->Canvas(), 0);
        LedStatus.WriteText(IM_Display1->Canvas(), text, 0, 0, 1);
        IM_Display1->update();
        LedTexts[2] = text;
    }
    DescribeLeds();
}

void TFM_Main::ShowLedPair(const QString& top, const QString& bottom) {
    LedMain.Clear(IM_Display->Canvas());
    LedMain.WriteText(IM_Display->Canvas(), top, 0, 0, 1);
    LedMain.WriteText(IM_Display->Canvas(), bottom, 0, 1, 1);
    IM_Display->update();
    LedTexts[0] = top;
    LedTexts[1] = bottom;
    DescribeLeds();
}
