/*
 * Writes desktop entries and reads their command lines back. A command line is escaped in two
 * layers: QuoteArgument protects each argument, then EscapeValue protects the joined line as it
 * does any other string value. ExecArguments undoes the layers in the opposite order, so a change
 * to either layer has to be made in both directions.
 */
#include "installer/desktop_entry.h"

namespace lvsetup {

namespace {

// An argument that holds any of these is quoted.
constexpr QStringView Reserved = u" \t\n\"'\\><~|&;$*?#()`";
// Inside quotes these take a backslash.
constexpr QStringView EscapedInQuotes = u"\"`$\\";

// The characters that take a backslash are all in Reserved too, so a backslash is only ever added
// inside quotes. An empty argument is quoted or it would vanish from the line. A percent sign is
// doubled because a single one starts a field code. Thus a b$ becomes "a b\$".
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

// Works in one pass over the original text, so the backslashes it adds are not escaped again.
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

// Quoting must come first: a dollar sign becomes \$ as an argument and \\$ in the finished value.
QString ExecLine(const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted.append(QuoteArgument(argument));
    return EscapeValue(quoted.join(u' '));
}

// The first loop takes off the value's escapes, the second splits the line and takes off the
// quoting.
QStringList ExecArguments(const QString& exec) {
    QString line;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == exec.size()) {
            line += c;
            continue;
        }
        switch (const QChar next = exec[++i]; next.unicode()) {
        case 'n':
            line += u'\n';
            break;
        case 't':
            line += u'\t';
            break;
        case 'r':
            line += u'\r';
            break;
        // Covers the doubled backslash, which yields one.
        default:
            line += next;
        }
    }
    QStringList arguments;
    QString argument;
    // Tells an empty argument from no argument: "" sets it without adding a character, while extra
    // spaces leave it false and add nothing to the list.
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Must be tested before the quote, or an escaped quote would end the quoted part.
        if (quoted && c == u'\\' && i + 1 < line.size())
            argument += line[++i];
        else if (c == u'"')
            quoted = !quoted;
        else if (c == u' ' && !quoted) {
            if (inArgument)
                arguments.append(argument);
            argument.clear();
            inArgument = false;
            continue;
        } else if (c == u'%' && i + 1 < line.size() && line[i + 1] == u'%')
            argument += line[++i];
        else
            argument += c;
        inArgument = true;
    }
    // The last argument has no space after it to end it.
    if (inArgument)
        arguments.append(argument);
    return arguments;
}

QString ApplicationEntry(const QString& name, const EntryTexts& texts, const QStringList& arguments,
                         const QString& icon) {
    QString entry =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\n").arg(EscapeValue(name));
    // Filling both places in one arg call keeps a "%2" inside a key from being taken for a place.
    for (const auto& [key, value] : texts)
        if (!value.isEmpty())
            entry += QStringLiteral("%1=%2\n").arg(key, EscapeValue(value));
    entry += QStringLiteral("Exec=%1\n").arg(ExecLine(arguments));
    if (!icon.isEmpty())
        entry += QStringLiteral("Icon=%1\n").arg(EscapeValue(icon));
    return entry;
}

QString DirectoryEntry(const QString& name) {
    return QStringLiteral("[Desktop Entry]\nType=Directory\nName=%1\n").arg(EscapeValue(name));
}

} // namespace lvsetup
