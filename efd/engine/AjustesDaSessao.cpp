#include "efd/engine/AjustesDaSessao.h"

#include "efd/engine/Generator.h"

namespace efd {

AjusteDaSessao::AjusteDaSessao(db::Connection& c, const QString& nome, const QString& valor) : m_c(c), m_nome(nome)
{
    m_anterior = c.selectValue(QStringLiteral("SELECT current_setting(:nome)"), {{QStringLiteral("nome"), nome}}).toString();
    c.selectValue(QStringLiteral("SELECT set_config(:nome, :valor, false)"),
                  {{QStringLiteral("nome"), nome}, {QStringLiteral("valor"), valor}});
}

AjusteDaSessao::~AjusteDaSessao()
{
    try {
        if (m_c.connected())
            m_c.selectValue(QStringLiteral("SELECT set_config(:nome, :valor, false)"),
                            {{QStringLiteral("nome"), m_nome}, {QStringLiteral("valor"), m_anterior}});
    } catch (...) {
        // a broken connection has no session left to restore
    }
}

namespace {
QString memoriaDaSessao(db::Connection& c, bool maisMemoria)
{
    if (!maisMemoria)
        return c.selectValue(QStringLiteral("SELECT current_setting('work_mem')")).toString();
    return c.selectValue(QStringLiteral("SELECT CASE WHEN pg_size_bytes(current_setting('work_mem')) < pg_size_bytes(:memoria) "
                                        "THEN :memoria ELSE current_setting('work_mem') END"),
                         {{QStringLiteral("memoria"), QStringLiteral("64MB")}})
        .toString();
}
} // namespace

AjustesDaSessao::AjustesDaSessao(db::Connection& c, bool maisMemoria)
    : m_jit(c, QStringLiteral("jit"), QStringLiteral("off")),
      m_workMem(c, QStringLiteral("work_mem"), memoriaDaSessao(c, maisMemoria))
{
}

Leitura::Leitura(db::Connection& c) : m_c(c)
{
    if (!m_c.inTransaction()) {
        m_c.exec(QStringLiteral("BEGIN"));
        m_propria = true;
    }
}

Leitura::Leitura(Generator& run) : Leitura(run.connection()) {}

Leitura::~Leitura()
{
    try {
        if (m_propria && m_c.connected() && m_c.inTransaction())
            m_c.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // a broken connection has no transaction left to end
    }
}

} // namespace efd
