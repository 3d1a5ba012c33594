#include "assets/icon/window_icon.h"

#include "assets/icon/icon_layout.h"

QIcon LunvexIcon() {
    QIcon icon;
    for (int size : IconSizes)
        icon.addFile(QStringLiteral(":/hicolor/%1x%1/apps/lunvex.png").arg(size), {size, size});
    return icon;
}
