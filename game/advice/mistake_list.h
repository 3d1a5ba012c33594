#pragma once
// The latest mistakes drawn one under another: the five cards from the card sheet with a lit
// HOLD lamp under each card that was held, and beside them the best hold, the two payouts and
// what the hold played cost.

#include "rules/play_judge.h"

#include <QImage>
#include <QWidget>

#include <deque>

class MistakeList : public QWidget {
  public:
    static constexpr int RowHeight = 72;
    static constexpr int ListWidth = 392;

    explicit MistakeList(QWidget* parent = nullptr);

    void SetMistakes(const std::deque<JudgedHold>& mistakes, const QImage& cardsBitmap);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Its designed size at the zoom: one row for each mistake, or one for the word that there
    // is none.
    void FitSize();
    // Row n with its top at y, in designed pixels multiplied by zoom.
    void PaintRow(QPainter& painter, std::size_t n, int y, int zoom) const;

    std::deque<JudgedHold> Mistakes;
    QImage CardsBitmap;
};
