#include "GlobalRoutines.h"
#include "RoutinesFixture.h"
#include "db/Query.h"

namespace {

using fiscaltest::TestDatabase;
using routinestest::RoutinesTest;

class AuditLogTest : public RoutinesTest {
protected:
    void SetUp() override
    {
        RoutinesTest::SetUp();
        if (IsSkipped())
            return;
        admin->exec(QStringLiteral("delete from tresk.log_tresk"));
        // Work of the user that any session sees once committed.
        admin->exec(QStringLiteral("create table if not exists public.trabalho_pendente (nome text)"));
        admin->exec(QStringLiteral("grant select, insert on public.trabalho_pendente to tresk_user"));
        admin->exec(QStringLiteral("delete from public.trabalho_pendente"));
        setSetting(QStringLiteral("0"));
        fiscal::LogAuditoriaAtivo = true;
    }
    void TearDown() override
    {
        fiscal::LogAuditoriaAtivo = false;
        if (IsSkipped() || !admin) // a set-up that could not reach the server
            return;
        setSetting(QStringLiteral("1"));
        admin->exec(QStringLiteral("grant insert on tresk.log_tresk to tresk_user"));
        RoutinesTest::TearDown();
    }
    void setSetting(const QString& value)
    {
        admin->exec(QStringLiteral("update tresk.config_tresk set ativa_log_auditoria = ") + value);
    }
    int logRows() { return adminValue(QStringLiteral("select count(*) from tresk.log_tresk")).toInt(); }
    // Work of the user's connection that nobody has committed yet.
    void pendingWork()
    {
        db().startTransaction();
        db().exec(QStringLiteral("insert into public.trabalho_pendente values ('pendente')"));
    }
    bool pendingWorkCommitted()
    {
        return adminValue(QStringLiteral("select count(*) from public.trabalho_pendente")).toInt() == 1;
    }
    void log(const QString& form = QStringLiteral("F_ExportacaoEFD"))
    {
        fiscal::GravaLogAuditoria(QStringLiteral("Arquivo gerado"), QStringLiteral("Insert"), form);
    }
};

TEST_F(AuditLogTest, OneRowWithTheUserTheServerTimeAndTheTexts)
{
    const QDateTime before = fiscal::DataServidor();
    log();
    db::Query q(*admin, QStringLiteral("select usuario, data, form, action, observacao from tresk.log_tresk"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q[QStringLiteral("usuario")].asString(), QStringLiteral("FISCAL"));
    EXPECT_EQ(q[QStringLiteral("form")].asString(), QStringLiteral("F_ExportacaoEFD"));
    EXPECT_EQ(q[QStringLiteral("action")].asString(), QStringLiteral("Insert"));
    EXPECT_EQ(q[QStringLiteral("observacao")].asString(), QStringLiteral("Arquivo gerado"));
    EXPECT_LE(std::abs(before.secsTo(q[QStringLiteral("data")].asDateTime())), 60);
}

TEST_F(AuditLogTest, WrittenOnlyWhenTheSettingIsZeroAndTheFlagIsSet)
{
    struct Case {
        const char* setting;
        bool flag;
        int rows;
    } cases[] = {{"0", true, 1}, {"1", true, 0}, {"null", true, 0}, {"2", true, 0}, {"0", false, 0}};
    for (const Case& c : cases) {
        admin->exec(QStringLiteral("delete from tresk.log_tresk"));
        setSetting(QString::fromLatin1(c.setting));
        fiscal::LogAuditoriaAtivo = c.flag;
        log();
        EXPECT_EQ(logRows(), c.rows) << "setting " << c.setting << ", flag " << c.flag;
    }
}

TEST_F(AuditLogTest, TheSchemaOwnerIsNeverLogged)
{
    PGconn* owner = TestDatabase::instance().rawHandle(QStringLiteral("tresk"));
    fiscal::database().attach(owner);
    EXPECT_EQ(fiscal::UsuarioAtual(), QStringLiteral("TRESK"));
    log();
    fiscal::database().attach(host);
    PQfinish(owner);
    EXPECT_EQ(logRows(), 0);
    log();
    EXPECT_EQ(logRows(), 1) << "the same call as the tax user";
}

TEST_F(AuditLogTest, CommitsThePendingWorkWithTheRow)
{
    pendingWork();
    log();
    EXPECT_FALSE(db().inTransaction());
    EXPECT_TRUE(pendingWorkCommitted());
    EXPECT_EQ(logRows(), 1);
}

TEST_F(AuditLogTest, NoRowNoCommit)
{
    setSetting(QStringLiteral("1"));
    pendingWork();
    log();
    EXPECT_TRUE(db().inTransaction());
    EXPECT_FALSE(pendingWorkCommitted());
    db().rollback();
}

TEST_F(AuditLogTest, AFailingInsertIsSwallowedAndThePendingWorkStillCommits)
{
    admin->exec(QStringLiteral("revoke insert on tresk.log_tresk from tresk_user"));
    pendingWork();
    EXPECT_NO_THROW(log());
    EXPECT_FALSE(db().inTransaction());
    EXPECT_TRUE(pendingWorkCommitted());
    EXPECT_EQ(logRows(), 0);

    // Outside a transaction as well.
    EXPECT_NO_THROW(log());
    EXPECT_EQ(logRows(), 0);
    admin->exec(QStringLiteral("grant insert on tresk.log_tresk to tresk_user"));
    log();
    EXPECT_EQ(logRows(), 1) << "the connection is still usable";
}

TEST_F(AuditLogTest, AFailedTransactionIsLeftToTheCaller)
{
    // PostgreSQL reads nothing more in a failed transaction, not even the setting: the caller
    // hears of it and rolls back.
    pendingWork();
    EXPECT_THROW(db().exec(QStringLiteral("select 1 / 0")), db::Error);
    EXPECT_THROW(log(), db::Error);
    EXPECT_TRUE(db().inTransaction());
    db().rollback();
    EXPECT_FALSE(pendingWorkCommitted());
    EXPECT_EQ(logRows(), 0);
}

TEST_F(AuditLogTest, AnErrorBeforeTheInsertIsPassedOn)
{
    fiscal::database().detach();
    EXPECT_THROW(log(), db::Error);
}

} // namespace
