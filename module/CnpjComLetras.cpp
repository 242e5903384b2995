#include "CnpjComLetras.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "dialogs/Dialogs.h"

#include <QStringList>

#include <algorithm>

namespace fiscal {

namespace {

// Several companies of one file share their participants: each CNPJ is told once.
void acrescenta(std::vector<CnpjComLetras>& cnpjs, CnpjComLetras&& c)
{
    if (std::none_of(cnpjs.begin(), cnpjs.end(), [&](const CnpjComLetras& j) {
            return j.empresa == c.empresa && j.codigo == c.codigo && j.cnpj == c.cnpj;
        }))
        cnpjs.push_back(std::move(c));
}

// The rows of tresk_fis.cnpjs_com_letras or its EFD form (which adds the record).
void acrescentaLidos(std::vector<CnpjComLetras>& cnpjs, const db::Result& r)
{
    for (int i = 0; i < r.rows(); ++i)
        acrescenta(cnpjs, {r.text(i, 0) == QLatin1String("t"), r.text(i, 1), r.text(i, 2), r.text(i, 3),
                           r.columns() > 5 ? r.text(i, 5) : QString(), r.text(i, 4) == QLatin1String("t")});
}

// One line of the message for each entry of the kind asked for.
QString linhas(const std::vector<CnpjComLetras>& cnpjs, bool invalidos, const QString& campoEmpresa,
               const QString& campoParticipante)
{
    QString m;
    for (const CnpjComLetras& c : cnpjs)
        if (c.invalido == invalidos) {
            const bool escritorio = !c.empresa && c.registro == QLatin1String("0100");
            const QString quem = escritorio && c.codigo.isEmpty()
                                     ? QStringLiteral("Escritório de contabilidade do contador %1").arg(c.nome)
                                     : QStringLiteral("%1 %2 - %3")
                                           .arg(c.empresa     ? QStringLiteral("Empresa")
                                                : escritorio ? QStringLiteral("Escritório de contabilidade")
                                                             : QStringLiteral("Participante"),
                                                c.codigo, c.nome);
            m += QStringLiteral("\n%1, CNPJ %2: %3")
                     .arg(quem, c.cnpj,
                          !c.registro.isEmpty() ? QStringLiteral("campo CNPJ do registro ") + c.registro
                          : c.empresa          ? campoEmpresa
                                               : campoParticipante);
        }
    return m;
}

} // namespace

bool leiauteEfdAceitaCnpjComLetras(int leiaute) { return leiaute >= 20; }

std::vector<CnpjComLetras> cnpjsComLetras(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                                          const QDate& dataFinal)
{
    const db::Result r = connection.exec(
        QStringLiteral("SELECT empresa, codigo, nome, cnpj, invalido "
                       "FROM tresk_fis.cnpjs_com_letras(:codigo_empresa, :data_inicial, :data_final)"),
        {{QStringLiteral("codigo_empresa"), codigoEmpresa},
         {QStringLiteral("data_inicial"), dataInicial},
         {QStringLiteral("data_final"), dataFinal}});
    std::vector<CnpjComLetras> cnpjs;
    acrescentaLidos(cnpjs, r);
    return cnpjs;
}

QString mensagemCnpjComLetras(const std::vector<CnpjComLetras>& cnpjs, const QString& campoEmpresa,
                              const QString& campoParticipante, const QString& leiaute)
{
    const QString comLetras = linhas(cnpjs, false, campoEmpresa, campoParticipante);
    const QString invalidos = linhas(cnpjs, true, campoEmpresa, campoParticipante);
    QString m;
    if (!comLetras.isEmpty()) {
        m = QStringLiteral("CNPJ com letras em campo numérico do arquivo, que não o aceita:") + comLetras;
        // A file that refuses letters says why: its layout types the CNPJ as a number.
        m += leiaute.isEmpty() ? QStringLiteral("\nO leiaute do arquivo aceita somente CNPJ numérico.")
                               : QStringLiteral("\nO leiaute do arquivo %1 aceita somente CNPJ numérico.").arg(leiaute);
    }
    if (!invalidos.isEmpty())
        m += (m.isEmpty() ? QString() : QStringLiteral("\n"))
             + QStringLiteral("CNPJ inválido (dígitos verificadores ou caracteres que um CNPJ não tem):") + invalidos;
    return m + QStringLiteral("\nO arquivo não foi gerado.");
}

void recusaCnpjComLetras(db::Connection& connection, const QList<int>& empresas, const QDate& dataInicial,
                         const QDate& dataFinal, const QString& campoEmpresa, const QString& campoParticipante)
{
    std::vector<CnpjComLetras> cnpjs;
    for (int empresa : empresas)
        for (CnpjComLetras& c : cnpjsComLetras(connection, empresa, dataInicial, dataFinal))
            if (c.empresa || !campoParticipante.isEmpty())
                acrescenta(cnpjs, std::move(c));
    recusaCnpjsComLetras(cnpjs, campoEmpresa, campoParticipante);
}

void recusaCnpjsComLetras(const std::vector<CnpjComLetras>& cnpjs, const QString& campoEmpresa,
                          const QString& campoParticipante, const QString& leiaute)
{
    if (cnpjs.empty())
        return;
    dialogs::error(mensagemCnpjComLetras(cnpjs, campoEmpresa, campoParticipante, leiaute));
    db::abort();
}

void recusaCnpjComLetras(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                         const QDate& dataFinal, const QString& campoEmpresa, const QString& campoParticipante)
{
    recusaCnpjComLetras(connection, QList<int>{codigoEmpresa}, dataInicial, dataFinal, campoEmpresa,
                        campoParticipante);
}

void recusaCnpjComLetrasEfd(db::Connection& connection, int empresa, const QList<int>& empresasDoArquivo,
                            const QDate& dataInicial, const QDate& dataFinal, int idApuracaoIcms,
                            const Escritorio0100& escritorio, bool consumidoresC350)
{
    QStringList empresas;
    for (int e : empresasDoArquivo)
        empresas << QString::number(e);
    // The office as the run's 0100 line writes it, after the company and before the participants.
    const db::Result r = connection.exec(
        QStringLiteral("SELECT empresa, codigo, nome, cnpj, invalido, registro FROM ("
                       " SELECT empresa, cast(codigo as text) codigo, nome, cnpj, invalido, registro "
                       "   FROM tresk_fis.cnpjs_com_letras_efd(:codigo_empresa, "
                       "        cast(string_to_array(nullif(:empresas, ''), ',') as numeric[]), "
                       "        :data_inicial, :data_final, null, false, false, :consumidores)"
                       " UNION ALL"
                       " SELECT false, coalesce(cast(o.codigo_entidade as text), ''),"
                       "        coalesce(cast(o.nome as text), cast(:contador as text)), tresk.cnpj_listado(:cnpj_escritorio),"
                       "        tresk.cnpj_do_campo(:cnpj_escritorio, t.tipo) is null, '0100'"
                       "   FROM (SELECT coalesce(nullif(cast(:tipo_escritorio as text), ''), 'J') tipo) t"
                       "   LEFT JOIN tresk_fis.apuracao_icms a ON a.id_apuracao_icms = cast(nullif(:id_apuracao_icms, 0) as numeric)"
                       "   LEFT JOIN tresk_ven.entidade o ON o.id_entidade = a.id_entidade_escritorio"
                       "  WHERE tresk.participante_recusado(:cnpj_escritorio, t.tipo, false)) c "
                       "ORDER BY empresa DESC, registro, cast(nullif(codigo, '') as numeric) NULLS FIRST, cnpj"),
        {{QStringLiteral("codigo_empresa"), empresa},
         {QStringLiteral("empresas"), empresas.join(u',')},
         {QStringLiteral("data_inicial"), dataInicial},
         {QStringLiteral("data_final"), dataFinal},
         {QStringLiteral("id_apuracao_icms"), idApuracaoIcms},
         {QStringLiteral("contador"), escritorio.contador.trimmed()},
         {QStringLiteral("cnpj_escritorio"), escritorio.cnpj},
         {QStringLiteral("tipo_escritorio"), escritorio.tipo},
         {QStringLiteral("consumidores"), consumidoresC350}});
    std::vector<CnpjComLetras> cnpjs;
    acrescentaLidos(cnpjs, r);
    recusaCnpjsComLetras(cnpjs, QString(), QString());
}

} // namespace fiscal
