// The per-state apportionments of packages pkg_apuracao_icms_st and pkg_apuracao_difal, read back
// as the ICMS ST, DIFAL and FCP pages compute their columns from the rows and their lines.

#include "PackageFixture.h"

namespace {

using pkgtest::PackageTest;
using pkgtest::Row;

const QDate kAbril(2025, 4, 1);
const QDate kMaio(2025, 5, 1);
const QDate kFimMaio(2025, 5, 31);

QVariantMap cols(std::initializer_list<std::pair<const char*, QVariant>> list)
{
    QVariantMap m;
    for (const auto& [k, v] : list)
        m.insert(QString::fromLatin1(k), v);
    return m;
}

class PerState : public PackageTest {
protected:
    qint64 stLine(qint64 st, int history, double amount)
    {
        return conn
            ->selectValue(QStringLiteral("insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st, id_apuracao_icms,"
                                         "  id_historico_icms, valor)"
                                         " select a.id_apuracao_icms_st, a.id_apuracao_icms, :h, :v"
                                         "   from tresk_fis.apuracao_icms_st a where a.id_apuracao_icms_st = :st"
                                         " returning id_apuracao_icms_st_item"),
                          {{QStringLiteral("st"), st}, {QStringLiteral("h"), history}, {QStringLiteral("v"), amount}})
            .toLongLong();
    }
    qint64 stRow(qint64 periodId, const char* uf)
    {
        return value(QStringLiteral("select id_apuracao_icms_st from tresk_fis.apuracao_icms_st"
                                    " where id_apuracao_icms = :p and uf = :uf"),
                     {{QStringLiteral("p"), periodId}, {QStringLiteral("uf"), QString::fromLatin1(uf)}})
            .toLongLong();
    }
    qint64 difalRow(qint64 periodId, const char* uf, const char* origem)
    {
        return value(QStringLiteral("select id_apuracao_difal from tresk_fis.apuracao_difal"
                                    " where id_apuracao_icms = :p and uf = :uf and origem = :o"),
                     {{QStringLiteral("p"), periodId}, {QStringLiteral("uf"), QString::fromLatin1(uf)},
                      {QStringLiteral("o"), QString::fromLatin1(origem)}})
            .toLongLong();
    }
};

// One row per state withheld for, with what the ST page needs; the page's own example: debit
// 500, credit 200, deductions 400 give -100 to pay after deductions, a debit balance of 300 and
// no credit carried forward.
TEST_F(PerState, IcmsStRowsPerState)
{
    docs->company(911, QStringLiteral("MS"), QStringLiteral("91100000000101"), QStringLiteral("911000001"));
    // exits withholding as substitute, by the state of the tax
    docs->item(docs->exit(911, QDate(2025, 5, 10), 3, QStringLiteral("PR")), 6403,
               cols({{"total_item", 2000}, {"cst_icms", 10}, {"valor_icms", 240}, {"valor_icms_st", 500}}));
    docs->item(docs->exit(911, QDate(2025, 5, 25), 3, QStringLiteral("SP")), 6403,
               cols({{"total_item", 400}, {"cst_icms", 10}, {"valor_icms", 48}, {"valor_icms_st", 80}}));
    // not counted: cancelled, and the return of a purchase
    docs->item(docs->exit(911, QDate(2025, 5, 12), 3, QStringLiteral("PR"), cols({{"situacao", "C"}})), 6403,
               cols({{"total_item", 9000}, {"valor_icms_st", 999}}));
    docs->item(docs->exit(911, QDate(2025, 5, 13), 4, QStringLiteral("MS"), cols({{"finalidade_emissao", 4}})), 5202,
               cols({{"total_item", 100}, {"valor_icms_st", 7}}));
    // ST withheld for Paraná on goods received, credited there; ST withheld for the company's
    // own state on its purchases credits nothing
    docs->item(docs->entry(911, QDate(2025, 5, 14), 1, QStringLiteral("SP"), cols({{"uf_st", "PR"}})), 2102,
               cols({{"total_item", 1000}, {"valor_icms_st", 200}}));
    docs->item(docs->entry(911, QDate(2025, 5, 15), 1, QStringLiteral("SP")), 2403,
               cols({{"total_item", 300}, {"cst_icms", 10}, {"valor_icms", 21}, {"valor_icms_st", 40}}));
    // a customer in Rio Grande do Sul returns goods sold under ST
    const qint64 devolucao = docs->entry(911, QDate(2025, 5, 20), 3, QStringLiteral("RS"), cols({{"finalidade_emissao", 4}}));
    docs->item(devolucao, 2411, cols({{"total_item", 150}, {"valor_icms_st", 25}}));

    // April carried 10.00 of Santa Catarina forward.
    const qint64 abril = period(911, kAbril, QDate(2025, 4, 30));
    conn->exec(QStringLiteral("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf, saldo_credor_transportar)"
                              " values (:p, 'SC', 10), (:p, 'PR', 0)"),
               {{QStringLiteral("p"), abril}});

    const qint64 maio = period(911, kMaio, kFimMaio);
    apurarIcmsSt(maio);
    const QString linhas = QStringLiteral(
        "select string_agg(uf || ' ' || valor_saida || ' ' || valor_entrada || ' ' || valor_devolucao_icms_st"
        "                  || ' ' || saldo_credor_periodo_anterior, ', ' order by uf)"
        "  from tresk_fis.apuracao_icms_st where id_apuracao_icms = :p");
    EXPECT_EQ(value(linhas, {{QStringLiteral("p"), maio}}),
              QStringLiteral("PR 500.00 200.00 0.00 0.00, RS 0.00 0.00 25.00 0.00, SC 0.00 0.00 0.00 10.00, "
                             "SP 80.00 0.00 0.00 0.00"));

    // What the user adds on the page stays through a new run: lines, payment data, the row.
    const qint64 pr = stRow(maio, "PR");
    const qint64 sp = stRow(maio, "SP");
    stLine(pr, 24, 400.00); // deduction
    stLine(sp, 993, 15.00); // paid outside the apportionment
    conn->exec(QStringLiteral("update tresk_fis.apuracao_icms_st set id_tabela_obrigacao_icms = 2,"
                              " codigo_receita_efd = '100099', data_vencimento_recolher = date '2025-06-09'"
                              " where id_apuracao_icms_st = :st"),
               {{QStringLiteral("st"), pr}});
    apurarIcmsSt(maio);
    EXPECT_EQ(stRow(maio, "PR"), pr);
    EXPECT_EQ(value(QStringLiteral("select id_tabela_obrigacao_icms || ' ' || codigo_receita_efd || ' ' || data_vencimento_recolher"
                                   "  from tresk_fis.apuracao_icms_st where id_apuracao_icms_st = :st"),
                    {{QStringLiteral("st"), pr}}),
              QStringLiteral("2 100099 2025-06-09"));

    std::map<QString, Row> pagina = stPage(maio);
    ASSERT_EQ(pagina.size(), 4u);
    EXPECT_EQ(pagina["PR"]["imposto_recolher_icms"], QStringLiteral("-100.00"));
    EXPECT_EQ(pagina["PR"]["saldo_devedor_icms"], QStringLiteral("300.00"));
    EXPECT_EQ(pagina["PR"]["saldocr_trans_seguinte_icms"], QStringLiteral("0.00"));
    EXPECT_EQ(pagina["SP"]["extra"], QStringLiteral("15.00"));
    EXPECT_EQ(pagina["SP"]["outros_debitos"], QStringLiteral("0.00"));
    EXPECT_EQ(pagina["SP"]["imposto_recolher_icms"], QStringLiteral("80.00"));
    EXPECT_EQ(pagina["SC"]["saldocr_trans_seguinte_icms"], QStringLiteral("10.00"));
    EXPECT_EQ(pagina["RS"]["saldocr_trans_seguinte_icms"], QStringLiteral("25.00"));

    // A state left without figures or lines loses its row.
    docs->exec(QStringLiteral("update tresk_nfe.nota_fiscal set situacao = 'C' where id_nota_fiscal = :n"),
               {{QStringLiteral("n"), devolucao}});
    apurarIcmsSt(maio);
    EXPECT_EQ(value(QStringLiteral("select string_agg(uf, ' ' order by uf) from tresk_fis.apuracao_icms_st"
                                   " where id_apuracao_icms = :p"),
                    {{QStringLiteral("p"), maio}}),
              QStringLiteral("PR SC SP"));

    // A partial period from the first of the month: its own days, April's balance carried in.
    const qint64 parcial = period(911, kMaio, QDate(2025, 5, 15));
    linkPartial(maio, parcial);
    apurarIcmsSt(parcial);
    EXPECT_EQ(value(linhas, {{QStringLiteral("p"), parcial}}),
              QStringLiteral("PR 500.00 200.00 0.00 0.00, SC 0.00 0.00 0.00 10.00"));
}

// DIFAL and FCP rows per destination state, with the balances the pages read as stored: a row
// whose stored amount to pay is -80 shows nothing to pay, no debit balance and 80 carried.
TEST_F(PerState, DifalAndFcpRowsWithTheirStoredBalances)
{
    docs->company(912, QStringLiteral("MS"), QStringLiteral("91200000000101"), QStringLiteral("912000001"));
    docs->item(docs->exit(912, QDate(2025, 5, 7), 1, QStringLiteral("RJ"), cols({{"consumidor_final", 1}})), 6108,
               cols({{"total_item", 250}, {"cst_icms", 0}, {"valor_icms", 30}, {"valor_icms_inter_uf_destino", 20},
                     {"valor_combate_pobreza", 5}}));
    docs->item(docs->exit(912, QDate(2025, 5, 8), 1, QStringLiteral("SP"), cols({{"consumidor_final", 1}})), 6108,
               cols({{"total_item", 100}, {"cst_icms", 0}, {"valor_icms", 12}, {"valor_icms_inter_uf_destino", 8}}));
    docs->item(docs->exit(912, QDate(2025, 5, 9), 1, QStringLiteral("RJ"), cols({{"situacao", "G"}})), 6108,
               cols({{"total_item", 900}, {"valor_icms_inter_uf_destino", 72}, {"valor_combate_pobreza", 18}}));
    // the poverty fund of an internal sale is the own ICMS's, not a state row
    docs->item(docs->exit(912, QDate(2025, 5, 10), 1, QStringLiteral("MS"), cols({{"consumidor_final", 1}})), 5102,
               cols({{"total_item", 100}, {"cst_icms", 0}, {"valor_icms", 17}, {"valor_combate_pobreza", 3}}));
    // the return of an earlier sale to a consumer in Rio de Janeiro
    docs->item(docs->entry(912, QDate(2025, 5, 22), 3, QStringLiteral("RJ"), cols({{"finalidade_emissao", 4}})), 2202,
               cols({{"total_item", 1250}, {"cst_icms", 0}, {"valor_icms", 150}, {"valor_icms_inter_uf_destino", 100},
                     {"valor_combate_pobreza", 2}}));

    const qint64 maio = period(912, kMaio, kFimMaio);
    apurarDifal(maio);
    std::map<QString, Row> p = difalPages(maio);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p["RJ/D"]["debito"], QStringLiteral("20.00"));
    EXPECT_EQ(p["RJ/D"]["credito"], QStringLiteral("100.00"));
    EXPECT_EQ(p["RJ/D"]["imposto_recolher"], QStringLiteral("-80.00"));
    EXPECT_EQ(p["RJ/D"]["saldo_devedor"], QStringLiteral("0.00"));
    EXPECT_EQ(p["RJ/D"]["saldo_credor_transportar"], QStringLiteral("80.00"));
    EXPECT_EQ(p["RJ/D"]["imposto_recolher_difal"], QStringLiteral("0.00"));
    EXPECT_EQ(p["RJ/D"]["saldo_devedor_difal"], QStringLiteral("0.00"));
    EXPECT_EQ(p["RJ/D"]["saldocr_trans_seguinte_difal"], QStringLiteral("80.00"));
    EXPECT_EQ(p["RJ/F"]["debito"], QStringLiteral("5.00"));
    EXPECT_EQ(p["RJ/F"]["credito"], QStringLiteral("2.00"));
    EXPECT_EQ(p["RJ/F"]["imposto_recolher"], QStringLiteral("3.00"));
    EXPECT_EQ(p["RJ/F"]["saldo_devedor_difal"], QStringLiteral("3.00"));
    EXPECT_EQ(p["SP/D"]["imposto_recolher_difal"], QStringLiteral("8.00"));
    // Each origin keeps to its own columns, so that the pages and record E310 add nothing twice.
    EXPECT_EQ(value(QStringLiteral("select sum(valor_saida_fcp + valor_entrada_fcp) from tresk_fis.apuracao_difal"
                                   " where id_apuracao_icms = :p and origem = 'D'"),
                    {{QStringLiteral("p"), maio}}),
              QStringLiteral("0.00"));

    // A line entered by hand counts in the stored balances at the next run; the row stays.
    const qint64 rj = difalRow(maio, "RJ", "D");
    conn->exec(QStringLiteral("insert into tresk_fis.apuracao_difal_item (id_apuracao_difal, id_historico_icms, valor)"
                              " values (:d, 30, 30)"),
               {{QStringLiteral("d"), rj}});
    apurarDifal(maio);
    EXPECT_EQ(difalRow(maio, "RJ", "D"), rj);
    p = difalPages(maio);
    EXPECT_EQ(p["RJ/D"]["outro_debito"], QStringLiteral("30.00"));
    EXPECT_EQ(p["RJ/D"]["total_debito"], QStringLiteral("50.00"));
    EXPECT_EQ(p["RJ/D"]["imposto_recolher"], QStringLiteral("-50.00"));
    EXPECT_EQ(p["RJ/D"]["saldo_credor_transportar"], QStringLiteral("50.00"));

    // June opens with May's credit of the DIFAL row; the FCP row carried nothing.
    const qint64 junho = period(912, QDate(2025, 6, 1), QDate(2025, 6, 30));
    apurarDifal(junho);
    p = difalPages(junho);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p["RJ/D"]["anterior"], QStringLiteral("50.00"));
    EXPECT_EQ(p["RJ/D"]["imposto_recolher"], QStringLiteral("-50.00"));
    EXPECT_EQ(p["RJ/D"]["saldocr_trans_seguinte_difal"], QStringLiteral("50.00"));
}

// The hand-made demo month: the ST sale 3004 to Paraná and the sale 3003 to a consumer in Rio de
// Janeiro (DIFAL 300.00 x (20% - 12%), FCP 2%).
TEST_F(PerState, DemoMonthOfCompanyThree)
{
    const qint64 id = period(3, QDate(2025, 3, 1), QDate(2025, 3, 31));
    apurarIcmsSt(id);
    apurarDifal(id);
    EXPECT_EQ(value(QStringLiteral("select string_agg(uf || ' ' || valor_saida || ' ' || valor_entrada, ', ')"
                                   "  from tresk_fis.apuracao_icms_st where id_apuracao_icms = :p"),
                    {{QStringLiteral("p"), id}}),
              QStringLiteral("PR 76.50 0.00"));
    const std::map<QString, Row> p = difalPages(id);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p.at("RJ/D").at("imposto_recolher"), QStringLiteral("24.00"));
    EXPECT_EQ(p.at("RJ/F").at("imposto_recolher"), QStringLiteral("6.00"));
}

} // namespace
