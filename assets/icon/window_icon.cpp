#include "assets/icon/window_icon.h"

#include "assets/icon/icon_layout.h"

#include <QImage>
#include <QPixmap>

namespace {

// Title bars, task bars and window switchers draw a window's own icon up to this size; menus
// and desktops take the larger ones from the installed icon theme.
constexpr int LargestWindowIcon = 64;

} // namespace

QIcon LunvexIcon() {
    QIcon icon;
    for (int size : IconSizes) {
        if (size > LargestWindowIcon)
            continue;
        // With the format named, Qt reads the picture without probing every image plugin.
        icon.addPixmap(QPixmap::fromImage(
            QImage(QStringLiteral(":/hicolor/%1x%1/apps/lunvex.png").arg(size), "PNG")));
    }
    return icon;
}
