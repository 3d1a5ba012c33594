#pragma once
// Checks a window against its 1x design at the zoom: at zoom k every pixel outside the text is
// the 1x pixel under it, blown up by point sampling. The text's boxes are found in the 1x
// picture itself, as the pixels that change when every text colour changes, each widget's
// text box widened by two designed pixels for the zoomed faces' own hinting.

#include "platform/zoom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace zoom_pixels {

// Grabs what is shown (a window, or a box that is open only while shown).
using Grab = std::function<QImage()>;

inline QImage Picture(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every text colour of window and its children in one colour that nothing else uses.
class TextRecoloured {
  public:
    explicit TextRecoloured(QWidget* window) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            Saved.push_back({widget, widget->palette(), widget->testAttribute(Qt::WA_SetPalette)});
            QPalette palette = widget->palette();
            QList<QPalette::ColorRole> roles{QPalette::WindowText, QPalette::ButtonText,
                                             QPalette::ToolTipText};
            // Text colours the marks of check boxes too: only where it colours text alone. A
            // selection is as wide as its text.
            if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                qobject_cast<QTextEdit*>(widget) || qobject_cast<QComboBox*>(widget))
                roles << QPalette::Text << QPalette::HighlightedText << QPalette::Highlight;
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                for (const auto role : roles)
                    palette.setColor(group, role, QColor(255, 0, 255));
            widget->setPalette(palette);
        }
    }
    ~TextRecoloured() {
        for (auto it = Saved.rbegin(); it != Saved.rend(); ++it)
            it->Widget->setPalette(it->Had ? it->Palette : QPalette());
        for (const Entry& e : Saved)
            if (!e.Had)
                e.Widget->setAttribute(Qt::WA_SetPalette, false);
    }

  private:
    struct Entry {
        QWidget* Widget;
        QPalette Palette;
        bool Had;
    };
    std::vector<Entry> Saved;
};

// The boxes, in 1x pixels of window, of the text each widget draws.
inline QList<QRect> TextBoxes(QWidget* window, const QImage& plain, const QImage& recoloured) {
    std::map<QWidget*, QRect> boxes;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == recoloured.pixel(x, y))
                continue;
            QWidget* at = window->childAt(x, y);
            boxes[at ? at : window] |= QRect(x, y, 1, 1);
        }
    QList<QRect> list;
    for (const auto& [widget, box] : boxes)
        list.append(box.adjusted(-2, -2, 2, 2));
    return list;
}

// Calls look with the window while it is shown at the current zoom.
using Show = std::function<void(const std::function<void(QWidget*)>& look)>;

inline void Save(const QImage& image, const std::string& name) {
    const QString dir = qEnvironmentVariable("LUNVEX_TEST_TMP", QDir::tempPath());
    image.save(dir + "/" + QString::fromStdString(name) + ".png");
}

// Opens the window at zooms 1, 2 and 3 through show and expects the 2x and 3x pictures to be
// the 1x one in blocks outside the text's boxes and moreBoxes (in 1x pixels of the window).
// Failing pictures are written to the test scratch folder for a look.
inline void ExpectZoomedExactly(const std::string& what, const Show& show,
                                const QList<QRect>& moreBoxes = {}) {
    QImage one;
    QList<QRect> boxes = moreBoxes;
    SetZoom(1);
    show([&](QWidget* window) {
        one = Picture(window);
        QImage recoloured;
        {
            const TextRecoloured text(window);
            recoloured = Picture(window);
        }
        boxes += TextBoxes(window, one, recoloured);
    });
    ASSERT_FALSE(one.isNull()) << what;
    for (const int zoom : {2, 3}) {
        SetZoom(zoom);
        QImage shown;
        show([&](QWidget* window) { shown = Picture(window); });
        EXPECT_EQ(shown.size(), one.size() * zoom) << what << " at zoom " << zoom;
        if (shown.size() != one.size() * zoom) {
            Save(one, what + "-1");
            Save(shown, what + "-" + std::to_string(zoom));
            continue;
        }
        QImage masked(one.size(), QImage::Format_RGB32);
        masked.fill(Qt::white);
        for (const QRect& box : std::as_const(boxes))
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (masked.rect().contains(x, y))
                        masked.setPixel(x, y, 0xFF000000);
        QImage difference = shown.copy();
        int wrong = 0;
        QRect where;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (masked.pixel(x / zoom, y / zoom) == 0xFF000000) {
                    difference.setPixel(x, y, 0xFF404040);
                    continue;
                }
                if (shown.pixel(x, y) == one.pixel(x / zoom, y / zoom)) {
                    difference.setPixel(x, y, 0xFFFFFFFF);
                    continue;
                }
                difference.setPixel(x, y, 0xFFFF0000);
                ++wrong;
                where |= QRect(x, y, 1, 1);
            }
        EXPECT_EQ(wrong, 0) << what << " at zoom " << zoom << ": pixels unlike the design within "
                            << where.x() << "," << where.y() << " " << where.width() << " x "
                            << where.height();
        if (wrong > 0) {
            Save(one.scaled(one.size() * zoom), what + "-1-blown-up-" + std::to_string(zoom));
            Save(shown, what + "-" + std::to_string(zoom));
            Save(difference, what + "-" + std::to_string(zoom) + "-difference");
        }
    }
    SetZoom(1);
}

} // namespace zoom_pixels
