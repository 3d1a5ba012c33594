// The interface's language: its translations put in place, and the table shown in it.

#include "game/table/tfm_main.h"
#include "platform/interface_language.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

const QString TranslationsName = QStringLiteral("lunvex");

} // namespace

QStringList TFM_Main::Languages() const {
    return InterfaceLanguage::Available(ProgramDir, TranslationsName);
}

void TFM_Main::InstallLanguage() {
    InterfaceLanguage::Install(Language, ProgramDir, {TranslationsName});
    // Every window is shown in the new language before the player sees the next thing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TFM_Main::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        RetranslateMenu();
        NameForScreenReaders();
        RedrawLeds();
    }
    QWidget::changeEvent(event);
}
