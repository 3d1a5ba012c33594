#pragma once
// The latest mistakes drawn one under another: the five cards from the card sheet with a lit
// HOLD lamp under each card that was held, and beside them the best choice, the two values and
// what the choice played cost; under each, what the strategy does. A click or Enter opens a
// mistake; Up and Down choose one.

#include "rules/play_judge.h"

#include <QImage>
#include <QWidget>

#include <deque>
#include <functional>

// What the strategy of the deck does with a mistake's hand: the hold of the chart of its game
// and by which line, or at HOLD AGAIN? the table's choice.
QString ChartHoldText(const JudgedHold& mistake, std::int16_t deckSize);

class MistakeList : public QWidget {
  public:
    static constexpr int RowHeight = 88;
    static constexpr int ListWidth = 392;

    explicit MistakeList(QWidget* parent = nullptr);

    void SetMistakes(const std::deque<JudgedHold>& mistakes, const QImage& cardsBitmap);
    // The deck whose chart the holds are set against (the joker's where a hand holds it).
    void SetChartDeck(std::int16_t deckSize) { ChartDeck = deckSize; }
    // The mistake clicked, or chosen when Enter is pressed.
    std::function<void(const JudgedHold&)> Opened;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Its designed size at the zoom: one row for each mistake, or one for the word that there
    // is none.
    void FitSize();
    // Row n with its top at y, in designed pixels multiplied by zoom.
    void PaintRow(QPainter& painter, std::size_t n, int y, int zoom) const;

    // Scrolls the row chosen into view.
    void ShowCurrent();

    std::deque<JudgedHold> Mistakes;
    QImage CardsBitmap;
    int Current = -1; // the row Enter opens
    std::int16_t ChartDeck = 52;
};
