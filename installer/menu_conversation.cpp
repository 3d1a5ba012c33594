#include "installer/menu_conversation.h"

#include "installer/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <unistd.h>

namespace lvsetup {

namespace {

QString BaseDir(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : QDir::homePath() + fallback;
}

// True when dir exists as a writable directory or could be made inside one.
bool CanMake(const QString& dir) {
    QString path = QDir::cleanPath(dir);
    while (!QFileInfo::exists(path)) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return false;
        path = parent;
    }
    return QFileInfo(path).isDir() &&
           ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

// Lower-case letters and digits, anything else a hyphen: a file name from a menu name.
QString Slug(const QString& name) {
    QString slug;
    for (const QChar c : name.toLower())
        slug += (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ? c : u'-';
    return slug;
}

bool WriteWhole(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The arguments of "[Name(args)]": quoted texts and bare numbers. The first quoted text may
// hold quotes and commas of its own when the command has two texts (the command line of
// AddItem), so the last "," separates them.
std::optional<std::pair<QString, QStringList>> Parse(const QString& command) {
    if (!command.startsWith(u'[') || !command.endsWith(QStringLiteral(")]")))
        return {};
    const qsizetype open = command.indexOf(u'(');
    if (open < 0)
        return {};
    const QString name = command.mid(1, open - 1);
    const QString args = command.mid(open + 1, command.size() - open - 3);
    if (name == QStringLiteral("AddItem")) {
        const qsizetype split = args.lastIndexOf(QStringLiteral("\",\""));
        if (split < 1 || !args.startsWith(u'"') || !args.endsWith(u'"'))
            return {};
        return std::pair{name, QStringList{args.mid(1, split - 1),
                                           args.mid(split + 3, args.size() - split - 4)}};
    }
    QStringList list;
    for (const QString& arg : args.split(u',')) {
        if (arg.size() >= 2 && arg.startsWith(u'"') && arg.endsWith(u'"'))
            list.append(arg.mid(1, arg.size() - 2));
        else
            list.append(arg);
    }
    return std::pair{name, list};
}

QStringList CommandArguments(const QString& commandLine) {
    const qsizetype blank = commandLine.indexOf(u' ');
    if (blank > 0 && !commandLine.left(blank).contains(u'/'))
        return {commandLine.left(blank), commandLine.mid(blank + 1)};
    return {commandLine};
}

} // namespace

MenuConversation::MenuConversation()
    : ApplicationsDir(BaseDir("XDG_DATA_HOME", QStringLiteral("/.local/share")) +
                      QStringLiteral("/applications")),
      DirectoriesDir(BaseDir("XDG_DATA_HOME", QStringLiteral("/.local/share")) +
                     QStringLiteral("/desktop-directories")),
      MergedMenusDir(BaseDir("XDG_CONFIG_HOME", QStringLiteral("/.config")) +
                     QStringLiteral("/menus/applications-merged")) {
    Opened = CanMake(ApplicationsDir) && CanMake(DirectoriesDir) && CanMake(MergedMenusDir);
}

bool MenuConversation::Execute(const QString& command) {
    if (!Opened)
        return false;
    const auto parsed = Parse(command);
    if (!parsed)
        return false;
    const auto& [name, args] = *parsed;
    if (name == QStringLiteral("CreateGroup") && args.size() == 1)
        return CreateGroup(args[0]);
    if (name == QStringLiteral("ShowGroup") && args.size() == 2)
        return !Group.isEmpty() && args[0] == Group;
    if (name == QStringLiteral("ReplaceItem") && args.size() == 1)
        return ReplaceItem(args[0]);
    if (name == QStringLiteral("AddItem") && args.size() == 2)
        return AddItem(args[0], args[1]);
    return false;
}

bool MenuConversation::CreateGroup(const QString& group) {
    if (group.isEmpty() || group.contains(u'"'))
        return false;
    Group = group;
    Items.clear();
    ReplaceAt.reset();
    QFile menu(MergedMenusDir + u'/' + Slug(Group) + QStringLiteral(".menu"));
    if (menu.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&menu);
        bool inLayout = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"Layout")
                inLayout = true;
            else if (xml.isEndElement() && xml.name() == u"Layout")
                inLayout = false;
            else if (inLayout && xml.isStartElement() && xml.name() == u"Filename")
                Items.append(xml.readElementText());
        }
    }
    return WriteWhole(DirectoriesDir + u'/' + Slug(Group) + QStringLiteral(".directory"),
                      DirectoryEntry(Group).toUtf8()) &&
           WriteMenu();
}

bool MenuConversation::ReplaceItem(const QString& item) {
    if (Group.isEmpty())
        return false;
    const QString id = ItemId(item);
    const qsizetype index = Items.indexOf(id);
    if (index < 0)
        return false;
    QFile::remove(ApplicationsDir + u'/' + id);
    Items.removeAt(index);
    ReplaceAt = index;
    return WriteMenu();
}

bool MenuConversation::AddItem(const QString& commandLine, const QString& item) {
    if (Group.isEmpty() || commandLine.isEmpty() || item.isEmpty())
        return false;
    const QString id = ItemId(item);
    if (!WriteWhole(ApplicationsDir + u'/' + id,
                    ApplicationEntry(item, CommandArguments(commandLine)).toUtf8()))
        return false;
    if (!Items.contains(id))
        Items.insert(std::min(ReplaceAt.value_or(Items.size()), Items.size()), id);
    ReplaceAt.reset();
    return WriteMenu();
}

QString MenuConversation::ItemId(const QString& item) const {
    return Slug(Group) + u'-' + Slug(item) + QStringLiteral(".desktop");
}

// The folder as a menu merged into the desktop's applications menu; the layout keeps the
// items in the order they were added and replaced.
bool MenuConversation::WriteMenu() const {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(
        QStringLiteral("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("Menu"));
    xml.writeTextElement(QStringLiteral("Name"), QStringLiteral("Applications"));
    xml.writeStartElement(QStringLiteral("Menu"));
    xml.writeTextElement(QStringLiteral("Name"), Group);
    xml.writeTextElement(QStringLiteral("Directory"), Slug(Group) + QStringLiteral(".directory"));
    for (const char* element : {"Include", "Layout"}) {
        xml.writeStartElement(QString::fromLatin1(element));
        for (const QString& id : Items)
            xml.writeTextElement(QStringLiteral("Filename"), id);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return WriteWhole(MergedMenusDir + u'/' + Slug(Group) + QStringLiteral(".menu"), bytes);
}

} // namespace lvsetup
