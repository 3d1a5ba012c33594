#include "platform/zoom_style.h"

#include "platform/zoom.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

namespace {

template <typename Option> std::unique_ptr<QStyleOption> CopyAs(const QStyleOption* option) {
    if (const auto* typed = qstyleoption_cast<const Option*>(option))
        return std::make_unique<Option>(*typed);
    return nullptr;
}

std::unique_ptr<QStyleOption> CopyOption(const QStyleOption* option) {
    for (auto copy : {CopyAs<QStyleOptionButton>, CopyAs<QStyleOptionFrame>,
                      CopyAs<QStyleOptionFocusRect>, CopyAs<QStyleOptionViewItem>})
        if (auto result = copy(option))
            return result;
    return std::make_unique<QStyleOption>(*option);
}

// Draws with the painter scaled by the zoom onto the option's rectangle at designed size, so
// that every one-pixel line and pattern dot becomes a zoom x zoom block. Rectangles that are
// not whole multiples (laid out by Qt) are stretched to fill exactly.
template <typename Draw> void DrawScaled(const QStyleOption* option, QPainter* painter, Draw draw) {
    const int zoom = Zoom();
    std::unique_ptr<QStyleOption> copy = CopyOption(option);
    const QRect r = option->rect;
    const int w = std::max(1, qRound(r.width() / double(zoom)));
    const int h = std::max(1, qRound(r.height() / double(zoom)));
    copy->rect = QRect(0, 0, w, h);
    if (auto* frame = qstyleoption_cast<QStyleOptionFrame*>(copy.get())) {
        frame->lineWidth = std::max(frame->lineWidth > 0 ? 1 : 0, frame->lineWidth / zoom);
        frame->midLineWidth /= zoom;
    }
    painter->save();
    painter->setRenderHint(QPainter::NonCosmeticBrushPatterns);
    painter->translate(r.topLeft());
    painter->scale(r.width() / double(w), r.height() / double(h));
    draw(copy.get());
    painter->restore();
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
    DrawScaled(option, painter, [&](const QStyleOption* scaled) {
        QProxyStyle::drawPrimitive(element, scaled, painter, widget);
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
    DrawScaled(option, painter, [&](const QStyleOption* scaled) {
        QProxyStyle::drawControl(element, scaled, painter, widget);
    });
    --Nested;
}
