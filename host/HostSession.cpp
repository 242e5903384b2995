#include "HostSession.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>
#include <cstring>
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

namespace {

const QString kMask = QStringLiteral("****");

// The password values a connection string may hold, however well formed: keyword form
// (password=..., quoted or not) and URI form (scheme://user:password@host, or ?password=...).
QStringList passwordsIn(const QString& conninfo, bool withEnvironment)
{
    QStringList found;
    const auto add = [&found](const QString& p) {
        if (!p.isEmpty() && !found.contains(p))
            found << p;
    };
    static const QRegularExpression keyword(
        QStringLiteral(R"(password\s*=\s*('((?:[^'\\]|\\.)*)'?|[^\s&]+))"), QRegularExpression::CaseInsensitiveOption);
    for (auto it = keyword.globalMatch(conninfo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        add(m.captured(1));
        if (m.capturedStart(2) >= 0) {
            add(m.captured(2));
            add(QString(m.captured(2)).replace(QStringLiteral("\\'"), QStringLiteral("'")).replace(
                QStringLiteral("\\\\"), QStringLiteral("\\")));
        }
    }
    static const QRegularExpression userinfo(QStringLiteral(R"(://[^/@:?#]*:([^@]*)@)"));
    for (auto it = userinfo.globalMatch(conninfo); it.hasNext();)
        add(it.next().captured(1));
    // Percent-encoded forms stand for the same password.
    const QStringList raw = found;
    for (const QString& p : raw)
        add(QUrl::fromPercentEncoding(p.toUtf8()));
    if (withEnvironment)
        add(qEnvironmentVariable("PGPASSWORD"));
    // Longest first, so that a password holding another is masked whole.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return found;
}

} // namespace

QString HostSession::maskPassword(const QString& message, const QString& conninfo)
{
    QString masked = message;
    for (const QString& p : passwordsIn(conninfo, true))
        masked.replace(p, kMask);
    return masked;
}

void HostSession::refusePasswordOnCommandLine(const QString& conninfo)
{
    bool has = false;
    char* error = nullptr;
    if (PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error)) {
        for (PQconninfoOption* o = options; o->keyword; ++o)
            if (std::strcmp(o->keyword, "password") == 0 && o->val && *o->val)
                has = true;
        PQconninfoFree(options);
    }
    if (error)
        PQfreemem(error);
    // A string libpq cannot read is looked at by hand.
    if (has || !passwordsIn(conninfo, false).isEmpty())
        throw std::runtime_error(
            "A senha não é aceita na linha de comando. Use o arquivo de senhas do PostgreSQL (~/.pgpass ou o "
            "indicado por PGPASSFILE) ou a variável de ambiente PGPASSWORD.");
}

void HostSession::connect(const QString& conninfo, int company)
{
    m_conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const QString message = maskPassword(QString::fromUtf8(PQerrorMessage(m_conn)), conninfo);
        PQfinish(m_conn);
        m_conn = nullptr;
        throw std::runtime_error(message.toStdString());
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
