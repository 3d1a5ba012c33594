#include "tests/support/message_log.h"

MessageLog::MessageLog(MessageResult answer) : Answer(answer) {
    SetMessageResponder([this](const MessageRequest& request) {
        Messages.append(request);
        return Answer;
    });
}

MessageLog::~MessageLog() {
    SetMessageResponder({});
}
