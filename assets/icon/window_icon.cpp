#include "assets/icon/window_icon.h"

#include "assets/icon/icon_layout.h"

#include <QImageReader>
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
        // Read as the picture it is, without first asking every image plugin whether it can.
        QImageReader reader(QStringLiteral(":/hicolor/%1x%1/apps/lunvex.png").arg(size), "PNG");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
