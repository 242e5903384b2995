#include "efd/engine/TextosAlterados.h"

#include "efd/engine/EfdFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace efd {

namespace {

// An obligatory value the registrations leave the file without, or give in a form the field does
// not take: the report's section (its title and place), the file's line, the registration,
// record and field.
struct CampoVazio {
    QString secao;
    int linha;
    QString cadastro, detalhe;
    int numeroSecao = 2;
};

struct Alteracoes {
    std::vector<textfile::TextChange> lista;
    qint64 total = 0;
    std::vector<CampoVazio> vazios;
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

const QString kSecaoTextos =
    QStringLiteral("Textos alterados na gravação do arquivo (\"|\", quebras de linha, caracteres fora do Windows-1252)");
const QString kSecaoVazios = QStringLiteral("Campos Obrigatórios sem Valor no Cadastro (gravados vazios no arquivo)");
const QString kSecaoNumericos =
    QStringLiteral("Campos Numéricos com Outros Caracteres no Cadastro (gravados só os dígitos no arquivo)");

QJsonObject linhaDoRelatorio(qint64 ordem, int secao, const QString& relatorio, const QString& colunaNome,
                             const QString& colunaUf, qint64 linha, const QString& texto, const QString& detalhe,
                             const QString& tipo)
{
    QJsonObject o;
    o[QStringLiteral("ordem")] = ordem;
    o[QStringLiteral("secao")] = secao;
    o[QStringLiteral("relatorio")] = relatorio;
    o[QStringLiteral("coluna_nome")] = colunaNome;
    o[QStringLiteral("coluna_uf")] = colunaUf;
    o[QStringLiteral("linha")] = linha;
    o[QStringLiteral("texto")] = texto;
    o[QStringLiteral("detalhe")] = detalhe;
    o[QStringLiteral("tipo")] = tipo;
    return o;
}

QByteArray comoJson(const Alteracoes& a)
{
    QJsonArray linhas;
    qint64 ordem = 0;
    for (const textfile::TextChange& c : a.lista)
        linhas.append(linhaDoRelatorio(++ordem, 1, kSecaoTextos, QStringLiteral("Texto"), QStringLiteral("Alteração"),
                                       c.line, legivel(c.text), detalhe(c), tipos(c.kinds)));
    for (const CampoVazio& v : a.vazios)
        linhas.append(linhaDoRelatorio(++ordem, v.numeroSecao, v.secao, QStringLiteral("Cadastro"), QStringLiteral(" "),
                                       v.linha, v.cadastro, v.detalhe, QStringLiteral(" ")));
    return QJsonDocument(linhas).toJson(QJsonDocument::Compact);
}

const Alteracoes& alteracoes(const db::Connection& connection)
{
    static const Alteracoes nenhuma;
    const auto it = porConexao().find(&connection);
    return it == porConexao().end() ? nenhuma : it->second;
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
    return alteracoes(connection).lista;
}

void confereEmail0100(EfdFile& file, db::Query& contador)
{
    if (contador.isEmpty())
        return;
    contador.first();
    // every layout's query gives REG first and EMAIL as the thirteenth column
    if (!contador.field(12).asString().trimmed().isEmpty())
        return;
    // the 0100 line is the last one written
    porConexao()[&file.connection()].vazios.push_back(
        {kSecaoVazios, file.fileLines(), QStringLiteral("Contador ") + contador.field(1).asString().trimmed(),
         QStringLiteral("Registro 0100, campo 13 (EMAIL)")});
}

void confereNumAut1700(EfdFile& file, db::Query& registro1700)
{
    const QString cadastro = registro1700.fieldByName(QStringLiteral("num_aut_cadastro")).asString().trimmed();
    if (cadastro == registro1700.fieldByName(QStringLiteral("num_aut")).asString())
        return;
    // the 1700 line is the last one written
    porConexao()[&file.connection()].vazios.push_back({kSecaoNumericos, file.fileLines(),
                                                        QStringLiteral("Autorização ") + cadastro,
                                                        QStringLiteral("Registro 1700, campo 08 (NUM_AUT)"), 3});
}

void incluiTextosAlterados(db::Query& inscricao)
{
    const Alteracoes& a = alteracoes(inscricao.connection());
    if (a.lista.empty() && a.vazios.empty())
        return;
    const QString json = QString::fromUtf8(comoJson(a));
    if (inscricao.sql().contains(QLatin1String("efd_secao_alterados"))) {
        // a report query of the run already listing them: only the list is new
        inscricao.close();
        inscricao.paramByName(QStringLiteral("textos_alterados")).setAsString(json);
        inscricao.open();
        return;
    }
    // The section's value of each report column, by the column's name; the others stay empty.
    const QHash<QString, QString> valores{
        {QStringLiteral("relatorio"), QStringLiteral("a.relatorio")},
        {QStringLiteral("coluna_codigo"), QStringLiteral("'Linha'")},
        {QStringLiteral("coluna_nome"), QStringLiteral("a.coluna_nome")},
        {QStringLiteral("coluna_detalhe"), QStringLiteral("'Registro e campo'")},
        {QStringLiteral("coluna_uf"), QStringLiteral("a.coluna_uf")},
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
    // The report's own rows keep their order; the sections come after them.
    inscricao.setSql(QStringLiteral("select %1 from (\n"
                                    "select r.*, 0 as efd_secao_alterados, row_number() over () as efd_ordem_alterados\n"
                                    "  from (\n%2\n) r\n"
                                    "union all\n"
                                    "select %3, a.secao, a.ordem\n"
                                    "  from jsonb_to_recordset(cast(:textos_alterados as jsonb))\n"
                                    "       as a(ordem bigint, secao integer, relatorio text, coluna_nome text,\n"
                                    "            coluna_uf text, linha numeric, texto text, detalhe text, tipo text)\n"
                                    ") u order by efd_secao_alterados, efd_ordem_alterados")
                         .arg(colunas.join(QStringLiteral(", ")), original, daSecao.join(QStringLiteral(", "))));
    inscricao.paramByName(QStringLiteral("textos_alterados")).setAsString(json);
    inscricao.open();
}

} // namespace efd
