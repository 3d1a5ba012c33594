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
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    if (buttons == MessageButtons::OkCancel)
        standard = QMessageBox::Ok | QMessageBox::Cancel;
    else if (buttons == MessageButtons::YesNo)
        standard = QMessageBox::Yes | QMessageBox::No;
    QMessageBox box(IconOf(kind), caption, text, standard, parent);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageResult::Ok;
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    default:
        // Closing the box without a button answers its safe way.
        return buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Cancel;
    }
}

void SetMessageResponder(MessageResponder responder) {
    Responder() = std::move(responder);
}
