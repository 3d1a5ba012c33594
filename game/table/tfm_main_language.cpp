// The interface's language: its translations put in place, and the table shown in it.

#include "game/dialogs/help_window.h"
#include "game/table/tfm_main.h"
#include "platform/interface_language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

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

void TFM_Main::FillLanguageMenu() {
    LanguageMenu->clear();
    qDeleteAll(LanguageMenu->findChildren<QActionGroup*>());
    auto* choices = new QActionGroup(LanguageMenu);
    for (const QString& language : Languages()) {
        QAction* item = LanguageMenu->addAction(InterfaceLanguage::NativeName(language));
        item->setCheckable(true);
        item->setChecked(language == Language);
        choices->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, language] { RunHandler([this, language] { ChooseLanguage(language); }); });
    }
}

void TFM_Main::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        RetranslateMenu();
        NameForScreenReaders();
        RedrawLeds();
        RefreshYourPlay();
        // An open help turns to the document of the new language.
        if (FM_Help != nullptr && FM_Help->isVisible())
            BT_HelpClick(this);
    }
    QWidget::changeEvent(event);
}
