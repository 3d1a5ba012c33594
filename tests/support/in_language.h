#pragma once
// The interface in a language, from the built translations, for as long as it lives, every
// window told at once; then English again.

#include "platform/interface_language.h"

#include <QCoreApplication>
#include <QEvent>

struct InLanguage {
    explicit InLanguage(const QString& language) {
        InterfaceLanguage::Install(language, QStringLiteral(LUNVEX_DIST_DIR "/"),
                                   {"lunvex", "lvsetup"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~InLanguage() {
        InterfaceLanguage::Install(InterfaceLanguage::Source, {}, {});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};
