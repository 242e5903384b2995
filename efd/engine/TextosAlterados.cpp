#include "efd/engine/TextosAlterados.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace efd {

namespace {

struct Alteracoes {
    std::vector<textfile::TextChange> lista;
    qint64 total = 0;
};

std::map<const db::Connection*, Alteracoes>& porConexao()
{
    static std::map<const db::Connection*, Alteracoes> m;
    return m;
}

QString quoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString tipoSql(db::FieldType t)
{
    switch (t) {
    case db::FieldType::Numeric: return QStringLiteral("numeric");
    case db::FieldType::Integer: return QStringLiteral("bigint");
    case db::FieldType::Float: return QStringLiteral("double precision");
    case db::FieldType::Boolean: return QStringLiteral("boolean");
    case db::FieldType::Date: return QStringLiteral("date");
    case db::FieldType::DateTime: return QStringLiteral("timestamp");
    default: return QStringLiteral("text");
    }
}

// How the report shows what changed; the column is narrow.
QString tipos(unsigned kinds)
{
    QStringList t;
    if (kinds & textfile::DelimiterReplaced)
        t << QStringLiteral("|");
    if (kinds & textfile::ControlReplaced)
        t << QStringLiteral("Controle");
    if (kinds & textfile::Approximated)
        t << QStringLiteral("Acento");
    if (kinds & textfile::Unmapped)
        t << QStringLiteral("?");
    return t.join(u' ');
}

QString detalhe(const textfile::TextChange& c)
{
    QString d = QStringLiteral("Registro ") + (c.record.isEmpty() ? QStringLiteral("?") : c.record);
    if (c.field >= 0)
        d += QStringLiteral(", campo %1").arg(c.field + 1, 2, 10, QLatin1Char('0'));
    return d;
}

// The text as it stood, on one line of the report.
QString legivel(const QString& texto)
{
    QString t = texto;
    for (QChar& ch : t)
        if (ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() <= 0x9F) || ch == QChar(0x2028)
            || ch == QChar(0x2029))
            ch = u' ';
    return t.trimmed();
}

QByteArray comoJson(const std::vector<textfile::TextChange>& lista)
{
    QJsonArray linhas;
    qint64 ordem = 0;
    for (const textfile::TextChange& c : lista) {
        QJsonObject o;
        o[QStringLiteral("ordem")] = ++ordem;
        o[QStringLiteral("linha")] = c.line;
        o[QStringLiteral("texto")] = legivel(c.text);
        o[QStringLiteral("detalhe")] = detalhe(c);
        o[QStringLiteral("tipo")] = tipos(c.kinds);
        linhas.append(o);
    }
    return QJsonDocument(linhas).toJson(QJsonDocument::Compact);
}

} // namespace

void guardaTextosAlterados(const db::Connection& connection, const textfile::TaxFile& file)
{
    Alteracoes& a = porConexao()[&connection];
    a.lista = file.changes();
    a.total = file.changeCount();
}

void esqueceTextosAlterados(const db::Connection& connection)
{
    porConexao().erase(&connection);
}

const std::vector<textfile::TextChange>& textosAlterados(const db::Connection& connection)
{
    static const std::vector<textfile::TextChange> nenhum;
    const auto it = porConexao().find(&connection);
    return it == porConexao().end() ? nenhum : it->second.lista;
}

void incluiTextosAlterados(db::Query& inscricao)
{
    const std::vector<textfile::TextChange>& lista = textosAlterados(inscricao.connection());
    if (lista.empty())
        return;
    if (inscricao.sql().contains(QLatin1String("efd_secao_alterados"))) {
        // a report query of the run already listing them: only the list is new
        inscricao.close();
        inscricao.paramByName(QStringLiteral("textos_alterados")).setAsString(QString::fromUtf8(comoJson(lista)));
        inscricao.open();
        return;
    }
    // The section's value of each report column, by the column's name; the others stay empty.
    const QHash<QString, QString> valores{
        {QStringLiteral("relatorio"),
         QStringLiteral("'Textos alterados na gravação do arquivo (\"|\", quebras de linha, caracteres fora do "
                        "Windows-1252)'")},
        {QStringLiteral("coluna_codigo"), QStringLiteral("'Linha'")},
        {QStringLiteral("coluna_nome"), QStringLiteral("'Texto'")},
        {QStringLiteral("coluna_detalhe"), QStringLiteral("'Registro e campo'")},
        {QStringLiteral("coluna_uf"), QStringLiteral("'Alteração'")},
        {QStringLiteral("codigo"), QStringLiteral("a.linha")},
        {QStringLiteral("nome"), QStringLiteral("a.texto")},
        {QStringLiteral("rg_inscricao"), QStringLiteral("a.detalhe")},
        {QStringLiteral("uf"), QStringLiteral("a.tipo")},
        {QStringLiteral("contador"), QStringLiteral("1")},
    };
    QStringList colunas, daSecao;
    for (int i = 0; i < inscricao.fieldCount(); ++i) {
        const db::Field& f = inscricao.field(i);
        colunas << quoted(f.fieldName());
        const QString v = valores.value(f.fieldName().toLower(), QStringLiteral("null"));
        daSecao << QStringLiteral("cast(%1 as %2)").arg(v, tipoSql(f.dataType()));
    }
    const QString original = inscricao.sql();
    // The report's own rows keep their order; the section comes after them.
    inscricao.setSql(QStringLiteral("select %1 from (\n"
                                    "select r.*, 0 as efd_secao_alterados, row_number() over () as efd_ordem_alterados\n"
                                    "  from (\n%2\n) r\n"
                                    "union all\n"
                                    "select %3, 1, a.ordem\n"
                                    "  from jsonb_to_recordset(cast(:textos_alterados as jsonb))\n"
                                    "       as a(ordem bigint, linha numeric, texto text, detalhe text, tipo text)\n"
                                    ") u order by efd_secao_alterados, efd_ordem_alterados")
                         .arg(colunas.join(QStringLiteral(", ")), original, daSecao.join(QStringLiteral(", "))));
    inscricao.paramByName(QStringLiteral("textos_alterados")).setAsString(QString::fromUtf8(comoJson(lista)));
    inscricao.open();
}

} // namespace efd
