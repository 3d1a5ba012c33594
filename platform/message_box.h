#pragma once
// Every message box of both programs passes through ShowMessage, so that tests can read
// and answer them without a modal loop.

#include <QString>

#include <functional>
#include <optional>

class QWidget;

enum class MessageKind { Warning, Information, Confirmation, Error };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageResult { Ok, Cancel, Yes, No };

struct MessageRequest {
    MessageKind Kind;
    QString Caption;
    QString Text;
    MessageButtons Buttons;
    // What Enter answers.
    MessageResult Default;
};

using MessageResponder = std::function<MessageResult(const MessageRequest&)>;

// Without defaultAnswer, a yes-or-no question defaults to No and the others to OK.
MessageResult ShowMessage(QWidget* parent, MessageKind kind, const QString& caption,
                          const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          std::optional<MessageResult> defaultAnswer = std::nullopt);

// Replaces the on-screen boxes (tests); an empty responder restores them.
void SetMessageResponder(MessageResponder responder);
