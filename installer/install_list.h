#pragma once
// The files the installer copies, in their order, as they are named in the destination.

#include <QStringList>

namespace lvsetup {

enum HelpLanguage { English = 0, Italian = 1 };

inline constexpr auto ProgramName = "Lunvex";
inline constexpr auto SettingsName = "LUNVEX.INI";
// The game's picture for the menu, copied when the distribution has one.
inline constexpr auto IconName = "lunvex.png";

// The help document of a language; empty for any other.
QString HelpFileName(int language);

// The value of the settings' Language key that names the language's help: "ENG" or "ITA".
QString LanguageCode(int language);

// The game, its settings, the readme and the five bitmaps, then the help file of the language.
QStringList InstallList(int language);

// The game's translations that lie in dir (lunvex_it.qm ...), copied with the game so that it
// can speak every language it was given.
QStringList TranslationFiles(const QString& dir);

// Every name the installer may have copied: the lists of both languages and the icon.
QStringList CopiedFiles();

} // namespace lvsetup
