#include "platform/message_box.h"

#include <QMessageBox>

namespace {

MessageResponder& Responder() {
    static MessageResponder responder;
    return responder;
}

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageResult ShowMessage(QWidget* parent, MessageKind kind, const QString& caption,
                          const QString& text, MessageButtons buttons) {
    const MessageRequest request{kind, caption, text, buttons};
    if (Responder())
        return Responder()(request);
    const auto standard = buttons == MessageButtons::OkCancel
                              ? QMessageBox::Ok | QMessageBox::Cancel
                              : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(IconOf(kind), caption, text, standard, parent);
    return box.exec() == QMessageBox::Ok ? MessageResult::Ok : MessageResult::Cancel;
}

void SetMessageResponder(MessageResponder responder) {
    Responder() = std::move(responder);
}
