// What the registrations give the file: an accountant registered without e-mail leaves record
// 0100's obligatory field empty, and the run's inconsistency report names the field, the
// registration and the file's line; the account H010 names without a chosen one is declared by
// record 0500 when the chart has it.
#include "GeraDemo.h"
#include "Validador.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/TextosAlterados.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using validacao::Periodo;

const QString kSecaoVazios = QStringLiteral("Campos Obrigatórios sem Valor no Cadastro (gravados vazios no arquivo)");
const QString kSecaoNumericos =
    QStringLiteral("Campos Numéricos com Outros Caracteres no Cadastro (gravados só os dígitos no arquivo)");

struct Linha {
    QString secao, codigo, nome, detalhe;
};

// The rows of a section that the run adds to an inconsistency report of the usual columns (any
// layout's report takes them the same way).
QList<Linha> relatorio(const QString& secao)
{
    db::Query q(fiscal::database(), QStringLiteral(
        "select cast(null as text) \"RELATORIO\", cast(null as text) \"COLUNA_CODIGO\", "
        "cast(null as text) \"COLUNA_NOME\", cast(null as text) \"COLUNA_DETALHE\", cast(null as text) \"COLUNA_UF\", "
        "cast(null as text) \"CODIGO\", cast(null as text) \"NOME\", cast(null as text) \"RG_INSCRICAO\", "
        "cast(null as text) \"UF\", cast(null as bigint) \"CONTADOR\" where false"));
    q.open();
    efd::incluiTextosAlterados(q);
    QList<Linha> l;
    for (q.first(); !q.eof(); q.next())
        if (q.field(0).asString() == secao)
            l << Linha{q.field(0).asString(), q.fieldByName(QStringLiteral("CODIGO")).asString(),
                       q.fieldByName(QStringLiteral("NOME")).asString(),
                       q.fieldByName(QStringLiteral("RG_INSCRICAO")).asString()};
    return l;
}

// The 1-based line of the first record of the type, 0 when none.
int primeira(const QStringList& linhas, const QString& registro)
{
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith(u'|' + registro + u'|'))
            return static_cast<int>(i) + 1;
    return 0;
}

class ContadorSemEmail : public validacao::ComModulo {};

TEST_F(ContadorSemEmail, O0100VazioVaiAoRelatorioDeInconsistencias)
{
    // One period of company 24 in each layout, 002 to 021 (and its September 2012 one).
    const QList<Periodo> lista = validacao::periodosOnde(QStringLiteral("codigo_empresa = 24 and tipo = 'P'"));
    ASSERT_GE(lista.size(), 18);
    QTemporaryDir dir;
    const auto linha0100 = [](const QStringList& linhas) { return primeira(linhas, QStringLiteral("0100")); };

    // Registered with e-mail (the office's for 002 to 004, else the accountant's own entity):
    // the field is filled and the report says nothing.
    for (const Periodo& p : {lista.first(), lista.last()}) {
        SCOPED_TRACE(p.leiaute);
        const QString path = dir.filePath(QStringLiteral("com-%1.txt").arg(p.id));
        dialogs::RecordingService dialogs;
        validacao::gera(p, path);
        const QStringList linhas = validacao::linhasDe(path);
        const int n = linha0100(linhas);
        ASSERT_GT(n, 0);
        EXPECT_FALSE(linhas[n - 1].split(u'|').value(13).isEmpty()) << linhas[n - 1].toStdString();
        EXPECT_TRUE(relatorio(kSecaoVazios).isEmpty());
    }

    // Neither the accountant nor the office has one.
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.configuracao_exercicio set email_escritorio_contabil = null, contador_email = null "
        " where codigo_empresa = 24;"
        "update tresk_ven.entidade set e_mail = null "
        " where id_entidade = 150 or tresk.so_numero(cpf_cnpj) = '38461729013'"));
    QSet<int> leiautes;
    for (const Periodo& p : lista) {
        SCOPED_TRACE(QStringLiteral("layout %1, period %2").arg(p.leiaute).arg(p.id).toStdString());
        const QString path = dir.filePath(QStringLiteral("sem-%1.txt").arg(p.id));
        dialogs::RecordingService dialogs;
        validacao::gera(p, path);
        leiautes.insert(p.leiaute);
        const QStringList linhas = validacao::linhasDe(path);
        const int n = linha0100(linhas);
        ASSERT_GT(n, 0);
        const QStringList campos = linhas[n - 1].split(u'|');
        ASSERT_EQ(campos.size(), 16) << linhas[n - 1].toStdString();
        EXPECT_EQ(campos.value(13), QString()) << linhas[n - 1].toStdString();
        const QList<Linha> r = relatorio(kSecaoVazios);
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0].codigo.toInt(), n);
        EXPECT_EQ(r[0].nome, QStringLiteral("Contador MARCOS VINICIUS DE ALMEIDA"));
        EXPECT_EQ(r[0].detalhe, QStringLiteral("Registro 0100, campo 13 (EMAIL)"));
    }
    EXPECT_EQ(leiautes.size(), 20);
}

// The demo's June 2026 of company 1 issues three NF-e in contingency under the authorisation
// "FSDA-MS-2026/0042". NUM_AUT of record 1700 is numeric: every layout that writes the record
// (each family of its queries and writers) writes the digits, and the run's inconsistency report
// names the registered text, the field and the line; an authorisation of blanks is written "0"
// and not reported.
TEST_F(ContadorSemEmail, Autorizacao1700SoComDigitosEOTextoNoRelatorio)
{
    // Company 24 has a period in every layout: the three documents move to it, into the month
    // of the layout's period.
    const auto noPeriodo = [](int empresa, const QDate& inicio) {
        fiscaltest::adminExec(QStringLiteral(
            "update tresk_nfe.nota_fiscal set codigo_empresa = %1, data_emissao = date '%2',"
            " data_saida_entrada = case when data_saida_entrada is not null then date '%2' end"
            " where id_nota_fiscal between 180011 and 180013")
                                  .arg(empresa)
                                  .arg(inicio.addDays(21).toString(Qt::ISODate)));
    };
    QMap<int, Periodo> porLeiaute;
    for (const Periodo& p : validacao::periodosOnde(QStringLiteral("codigo_empresa = 24 and tipo = 'P'")))
        if (!porLeiaute.contains(p.leiaute))
            porLeiaute.insert(p.leiaute, p);
    QTemporaryDir dir;
    for (const int leiaute : {3, 4, 9, 13, 16, 19}) {
        SCOPED_TRACE(leiaute);
        ASSERT_TRUE(porLeiaute.contains(leiaute));
        const Periodo p = porLeiaute.value(leiaute);
        noPeriodo(24, p.inicio);
        const QString path = dir.filePath(QStringLiteral("1700-%1.txt").arg(leiaute));
        dialogs::RecordingService dialogs;
        ASSERT_NO_THROW(validacao::gera(p, path)) << dialogs.texts().join(u'|').toStdString();
        const QStringList linhas = validacao::linhasDe(path);
        const int n = primeira(linhas, QStringLiteral("1700"));
        ASSERT_GT(n, 0);
        EXPECT_EQ(linhas[n - 1].split(u'|').value(8), QStringLiteral("20260042")) << linhas[n - 1].toStdString();
        const QList<Linha> r = relatorio(kSecaoNumericos);
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0].codigo.toInt(), n);
        EXPECT_EQ(r[0].nome, QStringLiteral("Autorização FSDA-MS-2026/0042"));
        EXPECT_EQ(r[0].detalhe, QStringLiteral("Registro 1700, campo 08 (NUM_AUT)"));

        // An authorisation registered as blanks is none: "0", as without parameters, and nothing
        // to report.
        fiscaltest::adminExec(QStringLiteral("update tresk_ven.parametros_nfe_contingencia set numero_autorizacao = '   '"
                                             " where id_param_nfe_contingencia = 181"));
        const QString embranco = dir.filePath(QStringLiteral("1700-branco-%1.txt").arg(leiaute));
        ASSERT_NO_THROW(validacao::gera(p, embranco)) << dialogs.texts().join(u'|').toStdString();
        const QStringList semAutorizacao = validacao::linhasDe(embranco);
        const int m = primeira(semAutorizacao, QStringLiteral("1700"));
        ASSERT_GT(m, 0);
        EXPECT_EQ(semAutorizacao[m - 1].split(u'|').value(8), QStringLiteral("0")) << semAutorizacao[m - 1].toStdString();
        EXPECT_EQ(semAutorizacao.filter(QStringLiteral("|1700|")).size(), linhas.filter(QStringLiteral("|1700|")).size());
        EXPECT_TRUE(relatorio(kSecaoNumericos).isEmpty());
        fiscaltest::adminExec(QStringLiteral(
            "update tresk_ven.parametros_nfe_contingencia set numero_autorizacao = 'FSDA-MS-2026/0042' "
            " where id_param_nfe_contingencia = 181"));
    }
    noPeriodo(1, QDate(2026, 6, 1));
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial,"
        " data_final, utiliza_data_averbacao_1100, considera_nota_cancelada_1100) values"
        " (99170, 1, 'P', 2026, 6, date '2026-06-01', date '2026-06-30', 0, 0)"));
    // A numeric authorisation is written as registered and not reported.
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_ven.parametros_nfe_contingencia set numero_autorizacao = '0042' where id_param_nfe_contingencia = 181"));
    const QString path = dir.filePath(QStringLiteral("1700-numerica.txt"));
    dialogs::RecordingService dialogs;
    validacao::gera(Periodo{99170, 1, QDate(2026, 6, 1), QDate(2026, 6, 30), 19}, path);
    const QStringList linhas = validacao::linhasDe(path);
    const int n = primeira(linhas, QStringLiteral("1700"));
    ASSERT_GT(n, 0);
    EXPECT_EQ(linhas[n - 1].split(u'|').value(8), QStringLiteral("0042"));
    EXPECT_TRUE(relatorio(kSecaoNumericos).isEmpty());
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_ven.parametros_nfe_contingencia set numero_autorizacao = 'FSDA-MS-2026/0042' "
        " where id_param_nfe_contingencia = 181;"
        "delete from tresk_fis.apuracao_icms where id_apuracao_icms = 99170"));
}

// Block H without a chosen account: H010 names "246" in every layout. Once the company's chart
// has an account of that number, record 0500 declares it from 005 on (002 and 003 write no 0500,
// 004 only the CIAP accounts); before, no 0500 line names it.
TEST_F(ContadorSemEmail, ContaDoH010SemEscolhaDeclaradaNo0500)
{
    const QList<Periodo> lista
        = validacao::periodosOnde(QStringLiteral("id_apuracao_icms in (2401, 2403, 2404, 2407, 2409, 2415, 2418)"));
    ASSERT_EQ(lista.size(), 7);
    const validacao::Registros registros = validacao::carregaRegistros(QStringLiteral(REGISTROS_EFD));
    QTemporaryDir dir;
    for (const bool noPlano : {false, true}) {
        if (noPlano)
            fiscaltest::adminExec(QStringLiteral(
                "insert into tresk_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, "
                "       descricao, grupo_contas, ativa, data_criacao) "
                "values (7610, 24, '246', '1.1.4.01.0009', 'ESTOQUES DIVERSOS', '01', 1, date '2008-01-02')"));
        for (const Periodo& p : lista) {
            SCOPED_TRACE(QStringLiteral("layout %1%2").arg(p.leiaute).arg(noPlano ? ", in the chart" : "").toStdString());
            const QString path = dir.filePath(QStringLiteral("H-%1-%2.txt").arg(p.id).arg(noPlano));
            dialogs::RecordingService dialogs;
            validacao::gera(p, path, true);
            const QStringList linhas = validacao::linhasDe(path);
            const int h010 = primeira(linhas, QStringLiteral("H010"));
            ASSERT_GT(h010, 0);
            EXPECT_EQ(linhas[h010 - 1].split(u'|').value(10), QStringLiteral("246")) << linhas[h010 - 1].toStdString();
            const bool declara = noPlano && p.leiaute >= 5;
            EXPECT_EQ(linhas.filter(QStringLiteral("|0500|02012008|01|A|5|246|ESTOQUES DIVERSOS|")).size(),
                      declara ? 1 : 0);
            if (declara)
                for (const validacao::Falta& f : validacao::confere(linhas, registros))
                    if (f.tipo == validacao::Falta::SemDeclaracao)
                        ADD_FAILURE() << validacao::descreve(f).toStdString();
        }
    }
}

} // namespace
