/*
 * Paints a push button in layers: the style's bevel, the glyph near the bottom, the caption
 * centred in the space above it, and the focus frame. SetButtonGlyph cuts a two-part picture into
 * the Normal and Disabled pixmaps of the button's icon, and paintEvent picks between them by the
 * enabled state. Sizes stay in designed pixels until painting, where the zoom is applied.
 */
#include "platform/glyph_button.h"

#include "platform/pixel_picture.h"
#include "platform/zoom.h"

#include <QIcon>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int GlyphBottomMargin = 2;

// Index 0 is the left half and 1 the right: of a picture 32 wide, index 1 takes columns 16 to 31.
QPixmap TransparentGlyph(const QImage& picture, int index, QRgb transparent) {
    const int width = picture.width() / 2;
    QImage glyph = picture.copy(index * width, 0, width, picture.height())
                       .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if ((glyph.pixel(x, y) & 0xFFFFFF) == (transparent & 0xFFFFFF))
                glyph.setPixel(x, y, 0);
    return QPixmap::fromImage(glyph);
}

} // namespace

GlyphButton::GlyphButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const bool sunken = isDown() || isChecked();
    const QPoint shift =
        sunken ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
               : QPoint();
    QRect captionArea = rect();
    if (!icon().isNull()) {
        const QSize size = Zoomed(this, iconSize());
        // At zoom 1, a button 40 high with a glyph 16 high puts the glyph's top at 40 - 2 - 16 =
        // 22, and the caption area then ends at row 21.
        const QPoint at((width() - size.width()) / 2,
                        height() - Zoomed(this, GlyphBottomMargin) - size.height());
        // The glyph at its designed size, each of its pixels a block at the zoom.
        const QPixmap glyph =
            icon().pixmap(iconSize(), 1.0, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        DrawPixelPicture(painter, at + shift, glyph.toImage(), ZoomOf(this));
        captionArea.setBottom(at.y() - 1);
    }
    painter.drawItemText(captionArea.translated(shift), Qt::AlignCenter | Qt::TextShowMnemonic,
                         palette(), isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void SetButtonGlyph(QPushButton& button, const QImage& picture) {
    // Taken from the whole picture, so the disabled glyph uses the corner colour of the normal
    // one. The picture must not be empty.
    const QRgb transparent = picture.pixel(0, picture.height() - 1);
    QIcon icon;
    icon.addPixmap(TransparentGlyph(picture, 0, transparent), QIcon::Normal);
    icon.addPixmap(TransparentGlyph(picture, 1, transparent), QIcon::Disabled);
    button.setIcon(icon);
    button.setIconSize(QSize(picture.width() / 2, picture.height()));
}
