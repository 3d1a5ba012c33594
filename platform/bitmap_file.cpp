#include "platform/bitmap_file.h"

#include <QFileInfo>
#include <QImageReader>

bool LoadBitmapFile(QImage& picture, const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        return false;
    // Read as the bitmap it is named, without first asking every image plugin whether it
    // reads bitmaps; a picture of another kind is still known by its content.
    QImageReader reader(fileName, "BMP");
    reader.setAutoDetectImageFormat(false);
    QImage loaded = reader.read();
    if (loaded.isNull())
        loaded = QImage(fileName);
    if (loaded.isNull())
        return false;
    picture = loaded.convertToFormat(QImage::Format_RGB32);
    return true;
}
