#include "game/records/player_name.h"

namespace {

bool Storable(const QString& text, qsizetype at) {
    const QChar c = text[at];
    if (c.isHighSurrogate())
        return at + 1 < text.size() && text[at + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return at > 0 && text[at - 1].isHighSurrogate();
    const auto category = c.category();
    return category != QChar::Other_Control && category != QChar::Separator_Line &&
           category != QChar::Separator_Paragraph;
}

} // namespace

QString WithoutControls(const QString& name) {
    QString kept;
    kept.reserve(name.size());
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (Storable(name, at))
            kept += name[at];
    }
    return kept;
}
