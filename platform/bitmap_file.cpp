#include "platform/bitmap_file.h"

#include <QFileInfo>

bool LoadBitmapFile(QImage& picture, const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        return false;
    const QImage loaded(fileName);
    if (loaded.isNull())
        return false;
    picture = loaded.convertToFormat(QImage::Format_RGB32);
    return true;
}
