/*
 * Drives the player name dialog with key presses, clicks and clipboard pastes, then compares the
 * text left in its edit box. Most cases go through OpenDialog, which puts a name in the box first
 * and then shows and activates the window, since the state on show is part of what is tested. The
 * tests cover what closing does to the name, what typing and pasting let into the box, and the
 * order of the option boxes. A fresh dialog for each case keeps the name and selection of one from
 * reaching the next.
 */
#include "game/dialogs/tfm_player.h"
#include "game/dialogs/upper_case_edit.h"
#include "tests/support/message_log.h"
#include "tests/support/type_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The dialog on screen with a name already in the box, as the table window leaves it.
struct OpenDialog {
    explicit OpenDialog(const QString& name) {
        dialog.ED_Player->setText(name);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // An EXPECT, because the ASSERT macros of gtest return from the function they stand in and
        // do not compile in a constructor. A window that never becomes active is reported here,
        // ahead of the key presses that would miss it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QString Name() const { return dialog.ED_Player->text(); }

    TFM_Player dialog;
};

} // namespace

// Four names are crossed with four ways to close. The three blanks mark the edge of the rule: a
// name is not trimmed before the test for emptiness, so only a box without characters turns into
// MR. ACE.
TEST(PlayerDialog, TurnsOnlyAnEmptyNameIntoMrAceHoweverItCloses) {
    struct Case {
        const char* what;
        QString typed;
        QString expected;
    };
    const Case cases[] = {
        {"cleared", QString(), QStringLiteral("MR. ACE")},
        {"bob typed", QStringLiteral("bob"), QStringLiteral("BOB")},
        {"three blanks", QStringLiteral("   "), QStringLiteral("   ")},
        {"mixed", QStringLiteral("Ann-2 x"), QStringLiteral("ANN-2 X")},
    };
    enum How { Play, PlayKey, WindowManager, Escape };
    for (How how : {Play, PlayKey, WindowManager, Escape}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", close " << how);
            OpenDialog open(QStringLiteral("OLD NAME"));
            // Select all and Delete empty the box before the typing. The cleared case types
            // nothing, so without them it would close with OLD NAME and never reach the empty box
            // it is about.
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
        ASSERT_EQ(open.Name(), QString::fromUtf8("ŁUKASZ"));
        // The log is made after the typing, so the count of one further down belongs to the
        // attempt to close.
        MessageLog log;
        // The same way of closing is used twice on one dialog: first with a name that is refused,
        // then with one that is accepted.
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
        // An ASSERT, because the lines below read Messages[0], which does not exist when no
        // warning came.
        ASSERT_EQ(log.Messages.size(), 1);
        EXPECT_EQ(log.Messages[0].Kind, MessageKind::Warning);
        EXPECT_EQ(log.Messages[0].Text,
                  QString::fromUtf8("The character \"Ł\" cannot be stored in the player records. "
                                    "Please type the name without it."));
        EXPECT_EQ(open.Name(), QString::fromUtf8("ŁUKASZ")) << "the name is kept to mend";

        // There is no selectAll here, unlike before the first typing. The text expected afterwards
        // holds nothing of the refused name, so the new characters must replace it and not follow
        // it.
        TypeText(open.dialog.ED_Player, QString::fromUtf8("€ Ÿ ò"));
        close();
        EXPECT_FALSE(open.dialog.isVisible()) << "Windows-1252 has these";
        EXPECT_EQ(open.Name(), QString::fromUtf8("€ Ÿ Ò"));
        EXPECT_EQ(log.Messages.size(), 1);
    }
}

// The test selects nothing itself. Were the name not selected when the dialog appears, the typed
// letters would join it and the box would hold more than BOB.
TEST(PlayerDialog, TypingReplacesTheSelectedNameOnShow) {
    OpenDialog open(QStringLiteral("MR. ACE"));
    QTest::keyClicks(open.dialog.ED_Player, QStringLiteral("bob"));
    EXPECT_EQ(open.Name(), QStringLiteral("BOB"));
}

// A name in small letters, as an old settings file may hold it: what the player types where it
// matches, and what stays of it around an edit, comes out in capitals too.
TEST(PlayerDialog, AnOldNameInSmallLettersComesOutInCapitalsAsItIsEdited) {
    struct Case {
        const char* what;
        std::function<void(UpperCaseEdit*)> edit;
        QString expected;
    };
    const Case cases[] = {
        {"typed over", [](UpperCaseEdit* e) { QTest::keyClicks(e, QStringLiteral("bob")); }, "BOB"},
        {"typed at the end",
         [](UpperCaseEdit* e) {
             // End drops the selection the dialog makes on show. Without it the two letters would
             // replace the name and give BY instead of BOBBY; in the next case Backspace would
             // likewise take the whole name and not one letter.
             QTest::keyClick(e, Qt::Key_End);
             QTest::keyClicks(e, QStringLiteral("by"));
         },
         "BOBBY"},
        {"one letter taken away",
         [](UpperCaseEdit* e) {
             QTest::keyClick(e, Qt::Key_End);
             QTest::keyClick(e, Qt::Key_Backspace);
         },
         "BO"},
        {"pasted in the middle",
         [](UpperCaseEdit* e) {
             QApplication::clipboard()->setText(QStringLiteral("x"));
             // Home and Right put the cursor after the first letter, so the x lands between b and
             // ob and the result is BXOB. The untouched letters on both sides must turn into
             // capitals as well.
             QTest::keyClick(e, Qt::Key_Home);
             QTest::keyClick(e, Qt::Key_Right);
             QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
         },
         "BXOB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDialog open(QStringLiteral("bob"));
        c.edit(open.dialog.ED_Player);
        EXPECT_EQ(open.Name(), c.expected);
    }
}

TEST(PlayerDialog, StopsTypingAtSixteenButShowsALongerStoredNameWhole) {
    const QString stored32 = QStringLiteral("A STORED NAME OF 32 CHARACTERS!!");
    ASSERT_EQ(stored32.size(), 32);
    {
        OpenDialog open(stored32);
        EXPECT_EQ(open.Name(), stored32) << "set text is not cut";
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_End);
        QTest::keyClicks(open.dialog.ED_Player, QStringLiteral("xy"));
        EXPECT_EQ(open.Name(), stored32);
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_Backspace);
        EXPECT_EQ(open.Name(), stored32.left(31)) << "the long name can still be edited";
        // At 31 characters the name is still above the limit of 16, so z is dropped although one
        // was just deleted. A long name can shrink by editing but not grow again.
        QTest::keyClicks(open.dialog.ED_Player, QStringLiteral("z"));
        EXPECT_EQ(open.Name(), stored32.left(31));
    }
    {
        OpenDialog open{QString()};
        QTest::keyClicks(open.dialog.ED_Player, QStringLiteral("abcdefghijklmnopqrs"));
        EXPECT_EQ(open.Name(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_Home);
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_Delete);
        // Deleting the A leaves 15 characters. The 1 fills the sixteenth place and the 2 finds
        // none, and the P at the end is not pushed out to make room.
        QTest::keyClicks(open.dialog.ED_Player, QStringLiteral("12"));
        EXPECT_EQ(open.Name(), QStringLiteral("1BCDEFGHIJKLMNOP")) << "insert in the middle";
    }
    {
        OpenDialog open(QStringLiteral("JO"));
        QApplication::clipboard()->setText(QStringLiteral("pasted text too long"));
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_End);
        QTest::keyClick(open.dialog.ED_Player, Qt::Key_V, Qt::ControlModifier);
        // A paste is cut to the room left: JO takes 2 of 16 places, so the first 14 characters of
        // the clipboard go in, up to "text to".
        EXPECT_EQ(open.Name(), QStringLiteral("JOPASTED TEXT TO"));
        EXPECT_EQ(open.dialog.ED_Player->cursorPosition(), 16);
    }
}

TEST(PlayerDialog, DropsWhatNoFileCanHoldAsItIsPasted) {
    struct Case {
        const char* what;
        QString pasted, name;
    };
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
        // Both numbers count UTF-16 units. In the surrogate case the kept name has nine characters
        // but ten units, as U+1F0A1 takes two, so the cursor must stand at 10.
        EXPECT_EQ(open.dialog.ED_Player->cursorPosition(), c.name.size());
    }
}

TEST(PlayerDialog, OptionBoxesAreTheThreeCheckBoxesInOrder) {
    TFM_Player dialog;
    const char* captions[] = {"use Jokers", "3 deals", "partial doubling"};
    // OptionBoxes is read from 1 to 3, while captions starts at 0, hence the n - 1.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(dialog.OptionBoxes[n]->text(), QString::fromUtf8(captions[n - 1]));
    dialog.show();
    // Clicking the named box and reading it back through the array proves that both refer to the
    // same control, not just to two with equal captions.
    QTest::mouseClick(dialog.CBX_Opt2, Qt::LeftButton);
    EXPECT_TRUE(dialog.OptionBoxes[2]->isChecked());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Enter your name"));
}
