#include "efd/engine/Fila.h"

#include "efd/engine/Generator.h"

#include "db/Connection.h"
#include "db/Error.h"

#include <limits>

namespace efd {

namespace {
constexpr int kBloco = 2000;
}

Leitura::Leitura(Generator& run) : Leitura(run.connection()) {}

Leitura::Leitura(db::Connection& c) : m_c(c)
{
    if (!m_c.inTransaction()) {
        m_c.exec(QStringLiteral("BEGIN"));
        m_propria = true;
    }
}

Leitura::~Leitura()
{
    try {
        if (m_propria && m_c.connected() && m_c.inTransaction())
            m_c.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // a broken connection has no transaction left to end
    }
}

Fila::Fila(Generator& run, const QString& name, const QVariantMap& params) : m_q(run.query(name))
{
    m_q.fetchRows = kBloco;
    m_q.holdCursor = false;
    run.open(name, params);
    m_ordem = m_q.findField(QStringLiteral("efd_ordem"));
    if (!m_ordem)
        throw db::Error(name + QStringLiteral(": no efd_ordem column"));
}

Fila::~Fila()
{
    m_q.close();
}

qint64 Fila::ordem() const
{
    return m_q.eof() ? std::numeric_limits<qint64>::max() : m_ordem->asInteger();
}

bool Fila::em(qint64 documento)
{
    while (ordem() < documento)
        m_q.next();
    return ordem() == documento;
}

void escreveDaFila(Generator& run, Fila& f, qint64 ordem, int n, const QString& code)
{
    for (; f.em(ordem); f.q().next())
        run.file().writeRow(f.q(), n, code);
}

void descarta(Generator& run, const QString& tabela)
{
    if (run.connection().selectValue(QStringLiteral("SELECT to_regclass(:t) IS NOT NULL"), {{QStringLiteral("t"), tabela}}).toBool())
        run.connection().exec(QStringLiteral("DROP TABLE ") + tabela);
}

qint64 criaListaC100(Generator& run, const QString& sqlC100)
{
    descarta(run, QStringLiteral("pg_temp.efd_c100"));
    run.defineQuery(QStringLiteral("efd_c100_cria"),
                    QStringLiteral("CREATE TEMP TABLE efd_c100 AS SELECT q.*, row_number() over () efd_ordem FROM (\n") + sqlC100
                        + QStringLiteral("\n) q"));
    const qint64 documentos = run.bind(QStringLiteral("efd_c100_cria")).execSql();
    run.connection().exec(QStringLiteral("CREATE INDEX ON pg_temp.efd_c100 (id_nota_fiscal)"));
    // The family queries join and order the list by these two only; the statistics of its
    // wide formatted columns would cost more than the plans gain from them.
    run.connection().exec(QStringLiteral("ANALYZE pg_temp.efd_c100 (id_nota_fiscal, efd_ordem)"));
    return documentos;
}

} // namespace efd
