// The program's one error type: every failure the user is told about travels
// as a KaltrinError carrying the message the error box shows.
#pragma once

#include <QString>

#include <stdexcept>

class KaltrinError : public std::runtime_error {
public:
    explicit KaltrinError(const QString &message) : std::runtime_error(message.toStdString()), Message(message) {}

    const QString &message() const noexcept { return Message; }

private:
    QString Message;
};
