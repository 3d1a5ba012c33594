#pragma once
// The lines of a strategy chart drawn one under another: the line's number, its example hand
// from the card sheet with a lit HOLD lamp under each card the line holds, its name, how often
// it decides the hand and what it costs. One line may be marked: the one that decides the hand
// on the table.

#include "rules/strategy_chart.h"

#include <QImage>
#include <QWidget>

// A chart line's name in the interface's language, which the translation names.
QString ChartLineName(const std::vector<HoldPattern>& patterns);

class ChartList : public QWidget {
  public:
    static constexpr int RowHeight = 72;
    static constexpr int ListWidth = 464;

    explicit ChartList(QWidget* parent = nullptr);

    // Names its lines in the interface's language.
    void SetChart(const StrategyChart& chart, const QImage& cardsBitmap);
    // -1 for none.
    void SetMarked(int line);
    int Marked() const { return MarkedLine; }
    QString Name(int line) const { return Names.value(line); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void FitSize();
    void PaintRow(QPainter& painter, int n, int y, int zoom) const;

    StrategyChart Chart;
    QStringList Names;
    QImage CardsBitmap;
    int MarkedLine = -1;
};
