#pragma once

#include "db/Query.h"

#include <QString>
#include <QVariant>

namespace efd {

class Generator;

// The streams of a loop read inside one transaction of the run's connection, so that each
// cursor computes its blocks as the loop asks for them instead of storing all its rows when
// declared (held, outside a transaction). Nothing commits while they are read; the transaction
// ends with the loop. Inside a transaction already, it leaves that one alone.
class Leitura {
public:
    explicit Leitura(Generator& run);
    explicit Leitura(db::Connection& c);
    ~Leitura();
    Leitura(const Leitura&) = delete;
    Leitura& operator=(const Leitura&) = delete;

private:
    db::Connection& m_c;
    bool m_propria = false;
};

// The rows of one period-wide child query (its efd_ordem column: the document's place in the
// numbered C100 list), read forward alongside the documents. Needs the run's transaction.
class Fila {
public:
    Fila(Generator& run, const QString& name, const QVariantMap& params = {});
    ~Fila();
    Fila(const Fila&) = delete;
    Fila& operator=(const Fila&) = delete;
    db::Query& q() { return m_q; }
    qint64 ordem() const;
    // Skips the rows of documents before this one (the loop did not ask for them); true when
    // the current row is one of this document's.
    bool em(qint64 documento);

private:
    db::Query& m_q;
    db::Field* m_ordem = nullptr;
};

// Every row of the document in a period-wide family as a line.
void escreveDaFila(Generator& run, Fila& f, qint64 ordem, int n, const QString& code);

// Drops a temporary table of an earlier run of the session (without the server's notice when
// there is none).
void descarta(Generator& run, const QString& tabela);

// The C100 list of the period-wide families: the rows of `sqlC100` numbered in their order
// (efd_ordem) in pg_temp.efd_c100, made anew; returns how many documents it holds.
qint64 criaListaC100(Generator& run, const QString& sqlC100);

} // namespace efd
