#pragma once
// Records every message box while it lives and answers each with a chosen button, so tests
// see what the player would have seen without a modal loop.

#include "platform/message_box.h"

#include <QList>

class MessageLog {
  public:
    // Yes-or-no questions get yesNo, every other box answer.
    explicit MessageLog(MessageResult answer = MessageResult::Ok,
                        MessageResult yesNo = MessageResult::No);
    ~MessageLog();

    QList<MessageRequest> Messages;
    MessageResult Answer;
    MessageResult YesNoAnswer;
};
