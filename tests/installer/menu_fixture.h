#pragma once
// The installer's scratch world with a desktop's menu in it, read back as a menu reader sees
// it (python3-xdg), and desktop-file-validate on the files written.

#include "tests/installer/install_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

inline void PrintTo(const QJsonArray& array, std::ostream* out) {
    *out << QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

// The desktop's own menu, as desktops ship it: the user's merged menus and applications are
// part of it, a Games folder takes every game and Other whatever no folder took.
inline constexpr const char* RootMenu = R"(<!DOCTYPE Menu PUBLIC "-//freedesktop//DTD Menu 1.0//EN"
 "http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd">
<Menu>
  <Name>Applications</Name>
  <DefaultAppDirs/>
  <DefaultDirectoryDirs/>
  <DefaultMergeDirs/>
  <Menu>
    <Name>Games</Name>
    <Include><Category>Game</Category></Include>
  </Menu>
  <Menu>
    <Name>Other</Name>
    <OnlyUnallocated/>
    <Include><All/></Include>
  </Menu>
</Menu>
)";

// Every folder of the parsed menu by name, the top one first, each with its items' names,
// command lines, comments and icons.
inline constexpr const char* MenuDump = R"(
import json, xdg.Menu
def walk(menu, out):
    items = [[e.DesktopEntry.getName(), e.DesktopEntry.getExec(), e.DesktopEntry.getComment(),
              e.DesktopEntry.getIcon()]
             for e in menu.getEntries() if isinstance(e, xdg.Menu.MenuEntry)]
    out.append([menu.getName(), items])
    for entry in menu.getEntries():
        if isinstance(entry, xdg.Menu.Menu):
            walk(entry, out)
    return out
print(json.dumps(walk(xdg.Menu.parse(), [])))
)";

class MenuFixture : public InstallFixture {
  protected:
    void SetUp() override {
        InstallFixture::SetUp();
        QDir().mkpath(Root + "/sysconfig/menus");
        WriteAll(Root + "/sysconfig/menus/applications.menu", RootMenu);
    }

    QString Applications() const { return Root + "/data/applications"; }

    QStringList MenuFiles() const {
        return {Applications() + "/lunvex-lunvex.desktop",
                Applications() + "/lunvex-lunvex-help.desktop",
                Root + "/data/desktop-directories/lunvex.directory"};
    }

    // The folders of the desktop's menu with their items, as a menu reader sees them.
    QJsonArray ParsedMenu() {
        QProcess python;
        python.start("/usr/bin/python3", {"-c", MenuDump});
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    }

    // The items of every folder of that name.
    QList<QJsonArray> Folders(const QJsonArray& menu, const QString& name) {
        QList<QJsonArray> found;
        for (const auto& folder : menu)
            if (folder.toArray()[0].toString() == name)
                found.append(folder.toArray()[1].toArray());
        return found;
    }

    void ExpectValid(const QString& path) {
        QProcess validate;
        validate.start("desktop-file-validate", {path});
        ASSERT_TRUE(validate.waitForFinished(30000));
        EXPECT_EQ(validate.exitCode(), 0) << path.toStdString();
        EXPECT_EQ(validate.readAll(), "") << path.toStdString();
    }

    // The folders, of all the menu, that hold an item of this name.
    QStringList FoldersHolding(const QJsonArray& menu, const QString& item) {
        QStringList found;
        for (const auto& folder : menu)
            for (const auto& entry : folder.toArray()[1].toArray())
                if (entry.toArray()[0].toString() == item)
                    found.append(folder.toArray()[0].toString());
        return found;
    }

    static QJsonArray Item(const QString& name, const QString& exec, const QString& icon = {}) {
        return {name, exec,
                name == "Lunvex" ? "Play video draw poker: jacks or better"
                                 : "Read how to play Lunvex",
                icon};
    }
};
