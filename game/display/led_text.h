#pragma once
// A text for an LED line as the game words it: English words marked for translation (context
// "LedText", or "ComboTable" for a combination's name) with any figures after them, or a text
// shown as it is. Kept so, a line can be drawn again in the language the player switches to.

#include <QString>

class LedText {
  public:
    LedText() = default;
    // Shown as it is, in no language.
    LedText(const QString& text) : Figures(text) {}
    // words: from QT_TRANSLATE_NOOP("LedText", ...), or a combination's name with "ComboTable".
    explicit LedText(const char* words, const QString& figures = {},
                     const char* context = "LedText")
        : Context(context), Words(words), Figures(figures) {}

    // The text in the interface's language.
    QString Shown() const;

  private:
    const char* Context = nullptr;
    const char* Words = nullptr;
    QString Figures;
};
