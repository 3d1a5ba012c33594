// The INI file object: the profile rules on the bytes of a file, and its round trip on disk.
#include "platform/ini_file.h"
#include "platform/platform_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// One hand-written file per rule: the value Find reads from it before the write (if any), and
// the file after writing Value, which then reads back.
struct EditCase {
    // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* Name;
    std::string Before;
    std::string Section;
    std::string Key;
    // No value means the key is not found; an empty string means the key is there with nothing
    // after its equals sign.
    std::optional<std::string> Read;
    std::string Value;
    std::string After;
};

class IniEdit : public testing::TestWithParam<EditCase> {};

// The last Find shows that whatever quotes Set put around the value come off again on reading. Set
// is asserted because the checks after it depend on the write.
TEST_P(IniEdit, ReadsAndWritesWithTheProfileRules) {
    const EditCase& c = GetParam();
    IniText text(c.Before);
    EXPECT_EQ(text.Find(c.Section, c.Key), c.Read);
    ASSERT_TRUE(text.Set(c.Section, c.Key, c.Value));
    EXPECT_EQ(text.Bytes(), c.After);
    EXPECT_EQ(text.Find(c.Section, c.Key), c.Value);
}

const std::nullopt_t None = std::nullopt;

// A replace changes the value in its place and leaves the blanks around it, while an added key
// goes after the last key of the first section of that name. Added lines end as the file's first
// line does, or with CR LF if there is none. Reading strips one pair of matching quotes, so a
// value with blank or quoted ends is written inside double quotes: "x" with its quotes becomes
// ""x"". A value that stood in single quotes gets double ones when replaced.
INSTANTIATE_TEST_SUITE_P(
    ProfileRules, IniEdit,
    testing::Values(
        EditCase{"CrLfLineEnds", "[A]\r\nx=1\r\n", "A", "x", "1", "2", "[A]\r\nx=2\r\n"},
        EditCase{"CrLfTakenByAddedKey", "[A]\r\nx=1\r\n", "A", "z", None, "3",
                 "[A]\r\nx=1\r\nz=3\r\n"},
        EditCase{"LfLineEnds", "[A]\nx=1\n", "A", "x", "1", "2", "[A]\nx=2\n"},
        EditCase{"LfTakenByAddedKey", "[A]\nx=1\n", "A", "z", None, "3", "[A]\nx=1\nz=3\n"},
        EditCase{"CrLineEnds", "[A]\rx=1\r[B]\ry=2\r", "B", "y", "2", "5", "[A]\rx=1\r[B]\ry=5\r"},
        EditCase{"CrTakenByAddedKey", "[A]\rx=1\r", "A", "z", None, "3", "[A]\rx=1\rz=3\r"},
        EditCase{"FirstLineEndIsTheFilesLineEnd", "[A]\r\nx=1\ny=2\n", "B", "k", None, "1",
                 "[A]\r\nx=1\ny=2\n[B]\r\nk=1\r\n"},
        EditCase{"CrLfInANewFile", "", "B", "y", None, "2", "[B]\r\ny=2\r\n"},
        EditCase{"CrLfInAFileOfOneLine", "[A]", "A", "x", None, "1", "[A]\r\nx=1\r\n"},
        EditCase{"ByteOrderMarkIsNoPartOfTheFirstLine", "\xEF\xBB\xBF[A]\r\nx=1\r\n", "A", "x", "1",
                 "2", "\xEF\xBB\xBF[A]\r\nx=2\r\n"},
        EditCase{"ByteOrderMarkKeptBeforeANewSection", "\xEF\xBB\xBF", "A", "x", None, "1",
                 "\xEF\xBB\xBF[A]\r\nx=1\r\n"},
        EditCase{"BlanksInsideBracketsAreNoPartOfTheName", "[  Lunvex \t]\nLeft=1\n", "lunvex",
                 "left", "1", "2", "[  Lunvex \t]\nLeft=2\n"},
        EditCase{"BlanksAroundKeyAndValue", "[A]\n  key  =  old  \n", "a", "KEY", "old", "new",
                 "[A]\n  key  =  new  \n"},
        EditCase{"QuotesAroundText", "[A]\nk=\" two words \"\n", "A", "k", " two words ", "x",
                 "[A]\nk=\"x\"\n"},
        EditCase{"QuotesAroundNumber", "[A]\nk = \"0x20\" \n", "A", "k", "0x20", "7",
                 "[A]\nk = \"7\" \n"},
        EditCase{"OnlyOnePairOfQuotes", "[A]\nk=\"\"x\"\"\n", "A", "k", "\"x\"", "\"y\"",
                 "[A]\nk=\"\"y\"\"\n"},
        EditCase{"QuoteAtOneEndIsText", "[A]\nk=\"x\nm=\"\n", "A", "k", "\"x", "y",
                 "[A]\nk=y\nm=\"\n"},
        EditCase{"ValueWithBlankEndsWrittenInQuotes", "[A]\nk=1\n", "A", "k", "1", " x ",
                 "[A]\nk=\" x \"\n"},
        EditCase{"ValueInQuotesWrittenInQuotes", "[A]\n", "A", "k", None, "\"x\"",
                 "[A]\nk=\"\"x\"\"\n"},
        EditCase{"SingleQuotesAroundText", "[Options]\nplayer =  'JOS\xC9'\n", "Options", "Player",
                 "JOS\xC9", "BOB", "[Options]\nplayer =  \"BOB\"\n"},
        EditCase{"SingleQuotesKeepBlanks", "[A]\nk=' two words '\n", "A", "k", " two words ", " x ",
                 "[A]\nk=\" x \"\n"},
        EditCase{"OnlyOnePairOfSingleQuotes", "[A]\nk=''x''\n", "A", "k", "'x'", "'y'",
                 "[A]\nk=\"'y'\"\n"},
        EditCase{"DoubleQuotesInsideSingleOnes", "[A]\nk='\"x\"'\n", "A", "k", "\"x\"", "2",
                 "[A]\nk=\"2\"\n"},
        EditCase{"QuotesOfTwoKindsAreText", "[A]\nk='x\"\nm=\"y'\n", "A", "k", "'x\"", "z",
                 "[A]\nk=z\nm=\"y'\n"},
        EditCase{"LoneSingleQuoteIsText", "[A]\nk='\n", "A", "k", "'", "1", "[A]\nk=1\n"},
        EditCase{"ValueInSingleQuotesWrittenInDoubleQuotes", "[A]\n", "A", "k", None, "'x'",
                 "[A]\nk=\"'x'\"\n"},
        EditCase{"NoBlankLineBeforeANewSection", "[A]\nx=1\n", "B", "y", None, "2",
                 "[A]\nx=1\n[B]\ny=2\n"},
        EditCase{"BlankLinesOfTheFileKept", "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", None, "3",
                 "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        EditCase{"LineEndAfterAKeyAddedAtTheEnd", "[A]\nx=1", "A", "z", None, "2",
                 "[A]\nx=1\nz=2\n"},
        EditCase{"LineEndAfterANewSection", "[A]\nx=1", "B", "y", None, "2",
                 "[A]\nx=1\n[B]\ny=2\n"},
        EditCase{"LineEndAtTheEndAfterAKeyAddedBefore", "[A]\nx=1\n[B]\ny=2", "A", "z", None, "3",
                 "[A]\nx=1\nz=3\n[B]\ny=2\n"},
        EditCase{"NoLineEndAddedByAReplace", "[A]\nx=1", "A", "x", "1", "5", "[A]\nx=5"},
        EditCase{"NamesMatchRegardlessOfCase", "[Lunvex]\nLeft=10\n", "LUNVEX", "left", "10", "20",
                 "[Lunvex]\nLeft=20\n"},
        EditCase{"EmptyValue", "[A]\nk=\nm=1\n", "A", "k", "", "5", "[A]\nk=5\nm=1\n"},
        EditCase{"FirstOfDuplicateKeysUsed", "[A]\nk=1\nk=2\n", "A", "k", "1", "3",
                 "[A]\nk=3\nk=2\n"},
        EditCase{"KeyAddedAfterLastKeyNotAfterComments",
                 "; top\n[A]\n; note\nx=1\n; about B\n\n[B]\n", "A", "y", None, "2",
                 "; top\n[A]\n; note\nx=1\ny=2\n; about B\n\n[B]\n"},
        EditCase{"KeyAddedToSectionWithoutKeys", "[A]\n[B]\n", "A", "x", None, "1",
                 "[A]\nx=1\n[B]\n"},
        EditCase{"DuplicateSectionsShareKeys", "[A]\nx=1\n[a]\ny=2\n", "A", "y", "2", "3",
                 "[A]\nx=1\n[a]\ny=3\n"},
        EditCase{"NewKeyGoesToFirstOfDuplicateSections", "[A]\nx=1\n[ a ]\ny=2\n", "A", "z", None,
                 "3", "[A]\nx=1\nz=3\n[ a ]\ny=2\n"},
        EditCase{"KeysBeforeAnySectionAreNotRead", "x=1\n[A]\n", "A", "x", None, "2",
                 "x=1\n[A]\nx=2\n"},
        EditCase{"CommentLookingLikeKeyIsNotRead", "[A]\n;x=1\n", "A", "x", None, "2",
                 "[A]\nx=2\n;x=1\n"},
        EditCase{"OtherSectionsUntouched", "[B]\nk=1\n[A]\nk=2\n[C]\nk=3\n", "a", "K", "2", "7",
                 "[B]\nk=1\n[A]\nk=7\n[C]\nk=3\n"}),
    [](const testing::TestParamInfo<EditCase>& param) { return std::string(param.param.Name); });

TEST(IniText, ReadsWithTheProfileRules) {
    // LF, CR LF and a lone CR each end a line here, even mixed in one text; the CR after Other=x
    // is what lets [Next] start a section.
    const IniText text("top=0\n[Main]\r\n  Name = Some Value \t\r\nEmpty=\n; c=1\nnoequals\n"
                       "[Main]\nName=second\nOther=x\r[Next]\nName=next\n");
    // Both [Main] sections have a Name, and the first one wins.
    EXPECT_EQ(text.Find("main", "NAME"), "Some Value");
    EXPECT_EQ(text.Find("MAIN", "empty"), "");
    // Found in the second [Main], so the search goes on past the first section of that name.
    EXPECT_EQ(text.Find("Main", "Other"), "x");
    EXPECT_EQ(text.Find("Next", "Name"), "next");
    // Three lines that give no key: a comment, a line without an equals sign, and a key that
    // stands before the first section.
    EXPECT_EQ(text.Find("Main", "c"), std::nullopt);
    EXPECT_EQ(text.Find("Main", "noequals"), std::nullopt);
    EXPECT_EQ(text.Find("Main", "top"), std::nullopt);
    EXPECT_EQ(text.Find("Missing", "Name"), std::nullopt);
}

TEST(IniText, RefusesNamesAndValuesItCannotHold) {
    const std::string before = "[A]\nx=1\n";
    // Written as they are, these would read back as something else. A line break would start a new
    // line, "x=y" would split into key x and value y, "[x" would look like a section and ";x" like
    // a comment, and blanks at the ends of a name are dropped on reading.
    const struct {
        std::string Section, Key, Value;
    } cases[] = {{"A", "x", "1\n[B]"}, {"A", "x", "1\r"}, {"A]", "x", "1"}, {"A\nB", "x", "1"},
                 {" A", "x", "1"},     {"A\t", "x", "1"}, {"A", "", "1"},   {"A", "x=y", "1"},
                 {"A", " x", "1"},     {"A", "[x", "1"},  {"A", ";x", "1"}, {"A", "x\n", "1"}};
    for (const auto& c : cases) {
        IniText text(before);
        EXPECT_FALSE(text.Set(c.Section, c.Key, c.Value)) << c.Section << "/" << c.Key;
        // A refused write leaves the bytes exactly as they were, with no half-made section or key.
        EXPECT_EQ(text.Bytes(), before);
    }
}

// Decimal text must fit the signed 32-bit range, but hexadecimal text may fill all 32 bits and is
// taken as the bit pattern: 0xFFFFFFFF is -1, while 2147483648 is refused. The whole text must be
// a number, so "12abc" gives nothing rather than 12, and a leading blank is not skipped.
TEST(ProfileInteger, ReadsDecimalAndHexadecimal) {
    const struct {
        const char* Text;
        std::optional<std::int32_t> Value;
    } cases[] = {{"12", 12},
                 {"-1", -1},
                 {"+5", 5},
                 {"007", 7},
                 {"0x20", 32},
                 {"0X1f", 31},
                 {"-0x10", -16},
                 {"2147483647", 2147483647},
                 {"-2147483648", INT32_MIN},
                 {"0xFFFFFFFF", -1},
                 {"0x80000000", INT32_MIN},
                 {"2147483648", std::nullopt},
                 {"-2147483649", std::nullopt},
                 {"99999999999999999999", std::nullopt},
                 {"0x100000000", std::nullopt},
                 {"abc", std::nullopt},
                 {"12abc", std::nullopt},
                 {"0x", std::nullopt},
                 {"0xG", std::nullopt},
                 {"", std::nullopt},
                 {"-", std::nullopt},
                 {" 5", std::nullopt},
                 {"1.5", std::nullopt},
                 {"yes", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseProfileInteger(c.Text), c.Value) << c.Text;
}

class IniFileOnDisk : public testing::Test {
  protected:
    QString PathOf(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // A failed ASSERT in here leaves this helper and not the test that called it.
    void WriteFile(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened reads as empty, so a test that cares whether the file exists
    // must ask that separately.
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Hidden entries are listed too, so a temporary file left behind by a save would show up.
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/ini-XXXXXX"};
};

TEST_F(IniFileOnDisk, MissingFileReadsDefaultsAndIsCreatedByTheFirstCommit) {
    const QString path = PathOf("New.ini");
    {
        IniFile ini(path);
        EXPECT_EQ(ini.ReadString("A", "s", "dflt"), "dflt");
        EXPECT_EQ(ini.ReadInteger("A", "i", -7), -7);
        EXPECT_TRUE(ini.ReadBool("A", "b", true));
        // Nothing was written, so this commit must not create the file; reading a default does not
        // store it either.
        ini.Commit();
    }
    EXPECT_FALSE(QFile::exists(path));
    {
        IniFile ini(path);
        // Sections and keys land in the order they are first written, and a new file gets CR LF
        // line ends. Booleans are stored as 1 and 0.
        ini.WriteString("A", "s", "text");
        ini.WriteInteger("A", "i", -12);
        ini.WriteBool("B", "b", true);
        ini.WriteBool("B", "c", false);
        ini.Commit();
    }
    EXPECT_EQ(ReadFile(path), "[A]\r\ns=text\r\ni=-12\r\n[B]\r\nb=1\r\nc=0\r\n");
    // A fresh object, so the values come from the disk and not from what the writer still held in
    // memory.
    const IniFile ini(path);
    EXPECT_EQ(ini.ReadString("a", "S", ""), "text");
    // The defaults from here on differ from the stored values, so a read that fell back to its
    // default would fail.
    EXPECT_EQ(ini.ReadInteger("A", "i", 0), -12);
    EXPECT_TRUE(ini.ReadBool("B", "b", false));
    EXPECT_FALSE(ini.ReadBool("B", "c", true));
    // The save leaves nothing beside the file itself.
    EXPECT_EQ(Entries(), QStringList{"New.ini"});
}

TEST_F(IniFileOnDisk, UncommittedChangesAreDropped) {
    const QString path = PathOf("Keep.ini");
    WriteFile(path, "[A]\r\nx=1");
    {
        IniFile ini(path);
        // The object goes out of scope without Commit, and its end must not save the change. The
        // file also keeps its missing last line end.
        ini.WriteString("A", "x", "2");
    }
    EXPECT_EQ(ReadFile(path), "[A]\r\nx=1");
}

TEST_F(IniFileOnDisk, ReadsBooleansAsIntegers) {
    const QString path = PathOf("Bool.ini");
    WriteFile(path,
              "[O]\ntwo=2\nyes=yes\nzero=0\nhex=0x10\nneg=-1\nquoted=\"0x20\"\nsingle='0x20'\n");
    const IniFile ini(path);
    // Any number other than zero is true, so 2, 0x10 and -1 all count.
    EXPECT_TRUE(ini.ReadBool("O", "two", false));
    // The word "yes" is not a number, so the caller's default comes back; asking with both
    // defaults shows that the text itself decides nothing.
    EXPECT_FALSE(ini.ReadBool("O", "yes", false));
    EXPECT_TRUE(ini.ReadBool("O", "yes", true));
    EXPECT_FALSE(ini.ReadBool("O", "zero", true));
    EXPECT_TRUE(ini.ReadBool("O", "hex", false));
    EXPECT_TRUE(ini.ReadBool("O", "neg", false));
    EXPECT_EQ(ini.ReadInteger("O", "yes", 50), 50);
    // The quotes come off before the number is parsed: "0x20" in either kind gives 32.
    EXPECT_EQ(ini.ReadInteger("O", "quoted", 50), 32);
    EXPECT_EQ(ini.ReadInteger("O", "single", 50), 32);
    EXPECT_TRUE(ini.ReadBool("O", "quoted", false));
}

TEST_F(IniFileOnDisk, TextIsWindows1252) {
    const QString path = PathOf("Text.ini");
    // In Windows-1252 the byte 0xD2 is Ò, 0x80 the euro sign and 0x9F Ÿ. The byte 0x81 has no
    // character there and is read as U+0081, so that it can be written back unchanged.
    WriteFile(path, "[NICOL\xd2]\r\nname=\x80 \x9f\xff\x81\r\n");
    {
        IniFile ini(path);
        EXPECT_EQ(ini.ReadString(QString::fromUtf8("NICOLÒ"), "NAME", ""),
                  QString::fromUtf8("€ Ÿÿ\u0081"));
        // Reading the value and writing it back with one more letter sends every one of its bytes
        // through both conversions.
        ini.WriteString(QString::fromUtf8("NICOLÒ"), "name",
                        ini.ReadString(QString::fromUtf8("NICOLÒ"), "name", "") + "!");
        ini.WriteString(QString::fromUtf8("ÀÉ"), "k", QString::fromUtf8("‘é’"));
        // None of these has a byte in the file's encoding; U+0080 lacks one because the byte 0x80
        // already stands for the euro sign. Writing them fails as value and as section name, but
        // reading under such a name just gives the default.
        for (const char* lacking : {"Ł", "\u0080", "😀"}) {
            EXPECT_THROW(ini.WriteString("A", "k", QString::fromUtf8(lacking)), PlatformError);
            EXPECT_THROW(ini.WriteString(QString::fromUtf8(lacking), "k", "1"), PlatformError);
            EXPECT_EQ(ini.ReadString(QString::fromUtf8(lacking), "k", "none"), "none");
        }
        // The failed writes must leave no trace: the expected bytes have no [A] section, though
        // the loop tried to write into one.
        ini.Commit();
    }
    EXPECT_EQ(ReadFile(path),
              "[NICOL\xd2]\r\nname=\x80 \x9f\xff\x81!\r\n[\xc0\xc9]\r\nk=\x91\xe9\x92\r\n");
}

TEST_F(IniFileOnDisk, TextIsUtf8AfterAUtf8ByteOrderMark) {
    const QString path = PathOf("Utf8.ini");
    // The byte order mark makes the file UTF-8, yet the second value ends in a lone 0xD2, which is
    // not valid UTF-8. That value is still read as Windows-1252, so both keys give the same text.
    WriteFile(path, "\xEF\xBB\xBF[P]\nutf8=NICOL\xc3\x92\nother=NICOL\xd2\n");
    {
        IniFile ini(path);
        EXPECT_EQ(ini.ReadString("P", "utf8", ""), QString::fromUtf8("NICOLÒ"));
        EXPECT_EQ(ini.ReadString("P", "other", ""), QString::fromUtf8("NICOLÒ"));
        // This letter is refused in a Windows-1252 file but can be written here, as the two bytes
        // C5 81.
        ini.WriteString("P", "new", QString::fromUtf8("Ł"));
        ini.Commit();
    }
    // The line with the lone 0xD2 keeps its byte; saving does not turn old lines into UTF-8.
    EXPECT_EQ(ReadFile(path),
              "\xEF\xBB\xBF[P]\nutf8=NICOL\xc3\x92\nother=NICOL\xd2\nnew=\xc5\x81\n");
}

TEST_F(IniFileOnDisk, AWriteThatCannotBeHeldFailsAndChangesNothing) {
    const QString path = PathOf("Hold.ini");
    WriteFile(path, "[A]\nx=1\n");
    // One object goes through all the failing writes, so the commit at the end would save anything
    // a refused write had left in it.
    IniFile ini(path);
    const struct {
        QString Section, Key, Value;
    } cases[] = {{"A", "x", "1\n[B]\ny=2"}, {"A]", "x", "1"}, {"A", "x=", "1"}};
    for (const auto& c : cases) {
        try {
            ini.WriteString(c.Section, c.Key, c.Value);
            // Reached only if the write did not throw.
            ADD_FAILURE() << "written: " << c.Section.toStdString() << "/" << c.Key.toStdString();
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.Message, "Unable to write to " + path + ": the text does not fit the file");
        }
    }
    ini.Commit();
    EXPECT_EQ(ReadFile(path), "[A]\nx=1\n");
}

// A line of any length is read: the old profile routines' files with each value cut as they
// cut it, the newer files whole; a line the save does not change is written back as it was.
TEST_F(IniFileOnDisk, ReadsLinesOfAnyLengthAndKeepsThemOnSave) {
    const QString path = PathOf("Long.ini");
    const QByteArray text(10000, 'T');
    // The one digit that counts stands behind 300 zeros: read whole the number is 7, cut to 255
    // characters it is 0.
    const QByteArray number = QByteArray(300, '0') + "7";
    // 254 letters and one character outside the basic plane, which the cut keeps whole.
    const QByteArray astral = QByteArray(254, 'a') + "\xF0\x9F\x82\xA1" + "b";
    // The key after stands behind all the long lines, so finding it shows that they neither
    // stopped the reading nor were broken into several lines.
    const QByteArray bytes = "\xEF\xBB\xBF[A]\ntext=" + text + "\nnumber=" + number +
                             "\nastral=" + astral + "\n; " + QByteArray(20000, 'c') + "\nafter=1\n";
    WriteFile(path, bytes);
    {
        const IniFile whole(path);
        EXPECT_EQ(whole.ReadString("A", "text", ""), QString::fromLatin1(text));
        EXPECT_EQ(whole.ReadInteger("A", "number", -1), 7);
        EXPECT_EQ(whole.ReadInteger("A", "after", -1), 1);
    }
    // With this option values are cut on reading; the object above, made without it, gives them
    // whole.
    IniFile profile(path, IniValues::AsProfile);
    EXPECT_EQ(profile.ReadString("A", "text", ""), QString(255, u'T'));
    EXPECT_EQ(profile.ReadInteger("A", "number", -1), 0) << "its first 255 digits";
    // The last character takes two QChars, so the result is 256 QChars long; a cut at exactly 255
    // would have split the pair. The b after it is dropped.
    EXPECT_EQ(profile.ReadString("A", "astral", ""),
              QString(254, u'a') + QString::fromUtf8("\xF0\x9F\x82\xA1"));
    EXPECT_EQ(profile.ReadInteger("A", "after", -1), 1);
    // The change is made through the object that sees cut values, yet the long lines must come
    // back at full length, since the cut applies to what is read and not to the text kept for
    // saving.
    profile.WriteInteger("A", "after", 2);
    profile.Commit();
    QByteArray expected = bytes;
    expected.replace("after=1", "after=2");
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(IniFileOnDisk, RefusesAFilePastItsLimit) {
    const QString large = PathOf("Large.ini");
    QByteArray lines;
    // Stops at the first line that takes the size past the limit. The lines are plain comments, so
    // the size is the one reason left to refuse the file.
    while (static_cast<std::size_t>(lines.size()) <= IniFile::MaxFileBytes)
        lines += "; padding padding padding padding padding padding padding padding\n";
    WriteFile(large, lines);
    try {
        // The constructor reads the file, so the error comes from here and not from a later Read
        // call.
        IniFile ini(large);
        ADD_FAILURE() << "read";
    } catch (const PlatformError& e) {
        // The number is written out, so changing MaxFileBytes means changing this text as well.
        EXPECT_EQ(e.Message, "Unable to read " + large + ": it is larger than 4194304 bytes");
    }
}

// Whatever stands in a file's place is refused before a byte moves, and nothing waits on it:
// a FIFO without a writer or a device is not read, nor followed by a link (own_link_test has
// the links).
TEST_F(IniFileOnDisk, RefusesWhatIsNotARegularFile) {
    const QString fifo = PathOf("Fifo.ini");
    // No process opens the other end, so a plain blocking open for reading would wait here for
    // good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = PathOf("Device.ini");
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    // The kind names what stands at the path itself: the link to a device is reported as a
    // symbolic link and not as a device.
    const struct {
        QString Path, Kind;
    } cases[] = {{fifo, "a FIFO"},
                 {"/dev/zero", "a device"},
                 {"/dev/null", "a device"},
                 {device, "a symbolic link"},
                 {dir.path(), "a folder"}};
    for (const auto& c : cases) {
        // Adds the path to a failure's message, since the cases share the same checks.
        SCOPED_TRACE(c.Path.toStdString());
        try {
            IniFile ini(c.Path);
            ADD_FAILURE() << "opened";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.Message,
                      "Unable to read " + c.Path + ": not a regular file (" + c.Kind + ")");
        }
    }
}

// A file that turns into something else between its reading and its save is not replaced.
TEST_F(IniFileOnDisk, DoesNotSaveOverWhatIsNoLongerARegularFile) {
    const QString path = PathOf("Swapped.ini");
    WriteFile(path, "[A]\nx=1\n");
    IniFile ini(path);
    // The change is held in memory only, so the file can be swapped for a FIFO before Commit
    // touches the disk.
    ini.WriteString("A", "x", "2");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    try {
        // Commit has to look at the path again; what was found when the file was read no longer
        // holds.
        ini.Commit();
        ADD_FAILURE() << "committed";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.Message, "Unable to write to " + path + ": not a regular file (a FIFO)");
    }
    // Something is still there and it is not a regular file, so the save did not put a new file in
    // the FIFO's place.
    EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile());
}

TEST_F(IniFileOnDisk, ANewFileGetsTheModeTheUmaskAllows) {
    // The umask belongs to the whole process, so it is put back before the checks. 027 takes write
    // from the group and everything from others: 0666 becomes 0640.
    const mode_t saved = ::umask(027);
    IniFile ini(PathOf("Umask.ini"));
    ini.WriteString("A", "x", "1");
    ini.Commit();
    ::umask(saved);
    // Qt keeps four groups of permission bits, one hex digit each: owner, user, group, other. The
    // mask leaves out the user digit, which depends on who runs the test.
    const auto ownerGroupOther = QFileDevice::Permissions::fromInt(0x7077);
    EXPECT_EQ(QFile::permissions(PathOf("Umask.ini")) & ownerGroupOther,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST_F(IniFileOnDisk, KeepsTheModeOfTheFile) {
    const QString path = PathOf("Mode.ini");
    WriteFile(path, "[A]\nx=1\n");
    // Sets mode 0644 outright, so the starting point does not depend on the umask the tests run
    // under.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
    IniFile ini(path);
    ini.WriteString("A", "x", "2");
    ini.Commit();
    const auto ownerGroupOther = QFileDevice::Permissions::fromInt(0x7077);
    // The mode must be the same after the save as before it, whether the save writes into the file
    // or puts a new one in its place.
    EXPECT_EQ(QFile::permissions(path) & ownerGroupOther,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace
