#include "efd/engine/AjustesDaSessao.h"

namespace efd {

AjustesDaSessao::AjustesDaSessao(db::Connection& c, bool maisMemoria) : m_c(c)
{
    m_jit = c.selectValue(QStringLiteral("SELECT current_setting('jit')")).toString();
    m_workMem = c.selectValue(QStringLiteral("SELECT current_setting('work_mem')")).toString();
    c.selectValue(QStringLiteral("SELECT set_config('jit', 'off', false)"));
    if (maisMemoria)
        c.selectValue(QStringLiteral("SELECT set_config('work_mem', :memoria, false) "
                                     "WHERE pg_size_bytes(current_setting('work_mem')) < pg_size_bytes(:memoria)"),
                      {{QStringLiteral("memoria"), QStringLiteral("64MB")}});
}

AjustesDaSessao::~AjustesDaSessao()
{
    try {
        if (m_c.connected()) {
            m_c.selectValue(QStringLiteral("SELECT set_config('jit', :anterior, false)"),
                            {{QStringLiteral("anterior"), m_jit}});
            m_c.selectValue(QStringLiteral("SELECT set_config('work_mem', :anterior, false)"),
                            {{QStringLiteral("anterior"), m_workMem}});
        }
    } catch (...) {
        // a broken connection has no session left to restore
    }
}

} // namespace efd
