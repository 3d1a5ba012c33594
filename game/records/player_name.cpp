#include "game/records/player_name.h"

#include "platform/windows_1252.h"

QString WithoutControls(const QString& name) {
    QString kept;
    kept.reserve(name.size());
    for (const QChar c : name) {
        if (c.category() != QChar::Other_Control && EncodeWindows1252(QStringView(&c, 1)))
            kept += c;
    }
    return kept;
}
