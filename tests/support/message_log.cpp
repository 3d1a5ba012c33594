/*
 * Installs a responder on construction that logs each request and picks its answer by button set,
 * and clears it on destruction.
 */
#include "tests/support/message_log.h"

MessageLog::MessageLog(MessageResult answer, MessageResult yesNo)
    : Answer(answer), YesNoAnswer(yesNo) {
    SetMessageResponder([this](const MessageRequest& request) {
        Messages.append(request);
        return request.Buttons == MessageButtons::YesNo ? YesNoAnswer : Answer;
    });
}

MessageLog::~MessageLog() {
    SetMessageResponder({});
}
