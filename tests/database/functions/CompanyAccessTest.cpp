// Which companies the connected user may work with: tresk.permissao_empresa filters the company
// groups of the period list, tresk.empresas_permitidas the company searches.

#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;
using fiscaltest::adminExec;

class CompanyAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        adminExec(QStringLiteral("insert into tresk_fis.empresa (codigo_empresa, razao_social, cgc, uf)"
                                 " values (99, 'EMPRESA SEM ACESSO', '11222333000181', 'MS')"));
    }
    void TearDown() override
    {
        if (TestDatabase::available())
            adminExec(QStringLiteral("delete from tresk_fis.empresa where codigo_empresa = 99"));
    }

    static int permission(db::Connection& c, const QVariant& company)
    {
        return c.selectValue(QStringLiteral("select tresk.permissao_empresa(:c)"), {{QStringLiteral("c"), company}}).toInt();
    }
    static QString permitted(db::Connection& c)
    {
        return c.selectValue(QStringLiteral("select string_agg(codigo_empresa::text, ',' order by codigo_empresa)"
                                            "  from tresk.empresas_permitidas"))
            .toString();
    }
};

TEST_F(CompanyAccess, DemoUserSeesTheDemoCompaniesOnly)
{
    auto conn = TestDatabase::instance().connect();
    for (int company : {1, 2, 3, 4, 21, 22, 23, 24})
        EXPECT_EQ(permission(*conn, company), 1) << company;
    EXPECT_EQ(permission(*conn, 1.0), 1); // ids bound as floating-point numbers
    EXPECT_EQ(permission(*conn, 99), 0);
    EXPECT_EQ(permission(*conn, 12345), 0); // no such company
    EXPECT_EQ(permission(*conn, QVariant()), 0);
    EXPECT_EQ(permitted(*conn), QStringLiteral("1,2,3,4,21,22,23,24"));
}

TEST_F(CompanyAccess, RowsNameUsersWithoutCaseAndMayOpenEveryCompany)
{
    auto conn = TestDatabase::instance().connect();
    adminExec(QStringLiteral("insert into tresk.usuario_empresa (usuario, codigo_empresa) values ('Fiscal', 99)"));
    EXPECT_EQ(permission(*conn, 99), 1);
    EXPECT_EQ(permitted(*conn), QStringLiteral("1,2,3,4,21,22,23,24,99"));
    adminExec(QStringLiteral("delete from tresk.usuario_empresa where codigo_empresa = 99"));

    // A row without company opens all of them; another user's rows do not count.
    adminExec(QStringLiteral("insert into tresk.usuario_empresa (usuario, codigo_empresa)"
                             " values ('OUTRO', 99), ('FISCAL', null)"));
    EXPECT_EQ(permission(*conn, 99), 1);
    adminExec(QStringLiteral("delete from tresk.usuario_empresa where codigo_empresa is null"));
    EXPECT_EQ(permission(*conn, 99), 0);
    EXPECT_EQ(permitted(*conn), QStringLiteral("1,2,3,4,21,22,23,24"));
}

TEST_F(CompanyAccess, CompanyGroupsOfThePeriodList)
{
    auto conn = TestDatabase::instance().connect();
    // The company-group query of the period list: groups by trimmed CNPJ, registration, person
    // type and state, represented by their lowest permitted code.
    const db::Result r = conn->exec(QStringLiteral(
        "select min(codigo_empresa), count(*), string_agg(codigo_empresa::text, ',' order by codigo_empresa)"
        "  from tresk_fis.empresa"
        " group by btrim(cgc), btrim(inscricao_estadual), tipo_pessoa, uf "
        "having tresk.permissao_empresa(min(codigo_empresa)) = 1"
        " order by 1"));
    // 21 to 24: the companies of Santa Catarina, Bahia and Mato Grosso and the one with a month
    // of each EFD layout, each a taxpayer of its own.
    ASSERT_EQ(r.rows(), 7);
    EXPECT_EQ(r.text(0, 2), QStringLiteral("1,2"));
    EXPECT_EQ(r.text(1, 2), QStringLiteral("3"));
    EXPECT_EQ(r.text(2, 2), QStringLiteral("4"));
    for (int i = 3; i < 7; ++i)
        EXPECT_EQ(r.text(i, 2), QString::number(18 + i));
}

} // namespace
