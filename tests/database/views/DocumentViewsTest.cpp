// The fiscal document views over the demo documents. The expected figures are worked out by
// hand from the hand-made documents of company 3 in March 2025 (database/demo/030_documentos.sql,
// exits 3001 to 3012, entries 3101 to 3108): exits by issue date, entries by entry date.

#include "TestDatabase.h"
#include "db/Connection.h"
#include "ie/InscricaoEstadual.h"

#include <gtest/gtest.h>

#include <utility>

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QThread>
#include <map>
#include <memory>
#include <ostream>

// Failure messages show the texts, not their bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using fiscaltest::TestDatabase;

const QString kSaidasMarco = QStringLiteral(
    "from tresk_fis.v_nota_saida_icms where codigo_empresa = 3 "
    "and data_emissao between date '2025-03-01' and date '2025-03-31'");
const QString kEntradasMarco = QStringLiteral(
    "from tresk_fis.v_nota_entrada_icms where codigo_empresa = 3 "
    "and data_saida_entrada between date '2025-03-01' and date '2025-03-31'");

class DocumentViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect();
    }

    QString value(const QString& sql) { return conn->exec(sql).text(0, 0); }

    std::unique_ptr<db::Connection> conn;
};

TEST_F(DocumentViews, HandMadeMonthHasItsDocumentsAndItems)
{
    // Exits 3001-3011 (3012 belongs to a category outside the books); entries 3101-3107,
    // 3106 issued in February but entered in March, 3108 outside the books.
    EXPECT_EQ(value("select count(distinct id_nota_fiscal) " + kSaidasMarco), QStringLiteral("11"));
    EXPECT_EQ(value("select count(*) " + kSaidasMarco), QStringLiteral("13"));
    EXPECT_EQ(value("select count(distinct id_nota_fiscal) " + kEntradasMarco), QStringLiteral("7"));
    EXPECT_EQ(value("select count(*) " + kEntradasMarco), QStringLiteral("8"));
    EXPECT_EQ(value("select count(*) from tresk_fis.v_nota_saida_icms where id_nota_fiscal = 3012"), QStringLiteral("0"));
    EXPECT_EQ(value("select count(*) from tresk_fis.v_nota_entrada_icms where id_nota_fiscal = 3108"), QStringLiteral("0"));
    // Each document appears in the view of its direction only.
    EXPECT_EQ(value("select count(*) from tresk_fis.v_nota_entrada_icms where id_nota_fiscal between 3001 and 3012"),
              QStringLiteral("0"));
}

TEST_F(DocumentViews, TotalsPerCfopOfTheHandMadeMonth)
{
    struct Linha {
        const char* documentos;
        const char* contabil;
        const char* base;
        const char* icms;
    };
    // Cancelled (3005), voided (3006) and denied (3007) sales count as nothing under 5102;
    // 3004's accounting value holds its ST of 700.00 x 19.5% - 60.00 = 76.50.
    const std::map<int, Linha> saidas = {
        {5102, {"6", "490.00", "490.00", "83.30"}},  {5202, {"1", "80.00", "80.00", "13.60"}},
        {5933, {"1", "450.00", "0.00", "0.00"}},     {6102, {"1", "1000.00", "1000.00", "120.00"}},
        {6108, {"1", "300.00", "300.00", "36.00"}},  {6403, {"1", "576.50", "500.00", "60.00"}},
    };
    // 2102 carries the IPI that a trading company does not credit: 75.00 + 22.00.
    const std::map<int, Linha> entradas = {
        {1102, {"2", "950.00", "950.00", "161.50"}}, {1202, {"1", "40.00", "40.00", "6.80"}},
        {1253, {"1", "1020.00", "0.00", "0.00"}},    {1353, {"1", "350.00", "350.00", "42.00"}},
        {2102, {"1", "2037.00", "1940.00", "135.80"}}, {2556, {"1", "500.00", "500.00", "60.00"}},
    };
    const QString colunas = QStringLiteral(
        "select cfop, count(distinct id_nota_fiscal), sum(valor_contabil)::numeric(15,2), "
        "sum(base_calculo_icms)::numeric(15,2), sum(valor_icms)::numeric(15,2) ");
    for (const auto& [fonte, esperado] : {std::pair{kSaidasMarco, &saidas}, std::pair{kEntradasMarco, &entradas}}) {
        const db::Result r = conn->exec(colunas + fonte + " group by cfop order by cfop");
        ASSERT_EQ(r.rows(), static_cast<int>(esperado->size())) << fonte.toStdString();
        for (int i = 0; i < r.rows(); ++i) {
            const int cfop = r.text(i, 0).toInt();
            ASSERT_TRUE(esperado->count(cfop)) << "unexpected CFOP " << cfop;
            const Linha& l = esperado->at(cfop);
            EXPECT_EQ(r.text(i, 1), QString::fromLatin1(l.documentos)) << cfop;
            EXPECT_EQ(r.text(i, 2), QString::fromLatin1(l.contabil)) << cfop;
            EXPECT_EQ(r.text(i, 3), QString::fromLatin1(l.base)) << cfop;
            EXPECT_EQ(r.text(i, 4), QString::fromLatin1(l.icms)) << cfop;
        }
    }
    EXPECT_EQ(value("select sum(vlr_ipi_item)::numeric(15,2) " + kEntradasMarco), QStringLiteral("97.00"));
    EXPECT_EQ(value("select sum(valor_icms_diferencial)::numeric(15,2) " + kEntradasMarco), QStringLiteral("25.00"));
}

TEST_F(DocumentViews, DerivedSituationRecordAndItemSwitch)
{
    struct Caso {
        int id;
        const char* codSit;
        const char* situacao;
        const char* registro;
        const char* geraItem;
    };
    const Caso casos[] = {
        {3001, "00", "A", "C100", "1"}, // regular sale
        {3005, "02", "C", "C100", "1"}, // cancelled
        {3006, "05", "I", "C100", "1"}, // number voided, the NF-e never authorised
        {3007, "04", "G", "C100", "1"}, // denied
        {3008, "00", "A", "C100", "0"}, // NFC-e: its category declares no C170
        {3011, "06", "A", "C100", "1"}, // complementary
        {3105, "00", "A", "D100", "0"}, // CT-e
        {3106, "01", "A", "C100", "1"}, // booked extemporaneously
        {3107, "00", "A", "C500", "0"}, // electricity bill
    };
    for (const Caso& c : casos) {
        const db::Result r = conn->exec(QStringLiteral(
            "select distinct cod_sit, situacao_nfe, registro_efd, geraregistroitem from ("
            " select id_nota_fiscal, cod_sit, situacao_nfe, registro_efd, geraregistroitem from tresk_fis.v_nota_saida_icms"
            " union all"
            " select id_nota_fiscal, cod_sit, situacao_nfe, registro_efd, geraregistroitem from tresk_fis.v_nota_entrada_icms"
            ") v where id_nota_fiscal = %1").arg(c.id));
        ASSERT_EQ(r.rows(), 1) << c.id;
        EXPECT_EQ(r.text(0, 0), QString::fromLatin1(c.codSit)) << c.id;
        EXPECT_EQ(r.text(0, 1), QString::fromLatin1(c.situacao)) << c.id;
        EXPECT_EQ(r.text(0, 2), QString::fromLatin1(c.registro)) << c.id;
        EXPECT_EQ(r.text(0, 3), QString::fromLatin1(c.geraItem)) << c.id;
    }
}

TEST_F(DocumentViews, UnusableDocumentsKeepTheirRowsWithEveryAmountZero)
{
    const db::Result r = conn->exec(QStringLiteral(
        "select id_nota_fiscal, valor_total, total_item, valor_contabil, base_calculo_icms, valor_icms, valor_pis,"
        "       valor_cofins, quantidade"
        "  from tresk_fis.v_nota_saida_icms where id_nota_fiscal in (3005, 3006, 3007) order by 1"));
    ASSERT_EQ(r.rows(), 3);
    for (int i = 0; i < r.rows(); ++i) {
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(r.text(i, c).toDouble(), 0.0) << r.text(i, 0).toStdString() << " column " << c;
        EXPECT_GT(r.text(i, 8).toDouble(), 0.0) << "the quantity stays";
    }
    // The stored document keeps its values.
    EXPECT_EQ(value("select valor_total from tresk_nfe.nota_fiscal where id_nota_fiscal = 3005"), QStringLiteral("100.00"));
}

TEST_F(DocumentViews, ParticipantCompanyAndDocumentTotalsOnEveryRow)
{
    // 3003: sale to a consumer in RJ, DIFAL 300.00 x (20% - 12%) and FCP 2%.
    const db::Result r = conn->exec(QStringLiteral(
        "select cod_part, uf, uf_empresa, vlr_icms_inter_uf_destino_tot, vlr_combate_pobreza_tot,"
        "       vr_icms_inter_uf_rem_tot, aliq_icms_interna_uf_destino, codigo_municipio, tipo_entidade"
        "  from tresk_fis.v_nota_saida_icms where id_nota_fiscal = 3003"));
    ASSERT_EQ(r.rows(), 1);
    EXPECT_EQ(r.text(0, 0), QStringLiteral("304"));
    EXPECT_EQ(r.text(0, 1), QStringLiteral("RJ"));
    EXPECT_EQ(r.text(0, 2), QStringLiteral("MS"));
    EXPECT_EQ(r.text(0, 3).toDouble(), 24.0);
    EXPECT_EQ(r.text(0, 4).toDouble(), 6.0);
    EXPECT_EQ(r.text(0, 5).toDouble(), 0.0);
    EXPECT_EQ(r.text(0, 6).toDouble(), 20.0);
    EXPECT_EQ(r.text(0, 7), QStringLiteral("3304557"));
    EXPECT_EQ(r.text(0, 8), QStringLiteral("F"));

    // A two-item document repeats its header and totals on both rows; the observation code is
    // the last six digits of the document id.
    const db::Result d = conn->exec(QStringLiteral(
        "select count(*), count(distinct valor_total), min(valor_total), min(cod_obs), count(distinct numero_item)"
        "  from tresk_fis.v_nota_saida_icms where id_nota_fiscal = 3001"));
    EXPECT_EQ(d.text(0, 0), QStringLiteral("2"));
    EXPECT_EQ(d.text(0, 1), QStringLiteral("1"));
    EXPECT_EQ(d.text(0, 2), QStringLiteral("410.00"));
    EXPECT_EQ(d.text(0, 3), QStringLiteral("003001"));
    EXPECT_EQ(d.text(0, 4), QStringLiteral("2"));
}

// The copies' form (*_copia) is the views' rows in a plan that parallel workers compute whole,
// and so is the sums' form (*_soma) without the per-document totals; the views themselves
// leave out the per-document sums when a query reads none of them.
TEST_F(DocumentViews, CopiesFormHasTheViewsRowsAndRunsInParallelWorkers)
{
    for (const char* visao : {"v_nota_saida_icms", "v_nota_entrada_icms"}) {
        const QString v = QString::fromLatin1(visao);
        SCOPED_TRACE(v.toStdString());
        EXPECT_EQ(value(QStringLiteral("select count(*) from (select * from tresk_fis.%1 except all "
                                       "select * from tresk_fis.%1_copia) x").arg(v)),
                  QStringLiteral("0"));
        EXPECT_EQ(value(QStringLiteral("select count(*) from (select * from tresk_fis.%1_copia except all "
                                       "select * from tresk_fis.%1) x").arg(v)),
                  QStringLiteral("0"));
        EXPECT_NE(value(QStringLiteral("select count(*) from tresk_fis.%1_copia").arg(v)), QStringLiteral("0"));

        // A plan wholly safe for parallel workers gets a Gather on top (the setting's name
        // before and after PostgreSQL 16).
        const QString forcar = QStringLiteral("select set_config(name, '%1', false) from pg_settings "
                                              "where name in ('force_parallel_mode', 'debug_parallel_query')");
        conn->exec(forcar.arg(QStringLiteral("on")));
        for (const char* forma : {"_copia", "_soma"}) {
            const QString plano = value(QStringLiteral("explain (costs off) select * from tresk_fis.%1%2 "
                                                       "where codigo_empresa = 3").arg(v, QLatin1String(forma)));
            EXPECT_TRUE(plano.startsWith(QStringLiteral("Gather"))) << forma << ' ' << plano.toStdString();
        }
        conn->exec(forcar.arg(QStringLiteral("off")));

        // The sums' form (*_soma): the same rows on every column but the per-document totals,
        // which it leaves at 0.
        const QString colunas = value(QStringLiteral(
            "select string_agg(quote_ident(attname), ', ' order by attnum) from pg_attribute "
            "where attrelid = 'tresk_fis.%1_soma'::regclass and attnum > 0 and not attisdropped "
            "and attname not in ('vlr_combate_pobreza_tot', 'vlr_icms_inter_uf_destino_tot', "
            "'vr_icms_inter_uf_rem_tot', 'valor_combate_pobreza_total', 'valor_icms_inter_destino_total', "
            "'valor_icms_inter_rem_total', 'valor_icms_st_total')").arg(v));
        EXPECT_EQ(value(QStringLiteral("select count(*) from pg_attribute where attnum > 0 and not attisdropped "
                                       "and attrelid = 'tresk_fis.%1'::regclass").arg(v)),
                  value(QStringLiteral("select count(*) from pg_attribute where attnum > 0 and not attisdropped "
                                       "and attrelid = 'tresk_fis.%1_soma'::regclass").arg(v)));
        for (const auto& [a, b] : {std::pair{QString(), QStringLiteral("_soma")}, std::pair{QStringLiteral("_soma"), QString()}})
            EXPECT_EQ(value(QStringLiteral("select count(*) from (select %1 from tresk_fis.%2%3 except all "
                                           "select %1 from tresk_fis.%2%4) x").arg(colunas, v, a, b)),
                      QStringLiteral("0"));

        const db::Result plano = conn->exec(QStringLiteral("explain (costs off) select count(*) from tresk_fis.%1 "
                                                           "where codigo_empresa = 3").arg(v));
        for (int i = 0; i < plano.rows(); ++i)
            EXPECT_FALSE(plano.text(i, 0).contains(QStringLiteral("on item_nota x"))) << plano.text(i, 0).toStdString();
    }
}

TEST_F(DocumentViews, EveryDocumentTotalIsTheSumOfItsItemsAndEveryTaxItsBaseTimesItsRate)
{
    EXPECT_EQ(value(QStringLiteral(
                  "select count(*) from tresk_nfe.nota_fiscal n"
                  "  join (select id_nota_fiscal, sum(total_item) produtos, sum(coalesce(valor_icms, 0)) icms,"
                  "               sum(coalesce(base_calculo_icms, 0)) bc, sum(coalesce(valor_icms_st, 0)) st,"
                  "               sum(coalesce(valor_ipi, 0)) ipi, sum(coalesce(valor_pis, 0)) pis,"
                  "               sum(coalesce(valor_cofins, 0)) cofins,"
                  "               sum(total_item - coalesce(valor_desconto, 0) + coalesce(valor_frete, 0)"
                  "                   + coalesce(valor_icms_st, 0) + coalesce(valor_ipi, 0)) contabil"
                  "          from tresk_nfe.item_nota group by id_nota_fiscal) i using (id_nota_fiscal)"
                  " where (n.total_produtos, n.valor_icms, n.base_calculo_icms, n.valor_icms_st, n.valor_ipi,"
                  "        n.valor_pis, n.valor_cofins, n.valor_total)"
                  "       is distinct from (i.produtos, i.icms, i.bc, i.st, i.ipi, i.pis, i.cofins, i.contabil)")),
              QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from tresk_nfe.nota_fiscal n where not exists"
                                   " (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal)")),
              QStringLiteral("0"));
    // 3011 is the complementary NF-e whose values were typed, not computed: its taxes still hold.
    EXPECT_EQ(value(QStringLiteral(
                  "select count(*) from tresk_nfe.item_nota"
                  " where valor_icms <> round(base_calculo_icms * aliquota_icms / 100, 2)"
                  "    or coalesce(valor_ipi, 0) <> round(coalesce(base_calculo_ipi, 0) * coalesce(aliquota_ipi, 0) / 100, 2)"
                  "    or valor_pis <> round(base_calculo_pis * aliquota_pis / 100, 2)"
                  "    or valor_cofins <> round(base_calculo_cofins * aliquota_cofins / 100, 2)"
                  "    or valor_icms_st <> round(base_calculo_icms_st * aliquota_icms_st / 100, 2) - valor_icms"
                  "    or valor_icms_inter_uf_destino <> round(base_calculo_icms_uf_destino"
                  "         * (aliquota_icms_interna_uf_destino - aliquota_icms_interestadual) / 100, 2)"
                  "    or valor_combate_pobreza <> round(base_calculo_icms_uf_destino * aliquota_fcp_uf_destino / 100, 2)"
                  "    or valor_icms_diferencial <> round(base_calculo_icms_diferencial * aliquota_icms_diferencial / 100, 2)")),
              QStringLiteral("0"));
    // Generated volume: every company, December 2024 and each month of 2025, both directions.
    EXPECT_EQ(value(QStringLiteral(
                  "select count(*) from (select codigo_empresa, date_trunc('month', data_emissao), tipo_documento"
                  "  from tresk_nfe.nota_fiscal where codigo_empresa between 1 and 4"
                  "   and data_emissao between date '2024-12-01' and date '2025-12-31'"
                  " group by 1, 2, 3 having count(*) >= 7) x")),
              QStringLiteral("104"));
}

// Check digits of CNPJ and CPF by the public modulo 11 rule.
bool digitosValidos(const QString& d, int base, int firstWeight, int lastFirstWeight)
{
    for (int k = 0; k < 2; ++k) {
        const int n = base + k;
        int soma = 0;
        int peso = (k == 0 ? lastFirstWeight : lastFirstWeight + 1);
        for (int i = 0; i < n; ++i) {
            // a character counts its code minus 48: a digit its value, "A" 17 (alphanumeric CNPJ)
            soma += (d.at(i).unicode() - 48) * peso;
            peso = peso == 2 ? firstWeight : peso - 1;
        }
        const int resto = soma % 11;
        if ((resto < 2 ? 0 : 11 - resto) != d.at(n).digitValue())
            return false;
    }
    return true;
}

bool cnpjValido(const QString& d)
{
    return d.size() == 14 && digitosValidos(d, 12, 9, 5);
}

bool cpfValido(const QString& d)
{
    return d.size() == 11 && digitosValidos(d, 9, 11, 10);
}

TEST(CheckDigitRules, KnownValuesPassAndAlteredOnesFail)
{
    EXPECT_TRUE(cnpjValido(QStringLiteral("11222333000181")));
    EXPECT_FALSE(cnpjValido(QStringLiteral("11222333000182")));
    EXPECT_TRUE(cnpjValido(QStringLiteral("12ABC34501DE35"))); // letters (IN RFB 2.229/2024)
    EXPECT_FALSE(cnpjValido(QStringLiteral("12ABC34501DF35")));
    EXPECT_TRUE(cpfValido(QStringLiteral("52998224725")));
    EXPECT_FALSE(cpfValido(QStringLiteral("52998224726")));
}

TEST_F(DocumentViews, EveryParticipantDocumentAndRegistrationPassesItsCheckDigits)
{
    const db::Result r = conn->exec(QStringLiteral(
        "select id_entidade, tipo_entidade, cpf_cnpj, rg_inscricao, uf from tresk_ven.entidade order by 1"));
    ASSERT_GT(r.rows(), 20);
    const QRegularExpression pontuacao(QStringLiteral("[./\\- ]"));
    QSet<QString> estados;
    int inscricoes = 0;
    for (int i = 0; i < r.rows(); ++i) {
        const QString id = r.text(i, 0);
        const QString tipo = r.text(i, 1);
        const QString documento = r.text(i, 2).remove(pontuacao);
        if (tipo == QLatin1String("J")) {
            EXPECT_TRUE(cnpjValido(documento)) << id.toStdString() << " CNPJ " << documento.toStdString();
            const QString ie = r.text(i, 3).remove(pontuacao);
            if (ie != QLatin1String("ISENTO")) {
                const QByteArray ieBytes = ie.toLatin1();
                const QByteArray uf = r.text(i, 4).toLatin1();
                EXPECT_EQ(ie::consisteInscricaoEstadual(ieBytes.toStdString(), uf.toStdString()), 0)
                    << id.toStdString() << " IE " << ieBytes.toStdString() << "/" << uf.toStdString();
                estados.insert(r.text(i, 4));
                ++inscricoes;
            }
        } else if (tipo == QLatin1String("F")) {
            EXPECT_TRUE(cpfValido(documento)) << id.toStdString() << " CPF " << documento.toStdString();
        } else {
            EXPECT_TRUE(r.isNull(i, 2)) << id.toStdString() << " a foreign entity has no Brazilian document";
        }
    }
    EXPECT_GE(estados.size(), 7) << "participants in several states";
    EXPECT_GT(inscricoes, 15);
    // The documents carry the participant's own registration.
    EXPECT_EQ(value(QStringLiteral("select count(*) from tresk_nfe.nota_fiscal n join tresk_ven.entidade e"
                                   " on e.id_entidade = n.id_entidade_dest"
                                   " where n.inscricao_estadual_dest is distinct from e.rg_inscricao"
                                   "    or n.cnpj_cpf_dest is distinct from e.cpf_cnpj")),
              QStringLiteral("0"));
}

TEST_F(DocumentViews, CitiesCarryTheirStatesIbgeCode)
{
    EXPECT_EQ(value(QStringLiteral(
                  "select count(*) from tresk_fin.cidade where uf <> 'EX' and (codigo_municipio_ibge not between 1000000 and 9999999"
                  " or left(codigo_municipio_ibge::text, 2) <> case uf when 'MS' then '50' when 'SP' then '35'"
                  " when 'PR' then '41' when 'RS' then '43' when 'SC' then '42' when 'GO' then '52' when 'MT' then '51'"
                  " when 'RJ' then '33' end)")),
              QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select codigo_municipio_ibge from tresk_fin.cidade where descricao = 'Dourados'")),
              QStringLiteral("5003702"));
}

TEST_F(DocumentViews, VoidedNumbersWithoutADocumentComeFromTheFunction)
{
    // 506 and 507 were voided together; 506 has its document (listed by the views as '05').
    const db::Result r = conn->exec(QStringLiteral(
        "select codigo_empresa, serie, numero, indicador_operacao"
        "  from pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(date '2025-03-01', date '2025-03-31')"
        " where codigo_empresa = 3"));
    ASSERT_EQ(r.rows(), 1);
    EXPECT_EQ(r.text(0, 1), QStringLiteral("1"));
    EXPECT_EQ(r.text(0, 2), QStringLiteral("507"));
    EXPECT_EQ(r.text(0, 3), QStringLiteral("1"));
}

TEST_F(DocumentViews, VoidedCteNumbersWithThreeOrFourArguments)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.cte_inutilizacao values (91, 1, '1', 40, 41, date '2025-05-10'),"
        " (92, 2, '2', 7, 7, date '2025-05-12'), (93, 4, '1', 9, 9, date '2025-05-12')"));
    // Alone, company 1 has its own range; with its group (companies 1 and 2), both.
    EXPECT_EQ(value("select string_agg(serie || '-' || numero, ',' order by serie, numero)"
                    " from pkg_cte.ppl_inutilizacao_cte(1, date '2025-05-01', date '2025-05-31')"),
              QStringLiteral("1-40,1-41"));
    EXPECT_EQ(value("select string_agg(serie || '-' || numero, ',' order by serie, numero)"
                    " from pkg_cte.ppl_inutilizacao_cte(1, date '2025-05-01', date '2025-05-31', 1)"),
              QStringLiteral("1-40,1-41,2-7"));
    // Bound as the module binds numbers (floating point).
    EXPECT_EQ(conn->exec(QStringLiteral("select * from pkg_cte.ppl_inutilizacao_cte(:e, :i, :f)"),
                         {{QStringLiteral("e"), 1.0},
                          {QStringLiteral("i"), QDate(2025, 5, 1)},
                          {QStringLiteral("f"), QDate(2025, 5, 31)}})
                  .rows(),
              2);
    fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.cte_inutilizacao where id_cte_inutilizacao in (91, 92, 93)"));
}

TEST_F(DocumentViews, CodesWrittenIntoAnItemTableShowInTheFiscalItem)
{
    conn->exec(QStringLiteral("update tresk_mat.item_entrada set cod_ajuste_credito_presumido = 'MS10000005',"
                              " cod_ajuste_icms_desonerado = null where id_item_nota = 31031"));
    conn->exec(QStringLiteral("update tresk_ven.item_saida_produto set cod_ajuste_icms_desonerado = 'MS00000012'"
                              " where id_item_nota = 30011"));
    EXPECT_EQ(value("select cod_ajuste_credito_presumido from tresk_fis.v_nota_entrada_icms where id_item_nota = 31031"),
              QStringLiteral("MS10000005"));
    EXPECT_EQ(value("select cod_ajuste_icms_desonerado from tresk_fis.v_nota_saida_icms where id_item_nota = 30011"),
              QStringLiteral("MS00000012"));
    // The review check is the one item column the tax user writes directly.
    conn->exec(QStringLiteral("update tresk_nfe.item_nota set conferido_icms = 1, usuario_conferido_icms = current_user,"
                              " data_conferido_icms = localtimestamp(0) where id_item_nota = 30011"));
    EXPECT_EQ(value("select conferido_icms from tresk_fis.v_nota_saida_icms where id_item_nota = 30011"), QStringLiteral("1"));
    EXPECT_THROW(conn->exec(QStringLiteral("update tresk_nfe.item_nota set valor_icms = 0 where id_item_nota = 30011")),
                 db::Error);
}

TEST_F(DocumentViews, RegistrationScratchTablesArePrivateToEachSession)
{
    auto outra = TestDatabase::instance().connect();
    conn->exec(QStringLiteral("insert into tresk_nfe.temp_inscricao_estadual_0150 (id_entidade_dest, nome_dest, tipo_dest)"
                              " values ('201', 'SUPERMERCADO', 'J')"));
    outra->exec(QStringLiteral("insert into tresk_nfe.temp_inscricao_estadual_0015 (uf_dest, inscricao_estadual_dest)"
                               " values ('PR', '9041236519')"));
    EXPECT_EQ(value("select count(*) from tresk_nfe.temp_inscricao_estadual_0150"), QStringLiteral("1"));
    EXPECT_EQ(value("select count(*) from tresk_nfe.temp_inscricao_estadual_0015"), QStringLiteral("0"));
    EXPECT_EQ(outra->exec(QStringLiteral("select count(*) from tresk_nfe.temp_inscricao_estadual_0150")).text(0, 0),
              QStringLiteral("0"));
    // "delete from" a table empties only the own session's rows.
    outra->exec(QStringLiteral("delete from tresk_nfe.temp_inscricao_estadual_0150"));
    EXPECT_EQ(value("select count(*) from tresk_nfe.temp_inscricao_estadual_0150"), QStringLiteral("1"));
    conn->exec(QStringLiteral("delete from tresk_nfe.temp_inscricao_estadual_0150"));
    EXPECT_EQ(value("select count(*) from tresk_nfe.temp_inscricao_estadual_0150"), QStringLiteral("0"));

    // An ended session's rows go when anyone empties the table, as each run does first.
    const QString pid = outra->exec(QStringLiteral("select pg_backend_pid()")).text(0, 0);
    outra.reset();
    const QString viva = QStringLiteral("select count(*) from pg_stat_activity where pid = %1").arg(pid);
    for (int i = 0; i < 100 && value(viva) != QLatin1String("0"); ++i)
        QThread::msleep(20);
    const auto restantes = [](const char* condicao) {
        return QStringLiteral("do $$ begin if (select count(*) from tresk_nfe.temp_inscricao_estadual_0015_dados "
                              "where %1) <> 0 then raise exception 'rows left'; end if; end $$")
            .arg(QLatin1String(condicao));
    };
    EXPECT_THROW(fiscaltest::adminExec(restantes("uf_dest = 'PR'")), std::exception);
    conn->exec(QStringLiteral("delete from tresk_nfe.temp_inscricao_estadual_0015"));
    EXPECT_NO_THROW(fiscaltest::adminExec(restantes("uf_dest = 'PR'")));
}

TEST_F(DocumentViews, StockCostAndPriceAtTheOpeningBalance)
{
    // Opening stock of 30/11/2024: 500 units at market cost in every warehouse.
    EXPECT_EQ(value("select tresk_mat.estoque_atual_almoxarifado(1001, 3, date '2024-11-30')::numeric(15,3)"),
              QStringLiteral("500.000"));
    EXPECT_EQ(value("select tresk_mat.estoque_atual_almoxarifado(1001, 3, date '2024-11-29')::numeric(15,3)"),
              QStringLiteral("0.000"));
    EXPECT_EQ(value("select tresk_mat.custo_medio(1001, date '2024-11-30', 3)"), QStringLiteral("18.500000"));
    EXPECT_EQ(value("select pkg_custo_produto.custo_produto(1, date '2024-11-30', 3)"), QStringLiteral("18.500000"));
    EXPECT_EQ(value("select pkg_ajuste_preco_item.preco_calculado_data(1, 1, date '2025-06-30')"), QStringLiteral("24.050000"));
    EXPECT_EQ(value("select pkg_ajuste_preco_item.preco_calculado_data(1, 1, date '2025-07-01')"), QStringLiteral("25.160000"));
    // The stock balance follows the documents: the hand-made sales and returns of March move it.
    EXPECT_EQ(value("select (tresk_mat.estoque_atual_almoxarifado(1002, 3, date '2025-03-19')"
                    " - tresk_mat.estoque_atual_almoxarifado(1002, 3, date '2025-03-02'))::numeric(15,3)"),
              QStringLiteral("-15.000")); // sold 20 on 03/03, 5 returned on 19/03
    EXPECT_EQ(value("select tresk_mat.cnpj('11.222.333/0001-81') || tresk_mat.cnpj('11.222.333/0001-82')"),
              QStringLiteral("SN"));
}

} // namespace
