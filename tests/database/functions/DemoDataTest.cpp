// The demo company group and its registry: registrations that pass their check-digit rules,
// the group structure the other demo data relies on, and previous periods whose figures add up.

#include "TestDatabase.h"
#include "ie/InscricaoEstadual.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

using fiscaltest::TestDatabase;

// Modulo 11 with the given weights, remainders 0 and 1 giving 0 (CNPJ rule).
int cnpjDigit(const QString& d, const std::vector<int>& weights)
{
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        sum += d[static_cast<qsizetype>(i)].digitValue() * weights[i];
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

bool cnpjValido(const QString& cnpj)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{14}$"));
    if (!digits.match(cnpj).hasMatch())
        return false;
    return cnpjDigit(cnpj, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) == cnpj[12].digitValue()
        && cnpjDigit(cnpj, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) == cnpj[13].digitValue();
}

// Sum times 10 modulo 11, a remainder of 10 giving 0 (CPF rule); repeated digits are no CPF.
bool cpfValido(const QString& cpf)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{11}$"));
    if (!digits.match(cpf).hasMatch() || cpf == QString(11, cpf[0]))
        return false;
    for (int n : {9, 10}) {
        int sum = 0;
        for (int i = 0; i < n; ++i)
            sum += cpf[i].digitValue() * (n + 1 - i);
        const int rest = sum * 10 % 11;
        if ((rest == 10 ? 0 : rest) != cpf[n].digitValue())
            return false;
    }
    return true;
}

TEST(DemoData, CheckDigitRulesCatchBrokenNumbers)
{
    EXPECT_TRUE(cnpjValido(QStringLiteral("11222333000181")));
    EXPECT_FALSE(cnpjValido(QStringLiteral("11222333000182")));
    EXPECT_FALSE(cnpjValido(QStringLiteral("11.222.333/0001-81")));
    EXPECT_TRUE(cpfValido(QStringLiteral("52998224725")));
    EXPECT_FALSE(cpfValido(QStringLiteral("52998224715")));
    EXPECT_FALSE(cpfValido(QStringLiteral("11111111111")));
}

TEST(DemoData, EveryCnpjCpfAndRegistrationIsValid)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const db::Result companies = conn->exec(QStringLiteral(
        "select codigo_empresa, cgc, inscricao_estadual, uf, tipo_pessoa from tresk_fis.empresa"
        " where codigo_empresa between 1 and 4 or codigo_empresa between 21 and 24 order by codigo_empresa"));
    ASSERT_EQ(companies.rows(), 8); // 21 to 24: Santa Catarina, Bahia, Mato Grosso, the EFD layouts' years
    for (int i = 0; i < companies.rows(); ++i) {
        SCOPED_TRACE(companies.text(i, 0).toStdString());
        EXPECT_EQ(companies.text(i, 4), QStringLiteral("J"));
        EXPECT_TRUE(cnpjValido(companies.text(i, 1))) << companies.text(i, 1).toStdString();
        EXPECT_EQ(ie::consisteInscricaoEstadual(companies.text(i, 2).toStdString(), companies.text(i, 3).toStdString()), 0)
            << companies.text(i, 2).toStdString();
    }

    // The accountants of the demo periods.
    const db::Result accountants = conn->exec(QStringLiteral(
        "select a.cpf_contador, a.crc_contador, e.uf from tresk_fis.apuracao_icms a"
        "  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa"));
    ASSERT_GT(accountants.rows(), 0);
    // CRC registration: 1 (accountant) + state + six digits + "/O" (original) + "-" + digit
    static const QRegularExpression crc(QStringLiteral("^1([A-Z]{2})[0-9]{6}/O-[0-9]$"));
    for (int i = 0; i < accountants.rows(); ++i) {
        EXPECT_TRUE(cpfValido(accountants.text(i, 0))) << accountants.text(i, 0).toStdString();
        const auto m = crc.match(accountants.text(i, 1));
        ASSERT_TRUE(m.hasMatch()) << accountants.text(i, 1).toStdString();
        EXPECT_EQ(m.captured(1), accountants.text(i, 2)); // registered in the company's state
    }
}

TEST(DemoData, CompanyGroupAndBranch)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const db::Result r = conn->exec(QStringLiteral(
        "select codigo_empresa, cgc, inscricao_estadual, uf, cep from tresk_fis.empresa"
        " where codigo_empresa between 1 and 4 order by codigo_empresa"));
    ASSERT_EQ(r.rows(), 4);
    std::map<int, int> row;
    for (int i = 0; i < 4; ++i)
        row[r.text(i, 0).toInt()] = i;
    auto col = [&](int company, int c) { return r.text(row[company], c); };

    // 1 and 2: one CNPJ and one registration in MS, the consolidated group
    EXPECT_EQ(col(1, 1), col(2, 1));
    EXPECT_EQ(col(1, 2), col(2, 2));
    EXPECT_EQ(col(1, 3), QStringLiteral("MS"));
    // 3: same root, another order number, its own registration, also MS
    EXPECT_EQ(col(3, 1).left(8), col(1, 1).left(8));
    EXPECT_NE(col(3, 1).mid(8, 4), col(1, 1).mid(8, 4));
    EXPECT_NE(col(3, 2), col(1, 2));
    EXPECT_EQ(col(3, 3), QStringLiteral("MS"));
    // 4: São Paulo, another taxpayer
    EXPECT_EQ(col(4, 3), QStringLiteral("SP"));
    EXPECT_NE(col(4, 1).left(8), col(1, 1).left(8));
    for (int company : {1, 2, 3, 4})
        EXPECT_EQ(col(company, 4).size(), 8) << "postal code of " << company;

    EXPECT_EQ(conn->selectValue(QStringLiteral("select string_agg(codigo_empresa || '>' || codigo_empresa_filial, ',')"
                                               "  from tresk_fis.filial where coligada = 0 and ativo = 1"))
                  .toString(),
              QStringLiteral("1>3"));
}

TEST(DemoData, DemoUserMayChangeRecords)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const db::Result r = conn->exec(QStringLiteral(
        "SELECT coalesce(pkg_tresk.get_NO_INSERT(),0) NO_INSERT, coalesce(pkg_tresk.get_NO_UPDATE(),0) NO_UPDATE,"
        "       coalesce(pkg_tresk.get_NO_DELETE(),0) NO_DELETE"));
    ASSERT_EQ(r.rows(), 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(r.text(0, c), QStringLiteral("0")) << c;
}

TEST(DemoData, HistoryCodesOfEveryGroupWithMatchingAdjustmentCodes)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    // Position 4 of an EFD 5.1.1 code is the kind of adjustment; it must agree with the group
    // the history puts its lines in.
    const db::Result r = conn->exec(QStringLiteral(
        "select id_historico_icms, tipo, estorno, extra_apuracao, codigo_ajuste from tresk_fis.historico_icms"));
    std::map<QString, int> groups;
    for (int i = 0; i < r.rows(); ++i) {
        const QString group = r.text(i, 1) + u'/' + r.text(i, 2) + (r.text(i, 3) == u'1' ? QStringLiteral("/extra") : QString());
        ++groups[group];
        const QString code = r.text(i, 4);
        SCOPED_TRACE((r.text(i, 0) + u' ' + group + u' ' + code).toStdString());
        ASSERT_EQ(code.size(), 8);
        EXPECT_TRUE(QStringList({"MS", "SP", "SC", "BA", "MT"}).contains(code.left(2))); // the demo companies' states
        const std::map<QString, QChar> kind = {{"D/0", u'0'}, {"C/1", u'1'}, {"C/0", u'2'}, {"D/1", u'3'},
                                               {"E/0", u'4'}, {"D/0/extra", u'5'}, {"E/0/extra", u'4'}};
        ASSERT_TRUE(kind.count(group));
        EXPECT_EQ(code[3], kind.at(group));
    }
    for (const char* g : {"D/0", "C/1", "C/0", "D/1", "E/0", "D/0/extra"})
        EXPECT_GT(groups[QString::fromLatin1(g)], 0) << g;

    const db::Result ipi = conn->exec(QStringLiteral(
        "select tipo || '/' || estorno, count(*) from tresk_fis.historico_ipi group by 1 order by 1"));
    QStringList ipiGroups;
    for (int i = 0; i < ipi.rows(); ++i)
        ipiGroups << ipi.text(i, 0);
    EXPECT_EQ(ipiGroups.join(u' '), QStringLiteral("C/0 C/1 D/0 D/1 E/0"));
}

TEST(DemoData, ObligationCodesAndBookParameters)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    // The FUNDERSUL page falls back to obligation id 90: it must be the code '090'.
    EXPECT_EQ(conn->selectValue(QStringLiteral("select codigo_obrigacao from tresk_fis.tabela_obrigacao_icms"
                                               " where id_tabela_obrigacao_icms = 90"))
                  .toString(),
              QStringLiteral("090"));
    EXPECT_EQ(conn->selectValue(QStringLiteral("select count(*) from tresk_fis.tabela_obrigacao_icms"
                                               " where codigo_obrigacao in ('000', '003', '006', '999')"))
                  .toInt(),
              4);
    // Every company has its parameters, and every obligation they name exists.
    EXPECT_EQ(conn->selectValue(QStringLiteral(
                  "select count(*) from tresk_fis.empresa e"
                  "  join tresk_fis.parametro_livros p on p.codigo_empresa = e.codigo_empresa"
                  " where e.codigo_empresa between 1 and 4"))
                  .toInt(),
              4);
    EXPECT_EQ(conn->selectValue(QStringLiteral(
                  "select count(*) from tresk_fis.parametro_livros p, unnest(array[p.id_tabela_obrigacao_feef,"
                  "       p.id_tabela_obrigacao_fundersul, p.id_tabela_obrigacao_difal]) as o(id)"
                  " where o.id is not null"
                  "   and not exists (select 1 from tresk_fis.tabela_obrigacao_icms t where t.id_tabela_obrigacao_icms = o.id)"))
                  .toInt(),
              0);
}

TEST(DemoData, PreviousPeriodsAreClosedAndAddUp)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const QString columns = QStringLiteral(
        "valor_saida, valor_entrada, estorno_credito, estorno_debito, saldo_credor_periodo_anterior,"
        " total_debito, total_credito, saldo_devedor, deducao, imposto_recolher, saldo_credor_transportar");
    for (const char* table : {"apuracao_icms", "apuracao_ipi"}) {
        const db::Result r = conn->exec(QStringLiteral("select codigo_empresa, %1 from tresk_fis.%2"
                                                       " where data_inicial = date '2024-12-01'"
                                                       "   and data_fechamento is not null and usuario_fechamento is not null"
                                                       " order by codigo_empresa")
                                            .arg(columns, QLatin1String(table)));
        ASSERT_EQ(r.rows(), 3) << table;
        for (int i = 0; i < r.rows(); ++i) {
            SCOPED_TRACE(std::string(table) + " of company " + r.text(i, 0).toStdString());
            auto v = [&](int c) { return qRound64(r.text(i, c + 1).toDouble() * 100); }; // cents
            const qint64 debit = v(0) + v(2), credit = v(1) + v(3) + v(4), deduction = v(8);
            EXPECT_EQ(v(5), debit);
            EXPECT_EQ(v(6), credit);
            EXPECT_EQ(v(7), std::max<qint64>(debit - credit, 0));
            EXPECT_EQ(v(9), std::max<qint64>(debit - credit - deduction, 0));
            EXPECT_EQ(v(10), debit - credit - deduction < 0 ? credit + deduction - debit : 0);
        }
    }
    // The groups' representatives 1, 3 and 4 and the companies 21 to 24, none of them a partial
    // period; the return-of-sales history they pass on to new periods is a debit that is no
    // reversal.
    EXPECT_EQ(conn->selectValue(QStringLiteral(
                  "select string_agg(c::text, ',' order by c) from (select distinct a.codigo_empresa c"
                  "  from tresk_fis.apuracao_icms a join tresk_fis.historico_icms h on h.id_historico_icms = a.id_historico_icms"
                  " where a.tipo = 'P' and h.tipo = 'D' and h.estorno = 0"
                  "   and not exists (select 1 from tresk_fis.relacionamento_apuracao_icms r"
                  "                    where r.id_apuracao_icms_parcial = a.id_apuracao_icms)) x"))
                  .toString(),
              QStringLiteral("1,3,4,21,22,23,24"));
    // New periods get ids past the demo's.
    EXPECT_EQ(conn->selectValue(QStringLiteral(
                       "select count(*) from tresk_fis.apuracao_icms"
                       " where id_apuracao_icms >= (select last_value + case when is_called then 1 else 0 end"
                       "                             from tresk_fis.sq_apuracao_icms)"))
                  .toInt(),
              0);
}

} // namespace
