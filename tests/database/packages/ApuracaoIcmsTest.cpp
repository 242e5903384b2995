// The ICMS computation and the state funds of package pkg_apuracao_icms, read back as the ICMS/IPI
// summary and the fund pages read them: automatic adjustment lines of the period.

#include "PackageFixture.h"

#include <QStringList>

namespace {

using pkgtest::PackageTest;
using pkgtest::Row;

const QDate kMaio(2025, 5, 1);
const QDate kFimMaio(2025, 5, 31);

QVariantMap cols(std::initializer_list<std::pair<const char*, QVariant>> list)
{
    QVariantMap m;
    for (const auto& [k, v] : list)
        m.insert(QString::fromLatin1(k), v);
    return m;
}

class ApuracaoIcms : public PackageTest {
protected:
    // The automatic lines of a period, one text per line: "history/kind/value", the kind being the
    // line's TIPO_AJUSTE, or its origin for the funds' lines.
    QStringList automaticLines(qint64 id)
    {
        const db::Result r = conn->exec(QStringLiteral(
                                            "select id_historico_icms || '/' || coalesce(tipo_ajuste, origem) || '/' || valor"
                                            "  from tresk_fis.apuracao_icms_item"
                                            " where id_apuracao_icms = :id and automatico = 1"
                                            "   and id_apuracao_icms_item_parcial is null"
                                            " order by id_historico_icms, coalesce(tipo_ajuste, origem), valor"),
                                        {{QStringLiteral("id"), id}});
        QStringList out;
        for (int i = 0; i < r.rows(); ++i)
            out << r.text(i, 0);
        return out;
    }
};

// Debits 1000, credits 400, ICMS deductions 700: debit balance 600, nothing to pay, 100 carried
// forward. The debits come from two companies of one group; a use-and-consumption entry of the
// sister company shows 50 of ICMS that gives no credit, which the computation reverses, so the
// balances stay those of the 400 that do.
TEST_F(ApuracaoIcms, DebitsCreditsAndDeductionsOfAGroup)
{
    docs->company(901, QStringLiteral("MS"), QStringLiteral("90100000000101"), QStringLiteral("901000001"));
    docs->company(902, QStringLiteral("MS"), QStringLiteral("90100000000101"), QStringLiteral("901000001"));
    docs->item(docs->exit(901, QDate(2025, 5, 3), 1, QStringLiteral("MS")), 5102,
               cols({{"total_item", 3529.41}, {"cst_icms", 0}, {"base_calculo_icms", 3529.41}, {"aliquota_icms", 17},
                     {"valor_icms", 600.00}}));
    docs->item(docs->exit(902, QDate(2025, 5, 9), 1, QStringLiteral("SP")), 6102,
               cols({{"total_item", 3333.33}, {"cst_icms", 0}, {"valor_icms", 400.00}}));
    // cancelled: counts as nothing
    docs->item(docs->exit(901, QDate(2025, 5, 10), 1, QStringLiteral("MS"), cols({{"situacao", "C"}})), 5102,
               cols({{"total_item", 5000}, {"cst_icms", 0}, {"valor_icms", 850.00}}));
    docs->item(docs->entry(901, QDate(2025, 5, 12), 1, QStringLiteral("MS")), 1102,
               cols({{"total_item", 2352.94}, {"cst_icms", 0}, {"valor_icms", 400.00}}));
    docs->item(docs->entry(902, QDate(2025, 5, 14), 2, QStringLiteral("PR")), 2556,
               cols({{"total_item", 416.67}, {"cst_icms", 0}, {"valor_icms", 50.00}}));
    // a cancelled use-and-consumption entry reverses nothing
    docs->item(docs->entry(902, QDate(2025, 5, 15), 2, QStringLiteral("PR"), cols({{"situacao", "C"}})), 2556,
               cols({{"total_item", 1000}, {"cst_icms", 0}, {"valor_icms", 120.00}}));

    const qint64 id = period(901, kMaio, kFimMaio);
    const qint64 deducao = handLine(id, 8, 700.00); // E/0, entered by hand

    gerarApuracaoIcms(901, kMaio, kFimMaio, id);
    EXPECT_EQ(automaticLines(id).join(u' '), QStringLiteral("50/EC/50.00"));

    Row s = icmsSummary(901, kMaio, kFimMaio, id);
    EXPECT_EQ(s["debito"], QStringLiteral("1000.00"));
    EXPECT_EQ(s["credito"], QStringLiteral("450.00"));
    EXPECT_EQ(s["estornos_credito"], QStringLiteral("50.00"));
    EXPECT_EQ(s["deducao"], QStringLiteral("700.00"));
    EXPECT_EQ(s["total_debito"], QStringLiteral("1050.00"));
    EXPECT_EQ(s["total_credito"], QStringLiteral("450.00"));
    EXPECT_EQ(s["saldo_devedor"], QStringLiteral("600.00"));
    EXPECT_EQ(s["imposto_recolher"], QStringLiteral("0.00"));
    EXPECT_EQ(s["saldo_credor_transportar"], QStringLiteral("100.00"));

    // A second run replaces its own line and leaves the hand-entered one.
    const QString primeira = value(QStringLiteral("select id_apuracao_icms_item from tresk_fis.apuracao_icms_item"
                                                  " where id_apuracao_icms = :id and automatico = 1"),
                                   {{QStringLiteral("id"), id}});
    gerarApuracaoIcms(901, kMaio, kFimMaio, id);
    EXPECT_EQ(automaticLines(id).join(u' '), QStringLiteral("50/EC/50.00"));
    EXPECT_NE(value(QStringLiteral("select id_apuracao_icms_item from tresk_fis.apuracao_icms_item"
                                   " where id_apuracao_icms = :id and automatico = 1"),
                    {{QStringLiteral("id"), id}}),
              primeira);
    EXPECT_EQ(value(QStringLiteral("select valor || '/' || origem || '/' || automatico from tresk_fis.apuracao_icms_item"
                                   " where id_apuracao_icms_item = :l"),
                    {{QStringLiteral("l"), deducao}}),
              QStringLiteral("700.00/M/0"));
    EXPECT_EQ(icmsSummary(901, kMaio, kFimMaio, id)["saldo_credor_transportar"], QStringLiteral("100.00"));

    // Without consolidation the sister company's entry is not this company's.
    gerarApuracaoIcms(901, kMaio, kFimMaio, id, 0, 0);
    EXPECT_TRUE(automaticLines(id).isEmpty());
}

// The hand-made month of the demo: company 3, March 2025. The debits are the ICMS of the taxed
// exits, the credits the ICMS of the entries that give credit, both summed here from the
// documents themselves; the summary shows all entries' ICMS as credits and the reversal of the
// use-and-consumption purchase 3102 beside them.
TEST_F(ApuracaoIcms, DemoMonthOfCompanyThree)
{
    const QDate ini(2025, 3, 1), fim(2025, 3, 31);
    const qint64 id = period(3, ini, fim, cols({{"saida_credito_registro_e110", 1}, {"devolucao_saida_credito_e110", 1},
                                                {"devolucao_saida_debito_e110", 1}, {"id_historico_icms", 2}}));
    const QVariantMap periodo = {{QStringLiteral("ini"), ini}, {QStringLiteral("fim"), fim}};
    apurarFeef(3, ini, fim, id);
    apurarFundersul(3, ini, fim, id);
    apurarFundeinfra(3, ini, fim, id, 0, QDate(2025, 4, 10));
    gerarApuracaoIcms(3, ini, fim, id);

    const QString debitos = value(QStringLiteral(
                                      "select sum(i.valor_icms)::numeric(15,2)"
                                      "  from tresk_nfe.nota_fiscal n"
                                      "  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal"
                                      "  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria"
                                      " where n.codigo_empresa = 3 and n.tipo_documento = 1 and n.situacao = 'A'"
                                      "   and c.livro_fiscal = 1 and n.data_emissao between :ini and :fim"
                                      "   and i.cst_icms % 100 in (0, 10, 20, 70, 90)"),
                                  periodo);
    // Credit: not use and consumption, fixed assets, resale under ST, electricity or
    // communication outside their credit cases.
    const QString creditos = value(QStringLiteral(
                                       "select sum(i.valor_icms)::numeric(15,2)"
                                       "  from tresk_nfe.nota_fiscal n"
                                       "  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal"
                                       "  join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria"
                                       " where n.codigo_empresa = 3 and n.tipo_documento = 0 and n.situacao = 'A'"
                                       "   and c.livro_fiscal = 1 and n.data_saida_entrada between :ini and :fim"
                                       "   and i.codigo_natureza_operacao not in (1556, 2556, 1551, 2551, 1403, 2403,"
                                       "                                          1253, 1303)"),
                                   periodo);
    EXPECT_EQ(debitos, QStringLiteral("312.90"));  // 3001 69.70, 3002 120, 3003 36, 3004 60, 3008 5.10, 3009 13.60, 3011 8.50
    EXPECT_EQ(creditos, QStringLiteral("346.10")); // 3101 135.80, 3103 102, 3104 6.80, 3105 42, 3106 59.50

    Row s = icmsSummary(3, ini, fim, id);
    EXPECT_EQ(s["debito"], debitos);
    EXPECT_EQ(s["credito"], QStringLiteral("406.10"));
    EXPECT_EQ(s["estornos_credito"], QStringLiteral("60.00"));
    EXPECT_EQ(value(QStringLiteral("select (cast(:c as numeric) - cast(:e as numeric))::numeric(15,2)"),
                    {{QStringLiteral("c"), s["credito"]}, {QStringLiteral("e"), s["estornos_credito"]}}),
              creditos);
    // The only automatic line: 3102's 60.00 under the demo's reversal history; no presumed credit,
    // no returns with presumed credit, no improper debits, and no fund of Mato Grosso do Sul
    // (FUNDERSUL) or of other states, since no item carries one.
    EXPECT_EQ(automaticLines(id).join(u' '), QStringLiteral("50/EC/60.00"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms = :id"),
                    {{QStringLiteral("id"), id}}),
              QStringLiteral("1"));
    // The previous month has no period: nothing carried in; the credits exceed the debits.
    EXPECT_EQ(s["saldo_anterior"], QStringLiteral("0.00"));
    EXPECT_EQ(s["imposto_recolher"], QStringLiteral("0.00"));
    EXPECT_EQ(s["saldo_devedor"], QStringLiteral("0.00"));
    EXPECT_EQ(s["saldo_credor_transportar"], QStringLiteral("33.20")); // 406.10 - (312.90 + 60.00)
}

// Presumed credit on exits and its undoing on returned sales, and improper debits, by the
// period's options.
TEST_F(ApuracaoIcms, PresumedCreditReturnedSalesAndImproperDebitsFollowThePeriodOptions)
{
    docs->company(905, QStringLiteral("MS"), QStringLiteral("90500000000101"), QStringLiteral("905000001"));
    const qint64 venda = docs->exit(905, QDate(2025, 5, 5), 1, QStringLiteral("MS"));
    docs->item(venda, 5102, cols({{"total_item", 1000}, {"cst_icms", 0}, {"valor_icms", 170}, {"valor_credito_presumido", 30},
                                  {"id_historico_cred_presumido", 6}, {"cod_ajuste_presumido_apuracao", "MS020099"}}));
    docs->item(venda, 5102, cols({{"total_item", 500}, {"cst_icms", 0}, {"valor_icms", 85}, {"valor_credito_presumido", 4.50}}));
    docs->item(venda, 5102, cols({{"total_item", 100}, {"cst_icms", 0}, {"valor_icms", 17},
                                  {"gera_estorno_debito_indevido", 1}, {"valor_estorno_debito_indevido", 12}}));
    docs->item(docs->entry(905, QDate(2025, 5, 20), 3, QStringLiteral("MS"), cols({{"finalidade_emissao", 4}})), 1202,
               cols({{"total_item", 200}, {"cst_icms", 0}, {"valor_icms", 34}, {"valor_credito_presumido", 10}}));

    struct Caso {
        int saidaE110, devCredito, devDebito;
        QVariant historico;
        const char* linhas;
    };
    const Caso casos[] = {
        // the item's own history and code, else the state's presumed-credit history; the
        // period's returns history books the undoing as another debit
        {1, 1, 1, 2, "2/CP/10.00 6/CP/4.50 6/CP/30.00 7/DI/12.00"},
        {0, 1, 0, {}, "7/DI/12.00 51/CP/10.00"}, // credit reversal of the returns
        {0, 0, 1, {}, "2/CP/10.00 7/DI/12.00"},  // another debit
        {0, 0, 0, {}, "7/DI/12.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        const qint64 id = period(905, kMaio, kFimMaio,
                                 cols({{"saida_credito_registro_e110", c.saidaE110},
                                       {"devolucao_saida_credito_e110", c.devCredito},
                                       {"devolucao_saida_debito_e110", c.devDebito},
                                       {"id_historico_icms", c.historico}}));
        gerarApuracaoIcms(905, kMaio, kFimMaio, id);
        EXPECT_EQ(automaticLines(id).join(u' '), QString::fromLatin1(c.linhas));
        conn->exec(QStringLiteral("delete from tresk_fis.apuracao_icms where id_apuracao_icms = :id"),
                   {{QStringLiteral("id"), id}});
    }

    // The item's code goes on its line; the summary takes the lines in their groups.
    const qint64 id = period(905, kMaio, kFimMaio, cols({{"saida_credito_registro_e110", 1}}));
    gerarApuracaoIcms(905, kMaio, kFimMaio, id);
    EXPECT_EQ(value(QStringLiteral("select codigo_ajuste from tresk_fis.apuracao_icms_item"
                                   " where id_apuracao_icms = :id and valor = 30"),
                    {{QStringLiteral("id"), id}}),
              QStringLiteral("MS020099"));
    Row s = icmsSummary(905, kMaio, kFimMaio, id);
    EXPECT_EQ(s["outros_creditos"], QStringLiteral("34.50"));
    EXPECT_EQ(s["estornos_debito"], QStringLiteral("12.00"));

    // A presumed credit booked under a deduction history counts among the deductions.
    docs->item(docs->exit(905, QDate(2025, 5, 6), 1, QStringLiteral("MS")), 5102,
               cols({{"total_item", 100}, {"cst_icms", 0}, {"valor_icms", 17}, {"valor_credito_presumido", 7},
                     {"id_historico_cred_presumido", 8}}));
    gerarApuracaoIcms(905, kMaio, kFimMaio, id);
    s = icmsSummary(905, kMaio, kFimMaio, id);
    EXPECT_EQ(s["deducao"], QStringLiteral("7.00"));
    EXPECT_EQ(s["outros_creditos"], QStringLiteral("34.50"));
}

// The rate difference of use-and-consumption entries becomes a line only when the company books
// it in the apportionment, as another debit or as an amount paid outside it.
TEST_F(ApuracaoIcms, RateDifferenceOfEntriesByTheCompanySwitches)
{
    struct Caso {
        int empresa, ajuste, extra;
        const char* outrosDebitos;
        const char* extraApuracao;
        const char* linhas;
    };
    const Caso casos[] = {
        {906, 0, 0, "0.00", "0.00", ""},
        {907, 1, 0, "25.00", "0.00", "1/DA/25.00"},
        {908, 0, 1, "0.00", "25.00", "9/DA/25.00"}, // the state's first extra-apportionment debit
        {909, 1, 1, "0.00", "25.00", "9/DA/25.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa);
        docs->company(c.empresa, QStringLiteral("MS"), QStringLiteral("9%1").arg(c.empresa), QStringLiteral("9%1").arg(c.empresa),
                      cols({{"gera_ajuste_difal_e110", c.ajuste}, {"gera_extra_apuracao_difal_e110", c.extra}}));
        docs->item(docs->entry(c.empresa, QDate(2025, 5, 11), 2, QStringLiteral("PR")), 2556,
                   cols({{"total_item", 500}, {"cst_icms", 0}, {"valor_icms", 60}, {"diferencial_aliquota_icms", 5},
                         {"base_calculo_icms_diferencial", 500}, {"valor_icms_diferencial", 25.009}}));
        const qint64 id = period(c.empresa, kMaio, kFimMaio);
        gerarApuracaoIcms(c.empresa, kMaio, kFimMaio, id);
        QStringList linhas = automaticLines(id);
        linhas.removeAll(QStringLiteral("50/EC/60.00"));
        EXPECT_EQ(linhas.join(u' '), QString::fromLatin1(c.linhas));
        Row s = icmsSummary(c.empresa, kMaio, kFimMaio, id);
        EXPECT_EQ(s["outros_debitos"], QString::fromLatin1(c.outrosDebitos));
        EXPECT_EQ(s["extra_apuracao"], QString::fromLatin1(c.extraApuracao));
    }
}

// Each fund for the companies of its state only, from the same kind of exit.
TEST_F(ApuracaoIcms, StateFundsOnlyForTheirState)
{
    docs->exec(QStringLiteral("insert into tresk_ven.categoria_ajustes_efd (id_categoria_ajustes_efd,"
                              "  sequencial_categoria_pedido, finalidade, uf, id_historico_icms, codigo_ajuste_doc_fiscal,"
                              "  aliquota)"
                              " values (9001, 1, 'FI', 'GO', 991, 'GO40000029', 1.65) on conflict do nothing"));
    struct Caso {
        int empresa;
        const char* uf;
        const char* linhas; // origin/value/due date of the automatic lines
    };
    const Caso casos[] = {
        {921, "MS", "U/30.00/2025-07-10"},
        {922, "MT", "F/15.00/"},  // 10% of 100 relieved + 50 presumed credit
        {923, "GO", "I/16.50/2025-07-15"}, // 1.65% of the operation's 1000, due date as passed
        {924, "SP", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.uf);
        docs->company(c.empresa, QString::fromLatin1(c.uf), QStringLiteral("9%1").arg(c.empresa),
                      QStringLiteral("9%1").arg(c.empresa));
        docs->exec(QStringLiteral("insert into tresk_ven.parametros (codigo_empresa, gerar_contribuicao_fundeinfra,"
                                  " recolhimento_fundeinfra) values (:e, 1, 'A')"),
                   {{QStringLiteral("e"), c.empresa}});
        docs->item(docs->exit(c.empresa, QDate(2025, 6, 10), 1, QString::fromLatin1(c.uf)), 5102,
                   cols({{"total_item", 1000}, {"cst_icms", 20}, {"valor_icms", 70}, {"valor_desoneracao_icms", 100},
                         {"valor_credito_presumido", 50}, {"valor_fundersul", 30}}));
        // not counted: cancelled
        docs->item(docs->exit(c.empresa, QDate(2025, 6, 11), 1, QString::fromLatin1(c.uf), cols({{"situacao", "C"}})),
                   5102, cols({{"total_item", 9000}, {"valor_desoneracao_icms", 900}, {"valor_fundersul", 270}}));
        const qint64 id = period(c.empresa, QDate(2025, 6, 1), QDate(2025, 6, 30));
        apurarFeef(c.empresa, QDate(2025, 6, 1), QDate(2025, 6, 30), id);
        apurarFundersul(c.empresa, QDate(2025, 6, 1), QDate(2025, 6, 30), id);
        apurarFundeinfra(c.empresa, QDate(2025, 6, 1), QDate(2025, 6, 30), id, 0, QDate(2025, 7, 15));
        EXPECT_EQ(value(QStringLiteral("select string_agg(origem || '/' || valor || '/' || coalesce(data_vencimento::text, ''),"
                                       "                  ' ' order by origem)"
                                       "  from tresk_fis.apuracao_icms_item where id_apuracao_icms = :id and automatico = 1"),
                        {{QStringLiteral("id"), id}}),
                  QString::fromLatin1(c.linhas));
    }

    // FEEF and FUNDERSUL are paid outside the apportionment: the summary shows them there.
    const qint64 mt = value(QStringLiteral("select max(id_apuracao_icms) from tresk_fis.apuracao_icms where codigo_empresa = 922"))
                          .toLongLong();
    EXPECT_EQ(icmsSummary(922, QDate(2025, 6, 1), QDate(2025, 6, 30), mt)["extra_apuracao"], QStringLiteral("15.00"));
    const qint64 ms = value(QStringLiteral("select max(id_apuracao_icms) from tresk_fis.apuracao_icms where codigo_empresa = 921"))
                          .toLongLong();
    EXPECT_EQ(icmsSummary(921, QDate(2025, 6, 1), QDate(2025, 6, 30), ms)["extra_apuracao"], QStringLiteral("30.00"));
    // The FUNDERSUL page's due date, once the user has changed it, survives a new run.
    conn->exec(QStringLiteral("update tresk_fis.apuracao_icms_item set data_vencimento = date '2025-07-20'"
                              " where id_apuracao_icms = :id and origem = 'U'"),
               {{QStringLiteral("id"), ms}});
    apurarFundersul(921, QDate(2025, 6, 1), QDate(2025, 6, 30), ms);
    EXPECT_EQ(value(QStringLiteral("select string_agg(valor || '/' || data_vencimento, ' ') from tresk_fis.apuracao_icms_item"
                                   " where id_apuracao_icms = :id and origem = 'U'"),
                    {{QStringLiteral("id"), ms}}),
              QStringLiteral("30.00/2025-07-20"));
    // A company that does not contribute, or pays document by document, books no FUNDEINFRA.
    const qint64 go = value(QStringLiteral("select max(id_apuracao_icms) from tresk_fis.apuracao_icms where codigo_empresa = 923"))
                          .toLongLong();
    for (const char* ajuste : {"update tresk_ven.parametros set recolhimento_fundeinfra = 'O' where codigo_empresa = 923",
                               "update tresk_ven.parametros set recolhimento_fundeinfra = 'A',"
                               " gerar_contribuicao_fundeinfra = 0 where codigo_empresa = 923"}) {
        docs->exec(QString::fromLatin1(ajuste));
        apurarFundeinfra(923, QDate(2025, 6, 1), QDate(2025, 6, 30), go, 0, QDate(2025, 7, 15));
        EXPECT_EQ(value(QStringLiteral("select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms = :id"),
                        {{QStringLiteral("id"), go}}),
                  QStringLiteral("0"))
            << ajuste;
    }
    EXPECT_EQ(value(QStringLiteral("select pkg_apuracao_icms.calcula_vencimento_fundeinfra(923, date '2025-06-30')")),
              QStringLiteral("2025-07-10"));
    EXPECT_EQ(value(QStringLiteral("select pkg_apuracao_icms.calcula_vencimento_fundeinfra(:e, :d)"),
                    {{QStringLiteral("e"), 923.0}, {QStringLiteral("d"), QDate(2025, 12, 31)}}),
              QStringLiteral("2026-01-10"));
}

// A partial period books its own days under its own id, and its FUNDEINFRA lines also in the
// main period, linked to their source; the main period's own lines leave those days out, and
// the main summary adds both up.
TEST_F(ApuracaoIcms, PartialPeriodsAndTheirCopies)
{
    docs->company(931, QStringLiteral("GO"), QStringLiteral("93100000000101"), QStringLiteral("931000001"));
    docs->exec(QStringLiteral("insert into tresk_ven.parametros (codigo_empresa, gerar_contribuicao_fundeinfra,"
                              " recolhimento_fundeinfra) values (931, 1, 'A')"));
    docs->exec(QStringLiteral("insert into tresk_ven.categoria_ajustes_efd (id_categoria_ajustes_efd,"
                              "  sequencial_categoria_pedido, finalidade, uf, id_historico_icms, codigo_ajuste_doc_fiscal,"
                              "  aliquota)"
                              " values (9001, 1, 'FI', 'GO', 991, 'GO40000029', 1.65) on conflict do nothing"));
    docs->item(docs->exit(931, QDate(2025, 5, 5), 1, QStringLiteral("GO")), 5102, cols({{"total_item", 1000}}));
    docs->item(docs->exit(931, QDate(2025, 5, 20), 1, QStringLiteral("GO")), 5102, cols({{"total_item", 2000}}));
    docs->item(docs->entry(931, QDate(2025, 5, 6), 2, QStringLiteral("SP")), 2556,
               cols({{"total_item", 100}, {"cst_icms", 0}, {"valor_icms", 12}}));
    docs->item(docs->entry(931, QDate(2025, 5, 21), 2, QStringLiteral("SP")), 2556,
               cols({{"total_item", 250}, {"cst_icms", 0}, {"valor_icms", 30}}));

    const qint64 main = period(931, kMaio, kFimMaio);
    const qint64 parcial = period(931, kMaio, QDate(2025, 5, 15));
    linkPartial(main, parcial);
    const QDate fimParcial(2025, 5, 15);

    apurarFundeinfra(931, kMaio, fimParcial, main, parcial, QDate(2025, 6, 10));
    gerarApuracaoIcms(931, kMaio, fimParcial, main, parcial);
    EXPECT_EQ(automaticLines(parcial).join(u' '), QStringLiteral("991/I/16.50 992/EC/12.00"));
    const QString linhaParcial = value(QStringLiteral("select id_apuracao_icms_item from tresk_fis.apuracao_icms_item"
                                                      " where id_apuracao_icms = :id and origem = 'I'"),
                                       {{QStringLiteral("id"), parcial}});
    ASSERT_FALSE(linhaParcial.isEmpty());
    const QString copias = QStringLiteral(
        "select string_agg(valor || '/' || data_vencimento || '/' || (id_apuracao_icms_item_parcial = :fonte), ' ')"
        "  from tresk_fis.apuracao_icms_item where id_apuracao_icms = :id and id_apuracao_icms_item_parcial is not null");
    EXPECT_EQ(value(copias, {{QStringLiteral("id"), main}, {QStringLiteral("fonte"), linhaParcial}}),
              QStringLiteral("16.50/2025-06-10/true"));

    apurarFundeinfra(931, kMaio, kFimMaio, main, 0, QDate(2025, 6, 10));
    gerarApuracaoIcms(931, kMaio, kFimMaio, main);
    EXPECT_EQ(automaticLines(main).join(u' '), QStringLiteral("991/I/33.00 992/EC/30.00"));
    // The FUNDEINFRA page of the main period: its own line and the copy, 1.65% of the month.
    EXPECT_EQ(value(QStringLiteral("select sum(valor) from tresk_fis.apuracao_icms_item"
                                   " where id_apuracao_icms = :id and origem = 'I'"),
                    {{QStringLiteral("id"), main}}),
              QStringLiteral("49.50"));
    EXPECT_EQ(icmsSummary(931, kMaio, kFimMaio, main)["estornos_credito"], QStringLiteral("42.00"));

    // A new partial run replaces its copy as well.
    apurarFundeinfra(931, kMaio, fimParcial, main, parcial, QDate(2025, 6, 12));
    const QString novaLinha = value(QStringLiteral("select id_apuracao_icms_item from tresk_fis.apuracao_icms_item"
                                                   " where id_apuracao_icms = :id and origem = 'I'"),
                                    {{QStringLiteral("id"), parcial}});
    EXPECT_EQ(value(copias, {{QStringLiteral("id"), main}, {QStringLiteral("fonte"), novaLinha}}),
              QStringLiteral("16.50/2025-06-12/true"));
}

TEST_F(ApuracaoIcms, RefusesClosedOrForeignPeriodsAndMissingHistories)
{
    docs->company(941, QStringLiteral("RJ"), QStringLiteral("94100000000101"), QStringLiteral("941000001"));
    docs->item(docs->entry(941, QDate(2025, 5, 8), 2, QStringLiteral("SP")), 2556,
               cols({{"total_item", 100}, {"cst_icms", 0}, {"valor_icms", 12}}));
    const qint64 fechado = period(941, QDate(2025, 4, 1), QDate(2025, 4, 30),
                                  cols({{"usuario_fechamento", "FISCAL"}, {"data_fechamento", QDateTime(QDate(2025, 5, 5), QTime(9, 0))}}));
    const qint64 id = period(941, kMaio, kFimMaio);
    const qint64 outro = period(941, QDate(2025, 6, 1), QDate(2025, 6, 15));
    const QVariantMap f = {{QStringLiteral("f"), fechado}};
    for (const char* call : {"call pkg_apuracao_icms.gerar_apuracao_icms(941, '2025-04-01', '2025-04-30', :f, 0, 1)",
                             "call pkg_apuracao_icms.apurar_feef(941, '2025-04-01', '2025-04-30', :f, 0, 1)",
                             "call pkg_apuracao_icms.apurar_fundersul(941, '2025-04-01', '2025-04-30', :f, 0, 1)",
                             "call pkg_apuracao_icms.apurar_fundeinfra(941, '2025-04-01', '2025-04-30', :f, 0, null)",
                             "call pkg_apuracao_icms_st.apurar_icms_st(:f)", "call pkg_apuracao_difal.apurar_difal(:f)"}) {
        EXPECT_TRUE(failureOf(QString::fromLatin1(call), f).contains(QStringLiteral("fechada"))) << call;
    }
    // A partial id that is not one of the main period's.
    EXPECT_TRUE(failureOf(QStringLiteral("call pkg_apuracao_icms.gerar_apuracao_icms(941, '2025-06-01', '2025-06-15',"
                                         " :m, :p, 1)"),
                          {{QStringLiteral("m"), id}, {QStringLiteral("p"), outro}})
                    .contains(QStringLiteral("não pertence")));
    // A state without a history for the reversal stops the run instead of leaving it out.
    EXPECT_TRUE(failureOf(QStringLiteral("call pkg_apuracao_icms.gerar_apuracao_icms(941, '2025-05-01', '2025-05-31',"
                                         " :m, 0, 1)"),
                          {{QStringLiteral("m"), id}})
                    .contains(QStringLiteral("AJUSTE_AUTOMATICO_ICMS")));
}

} // namespace
