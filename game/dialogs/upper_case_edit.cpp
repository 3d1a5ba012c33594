#include "game/dialogs/upper_case_edit.h"

#include "game/records/player_name.h"

#include <algorithm>

UpperCaseEdit::UpperCaseEdit(int maxTyped, QWidget* parent)
    : QLineEdit(parent), MaxTyped(maxTyped) {}

// Every edit by the player (typing, paste, drop, input method) arrives as an event, while the
// program's setText does not; QLineEdit's own limit would also cut a longer name set by the
// program.
bool UpperCaseEdit::event(QEvent* event) {
    const QString before = text();
    const bool handled = QLineEdit::event(event);
    if (text() != before)
        LimitEdit(before);
    return handled;
}

// Upper-cases the text, drops the control characters the edit inserted and keeps of them only
// what fits the limit. The text around the insertion is upper-cased too: a name set in other
// letters would otherwise keep them where the typing matches it.
void UpperCaseEdit::LimitEdit(const QString& before) {
    const QString after = text();
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const qsizetype kept = prefix + suffix;
    QString inserted = WithoutControls(after.mid(prefix, after.size() - kept)).toUpper();
    inserted.truncate(std::max<qsizetype>(0, MaxTyped - kept));
    const QString result =
        before.left(prefix).toUpper() + inserted + before.right(suffix).toUpper();
    if (result == after)
        return;
    setText(result);
    setCursorPosition(int(result.size() - before.right(suffix).toUpper().size()));
}
