#include "game/dialogs/dialog_pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <utility>

namespace {

constexpr double DesignedSize = 16;

// A picture drawn at whatever size the button asks for, so that it is as sharp at every zoom
// as the text beside it.
class DrawnPicture : public QIconEngine {
  public:
    explicit DrawnPicture(std::function<void(QPainter&)> draw) : Draw(std::move(draw)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / DesignedSize, rect.height() / DesignedSize);
        Draw(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new DrawnPicture(Draw); }

  private:
    std::function<void(QPainter&)> Draw;
};

void DrawPlay(QPainter& p) {
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 0.5, 11, 15));
    QPainterPath heart;
    heart.moveTo(7.5, 12);
    heart.cubicTo(1, 7, 4, 2, 7.5, 5.5);
    heart.cubicTo(11, 2, 14, 7, 7.5, 12);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawPath(heart);
}

void DrawOk(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6, 12.5), QPointF(13.5, 3.5)}));
}

} // namespace

QIcon PlayPicture() {
    return QIcon(new DrawnPicture(DrawPlay));
}

QIcon OkPicture() {
    return QIcon(new DrawnPicture(DrawOk));
}
