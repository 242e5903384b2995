#pragma once

#include "db/Query.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace efd {

class Generator;

// The query's text with the parameter replaced by an expression (a named parameter is ":NAME",
// never part of a "::" cast).
QString substituiParametro(QString sql, const QString& param, const QString& expr);
// The values of `parametros` parameters over many calls (one tuple a call), one array each of
// the type each value would be bound with on its own: numbers typed, texts as text. Gives the
// CAST(:efd_lote_N AS type[]) expressions, names efd_vN for their columns under unnest and the
// arrays' texts by parameter; false when a parameter's values cannot go in one typed array.
// `textos`: every array text, also one of nulls only (a number then fails).
bool emArrays(qsizetype parametros, const QList<QVariantList>& tuplas, QStringList& arrays, QStringList& colunas,
              QVariantMap& valores, bool textos = false);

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

// The values of a column over every row of the query (null as `seNulo`), the position left on
// the first row: the parents of a loop for Generator::antecipa.
QVariantList valoresDaColuna(db::Query& q, const QString& column, const QVariant& seNulo = {});

// The key of each document's first title (the CHAVE of its first C140 row, 0 when it has none),
// read from the C140 query for all the documents at once: the parameter of their C141 batch.
// `comTitulo`, given, says for each document whether it has a C140 row.
QVariantList chavesDosTitulos(Generator& run, const QVariantList& documentos, QList<bool>* comTitulo = nullptr);

} // namespace efd
