#pragma once
// Where a button's caption lies in its picture: the pixels that differ from the same button
// drawn without it.

#include <QAbstractButton>
#include <QImage>
#include <QRect>

inline QRect CaptionPixels(QAbstractButton* button) {
    const QString caption = button->text();
    const QImage with = button->grab().toImage();
    button->setText(QString());
    const QImage without = button->grab().toImage();
    button->setText(caption);
    QRect box;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}
