#include "installer/desktop_entry.h"

namespace lvsetup {

namespace {

// An argument that holds any of these is quoted.
constexpr QStringView Reserved = u" \t\n\"'\\><~|&;$*?#()`";
// Inside quotes these take a backslash.
constexpr QStringView EscapedInQuotes = u"\"`$\\";

QString QuoteArgument(const QString& argument) {
    QString text;
    bool quote = argument.isEmpty();
    for (const QChar c : argument) {
        if (Reserved.contains(c))
            quote = true;
        if (EscapedInQuotes.contains(c))
            text += u'\\';
        text += c;
        if (c == u'%')
            text += u'%';
    }
    return quote ? u'"' + text + u'"' : text;
}

} // namespace

QString EscapeValue(const QString& value) {
    QString text;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            text += QStringLiteral("\\\\");
            break;
        case '\n':
            text += QStringLiteral("\\n");
            break;
        case '\t':
            text += QStringLiteral("\\t");
            break;
        case '\r':
            text += QStringLiteral("\\r");
            break;
        default:
            text += c;
        }
    }
    return text;
}

QString ExecLine(const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted.append(QuoteArgument(argument));
    return EscapeValue(quoted.join(u' '));
}

QString ApplicationEntry(const QString& name, const QStringList& arguments) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                          "Categories=Game;CardGame;\n")
        .arg(EscapeValue(name), ExecLine(arguments));
}

QString DirectoryEntry(const QString& name) {
    return QStringLiteral("[Desktop Entry]\nType=Directory\nName=%1\n").arg(EscapeValue(name));
}

} // namespace lvsetup
