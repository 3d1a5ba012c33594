#pragma once
// Records every message box while it lives and answers each with a chosen button, so tests
// see what the player would have seen without a modal loop.

#include "platform/message_box.h"

#include <QList>

class MessageLog {
  public:
    explicit MessageLog(MessageResult answer = MessageResult::Ok);
    ~MessageLog();

    QList<MessageRequest> Messages;
    MessageResult Answer;
};
