#include "platform/message_box.h"

#include "platform/pixel_picture.h"

#include <QMessageBox>
#include <QPixmap>
#include <QStyle>

#include <algorithm>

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

// The style's own picture exists at its designed size only, and would stay that small at a
// zoom: shown there, each of its pixels becomes a whole block.
void ZoomPicture(QMessageBox& box) {
    const QPixmap shown = box.iconPixmap();
    if (shown.isNull())
        return;
    const int wanted = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const int factor = wanted / std::max(1, qRound(shown.width() / shown.devicePixelRatio()));
    if (factor <= 1)
        return;
    QPixmap zoomed = QPixmap::fromImage(BlockScaled(shown.toImage(), factor));
    zoomed.setDevicePixelRatio(shown.devicePixelRatio());
    box.setIconPixmap(zoomed);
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
    ZoomPicture(box);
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
