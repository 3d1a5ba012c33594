// The interface's language: chosen from the settings or the desktop, switched at once from the
// player dialog and the table's menu, and the Italian texts fitting their buttons, drawn from
// the LED fonts, and with accelerators that clash with nothing.

#include "game/advice/mistake_choices.h"
#include "game/advice/tfm_fair_play.h"
#include "game/advice/tfm_your_play.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/tfm_about.h"
#include "game/dialogs/tfm_player.h"
#include "game/dialogs/tfm_stats.h"
#include "game/dialogs/upper_case_edit.h"
#include "game/display/hold_lamps.h"
#include "installer/install_window.h"
#include "platform/interface_language.h"
#include "platform/zoom.h"
#include "tests/support/caption_pixels.h"
#include "tests/support/game_folder.h"
#include "tests/support/in_language.h"
#include "tests/support/table_play.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMenu>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace {

// The build passes the folder as a string literal, which joins with the slash beside it, so file
// names can be appended directly.
const QString Dist = QStringLiteral(LUNVEX_DIST_DIR "/");

// The translations of a .ts file, by context and source.
std::map<std::pair<QString, QString>, QString> Translations(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::map<std::pair<QString, QString>, QString> found;
    QXmlStreamReader xml(&file);
    // Both outlive a pass of the loop: a context's name stands once before its messages, so each
    // translation is filed under the last name and the last source read.
    QString context, source;
    while (!xml.atEnd()) {
        // False also comes back at a closing tag, so it does not end the reading; only atEnd does.
        // A syntax error makes atEnd true as well, which leaves the map with whatever was read
        // before it.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation")
            found[{context, source}] = xml.readElementText();
    }
    // Two messages with the same context and source share one entry, and the later translation
    // replaces the earlier.
    return found;
}

// The letter after a caption's single &, upper-cased; none when it has no accelerator.
QChar Accelerator(const QString& caption) {
    // Stopping one short of the end keeps caption[i + 1] in range, so a lone & as the last
    // character gives no accelerator, and an empty caption skips the loop.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        // Qt draws && as a plain ampersand. Both characters are stepped over, so "A && &b" yields
        // B rather than taking the second & for a mark.
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    // The null QChar stands for no accelerator; Accelerators tests for it with isNull.
    return {};
}

// Every accelerator of a window, with the control it belongs to.
std::multimap<QChar, QWidget*> Accelerators(QWidget* window) {
    // A multimap keeps both controls when two share a key; a plain map would drop the second and
    // hide the very clash the tests look for.
    std::multimap<QChar, QWidget*> keys;
    // The search goes through all depths of children, so controls inside group boxes are found
    // too. The window itself is not among them.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
            caption = label->text();
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            caption = group->title();
        // A control of another kind, or a label with no buddy to pass the focus to, leaves the
        // caption empty and so adds nothing here.
        if (const QChar key = Accelerator(caption); !key.isNull())
            keys.emplace(key, control);
    }
    return keys;
}

// The LED display's picture of two lines, drawn by the display itself.
QImage LedPicture(const TLedDisplay& led, const QImage& size, const QString& top,
                  const QString& bottom) {
    // The image passed in serves for its size and format; drawing goes to a deep copy, so a
    // table's own canvas can be handed over without being changed.
    QImage canvas = size.copy();
    led.Clear(canvas);
    led.WriteText(canvas, top, 0, 0, 1);
    led.WriteText(canvas, bottom, 0, 1, 1);
    return canvas;
}

// A game folder that holds the translations too.
class Language : public GameFolder {
  protected:
    // A fatal failure here keeps the test's body from running, so no test goes on to look for
    // Italian in a folder without its file.
    void SetUp() override {
        GameFolder::SetUp();
        ASSERT_TRUE(QFile::copy(Dist + "lunvex_it.qm", Path("lunvex_it.qm")));
    }
};

} // namespace

TEST(InterfaceLanguage, TheDesktopsFirstKnownLanguageIsChosen) {
    const QStringList available{"ENG", "ITA"};
    // The desktop's order decides, not that of the available list: "en-GB" before "it" gives ENG,
    // while "de-DE" before "it-IT" is passed over because no German is available. A list with no
    // match, or an empty one, ends in ENG.
    const struct {
        QStringList Desktop;
        const char* Chosen;
    } cases[] = {
        {{"it-IT"}, "ITA"},
        {{"it"}, "ITA"},
        {{"it-CH", "en-US"}, "ITA"},
        {{"de-DE", "it-IT"}, "ITA"},
        {{"en-GB", "it"}, "ENG"},
        {{"de-DE"}, "ENG"},
        {{"C"}, "ENG"},
        {{}, "ENG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Desktop.join(u' ').toStdString());
        EXPECT_EQ(InterfaceLanguage::Chosen(c.Desktop, available), c.Chosen);
    }
    // Here the wish is for Italian but the list of files lacks it, so the fallback must win over
    // the desktop.
    EXPECT_EQ(InterfaceLanguage::Chosen({"it-IT"}, {"ENG"}), "ENG") << "no Italian file";
}

TEST(InterfaceLanguage, TheLanguagesAreThoseWhoseFilesArePresent) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // English needs no translation file, so even an empty folder offers it.
    EXPECT_EQ(InterfaceLanguage::Available(folder, "lunvex"), QStringList{"ENG"});
    ASSERT_TRUE(QFile::copy(Dist + "lunvex_it.qm", folder + "lunvex_it.qm"));
    // The same Italian file is copied under other names, since only the name counts: "fr" is
    // listed as FRE, "zz" matches no known language, and "lvsetup_de" has another prefix than the
    // one asked for.
    ASSERT_TRUE(QFile::copy(Dist + "lunvex_it.qm", folder + "lunvex_fr.qm"));
    ASSERT_TRUE(QFile::copy(Dist + "lunvex_it.qm", folder + "lunvex_zz.qm"));
    ASSERT_TRUE(QFile::copy(Dist + "lunvex_it.qm", folder + "lvsetup_de.qm"));
    const QStringList languages = InterfaceLanguage::Available(folder, "lunvex");
    // The list is expected in this exact order, with English first; QStringList equality compares
    // position by position.
    EXPECT_EQ(languages, (QStringList{"ENG", "FRE", "ITA"}));
    EXPECT_EQ(InterfaceLanguage::NativeName("ITA"), "Italiano");
    EXPECT_EQ(InterfaceLanguage::NativeName("ENG"), "English");
    EXPECT_EQ(InterfaceLanguage::NativeName("ita"), "ita") << "settings codes are capitals";
    // Each language's help document is named after it.
    EXPECT_EQ(HelpFileName("ENG"), "LUNVEX.HTM");
    EXPECT_EQ(HelpFileName("ITA"), "LUNVEXIT.HTM");
    EXPECT_EQ(HelpFileName("FRE"), "LUNVEXFR.HTM");
    // An unknown code gives an empty name, and lower case counts as unknown, just as it does for
    // NativeName above.
    EXPECT_EQ(HelpFileName("ita"), "");
}

// Run twice by ctest: with an Italian desktop and with a German one.
TEST_F(Language, AMissingKeyFollowsTheDesktopAndAKeyHolds) {
    const QString desktop = qEnvironmentVariable("LANG");
    const QString expected = desktop.startsWith(u"it") ? "ITA" : "ENG";
    // The settings hold other keys but no Language, which is what sends the choice to the desktop.
    WriteSettings("[Lunvex]\nXDelayFlag=0\n[Options]\nPlayer=ANN\n");
    {
        // This table is given no ProgramDir, so the Italian file in the test's folder is not found
        // and English results even on an Italian desktop.
        TFM_Main table;
        ASSERT_TRUE(table.LoadSettings(Path("Lunvex.ini")));
        EXPECT_EQ(table.Language, "ENG") << "beside no translations, English";
    }
    TFM_Main table;
    // The folder must be set before the settings are loaded, because loading them is when the
    // language is chosen from the files present.
    table.ProgramDir = ProgramDir();
    ASSERT_TRUE(table.LoadSettings(Path("Lunvex.ini")));
    EXPECT_EQ(table.Language, expected) << desktop.toStdString();
    // Both codes are tried, so whichever the desktop's language is, one of them contradicts it and
    // proves that the key wins. The same table loads twice, so a later load must also replace the
    // language of an earlier one.
    for (const char* kept : {"ENG", "ITA"}) {
        WriteSettings(QByteArray("[Lunvex]\nLanguage=") + kept + "\n");
        ASSERT_TRUE(table.LoadSettings(Path("Lunvex.ini")));
        EXPECT_EQ(table.Language, kept);
    }
}

TEST_F(Language, ThePlayerDialogSwitchesAndTheTableStartsInTheChoice) {
    MessageLog log;
    auto windows = Start([](TFM_Player& dialog) {
        ASSERT_TRUE(dialog.CMB_Language->isVisible());
        EXPECT_EQ(dialog.CMB_Language->currentText(), "English");
        EXPECT_EQ(dialog.BT_Play->text(), "&Play Lunvex");
        dialog.CMB_Language->setFocus();
        // The arrow key moves the list from English to the next entry. The checks that follow run
        // before Play is pressed, so the dialog itself must change its texts at the moment of the
        // choice.
        QTest::keyClick(dialog.CMB_Language, Qt::Key_Down);
        EXPECT_EQ(dialog.CMB_Language->currentText(), "Italiano");
        EXPECT_EQ(dialog.windowTitle(), "Come ti chiami?");
        EXPECT_EQ(dialog.BT_Play->text(), "&Gioca");
        EXPECT_EQ(dialog.CBX_Opt1->text(), "con il jolly");
        PressPlay(dialog);
    });
    TFM_Main& table = windows->FM_Main;
    // The choice made in the dialog must be on disk by the time the table is up, not only when the
    // game ends.
    EXPECT_TRUE(IniFile(Path("Lunvex.ini")).ReadString("Lunvex", "Language", {}) == "ITA");
    EXPECT_EQ(table.BT_Bet->text(), "P&unta");
    EXPECT_EQ(table.LedTexts,
              (std::array<QString, 3>{"BENVENUTI AL", "GRAND LUNVEX", "PREMI NUOVA"}));
    // The main display carries the first two texts; the third is not part of this picture.
    // Comparing pixels shows that the Italian was really drawn and not just stored in LedTexts.
    EXPECT_EQ(table.IM_Display->Canvas(), LedPicture(table.LedMain, table.IM_Display->Canvas(),
                                                     "BENVENUTI AL", "GRAND LUNVEX"));
    table.ChooseLanguage("ENG");
    EXPECT_EQ(table.BT_Bet->text(), "B&et");
    EXPECT_TRUE(log.Messages.isEmpty());
    // Closing the table asks a question, so a second log answers it with OK. The first is checked
    // before that, while it must still be empty.
    MessageLog quit(MessageResult::Ok);
    table.close();
}

TEST_F(Language, TheMenusChoiceRedrawsTheTableAndIsKept) {
    TablePlay t(30);
    t.LoadDisplay();
    // The menu's choice is written to this path, so it has to point into the test's folder before
    // the menu is used.
    t->SettingsPath = Path("Lunvex.ini");
    t->Language = "ENG";
    TablePlay::Click(t->BT_NewGame);
    TablePlay::Click(t->BT_Bet);
    ASSERT_EQ(t->LedTexts[0], "MAKE YOUR BET");
    // A deep copy, so that the redrawing in Italian cannot alter the picture it is later compared
    // with.
    const QImage english = t->IM_Display->Canvas().copy();

    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                            t->mapToGlobal(QPoint(10, 10)));
    // The event is delivered before sendEvent returns, so the menu and its language entries can be
    // read straight after.
    QApplication::sendEvent(t.w.get(), &click);
    QMenu* languages = t->LanguageMenu;
    ASSERT_EQ(languages->actions().size(), 2);
    EXPECT_TRUE(languages->actions()[0]->isChecked()) << "English, in use";
    // Triggering the action runs its handler but does not close the open menu, hence the hide that
    // follows.
    languages->actions()[1]->trigger();
    t->TableMenu->hide();

    EXPECT_EQ(t->Language, "ITA");
    EXPECT_EQ(IniFile(Path("Lunvex.ini")).ReadString("Lunvex", "Language", {}), "ITA");
    EXPECT_EQ(t->BT_Deal->text(), "&Dai");
    EXPECT_EQ(t->Label5->text(), "Crediti:");
    EXPECT_EQ(t.stats->Label2->text(), "Record:") << "a window made before follows too";
    // The table is in the middle of a bet, so the switch has to rewrite the current prompt and the
    // stake of 1 without disturbing the hand.
    EXPECT_EQ(t->LedTexts[0], "FAI LA PUNTATA");
    EXPECT_EQ(t->LedTexts[1], "PUNTATA=01");
    EXPECT_NE(t->IM_Display->Canvas(), english);
    // Equality with a picture drawn on a cleared canvas shows that nothing of the English letters
    // is left behind the Italian ones.
    EXPECT_EQ(t->IM_Display->Canvas(),
              LedPicture(t->LedMain, english, "FAI LA PUNTATA", "PUNTATA=01"));
    EXPECT_TRUE(t->TableMenu->actions()[0]->text().startsWith("Tenuta migliore"));
    EXPECT_EQ(t->LanguageMenu->title(), "Lingua");
    EXPECT_TRUE(t->BT_Deal->toolTip().endsWith("(D)"));

    t->ChooseLanguage("ENG");
    EXPECT_EQ(t->BT_Deal->text(), "&Deal");
    EXPECT_EQ(t->LedTexts[0], "MAKE YOUR BET");
    // The way back must restore the first picture pixel for pixel, including the stake.
    EXPECT_EQ(t->IM_Display->Canvas(), english);
}

TEST(LanguageTexts, EveryLedTextIsDrawnFromItsFontsOwnLetters) {
    TablePlay t(30);
    t.LoadDisplay();
    const auto cellDrawn = [](const TLedDisplay& led, QChar c) {
        const QPoint at = led.GlyphCell(c);
        const QRect cell(at, QSize(led.CellWidth, led.CellHeight));
        // A character the font does not have may point outside the picture of letters; it is
        // refused here, before any pixel is read.
        if (!led.Letters.rect().contains(cell))
            return false;
        // A glyph counts as drawn once one pixel differs from the key colour. The mask drops the
        // alpha byte, so only red, green and blue are compared.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if ((led.Letters.pixel(x, y) & 0xffffff) != (led.KeyColour & 0xffffff))
                    return true;
        // A cell wholly in the key colour is right for the space alone; for any other character it
        // means a missing letter.
        return c == u' ';
    };
    int checked = 0;
    for (const auto& [key, text] : Translations(LUNVEX_TRANSLATIONS_DIR "/lunvex_it.ts")) {
        const auto& [context, source] = key;
        if (context != u"LedText" && context != u"ComboTable")
            continue;
        SCOPED_TRACE((context + ": " + text).toStdString());
        ++checked;
        // Combination names stand on the main display only, in mixed case as in English;
        // every other LED text may stand on the status line, in capitals.
        const TLedDisplay& led = context == u"ComboTable" ? t->LedMain : t->LedStatus;
        // The limits are counted in characters: 15 for a combination's name, 16 for the other
        // texts.
        EXPECT_LE(text.size(), context == u"ComboTable" ? 15 : 16);
        for (const QChar c : text)
            EXPECT_TRUE(c.unicode() < 128 && cellDrawn(led, c)) << QString(c).toStdString();
    }
    // Without a least number of texts the test would pass on an empty map, with nothing checked.
    EXPECT_GE(checked, 30);
    // These two texts are followed by figures, so their limits leave room within 16 places: 14 + 2
    // for the stake and 10 + 6 for the win. at() throws if a source text is renamed, so the check
    // cannot drop out unnoticed.
    const auto all = Translations(LUNVEX_TRANSLATIONS_DIR "/lunvex_it.ts");
    EXPECT_LE(all.at({"LedText", "BET="}).size(), 14) << "and two digits";
    EXPECT_LE(all.at({"LedText", "WIN $"}).size(), 10) << "and six digits";
}

TEST(LanguageTexts, TheTablesCaptionsFitTheirButtonsAtOneTimes) {
    SetZoom(1);
    for (const char* language : {"ENG", "ITA"}) {
        SCOPED_TRACE(language);
        // The language is set before the windows are built and, being declared first, is released
        // after they are destroyed.
        const InLanguage in(language);
        TablePlay t(30);
        TFM_Player player;
        TFM_Stats& stats = *t.stats;
        TFM_About about(nullptr);
        TFM_YourPlay play(nullptr);
        lvsetup::TFM_Main setup;
        for (QWidget* window :
             std::initializer_list<QWidget*>{&player, &stats, &about, &play, &setup})
            window->show();
        std::vector<QPushButton*> buttons{
            t->BT_Collect, t->BT_Deal,     t->BT_Bet,        t->BT_Bet10,
            t->BT_Info,    t->BT_Stats,    t->BT_NewGame,    t->BT_Quit,
            t->BT_Help,    player.BT_Play, stats.BT_Close,   about.BT_Close,
            play.BT_Clear, play.BT_Close,  setup.BT_Install, setup.BT_Abort};
        for (QPushButton* button : buttons) {
            SCOPED_TRACE(button->text().toStdString());
            const QRect caption = CaptionPixels(button);
            ASSERT_FALSE(caption.isEmpty());
            // Inside the bevel, two pixels on either side, and drawn whole: a caption too
            // long for its button is cut at the bevel, narrower than its words.
            EXPECT_GE(caption.left(), 2);
            // The last column is width - 1, so this keeps two columns free: in a button 75 wide
            // the caption may reach column 72, leaving 73 and 74.
            EXPECT_LE(caption.right(), button->width() - 3);
            // The & marks the accelerator and is not drawn as a character, so it must not count in
            // the measured width.
            const QString words = QString(button->text()).remove(u'&');
            // An advance includes the blank margins around the letters, which CaptionPixels cannot
            // see, so three pixels are allowed for them.
            EXPECT_GE(caption.width(), QFontMetrics(button->font()).horizontalAdvance(words) - 3);
        }
        // Labels sized to their words show them whole.
        for (QLabel* label : {t->Label5, stats.Label7, about.Label3})
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
        // The last column must stay empty: a caption cut off at the box's edge would reach it.
        for (QCheckBox* box : {player.CBX_Opt1, player.CBX_Opt2, player.CBX_Opt3})
            EXPECT_LE(CaptionPixels(box).right(), box->width() - 2) << box->text().toStdString();
    }
    SetZoom(0);
}

TEST(LanguageTexts, AcceleratorsAreUniqueInEachWindowAndKeepOffTheTablesKeys) {
    for (const char* language : {"ENG", "ITA"}) {
        SCOPED_TRACE(language);
        const InLanguage in(language);
        TablePlay t(30);
        TFM_Player player;
        TFM_About about(nullptr);
        TFM_YourPlay play(nullptr);
        TFM_FairPlay fair(nullptr);
        TFM_MistakeChoices mistake(nullptr);
        HelpWindow help(nullptr);
        lvsetup::TFM_Main setup;
        for (QWidget* window : std::initializer_list<QWidget*>{
                 t.w.get(), &player, t.stats.get(), &about, &play, &fair, &mistake, &help,
                 &setup}) {
            SCOPED_TRACE(window->metaObject()->className());
            const auto keys = Accelerators(window);
            // upper_bound jumps past all entries of a key, so each key is counted once and a clash
            // is reported once, not once per control.
            for (auto it = keys.begin(); it != keys.end(); it = keys.upper_bound(it->first))
                EXPECT_EQ(keys.count(it->first), 1u) << QString(it->first).toStdString();
        }
        const std::set<QChar> tableKeys{u'1', u'2', u'3', u'4', u'5', u'A', u'F', u'P', u'R', u'W'};
        // The hold buttons may carry one of the table's own keys; any other control of the table
        // that did so would make one letter mean two things.
        for (const auto& [key, control] : Accelerators(t.w.get())) {
            const bool hold = std::find(t->HoldButtons.begin(), t->HoldButtons.end(), control) !=
                              t->HoldButtons.end();
            EXPECT_TRUE(hold || !tableKeys.contains(key)) << QString(key).toStdString();
        }
    }
}

TEST(LanguageTexts, TheLampsSayHoldInTheLanguageAndFitTheirGlyph) {
    TablePlay t(30);
    t.LoadDisplay();
    // Size, pixel ratio and format are fixed, so two pictures differ only if the lamp's drawing
    // does.
    const auto glyph = [&](int slot) {
        return t->HoldButtons[slot]
            ->icon()
            .pixmap(QSize(32, 10), 1.0)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage english = HoldLampUnlit().copy();
    const QImage englishButton = glyph(0);
    for (const char* language : {"ENG", "ITA"}) {
        SCOPED_TRACE(language);
        const InLanguage in(language);
        const QString word = HoldLampWord();
        EXPECT_EQ(word, language == QStringLiteral("ITA") ? "TIENI" : "HOLD");
        // Every letter has a capital on the lamp, and the lit frame fits around the word.
        EXPECT_TRUE(QRegularExpression("^[A-Z]+$").match(word).hasMatch());
        // Four pixels of the lamp's width are kept for the frame around the word.
        EXPECT_LE(HoldLampWordWidth(word), HoldLampWidth - 4);
        // Each letter takes at least three pixels and a gap of one, with no gap after the last: 15
        // for HOLD and 19 for TIENI. A letter missing from the lamp's font would fall short.
        EXPECT_GE(HoldLampWordWidth(word), 4 * static_cast<int>(word.size()) - 1);
    }
    // A hand has to be dealt first, since the holds toggled below belong to one.
    TablePlay::Click(t->BT_Bet);
    TablePlay::Click(t->BT_Deal);
    {
        const InLanguage in("ITA");
        EXPECT_NE(HoldLampUnlit(), english);
        EXPECT_NE(glyph(0), englishButton) << "the table's lamps follow the language";
        const QImage unlit = glyph(1);
        // Holding lights the lamp and holding again puts it out, which must bring back the same
        // Italian picture as before.
        t.Hold(1);
        EXPECT_NE(glyph(1), unlit);
        t.Hold(1);
        EXPECT_EQ(glyph(1), unlit);
    }
    // The block's end has put the language back, and both the shared lamp and the table's button
    // must follow without being asked.
    EXPECT_EQ(HoldLampUnlit(), english);
    EXPECT_EQ(glyph(0), englishButton);
}
