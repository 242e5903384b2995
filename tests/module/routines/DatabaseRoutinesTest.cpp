#include "GlobalRoutines.h"
#include "RoutinesFixture.h"
#include "db/Query.h"

#include <QBuffer>
#include <QImage>

namespace {

using fiscaltest::TestDatabase;
using routinestest::RoutinesTest;

QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const db::Error& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// ---- Session: user, company, clock ----------------------------------------------------------

TEST_F(RoutinesTest, UserIsTheLoginNotTheRoleSetAfterIt)
{
    EXPECT_EQ(db().selectValue(QStringLiteral("select current_user::text")).toString(), QStringLiteral("tresk_user"));
    EXPECT_EQ(fiscal::UsuarioAtual(), QStringLiteral("FISCAL"));
}

TEST_F(RoutinesTest, CurrentCompanyAndServerClock)
{
    EXPECT_FALSE(fiscal::EmpresaAtual().isValid());
    db().exec(QStringLiteral("call pkg_tresk.set_empresa(:e)"), {{QStringLiteral("e"), 42.0}});
    const QVariant empresa = fiscal::EmpresaAtual();
    EXPECT_EQ(empresa.typeId(), QMetaType::Int);
    EXPECT_EQ(empresa.toInt(), 42);
    // The test session runs in UTC; the server gives its wall-clock time in whole seconds.
    const QDateTime server = fiscal::DataServidor();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime utcNow(now.date(), now.time());
    EXPECT_LE(std::abs(server.secsTo(utcNow)), 60);
    EXPECT_EQ(server.time().msec(), 0);
}

// ---- Companies ------------------------------------------------------------------------------

class CompanyTest : public RoutinesTest {
protected:
    void SetUp() override
    {
        RoutinesTest::SetUp();
        if (IsSkipped())
            return;
        admin->exec(QStringLiteral("delete from tresk_fis.empresa where codigo_empresa between 9001 and 9009"));
        addCompany(9001, QStringLiteral("Alfa Comércio Ltda"), std::nullopt);
        addCompany(9002, QStringLiteral("indústria beta s/a"), png(3, 2));
        addCompany(9003, QStringLiteral("Gama"), QByteArray("not an image at all"));
    }
    void addCompany(int codigo, const QString& nome, std::optional<QByteArray> logo)
    {
        admin->exec(QStringLiteral("insert into tresk_fis.empresa (codigo_empresa, razao_social, logotipo) "
                                   "values (:c, :n, :l)"),
                    {{QStringLiteral("c"), codigo},
                     {QStringLiteral("n"), nome},
                     {QStringLiteral("l"), logo ? QVariant(*logo) : QVariant()}});
    }
    static QByteArray png(int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor(200, 10, 20));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return bytes;
    }
    void setCompany(double codigo)
    {
        db().exec(QStringLiteral("call pkg_tresk.set_empresa(:e)"), {{QStringLiteral("e"), codigo}});
    }
};

TEST_F(CompanyTest, CompanyName)
{
    EXPECT_EQ(fiscal::NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(fiscal::NomeEmpresa(-1), QStringLiteral("<Todas>"));
    EXPECT_EQ(fiscal::NomeEmpresa(9001), QStringLiteral("ALFA COMÉRCIO LTDA"));
    EXPECT_EQ(fiscal::NomeEmpresa(9002), QStringLiteral("INDÚSTRIA BETA S/A"));
    EXPECT_EQ(fiscal::NomeEmpresa(9008), QString());
    EXPECT_EQ(fiscal::NomeEmpresa(0.5), QString());
}

TEST_F(CompanyTest, LogoOfTheCurrentCompany)
{
    EXPECT_EQ(fiscal::LogotipoEmpresa(), nullptr) << "no current company";
    setCompany(9008);
    EXPECT_EQ(fiscal::LogotipoEmpresa(), nullptr) << "no such company";
    setCompany(9001);
    EXPECT_EQ(fiscal::LogotipoEmpresa(), nullptr) << "null column";
    setCompany(9003);
    EXPECT_EQ(fiscal::LogotipoEmpresa(), nullptr) << "bytes that are no image";
    setCompany(9002);
    const std::unique_ptr<QImage> logo = fiscal::LogotipoEmpresa();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(3, 2));
    EXPECT_EQ(QColor(logo->pixel(2, 1)), QColor(200, 10, 20));
}

TEST_F(CompanyTest, LogoNeverRaises)
{
    setCompany(9002);
    fiscal::database().detach();
    EXPECT_EQ(fiscal::LogotipoEmpresa(), nullptr);
}

// ---- Settings and single values ---------------------------------------------------------------

TEST_F(RoutinesTest, SettingByColumnName)
{
    EXPECT_EQ(fiscal::ValorConfiguracao(QStringLiteral("pagina_inicial_livro_entrada")), QVariant(2.0));
    EXPECT_EQ(fiscal::ValorConfiguracao(QStringLiteral("PAGINA_INICIAL_LIVRO_ENTRADA")).toInt(), 2);
    EXPECT_EQ(fiscal::ValorConfiguracao(QStringLiteral("inicio_vigencia_codigo_cest")).toDate(), QDate(2017, 1, 1));
    try {
        fiscal::ValorConfiguracao(QStringLiteral("nao_existe"));
        ADD_FAILURE() << "unknown column accepted";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("42703")) << e.message().toStdString();
    }
}

TEST_F(RoutinesTest, SettingIsNullWithoutTheRow)
{
    admin->startTransaction();
    admin->exec(QStringLiteral("create temp table saved as select * from tresk.config_tresk"));
    admin->exec(QStringLiteral("delete from tresk.config_tresk"));
    admin->commit();
    const QVariant v = fiscal::ValorConfiguracao(QStringLiteral("pagina_inicial_livro_entrada"));
    admin->exec(QStringLiteral("insert into tresk.config_tresk select * from saved"));
    EXPECT_FALSE(v.isValid());
}

TEST_F(RoutinesTest, SingleValueStatementText)
{
    EXPECT_EQ(fiscal::BuscaValorSql(QStringLiteral("TRESK_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                    QStringLiteral("CODIGO_EMPRESA"), QString()),
              QStringLiteral("SELECT RAZAO_SOCIAL FROM TRESK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1"));
    EXPECT_EQ(fiscal::BuscaValorSql(QStringLiteral("TRESK_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                    QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("LOGOTIPO IS NULL")),
              QStringLiteral("SELECT RAZAO_SOCIAL FROM TRESK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1\n"
                             "AND (LOGOTIPO IS NULL)"));
}

TEST_F(CompanyTest, SingleValueByKey)
{
    const auto busca = [](const QString& condition, const QVariant& key) {
        return fiscal::BuscaValor(QStringLiteral("TRESK_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL, CODIGO_EMPRESA"),
                                  QStringLiteral("CODIGO_EMPRESA"), condition, key);
    };
    const QVariant alfa(QStringLiteral("Alfa Comércio Ltda"));
    // The key goes as text whatever its type; the server converts it for the comparison.
    EXPECT_EQ(busca({}, 9001), alfa);
    EXPECT_EQ(busca({}, 9001.0), alfa);
    EXPECT_EQ(busca({}, QStringLiteral("9001")), alfa);
    EXPECT_FALSE(busca({}, 9009).isValid());
    EXPECT_FALSE(busca({}, QVariant()).isValid());
    EXPECT_FALSE(busca(QStringLiteral("LOGOTIPO IS NOT NULL"), 9001).isValid());
    EXPECT_EQ(busca(QStringLiteral("LOGOTIPO IS NOT NULL"), 9002), QVariant(QStringLiteral("indústria beta s/a")));
    // The condition stays inside its parentheses: without them the OR would let both rows in.
    EXPECT_FALSE(busca(QStringLiteral("CODIGO_EMPRESA = 9001 OR CODIGO_EMPRESA = 9002"), 9009).isValid());
    // A date key is read under the session's DMY style.
    EXPECT_EQ(fiscal::BuscaValor(QStringLiteral("TRESK.CONFIG_TRESK"), QStringLiteral("PAGINA_INICIAL_LIVRO_ENTRADA"),
                                 QStringLiteral("INICIO_VIGENCIA_CODIGO_CEST"), {}, QDate(2017, 1, 1)),
              QVariant(2.0));
    EXPECT_FALSE(fiscal::BuscaValor(QStringLiteral("TRESK.CONFIG_TRESK"), QStringLiteral("PAGINA_INICIAL_LIVRO_ENTRADA"),
                                    QStringLiteral("INICIO_VIGENCIA_CODIGO_CEST"), {}, QDate(2017, 2, 1))
                     .isValid());
}

TEST_F(RoutinesTest, SingleValuePassesDatabaseErrorsOn)
{
    try {
        fiscal::BuscaValor(QStringLiteral("TRESK_FIS.EMPRESA"), QStringLiteral("NAO_EXISTE"),
                           QStringLiteral("CODIGO_EMPRESA"), {}, 1);
        ADD_FAILURE() << "bad column accepted";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("42703"));
    }
}

// ---- Sequences ------------------------------------------------------------------------------

class SequenceTest : public RoutinesTest {
protected:
    void SetUp() override
    {
        RoutinesTest::SetUp();
        if (IsSkipped())
            return;
        admin->exec(QStringLiteral("drop sequence if exists tresk_fis.sq_rotinas, tresk_fis.sq_rotinas_sem_direito"));
        admin->exec(QStringLiteral("create sequence tresk_fis.sq_rotinas start with 5"));
        admin->exec(QStringLiteral("grant usage, select on sequence tresk_fis.sq_rotinas to tresk_user"));
        admin->exec(QStringLiteral("create sequence tresk_fis.sq_rotinas_sem_direito"));
    }
};

TEST_F(SequenceTest, NextValuesIncrease)
{
    EXPECT_EQ(fiscal::ProximoSequencial(QStringLiteral("TRESK_FIS.SQ_ROTINAS")), 5.0);
    EXPECT_EQ(fiscal::ProximoSequencial(QStringLiteral("  tresk_fis.sq_rotinas ")), 6.0);
    EXPECT_EQ(fiscal::ProximoSequencial(QStringLiteral("tresk_fis.sq_rotinas")), 7.0);
}

TEST_F(SequenceTest, NameThatLeadsToNoSequence)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("TRESK_FIS.SQ_NAO_EXISTE"), QStringLiteral("TRESK_FIS.SQ_NAO_EXISTE")},
        {QStringLiteral(" tresk_fis.sq_nao_existe  "), QStringLiteral("tresk_fis.sq_nao_existe")},
        {QStringLiteral("sq_rotinas"), QStringLiteral("sq_rotinas")}, // not on the search path
        {QStringLiteral("esquema_nao_existe.sq_rotinas"), QStringLiteral("esquema_nao_existe.sq_rotinas")},
        {QStringLiteral("TRESK.CONFIG_TRESK"), QStringLiteral("TRESK.CONFIG_TRESK")}, // a table
        {QStringLiteral("sq rotinas"), QStringLiteral("sq rotinas")},
        {QStringLiteral("a.b.c.d"), QStringLiteral("a.b.c.d")},
        {QStringLiteral("outra_base.tresk_fis.sq_rotinas"), QStringLiteral("outra_base.tresk_fis.sq_rotinas")},
        {QStringLiteral("tresk_fis.sq_rotinas; drop table tresk.log_tresk"),
         QStringLiteral("tresk_fis.sq_rotinas; drop table tresk.log_tresk")},
        {QStringLiteral("   "), QString()},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(errorOf([&] { fiscal::ProximoSequencial(name); }),
                  QStringLiteral("Sequence ") + shown + QStringLiteral(" não existe!"))
            << name.toStdString();
    EXPECT_TRUE(adminValue(QStringLiteral("select to_regclass('tresk.log_tresk') is not null")).toBool());
}

TEST_F(SequenceTest, OtherFailuresPassOnAsTheyAre)
{
    try {
        fiscal::ProximoSequencial(QStringLiteral("tresk_fis.sq_rotinas_sem_direito"));
        ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("42501")) << e.message().toStdString();
    }
}

TEST_F(SequenceTest, LostConnectionIsReportedAsSuch)
{
    const QVariant pid = db().selectValue(QStringLiteral("select pg_backend_pid()"));
    ASSERT_TRUE(adminValue(QStringLiteral("select pg_terminate_backend(:pid, 5000)"), {{QStringLiteral("pid"), pid}})
                    .toBool());
    const QString message = errorOf([] { fiscal::ProximoSequencial(QStringLiteral("tresk_fis.sq_rotinas")); });
    EXPECT_FALSE(message.contains(QStringLiteral("não existe"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("terminating connection"))
                || message.contains(QStringLiteral("server closed the connection")))
        << message.toStdString();
}

// ---- Scratch lists --------------------------------------------------------------------------

struct ListCase {
    const char* name;
    QVariant value;
    const char* column; // numero, data or caracter
    const char* stored; // the column's PostgreSQL text
};

class ClausulaInTest : public RoutinesTest {
protected:
    // The rows of one key as "numero|data|caracter" with "-" for null, in insertion-independent order.
    QStringList rows(db::Connection& conn, int chave)
    {
        db::Query q(conn, QStringLiteral("select coalesce(numero::text, '-') || '|' || coalesce(data::text, '-') || '|' "
                                         "|| coalesce(caracter, '-') r from tresk.clausula_in where chave = :c order by 1"));
        q.paramByName(QStringLiteral("c")).setAsInteger(chave);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << q[QStringLiteral("r")].asString();
        return out;
    }
};

TEST_F(ClausulaInTest, EachKindOfValueGoesToItsColumn)
{
    const std::vector<ListCase> cases = {
        {"short", QVariant::fromValue<short>(-7), "numero", "-7"},
        {"int", 123456, "numero", "123456"},
        {"uchar", QVariant::fromValue<uchar>(200), "numero", "200"},
        {"float", QVariant::fromValue<float>(2.5f), "numero", "2.5"},
        {"double", 1234.56, "numero", "1234.56"},
        {"small double", 0.1, "numero", "0.1"},
        {"date, day before month", QDate(2024, 3, 1), "data", "2024-03-01 00:00:00"},
        {"date-time", QDateTime(QDate(2024, 12, 31), QTime(13, 45, 10)), "data", "2024-12-31 13:45:10"},
        {"date-time at midnight", QDateTime(QDate(2024, 1, 2), QTime(0, 0)), "data", "2024-01-02 00:00:00"},
        {"text", QStringLiteral("001234"), "caracter", "001234"},
        {"text with accents", QStringLiteral("Ação Nº 5"), "caracter", "Ação Nº 5"},
    };
    for (const ListCase& c : cases) {
        fiscal::LimpaClausulaIn(2);
        fiscal::InsereClausulaIn(2, c.value);
        const QString column = QString::fromLatin1(c.column);
        const QString expected = QStringList{column == QLatin1String("numero") ? c.stored : "-",
                                             column == QLatin1String("data") ? c.stored : "-",
                                             column == QLatin1String("caracter") ? c.stored : "-"}
                                     .join(u'|');
        EXPECT_EQ(rows(db(), 2), QStringList{expected}) << c.name;
    }
}

TEST_F(ClausulaInTest, OtherKindsAreRefusedAndNothingIsInserted)
{
    const std::vector<std::pair<const char*, QVariant>> cases = {
        {"bool", true},
        {"invalid", QVariant()},
        {"null", QVariant::fromValue(nullptr)},
        {"qlonglong", QVariant::fromValue<qlonglong>(5)},
        {"ushort", QVariant::fromValue<ushort>(5)},
        {"uint", QVariant::fromValue<uint>(5)},
        {"signed char", QVariant::fromValue<signed char>(5)},
        {"time", QTime(10, 0)},
        {"bytes", QByteArray("abc")},
        {"list", QStringList{QStringLiteral("a")}},
    };
    fiscal::LimpaClausulaIn(3);
    for (const auto& [name, value] : cases)
        EXPECT_EQ(errorOf([&] { fiscal::InsereClausulaIn(3, value); }), QStringLiteral("Tipo de dado inválido!")) << name;
    EXPECT_TRUE(rows(db(), 3).isEmpty());
}

TEST_F(ClausulaInTest, ClearingEmptiesOneKeyOfTheOwnSessionOnly)
{
    std::unique_ptr<db::Connection> other = TestDatabase::instance().connect();
    fiscal::LimpaClausulaIn(2);
    fiscal::LimpaClausulaIn(3);
    fiscal::InsereClausulaIn(2, 1);
    fiscal::InsereClausulaIn(2, 2);
    fiscal::InsereClausulaIn(3, 3);
    other->exec(QStringLiteral("insert into tresk.clausula_in (chave, numero) values (2, 10), (3, 30)"));

    fiscal::LimpaClausulaIn(2);
    EXPECT_TRUE(rows(db(), 2).isEmpty());
    EXPECT_EQ(rows(db(), 3), QStringList{QStringLiteral("3|-|-")});
    EXPECT_EQ(rows(*other, 2), QStringList{QStringLiteral("10|-|-")});
    EXPECT_EQ(rows(*other, 3), QStringList{QStringLiteral("30|-|-")});
}

TEST_F(ClausulaInTest, RowsBelongToTheOpenWork)
{
    fiscal::LimpaClausulaIn(4);
    db().startTransaction();
    fiscal::InsereClausulaIn(4, 1);
    EXPECT_TRUE(db().inTransaction());
    db().rollback();
    EXPECT_TRUE(rows(db(), 4).isEmpty());
}

// ---- State registrations --------------------------------------------------------------------

TEST(StateRegistration, ExemptWordDotsAndTheBuiltInCheck)
{
    struct Case {
        const char* ie;
        const char* uf;
        int expected;
    } cases[] = {
        {"ISENTO", "SP", 0},
        {"ISENTO", "XX", 0},          // not checked at all
        {"isento", "SP", 1},          // only the exact word
        {"Isento", "MG", 1},
        {" ISENTO", "SP", 1},
        {"123.456.785.016", "SP", 0}, // dots go
        {"123456785016", "SP", 0},
        {"123456785016", "MG", 1},    // the state's own rule
        {"313.000.118/0029", "MG", 0}, // slashes stay (the check ignores them)
        {"06.123.456-7", "CE", 0},
        {"06.123.456-8", "CE", 1},
        {"", "SP", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fiscal::ValidaInscricaoEstadual(QString::fromUtf8(c.ie), QString::fromUtf8(c.uf)), c.expected)
            << c.ie << " " << c.uf;
}

} // namespace
