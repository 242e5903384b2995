#include "efd/engine/Lote.h"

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

// The query's text with the parameter replaced by an expression (a named parameter is ":NAME",
// never part of a "::" cast).
QString substitui(QString sql, const QString& param, const QString& expr)
{
    const QRegularExpression re(QStringLiteral("(?<![:\\w]):%1(?!\\w)").arg(QRegularExpression::escape(param)),
                                QRegularExpression::CaseInsensitiveOption);
    return sql.replace(re, expr);
}

// The child query, each parent's rows numbered in the query's own order.
QString numerada(const QString& sql)
{
    QString corpo = sql.trimmed();
    while (corpo.endsWith(u';'))
        corpo.chop(1);
    return QStringLiteral("(SELECT efd_x.*, row_number() OVER () efd_linha FROM (\n") + corpo + QStringLiteral("\n) efd_x) efd_q");
}

bool mesmoValor(const QVariant& pedido, const db::Field& f)
{
    if (pedido.typeId() == QMetaType::QString) // a value passed as its exact text
        return pedido.toString().isEmpty() ? f.isNull() : (!f.isNull() && f.rawText() == pedido.toString());
    if (!pedido.isValid() || pedido.isNull())
        return f.isNull();
    return !f.isNull() && f.value() == pedido;
}

} // namespace

Lote::~Lote()
{
    if (m_q)
        m_q->close();
}

std::unique_ptr<Lote> Lote::porValores(Generator& run, const QString& name, const QString& param,
                                       const QVariantList& values)
{
    if (values.isEmpty())
        return nullptr;
    // One array of the type each value would be bound with on its own.
    bool numeric = false, int8 = false;
    QStringList elementos;
    elementos.reserve(values.size());
    for (const QVariant& v : values) {
        const db::Bound b = db::bindVariant(v);
        if (!b.data) {
            elementos << QStringLiteral("NULL");
            continue;
        }
        if (b.type == kNumeric)
            numeric = true;
        else if (b.type == kInt8)
            int8 = true;
        else if (b.type != kInt4)
            return nullptr;
        elementos << QString::fromLatin1(*b.data);
    }
    const QString tipo = numeric ? QStringLiteral("numeric") : int8 ? QStringLiteral("int8") : QStringLiteral("int4");
    const QString sql = QStringLiteral("SELECT efd_q.*, efd_d.efd_valor, efd_d.efd_ordem, 0::bigint efd_pai\n"
                                       "  FROM unnest(CAST(:efd_lote_valores AS %1[])) WITH ORDINALITY efd_d(efd_valor, efd_ordem)\n"
                                       " CROSS JOIN LATERAL ")
                        + numerada(substitui(fiscal::sqlFromLayers(run.folders(), name), param, QStringLiteral("efd_d.efd_valor")))
                        + QStringLiteral("\n ORDER BY efd_d.efd_ordem, efd_q.efd_linha");
    std::unique_ptr<Lote> l(new Lote);
    l->m_param = param;
    l->m_values = values;
    if (!l->abre(run, name, sql.arg(tipo), {{QStringLiteral("efd_lote_valores"), u'{' + elementos.join(u',') + u'}'}}))
        return nullptr;
    return l;
}

std::unique_ptr<Lote> Lote::porPai(Generator& run, const QString& name, Lote& pai, const QHash<QString, QString>& colunas)
{
    QString filho = fiscal::sqlFromLayers(run.folders(), name);
    for (auto it = colunas.constBegin(); it != colunas.constEnd(); ++it) {
        if (!pai.q().findField(it.value()))
            return nullptr;
        filho = substitui(filho, it.key(), QStringLiteral("efd_p.\"%1\"").arg(it.value().toLower()));
    }
    const QString sql = QStringLiteral("SELECT efd_q.*, efd_p.efd_valor, efd_p.efd_ordem, efd_p.efd_linha efd_pai\n"
                                       "  FROM (\n")
                        + pai.m_sql + QStringLiteral("\n) efd_p\n CROSS JOIN LATERAL ") + numerada(filho)
                        + QStringLiteral("\n ORDER BY efd_p.efd_ordem, efd_p.efd_linha, efd_q.efd_linha");
    std::unique_ptr<Lote> l(new Lote);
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
    m_q = &q;
    m_ordem = q.findField(QStringLiteral("efd_ordem"));
    m_paiDaLinha = q.findField(QStringLiteral("efd_pai"));
    m_linha = q.findField(QStringLiteral("efd_linha"));
    return m_ordem && m_paiDaLinha && m_linha;
}

qint64 Lote::chave(const db::Field* f) const
{
    return m_q->eof() ? std::numeric_limits<qint64>::max() : f->asInteger();
}

void Lote::avanca(qint64 ordem, qint64 pai)
{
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
        if (extra.size() != 1 || extra.constBegin().key().compare(m_param, Qt::CaseInsensitive) != 0)
            return false;
        const QVariant v = extra.constBegin().value();
        qsizetype i = m_pos;
        while (i < m_values.size() && !(m_values[i] == v))
            ++i;
        if (i >= m_values.size())
            return false;
        m_pos = i + 1;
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
    avanca(m_pai->chave(m_pai->m_ordem), m_pai->chave(m_pai->m_linha));
    return true;
}

QVariantList valoresDaColuna(db::Query& q, const QString& column, const QVariant& seNulo)
{
    QVariantList out;
    for (q.first(); !q.eof(); q.next()) {
        const db::Field& f = q[column];
        out << (f.isNull() ? seNulo : f.value());
    }
    q.first();
    return out;
}

} // namespace efd
