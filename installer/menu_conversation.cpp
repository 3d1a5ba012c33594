/*
 * Turns command texts into changes of three kinds of file: a .menu and a .directory file for the
 * group and a .desktop file for each item. Execute parses the text and hands it to a private
 * method; CreateGroup must come first, since the item commands work on the open group held in
 * Group and Items. Adding or deleting an item writes the whole menu file anew through WriteMenu,
 * and CreateGroup reads the order back from it. ReplaceAt carries a place from ReplaceItem to the
 * next AddItem.
 */
#include "installer/menu_conversation.h"

#include "installer/desktop_entry.h"
#include "platform/regular_file.h"
#include "platform/xdg_dirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <fcntl.h>
#include <unistd.h>

namespace lvsetup {

namespace {

// True when dir exists as a writable directory or could be made inside one.
bool CanMake(const QString& dir) {
    QString path = QDir::cleanPath(dir);
    // Climbs to the nearest path that exists, below which mkpath can make the rest; the root is
    // its own parent, which ends the climb.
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

// The bytes of a menu file; nothing for anything but a plain file (a FIFO there would hold the
// installer up).
QByteArray ReadPlainFile(const QString& path) {
    constexpr qint64 LargestMenuFile = 1 << 20;
    RegularFile file(QFile::encodeName(path), O_RDONLY);
    QByteArray bytes;
    if (!file.Open() || !file.ReadAll(bytes, LargestMenuFile))
        return {};
    return bytes;
}

bool WriteWhole(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // QSaveFile writes to a temporary file and renames it on commit, so a failure part way leaves
    // the former file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The name and arguments of "[Name(args)]": texts in quotes, a quote in them written twice,
// and bare numbers, separated by commas.
std::optional<std::pair<QString, QStringList>> Parse(const QString& command) {
    if (!command.startsWith(u'[') || !command.endsWith(QStringLiteral(")]")))
        return {};
    const qsizetype open = command.indexOf(u'(');
    if (open < 0)
        return {};
    const QString name = command.mid(1, open - 1);
    // For [ShowGroup("g",1)], 18 characters with the parenthesis at 10, the length is 18 - 10 - 3
    // = 5, which is "g",1 without the closing pair.
    const QString args = command.mid(open + 1, command.size() - open - 3);
    QStringList list;
    qsizetype i = 0;
    // The end itself is let in so that an empty last argument counts: () yields one empty text,
    // and (5,) yields two arguments.
    while (i <= args.size()) {
        QString arg;
        if (i < args.size() && args[i] == u'"') {
            for (++i;; ++i) {
                if (i == args.size())
                    return {};
                // A quote ends the text unless another follows; of such a pair the first is
                // skipped and the second kept, so "a""b" gives a"b. A text still open at the end
                // makes the whole command invalid.
                if (args[i] == u'"' && (i + 1 == args.size() || args[i + 1] != u'"'))
                    break;
                if (args[i] == u'"')
                    ++i;
                arg += args[i];
            }
            ++i;
            if (i < args.size() && args[i] != u',')
                return {};
        } else {
            const qsizetype comma = args.indexOf(u',', i);
            arg = args.mid(i, comma < 0 ? -1 : comma - i);
            i = comma < 0 ? args.size() : comma;
        }
        list.append(arg);
        ++i;
    }
    return std::pair{name, list};
}

QStringList CommandArguments(const QString& commandLine) {
    const qsizetype blank = commandLine.indexOf(u' ');
    // A bare program name takes all the rest as one argument: xdg-open /home/u/Read me.txt gives
    // two parts, and the document keeps its blank.
    if (blank > 0 && !commandLine.left(blank).contains(u'/'))
        return {commandLine.left(blank), commandLine.mid(blank + 1)};
    // A program's path may hold blanks: it is the longest start of the line, ending before a
    // blank, that names a file, and the words after it are its arguments.
    for (qsizetype end = commandLine.lastIndexOf(u' '); end > 0;
         end = commandLine.lastIndexOf(u' ', end - 1)) {
        // The line /opt/My Game/run -w 3 is tried as /opt/My Game/run -w, then as /opt/My
        // Game/run; if that is a file, -w and 3 become its arguments.
        if (QFileInfo(commandLine.left(end)).isFile()) {
            QStringList arguments{commandLine.left(end)};
            arguments += commandLine.mid(end + 1).split(u' ', Qt::SkipEmptyParts);
            return arguments;
        }
    }
    return {commandLine};
}

} // namespace

MenuConversation::MenuConversation()
    : ApplicationsDir(XdgDataHome() + QStringLiteral("/applications")),
      DirectoriesDir(XdgDataHome() + QStringLiteral("/desktop-directories")),
      MergedMenusDir(XdgConfigHome() + QStringLiteral("/menus/applications-merged")) {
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
    // Nothing is brought up: this only confirms that the named group is the open one, and the
    // second argument is not read.
    if (name == QStringLiteral("ShowGroup") && args.size() == 2)
        return !Group.isEmpty() && args[0] == Group;
    if (name == QStringLiteral("ReplaceItem") && args.size() == 1)
        return ReplaceItem(args[0]);
    if (name == QStringLiteral("AddItem") && (args.size() == 2 || args.size() == 3))
        return AddItem(args[0], args[1], args.value(2));
    if (name == QStringLiteral("DeleteItem") && args.size() == 1)
        return DeleteItem(args[0]);
    if (name == QStringLiteral("DeleteGroup") && args.size() == 1)
        return DeleteGroup(args[0]);
    return false;
}

// Kept under the exact item name and read by AddItem, so they must be set before the item is
// added; opening or deleting a group leaves them in place.
void MenuConversation::SetItemTexts(const QString& item, const EntryTexts& texts) {
    Texts.insert(item, texts);
}

bool MenuConversation::GroupExists(const QString& group) const {
    return QFileInfo(MenuPath(group)).isFile();
}

QStringList MenuConversation::ItemArguments(const QString& item) const {
    if (Group.isEmpty() || !Items.contains(ItemId(item)))
        return {};
    // The answer comes from the first Exec line of the entry on disk, so it also holds for items
    // that an earlier run added.
    for (const QByteArray& line :
         ReadPlainFile(ApplicationsDir + u'/' + ItemId(item)).split('\n')) {
        if (line.startsWith("Exec="))
            return ExecArguments(QString::fromUtf8(line.mid(5)));
    }
    return {};
}

bool MenuConversation::CreateGroup(const QString& group) {
    if (group.isEmpty() || group.contains(u'"'))
        return false;
    Group = group;
    Items.clear();
    ReplaceAt.reset();
    // A group that exists is taken up with its items in their order. Only names inside Layout are
    // read, because Include holds the same ones and would double them. Malformed XML ends the loop
    // with the items read so far.
    if (const QByteArray menu = ReadPlainFile(MenuPath(Group)); !menu.isEmpty()) {
        QXmlStreamReader xml(menu);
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
    return WriteWhole(DirectoryPath(Group), DirectoryEntry(Group).toUtf8()) && WriteMenu();
}

// The group and its items go; only the open group can be deleted, since its items are known.
bool MenuConversation::DeleteGroup(const QString& group) {
    if (Group.isEmpty() || group != Group)
        return false;
    // Each remove() stands before "&& removed", so the other files are still deleted after one
    // failure and only the answer turns false. The group is closed in either case.
    bool removed = true;
    for (const QString& id : std::as_const(Items))
        removed = QFile::remove(ApplicationsDir + u'/' + id) && removed;
    removed = QFile::remove(MenuPath(Group)) && removed;
    removed = QFile::remove(DirectoryPath(Group)) && removed;
    Group.clear();
    Items.clear();
    ReplaceAt.reset();
    return removed;
}

bool MenuConversation::DeleteItem(const QString& item) {
    if (Group.isEmpty())
        return false;
    const QString id = ItemId(item);
    const qsizetype index = Items.indexOf(id);
    // An entry already gone from disk is no failure; only one that is still there after remove()
    // stops the deletion, and the item then stays listed.
    if (index < 0 || (!QFile::remove(ApplicationsDir + u'/' + id) &&
                      QFileInfo::exists(ApplicationsDir + u'/' + id)))
        return false;
    Items.removeAt(index);
    ReplaceAt.reset();
    return WriteMenu();
}

bool MenuConversation::ReplaceItem(const QString& item) {
    // The place is noted before the deletion and stored after it, because DeleteItem clears
    // ReplaceAt. With items a, b, c, replacing b leaves a, c and keeps 1, where the next AddItem
    // inserts.
    const qsizetype index = Items.indexOf(ItemId(item));
    if (!DeleteItem(item))
        return false;
    ReplaceAt = index;
    return true;
}

bool MenuConversation::AddItem(const QString& commandLine, const QString& item,
                               const QString& icon) {
    if (Group.isEmpty() || commandLine.isEmpty() || item.isEmpty())
        return false;
    const QString id = ItemId(item);
    // The entry is written before the menu names it, so a failure here leaves the list and the
    // menu as they were.
    if (!WriteWhole(ApplicationsDir + u'/' + id,
                    ApplicationEntry(item, Texts.value(item), CommandArguments(commandLine), icon)
                        .toUtf8()))
        return false;
    // An item already listed keeps its place and only its entry is rewritten. A new one goes to
    // ReplaceAt, or to the end when none is set, and that place serves for this one add.
    if (!Items.contains(id))
        Items.insert(std::min(ReplaceAt.value_or(Items.size()), Items.size()), id);
    ReplaceAt.reset();
    return WriteMenu();
}

// Group Lunvex and item Read me give lunvex-read-me.desktop. Names that differ only in case or
// punctuation share an id and so count as the same item.
QString MenuConversation::ItemId(const QString& item) const {
    return Slug(Group) + u'-' + Slug(item) + QStringLiteral(".desktop");
}

QString MenuConversation::MenuPath(const QString& group) const {
    return MergedMenusDir + u'/' + Slug(group) + QStringLiteral(".menu");
}

QString MenuConversation::DirectoryPath(const QString& group) const {
    return DirectoriesDir + u'/' + Slug(group) + QStringLiteral(".directory");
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
    // Menus are merged by name: the outer one matches the desktop's Applications menu, so the
    // inner one, the group, becomes its submenu.
    xml.writeStartElement(QStringLiteral("Menu"));
    xml.writeTextElement(QStringLiteral("Name"), QStringLiteral("Applications"));
    xml.writeStartElement(QStringLiteral("Menu"));
    xml.writeTextElement(QStringLiteral("Name"), Group);
    // This must stay the file name that DirectoryPath gives, or the group loses its directory
    // entry.
    xml.writeTextElement(QStringLiteral("Directory"), Slug(Group) + QStringLiteral(".directory"));
    // Include puts the items in the group and Layout fixes their order; CreateGroup relies on
    // Layout naming them all.
    for (const char* element : {"Include", "Layout"}) {
        xml.writeStartElement(QString::fromLatin1(element));
        for (const QString& id : Items)
            xml.writeTextElement(QStringLiteral("Filename"), id);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return WriteWhole(MenuPath(Group), bytes);
}

} // namespace lvsetup
