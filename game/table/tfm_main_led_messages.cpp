// The table's two LED displays: lines 0 and 1 on the main display, the status line below.

#include "game/table/tfm_main.h"

#include <algorithm>

void TFM_Main::ShowLedLine(const LedText& text, int line) {
    // Lines from 2 up share the last slot, the status line.
    const int kept = std::min(line, 2);
    // The source is kept beside the shown text so that RedrawLeds can render it again after a
    // change of language.
    LedSources[kept] = text;
    LedTexts[kept] = text.Shown();
    if (line <= 1) {
        LedMain.ClearLine(IM_Display->Canvas(), line);
        LedMain.WriteText(IM_Display->Canvas(), LedTexts[line], 0, line, 1);
        IM_Display->update();
    } else {
        LedStatus.ClearLine(IM_Display1->Canvas(), 0);
        LedStatus.WriteText(IM_Display1->Canvas(), LedTexts[2], 0, 0, 1);
        IM_Display1->update();
    }
    DescribeLeds();
}

// Clears the whole main display at once; the status line keeps its text.
void TFM_Main::ShowLedPair(const LedText& top, const LedText& bottom) {
    LedSources[0] = top;
    LedSources[1] = bottom;
    LedTexts[0] = top.Shown();
    LedTexts[1] = bottom.Shown();
    LedMain.Clear(IM_Display->Canvas());
    LedMain.WriteText(IM_Display->Canvas(), LedTexts[0], 0, 0, 1);
    LedMain.WriteText(IM_Display->Canvas(), LedTexts[1], 0, 1, 1);
    IM_Display->update();
    DescribeLeds();
}

void TFM_Main::RedrawLeds() {
    // Nothing is drawn before the LED fonts are loaded.
    if (LedMain.Letters.isNull() || LedStatus.Letters.isNull())
        return;
    ShowLedPair(LedSources[0], LedSources[1]);
    // The covered line goes back first, with AdviceShown off, so that ShowAside saves it again
    // instead of the old advice. If ShowAdvice returns early, the covered line simply stays.
    if (AdviceShown && AsideIsAdvice) {
        AdviceShown = false;
        ShowLedLine(AdviceCovered, 2);
        ShowAdvice();
    } else if (AdviceShown) {
        HideAdvice();
    } else {
        ShowLedLine(LedSources[2], 2);
    }
}
