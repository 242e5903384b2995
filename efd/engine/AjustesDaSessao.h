#pragma once

#include "db/Connection.h"

#include <QString>

namespace efd {

class Generator;

// A setting of the session changed for the statements of a scope, given back at its end.
class AjusteDaSessao {
public:
    AjusteDaSessao(db::Connection& c, const QString& nome, const QString& valor);
    ~AjusteDaSessao();
    AjusteDaSessao(const AjusteDaSessao&) = delete;
    AjusteDaSessao& operator=(const AjusteDaSessao&) = delete;

private:
    db::Connection& m_c;
    QString m_nome;
    QString m_anterior;
};

// The run sends hundreds of mid-sized statements over the period's views; compiling each one
// costs more than it saves, so the session runs them without JIT. A large month sorts and hashes
// the period's item rows several times over, which spill to disk under a small work_mem; the run
// raises it for its own statements (maisMemoria). The session gets both settings back after.
class AjustesDaSessao {
public:
    explicit AjustesDaSessao(db::Connection& c, bool maisMemoria = true);

private:
    AjusteDaSessao m_jit;
    AjusteDaSessao m_workMem;
};

// A loop's streams read inside one transaction of the connection, so that each cursor computes
// its blocks as the loop asks for them instead of storing all its rows when declared. Nothing
// commits while they are read; the transaction (when this scope began it) ends with the scope.
class Leitura {
public:
    explicit Leitura(db::Connection& c);
    explicit Leitura(Generator& run); // on the run's connection
    ~Leitura();
    Leitura(const Leitura&) = delete;
    Leitura& operator=(const Leitura&) = delete;

private:
    db::Connection& m_c;
    bool m_propria = false;
};

} // namespace efd
