// Draws the game's icon at each of its sizes into FOLDER/hicolor/NxN/apps/lunvex.png.

#include "assets/icon/icon_layout.h"
#include "assets/icon/icon_painter.h"

#include <QDir>
#include <QString>

#include <iostream>

// Walks IconSizes, makes each size's folder and saves the drawn picture in it, stopping with
// status 1 at the first failure, so that sizes written earlier stay on disk; a wrong argument
// count returns 2 before anything is written.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: make_icons FOLDER\n";
        return 2;
    }
    for (int size : IconSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(argv[1]).arg(size);
        const QString path = folder + QStringLiteral("/lunvex.png");
        if (!QDir().mkpath(folder) || !DrawIcon(size).save(path, "PNG")) {
            std::cerr << "make_icons: cannot write " << path.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
