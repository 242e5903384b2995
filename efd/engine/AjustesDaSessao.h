#pragma once

#include "db/Connection.h"

#include <QString>

namespace efd {

// The run sends hundreds of mid-sized statements over the period's views; compiling each one
// costs more than it saves, so the session runs them without JIT. A large month sorts and hashes
// the period's item rows several times over, which spill to disk under a small work_mem; the run
// raises it for its own statements (maisMemoria). The session gets both settings back after.
class AjustesDaSessao {
public:
    explicit AjustesDaSessao(db::Connection& c, bool maisMemoria = true);
    ~AjustesDaSessao();
    AjustesDaSessao(const AjustesDaSessao&) = delete;
    AjustesDaSessao& operator=(const AjustesDaSessao&) = delete;

private:
    db::Connection& m_c;
    QString m_jit;
    QString m_workMem;
};

} // namespace efd
