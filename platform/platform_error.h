#pragma once
// A failed platform operation (an INI write, a file copy, a bad number). It ends the running
// event handler; the general error handler shows its message.

#include <QString>

#include <stdexcept>

class PlatformError : public std::runtime_error {
  public:
    explicit PlatformError(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message) {}

    QString Message;
};
