/*
 * Drives the table's help and about buttons, and the help window started alone, with clicks and
 * keys sent to real widgets. The fixture copies the help documents beside the test program and
 * removes them afterwards, so a test can spoil them without touching the distribution folder.
 * Modal boxes block the click that opens them, so a timer set before the click answers them from
 * inside their own event loop. Language and zoom belong to the whole process; tests that install a
 * language or set a zoom go back to the source language and to zoom 1 before they end.
 */
#include "game/dialogs/help_window.h"
#include "game/dialogs/tfm_about.h"
#include "game/dialogs/tfm_stats.h"
#include "game/help_alone.h"
#include "game/table/tfm_main.h"
#include "platform/interface_language.h"
#include "platform/zoom.h"
#include "tests/support/message_log.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The folder the documents are copied from. The tests here only read it.
const QString DistDir = QStringLiteral(LUNVEX_DIST_DIR);

// The help documents as the installer might leave them beside the program: letter case is
// not the one the game asks for.
const char* const PlacedEnglish = "lunvex.htm";
const char* const PlacedItalian = "LunvexIT.htm";

// The full path of a name in the folder of the running test program, where the fixture's table
// looks for its documents.
QString BesideProgram(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// The help windows a table owns, found by their class.
qsizetype HelpWindows(const QWidget& table) {
    // HelpWindow gives its meta-object's class name as QWidget, so Qt's own search by type could
    // not tell it from other widgets; dynamic_cast can. The search goes through all descendants,
    // not just direct children.
    const QList<QWidget*> children = table.findChildren<QWidget*>();
    return std::count_if(children.begin(), children.end(),
                         [](QWidget* child) { return dynamic_cast<HelpWindow*>(child); });
}

// Clears a name whether a file or a folder bears it, because one test puts a folder where the
// document should be. A name that does not exist is no error. The name must not be empty: the path
// would then be the program's own folder, which would go with all it holds.
void RemoveBesideProgram(const QString& name) {
    const QString path = BesideProgram(name);
    QFile::remove(path);
    QDir(path).removeRecursively();
}

// The address the browser should report for a topic. The name goes in with the letter case it has
// on disk, so a comparison also shows which file was really found.
QUrl TopicUrl(const QString& name, const QString& anchor) {
    QUrl url = QUrl::fromLocalFile(QFileInfo(BesideProgram(name)).absoluteFilePath());
    url.setFragment(anchor);
    return url;
}

// Top edge, in document pixels, of the text that carries the named anchor; -1 without one.
int AnchorTop(const QTextBrowser* browser, const QString& anchor) {
    const QTextDocument* doc = browser->document();
    // Qt keeps an anchor's name in the character format of the text it marks, so each fragment of
    // each block is asked. The first match answers with the top of its whole block, which can lie
    // above the marked words.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return int(doc->documentLayout()->blockBoundingRect(block).top());
    return -1;
}

// The scroll bar's value is in document pixels too, so the two can be compared: a viewport 400
// high scrolled to 1000 shows tops from 1000 to 1399. A missing anchor gives -1 and is not in
// view.
bool AnchorInView(const QTextBrowser* browser, const QString& anchor) {
    const int top = AnchorTop(browser, anchor);
    const int scrolled = browser->verticalScrollBar()->value();
    return top >= 0 && top >= scrolled && top < scrolled + browser->viewport()->height();
}

class HelpButton : public ::testing::Test {
  protected:
    void SetUp() override {
        // The copies get names whose letter case differs from the ones the game asks for, so each
        // test that opens a document also tests that it is found regardless of case.
        Place(DistDir + "/LUNVEX.HTM", PlacedEnglish);
        Place(DistDir + "/LUNVEXIT.HTM", PlacedItalian);
        table.ProgramDir = QCoreApplication::applicationDirPath() + u'/';
        table.show();
    }
    // The last name is the folder that the test of unreadable documents makes. Where letter case
    // counts, it is a different entry from the English copy.
    void TearDown() override {
        RemoveBesideProgram(PlacedEnglish);
        RemoveBesideProgram(PlacedItalian);
        RemoveBesideProgram("LUNVEX.HTM");
    }
    // The old entry goes first because QFile::copy does not overwrite. A failed copy ends only
    // this function; the test that called it goes on with the failure recorded.
    static void Place(const QString& from, const QString& name) {
        RemoveBesideProgram(name);
        ASSERT_TRUE(QFile::copy(from, BesideProgram(name))) << from.toStdString();
    }
    void ClickHelp() { ClickHelpOf(table); }
    static void ClickHelpOf(TFM_Main& w) { QTest::mouseClick(w.BT_Help, Qt::LeftButton); }
    // Usable only once help has been opened: FM_Help is null until then.
    QTextBrowser* Browser() const { return table.FM_Help->Browser; }

    // Declared before the table, so it is constructed first and destroyed last and is there for
    // the table's whole life.
    MessageLog messages;
    TFM_Main table;
};

TEST_F(HelpButton, OpensTheDocumentOfTheLanguageAtItsContents) {
    struct Case {
        const char* language;
        const char* placed;
        const char* title;
        const char* sample;
    };
    const Case cases[] = {
        {"ENG", PlacedEnglish, "Lunvex Help", "Back to the contents"},
        {"ITA", PlacedItalian, "Guida di Lunvex", "più bassa"},
    };
    for (const Case& c : cases) {
        // A new table for each language, so that its help window has yet to be made. Its
        // ProgramDir stays as constructed, and the document must still be found beside the running
        // program.
        TFM_Main w;
        w.Language = c.language;
        InterfaceLanguage::Install(w.Language, QStringLiteral(LUNVEX_DIST_DIR), {"lunvex"});
        w.show();
        QTest::mouseClick(w.BT_Help, Qt::LeftButton);
        ASSERT_NE(w.FM_Help, nullptr) << c.language;
        EXPECT_TRUE(w.FM_Help->isVisible());
        EXPECT_EQ(w.FM_Help->parentWidget(), &w);
        // HelpFile holds the name the game asks for, in capitals, while the browser's source has
        // the name found on disk: LUNVEX.HTM here and lunvex.htm in the next check.
        EXPECT_EQ(w.HelpFile, c.language == QString("ENG") ? "LUNVEX.HTM" : "LUNVEXIT.HTM");
        EXPECT_EQ(w.FM_Help->Browser->source(), TopicUrl(c.placed, "top_contents")) << c.language;
        EXPECT_EQ(w.FM_Help->Browser->documentTitle(), c.title);
        EXPECT_EQ(w.FM_Help->windowTitle(), c.title);
        EXPECT_TRUE(w.FM_Help->Browser->toPlainText().contains(QString::fromUtf8(c.sample)));
        EXPECT_TRUE(AnchorInView(w.FM_Help->Browser, "top_contents")) << c.language;
    }
    // The installed language outlives the tables, so the source language is put back for the tests
    // that follow.
    InterfaceLanguage::Install(InterfaceLanguage::Source, {}, {});
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(HelpButton, TheWindowSpeaksTheLanguageAndEscapeClosesIt) {
    const struct {
        const char* Language;
        const char* Buttons[3];
        const char* Missing;
    } cases[] = {
        {"ENG", {"&Contents", "&Back", "&Forward"}, "Help is not available"},
        {"ITA", {"&Indice", "Indie&tro", "&Avanti"}, "La guida non è disponibile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        TFM_Main w;
        w.ProgramDir = table.ProgramDir;
        w.Language = c.Language;
        InterfaceLanguage::Install(w.Language, QStringLiteral(LUNVEX_DIST_DIR), {"lunvex"});
        w.show();
        QTest::keyClick(&w, Qt::Key_F1);
        ASSERT_NE(w.FM_Help, nullptr) << "F1 opens help as Help does";
        ASSERT_TRUE(w.FM_Help->isVisible());
        const QPushButton* buttons[] = {w.FM_Help->BT_Contents, w.FM_Help->BT_Back,
                                        w.FM_Help->BT_Forward};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(c.Buttons[i]));
        // The key goes to the browser inside the window, where a reader's keyboard focus would be,
        // and must still close the window around it.
        QTest::keyClick(w.FM_Help->Browser, Qt::Key_Escape);
        EXPECT_FALSE(w.FM_Help->isVisible());

        // With the document gone, the next click shows a notice in the browser in place of the
        // page, in the language in use. The closed window is opened again for it.
        RemoveBesideProgram(c.Language == QString("ENG") ? PlacedEnglish : PlacedItalian);
        ClickHelpOf(w);
        EXPECT_TRUE(w.FM_Help->Browser->toPlainText().contains(QString::fromUtf8(c.Missing)));
    }
    InterfaceLanguage::Install(InterfaceLanguage::Source, {}, {});
}

TEST_F(HelpButton, DoesNothingForAnUnknownLanguageWithNoFileChosenBefore) {
    // The language must match exactly: small letters do not count as ENG or ITA, and neither does
    // a longer word that only begins with ENG.
    for (const char* language : {"ita", "eng", "ENGLISHM", ""}) {
        TFM_Main w;
        w.Language = language;
        w.show();
        QTest::mouseClick(w.BT_Help, Qt::LeftButton);
        EXPECT_EQ(w.FM_Help, nullptr) << language;
        EXPECT_TRUE(w.HelpFile.isEmpty());
        EXPECT_EQ(HelpWindows(w), 0);
    }
    // HelpWindows sees only what the table owns; a help window without a parent would show up
    // here.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<HelpWindow*>(top), nullptr);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(HelpButton, AnUnknownLanguageKeepsTheFileChosenBefore) {
    table.Language = "ITA";
    ClickHelp();
    table.Language = "ita";
    // Leaves the contents first. Without this step the last check would hold even if the second
    // click did nothing.
    Browser()->setSource(TopicUrl(PlacedItalian, "jokers"));
    ClickHelp();
    EXPECT_EQ(table.HelpFile, "LUNVEXIT.HTM");
    EXPECT_EQ(Browser()->source(), TopicUrl(PlacedItalian, "top_contents"));
}

TEST_F(HelpButton, TwiceShowsTheSameDocumentAgainAtItsContents) {
    table.Language = "ENG";
    ClickHelp();
    HelpWindow* first = table.FM_Help;
    Browser()->setSource(TopicUrl(PlacedEnglish, "installer"));
    // Makes sure the topic lies far enough down that the contents are out of view; otherwise the
    // check after the second click would prove nothing.
    ASSERT_FALSE(AnchorInView(Browser(), "top_contents"));
    // Closing only hides the window. The table keeps it, and the same object has to come back.
    first->close();

    ClickHelp();
    EXPECT_EQ(table.FM_Help, first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(Browser()->source(), TopicUrl(PlacedEnglish, "top_contents"));
    EXPECT_TRUE(AnchorInView(Browser(), "top_contents"));
    EXPECT_EQ(HelpWindows(table), 1);
}

TEST_F(HelpButton, ContentsBackAndForwardMoveThroughTheTopicsSeen) {
    table.Language = "ENG";
    ClickHelp();
    HelpWindow* help = table.FM_Help;
    // The first page counts as the start of the history, so opening it leaves nothing to go back
    // to.
    EXPECT_FALSE(help->BT_Back->isEnabled());
    EXPECT_FALSE(help->BT_Forward->isEnabled());

    Browser()->setSource(TopicUrl(PlacedEnglish, "doubling"));
    EXPECT_TRUE(AnchorInView(Browser(), "doubling"));
    // The Contents button makes a new step and does not rewind. The history is then contents,
    // doubling, contents: Back leads to doubling, and Forward to the last entry, where it is
    // disabled again.
    QTest::mouseClick(help->BT_Contents, Qt::LeftButton);
    EXPECT_EQ(Browser()->source(), TopicUrl(PlacedEnglish, "top_contents"));
    EXPECT_TRUE(AnchorInView(Browser(), "top_contents"));

    ASSERT_TRUE(help->BT_Back->isEnabled());
    QTest::mouseClick(help->BT_Back, Qt::LeftButton);
    EXPECT_EQ(Browser()->source(), TopicUrl(PlacedEnglish, "doubling"));
    EXPECT_TRUE(AnchorInView(Browser(), "doubling"));
    ASSERT_TRUE(help->BT_Forward->isEnabled());
    QTest::mouseClick(help->BT_Forward, Qt::LeftButton);
    EXPECT_EQ(Browser()->source(), TopicUrl(PlacedEnglish, "top_contents"));
    EXPECT_FALSE(help->BT_Forward->isEnabled());
}

TEST_F(HelpButton, AMissingOrUnreadableDocumentIsReportedInTheHelpWindow) {
    struct Case {
        const char* what;
        // Run after the table is on screen and just before the click, so the document disappears
        // while the game is already open.
        std::function<void()> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"missing", [] { RemoveBesideProgram(PlacedEnglish); }, "was not found"},
        {"a folder in its place",
         [] {
             // The copy has to go first, or the game could still find a readable document under
             // the other letter case.
             RemoveBesideProgram(PlacedEnglish);
             QDir().mkpath(BesideProgram("LUNVEX.HTM"));
         },
         "cannot be read"},
    };
    for (const Case& c : cases) {
        TFM_Main w;
        w.Language = "ENG";
        // Gives the game a known state, betting with 12 credits, to show below that a help failure
        // changes neither and raises no message box.
        w.Credits = 12;
        w.SetupGame();
        w.show();
        c.spoil();
        QTest::mouseClick(w.BT_Help, Qt::LeftButton);
        ASSERT_NE(w.FM_Help, nullptr) << c.what;
        EXPECT_TRUE(w.FM_Help->isVisible());
        const QString text = w.FM_Help->Browser->toPlainText();
        EXPECT_TRUE(text.contains("LUNVEX.HTM", Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
        EXPECT_FALSE(w.FM_Help->BT_Contents->isEnabled());
        EXPECT_EQ(w.State, tsBetting);
        EXPECT_EQ(w.Credits, 12);
        EXPECT_TRUE(messages.Messages.isEmpty()) << c.what;

        // Once the document is back, the same window shows it.
        RemoveBesideProgram("LUNVEX.HTM");
        // Place clears only the name it writes, hence the separate removal of the folder just
        // before. The fresh copy also gives the next case a good document to spoil.
        Place(DistDir + "/LUNVEX.HTM", PlacedEnglish);
        QTest::mouseClick(w.BT_Help, Qt::LeftButton);
        EXPECT_EQ(w.FM_Help->Browser->source(), TopicUrl(PlacedEnglish, "top_contents"));
        EXPECT_EQ(w.FM_Help->Browser->documentTitle(), "Lunvex Help") << c.what;
    }
}

// Which buttons of the table are enabled, in the order of its children.
QString EnabledButtons(const TFM_Main& table) {
    // One string such as "&Ok+ " for each button, with a minus for a disabled one, so a single
    // comparison covers the state and the order of them all.
    QString s;
    for (const QPushButton* button : table.PAN_Main->findChildren<QPushButton*>())
        s += button->text() + (button->isEnabled() ? "+ " : "- ");
    return s;
}

// The about box is modal: it is answered from inside its own event loop.
struct AboutSeen {
    // Stays false if the box never came up, and the other fields then keep their starting values.
    bool shown = false;
    QStringList texts;
    QRgb formCorner = 0, titlePanel = 0;
    int redPixels = 0;
};

// The timer is set before the click because the click does not return until the box is closed: the
// timer fires in the box's event loop, reads it and presses Ok. That happens before this function
// returns, so the lambda may hold seen by reference.
AboutSeen ClickInfoAndOk(TFM_Main& table) {
    AboutSeen seen;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<TFM_About*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // The table must already have stored the box in FM_About while the box is still open.
        seen.shown = box == table.FM_About && box->isVisible();
        seen.texts = {box->windowTitle(),       box->Label1->text(),   box->Label3->text(),
                      box->LAB_Version->text(), box->LAB_Date->text(), box->BT_Close->text()};
        const QImage image = box->grab().toImage();
        seen.formCorner = image.pixel(2, 2);
        // The point (20, 86) of the picture: twice 8 for the nested offsets, then 4 and 70 further
        // in. It shows the panel's own colour, not the form's.
        seen.titlePanel = image.pixel(8 + 8 + 4, 8 + 8 + 70);
        // Label1's geometry counts from its parent, so it is moved by the same 8 + 8 to fit the
        // picture of the whole box.
        const QRect title = box->Label1->geometry().translated(16, 16);
        // Counts pure red only. Blended pixels at the edges of the letters are left out, which is
        // why the caller asks for a minimum and not an exact number.
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x)
                seen.redPixels += image.pixel(x, y) == qRgb(255, 0, 0);
        // Ends the modal loop; without it the click on BT_Info below would not return.
        QTest::mouseClick(box->BT_Close, Qt::LeftButton);
    });
    QTest::mouseClick(table.BT_Info, Qt::LeftButton);
    return seen;
}

TEST(InfoButton, ShowsTheSameAboutBoxEachTimeAndLeavesTheTableAsItStood) {
    MessageLog messages;
    TFM_Main table;
    table.Credits = 37;
    table.SetupGame();
    table.Stake = 5;
    table.UpdateButtons();
    // The state is set directly, without playing a hand, to place the table in the middle of a
    // game with lit texts and a win that the about box could disturb.
    table.State = tsHolding;
    table.Win = 10;
    table.ShowLedPair(QStringLiteral("Two pair"), QStringLiteral("WIN $000010"));
    table.ShowLedLine(QString(), 2);
    table.UpdateButtons();
    table.show();
    TFM_About* box = nullptr;
    const auto leds = table.LedTexts;
    const QString enabled = EnabledButtons(table);

    for (int click = 0; click < 3; ++click) {
        const AboutSeen seen = ClickInfoAndOk(table);
        ASSERT_TRUE(seen.shown) << click;
        EXPECT_EQ(seen.texts, QStringList({"About Lunvex ...", "Grand Lunvex",
                                           "Version:", LUNVEX_VERSION, "(30/05/96)", "&Ok"}));
        EXPECT_EQ(seen.formCorner, qRgb(0, 0, 128));
        EXPECT_EQ(seen.titlePanel, qRgb(192, 192, 192));
        EXPECT_GT(seen.redPixels, 100);

        // The first click makes the box; the later ones must show that same object again.
        if (click == 0)
            box = table.FM_About;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(table.FM_About, box);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(table.State, tsHolding);
        EXPECT_EQ(table.Credits, 37);
        EXPECT_EQ(table.Stake, 5);
        EXPECT_EQ(table.Win, 10);
        EXPECT_EQ(table.LedTexts, leds);
        EXPECT_EQ(table.LAB_Credits->text(), "00000037");
        EXPECT_EQ(EnabledButtons(table), enabled);
    }
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST(AboutBox, HasNoCloseButtonAndItsOkButtonInPlace) {
    TFM_Main table;
    const TFM_About about(&table);
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.BT_Close->geometry(), QRect(88, 304, 137, 25));
    EXPECT_FALSE(about.BT_Close->icon().isNull());
}

// Every link inside a help document leads to an anchor of that document, and both languages
// have the same topics.
TEST(HelpDocuments, EveryInternalLinkLeadsToAnAnchorAndBothHaveTheSameTopics) {
    // A lambda that returns a value cannot use a fatal assertion. A file that does not open
    // therefore reads as empty text, and the checks on its anchors and links fail too.
    auto read = [](const QString& name) {
        QFile file(DistDir + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return QString::fromUtf8(file.readAll());
    };
    // Collects what the pattern's first group captures. Being a set, it holds a repeated link or
    // anchor once.
    auto matches = [](const QString& text, const QString& pattern) {
        QSet<QString> found;
        for (const auto& m : QRegularExpression(pattern).globalMatch(text))
            found.insert(m.captured(1));
        return found;
    };
    QSet<QString> anchorsOf[2];
    const QString names[] = {"LUNVEX.HTM", "LUNVEXIT.HTM"};
    for (int i = 0; i < 2; ++i) {
        const QString text = read(names[i]);
        // An anchor may be given by a name or by an id attribute, and a link may lead to either.
        const QSet<QString> anchors =
            matches(text, R"re(\bname="([^"]*)")re") | matches(text, R"re(\bid="([^"]*)")re");
        const QSet<QString> hrefs = matches(text, R"re(\bhref="([^"]*)")re");
        EXPECT_TRUE(anchors.contains("top_contents")) << names[i].toStdString();
        // Guards the loop below, which would pass without checking anything if the pattern found
        // no links.
        EXPECT_GT(hrefs.size(), 10);
        for (const QString& href : hrefs) {
            // A link out of the document is refused too. For one inside, mid(1) takes off the
            // sign: #jokers needs an anchor called jokers.
            EXPECT_TRUE(href.startsWith('#'))
                << names[i].toStdString() << ": " << href.toStdString();
            EXPECT_TRUE(anchors.contains(href.mid(1)))
                << names[i].toStdString() << ": " << href.toStdString();
        }
        anchorsOf[i] = anchors;
    }
    EXPECT_EQ(anchorsOf[0], anchorsOf[1]);
}

} // namespace

TEST(AboutAndStatistics, EscapeClosesThem) {
    TFM_Main table;
    TFM_Stats stats;
    table.FM_Stats = &stats;
    table.show();
    for (QPushButton* button : {table.BT_Info, table.BT_Stats}) {
        bool shown = false;
        // Escape is pressed from inside the box's own loop, since the click below waits for the
        // box to close.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            shown = box != nullptr;
            if (box != nullptr)
                QTest::keyClick(box, Qt::Key_Escape);
        });
        // A box that Escape left open would be closed here, and the test would fail.
        QTimer::singleShot(2000, [] {
            // This timer can fire after its pass of the loop has ended, so it holds no reference
            // to the local variables.
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(shown) << button->text().toStdString();
    }
}

TEST_F(HelpButton, EveryTextOfThePageFollowsTheZoom) {
    table.Language = QStringLiteral("ENG");
    // The pixel size each piece of text is drawn at, block by block: headings, paragraphs,
    // tables and the small print alike.
    const auto drawnPixels = [this] {
        QList<qreal> sizes;
        const QTextDocument* doc = Browser()->document();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            doc->documentLayout()->blockBoundingRect(block); // laid out, as when scrolled to
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                // The glyph runs carry the font that layout really chose, which the text's format
                // alone need not tell. A fragment without glyphs adds nothing to the list.
                const QList<QGlyphRun> runs = it.fragment().glyphRuns();
                if (!runs.isEmpty())
                    sizes.append(runs.front().rawFont().pixelSize());
            }
        }
        return sizes;
    };
    const auto doubled = [](QList<qreal> sizes) {
        for (qreal& size : sizes)
            size *= 2;
        return sizes;
    };
    ClickHelp();
    const QList<qreal> atOne = drawnPixels();
    ASSERT_FALSE(atOne.isEmpty());
    EXPECT_EQ(atOne.front(), 24) << "the page's heading";
    EXPECT_TRUE(atOne.contains(14)) << "the body text";
    const QSize windowAtOne = table.FM_Help->size();
    const QRect room = table.FM_Help->screen()->availableGeometry();
    // The window is open while the zoom changes, so this tests that a page already shown is laid
    // out again.
    SetZoom(2);
    const QSize frame = table.FM_Help->frameGeometry().size() - table.FM_Help->size();
    // The limit applies to the window with its frame. If the screen has room for 1024 by 768 and
    // the frame takes 2 by 30, a window of 600 by 500 grows to 1022 by 738, not 1200 by 1000.
    EXPECT_EQ(table.FM_Help->size(), (2 * windowAtOne).boundedTo(room.size() - frame))
        << "twice the size, within the screen";
    EXPECT_TRUE(room.contains(table.FM_Help->frameGeometry()));
    const QList<qreal> atTwo = drawnPixels();
    ASSERT_FALSE(atTwo.isEmpty());
    EXPECT_EQ(atTwo.front(), 48) << "the page's heading";
    // Each piece is compared with its own former size, in page order: 24 becomes 48 and 14 becomes
    // 28. One text with a fixed size would break the match.
    EXPECT_EQ(atTwo, doubled(atOne)) << "the open page";
    SetZoom(1);
    EXPECT_EQ(drawnPixels(), atOne);
    // The first size must come back exactly, even if the screen cut the doubled one short.
    EXPECT_EQ(table.FM_Help->size(), windowAtOne);
}

// lunvex --help-window, as the desktop menu's help item starts it: the help window alone, in
// the language asked for, at its contents, at the zoom the game would open at.
TEST(HelpAlone, OpensOnlyTheHelpWindowOfTheLanguage) {
    struct Case {
        const char* Language;
        const char* File;
        const char* Contents;
    };
    for (const Case& c :
         {Case{"ENG", "LUNVEX.HTM", "&Contents"}, Case{"ITA", "LUNVEXIT.HTM", "&Indice"}}) {
        QStringList shown;
        QUrl source;
        QString contents;
        // RunHelpAlone does not return while its window is open. This timer, set beforehand, notes
        // what is on screen and then closes everything so that the call can end.
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->isVisible())
                    continue;
                shown.append(window->metaObject()->className());
                if (auto* help = dynamic_cast<HelpWindow*>(window)) {
                    source = help->Browser->source();
                    contents = help->BT_Contents->text();
                }
            }
            for (QWidget* window : QApplication::topLevelWidgets())
                window->close();
        });
        EXPECT_EQ(RunHelpAlone(DistDir + u'/', QString::fromLatin1(c.Language)), 0);
        // One visible window and no more. The class name is only QWidget, so it is the cast above
        // that recognises the help; without it the source and button text would stay empty.
        EXPECT_EQ(shown, QStringList{"QWidget"}) << c.Language;
        EXPECT_EQ(source.fileName(), c.File);
        EXPECT_EQ(source.fragment(), "top_contents");
        EXPECT_EQ(contents, c.Contents);
        // The zoom is worked out from the table's frame, although no table is shown, so the help
        // has the size it would have in the game.
        EXPECT_EQ(Zoom(), AutomaticZoom(TableFrameSize,
                                        QGuiApplication::primaryScreen()->availableGeometry()));
    }
    SetZoom(1);
}
