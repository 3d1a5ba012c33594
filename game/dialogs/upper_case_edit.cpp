#include "game/dialogs/upper_case_edit.h"

#include "game/records/player_name.h"

#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {

// The part of before that an edit replaced, as the lengths of what it kept at each end.
struct EditSpan {
    qsizetype Prefix = 0, Suffix = 0;
};

// The span that after replaced in before, were the edit made at [start, end); none when after
// did not keep before's text on both sides of it.
std::optional<EditSpan> SpanAt(const QString& before, const QString& after, qsizetype start,
                               qsizetype end) {
    const qsizetype suffix = before.size() - end;
    if (start + suffix > after.size() || QStringView(after).left(start) != before.left(start) ||
        QStringView(after).right(suffix) != before.right(suffix))
        return std::nullopt;
    return EditSpan{start, suffix};
}

// The smallest span that tells before and after apart.
EditSpan SmallestSpan(const QString& before, const QString& after) {
    EditSpan span;
    while (span.Prefix < before.size() && span.Prefix < after.size() &&
           before[span.Prefix] == after[span.Prefix])
        ++span.Prefix;
    while (span.Suffix < before.size() - span.Prefix && span.Suffix < after.size() - span.Prefix &&
           before[before.size() - 1 - span.Suffix] == after[after.size() - 1 - span.Suffix])
        ++span.Suffix;
    return span;
}

} // namespace

UpperCaseEdit::UpperCaseEdit(int maxTyped, QWidget* parent)
    : QLineEdit(parent), MaxTyped(maxTyped) {
    // Also told when a letter is typed over the same letter, which leaves the text as it was.
    connect(this, &QLineEdit::textEdited, this, [this] { ++Edits; });
}

// Every edit by the player (typing, paste, drop, input method) arrives as an event and is told
// by textEdited, while the program's setText is neither; QLineEdit's own limit would also cut a
// longer name set by the program. What an edit inserted is found from where it went in: the
// selection it replaced, or the cursor (which a drag moves to where it will drop). Comparing the
// texts alone would take a letter typed over its own small letter ("b" over "bob") for one kept.
bool UpperCaseEdit::event(QEvent* event) {
    const QString before = text();
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype end = start + selectedText().size();
    // Undo and redo bring back what the edit held before.
    const bool restoring = event->type() == QEvent::KeyPress &&
                           (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) ||
                            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Redo));
    const int editsBefore = Edits;
    const bool handled = QLineEdit::event(event);
    if (Edits != editsBefore && !restoring) {
        const EditSpan span =
            SpanAt(before, text(), start, end).value_or(SmallestSpan(before, text()));
        LimitEdit(span.Prefix, span.Suffix);
    }
    return handled;
}

// Upper-cases what the edit inserted, drops the control characters in it and keeps of it only
// what fits the limit. The text around the insertion stays as it was: a name held in small
// letters is the name of its record.
void UpperCaseEdit::LimitEdit(qsizetype prefix, qsizetype suffix) {
    const QString after = text();
    const qsizetype kept = prefix + suffix;
    QString inserted = WithoutControls(after.mid(prefix, after.size() - kept)).toUpper();
    inserted.truncate(std::max<qsizetype>(0, MaxTyped - kept));
    const QString result = after.left(prefix) + inserted + after.right(suffix);
    if (result == after)
        return;
    setText(result);
    setCursorPosition(int(result.size() - suffix));
}
