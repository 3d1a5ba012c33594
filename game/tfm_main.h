#pragma once
// The table window: owns every piece of game state for the life of the program. Its
// controls are named members at their designed places; its handlers live in files by job.

#include "canvas_image.h"
#include "deck.h"
#include "evaluator.h"
#include "game_options.h"
#include "pay_table.h"
#include "table_state.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

class TFM_Main : public QWidget {
public:
    explicit TFM_Main(QWidget* parent = nullptr);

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

    // Shared operations of the handlers.
    void UpdateButtons();
    void ShowCredits();
    void ResetHand();
    void CountHand();
    void SetupGame();

private:
    void CreateControls();
};
