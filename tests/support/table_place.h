#pragma once
// Where the table opens when no earlier run kept a place for it: in the middle of the test's
// screen, at the zoom of that screen (1 on the offscreen platform's 800 x 600).

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>

inline QPoint CentredTablePlace() {
    QRect table(QPoint(), QSize(256, 288));
    table.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    return table.topLeft();
}

// The place as the settings file keeps it.
inline QByteArray CentredTableKeys() {
    const QPoint place = CentredTablePlace();
    return QStringLiteral("Left=%1\nTop=%2").arg(place.x()).arg(place.y()).toLatin1();
}
