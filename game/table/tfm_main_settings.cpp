// The settings file: language, card pause, window position, last player and options.
#include "game/table/tfm_main.h"

#include "game/records/player_name.h"
#include "platform/ini_file.h"
#include "platform/interface_language.h"
#include "platform/message_box.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString MainSection = QStringLiteral("Lunvex");
const QString OptionsSection = QStringLiteral("Options");
const QString HoldWarningKey = QStringLiteral("HoldWarning");
const QString ZoomKey = QStringLiteral("Zoom");
const QString LanguageKey = QStringLiteral("Language");

// The ranges the numbers read are kept within, so that no hand edit holds the table back: a
// card pause of two seconds at most, and a zoom no screen of today needs more than.
constexpr std::int32_t LongestCardPause = 2000;
constexpr std::int32_t LargestZoomSetting = 10;

QString OptionKey(int n) {
    return QStringLiteral("Opt%1").arg(n);
}

} // namespace

bool TFM_Main::SettingsFileFound(const QString& path) {
    // Whatever stands at the path is found, reading it then says what is wrong with it; but a
    // link that points at nothing is a missing file.
    if (QFileInfo::exists(path))
        return true;
    Tell(MessageKind::Warning, tr("Warning"), tr("Configuration file \"%1\" not found.").arg(path));
    return false;
}

bool TFM_Main::LoadSettings(const QString& path) {
    if (!SettingsFileFound(path))
        return false;
    const IniFile ini(path, IniValues::AsProfile);
    // Without a language of its own, the file follows the desktop's.
    Language = ini.ReadString(MainSection, LanguageKey, QString()).left(8);
    if (Language.isEmpty())
        Language = InterfaceLanguage::FromDesktop(Languages());
    XDelayFlag = ini.ReadBool(MainSection, QStringLiteral("XDelayFlag"), false);
    XDelayTime = std::clamp(ini.ReadInteger(MainSection, QStringLiteral("XDelayTime"), 50), 0,
                            LongestCardPause);
    StartLeft = static_cast<std::int16_t>(ini.ReadInteger(MainSection, QStringLiteral("Left"), -1));
    StartTop = static_cast<std::int16_t>(ini.ReadInteger(MainSection, QStringLiteral("Top"), -1));
    ZoomChoice = std::clamp(ini.ReadInteger(MainSection, ZoomKey, 0), 0, LargestZoomSetting);
    PlayerName = WithoutControls(ini.ReadString(OptionsSection, QStringLiteral("Player"),
                                                QStringLiteral("MR. ACE")))
                     .left(PlayerNameLength);
    for (int n = 1; n <= 3; ++n)
        Options[n] = ini.ReadBool(OptionsSection, OptionKey(n), false);
    HoldWarning = ini.ReadBool(MainSection, HoldWarningKey, false);
    HoldWarningStored = HoldWarning;
    return true;
}

void TFM_Main::ChooseLanguage(const QString& language) {
    if (SettingsFileFound(SettingsPath)) {
        IniFile ini(SettingsPath, IniValues::AsProfile);
        ini.WriteString(MainSection, LanguageKey, language);
        ini.Commit();
    }
    Language = language;
    InstallLanguage();
}

bool TFM_Main::SaveSettings(const QString& path) {
    if (!SettingsFileFound(path))
        return false;
    IniFile ini(path, IniValues::AsProfile);
    ini.WriteString(OptionsSection, QStringLiteral("Player"), PlayerName);
    for (int n = 1; n <= 3; ++n)
        ini.WriteBool(OptionsSection, OptionKey(n), Options[n]);
    ini.WriteInteger(MainSection, QStringLiteral("Left"), x());
    ini.WriteInteger(MainSection, QStringLiteral("Top"), y());
    // Written only once the player has changed it, so a file that never had it keeps its form.
    if (HoldWarning != HoldWarningStored)
        ini.WriteBool(MainSection, HoldWarningKey, HoldWarning);
    // A file that never had a zoom chosen stays as it was.
    if (ZoomChoice != 0 || ini.ReadInteger(MainSection, ZoomKey, 0) != 0)
        ini.WriteInteger(MainSection, ZoomKey, ZoomChoice);
    ini.Commit();
    HoldWarningStored = HoldWarning;
    return true;
}
