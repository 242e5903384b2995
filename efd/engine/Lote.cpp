/*
 * Replaces one child query per parent with one batch query, and hands its rows out parent by
 * parent. Parents come in as typed arrays through unnest, or as the nested SQL of another batch.
 * Both ways number the rows and end in abre, which opens the query and finds the numbering
 * columns. A loop then calls serve for each parent and reads q() while linhaAtual holds. The
 * stream only moves forward, so parents must be asked for in the batch's order.
 */
#include "efd/engine/Lote.h"

#include "efd/engine/Consultas.h"
#include "efd/engine/Generator.h"

#include "SqlCatalog.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Value.h"

#include <QRegularExpression>
#include <limits>

namespace efd {

namespace {

constexpr int kBloco = 2000;
constexpr Oid kInt4 = 23, kInt8 = 20, kNumeric = 1700;

// The child query, each parent's rows numbered in the query's own order.
QString numerada(const QString& sql)
{
    // Final semicolons have to go because the text becomes a subquery.
    QString corpo = sql.trimmed();
    while (corpo.endsWith(u';'))
        corpo.chop(1);
    // The line break before the closing parenthesis keeps a "--" comment at the end of the query
    // from swallowing it.
    return QStringLiteral("(SELECT efd_x.*, row_number() OVER () efd_linha FROM (\n") + corpo + QStringLiteral("\n) efd_x) efd_q");
}

bool mesmoValor(const QVariant& pedido, const db::Field& f)
{
    // An empty text stands for null here, so it matches only a null field.
    if (pedido.typeId() == QMetaType::QString) // a value passed as its exact text
        return pedido.toString().isEmpty() ? f.isNull() : (!f.isNull() && f.rawText() == pedido.toString());
    if (!pedido.isValid() || pedido.isNull())
        return f.isNull();
    return !f.isNull() && f.value() == pedido;
}

} // namespace

QString substituiParametro(QString sql, const QString& param, const QString& expr)
{
    // With param ID, ":id" matches, but "::id" and ":ID_NOTA" do not.
    const QRegularExpression re(QStringLiteral("(?<![:\\w]):%1(?!\\w)").arg(QRegularExpression::escape(param)),
                                QRegularExpression::CaseInsensitiveOption);
    return sql.replace(re, expr);
}

// Works one parameter at a time, across all tuples. On false the output lists may already hold
// earlier parameters, so the caller must discard them.
bool emArrays(qsizetype parametros, const QList<QVariantList>& tuplas, QStringList& arrays, QStringList& colunas,
              QVariantMap& valores, bool textos)
{
    for (qsizetype p = 0; p < parametros; ++p) {
        bool numeric = false, int8 = false, texto = false, numero = false;
        QStringList elementos;
        elementos.reserve(tuplas.size());
        for (const QVariantList& t : tuplas) {
            if (t.size() != parametros)
                return false;
            const db::Bound b = db::bindVariant(t[p]);
            if (!b.data) {
                // Unquoted, so the array parser reads a null; the text NULL gets quotes below and
                // stays a text.
                elementos << QStringLiteral("NULL");
                continue;
            }
            if (b.type == kNumeric)
                numeric = numero = true;
            else if (b.type == kInt8)
                int8 = numero = true;
            else if (b.type == kInt4)
                numero = true;
            else if (b.type == 0)
                texto = true;
            else
                return false;
            QString e = QString::fromUtf8(*b.data);
            // Backslashes are doubled before quotes are escaped, or the backslashes added for the
            // quotes would be doubled too. The text a"b becomes "a\"b".
            if (b.type == 0)
                e = u'"' + e.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) + u'"';
            elementos << e;
        }
        if ((texto || textos) && numero)
            return false;
        // The widest type seen wins: an int4 and an int8 give int8[], and one numeric makes the
        // array numeric[]. Only nulls give int4[], unless textos is set.
        const QString tipo = texto || textos ? QStringLiteral("text")
                             : numeric ? QStringLiteral("numeric")
                             : int8    ? QStringLiteral("int8")
                                       : QStringLiteral("int4");
        const QString chave = QStringLiteral("efd_lote_%1").arg(p + 1);
        arrays << QStringLiteral("CAST(:%1 AS %2[])").arg(chave, tipo);
        colunas << QStringLiteral("efd_v%1").arg(p + 1);
        valores.insert(chave, u'{' + elementos.join(u',') + u'}');
    }
    return true;
}

Lote::~Lote()
{
    if (m_q)
        m_q->close();
}

std::unique_ptr<Lote> Lote::porValores(Generator& run, const QString& name, const QString& param,
                                       const QVariantList& values)
{
    QList<QVariantList> tuplas;
    tuplas.reserve(values.size());
    for (const QVariant& v : values)
        tuplas << QVariantList{v};
    return porTuplas(run, name, {param}, tuplas);
}

std::unique_ptr<Lote> Lote::porTuplas(Generator& run, const QString& name, const QStringList& params,
                                      const QList<QVariantList>& tuplas)
{
    if (tuplas.isEmpty() || params.isEmpty())
        return nullptr;
    // A query that compares a value with another type fails and stays per parent.
    QStringList arrays, colunas;
    QVariantMap valores;
    if (!emArrays(params.size(), tuplas, arrays, colunas, valores))
        return nullptr;
    QString filho = run.sqlOf(name);
    // Each parameter becomes a column of the unnest row, so the child query is evaluated with that
    // tuple's values.
    for (qsizetype p = 0; p < params.size(); ++p)
        filho = substituiParametro(filho, params[p], QStringLiteral("efd_d.") + colunas[p]);
    // WITH ORDINALITY counts from 1, so tuple index 0 has efd_ordem 1. A tuple without child rows
    // yields nothing, which leaves a gap in efd_ordem. The child text is appended after arg(), so
    // a "%1" inside it is left alone.
    const QString sql = QStringLiteral("SELECT efd_q.*, efd_d.efd_v1 efd_valor, efd_d.efd_ordem, 0::bigint efd_pai\n"
                                       "  FROM unnest(%1) WITH ORDINALITY efd_d(%2, efd_ordem)\n"
                                       " CROSS JOIN LATERAL ")
                            .arg(arrays.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", ")))
                        + numerada(filho) + QStringLiteral("\n ORDER BY efd_d.efd_ordem, efd_q.efd_linha");
    std::unique_ptr<Lote> l(new Lote);
    l->m_nomes = params;
    l->m_tuplas = tuplas;
    if (!l->abre(run, name, sql, valores))
        return nullptr;
    return l;
}

std::unique_ptr<Lote> Lote::porPai(Generator& run, const QString& name, Lote& pai, const QHash<QString, QString>& colunas)
{
    QString filho = run.sqlOf(name);
    for (auto it = colunas.constBegin(); it != colunas.constEnd(); ++it) {
        if (!pai.q().findField(it.value()))
            return nullptr;
        // Lower case because PostgreSQL folds unquoted column names that way, and the quoted form
        // must match exactly.
        filho = substituiParametro(filho, it.key(), QStringLiteral("efd_p.\"%1\"").arg(it.value().toLower()));
    }
    // The parent's SQL is repeated inside this one, so its parameters are bound again. The parent
    // row's efd_linha becomes efd_pai here, which ties each child row to its parent row.
    const QString sql = QStringLiteral("SELECT efd_q.*, efd_p.efd_valor, efd_p.efd_ordem, efd_p.efd_linha efd_pai\n"
                                       "  FROM (\n")
                        + pai.m_sql + QStringLiteral("\n) efd_p\n CROSS JOIN LATERAL ") + numerada(filho)
                        + QStringLiteral("\n ORDER BY efd_p.efd_ordem, efd_p.efd_linha, efd_q.efd_linha");
    std::unique_ptr<Lote> l(new Lote);
    // Kept as a plain pointer and read by serve, so the parent batch must outlive this one.
    l->m_pai = &pai;
    l->m_colunas = colunas;
    if (!l->abre(run, name, sql, pai.m_params))
        return nullptr;
    return l;
}

bool Lote::abre(Generator& run, const QString& name, const QString& sql, const QVariantMap& params)
{
    m_name = name;
    m_sql = sql;
    m_params = params;
    db::Connection& c = run.connection();
    const bool transacao = c.inTransaction();
    // The suffix gives the batch a query name apart from the per-parent query's.
    db::Query& q = run.defineQuery(name + QStringLiteral("#lote"), sql);
    q.fetchRows = kBloco;
    // A query the lateral form does not suit stays per parent: its failure must not end the
    // run's transaction.
    if (transacao)
        c.exec(QStringLiteral("SAVEPOINT efd_lote"));
    try {
        run.open(q.objectName, params);
        if (transacao)
            c.exec(QStringLiteral("RELEASE SAVEPOINT efd_lote"));
    } catch (const db::Error&) {
        if (transacao)
            c.exec(QStringLiteral("ROLLBACK TO SAVEPOINT efd_lote"));
        return false;
    }
    // Set only once the open has succeeded, so the destructor does not close a query that failed
    // to open.
    m_q = &q;
    m_ordem = q.findField(QStringLiteral("efd_ordem"));
    m_paiDaLinha = q.findField(QStringLiteral("efd_pai"));
    m_linha = q.findField(QStringLiteral("efd_linha"));
    return m_ordem && m_paiDaLinha && m_linha;
}

qint64 Lote::chave(const db::Field* f) const
{
    // Past the end the key sorts after every parent, and the field is not read.
    return m_q->eof() ? std::numeric_limits<qint64>::max() : f->asInteger();
}

void Lote::avanca(qint64 ordem, qint64 pai)
{
    // Also skips rows the loop left unread. Going to (3, 2) passes (1, 4) and (3, 1); if that
    // parent has no rows it stops at, say, (4, 1), and linhaAtual is then false.
    while (!m_q->eof() && (chave(m_ordem) < ordem || (chave(m_ordem) == ordem && chave(m_paiDaLinha) < pai)))
        m_q->next();
    m_ordemAtual = ordem;
    m_paiAtual = pai;
}

bool Lote::linhaAtual() const
{
    return !m_q->eof() && chave(m_ordem) == m_ordemAtual && chave(m_paiDaLinha) == m_paiAtual;
}

bool Lote::serve(const QVariantMap& extra)
{
    if (!m_pai) {
        if (extra.size() != m_nomes.size())
            return false;
        QVariantList pedido(m_nomes.size());
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it) {
            qsizetype p = 0;
            while (p < m_nomes.size() && m_nomes[p].compare(it.key(), Qt::CaseInsensitive) != 0)
                ++p;
            if (p == m_nomes.size())
                return false;
            // Puts the values in the order of m_nomes, whatever order the call names them in, so
            // they compare with a stored tuple.
            pedido[p] = it.value();
        }
        // Searches onward from the last match. With tuples 10, 20, 30, asking for 10 and then 30
        // works, but 20 after that returns false. A failed search leaves m_pos as it was.
        qsizetype i = m_pos;
        while (i < m_tuplas.size() && !(m_tuplas[i] == pedido))
            ++i;
        if (i >= m_tuplas.size())
            return false;
        m_pos = i + 1;
        // Index i is efd_ordem i + 1, and efd_pai is 0 throughout a batch by values.
        avanca(i + 1, 0);
        return true;
    }
    // Asked under the parent's current row, with that row's values.
    if (!m_pai->linhaAtual() || extra.size() != m_colunas.size())
        return false;
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it) {
        QString coluna;
        for (auto c = m_colunas.constBegin(); c != m_colunas.constEnd(); ++c)
            if (c.key().compare(it.key(), Qt::CaseInsensitive) == 0)
                coluna = c.value();
        const db::Field* f = coluna.isEmpty() ? nullptr : m_pai->q().findField(coluna);
        if (!f || !mesmoValor(it.value(), *f))
            return false;
    }
    // A parent on efd_ordem 2, efd_linha 3 moves this stream to its rows with efd_ordem 2 and
    // efd_pai 3.
    avanca(m_pai->chave(m_pai->m_ordem), m_pai->chave(m_pai->m_linha));
    return true;
}

QVariantList valoresDaColuna(db::Query& q, const QString& column, const QVariant& seNulo)
{
    QVariantList out;
    for (q.first(); !q.eof(); q.next()) {
        const db::Field& f = q[column];
        // Nulls and repeats keep their place, so the list index still matches the row.
        out << (f.isNull() ? seNulo : f.value());
    }
    q.first();
    return out;
}

QVariantList chavesDosTitulos(Generator& run, const QVariantList& documentos, QList<bool>* comTitulo)
{
    // Documents that the batch returns no row for keep this 0.
    QVariantList chaves(documentos.size(), QVariant(0));
    std::unique_ptr<Lote> c140 = Lote::porValores(run, QStringLiteral("Q_RegistroC140"), kIdNota, documentos);
    if (comTitulo) // unread: every document may have one
        *comTitulo = QList<bool>(documentos.size(), !c140);
    if (c140)
        for (qint64 ultimo = 0; !c140->q().eof(); c140->q().next()) {
            const qint64 ordem = c140->q()[QStringLiteral("efd_ordem")].asInteger();
            // Takes only the first row of each document. Rows with efd_ordem 1, 1, 3 fill
            // chaves[0] and chaves[2], and chaves[1] stays 0.
            if (ordem != ultimo) {
                chaves[ordem - 1] = c140->q()[QStringLiteral("CHAVE")].value();
                if (comTitulo)
                    (*comTitulo)[ordem - 1] = true;
            }
            ultimo = ordem;
        }
    return chaves;
}

} // namespace efd
