/*
 * Names the files an installation consists of. InstallList gives the fixed names for one help
 * language, CopiedFiles widens them to both languages and the icon, and TranslationFiles looks in
 * a folder for what is there.
 */
#include "installer/install_list.h"

#include <QDir>

namespace lvsetup {

// An unknown language gives an empty name, which InstallList leaves out.
QString HelpFileName(int language) {
    switch (language) {
    case English:
        return QStringLiteral("LUNVEX.HTM");
    case Italian:
        return QStringLiteral("LUNVEXIT.HTM");
    }
    return {};
}

// Unlike HelpFileName, this falls back to English for an unknown language.
QString LanguageCode(int language) {
    return language == Italian ? QStringLiteral("ITA") : QStringLiteral("ENG");
}

QStringList InstallList(int language) {
    QStringList list{QString::fromLatin1(ProgramName), QStringLiteral("Lunvex.ini"),
                     QStringLiteral("readme.txt"),     QStringLiteral("cards1.bmp"),
                     QStringLiteral("brush.bmp"),      QStringLiteral("letters.bmp"),
                     QStringLiteral("brush1.bmp"),     QStringLiteral("letters1.bmp")};
    if (const QString help = HelpFileName(language); !help.isEmpty())
        list.append(help);
    return list;
}

// Gives bare file names in name order, without the folder.
QStringList TranslationFiles(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("lunvex_*.qm")}, QDir::Files, QDir::Name);
}

// InstallList(English) already holds the English help, so only the Italian one is added.
QStringList CopiedFiles() {
    QStringList names = InstallList(English);
    names << HelpFileName(Italian) << QString::fromLatin1(IconName);
    return names;
}

} // namespace lvsetup
