#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace db {

// Every failure of the database layer. Server errors carry the server's own message text
// (primary message, detail and hint as PostgreSQL reports them) and the SQLSTATE.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, QString sqlState = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_sqlState(std::move(sqlState)) {}
    const QString& message() const noexcept { return m_message; }
    const QString& sqlState() const noexcept { return m_sqlState; }
    bool isServerError() const noexcept { return !m_sqlState.isEmpty(); }

private:
    QString m_message;
    QString m_sqlState;
};

// A silent abort: a refused action that has already told the user why (a before-post
// handler that showed its message box). Callers catch it and stop without reporting.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// A long statement the user cancelled; silent like Abort (the user asked for it).
class Cancelled : public Abort {
public:
    const char* what() const noexcept override { return "Operation cancelled"; }
};

[[noreturn]] inline void abort() { throw Abort(); }

} // namespace db
