#include "HostSession.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <dlfcn.h>
#include <stdexcept>

HostSession::~HostSession()
{
    if (m_library)
        unloadModule();
    if (m_conn)
        PQfinish(m_conn);
}

void HostSession::exec(const char* sql, const std::vector<QByteArray>& values)
{
    std::vector<const char*> data;
    for (const QByteArray& v : values)
        data.push_back(v.constData());
    PGresult* r = PQexecParams(m_conn, sql, static_cast<int>(data.size()), nullptr, data.data(), nullptr, nullptr, 0);
    const ExecStatusType st = PQresultStatus(r);
    const std::string message = PQresultErrorMessage(r);
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error(message);
}

void HostSession::connect(const QString& conninfo, int company)
{
    m_conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(m_conn);
        PQfinish(m_conn);
        m_conn = nullptr;
        throw std::runtime_error(message);
    }
    exec("SET ROLE tresk_user");
    exec("CALL tresk.set_nls_parameters()");
    // The server's dates are the users' local ones: the session runs in the workstation's zone.
    exec("select set_config('TimeZone', $1, false)", {QTimeZone::systemTimeZoneId()});
    exec("CALL pkg_tresk.set_empresa($1::numeric)", {QByteArray::number(company)});
}

std::vector<std::pair<QString, QString>> HostSession::standardParameters(PGconn* conn, int company, int language)
{
    return {
        {QStringLiteral("SERVER NAME"), QString::fromUtf8(PQdb(conn))},
        {QStringLiteral("USER NAME"), QString::fromUtf8(PQuser(conn))},
        {QStringLiteral("NET PROTOCOL"), QStringLiteral("TNS")},
        {QStringLiteral("OPEN MODE"), QStringLiteral("READ/WRITE")},
        {QStringLiteral("SQLPASSTHRU MODE"), QStringLiteral("SHARED AUTOCOMMIT")},
        {QStringLiteral("LANGUAGE"), QString::number(language)},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(company)},
    };
}

void HostSession::writeHandOff(const std::vector<std::pair<QString, QString>>& parameters)
{
    int order = 1;
    for (const auto& [name, value] : parameters)
        exec("insert into tresk.tresk_session (name, c_value, n_value) values ('*BDE*' || $1, $2, $3::numeric)",
             {name.toUtf8(), value.toUtf8(), QByteArray::number(order++)});
}

QString HostSession::defaultModulePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libfiscal.so");
}

void HostSession::loadModule(const QString& path)
{
    m_library = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library)
        throw std::runtime_error(std::string("cannot load the fiscal module: ") + dlerror());
}

void* HostSession::symbol(const char* name)
{
    if (!m_library)
        throw std::runtime_error("the fiscal module is not loaded");
    void* s = dlsym(m_library, name);
    if (!s)
        throw std::runtime_error(std::string("the fiscal module has no entry ") + name);
    return s;
}

void HostSession::dbSync()
{
    using Fn = void (*)(void*, PGconn*, void*);
    reinterpret_cast<Fn>(symbol("DBSync"))(nullptr, m_conn, nullptr);
}

void HostSession::showApportionment(bool modal)
{
    using Fn = void (*)(void*, bool);
    reinterpret_cast<Fn>(symbol("Ex_F_ApuracaoIcmsIPI"))(nullptr, modal);
}

void HostSession::libExit()
{
    using Fn = void (*)();
    reinterpret_cast<Fn>(symbol("LibExit"))();
}

void HostSession::unloadModule()
{
    if (m_library)
        dlclose(m_library);
    m_library = nullptr;
}
