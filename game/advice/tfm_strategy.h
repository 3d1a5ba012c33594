#pragma once
// The "Strategy" window: the strategy of the run's game, each line with an example hand, how
// often it decides the hand and what it costs, and its return against perfect play's: a chart
// for a hand of two deals; for three, a chart for the first hold and a table for HOLD AGAIN?.
// The line that decides the hand on the table is marked. Not modal; the table fills it.

#include "game/advice/strategy_rows.h"
#include "rules/deck.h"
#include "rules/evaluator.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <optional>
#include <utility>

class ChartList;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollArea;

// Whose strategy the window shows.
enum class StrategyGame : std::uint8_t {
    TwoDeals,
    ThreeDeals,
    // A hand of a game of three deals without the credits for its third deal: the two-deal chart.
    TwoDealHand,
};

// The hand on the table while a decision the strategy makes waits.
struct StrategyHand {
    Hand Cards{};
    UsedCardFlags Used{};   // every card dealt in the hand so far
    bool HoldAgain = false; // at HOLD AGAIN?, else at the first hold
};

class TFM_Strategy : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TFM_Strategy)

  public:
    explicit TFM_Strategy(QWidget* owner);

    // hand: none to mark no line.
    void ShowChart(bool joker, StrategyGame game, const QImage& cardsBitmap,
                   const std::optional<StrategyHand>& hand);

    QFrame* Panel1;
    QLabel* LAB_Caption;
    QLabel* LAB_Rule;
    QScrollArea* SCR_Lines;
    ChartList* LST_Lines;
    QLabel* LAB_Figures;
    QPushButton* BT_Close;

  protected:
    // Escape closes the window, as its Ok button does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateControls();
    void Retranslate();
    // The row of the list that decides the hand and the row naming its kind of hand at HOLD
    // AGAIN?; -1 for none.
    std::pair<int, int> MarkedRow(const StrategyHand& hand) const;

    bool Filled = false; // by ShowChart
    bool Joker = false;
    StrategyGame Game = StrategyGame::TwoDeals;
    QImage CardsBitmap;
    ThreeDealRows Rows; // of the three-deal strategy, when shown
};
