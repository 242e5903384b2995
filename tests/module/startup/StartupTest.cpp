#include "DataModule.h"
#include "Gui.h"
#include "ModuleApplication.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "apportionment/ApuracaoIcmsIPI.h"
#include "dialogs/Dialogs.h"
#include "forms/Erro.h"
#include "forms/PesquisaGlobal.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

// One started module on a host handle of the test database, as the host would leave it.
class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        run("delete from tresk.tresk_session");
    }
    void TearDown() override
    {
        if (fiscal::DataModule_Library)
            fiscal::database().detach();
        if (host)
            PQfinish(host);
    }
    void run(const char* sql)
    {
        PGresult* r = PQexec(host, sql);
        ASSERT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK)
            << PQresultErrorMessage(r);
        PQclear(r);
    }
    int remainingRows()
    {
        PGresult* r = PQexec(host, "select count(*) from tresk.tresk_session where name like '*BDE*%'");
        const int n = atoi(PQgetvalue(r, 0, 0));
        PQclear(r);
        return n;
    }
    PGconn* host = nullptr;
};

struct HandOffCase {
    const char* name;
    const char* rows; // VALUES list, or empty
    QStringList lines;
    int language;
    // Qt's own buttons in that language: Yes, No, Cancel and a save dialog's accept button.
    QStringList qtButtons;
};

class HandOff : public ModuleTest, public ::testing::WithParamInterface<HandOffCase> {};

TEST_P(HandOff, RowsBecomeParameterLinesAndAreDeleted)
{
    const HandOffCase& c = GetParam();
    run("insert into tresk.tresk_session values ('OTHER', 'kept', 0)");
    if (*c.rows)
        run((std::string("insert into tresk.tresk_session (name, c_value, n_value) values ") + c.rows).c_str());
    fiscal::DBSync(host);
    EXPECT_EQ(fiscal::database().params, c.lines);
    EXPECT_EQ(fiscal::DataModule_Library->siLangDispatcher_Main.activeLanguage(), c.language);
    EXPECT_EQ(remainingRows(), 0);
    PGresult* r = PQexec(host, "select count(*) from tresk.tresk_session");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1"); // rows of others stay
    PQclear(r);
    EXPECT_EQ(fiscal::database().handle(), host);
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QFileDialog save;
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    const auto* accept = save.findChild<QDialogButtonBox*>()->buttons().value(0);
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ((QStringList{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                           box.button(QMessageBox::Cancel)->text(), accept->text()}),
              c.qtButtons);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOff,
    ::testing::Values(
        HandOffCase{"none", "", {}, 1, {"&Sim", "&Não", "Cancelar", "&Salvar"}},
        HandOffCase{"spanish",
                    "('*BDE*SERVER NAME', 'fiscal', 1), ('*BDE*LANGUAGE', '2', 2)",
                    {"SERVER NAME=fiscal", "LANGUAGE=2"},
                    2,
                    {"&Sí", "&No", "Cancelar", "&Guardar"}},
        HandOffCase{"english", "('*BDE*LANGUAGE', '3', 1)", {"LANGUAGE=3"}, 3, {"&Yes", "&No", "Cancel", "&Save"}},
        HandOffCase{"not a number", "('*BDE*LANGUAGE', 'dois', 1)", {"LANGUAGE=dois"}, 1, {"&Sim", "&Não", "Cancelar", "&Salvar"}},
        // duplicates stay in n_value order; a lookup finds the first
        HandOffCase{"duplicates",
                    "('*BDE*LANGUAGE', '3', 2), ('*BDE*LANGUAGE', '2', 1)",
                    {"LANGUAGE=2", "LANGUAGE=3"},
                    2,
                    {"&Sí", "&No", "Cancelar", "&Guardar"}},
        // every "*BDE*" goes, wherever it stands
        HandOffCase{"marker inside", "('*BDE*USER*BDE* NAME', 'ana', 1)", {"USER NAME=ana"}, 1, {"&Sim", "&Não", "Cancelar", "&Salvar"}}),
    [](const auto& p) {
        std::string n = p.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST_F(ModuleTest, SecondSyncReadsOnlyTheRowsPresentThen)
{
    run("insert into tresk.tresk_session values ('*BDE*LANGUAGE', '3', 1)");
    fiscal::DBSync(host);
    EXPECT_EQ(fiscal::DataModule_Library->siLangDispatcher_Main.activeLanguage(), 3);
    fiscal::DBSync(host);
    EXPECT_TRUE(fiscal::database().params.isEmpty());
    EXPECT_EQ(fiscal::DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
}

TEST_F(ModuleTest, HandOffRowsOfAnotherSessionAreNeitherReadNorDeleted)
{
    PGconn* other = TestDatabase::instance().rawHandle();
    PGresult* r = PQexec(other, "insert into tresk.tresk_session values ('*BDE*LANGUAGE', '3', 1)");
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    fiscal::DBSync(host);
    EXPECT_TRUE(fiscal::database().params.isEmpty());
    EXPECT_EQ(fiscal::DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
    r = PQexec(other, "select count(*) from tresk.tresk_session");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
    PQclear(r);
    PQfinish(other);
}

TEST(ClockCheck, MoreThanAnEighthOfADayEitherWay)
{
    const QDateTime local(QDate(2026, 12, 16), QTime(12, 0));
    struct Row {
        int minutes;
        bool refused;
    } rows[] = {{179, false}, {-179, false}, {180, false}, {-180, false}, {181, true}, {-181, true}, {0, false}};
    for (const Row& r : rows)
        EXPECT_EQ(fiscal::RelogioDivergente(local.addSecs(r.minutes * 60), local), r.refused) << r.minutes;
    // a millisecond past the limit is refused
    EXPECT_TRUE(fiscal::RelogioDivergente(local.addMSecs(3 * 3600 * 1000 + 1), local));
}

class MainWindowTest : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        fiscal::DBSync(host);
        saved = fiscal::relogios();
    }
    void TearDown() override
    {
        fiscal::relogios() = saved;
        ModuleTest::TearDown();
    }
    void serverAhead(int minutes)
    {
        const QDateTime local(QDate(2026, 12, 16), QTime(12, 0));
        fiscal::relogios().local = [local] { return local; };
        fiscal::relogios().servidor = [local, minutes] { return local.addSecs(minutes * 60); };
    }
    fiscal::Relogios saved;
};

TEST_F(MainWindowTest, ModalWindowShownWithinThreeHours)
{
    for (int minutes : {179, -179}) {
        serverAhead(minutes);
        dialogs::RecordingService dialogs;
        QPointer<QWidget> shown;
        fiscaltest::whenModalShown([&](QWidget* w) { shown = w; });
        fiscal::Ex_F_ApuracaoIcmsIPI(true);
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_TRUE(shown.isNull()) << "the modal window is freed when it closes";
        EXPECT_EQ(fiscal::F_ApuracaoIcmsIPI, nullptr);
    }
}

TEST_F(MainWindowTest, ClockTooFarShowsOnlyTheWarning)
{
    for (int minutes : {181, -181}) {
        serverAhead(minutes);
        dialogs::RecordingService dialogs;
        bool windowShown = false;
        dialogs.onShow = [&](const dialogs::Shown&) { windowShown = fiscal::F_ApuracaoIcmsIPI->isVisible(); };
        fiscal::Ex_F_ApuracaoIcmsIPI(true);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, dialogs::Kind::Warning);
        EXPECT_EQ(dialogs.shown[0].buttons, dialogs::Ok);
        EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        EXPECT_FALSE(windowShown);
        EXPECT_EQ(fiscal::F_ApuracaoIcmsIPI, nullptr);
    }
}

TEST_F(MainWindowTest, WindowWithoutWaitingStaysOpenAndSkipsTheClock)
{
    bool clockRead = false;
    fiscal::relogios().servidor = [&] {
        clockRead = true;
        return QDateTime::currentDateTime().addDays(1);
    };
    dialogs::RecordingService dialogs;
    fiscal::Ex_F_ApuracaoIcmsIPI(false);
    ASSERT_NE(fiscal::F_ApuracaoIcmsIPI, nullptr);
    QPointer<QWidget> window = fiscal::F_ApuracaoIcmsIPI;
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Apuração ICMS e IPI"));
    EXPECT_FALSE(clockRead);
    EXPECT_TRUE(dialogs.shown.empty());
    delete window.data();
}

TEST_F(ModuleTest, EscapedExceptionsReachTheErrorWindow)
{
    fiscal::DBSync(host);
    QString memo;
    fiscaltest::whenModalShown([&](QWidget* w) {
        EXPECT_EQ(w, static_cast<QWidget*>(fiscal::F_Erro));
        memo = fiscal::F_Erro->Memo1->toPlainText();
    });
    fiscal::guarded(nullptr, [] { fiscal::database().exec(QStringLiteral("select 1/0")); });
    EXPECT_FALSE(memo.isEmpty());
    EXPECT_EQ(fiscal::F_Erro->sMensagemTecnica, QStringLiteral("division by zero"));

    // a refusal that already told the user shows nothing
    dialogs::RecordingService dialogs;
    fiscal::guarded(nullptr, [] { db::abort(); });
    EXPECT_TRUE(dialogs.shown.empty());
}

// Runs last in this binary: it frees the shared objects.
TEST_F(ModuleTest, ZZ_LibExitFreesAllButTheMultiSelectSearch)
{
    QPointer<QObject> search = fiscal::F_PesquisaGlobal, search2 = fiscal::F_PesquisaGlobal2,
                      search5 = fiscal::F_PesquisaGlobal5, report = fiscal::F_PesquisaGlobal5Report,
                      erro = fiscal::F_Erro, data = fiscal::DataModule_Library;
    fiscal::LibExit();
    EXPECT_EQ(fiscal::F_PesquisaGlobal, nullptr);
    EXPECT_EQ(fiscal::F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(fiscal::F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(fiscal::F_Erro, nullptr);
    EXPECT_EQ(fiscal::DataModule_Library, nullptr);
    EXPECT_TRUE(search.isNull() && search2.isNull() && search5.isNull() && erro.isNull() && data.isNull());
    EXPECT_FALSE(report.isNull());
    EXPECT_FALSE(fiscal::gridPackInitialized());
    fiscal::unloadModule();
    EXPECT_TRUE(report.isNull());
}

} // namespace
