#include "efd/engine/Cadastros.h"
#include "efd/engine/Lote.h"

#include "GlobalRoutines.h"
#include "InscricaoParticipante.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QRegularExpression>

namespace efd {

QVariant textoDoCadastro(db::Query& q, const QString& column)
{
    const db::Field& f = q.fieldByName(column);
    return f.isNull() ? QVariant() : QVariant(f.asString());
}

bool validarInscricaoEstadual(db::Connection& c)
{
    const QVariant v = c.selectValue(QStringLiteral("SELECT validar_inscricao_estadual FROM TRESK.CONFIG_TRESK"));
    bool ok = false;
    return !v.isNull() && v.toDouble(&ok) == 1 && ok;
}

void executaEConfirma(db::Connection& c, db::Query& q)
{
    q.execSql();
    if (c.inTransaction())
        c.commit();
}

namespace {

// The parameters of Q_Incluir_Inscricao_0150 after the registration, and the columns of
// Q_Inscricao_0150 they take.
const char* const kColunas0150[][2] = {
    {"TIPO_DEST", "tipo"},           {"ID_ENTIDADE_DEST", "cod_part"},      {"NOME_DEST", "nome"},
    {"CODIGO_PAIS_DEST", "cod_pais"}, {"CNPJ_DEST", "cnpj"},                 {"CPF_DEST", "cpf"},
    {"CODIGO_MUNICIPIO_DEST", "cod_mun"}, {"SUFRAMA_DEST", "suframa"},      {"LOGRADOURO_DEST", "END"},
    {"NUMERO_DEST", "num"},          {"BAIRRO_DEST", "bairro"},             {"CODIGO_CLIENTE", "codigo_cliente"},
};

// The layout's insert of one row ("insert ... values (...)") as the insert of every tuple in
// their order, each parameter read from the array of its values; empty when the text does not
// end in a VALUES list.
QString inclusaoDeTodas(const QString& umaLinha, const QStringList& params, const QStringList& arrays,
                        const QStringList& colunas)
{
    static const QRegularExpression values(QStringLiteral("\\bvalues\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    QString sql = umaLinha.trimmed();
    while (sql.endsWith(u';'))
        sql = sql.chopped(1).trimmed();
    QRegularExpressionMatch ultimo;
    for (auto it = values.globalMatch(sql); it.hasNext();)
        ultimo = it.next();
    if (!ultimo.hasMatch() || !sql.endsWith(u')'))
        return {};
    QString lista = sql.mid(ultimo.capturedEnd(), sql.size() - 1 - ultimo.capturedEnd());
    for (qsizetype p = 0; p < params.size(); ++p)
        lista = substituiParametro(lista, params[p], QStringLiteral("efd_d.") + colunas[p]);
    return sql.left(ultimo.capturedStart()) + QStringLiteral("select ") + lista
           + QStringLiteral("\n  from unnest(%1) with ordinality efd_d(%2, efd_ordem)\n order by efd_d.efd_ordem")
                 .arg(arrays.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", ")));
}

} // namespace

void incluiParticipante0150(db::Connection& c, db::Query& inclui, const QString& inscricao,
                            const std::function<QVariant(const QString&)>& valor)
{
    inclui.paramByName(QStringLiteral("INSCRICAO_ESTADUAL_DEST")).setAsString(inscricao);
    for (const auto& [parametro, coluna] : kColunas0150)
        inclui.paramByName(QString::fromLatin1(parametro)).setValue(valor(QString::fromLatin1(coluna)));
    executaEConfirma(c, inclui);
}

void preencheParticipantes0150(Generator& run, QString& inscricao, const EscolheInscricao& escolhe)
{
    inscricao.clear();
    db::Query& participantes = run.open(QStringLiteral("Q_Inscricao_0150"));
    QList<QVariantList> linhas; // the registration, then the columns of kColunas0150
    for (participantes.first(); !participantes.eof(); participantes.next()) {
        inscricao = escolhe(participantes[QStringLiteral("tipo")].asString(), participantes[QStringLiteral("origem")].asString(),
                            participantes[QStringLiteral("uf")].asString(), participantes[QStringLiteral("ie")].asString(),
                            participantes[QStringLiteral("id_entidade")].value());
        QVariantList linha{inscricao};
        for (const auto& [parametro, coluna] : kColunas0150)
            linha << textoDoCadastro(participantes, QString::fromLatin1(coluna));
        linhas << linha;
    }
    participantes.close();
    if (linhas.isEmpty())
        return;

    // All in one statement: one round trip, plan and run of the table's cleaning trigger in
    // place of one a participant. A layout text that cannot be turned so inserts them one by one.
    QStringList params{QStringLiteral("INSCRICAO_ESTADUAL_DEST")};
    for (const auto& [parametro, coluna] : kColunas0150)
        params << QString::fromLatin1(parametro);
    QStringList arrays, colunas;
    QVariantMap valores;
    // Texts all, as each value alone is bound (a column of nulls only included).
    const QString todas = emArrays(params.size(), linhas, arrays, colunas, valores, true)
                              ? inclusaoDeTodas(run.sqlOf(QStringLiteral("Q_Incluir_Inscricao_0150")), params, arrays, colunas)
                              : QString();
    if (!todas.isEmpty()) {
        run.connection().exec(todas, valores);
        if (run.connection().inTransaction())
            run.connection().commit();
        return;
    }
    db::Query& inclui = run.query(QStringLiteral("Q_Incluir_Inscricao_0150"));
    for (const QVariantList& linha : linhas) {
        qsizetype proxima = 1; // incluiParticipante0150 asks for the columns in kColunas0150's order
        incluiParticipante0150(run.connection(), inclui, linha[0].toString(),
                               [&](const QString&) { return linha[proxima++]; });
    }
}

QString escolheInscricaoDoCadastro(Generator& run, const QString& tipo, const QString& origem, const QString& uf,
                                   const QString& inscricao, const QVariant& idEntidade, bool leIsencao)
{
    return fiscal::escolheInscricaoParticipante(
        tipo, origem, uf, inscricao, [&] { return validarInscricaoEstadual(run.connection()); },
        fiscal::ValidaInscricaoEstadual,
        [&] {
            fiscal::InscricaoCadastrada c;
            db::Query& q = run.open(QStringLiteral("Q_entidade"), {{QStringLiteral("id_entidade"), idEntidade}});
            if (!q.isEmpty()) {
                c.uf = q[QStringLiteral("uf_st")].asString();
                if (leIsencao)
                    c.isenta = q[QStringLiteral("isento")].asInteger() == 1;
                c.inscricao = q[QStringLiteral("id_st")].asString();
            }
            return c;
        },
        [&] {
            if (!idEntidade.isNull())
                run.file().IncluirClausulaIN(7, QStringLiteral("I"), idEntidade.toDouble());
        });
}

} // namespace efd
