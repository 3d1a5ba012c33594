#include "platform/zoom_style.h"

#include "platform/pixel_picture.h"
#include "platform/zoom.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <type_traits>

namespace {

QRect Divided(QRect r, int zoom) {
    return QRect(r.x() / zoom, r.y() / zoom, std::max(1, qRound(r.width() / double(zoom))),
                 std::max(1, qRound(r.height() / double(zoom))));
}

QRect Multiplied(QRect r, int zoom) {
    return QRect(r.x() * zoom, r.y() * zoom, r.width() * zoom, r.height() * zoom);
}

// The widget's font at its designed size.
QFont DesignedFont(const QWidget* widget, int zoom) {
    QFont font = widget != nullptr ? widget->font() : QApplication::font();
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, font.pixelSize() / zoom));
    return font;
}

// The shortcut after a menu item's tab.
QString ShortcutText(const QString& text) {
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? QString() : text.mid(tab + 1);
}

// The width of a menu's column of shortcuts, designed and as the menu measures it at the zoom.
int DesignedShortcutWidth(const QWidget* menu) {
    int width = 0;
    if (menu != nullptr)
        for (const QAction* action : menu->actions())
            if (const QString shortcut = ShortcutText(action->text()); !shortcut.isEmpty())
                width = std::max(
                    width, DesignedTextSize(DesignedFont(menu, ZoomOf(menu)), shortcut).width());
    return width;
}

int ShortcutWidth(const QWidget* menu) {
    int width = 0;
    if (menu != nullptr)
        for (const QAction* action : menu->actions())
            if (const QString shortcut = ShortcutText(action->text()); !shortcut.isEmpty())
                width = std::max(width, QFontMetrics(menu->font()).horizontalAdvance(shortcut));
    return width;
}

// The option as it is at the designed size: its rectangle, icon size and font metrics.
template <typename Option> Option Designed(Option copy, const QWidget* widget, int zoom) {
    copy.rect = Divided(copy.rect, zoom);
    copy.fontMetrics = QFontMetrics(DesignedFont(widget, zoom));
    if constexpr (std::is_same_v<Option, QStyleOptionButton>)
        copy.iconSize /= zoom;
    if constexpr (std::is_same_v<Option, QStyleOptionFrame>) {
        copy.lineWidth = std::max(copy.lineWidth > 0 ? 1 : 0, copy.lineWidth / zoom);
        copy.midLineWidth /= zoom;
    }
    if constexpr (std::is_same_v<Option, QStyleOptionMenuItem>) {
        copy.maxIconWidth /= zoom;
        copy.reservedShortcutWidth = DesignedShortcutWidth(widget);
        copy.font = DesignedFont(widget, zoom);
    }
    if constexpr (std::is_same_v<Option, QStyleOptionGroupBox>) {
        copy.lineWidth = std::max(copy.lineWidth > 0 ? 1 : 0, copy.lineWidth / zoom);
        copy.midLineWidth /= zoom;
    }
    return copy;
}

// Draws the option at its designed size into a picture and shows that picture with every
// pixel a zoom x zoom block, so that one-pixel lines and pattern dots become whole blocks
// (a scaled painter would centre each line on a block's edge and clip the outer half).
// Rectangles that are not whole multiples (laid out by Qt) are stretched to fill exactly. The
// designed size goes the same way, so that smoothed edges blend alike at every zoom.
template <typename Option, typename Draw>
void DrawScaledCopy(const Option& option, QPainter* painter, const QWidget* widget, Draw draw) {
    const int zoom = ZoomOf(widget);
    Option copy = Designed(option, widget, zoom);
    const QRect r = option.rect;
    const QPoint corner = copy.rect.topLeft();
    copy.rect.moveTopLeft(QPoint(0, 0));
    QImage picture(copy.rect.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter designed(&picture);
        designed.setPen(painter->pen());
        designed.setBrush(painter->brush());
        designed.setFont(painter->font());
        // The focus frame's dots are the inverse of the background they stand on.
        designed.setBackground(painter->background());
        designed.setBackgroundMode(painter->backgroundMode());
        designed.setBrushOrigin(painter->brushOrigin() / zoom - corner);
        draw(&copy, &designed);
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(r, picture);
    painter->restore();
}

// The copy keeps the option's own type: style options have no virtual destructor, so they are
// never held through a pointer to the base.
template <typename Draw>
void DrawScaled(const QStyleOption* option, QPainter* painter, const QWidget* widget, Draw draw) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        DrawScaledCopy(*button, painter, widget, draw);
    else if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
        DrawScaledCopy(*frame, painter, widget, draw);
    else if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option))
        DrawScaledCopy(*focus, painter, widget, draw);
    else if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option))
        DrawScaledCopy(*slider, painter, widget, draw);
    else if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
        DrawScaledCopy(*item, painter, widget, draw);
    else if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option))
        DrawScaledCopy(*combo, painter, widget, draw);
    else if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option))
        DrawScaledCopy(*header, painter, widget, draw);
    else if (const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
        DrawScaledCopy(*menuItem, painter, widget, draw);
    else
        DrawScaledCopy(*option, painter, widget, draw);
}

// The parts of controls drawn in blocks: a scroll bar's pieces, a header's bevel.
bool BlockPart(QStyle::ControlElement element) {
    switch (element) {
    case QStyle::CE_ScrollBarAddLine:
    case QStyle::CE_ScrollBarSubLine:
    case QStyle::CE_ScrollBarAddPage:
    case QStyle::CE_ScrollBarSubPage:
    case QStyle::CE_ScrollBarSlider:
    case QStyle::CE_ScrollBarFirst:
    case QStyle::CE_ScrollBarLast:
    case QStyle::CE_HeaderSection:
        return true;
    default:
        return false;
    }
}

} // namespace

ZoomStyle::ZoomStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    ++Nested;
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    --Nested;
    // Negative values mean "ask elsewhere", not sizes.
    return Nested > 0 || value <= 0 ? value : value * ZoomOf(widget);
}

QSize ZoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    const int zoom = ZoomOf(widget);
    if (type == CT_MenuItem && Nested == 0 && zoom > 1)
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            return MenuItemSize(*item, widget);
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // The base style's smallest push button is in fixed pixels.
    if (type == CT_PushButton)
        result = result.expandedTo(QSize(75, 23) * zoom);
    return result;
}

// The parts of buttons, check boxes and radio buttons (their focus frames, marks and texts)
// are placed at the designed size and multiplied, so that they stand k times their place.
QRect ZoomStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const {
    const int zoom = ZoomOf(widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (zoom == 1 || Nested > 0 || button == nullptr)
        return QProxyStyle::subElementRect(element, option, widget);
    const QStyleOptionButton designed = Designed(*button, widget, zoom);
    ++Nested;
    const QRect r = QProxyStyle::subElementRect(element, &designed, widget);
    --Nested;
    return Multiplied(r, zoom);
}

// So are the caption, frame and contents of a group box and the pieces of a scroll bar.
QRect ZoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
    const int zoom = ZoomOf(widget);
    if (zoom == 1 || Nested > 0)
        return QProxyStyle::subControlRect(control, option, part, widget);
    QRect r;
    ++Nested;
    if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        group != nullptr && control == CC_GroupBox) {
        const QStyleOptionGroupBox designed = Designed(*group, widget, zoom);
        r = Multiplied(QProxyStyle::subControlRect(control, &designed, part, widget), zoom);
    } else if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
               slider != nullptr && control == CC_ScrollBar) {
        const QStyleOptionSlider designed = Designed(*slider, widget, zoom);
        r = Multiplied(QProxyStyle::subControlRect(control, &designed, part, widget), zoom);
    } else if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
               combo != nullptr && control == CC_ComboBox) {
        const QStyleOptionComboBox designed = Designed(*combo, widget, zoom);
        r = Multiplied(QProxyStyle::subControlRect(control, &designed, part, widget), zoom);
    } else {
        --Nested;
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    --Nested;
    return r;
}

void ZoomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (Nested > 0) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    ++Nested;
    DrawScaled(option, painter, widget, [&](const QStyleOption* scaled, QPainter* designed) {
        QProxyStyle::drawPrimitive(element, scaled, designed, widget);
    });
    --Nested;
}

// A combo box's frame and arrow button in blocks; its text is drawn apart, as its label.
void ZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (control != CC_ComboBox || Nested > 0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    ++Nested;
    DrawScaled(option, painter, widget, [&](const QStyleOption* scaled, QPainter* designed) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(scaled),
                                        designed, widget);
    });
    --Nested;
}

void ZoomStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (element == CE_MenuItem && Nested == 0)
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            DrawMenuItem(*item, painter, widget);
            return;
        }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (Nested == 0 && button != nullptr &&
        (element == CE_PushButton || element == CE_CheckBox || element == CE_RadioButton)) {
        DrawButton(element, *button, painter, widget);
        return;
    }
    if (Nested == 0 && element == CE_PushButtonLabel) {
        if (button != nullptr && !button->icon.isNull()) {
            DrawPictureButtonLabel(option, painter, widget);
            return;
        }
    }
    if ((element != CE_ShapedFrame && !BlockPart(element)) || Nested > 0) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    ++Nested;
    DrawScaled(option, painter, widget, [&](const QStyleOption* scaled, QPainter* designed) {
        QProxyStyle::drawControl(element, scaled, designed, widget);
    });
    --Nested;
}

// The picture and the caption side by side in the middle, as the base style lays them out,
// but laid out at the designed size: the picture from its designed pixels in blocks, the
// caption at k times its designed place.
void ZoomStyle::DrawPictureButtonLabel(const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const {
    const int zoom = ZoomOf(widget);
    const auto& button = *qstyleoption_cast<const QStyleOptionButton*>(option);
    const QStyleOptionButton designed = Designed(button, widget, zoom);
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!styleHint(SH_UnderlineShortcut, &button, widget))
        flags |= Qt::TextHideMnemonic;
    QIcon::Mode mode = button.state & State_Enabled ? QIcon::Normal : QIcon::Disabled;
    if (mode == QIcon::Normal && button.state & State_HasFocus)
        mode = QIcon::Active;
    const QImage picture =
        designed.icon
            .pixmap(designed.iconSize, 1.0, mode, button.state & State_On ? QIcon::On : QIcon::Off)
            .toImage();
    constexpr int Spacing = 4;
    int labelWidth = picture.width();
    if (!designed.text.isEmpty())
        labelWidth +=
            designed.fontMetrics.boundingRect(designed.rect, flags, designed.text).width() +
            Spacing;
    QRect textRect = designed.rect;
    QRect pictureRect(textRect.x() + (textRect.width() - labelWidth) / 2,
                      textRect.y() + (textRect.height() - picture.height()) / 2, picture.width(),
                      picture.height());
    textRect.setLeft(pictureRect.right() + 1 + Spacing);
    if (button.state & (State_On | State_Sunken)) {
        ++Nested;
        const QPoint shift(QProxyStyle::pixelMetric(PM_ButtonShiftHorizontal, &button, widget),
                           QProxyStyle::pixelMetric(PM_ButtonShiftVertical, &button, widget));
        --Nested;
        pictureRect.translate(shift);
        textRect.translate(shift);
    }
    DrawPixelPicture(*painter, pictureRect.topLeft() * zoom, picture, zoom);
    drawItemText(painter, Multiplied(textRect, zoom), flags | Qt::AlignLeft, button.palette,
                 button.state & State_Enabled, button.text, QPalette::ButtonText);
}

// A button as the base style draws it, its parts placed by this style: the base style would
// place them itself, in the zoomed metrics, a fraction of a designed pixel off.
void ZoomStyle::DrawButton(ControlElement element, const QStyleOptionButton& button,
                           QPainter* painter, const QWidget* widget) const {
    QStyleOptionButton part = button;
    SubElement focus = SE_PushButtonFocusRect;
    if (element == CE_PushButton) {
        drawControl(CE_PushButtonBevel, &button, painter, widget);
        part.rect = subElementRect(SE_PushButtonContents, &button, widget);
        drawControl(CE_PushButtonLabel, &part, painter, widget);
    } else {
        const bool radio = element == CE_RadioButton;
        part.rect =
            subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, &button, widget);
        drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, painter,
                      widget);
        part.rect =
            subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, &button, widget);
        drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, painter, widget);
        focus = radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect;
    }
    if (button.state & State_HasFocus) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(button);
        frame.rect = subElementRect(focus, &button, widget);
        drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
    }
}

// A menu item measured at the designed size, so that the menu is its design k times larger:
// the menu adds its column of shortcuts, as it measures it, to the widest item.
QSize ZoomStyle::MenuItemSize(const QStyleOptionMenuItem& item, const QWidget* widget) const {
    const int zoom = ZoomOf(widget);
    const QStyleOptionMenuItem designed = Designed(item, widget, zoom);
    QString text = designed.text.left(designed.text.indexOf(u'\t'));
    text.remove(u'&');
    const QSize contents = DesignedTextSize(designed.font, text);
    ++Nested;
    const QSize size = QProxyStyle::sizeFromContents(CT_MenuItem, &designed, contents, widget);
    --Nested;
    if (item.menuItemType == QStyleOptionMenuItem::Separator)
        return size * zoom;
    return QSize((size.width() + designed.reservedShortcutWidth) * zoom - ShortcutWidth(widget),
                 size.height() * zoom);
}

// A menu item without its text, at the designed size in blocks; then its text and shortcut at
// k times the places the base style gives them.
void ZoomStyle::DrawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter,
                             const QWidget* widget) const {
    const int zoom = ZoomOf(widget);
    QStyleOptionMenuItem blank = item;
    blank.text.clear();
    ++Nested;
    DrawScaledCopy(blank, painter, widget, [&](const QStyleOption* scaled, QPainter* designed) {
        QProxyStyle::drawControl(CE_MenuItem, scaled, designed, widget);
    });
    --Nested;
    if (item.text.isEmpty() || item.menuItemType == QStyleOptionMenuItem::Separator)
        return;
    // The base style's item: a frame of 2, the check column (at least 12), a margin of 3, text
    // 2 from the top and bottom, and 15 on the right beyond the shortcuts.
    const QStyleOptionMenuItem designed = Designed(item, widget, zoom);
    const QRect r = designed.rect;
    const int left = 2 + std::max(designed.maxIconWidth, 12) + 3;
    const QRect textRect(r.x() + left, r.y() + 2,
                         r.width() - left - 15 - designed.reservedShortcutWidth + 1,
                         r.height() - 4);
    const QRect shortcutRect(textRect.topRight(), QPoint(r.right(), textRect.bottom()));
    int flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic | Qt::TextDontClip |
                Qt::TextSingleLine;
    if (!styleHint(SH_UnderlineShortcut, &item, widget))
        flags |= Qt::TextHideMnemonic;
    const bool enabled = item.state & State_Enabled;
    const bool selected = item.state & State_Selected;
    painter->save();
    painter->setFont(item.font);
    const auto drawText = [&](QRect place, const QString& text) {
        place = Multiplied(place, zoom);
        if (!enabled && !selected) {
            painter->setPen(item.palette.light().color());
            painter->drawText(place.translated(zoom, zoom), flags, text);
        }
        painter->setPen(!enabled   ? item.palette.text().color()
                        : selected ? item.palette.highlightedText().color()
                                   : item.palette.buttonText().color());
        painter->drawText(place, flags, text);
    };
    const qsizetype tab = item.text.indexOf(u'\t');
    if (tab >= 0)
        drawText(shortcutRect, item.text.mid(tab + 1));
    drawText(textRect, item.text.left(tab));
    painter->restore();
}
