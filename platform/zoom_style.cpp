#include "platform/zoom_style.h"

#include "platform/zoom.h"

#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <type_traits>

namespace {

// Draws the option at its designed size into a picture and shows that picture with every
// pixel a zoom x zoom block, so that one-pixel lines and pattern dots become whole blocks
// (a scaled painter would centre each line on a block's edge and clip the outer half).
// Rectangles that are not whole multiples (laid out by Qt) are stretched to fill exactly.
template <typename Option, typename Draw>
void DrawScaledCopy(Option copy, QPainter* painter, Draw draw) {
    const int zoom = Zoom();
    if (zoom == 1) {
        draw(&copy, painter);
        return;
    }
    const QRect r = copy.rect;
    const int w = std::max(1, qRound(r.width() / double(zoom)));
    const int h = std::max(1, qRound(r.height() / double(zoom)));
    copy.rect = QRect(0, 0, w, h);
    if constexpr (std::is_same_v<Option, QStyleOptionFrame>) {
        copy.lineWidth = std::max(copy.lineWidth > 0 ? 1 : 0, copy.lineWidth / zoom);
        copy.midLineWidth /= zoom;
    }
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter designed(&picture);
        designed.setPen(painter->pen());
        designed.setBrush(painter->brush());
        designed.setFont(painter->font());
        draw(&copy, &designed);
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(r, picture);
    painter->restore();
}

// The copy keeps the option's own type: style options have no virtual destructor, so they are
// never held through a pointer to the base.
template <typename Draw> void DrawScaled(const QStyleOption* option, QPainter* painter, Draw draw) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        DrawScaledCopy(*button, painter, draw);
    else if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
        DrawScaledCopy(*frame, painter, draw);
    else if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option))
        DrawScaledCopy(*focus, painter, draw);
    else if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
        DrawScaledCopy(*item, painter, draw);
    else
        DrawScaledCopy(*option, painter, draw);
}

} // namespace

ZoomStyle::ZoomStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    ++Nested;
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    --Nested;
    // Negative values mean "ask elsewhere", not sizes.
    return Nested > 0 || value <= 0 ? value : Zoomed(value);
}

QSize ZoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // The base style's smallest push button is in fixed pixels.
    if (type == CT_PushButton)
        result = result.expandedTo(Zoomed(QSize(75, 23)));
    return result;
}

void ZoomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (Nested > 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    ++Nested;
    DrawScaled(option, painter, [&](const QStyleOption* scaled, QPainter* designed) {
        QProxyStyle::drawPrimitive(element, scaled, designed, widget);
    });
    --Nested;
}

void ZoomStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (element != CE_ShapedFrame || Nested > 0) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    ++Nested;
    DrawScaled(option, painter, [&](const QStyleOption* scaled, QPainter* designed) {
        QProxyStyle::drawControl(element, scaled, designed, widget);
    });
    --Nested;
}
