// The settings file as the table window reads it at creation and writes it at close.
#include "game/table/tfm_main.h"
#include "tests/support/message_log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Takes ini files through LoadSettings and SaveSettings of real table objects and compares the
// fields and the bytes that come out. SetUp composes a path in a new temporary directory but
// creates no file, so a test must call WriteFile before a load can succeed. The tests that save
// then move the window, call SaveSettings and look at the result, either as raw bytes through
// ReadFile or through a second table. The message log lives as long as the test, so its contents
// cover each load and save made in it.
class SettingsFile : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a
        // path in a directory that does not exist.
        ASSERT_TRUE(dir.isValid());
        path = QDir(dir.path()).filePath("Lunvex.ini");
    }

    // The file is opened without the Text flag, so \n and \r\n reach the disk as given, which the
    // line end cases depend on. WriteOnly truncates, so nothing of an earlier row remains. The
    // destructor flushes and closes the file before the table opens it.
    void WriteFile(const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // An empty result stands for an empty file as well as for one that cannot be opened. Use
    // QFile::exists where the difference matters.
    QByteArray ReadFile() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Qt replaces the XXXXXX with random characters and removes the directory with its contents
    // when the fixture is destroyed. The environment variable supplies the parent directory, which
    // must already exist.
    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/settings-XXXXXX"};
    QString path;
    MessageLog messages;
};

struct LoadCase {
    const char* What;
    QByteArray File;
    QString Language;
    bool XDelayFlag;
    std::int32_t XDelayTime;
    // The position is held in 16 bits: 70000 in the file is expected back as 70000 - 65536 = 4464,
    // and 65535 as -1.
    std::int16_t StartLeft;
    std::int16_t StartTop;
    QString PlayerName;
    std::array<bool, 3> Options;
};

TEST_F(SettingsFile, LoadsEveryFieldOrItsDefault) {
    // 26 letters, 10 digits and 4 more letters make 40 characters, so the 32 that are kept end at
    // the digit 5.
    const QString name40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ";
    // A row gives the whole expected state, so keys absent from its file are checked for their
    // defaults too. Numbers that cannot be read fall back to the default, while readable ones are
    // clamped to 0 to 2000 for the pause. A flag is on for a nonzero number, so 2 is on and yes is
    // off.
    const LoadCase cases[] = {
        {"empty file", "", "ENG", false, 50, -1, -1, "MR. ACE", {false, false, false}},
        {"full file",
         "[Lunvex]\r\nLanguage=ITA\r\nXDelayFlag=1\r\nXDelayTime=75\r\nLeft=120\r\nTop=33\r\n"
         "[Options]\r\nPlayer=JOE\r\nOpt1=1\r\nOpt2=0\r\nOpt3=1\r\n",
         "ITA",
         true,
         75,
         120,
         33,
         "JOE",
         {true, false, true}},
        {"left -5, top 0",
         "[Lunvex]\nLeft=-5\nTop=0\n",
         "ENG",
         false,
         50,
         -5,
         0,
         "MR. ACE",
         {false, false, false}},
        {"pause 0x20",
         "[Lunvex]\nXDelayTime=0x20\n",
         "ENG",
         false,
         32,
         -1,
         -1,
         "MR. ACE",
         {false, false, false}},
        {"pause abc",
         "[Lunvex]\nXDelayTime=abc\nXDelayFlag=abc\n",
         "ENG",
         false,
         50,
         -1,
         -1,
         "MR. ACE",
         {false, false, false}},
        {"the longest pause a hand edit can give is cut to two seconds",
         "[Lunvex]\nXDelayTime=2147483647\n",
         "ENG",
         false,
         2000,
         -1,
         -1,
         "MR. ACE",
         {false, false, false}},
        {"a pause below nothing is none",
         "[Lunvex]\nXDelayTime=-2147483648\n",
         "ENG",
         false,
         0,
         -1,
         -1,
         "MR. ACE",
         {false, false, false}},
        {"a name in small letters is held as it is",
         "[Options]\nPlayer=bob\n",
         "ENG",
         false,
         50,
         -1,
         -1,
         "bob",
         {false, false, false}},
        {"Opt2 2",
         "[Options]\nOpt2=2\n",
         "ENG",
         false,
         50,
         -1,
         -1,
         "MR. ACE",
         {false, true, false}},
        {"Opt2 yes",
         "[Options]\nOpt2=yes\n",
         "ENG",
         false,
         50,
         -1,
         -1,
         "MR. ACE",
         {false, false, false}},
        {"language cut to 8",
         "[Lunvex]\nLanguage=ENGLISHMAN\n",
         "ENGLISHM",
         false,
         50,
         -1,
         -1,
         "MR. ACE",
         {false, false, false}},
        {"player cut to 32",
         "[Options]\nPlayer=" + name40.toLatin1() + "\n",
         "ENG",
         false,
         50,
         -1,
         -1,
         name40.left(32),
         {false, false, false}},
        {"low 16 bits of the position",
         "[Lunvex]\nLeft=70000\nTop=65535\n",
         "ENG",
         false,
         50,
         4464,
         -1,
         "MR. ACE",
         {false, false, false}},
        {"names in any case, blanks around =",
         "[lunvex]\n language = ita \n[OPTIONS]\nplayer = A B\n",
         "ita",
         false,
         50,
         -1,
         -1,
         "A B",
         {false, false, false}},
        {"keys in the wrong section",
         "[Options]\nLanguage=ITA\n[Lunvex]\nPlayer=X\n",
         "ENG",
         false,
         50,
         -1,
         -1,
         "MR. ACE",
         {false, false, false}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.What);
        WriteFile(c.File);
        // A new table for each row keeps a value loaded by an earlier row from passing for a
        // default.
        TFM_Main table;
        ASSERT_TRUE(table.LoadSettings(path));
        EXPECT_EQ(table.Language, c.Language);
        EXPECT_EQ(table.XDelayFlag, c.XDelayFlag);
        EXPECT_EQ(table.XDelayTime, c.XDelayTime);
        EXPECT_EQ(table.StartLeft, c.StartLeft);
        EXPECT_EQ(table.StartTop, c.StartTop);
        EXPECT_EQ(table.PlayerName, c.PlayerName);
        EXPECT_EQ(table.Options.Flags, c.Options);
    }
    // Unreadable, overlong and out of range values are corrected silently; none of the rows may
    // raise a message.
    EXPECT_TRUE(messages.Messages.isEmpty());
}

struct SaveCase {
    const char* What;
    QByteArray Before;
    QByteArray After; // with the window at 123, 45
};

TEST_F(SettingsFile, SavesWhatWasLoadedAndTheWindowPosition) {
    // Existing keys are rewritten where they stand, with the blanks around = kept, and missing
    // ones are added in the file's own line ends, or \r\n when the file is empty. Language and the
    // pause keys are not added when absent. Values go back as they were understood: yes becomes 0
    // and 2 becomes 1.
    const SaveCase cases[] = {
        {"empty file", "",
         "[Options]\r\nPlayer=MR. ACE\r\nOpt1=0\r\nOpt2=0\r\nOpt3=0\r\n[Lunvex]\r\nLeft=123\r\n"
         "Top=45\r\n"},
        {"Opt2 2 and yes", "[Options]\nPlayer=JOE\nOpt1=yes\nOpt2=2\nOpt3=0\n",
         "[Options]\nPlayer=JOE\nOpt1=0\nOpt2=1\nOpt3=0\n[Lunvex]\nLeft=123\nTop=45\n"},
        {"player of 40 characters", "[Options]\nPlayer=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ\n",
         "[Options]\nPlayer=ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\nOpt1=0\nOpt2=0\nOpt3=0\n"
         "[Lunvex]\nLeft=123\nTop=45\n"},
        {"shipped file keeps its comments, line ends and other keys",
         "; Lunvex settings\r\n[Lunvex]\r\nLanguage=ITA\r\nXDelayFlag=1\r\nXDelayTime=70\r\n"
         "Left = -1\r\nTop = -1\r\n\r\n[Options]\r\nPlayer=MR. ACE\r\nOpt1=1\r\nOpt2=0\r\n"
         "Opt3=0\r\n; end",
         "; Lunvex settings\r\n[Lunvex]\r\nLanguage=ITA\r\nXDelayFlag=1\r\nXDelayTime=70\r\n"
         "Left = 123\r\nTop = 45\r\n\r\n[Options]\r\nPlayer=MR. ACE\r\nOpt1=1\r\nOpt2=0\r\n"
         "Opt3=0\r\n; end"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.What);
        WriteFile(c.Before);
        TFM_Main table;
        ASSERT_TRUE(table.LoadSettings(path));
        table.move(123, 45);
        ASSERT_TRUE(table.SaveSettings(path));
        // Comparing the bytes also pins key order, comments and a last line without a line end. As
        // std::string, a mismatch is printed as readable text.
        EXPECT_EQ(ReadFile().toStdString(), c.After.toStdString());
    }
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(SettingsFile, SavesThePlayerAndOptionsOfTheRun) {
    WriteFile("[Options]\nPlayer=MR. ACE\n");
    TFM_Main table;
    ASSERT_TRUE(table.LoadSettings(path));
    table.PlayerName = "LUCY";
    table.Options[UseJokers] = true;
    table.Options[PartialDoubling] = true;
    // Zero is a real position and must come back as 0, not as the -1 that stands for a missing
    // key.
    table.move(0, 0);
    ASSERT_TRUE(table.SaveSettings(path));
    // A second table can know the values only from the file, not from memory.
    TFM_Main next;
    ASSERT_TRUE(next.LoadSettings(path));
    EXPECT_EQ(next.PlayerName, "LUCY");
    EXPECT_EQ(next.Options.Flags, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(next.StartLeft, 0);
    EXPECT_EQ(next.StartTop, 0);
}

TEST_F(SettingsFile, AMissingFileIsReportedAndNeverCreated) {
    TFM_Main table;
    table.Language = "KEEP";
    table.PlayerName = "KEPT";
    // None of the three values is a default, so a failed load that reset the fields would be
    // noticed.
    table.XDelayTime = 7;
    EXPECT_FALSE(table.LoadSettings(path));
    EXPECT_EQ(table.Language, "KEEP");
    EXPECT_EQ(table.PlayerName, "KEPT");
    EXPECT_EQ(table.XDelayTime, 7);

    WriteFile("[Options]\nPlayer=X\n");
    // This load succeeds and adds no message. The file is then removed, so the save meets a
    // missing file and must not create one by opening it for writing.
    ASSERT_TRUE(table.LoadSettings(path));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(table.SaveSettings(path));
    EXPECT_FALSE(QFile::exists(path));

    // One message comes from the failed load and one from the failed save, with the same text.
    ASSERT_EQ(messages.Messages.size(), 2);
    for (const MessageRequest& m : messages.Messages) {
        EXPECT_EQ(m.Kind, MessageKind::Warning);
        EXPECT_EQ(m.Caption, "Warning");
        EXPECT_EQ(m.Text, "Configuration file \"" + path + "\" not found.");
        EXPECT_EQ(m.Buttons, MessageButtons::Ok);
    }
}

TEST(ShippedSettings, StartInEnglishWithAPleasantCardPause) {
    MessageLog messages;
    TFM_Main table;
    ASSERT_TRUE(table.LoadSettings(LUNVEX_DIST_DIR "/Lunvex.ini"));
    EXPECT_EQ(table.Language, "ENG");
    EXPECT_TRUE(table.XDelayFlag);
    // A file without the pause key would load as 50 and fall below this range, so the shipped file
    // has to set it.
    EXPECT_GE(table.XDelayTime, 60);
    EXPECT_LE(table.XDelayTime, 90);
    EXPECT_FALSE(table.PlayerName.isEmpty());
}

} // namespace
