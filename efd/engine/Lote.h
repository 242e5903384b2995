#pragma once

#include "db/Query.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace efd {

class Generator;

// A child record query read ahead for every parent row of a loop in one statement: the same
// query, its parameter taken from each parent in turn through a lateral join, its rows in the
// parents' order and, within a parent, in the query's own. The loop then reads the rows of each
// parent from this one stream in place of a round trip (and a plan) per parent.
//
// The parents are either a list of values of one parameter (the documents of a loop), or the
// rows of another batch (the items of each document), some parameters taken from its columns.
class Lote {
public:
    // Rows of `name` for each value of `param`, in the order of the values. Null when the
    // values cannot go in one typed array.
    static std::unique_ptr<Lote> porValores(Generator& run, const QString& name, const QString& param,
                                            const QVariantList& values);
    // The same for several parameters, one tuple of their values per parent.
    static std::unique_ptr<Lote> porTuplas(Generator& run, const QString& name, const QStringList& params,
                                           const QList<QVariantList>& tuplas);
    // Rows of `name` for each row of `pai`, the parameters (keys) read from its columns (values).
    static std::unique_ptr<Lote> porPai(Generator& run, const QString& name, Lote& pai,
                                        const QHash<QString, QString>& colunas);
    ~Lote();

    // Positions the stream on the rows of the parent that `extra` names (the parameters of the
    // per-parent call); false when this batch cannot answer that call, which then runs alone.
    bool serve(const QVariantMap& extra);
    // Whether the current row belongs to the parent that serve() found.
    bool linhaAtual() const;
    db::Query& q() { return *m_q; }

private:
    Lote() = default;
    bool abre(Generator& run, const QString& name, const QString& sql, const QVariantMap& params);
    qint64 chave(const db::Field* f) const;
    void avanca(qint64 ordem, qint64 pai);

    QString m_name;
    QString m_sql;
    db::Query* m_q = nullptr; // the run's query of the batch
    db::Field* m_ordem = nullptr;
    db::Field* m_paiDaLinha = nullptr;
    db::Field* m_linha = nullptr;
    QVariantMap m_params;
    qint64 m_ordemAtual = -1, m_paiAtual = -1;
    // By values: the parameter and its values; by parent: the parent and its columns.
    QStringList m_nomes;
    QList<QVariantList> m_tuplas;
    qsizetype m_pos = 0;
    Lote* m_pai = nullptr;
    QHash<QString, QString> m_colunas;
};

// The rows of one period-wide child query (Q_Registro*Periodo: its rows for every document of the
// loop's list, efd_ordem their document's place in it), read forward alongside the documents. Its
// cursor computes its blocks as they are read: open it inside a Leitura (AjustesDaSessao.h).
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

// The rows of the run's query `name` numbered in their order (efd_ordem) in the session's
// temporary table `tabela` (one left by an earlier run dropped), indexed on `chave` for the
// period-wide queries that join it; their count.
qint64 listaNumerada(Generator& run, const QString& name, const QString& tabela, const QString& chave);

// The values of a column over every row of the query (null as `seNulo`), the position left on
// the first row: the parents of a loop for Generator::antecipa.
QVariantList valoresDaColuna(db::Query& q, const QString& column, const QVariant& seNulo = {});

// The key of each document's first title (the CHAVE of its first C140 row, 0 when it has none),
// read from the C140 query for all the documents at once: the parameter of their C141 batch.
QVariantList chavesDosTitulos(Generator& run, const QVariantList& documentos);

} // namespace efd
