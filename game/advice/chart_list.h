#pragma once
// The lines of a strategy drawn one under another: a line's number, its example hand from the
// card sheet with a lit HOLD lamp under each card the line holds, its name, how often it decides
// the hand and what it costs; between them headings, and lines without cards. One row may be
// marked: the one that decides the hand on the table.

#include "rules/evaluator.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

struct ChartRow {
    enum class Kind : std::uint8_t {
        Line,       // with its example hand
        Plain,      // a line with no cards to show, such as collecting
        Heading,    // of a part of the strategy, on navy
        Subheading, // of the lines under it: the hand they are for
    };
    Kind Type = Kind::Line;
    QString Number;
    Hand Example{};
    std::uint8_t ExampleHold = 0; // bit i: Example[i] held
    QString Name;
    QString Figures;

    // In designed pixels.
    int Height() const;
};

class ChartList : public QWidget {
  public:
    // Of a line with its example hand.
    static constexpr int RowHeight = 72;
    static constexpr int ListWidth = 464;

    explicit ChartList(QWidget* parent = nullptr);

    void SetRows(std::vector<ChartRow> rows, const QImage& cardsBitmap);
    // -1 for none.
    void SetMarked(int row);
    int Marked() const { return MarkedRow; }
    int RowCount() const { return static_cast<int>(Rows.size()); }
    QString Name(int row) const;
    const std::vector<ChartRow>& Shown() const { return Rows; }
    // In designed pixels.
    int RowTop(int row) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void FitSize();
    void PaintRow(QPainter& painter, int n, int y, int zoom) const;

    std::vector<ChartRow> Rows;
    std::vector<int> Tops; // of each row and past the last, in designed pixels
    QImage CardsBitmap;
    int MarkedRow = -1;
};
