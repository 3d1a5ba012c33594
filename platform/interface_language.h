#pragma once
// The language of the interface, named as the settings file names it ("ENG", "ITA": the
// ISO 639-2 code in capitals): which languages a folder holds translations for, which one the
// desktop asks for, and the translators of the one chosen, Qt's own texts among them.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace InterfaceLanguage {

// The language the texts are written in, which needs no translation.
inline const QString Source = QStringLiteral("ENG");

// Source, then every language that folder holds a <program>_<language>.qm of.
QStringList Available(const QString& folder, const QString& program);

// The first of the desktop's languages, most wanted first (QLocale::uiLanguages: LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG), that is among those available; Source when none is.
QString Chosen(const QStringList& desktopLanguages, const QStringList& available);
QString FromDesktop(const QStringList& available);

// The locale of a language named as the settings name it; QLocale::c() for an unknown name.
QLocale LocaleOf(const QString& language);

// The language as its own speakers name it: "English", "Italiano".
QString NativeName(const QString& language);

// Calls retranslate each time widget is told that the language changed, for as long as it lives.
void OnLanguageChange(QWidget* widget, std::function<void()> retranslate);

// The locale figures are written in for a language: the desktop's own when it speaks that
// language (it_CH keeps its point), else the language's ("1,103" in Italian).
QLocale FiguresLocale(const QString& language);

// A figure with decimals as the interface's language writes it, "1.103" or "1,103", never
// grouped, so that it takes the room of the figure with a point.
QString Decimal(double value, int decimals);

// Puts the translations of language in place for the programs named, from folder, with Qt's
// own, instead of those of the language before; Source removes them all. Figures follow its
// FiguresLocale. Every window then gets a LanguageChange event.
void Install(const QString& language, const QString& folder, const QStringList& programs);

} // namespace InterfaceLanguage
