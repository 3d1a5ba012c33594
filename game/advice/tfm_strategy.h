#pragma once
// The "Strategy" window: the strategy chart for the run's deck, each line with an example hand,
// how often it decides the hand and what it costs, and the chart's return against perfect
// play's; the line that decides the hand on the table is marked. Not modal; the table fills it.

#include "rules/strategy_chart.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <optional>

class ChartList;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollArea;

class TFM_Strategy : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TFM_Strategy)

  public:
    explicit TFM_Strategy(QWidget* owner);

    // hand: the first deal on the table, whose line is marked; none to mark no line.
    void ShowChart(bool joker, bool threeDeals, const QImage& cardsBitmap,
                   const std::optional<Hand>& hand);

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
    bool Filled = false; // by ShowChart
    bool Joker = false;
    bool ThreeDeals = false;
    QImage CardsBitmap;
};
