#pragma once

#include <QString>
#include <functional>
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

// A write of a row read earlier found the row no longer as it was read (another session changed or
// deleted it): nothing of it was written. `reload` shows the row as stored again; whoever tells
// the user calls it once the transaction has ended.
class Conflict : public Error {
public:
    explicit Conflict(std::function<void()> reload)
        : Error(QStringLiteral("O registro foi alterado por outro usuário ao mesmo tempo. Tente novamente.")),
          m_reload(std::move(reload)) {}
    void reload() const
    {
        if (m_reload)
            m_reload();
    }

private:
    std::function<void()> m_reload;
};

[[noreturn]] inline void abort() { throw Abort(); }

} // namespace db
