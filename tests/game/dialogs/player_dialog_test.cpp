/*
 * Plays the part of someone filling in the name dialog: typing, pasting, dropping, undoing and
 * closing it in different ways, then reading back the name. Characters are filtered, put in
 * capitals and counted against a limit as they enter the box, while text set by the program is
 * left alone. Closing settles the name: an empty one is replaced, and one the files cannot store
 * keeps the dialog open with a warning. The last tests check the option boxes and the layout at
 * two zooms. The clipboard and the zoom are shared by the process, so each test sets what it
 * needs.
 */
#include "game/dialogs/tfm_player.h"
#include "game/dialogs/upper_case_edit.h"
#include "platform/zoom.h"
#include "tests/support/message_log.h"
#include "tests/support/type_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The dialog on screen with a name already in the box, as the table window leaves it.
struct OpenDialog {
    // The name is set before the dialog is shown, because showing it selects the text. Keys reach
    // the box only in an active window, hence the wait. A constructor cannot use a fatal
    // assertion, so a failed wait is recorded and the test goes on.
    explicit OpenDialog(const QString& name) {
        dialog.ED_Player->setText(name);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Also valid after the dialog has closed, since the dialog lives as long as this object.
    QString Name() const { return dialog.ED_Player->text(); }

    TFM_Player dialog;
};

} // namespace

TEST(PlayerDialog, TurnsOnlyAnEmptyNameIntoMrAceHoweverItCloses) {
    struct Case {
        const char* what;
        QString typed;
        QString expected;
    };
    // Only a name of no characters is replaced. Three blanks are a name and stay as typed; digits,
    // signs and blanks pass through the capitals unchanged.
    const Case cases[] = {
        {"cleared", QString(), QStringLiteral("MR. ACE")},
        {"bob typed", QStringLiteral("bob"), QStringLiteral("BOB")},
        {"three blanks", QStringLiteral("   "), QStringLiteral("   ")},
        {"mixed", QStringLiteral("Ann-2 x"), QStringLiteral("ANN-2 X")},
    };
    enum How { Play, PlayKey, WindowManager, Escape };
    // Each way of closing is tried with each name, on a new dialog every time, because all of them
    // must settle the name alike, Escape included.
    for (How how : {Play, PlayKey, WindowManager, Escape}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", close " << how);
            OpenDialog open(QStringLiteral("OLD NAME"));
            // Empties the box by hand, so that the cleared case, which types nothing, really
            // closes with no name.
            QTest::keyClick(open.dialog.ED_Player, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(open.dialog.ED_Player, Qt::Key_Delete);
            QTest::keyClicks(open.dialog.ED_Player, c.typed);
            switch (how) {
            case Play:
                QTest::mouseClick(open.dialog.BT_Play, Qt::LeftButton);
                break;
            case PlayKey:
                // An access key clicks its button after a short animation.
                QTest::keyClick(open.dialog.ED_Player, Qt::Key_P, Qt::AltModifier);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !open.dialog.isVisible(); }));
                break;
            case WindowManager:
                // close() sends the same close event that a window manager's request would.
                open.dialog.close();
                break;
            case Escape:
                QTest::keyClick(open.dialog.ED_Player, Qt::Key_Escape);
                break;
            }
            EXPECT_FALSE(open.dialog.isVisible());
            EXPECT_EQ(open.Name(), c.expected);
        }
    }
}

TEST(PlayerDialog, RefusesANameTheFilesCannotStoreAndStaysOpen) {
    enum How { Play, WindowManager, Escape };
    for (How how : {Play, WindowManager, Escape}) {
        SCOPED_TRACE(testing::Message() << "close " << how);
        OpenDialog open(QStringLiteral("OLD NAME"));
        open.dialog.ED_Player->selectAll();
        TypeText(open.dialog.ED_Player, QString::fromUtf8("łukasz"));
        // The letter is already a capital when it is judged, which is why the warning below quotes
        // Ł and not ł.
        ASSERT_EQ(open.Name(), QString::fromUtf8("ŁUKASZ"));
        // Created once the dialog is open, so it counts only what closing brings up.
        MessageLog log;
        const auto close = [&] {
            if (how == Play)
                QTest::mouseClick(open.dialog.BT_Play, Qt::LeftButton);
            else if (how == WindowManager)
                open.dialog.close();
            else
                QTest::keyClick(open.dialog.ED_Player, Qt::Key_Escape);
        };
        close();
        EXPECT_TRUE(open.dialog.isVisible());
        ASSERT_EQ(log.Messages.size(), 1);
        EXPECT_EQ(log.Messages[0].Kind, MessageKind::Warning);
        EXPECT_EQ(log.Messages[0].Text,
                  QString::fromUtf8("The character \"Ł\" cannot be stored in the player records. "
                                    "Please type the name without it."));
        EXPECT_EQ(open.Name(), QString::fromUtf8("ŁUKASZ")) << "the name is kept to mend";

        // Typing here replaces the whole refused name, so the dialog must have left it selected.
        // Otherwise the old letters would still be in the box and it would be refused again.
        TypeText(open.dialog.ED_Player, QString::fromUtf8("€ Ÿ ò"));
        close();
        EXPECT_FALSE(open.dialog.isVisible()) << "Windows-1252 has these";
        // These letters lie outside ASCII but have a place in Windows-1252: € is 0x80, Ÿ is 0x9F
        // and Ò is 0xD2.
        EXPECT_EQ(open.Name(), QString::fromUtf8("€ Ÿ Ò"));
        // Still the one message from the first attempt: the second close raised none.
        EXPECT_EQ(log.Messages.size(), 1);
    }
}

TEST(PlayerDialog, TypingReplacesTheSelectedNameOnShow) {
    OpenDialog open(QStringLiteral("MR. ACE"));
    QTest::keyClicks(open.dialog.ED_Player, QStringLiteral("bob"));
    EXPECT_EQ(open.Name(), QStringLiteral("BOB"));
}

// A name in small letters, as an old settings file may hold it: what the player types or pastes
// comes out in capitals where it goes in, and the rest of the name stays as it is.
TEST(PlayerDialog, AnOldNameInSmallLettersKeepsThemWhereThePlayerTypesNothing) {
    struct Case {
        const char* what;
        std::function<void(UpperCaseEdit*)> edit;
        QString expected;
    };
    // Makes an edit that types the keys given. The inner lambda keeps only the pointer, which is
    // enough because the callers pass string literals.
    const auto typed = [](const char* keys) {
        return [keys](UpperCaseEdit* e) { QTest::keyClicks(e, QString::fromLatin1(keys)); };
    };
    const Case cases[] = {
        {"typed over", typed("bob"), "BOB"},
        {"one letter typed over, the same as the name's first", typed("b"), "B"},
        {"typed at the end",
         [](UpperCaseEdit* e) {
             // The whole name is selected when the dialog opens. End drops the selection, so the
             // letters are added after it.
             QTest::keyClick(e, Qt::Key_End);
             QTest::keyClicks(e, QStringLiteral("by"));
         },
         "bobBY"},
        {"typed over its last letter, the same letter",
         [](UpperCaseEdit* e) {
             // Selects the third letter alone. Old and new text differ only in letter case here,
             // so a comparison that ignored case would miss the edit.
             e->setSelection(2, 1);
             QTest::keyClicks(e, QStringLiteral("b"));
         },
         "boB"},
        {"one letter taken away",
         [](UpperCaseEdit* e) {
             // Without End first, Backspace would delete the whole selected name and not its last
             // letter.
             QTest::keyClick(e, Qt::Key_End);
             QTest::keyClick(e, Qt::Key_Backspace);
         },
         "bo"},
        {"pasted in the middle",
         [](UpperCaseEdit* e) {
             QApplication::clipboard()->setText(QStringLiteral("o"));
             // Home and Right put the cursor after the first b, so the pasted o gives b, O, ob.
             QTest::keyClick(e, Qt::Key_Home);
             QTest::keyClick(e, Qt::Key_Right);
             QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
         },
         "bOob"},
        {"dropped after its first letter",
         [](UpperCaseEdit* e) {
             int x = 0;
             // Looks for the first pixel column that belongs to the position after the first
             // letter, so the drop lands there whatever font is in use.
             while (e->cursorPositionAt(QPoint(x, e->height() / 2)) < 1)
                 ++x;
             QMimeData text;
             text.setText(QStringLiteral("o"));
             const QPoint at(x, e->height() / 2);
             // The events are sent in the order a real drag gives them, since a widget is offered
             // the drop only after it has been entered.
             QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e, &enter);
             QDragMoveEvent move(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e, &move);
             QDropEvent drop(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e, &drop);
         },
         "bOob"},
        {"a digit typed over, then undone",
         [](UpperCaseEdit* e) {
             // The digit replaces the selected name; undo must then bring back bob in its small
             // letters, not as BOB.
             QTest::keyClicks(e, QStringLiteral("7"));
             QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
         },
         "bob"},
        {"untouched", [](UpperCaseEdit*) {}, "bob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDialog open(QStringLiteral("bob"));
        c.edit(open.dialog.ED_Player);
        EXPECT_EQ(open.Name(), c.expected);
        // Taking the name is a second chance to put it in capitals by mistake, so it is compared
        // again after Play.
        QTest::mouseClick(open.dialog.BT_Play, Qt::LeftButton);
        EXPECT_EQ(open.Name(), c.expected) << "and so it is taken";
    }
}

TEST(PlayerDialog, StopsTypingAtSixteenButShowsALongerStoredNameWhole) {
    const QString stored32 = QStringLiteral("A STORED NAME OF 32 CHARACTERS!!");
    ASSERT_EQ(stored32.size(), 32);
    {
        OpenDialog open(stored32);
        // The limit of sixteen applies to what the player enters, not to a name set by the
        // program.
        EXPECT_EQ(open.Name(), stored32) << "set text is not cut";
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_End);
        QTest::keyClicks(open.dialog.ED_Player, QStringLiteral("xy"));
        EXPECT_EQ(open.Name(), stored32);
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_Backspace);
        // One letter less leaves 31, still over sixteen: deleting is allowed, but the z typed next
        // is refused.
        EXPECT_EQ(open.Name(), stored32.left(31)) << "the long name can still be edited";
        QTest::keyClicks(open.dialog.ED_Player, QStringLiteral("z"));
        EXPECT_EQ(open.Name(), stored32.left(31));
    }
    {
        // Braces, because with round brackets this line would declare a function.
        OpenDialog open{QString()};
        // Nineteen letters are typed; the last three, q to s, do not go in.
        QTest::keyClicks(open.dialog.ED_Player, QStringLiteral("abcdefghijklmnopqrs"));
        EXPECT_EQ(open.Name(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_Home);
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_Delete);
        // Taking away the A leaves fifteen letters, so there is room for the 1 but not for the 2.
        // The P at the end must not be pushed out.
        QTest::keyClicks(open.dialog.ED_Player, QStringLiteral("12"));
        EXPECT_EQ(open.Name(), QStringLiteral("1BCDEFGHIJKLMNOP")) << "insert in the middle";
    }
    {
        OpenDialog open(QStringLiteral("JO"));
        QApplication::clipboard()->setText(QStringLiteral("pasted text too long"));
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_End);
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_V, Qt::ControlModifier);
        // JO leaves room for fourteen of the twenty pasted characters. The paste is cut to fit and
        // not refused as a whole.
        EXPECT_EQ(open.Name(), QStringLiteral("JOPASTED TEXT TO"));
        EXPECT_EQ(open.dialog.ED_Player->cursorPosition(), 16);
    }
}

TEST(PlayerDialog, DropsWhatNoFileCanHoldAsItIsPasted) {
    struct Case {
        const char* what;
        QString pasted, name;
    };
    // Dropped characters leave no blank behind, so ann and lee run together. Only the lone half of
    // a pair is dropped: the complete pair and the Chinese letter stay in the name, to be refused
    // when the dialog closes.
    const Case cases[] = {
        {"line breaks", QStringLiteral("ann\r\nlee\n"), "JOANNLEE"},
        {"a tab, a NUL and a delete", QStringLiteral("a\tb") + QChar(0) + QStringLiteral("c\x7f"),
         "JOABC"},
        {"C1 controls and separators", QStringLiteral("x\u0085y\u2028z\u2029"), "JOXYZ"},
        {"half a surrogate pair; letters the files cannot store stay to be refused",
         QStringLiteral("\u00e9t\u00e9 \u4e2d\U0001F0A1\u20ac") + QChar(0xD83D),
         "JO\u00c9T\u00c9 \u4e2d\U0001F0A1\u20ac"},
        {"nothing but controls", QStringLiteral("\n\t\r"), "JO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDialog open(QStringLiteral("JO"));
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_End);
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(open.Name(), c.name);
        // Both sides count UTF-16 units, so the character made of a surrogate pair counts as two.
        // The cursor must stand after what was kept, not after the length that was pasted.
        EXPECT_EQ(open.dialog.ED_Player->cursorPosition(), c.name.size());
    }
}

TEST(PlayerDialog, OptionBoxesAreTheThreeCheckBoxesInOrder) {
    TFM_Player dialog;
    const char* captions[] = {"use Jokers", "3 deals", "partial doubling"};
    // OptionBoxes is used from 1 to 3, while the captions are counted from 0.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(dialog.OptionBoxes[n]->text(), QString::fromUtf8(captions[n - 1]));
    dialog.show();
    // A click on the named box must show through the array, which proves that both lead to the
    // same widget and not just to equal captions.
    QTest::mouseClick(dialog.CBX_Opt2, Qt::LeftButton);
    EXPECT_TRUE(dialog.OptionBoxes[2]->isChecked());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Enter your name"));
}

// Every control at its designed place and size, times the zoom; the language choice and the
// save warning only add to the dialog below the panel. "partial doubling" is 3 pixels wider:
// Qt puts the caption 6 pixels from the box, not 4, and it would be cut.
TEST(PlayerDialog, EveryControlStandsAtItsDesignedPlaceWhateverIsShownBelowThePanel) {
    struct Below {
        const char* what;
        bool languages, warning;
        // Height at zoom 1. The panel ends at 8 + 97 = 105, and a margin of 8 makes 113. Each
        // thing shown below adds its own height and another 8: 142 with the languages, 134 with
        // the warning, 163 with both.
        int height;
    };
    // A warning of one line is 13 pixels tall at 11 bold pixels.
    const Below belows[] = {
        {"nothing", false, false, 113},
        {"the languages", true, false, 113 + 21 + 8},
        {"the save warning", false, true, 113 + 13 + 8},
        {"both", true, true, 113 + 21 + 8 + 13 + 8},
    };
    for (int zoom : {1, 2}) {
        for (const Below& below : belows) {
            SCOPED_TRACE(testing::Message() << below.what << " below, zoom " << zoom);
            // Set before the dialog is built, so the dialog is laid out at this zoom from the
            // start.
            SetZoom(zoom);
            TFM_Player dialog;
            // The choice appears only when there is something to choose: one language keeps it
            // hidden, two show it.
            dialog.ShowLanguages(below.languages ? QStringList{"ENG", "ITA"} : QStringList{"ENG"},
                                 "ENG");
            if (below.warning)
                dialog.ShowSaveWarning("Your play cannot be saved.");
            dialog.show();
            // Each rectangle counts from the control's own parent, as geometry() does, and is
            // given at zoom 1. At zoom 2 the place and size of Label1, 16, 13, 38, 16, become 32,
            // 26, 76, 32.
            const struct {
                QWidget* control;
                QRect designed;
            } controls[] = {
                {dialog.Panel1, {8, 8, 361, 97}},      {dialog.Panel2, {8, 16, 217, 41}},
                {dialog.Label1, {16, 13, 38, 16}},     {dialog.ED_Player, {64, 9, 137, 24}},
                {dialog.GroupBox1, {232, 8, 121, 81}}, {dialog.CBX_Opt1, {8, 24, 89, 17}},
                {dialog.CBX_Opt2, {8, 40, 65, 17}},    {dialog.CBX_Opt3, {8, 56, 108, 17}},
                {dialog.BT_Play, {64, 64, 105, 25}},
            };
            for (const auto& c : controls)
                EXPECT_EQ(c.control->geometry(),
                          QRect(c.designed.topLeft() * zoom, c.designed.size() * zoom))
                    << c.control->metaObject()->className() << " "
                    << c.control->objectName().toStdString();
            EXPECT_EQ(dialog.size(), QSize(380, below.height) * zoom);
            EXPECT_EQ(dialog.CMB_Language->isVisible(), below.languages);
            if (below.languages) {
                EXPECT_EQ(dialog.CMB_Language->geometry(),
                          QRect(QPoint(8, 113) * zoom, QSize(105, 21) * zoom));
            }
            if (below.warning) {
                // The warning stands below the language choice, at 113 + 21 + 8 = 142, or takes
                // its place at 113 when there is none.
                EXPECT_EQ(
                    dialog.LAB_SaveWarning->geometry(),
                    QRect(QPoint(8, below.languages ? 142 : 113) * zoom, QSize(361, 13) * zoom));
            }
        }
    }
    // Later tests in the same process expect zoom 1.
    SetZoom(1);
}
