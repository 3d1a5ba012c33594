/*
 * Sets the application's style, palette and default font in one call, and offers helpers that
 * build fonts and recolour single widgets. ApplyLunvexStyle needs the QApplication to exist
 * already; SetColour and FillBackground then override its palette for one widget.
 */
#include "platform/app_style.h"

#include "platform/zoom.h"
#include "platform/zoom_style.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    // A size in pixels, unlike one in points, does not vary with the screen's resolution.
    font.setPixelSize(pixels);
    font.setBold(bold);
    // The hint guides Qt's choice of a substitute when the family is not installed.
    font.setStyleHint(family.contains(u"Mono") ? QFont::TypeWriter : QFont::SansSerif);
    return font;
}

} // namespace

QFont SansFont(int pixels, bool bold) {
    return PixelFont(QStringLiteral("Liberation Sans"), pixels, bold);
}

QFont MonoFont(int pixels, bool bold) {
    return PixelFont(QStringLiteral("Liberation Mono"), pixels, bold);
}

void ApplyLunvexStyle(QApplication& app) {
    // The application takes ownership of the style.
    app.setStyle(new ZoomStyle);
    QPalette palette;
    const QColor face(192, 192, 192);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    // From here to Shadow the bevel shades darken in steps around the 192 face: 255, 223, 160,
    // 128, 0.
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Calls without a group set every group, so these overrides for disabled widgets must come
    // after them.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
    app.setPalette(palette);
    SetDesignedApplicationFont(SansFont(13));
}

void SetColour(QWidget* widget, QPalette::ColorRole role, QColor colour) {
    // Starts from the widget's present palette, so its other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void FillBackground(QWidget* widget, QColor colour) {
    SetColour(widget, QPalette::Window, colour);
    // Without this a child widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
}
