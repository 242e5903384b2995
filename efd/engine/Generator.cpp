#include "efd/engine/Generator.h"

#include "efd/engine/Lote.h"

#include "SqlCatalog.h"

namespace efd {

Generator::Generator(db::Connection& connection, QStringList sqlFolders)
    : m_conn(connection), m_folders(std::move(sqlFolders)), m_file(connection)
{
}

Generator::~Generator() = default;

bool Generator::hasQuery(const QString& name) const
{
    for (const QString& folder : m_folders)
        if (fiscal::sqlExists(folder + u'/' + name + QStringLiteral(".sql")))
            return true;
    return false;
}

QString Generator::folderOf(const QString& name) const
{
    for (const QString& folder : m_folders)
        if (fiscal::sqlExists(folder + u'/' + name + QStringLiteral(".sql")))
            return folder;
    return {};
}

db::Query& Generator::defineQuery(const QString& name, const QString& sql)
{
    auto it = m_queries.find(name);
    if (it != m_queries.end() && (*it)->sql() == sql)
        return **it;
    auto q = std::make_shared<db::Query>(m_conn, sql);
    q->objectName = name;
    m_queries.insert(name, q);
    return *q;
}

QString Generator::textoDaConsulta(const QString& name) const
{
    return fiscal::sqlFromLayers(m_folders, name);
}

db::Query& Generator::query(const QString& name)
{
    auto it = m_queries.find(name);
    if (it != m_queries.end())
        return **it;
    auto q = std::make_shared<db::Query>(m_conn, textoDaConsulta(name));
    q->objectName = name;
    q->prepared = true;
    m_queries.insert(name, q);
    return *q;
}

void Generator::setParam(const QString& name, const QVariant& value)
{
    m_params.insert(name.toLower(), value);
}

QVariant Generator::param(const QString& name) const
{
    return m_params.value(name.toLower());
}

db::Query& Generator::open(const QString& name, const QVariantMap& extra)
{
    db::Query& q = bind(name, extra);
    q.open();
    return q;
}

void Generator::prepare()
{
    m_prepared = true;
    if (m_preparation)
        m_preparation();
}

db::Query& Generator::bind(const QString& name, const QVariantMap& extra)
{
    if (!m_prepared)
        prepare();
    db::Query& q = query(name);
    q.close();
    for (db::Param& p : q.params()) {
        const QString key = p.name().toLower();
        bool found = false;
        for (auto e = extra.constBegin(); e != extra.constEnd(); ++e)
            if (e.key().compare(p.name(), Qt::CaseInsensitive) == 0) {
                p.setValue(e.value());
                found = true;
                break;
            }
        if (!found && m_params.contains(key))
            p.setValue(m_params.value(key));
    }
    return q;
}

int Generator::writeRecord(const QString& name, int n, const QString& code, const std::function<void()>& perRow,
                           const QVariantMap& extra)
{
    db::Query& q = open(name, extra);
    return m_file.writeGroup(q, n, code, perRow);
}

void Generator::writeOpener(const QString& name, const QString& code, bool temMovimento)
{
    m_file.startBlock();
    db::Query& q = open(name, {{QStringLiteral("tem_movimento"), temMovimento ? 1 : 0}});
    m_file.writeGroup(q, 2, code);
}

void Generator::writeNamed(db::Query& q, const QString& code, const QStringList& columns)
{
    QStringList campos;
    campos.reserve(columns.size());
    for (const QString& c : columns) {
        const db::Field* f = c.isEmpty() ? nullptr : q.findField(c);
        campos << ((f && !f->isNull()) ? f->asString() : QString());
    }
    m_file.writeAssembled(code, campos);
}

db::Query& Generator::writeAllNamed(const QString& name, const QString& code, const QStringList& columns,
                                    const QVariantMap& extra)
{
    db::Query& q = open(name, extra);
    for (q.first(); !q.eof(); q.next())
        writeNamed(q, code, columns);
    return q;
}

void Generator::storeCounts(const QStringList& codes)
{
    for (const QString& c : codes)
        m_file.storeCount(c);
}

bool umDe(const QString& modelo, std::initializer_list<const char*> modelos)
{
    for (const char* m : modelos)
        if (modelo == QLatin1String(m))
            return true;
    return false;
}

db::Query& Generator::principal(const QString& name)
{
    db::Query& q = query(name);
    if (!q.active())
        open(name);
    return q;
}

void Generator::filhos(const QString& name, int n, const QString& code, const QVariantMap& extra,
                       const std::function<void(db::Query&)>& perRow)
{
    if (Lote* l = loteDe(name); l && l->serve(extra)) {
        for (; l->linhaAtual(); l->q().next()) {
            m_file.writeRow(l->q(), n, code);
            if (perRow)
                perRow(l->q());
        }
        return;
    }
    db::Query& q = open(name, extra);
    for (q.first(); !q.eof(); q.next()) {
        m_file.writeRow(q, n, code);
        if (perRow)
            perRow(q);
    }
}

Lote* Generator::loteDe(const QString& name) const
{
    if (m_lotes.isEmpty())
        return nullptr;
    auto it = m_lotes.constFind(name);
    return it == m_lotes.constEnd() ? nullptr : it->get();
}

Lote* Generator::antecipa(const QString& name, const QString& param, const QVariantList& values)
{
    // A record the layout lacks is never asked for.
    std::shared_ptr<Lote> l = hasQuery(name) ? Lote::porValores(*this, name, param, values) : nullptr;
    m_lotes.remove(name);
    if (l)
        m_lotes.insert(name, l);
    return l.get();
}

Lote* Generator::antecipa(const QString& name, const QStringList& params, const QList<QVariantList>& tuplas)
{
    std::shared_ptr<Lote> l = hasQuery(name) ? Lote::porTuplas(*this, name, params, tuplas) : nullptr;
    m_lotes.remove(name);
    if (l)
        m_lotes.insert(name, l);
    return l.get();
}

Lote* Generator::antecipa(const QString& name, Lote* pai, const QHash<QString, QString>& colunas)
{
    std::shared_ptr<Lote> l = pai && hasQuery(name) ? std::shared_ptr<Lote>(Lote::porPai(*this, name, *pai, colunas)) : nullptr;
    m_lotes.remove(name);
    if (l)
        m_lotes.insert(name, l);
    return l.get();
}

void Generator::encerraAntecipadas()
{
    m_lotes.clear();
}

db::Query* Generator::escrevePrimeira(const QString& name, int n, const QVariantMap& extra)
{
    if (Lote* l = loteDe(name); l && l->serve(extra)) {
        if (!l->linhaAtual())
            return nullptr;
        m_file.writeRow(l->q(), n, name.right(4));
        return &l->q();
    }
    db::Query& q = open(name, extra);
    if (q.isEmpty())
        return nullptr;
    q.first();
    m_file.writeRow(q, n, name.right(4));
    return &q;
}

void Generator::storeCounts(std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        m_file.storeCount(QString::fromLatin1(code));
}

void Generator::fecha(std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        query(QStringLiteral("Q_Registro") + QString::fromLatin1(code)).close();
}

} // namespace efd
