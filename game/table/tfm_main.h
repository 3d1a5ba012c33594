#pragma once
// The table window: owns every piece of game state for the life of the program. Its
// controls are named members at their designed places; its handlers live in files by job.

#include "game/display/led_display.h"
#include "game/display/led_text.h"
#include "game/records/file_places.h"
#include "game/records/player_hold.h"
#include "platform/canvas_image.h"
#include "platform/message_box.h"
#include "platform/zoom.h"
#include "rules/deck.h"
#include "rules/evaluator.h"
#include "rules/game_options.h"
#include "rules/hand_line.h"
#include "rules/hold_evaluator.h"
#include "rules/pay_table.h"
#include "rules/play_judge.h"
#include "rules/player_checksum.h"
#include "rules/table_state.h"
#include "rules/three_deal_game.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class HelpWindow;
class InputBlock;
class QCloseEvent;
class QResizeEvent;
class QFrame;
class QAction;
class QContextMenuEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class FirstHoldAnalysis;
class PerfectPlayReturn;
class TFM_About;
class TFM_FairPlay;
class TFM_HowAmIDoing;
class TFM_Player;
class TFM_Stats;
class TFM_Strategy;
class TFM_YourPlay;

class TFM_Main : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TFM_Main)

  public:
    explicit TFM_Main(QWidget* parent = nullptr);

    // What the program's start, the dialogs, the benchmarks and the tests reach: the controls
    // they press and read back, the game state, and the window's named operations. The
    // handlers and what only they touch are private below.

    // Controls, all on PAN_Main.
    QFrame* PAN_Main;
    QFrame* PAN_Cards;
    CanvasImage* IM_Cards;
    QPushButton* BT_H1;
    QPushButton* BT_H2;
    QPushButton* BT_H3;
    QPushButton* BT_H4;
    QPushButton* BT_H5;
    CanvasImage* IM_Display;
    CanvasImage* IM_Display1;
    QPushButton* BT_Collect;
    QPushButton* BT_Deal;
    QPushButton* BT_Bet;
    QPushButton* BT_Bet10;
    QPushButton* BT_Info;
    QPushButton* BT_Stats;
    QPushButton* BT_NewGame;
    QPushButton* BT_Quit;
    QPushButton* BT_Help;
    QLabel* Label5;
    QFrame* Bevel1;
    QLabel* LAB_Credits;

    // Game state, in declaration order; all zero, false or empty at creation.
    std::array<QPushButton*, 5> HoldButtons{};
    std::array<bool, 5> HoldFlags{};
    std::int32_t MaxBet = 0;
    std::int32_t BetStep = 0;
    std::int16_t DeckSize = 0;
    std::uint8_t NumDeals = 0;
    TableState State = tsGameOver;
    std::int32_t Credits = 0;
    std::int32_t Stake = 0;
    std::int32_t Win = 0;
    bool FirstBet = false;
    std::uint8_t DealCount = 0;
    std::int16_t ComboIndex = 0;
    Hand Cards{};
    std::array<bool, 5> KeepFlags{};
    UsedCardFlags UsedCards{};
    std::int32_t HighScore = 0;
    std::int32_t TotalHands = 0;
    std::int32_t CreditsSpent = 0;
    GameOptions Options;

    ::ComboTable ComboTable{};

    // The interface's language, which also chooses the help: kept in the settings file at
    // once, and every window shows it at once.
    void ChooseLanguage(const QString& language);
    // The languages whose translations lie in ProgramDir, English first.
    QStringList Languages() const;

    // The "Zoom" setting: 0 automatic, else the zoom the player chose.
    int ZoomChoice = 0;
    void ChangeZoom(int choice);

    // Settings, read at creation and partly written back at close. ProgramDir is the folder
    // the data files are read from: beside the program, or an install's data folder.
    QString ProgramDir;
    QString SettingsPath;
    QString Language;
    std::int16_t StartLeft = 0;
    std::int16_t StartTop = 0;
    QString PlayerName;
    // True until FormCreate has completed: a window never created shows and saves nothing.
    bool InitFailed = true;

    // The card pause, during which PanelBlock holds back the table's input.
    InputBlock* PanelBlock = nullptr;
    bool XDelayFlag = false;
    std::int32_t XDelayTime = 0;

    // Shared operations of the handlers.
    void UpdateButtons();
    void ShowCredits();
    void CountHand();
    void SetupGame();

    // LED displays: lines 0 and 1 on IM_Display, 2 the status line on IM_Display1.
    void ShowLedLine(const LedText& text, int line);
    void ShowLedPair(const LedText& top, const LedText& bottom);
    // The text last written on each line, as shown and as worded.
    std::array<QString, 3> LedTexts;
    std::array<LedText, 3> LedSources;
    TLedDisplay LedMain;
    TLedDisplay LedStatus;

    // Card strip and hold lamps.
    void PaintCard(CardCode code, int slot);
    void DrawCards(std::array<bool, 5> keep, Hand cards);
    void PumpWait(std::int32_t milliseconds);
    void ClearHolds();
    void ToggleHold(int slot);
    // The strip's brush: the colour of PAN_Cards, shown where a card picture is purple.
    QImage StripBrush() const;
    QImage CardsBitmap;
    QString CardsPath;

    // Clicks and keys reach the handlers through RunHandler, which shows what they throw
    // and holds back a close request until the outermost handler has returned.
    void RunHandler(const std::function<void()>& handler);
    int HandlersRunning = 0;
    bool ClosePending = false;
    // The desktop's close asks Quit's question once it has returned.
    bool QuitQueued = false;

    // Settings file. False, after a warning, when the file is missing; nothing changes then.
    bool LoadSettings(const QString& path);
    bool SaveSettings(const QString& path);

    // Start-up and shut-down.
    void FormCreate(const QString& programDir);
    // Loads the card sheet and the LED displays from ProgramDir and shows the welcome text;
    // false at the first file that is missing or unreadable.
    bool LoadTableDisplay();
    TFM_Player* FM_Player = nullptr;
    // The first showing: FormShow, with its player dialog, before the table is seen.
    void FirstShow();
    // A logout, SIGTERM, SIGINT, SIGHUP or the end of the session closes the table as a
    // confirmed Quit does, without waiting for anyone: failures go to standard error.
    void WatchShutdown();
    void CloseForShutdown();
    // Called once, when the shutdown starts (the program bounds its length).
    std::function<void()> ShutdownStarted;
    // Whether the last close left a file unread or unsaved: the program's status then says so.
    bool SaveFailed = false;

    // Hold advice: the A key shows the best hold and its payout on the status line, and
    // takes it away again; any other handler takes it away before it runs.
    bool AdviceShown = false;
    // The return under perfect play of the deck in use, worked out once in the background
    // when the about box first asks for it, and kept.
    PerfectPlayReturn* PerfectReturn = nullptr;
    void StartPerfectPlayReturn();
    QString PerfectPlayText() const;
    // The three-deal game's return that the build ships, when it is that game and it is known.
    std::optional<ThreeDealReturn> ShippedThreeDealReturn() const;

    // Your play: the holds and the choice at HOLD AGAIN? judged against the exact advice,
    // kept per player beside the records. The P key shows the figures; the W key turns on a
    // warning that holds back, once, a draw or a Collect that costs more than a small margin.
    PlayFigures YourPlay;
    // The first holds of a hand a third deal may follow, worked out from the first deal on.
    FirstHoldAnalysis* FirstHolds = nullptr;
    bool YourPlayChanged = false;
    bool HoldWarning = false;
    TFM_YourPlay* FM_YourPlay = nullptr;
    // The strategy chart of the run's deck (the R key), its line of the hand dealt marked.
    TFM_Strategy* FM_Strategy = nullptr;

    // The history of hands: this run's, each line written as its hand ends and given its
    // judged figures once its decisions are all judged (before the last deal, or when the
    // first holds' figures come), and saved at the close after the records.
    std::vector<HandLine> RunHands;
    std::optional<std::size_t> OpenHandLine; // the hand over whose figures are still to come
    std::optional<HandJudged> ReckonedHand;  // the figures of the hand before its end
    void EndHandLine();
    void HandReckoned(const HandReckoning& hand, std::optional<std::size_t> line);
    // The player's hands, of earlier runs as the history file holds them and of this one.
    std::vector<HandLine> PlayerHands() const;
    // The F key: the "Fair play" window, from the table or the statistics dialog.
    TFM_FairPlay* FM_FairPlay = nullptr;
    void ShowFairPlay();
    // "How am I doing", from Your play; RunCredits: the credits after each hand of this run,
    // the win on the table counted.
    TFM_HowAmIDoing* FM_HowAmIDoing = nullptr;
    std::vector<std::int32_t> RunCredits;
    void ShowHowAmIDoing();

    // The table's menu: a right-click, Shift+F10 or the Menu key opens it.
    QMenu* TableMenu = nullptr;
    // Its submenu of the languages found beside the program, the one in use checked.
    QMenu* LanguageMenu = nullptr;

    // Statistics, help and about; each window is made when it is first asked for.
    TFM_Stats* FM_Stats = nullptr;
    // The help file of every help request, chosen by Language; empty until Help first finds one.
    QString HelpFile;
    HelpWindow* FM_Help = nullptr;
    TFM_About* FM_About = nullptr;

  protected:
    // The underlined letters press their buttons, with or without Alt, and F1 presses Help;
    // the digits go to FormKeyPress.
    void keyPressEvent(QKeyEvent* event) override;
    // A close waits while a handler runs; otherwise it is the window's shut-down.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A click on a card presses its hold button; a right-click on any control opens the menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What a key of the table does, from the keyboard or the menu; false for a key it has
    // no use for.
    bool TableKey(int key, Qt::KeyboardModifiers modifiers);
    void CreateTableMenu();
    // The menu's items and the buttons' tooltips in the interface's language.
    void RetranslateMenu();
    // The key of a caption's underlined letter ("B&et" gives E), or 0 without one.
    static int MnemonicKey(const QString& caption);
    void ShowTableMenu(QPoint globalPlace);
    // Where the keys open the menu: over the focused control, else over the table.
    QPoint MenuPlaceForKeys() const;
    QAction* WarningAction = nullptr;
    void FillLanguageMenu();
    // A control's tooltip, at the zoom.
    void ShowToolTip(QWidget* control, QPoint globalPlace);
    void ToggleFullScreen();

    void CreateControls();
    // The captions, the title and the LED lines in the interface's language.
    void Retranslate();
    void RedrawLeds();
    void InstallLanguage();
    void ConnectHandlers();
    void ConnectHandler(QPushButton* button, void (TFM_Main::*handler)(QObject*));
    void ConnectStatsButton();
    void ConnectHelpAndAbout();
    void ResetHand();

    // The designed window: its client area, and its frame with the old caption and borders.
    static constexpr QSize DesignedClientSize{256, 288};
    static constexpr QSize DesignedFrameSize = TableFrameSize;
    // The zoom of the table in its normal state, within what the screen can show.
    int NormalZoom() const;
    int LargestZoomOnScreen() const;
    // Ctrl with Plus, Minus or 0.
    void ZoomByKey(int key);
    void ZoomChanged();
    void LayOutTable();

    // Where the settings and records live, chosen at creation.
    FilePlaces Places;
    bool SettingsFileFound(const QString& path);

    // What each slot of the strip shows; -1 while it shows no card.
    std::array<CardCode, 5> StripCodes{-1, -1, -1, -1, -1};
    // Accessible names and descriptions of the controls that show pictures and numbers.
    void NameForScreenReaders();
    // Tells screen readers the cards with their hold marks, and the LED displays' texts.
    void DescribeCards();
    void DescribeLeds();

    // Bet, deal, hold and draw.
    void BT_BetClick(QObject* Sender);
    void BT_DealClick(QObject* Sender);
    void BT_H1Click(QObject* Sender);
    void FormKeyPress(QChar Key);
    void OfferDouble();
    void EndHand();

    // Doubling game.
    void BT_YesClick(QObject* Sender);
    void PickCard(int index);
    // The offer on the status line, or "MAX WIN REACHED" when the win may not be doubled.
    void ShowDoubleOffer(const LedText& offer);

    // Collect, new game, game over and quit.
    void BT_CollectClick(QObject* Sender);
    void BT_NewGameClick(QObject* Sender);
    void BT_QuitClick(QObject* Sender);
    // What leaving now loses, in one line for Quit's question; empty when nothing is lost.
    // Only Credits outlasts the program: a stake in play and a win on the table are lost.
    QString LeavingLoss() const;

    // Start-up and shut-down.
    void FormShow();
    // Saves the settings, the record and the judged holds, each on its own; throws one
    // PlatformError listing every file that failed, with its reason and the folders tried.
    void FormClose();
    QString FoldersTried() const;
    void TransferStats(bool Load, PlayerStats& Stats);
    // False when the player record file could not be read at the start, or the player plays
    // in another game: the run then plays from zero and leaves that file as it is.
    bool RecordReadable = false;
    // The player's record as read when it failed its checksum, kept in a file of its own at
    // the close; empty otherwise.
    std::string RejectedRecord;
    // This game's hold on the player's record, from the player dialog to the close.
    PlayerHold Hold;
    // Whether the player dialog may close with name: false, holding nothing, when the player
    // plays in another game (unless the system is shutting down: the run then saves nothing).
    bool TakePlayerHold(const QString& name);
    bool PlayingElsewhere = false;
    bool ShuttingDown = false;
    // FormClose; true when the table may close: saved, or the player chose to quit without
    // saving after the failure was shown, or the system is shutting down.
    bool CloseSaved();
    // A message for the player, or for standard error once nobody is there to answer.
    void Tell(MessageKind kind, const QString& caption, const QString& text);

    // Hold advice.
    void ShowAdvice();
    void HideAdvice();
    // Shows text on the status line in the advice's place, taken away as the advice is.
    void ShowAside(const LedText& text);
    // What is shown there is the advice itself, which the A key takes away again.
    bool AsideIsAdvice = false;
    // The advice shown says it is being worked out, and is replaced once it is known.
    bool AdviceComing = false;
    LedText AdviceCovered;

    // Your play. As RecordReadable, for the file of judged holds; it is only written after a
    // change.
    bool YourPlayReadable = false;
    bool HoldWarningStored = false; // as the settings file holds it
    // The choice the warning held back in this decision: pressed again, it goes through.
    std::optional<std::uint8_t> WarnedChoice;
    // Judges the draw Deal is about to make; false when the warning holds it back.
    bool JudgeDraw();
    // Judges a Collect at HOLD AGAIN?, as JudgeDraw a draw.
    bool JudgeDecline();
    // Counts a decision; lastDecision: no other follows in the hand.
    bool Judge(const JudgedHold& judged, bool lastDecision);
    std::uint8_t HeldMask() const;
    HoldOutcomes DrawOutcomes() const;
    // In tsHolding, the coming deal is the second of a hand a paid third deal may follow.
    bool FirstOfThreeDeals() const;
    // After the first deal of such a hand, the first holds are worked out in the background.
    void StartFirstHolds();
    void FirstHoldsKnown();
    // Counts the hand so far, at a new hand or at the close. A hand whose first hold still
    // waits for its figures is handed over to EarlierHand instead, its analysis going on; any
    // other analysis is stopped, and the close ends the analysis' thread.
    void SettleHand(bool closing = false);
    void CountReckonedHand();
    HandReckoning Reckoning;
    // The last decision of the hand has been judged.
    bool HandDecided = false;
    // The first hold made before its analysis was known, judged once it is.
    std::optional<JudgedHold> PendingFirstHold;
    // A hand over whose first hold waits for its figures: at most one, counted once they come.
    struct WaitingHand {
        JudgedHold FirstHold;
        HandReckoning Reckoning;
        std::optional<std::size_t> Line; // its line of RunHands
    };
    std::optional<WaitingHand> EarlierHand;
    void EarlierHandKnown(const ThreeDealHolds& holds);
    // Judges a first hold made before its figures were known into hand.
    void JudgeFirstHoldLate(const ThreeDealHolds& holds, const JudgedHold& made,
                            HandReckoning& hand);
    // A Deal of the first hold pressed with the warning on before its figures are known waits
    // for them, the table taking no input, and is then pressed again.
    bool DrawWaiting = false;
    // The figures came under a running handler: the Deal is pressed again once it returns.
    bool DrawDue = false;
    void WaitForFirstHolds();
    void ResumeDraw();
    void EndDrawWait();
    void ToggleHoldWarning();
    void ShowYourPlay();
    // The figures with the hands still in play counted so far.
    PlayFigures ShownPlay() const;
    void RefreshYourPlay();
    void BT_ClearPlayClick();
    void ShowStrategy();
    // Marks the line of the hand on the table while the window is open.
    void RefreshStrategy();

    // Statistics, help and about.
    void BT_StatsClick(QObject* Sender);
    void BT_HelpClick(QObject* Sender);
    void BT_InfoClick(QObject* Sender);
};
