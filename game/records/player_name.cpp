/*
 * Filters a player name and finds what cannot be stored in it. Both functions walk UTF-16 code
 * units but respect surrogate pairs: the filter judges each half by its neighbour, the search
 * hands a whole pair to the encoder at once.
 */
#include "game/records/player_name.h"

#include "platform/windows_1252.h"

namespace {

// Needs the whole text and not just the unit, since a surrogate half is kept only beside its
// partner.
bool Typable(const QString& text, qsizetype at) {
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
        if (Typable(name, at))
            kept += name[at];
    }
    return kept;
}

QString UnstorableCharacter(const QString& name) {
    for (qsizetype at = 0; at < name.size(); ++at) {
        const qsizetype length =
            name[at].isHighSurrogate() && at + 1 < name.size() && name[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const QStringView character = QStringView(name).mid(at, length);
        if (!EncodeWindows1252(character))
            return character.toString();
        at += length - 1;
    }
    return QString();
}
