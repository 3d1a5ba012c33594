#pragma once
// The files the installer copies, in their order, as they are named in the destination.

#include <QStringList>

namespace lvsetup {

enum HelpLanguage { English = 0, Italian = 1 };

inline constexpr auto ProgramName = "Lunvex";
inline constexpr auto SettingsName = "LUNVEX.INI";

// The help document of a language; empty for any other.
QString HelpFileName(int language);

// The game, its settings, the readme and the five bitmaps, then the help file of the language.
QStringList InstallList(int language);

} // namespace lvsetup
