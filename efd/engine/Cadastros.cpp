#include "efd/engine/Cadastros.h"

#include "GlobalRoutines.h"
#include "InscricaoParticipante.h"
#include "db/Query.h"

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

void incluiParticipante0150(db::Connection& c, db::Query& inclui, const QString& inscricao,
                            const std::function<QVariant(const QString&)>& valor)
{
    static const char* const colunas[][2] = {
        {"TIPO_DEST", "tipo"},           {"ID_ENTIDADE_DEST", "cod_part"},      {"NOME_DEST", "nome"},
        {"CODIGO_PAIS_DEST", "cod_pais"}, {"CNPJ_DEST", "cnpj"},                 {"CPF_DEST", "cpf"},
        {"CODIGO_MUNICIPIO_DEST", "cod_mun"}, {"SUFRAMA_DEST", "suframa"},      {"LOGRADOURO_DEST", "END"},
        {"NUMERO_DEST", "num"},          {"BAIRRO_DEST", "bairro"},             {"CODIGO_CLIENTE", "codigo_cliente"},
    };
    inclui.paramByName(QStringLiteral("INSCRICAO_ESTADUAL_DEST")).setAsString(inscricao);
    for (const auto& [parametro, coluna] : colunas)
        inclui.paramByName(QString::fromLatin1(parametro)).setValue(valor(QString::fromLatin1(coluna)));
    executaEConfirma(c, inclui);
}

void preencheParticipantes0150(Generator& run, QString& inscricao, const EscolheInscricao& escolhe)
{
    inscricao.clear();
    db::Query& participantes = run.open(QStringLiteral("Q_Inscricao_0150"));
    db::Query& inclui = run.query(QStringLiteral("Q_Incluir_Inscricao_0150"));
    for (participantes.first(); !participantes.eof(); participantes.next()) {
        inscricao = escolhe(participantes[QStringLiteral("tipo")].asString(), participantes[QStringLiteral("origem")].asString(),
                            participantes[QStringLiteral("uf")].asString(), participantes[QStringLiteral("ie")].asString(),
                            participantes[QStringLiteral("id_entidade")].value());
        incluiParticipante0150(run.connection(), inclui, inscricao,
                               [&](const QString& coluna) { return textoDoCadastro(participantes, coluna); });
    }
    participantes.close();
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
