/*
 * Turns language codes into QLocale objects and swaps the application's translators. Available
 * lists the codes a folder offers, Chosen picks one of them from the desktop's wishes, and Install
 * puts a code into effect. Install leaves two pieces of process-wide state: the default QLocale,
 * which Decimal reads at each call, and the list of loaded translators, which the next Install
 * takes down. Widgets hear of a change through the event filter that OnLanguageChange attaches.
 */
#include "platform/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace InterfaceLanguage {

namespace {

QString CodeOf(QLocale::Language language) {
    return QLocale::languageToCode(language, QLocale::ISO639Part2).toUpper();
}

QLocale::Language LanguageOf(const QString& code) {
    return QLocale::codeToLanguage(code.toLower(), QLocale::ISO639Part2);
}

// Owned by the widget it watches.
class LanguageWatch : public QObject {
  public:
    LanguageWatch(QWidget* widget, std::function<void()> retranslate)
        : QObject(widget), Retranslate(std::move(retranslate)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            Retranslate();
        // Returning false lets the event go on to the widget's own handling.
        return false;
    }

  private:
    std::function<void()> Retranslate;
};

// The application does not take ownership of an installed translator, so this list keeps each one
// alive while it is in use.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

} // namespace

QStringList Available(const QString& folder, const QString& program) {
    QStringList languages{Source};
    const QString prefix = program + u'_';
    const QStringList files = QDir(folder).entryList({prefix + QStringLiteral("*.qm")},
                                                     QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& file : files) {
        // For program "game", "game_it.qm" loses its prefix and the three characters of ".qm",
        // leaving "it", which becomes "ITA".
        const QLocale locale(file.mid(prefix.size()).chopped(3));
        const QString code = CodeOf(locale.language());
        // A suffix Qt does not know gives the C locale and is skipped; "it" and "it_CH" both give
        // ITA, listed once.
        if (locale.language() != QLocale::C && !languages.contains(code))
            languages.append(code);
    }
    return languages;
}

QString Chosen(const QStringList& desktopLanguages, const QStringList& available) {
    for (const QString& name : desktopLanguages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::C)
            continue;
        if (const QString code = CodeOf(locale.language()); available.contains(code))
            return code;
    }
    return Source;
}

QString FromDesktop(const QStringList& available) {
    return Chosen(QLocale::system().uiLanguages(), available);
}

QLocale LocaleOf(const QString& language) {
    const QLocale::Language known = LanguageOf(language);
    // The code must survive the round trip exactly: "ita" finds Italian, but that gives back
    // "ITA", so the lower-case name counts as unknown.
    return known == QLocale::AnyLanguage || CodeOf(known) != language ? QLocale::c()
                                                                      : QLocale(known);
}

void OnLanguageChange(QWidget* widget, std::function<void()> retranslate) {
    new LanguageWatch(widget, std::move(retranslate));
}

QString NativeName(const QString& language) {
    // The default English locale would call itself American English.
    if (language == Source)
        return QStringLiteral("English");
    const QString name = LocaleOf(language).nativeLanguageName();
    // Qt may give a name in lower case, so "italiano" becomes "Italiano"; an unknown code is shown
    // as it stands.
    return name.isEmpty() || LocaleOf(language) == QLocale::c()
               ? language
               : name.left(1).toUpper() + name.mid(1);
}

QLocale FiguresLocale(const QString& language) {
    const QLocale system = QLocale::system();
    QLocale locale = LocaleOf(language);
    if (system.language() == locale.language())
        locale = system;
    return locale;
}

QString Decimal(double value, int decimals) {
    QLocale locale;
    // Without this option 1234.5 could come out as "1.234,5" in Italian instead of "1234,5".
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

void Install(const QString& language, const QString& folder, const QStringList& programs) {
    // Set ahead of the translators, whose change announces LanguageChange, and ahead of the early
    // return, so that Source gets its figures too.
    QLocale::setDefault(FiguresLocale(language));
    auto& installed = Installed();
    // The application holds plain pointers to these, so they are taken out before clear destroys
    // them.
    for (const auto& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    const QLocale locale = LocaleOf(language);
    if (language == Source || locale == QLocale::c())
        return;
    auto load = [&](const QString& name, const QString& directory) {
        auto translator = std::make_unique<QTranslator>();
        // A translator that fails to load or install is destroyed here, and the texts it would
        // have covered stay untranslated.
        if (translator->load(locale, name, QStringLiteral("_"), directory) &&
            QCoreApplication::installTranslator(translator.get()))
            installed.push_back(std::move(translator));
    };
    // Qt searches the translator installed last first, so the programs' texts take precedence over
    // Qt's own.
    load(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString& program : programs)
        load(program, folder);
}

} // namespace InterfaceLanguage
