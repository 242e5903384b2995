#pragma once

#include <QString>
#include <QStringList>

#include <libpq-fe.h>
#include <utility>
#include <vector>

// What the suite's main program does around the fiscal module: opens the connection, sets the
// session up, leaves the hand-off rows, loads the module and calls its three exports.
class HostSession {
public:
    HostSession() = default;
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Connects, then sets what the host owns on its session: the role, date style, the
    // workstation's time zone and the current company. A failed connection's message never
    // shows the password (see maskPassword).
    void connect(const QString& conninfo, int company);
    // The message with every password that the connection string (or PGPASSWORD) holds
    // replaced by "****", also in a string libpq could not parse.
    static QString maskPassword(const QString& message, const QString& conninfo);
    // A connection string given on the command line, where every local user can read it, may
    // not carry a password: raises when it does.
    static void refusePasswordOnCommandLine(const QString& conninfo);
    PGconn* handle() const { return m_conn; }

    // Rows "*BDE*" + name for the module, in this order.
    void writeHandOff(const std::vector<std::pair<QString, QString>>& parameters);
    static std::vector<std::pair<QString, QString>> standardParameters(PGconn* conn, int company, int language);

    void loadModule(const QString& path);
    void dbSync();
    void showApportionment(bool modal);
    void libExit();
    void unloadModule();
    bool moduleLoaded() const { return m_library != nullptr; }

    // The module next to the host program.
    static QString defaultModulePath();

private:
    void exec(const char* sql, const std::vector<QByteArray>& values = {});
    void* symbol(const char* name);

    PGconn* m_conn = nullptr;
    void* m_library = nullptr;
};
