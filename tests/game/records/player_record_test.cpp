// The player record file: the stored form, the checksum test, names the format cannot hold,
// and other players' sections.
#include "game/records/player_name.h"
#include "game/records/player_record.h"
#include "tests/support/message_log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Saves and loads records in a file of its own for each test. The message log lives as long as the
// fixture, so a test can also show that nothing was reported to the player.
class PlayerRecordFile : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = QDir(dir.path()).filePath("Player.ini");
    }

    void WriteFile(const QByteArray& bytes) const {
        QFile file(path);
        // WriteOnly empties the file first, so a shorter text leaves no tail of the one before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    std::string ReadFile() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    // The built-in table with hit counts first, first + 1 and so on, so that two counts exchanged
    // in a save or load are noticed.
    static ComboTable Table(std::int16_t first) {
        ComboTable table = BuiltInPayTable();
        for (int n = 0; n < ComboCount; ++n)
            table[n].HitCount = static_cast<std::int16_t>(first + n);
        return table;
    }

    // Takes out the hit counts, the part of the table that a record gives back. The array's 10
    // must not be smaller than ComboCount, since the loop writes that many.
    static std::array<std::int16_t, 10> Hits(const ComboTable& table) {
        std::array<std::int16_t, 10> hits{};
        for (int n = 0; n < ComboCount; ++n)
            hits[n] = table[n].HitCount;
        return hits;
    }

    // Loads into a table and stats full of other numbers, so that every value is seen set.
    std::pair<std::array<std::int16_t, 10>, PlayerStats> Load(const QString& name) const {
        ComboTable table = Table(999);
        PlayerStats stats{9, 9, 9, 9};
        LoadPlayerRecord(path, name, table, stats);
        return {Hits(table), stats};
    }

    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/record-XXXXXX"};
    QString path;
    MessageLog messages;
    const std::array<std::int16_t, 10> zeros{};
};

TEST_F(PlayerRecordFile, FirstRunStartsAtZeroAndSavesTheKeysInOrder) {
    // The table and statistics went in full of other numbers, so a missing record must set each of
    // them to zero, not leave them alone.
    EXPECT_EQ(Load("MR. ACE"), std::make_pair(zeros, PlayerStats{}));
    EXPECT_FALSE(QFile::exists(path));

    SavePlayerRecord(path, "MR. ACE", Table(0), PlayerStats{0, 0, 0, 0});
    // Computed with the game's own function: the test fixes where and how the checksum is written,
    // not how it is formed.
    const std::int32_t checksum = RecordChecksum(Table(0), PlayerStats{}, "MR. ACE");
    EXPECT_EQ(ReadFile(),
              "[MR. ACE]\r\nCOMBO0=0,0,0\r\nCOMBO1=1,0,0\r\nCOMBO2=2,0,0\r\nCOMBO3=3,0,0\r\n"
              "COMBO4=4,0,0\r\nCOMBO5=5,0,0\r\nCOMBO6=6,0,0\r\nCOMBO7=7,0,0\r\nCOMBO8=8,0,0\r\n"
              "COMBO9=9,0,0\r\nSTATS0=0\r\nSTATS1=0\r\nSTATS2=0\r\nSTATS3=0\r\nCHECKSUM=" +
                  std::to_string(checksum) + "\r\n");
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(PlayerRecordFile, SaveThenLoadGivesBackEveryNumber) {
    const PlayerStats stats{5000, 1234, 670, 2147483647};
    // Counts from -3 to 6, so negative ones go through the file as well; the next line adds the
    // largest 16-bit count, and the statistics include the largest 32-bit one.
    ComboTable table = Table(-3);
    table[RoyalFlush].HitCount = 32767;
    SavePlayerRecord(path, "JOE", table, stats);
    EXPECT_EQ(Load("JOE"), std::make_pair(Hits(table), stats));
    EXPECT_EQ(Load("joe").second, PlayerStats{}) << "lower case is another player";
}

TEST_F(PlayerRecordFile, ADamagedRecordIsResetSilently) {
    const PlayerStats stats{300, 40, 50, 260};
    SavePlayerRecord(path, "EVE", Table(10), stats);
    // Each edit starts from this text, so the damages do not add up.
    const std::string good = ReadFile();
    // Table(10) gives COMBO4 the count 14. Raising a number by 256 or 65536 leaves its lowest byte
    // unchanged, as in 14 to 270, so a checksum over low bytes alone would accept it. The other
    // edits break the form of a value or hide a key or the section.
    const struct {
        const char* What;
        std::string From, To;
    } edits[] = {
        {"statistic raised by 1", "STATS3=260", "STATS3=261"},
        {"statistic raised by 256", "STATS3=260", "STATS3=516"},
        {"statistic raised by 65536", "STATS0=300", "STATS0=65836"},
        {"hit count raised by 256", "COMBO4=14,0,0", "COMBO4=270,0,0"},
        {"hit count not a number", "COMBO4=14,0,0", "COMBO4=abc,0,0"},
        {"hit count without a comma", "COMBO4=14,0,0", "COMBO4=14"},
        {"hit count empty", "COMBO4=14,0,0", "COMBO4=,0,0"},
        {"hit count too large", "COMBO4=14,0,0", "COMBO4=99999999999,0,0"},
        {"statistic not a number", "STATS1=40", "STATS1=forty"},
        {"checksum missing", "CHECKSUM=", "CHECKSUX="},
        {"section renamed", "[EVE]", "[EVA]"},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.What);
        std::string bad = good;
        const std::size_t at = bad.find(edit.From);
        // Without this, a change in the stored form would turn an edit into no edit at all.
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, edit.From.size(), edit.To);
        WriteFile(QByteArray::fromStdString(bad));
        EXPECT_EQ(Load("EVE"), std::make_pair(zeros, PlayerStats{}));
        ComboTable table = BuiltInPayTable();
        PlayerStats loaded{};
        // The file holds this one record, so the text given back is the whole file. With the
        // section renamed, EVE has no record, and there is nothing to give back.
        EXPECT_EQ(LoadPlayerRecord(path, "EVE", table, loaded),
                  bad.starts_with("[EVE]") ? bad : std::string())
            << "the rejected record is given back as it was read";
    }
    // The undamaged text loads again, which shows that the edits caused the resets. An accepted
    // record gives back an empty string.
    WriteFile(QByteArray::fromStdString(good));
    EXPECT_EQ(Load("EVE"), std::make_pair(Hits(Table(10)), stats));
    ComboTable table = BuiltInPayTable();
    PlayerStats loaded{};
    EXPECT_EQ(LoadPlayerRecord(path, "EVE", table, loaded), std::string());
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(PlayerRecordFile, AHitCountKeepsItsLow16Bits) {
    ComboTable table = Table(0);
    // 70000 - 65536 = 4464. The checksum below is made from 4464, so the load has to cut the
    // number down before it compares.
    table[ThreeOfAKind].HitCount = 4464;
    const PlayerStats stats{1, 2, 3, 4};
    const std::int32_t checksum = RecordChecksum(table, stats, "BIG");
    // The text also has bare LF line ends, other numbers after the first comma of COMBO9 and a
    // hexadecimal STATS3. None of these may get the record rejected.
    WriteFile(QByteArray("[BIG]\nCOMBO0=0,0,0\nCOMBO1=1,0,0\nCOMBO2=2,0,0\nCOMBO3=70000,0,0\n"
                         "COMBO4=4,0,0\nCOMBO5=5,0,0\nCOMBO6=6,0,0\nCOMBO7=7,0,0\nCOMBO8=8,0,0\n"
                         "COMBO9=9,7,7\nSTATS0=1\nSTATS1=2\nSTATS2=3\nSTATS3=0x4\nCHECKSUM=") +
              QByteArray::number(checksum) + "\n");
    EXPECT_EQ(Load("BIG"), std::make_pair(Hits(table), stats));
}

TEST_F(PlayerRecordFile, SavingOnePlayerLeavesTheOthersAsTheyAre) {
    SavePlayerRecord(path, "ANN", Table(1), PlayerStats{1, 1, 1, 1});
    SavePlayerRecord(path, "BEN", Table(2), PlayerStats{2, 2, 2, 2});
    SavePlayerRecord(path, "CAT", Table(3), PlayerStats{3, 3, 3, 3});
    const std::string before = ReadFile();
    // BEN stands between the other two and his numbers grow by a digit, so CAT's section moves.
    // That is why it is looked up again in the new text rather than compared at its old position.
    SavePlayerRecord(path, "BEN", Table(20), PlayerStats{20, 20, 20, 20});
    const std::string after = ReadFile();
    const std::size_t ben = before.find("[BEN]");
    const std::size_t cat = before.find("[CAT]");
    EXPECT_EQ(after.substr(0, ben), before.substr(0, ben));
    EXPECT_EQ(after.substr(after.find("[CAT]")), before.substr(cat));
    EXPECT_EQ(Load("ANN"), std::make_pair(Hits(Table(1)), PlayerStats{1, 1, 1, 1}));
    EXPECT_EQ(Load("BEN"), std::make_pair(Hits(Table(20)), PlayerStats{20, 20, 20, 20}));
    EXPECT_EQ(Load("CAT"), std::make_pair(Hits(Table(3)), PlayerStats{3, 3, 3, 3}));
}

TEST_F(PlayerRecordFile, ANegativeChecksumIsWrittenAndComparedSigned) {
    // The top bit of the last number lands on the top bit of the checksum.
    PlayerStats stats{1, 2, 3, 4};
    // Adding INT32_MIN to 4 sets the top bit and keeps the others, which turns the sign of the
    // checksum if it was not negative already.
    if (RecordChecksum(Table(0), stats, "NEG") >= 0)
        stats[3] = INT32_MIN + 4;
    // Guards the test itself: with a positive checksum the checks below would show nothing about
    // the sign.
    ASSERT_LT(RecordChecksum(Table(0), stats, "NEG"), 0);
    SavePlayerRecord(path, "NEG", Table(0), stats);
    EXPECT_NE(ReadFile().find("CHECKSUM=-"), std::string::npos);
    EXPECT_EQ(Load("NEG"), std::make_pair(Hits(Table(0)), stats));
}

TEST_F(PlayerRecordFile, ASaveKeepsWhatAnotherCopySavedMeanwhile) {
    SavePlayerRecord(path, "ONE", Table(1), PlayerStats{1, 1, 1, 1});
    auto [hits, stats] = Load("ONE");
    // A second copy of the game saves its player between this one's load and save.
    SavePlayerRecord(path, "TWO", Table(2), PlayerStats{2, 2, 2, 2});
    stats[1] += 1;
    // This copy read the file before TWO was in it. The save must therefore work on the file as it
    // is now; writing back what was loaded would lose TWO.
    SavePlayerRecord(path, "ONE", Table(1), stats);
    EXPECT_EQ(Load("TWO"), std::make_pair(Hits(Table(2)), PlayerStats{2, 2, 2, 2}));
    EXPECT_EQ(Load("ONE").second, (PlayerStats{1, 2, 1, 1}));
}

// Each name keeps a record of its own, and none of them touches the record of "BOB".
TEST_F(PlayerRecordFile, NamesTheFormatCannotHoldNeverMeetAnotherRecord) {
    // Besides brackets, blanks and control characters, the list has the stored forms of "bob" and
    // "BOB\n" as names of their own: they must be encoded again, or they would share a section
    // with those players. The two lone surrogates would become the same replacement character in
    // an ordinary conversion.
    const QString hostile[] = {
        "BOB]",
        "BOB]\n[ALICE",
        "[BOB",
        "]",
        "bob",
        "Bob",
        " BOB",
        "BOB ",
        "   ",
        "  ",
        "",
        "BOB\t",
        "BO\x01"
        "B",
        "BOB\r",
        "~BOB",
        PlayerSection("bob"),
        PlayerSection("BOB\n"),
        "A=B",
        ";BOB",
        "BOB;",
        QString::fromUtf8("NICOLÒ"),
        QString::fromUtf8("nicolò"),
        QString::fromUtf8("ÉVA"),
        QString::fromUtf8("éVA"),
        QString(QChar(0xD800)) + "X",
        QString(QChar(0xDC00)) + "X",
    };
    // Saved first, so that each later save has the chance to damage it.
    SavePlayerRecord(path, "BOB", Table(100), PlayerStats{100, 100, 100, 100});
    std::int32_t n = 0;
    for (const QString& name : hostile) {
        // The last statistic is n + 1, so even the first name, with n = 0, does not have the four
        // zeros of a missing record.
        SavePlayerRecord(path, name, Table(static_cast<std::int16_t>(n)),
                         PlayerStats{n, n, n, n + 1});
        ++n;
    }
    n = 0;
    std::set<std::string> sections;
    // A second loop, after all the saves, so that a later name that overwrote an earlier one is
    // caught.
    for (const QString& name : hostile) {
        SCOPED_TRACE(name.toStdString());
        // Compared in capitals, because section names that differ in letter case alone would meet
        // in a lookup that ignores case. insert reports false for a repeated name.
        EXPECT_TRUE(sections.insert(PlayerSection(name).toUpper().toStdString()).second);
        EXPECT_EQ(Load(name), std::make_pair(Hits(Table(static_cast<std::int16_t>(n))),
                                             PlayerStats{n, n, n, n + 1}));
        ++n;
    }
    EXPECT_EQ(Load("BOB"), std::make_pair(Hits(Table(100)), PlayerStats{100, 100, 100, 100}));
    const std::string file = ReadFile();
    // One bracket for each name and one for BOB: no name brought a bracket of its own into the
    // file, and no section was written twice.
    EXPECT_EQ(std::count(file.begin(), file.end(), '['), std::size(hostile) + 1);
}

TEST(UnstorableCharacter, IsTheFirstCharacterWindows1252Lacks) {
    // Windows-1252 has "€", "Œ", "Ÿ" and "Ž" where Latin-1 has control codes, so these pass while
    // U+0080 does not. The emoji takes two UTF-16 units and must come back as a whole pair, not as
    // its first half.
    const struct {
        const char* Name;
        const char* Unstorable;
    } cases[] = {{"MR. ACE", ""}, {"NICOLÒ €", ""}, {"ŒŸŽ", ""},          {"ŁUKASZ", "Ł"},
                 {"AŁBĘ", "Ł"},   {"BOB😀Ł", "😀"},   {"\u0080", "\u0080"}, {"ÅSA\u2603", "\u2603"}};
    for (const auto& c : cases)
        EXPECT_EQ(UnstorableCharacter(QString::fromUtf8(c.Name)), QString::fromUtf8(c.Unstorable))
            << c.Name;
    EXPECT_EQ(UnstorableCharacter(QString(QChar(0xD83D))), QString(QChar(0xD83D)))
        << "a lone surrogate";
}

TEST(PlayerSection, OrdinaryNamesAreStoredAsTheyAre) {
    // Capitals, digits, inner blanks and these signs need no encoding, even "=" and a leading ";".
    for (const QString name : {"MR. ACE", "BOB", "A=B", ";X", "JOE 2!", "O'HARA"})
        EXPECT_EQ(PlayerSection(name), name);
    EXPECT_EQ(PlayerSection("   "), "~002000200020") << "blanks around a section name are lost";
    // An encoded name is "~" and four hexadecimal digits for each UTF-16 unit: b is 0062 and o is
    // 006F. The whole name is encoded, and lower case is enough to call for it, which keeps "bob"
    // apart from "BOB".
    EXPECT_EQ(PlayerSection("bob"), "~0062006F0062");
    EXPECT_EQ(PlayerSection("]"), "~005D");
}

} // namespace
