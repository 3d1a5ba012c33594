#pragma once
// Every message box of both programs passes through ShowMessage, so that tests can read
// and answer them without a modal loop.

#include <QString>

#include <functional>

class QWidget;

enum class MessageKind { Warning, Information, Confirmation, Error };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageResult { Ok, Cancel, Yes, No };

struct MessageRequest {
    MessageKind Kind;
    QString Caption;
    QString Text;
    MessageButtons Buttons;
};

using MessageResponder = std::function<MessageResult(const MessageRequest&)>;

MessageResult ShowMessage(QWidget* parent, MessageKind kind, const QString& caption,
                          const QString& text, MessageButtons buttons = MessageButtons::Ok);

// Replaces the on-screen boxes (tests); an empty responder restores them.
void SetMessageResponder(MessageResponder responder);
