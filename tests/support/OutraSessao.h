#pragma once

#include "TestDatabase.h"
#include "db/Connection.h"

#include <QString>
#include <libpq-fe.h>

#include <functional>
#include <utility>

namespace fiscaltest {

// Another session's change while a run is under way: right after the first statement that the
// run's connection sends whose text holds `marca`, `sql` runs once on another connection (as
// the cluster's superuser) and commits. The run's connection is told of its statements as
// before once the change goes.
class MudancaDeOutraSessao {
public:
    MudancaDeOutraSessao(db::Connection& c, QString marca, QString sql)
        : m_c(c), m_anterior(c.onStatement), m_marca(std::move(marca)), m_sql(std::move(sql))
    {
        m_c.onStatement = [this](const QString& texto, qint64 ns) {
            if (m_anterior)
                m_anterior(texto, ns);
            if (!m_feita && texto.contains(m_marca)) {
                m_feita = true;
                adminExec(m_sql);
            }
        };
    }
    ~MudancaDeOutraSessao() { m_c.onStatement = m_anterior; }
    MudancaDeOutraSessao(const MudancaDeOutraSessao&) = delete;
    MudancaDeOutraSessao& operator=(const MudancaDeOutraSessao&) = delete;

    bool feita() const { return m_feita; }

private:
    db::Connection& m_c;
    std::function<void(const QString&, qint64)> m_anterior;
    QString m_marca;
    QString m_sql;
    bool m_feita = false;
};

// The state of `c`'s session as another session reads it in pg_stat_activity: "idle" outside a
// transaction, "idle in transaction" inside one.
inline QString estadoDaSessao(db::Connection& c)
{
    const auto outra = TestDatabase::instance().connect(QStringLiteral("postgres"));
    return outra
        ->selectValue(QStringLiteral("select state from pg_stat_activity where pid = :pid"),
                      {{QStringLiteral("pid"), static_cast<qint64>(PQbackendPID(c.handle()))}})
        .toString();
}

} // namespace fiscaltest
