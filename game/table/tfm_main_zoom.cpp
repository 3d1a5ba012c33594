// The table at the zoom: the automatic zoom, the zoom keys, maximise and restore.

#include "game/table/tfm_main.h"

#include "platform/screen_placement.h"
#include "platform/zoom.h"
#include "platform/zoom_choice.h"

#include <QFrame>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace {

bool Enlarged(const QWidget& window) {
    return (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

} // namespace

int TFM_Main::LargestZoomOnScreen() const {
    return LargestZoomFitting(DesignedFrameSize,
                              AvailableArea(*this, frameGeometry().center()).size());
}

int TFM_Main::NormalZoom() const {
    return ChosenZoom(
        ZoomChoice,
        AutomaticZoom(DesignedFrameSize, AvailableArea(*this, frameGeometry().center())),
        LargestZoomOnScreen());
}

void TFM_Main::ChangeZoom(int choice) {
    ZoomChoice = std::max(0, choice);
    if (Enlarged(*this))
        showNormal();
    SetZoom(NormalZoom());
    resize(Zoomed(DesignedClientSize));
    LayOutTable();
}

void TFM_Main::ZoomByKey(int key) {
    ChangeZoom(ZoomChoiceAfter(key, Zoom(), LargestZoomOnScreen()));
}

void TFM_Main::ZoomChanged() {
    if (!Enlarged(*this)) {
        resize(Zoomed(DesignedClientSize));
        // Grown from its corner, the table would reach past the screen's edge.
        if (isVisible())
            move(KeptOnScreen(frameGeometry()));
    }
    LayOutTable();
}

// The designed table stands in the middle of a window larger than it, as when maximised.
void TFM_Main::LayOutTable() {
    const QSize table = Zoomed(DesignedClientSize);
    const QPoint corner(std::max(0, (width() - table.width()) / 2),
                        std::max(0, (height() - table.height()) / 2));
    PAN_Main->setGeometry(QRect(corner + QPoint(Zoomed(8), Zoomed(8)), Zoomed(QSize(241, 273))));
    PAN_Main->setLineWidth(Zoom());
}

void TFM_Main::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int fitting = LargestZoomFitting(DesignedClientSize, size());
    // The desktop resized the window in whole zooms: that is the player's choice. A maximised
    // window takes the zoom that fits it and gives it back on restore.
    if (!Enlarged(*this) && isVisible() && fitting != NormalZoom())
        ZoomChoice = fitting;
    SetZoom(fitting);
    LayOutTable();
}
