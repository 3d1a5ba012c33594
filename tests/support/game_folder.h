#pragma once
// A program folder of its own for tests of the whole game: filled from the distribution folder,
// the windows created on it, the player taking a turn in the player dialog, files read back.

#include "game/dialogs/upper_case_edit.h"
#include "game/lunvex_windows.h"
#include "platform/ini_file.h"
#include "tests/support/message_log.h"
#include "tests/support/type_text.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

inline const char* const DistFiles[] = {"Lunvex.ini",   "CARDS1.BMP", "LETTERS.BMP",
                                        "LETTERS1.BMP", "BRUSH.BMP",  "BRUSH1.BMP"};

// What the player does in the player dialog before it closes.
using DialogTurn = std::function<void(TFM_Player&)>;

inline void PressPlay(TFM_Player& dialog) {
    QTest::mouseClick(dialog.BT_Play, Qt::LeftButton);
}

inline DialogTurn TypeName(const QString& name) {
    return [name](TFM_Player& dialog) {
        dialog.ED_Player->clear();
        TypeText(dialog.ED_Player, name);
        PressPlay(dialog);
    };
}

// A program directory of its own, filled from the distribution folder.
class GameFolder : public testing::Test {
  protected:
    void SetUp() override { Fill(); }

    // The directory holds the distribution's files and nothing else.
    void Fill() const {
        ASSERT_TRUE(dir.isValid());
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(QFile::remove(Path(name)));
        for (const char* name : DistFiles)
            ASSERT_TRUE(QFile::copy(QStringLiteral(LUNVEX_DIST_DIR "/") + name, Path(name)))
                << name;
    }

    QString ProgramDir() const { return dir.path() + u'/'; }
    QString Path(const QString& name) const { return ProgramDir() + name; }

    // Every file of the directory with its bytes.
    std::map<QString, QByteArray> Files() const {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(Path(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files[name] = file.readAll();
        }
        return files;
    }

    QByteArray Read(const QString& name) const { return Files()[name]; }

    void WriteSettings(const QByteArray& text) const {
        QFile file(Path("Lunvex.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // A settings file just short of the largest the INI file holds: reading works, the writes
    // at close do not fit. Returns what it wrote.
    QByteArray WriteUnwritableSettings() const {
        QByteArray big = "[Lunvex]\n[Options]\n";
        const QByteArray filler = "; " + QByteArray(1000, 'x') + "\n";
        while (big.size() + filler.size() < qsizetype(IniFile::MaxFileBytes))
            big += filler;
        big += "; " + QByteArray(qsizetype(IniFile::MaxFileBytes) - big.size() - 13, 'x') + "\n";
        WriteSettings(big);
        return big;
    }

    // Creates the windows and shows the table, the player taking their turn in the dialog.
    std::unique_ptr<LunvexWindows> Start(const DialogTurn& turn = PressPlay) {
        auto windows = std::make_unique<LunvexWindows>(ProgramDir());
        bool dialogShown = false;
        QTimer::singleShot(0, &windows->FM_Player, [&] {
            dialogShown = windows->FM_Player.isVisible();
            EXPECT_FALSE(windows->FM_Main.isVisible()) << "the dialog comes before the table";
            turn(windows->FM_Player);
        });
        EXPECT_TRUE(windows->Start());
        EXPECT_TRUE(dialogShown);
        EXPECT_TRUE(windows->FM_Main.isVisible());
        return windows;
    }

    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    static void Quit(TFM_Main& table) {
        MessageLog log(MessageResult::Ok);
        Click(table.BT_Quit);
        ASSERT_EQ(log.Messages.size(), 1);
        EXPECT_EQ(log.Messages[0].Text, "Quit Lunvex?");
        EXPECT_FALSE(table.isVisible());
    }

    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/startup-XXXXXX"};
};

// Enabled game buttons: holds 1-5, Deal, Bet, Bet10, New, Collect.
inline std::string Enabled(const TFM_Main& t) {
    std::string s;
    for (QPushButton* b : {t.BT_H1, t.BT_H2, t.BT_H3, t.BT_H4, t.BT_H5, t.BT_Deal, t.BT_Bet,
                           t.BT_Bet10, t.BT_NewGame, t.BT_Collect})
        s += b->isEnabled() ? '1' : '0';
    return s;
}
