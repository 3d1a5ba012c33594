#pragma once
// A text grid's lines, one designed pixel wide at the zoom: the view draws one screen pixel of
// each line inside its cell, this delegate the rest, so that every line is a whole block.

#include <QStyledItemDelegate>

class ZoomedGridLines : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
