#include "DataModule.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/current/ExportacaoEFD318.h"
#include "efd/current/Run019.h"

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

using fiscaltest::TestDatabase;

QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Periods of the demo company 4 (São Paulo) in months without documents, and a company without
// a postal code (no accountant row for the run).
class Run019Test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "data_final, atividade_preponderante, nome_contador, cpf_contador, crc_contador) values "
            "(901, 4, 'P', 2026, 1, date '2026-01-01', date '2026-01-31', 2, 'PATRICIA HELENA  DOS SANTOS ', "
            "'715.203.948-88', '1SP234567/O-3'), "
            "(902, 4, 'P', 2024, 12, date '2024-12-31', date '2024-12-31', 2, 'X', '1', '1'), "
            "(903, 4, 'P', 2025, 1, date '2025-01-01', date '2025-01-01', 0, 'X', '1', '1')"));
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, uf) "
            "values (99, 'SEM CEP LTDA', 'J', '41932805000150', 'SP'); "
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "data_final) values (904, 99, 'P', 2026, 1, date '2026-01-01', date '2026-01-31')"));
    }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
    }
    void TearDown() override
    {
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }
    PGconn* host = nullptr;
    QTemporaryDir dir;
};

// The file of a month without documents: block 0 of the company and the period, every other
// block as opener and closer with its no-data indicator, and block 9.
QStringList expectedEmptyMonth()
{
    QStringList l{
        line({"0000", "019", "0", "01012026", "31012026", "PAULISTA DISTRIBUIDORA DE ALIMENTOS LTDA", "41932805000150", "",
              "SP", "244187561216", "3509502", "2187436", "", "B", "1"}),
        line({"0001", "0"}),
        // no 0002: the activity is not industrial
        line({"0005", "PAULISTA ALIMENTOS", "13015002", "RUA BARAO DE JAGUARA", "1120", "", "CENTRO", "1932364410", "",
              "contabil@paulistaalimentos.com.br"}),
        line({"0100", "PATRICIA HELENA DOS SANTOS", "71520394888", "1SP234567O3", "", "", "", "", "", "", "", "",
          "patricia.santos@santoscontabil.com.br",
              "3509502"}),
        line({"0990", "5"}),
        line({"B001", "1"}), line({"B990", "2"}),
        line({"C001", "1"}), line({"C990", "2"}),
        line({"D001", "1"}), line({"D990", "2"}),
        // block E of a month without apportionment rows: E110 of zeros, and the zero DIFAL/FCP
        // line of the company's own state
        line({"E001", "0"}), line({"E100", "01012026", "31012026"}),
        line(QStringList{"E110"} + QStringList(14, QStringLiteral("0,00"))),
        line({"E300", "SP", "01012026", "31012026"}),
        line(QStringList{"E310", "0"} + QStringList(9, QStringLiteral("0,00")) + QStringList{"0"}
             + QStringList(9, QStringLiteral("0,00")) + QStringList{"0"}),
        line({"E990", "6"}),
        line({"G001", "1"}), line({"G990", "2"}),
        line({"H001", "1"}), line({"H990", "2"}),
        line({"K001", "1"}), line({"K990", "2"}),
        // block 1 always has its 1010 list of optional records, so it always has data
        line({"1001", "0"}), line({"1010", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N"}),
        line({"1990", "3"}),
        line({"9001", "0"}),
    };
    const QStringList types{"0000", "0001", "0005", "0100", "0990", "1001", "1010", "1990", "9001", "B001", "B990",
                            "C001", "C990", "D001", "D990", "E001", "E100", "E110", "E300", "E310", "E990", "G001",
                            "G990", "H001", "H990", "K001", "K990"};
    for (const QString& t : types)
        l << line({"9900", t, "1"});
    const int T = static_cast<int>(types.size());
    l << line({"9900", "9900", QString::number(T + 3)}) << line({"9900", "9990", "1"}) << line({"9900", "9999", "1"});
    l << line({"9990", QString::number(T + 6)});
    const int before9 = 5 + 6 * 2 + 6 + 3; // block 0, then B C D G H K, block E, then 1001 1010 1990
    l << line({"9999", QString::number(before9 + T + 6)});
    return l;
}

TEST_F(Run019Test, MonthWithoutDocumentsThroughTheWindow)
{
    const QString path = dir.filePath(QStringLiteral("EFD-01.txt"));
    dialogs::RecordingService dialogs;
    fiscal::TF_ExportacaoEFD318 w(nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31), QStringLiteral("  ") + path, {});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Escrituração Fiscal Digital - V. 3.1.6"));
    w.FormShow();
    w.ExecutaEventoImprimeFilho();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});

    const QByteArray bytes = readAll(path);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')); // every line ends with CR LF
    const QString expected = expectedEmptyMonth().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    EXPECT_EQ(QString::fromLatin1(bytes).toStdString(), expected.toStdString());

    // A second run in the same visit writes the same file.
    w.ExecutaEventoImprimeFilho();
    EXPECT_EQ(readAll(path), bytes);
}

TEST_F(Run019Test, SubstituteFileAndLayoutCodeByStartDate)
{
    db::Query q(fiscal::database(), fiscal::sqlText(QStringLiteral("efd/current/019/Q_Registro0000.sql")));
    struct Row {
        int id;
        int finalidade;
        const char* codVer;
        const char* indAtiv;
    } rows[] = {{902, 1, "018", "1"}, {903, 0, "019", "0"}};
    for (const Row& r : rows) {
        q.close();
        q.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(r.id);
        q.paramByName(QStringLiteral("codigo_finalidade")).setAsInteger(r.finalidade);
        q.open();
        ASSERT_EQ(q.recordCount(), 1);
        EXPECT_EQ(q[QStringLiteral("cod_ver")].asString(), QString::fromLatin1(r.codVer)) << r.id;
        EXPECT_EQ(q[QStringLiteral("cod_fin")].asString(), QString::number(r.finalidade));
        EXPECT_EQ(q[QStringLiteral("ind_ativ")].asString(), QString::fromLatin1(r.indAtiv));
    }
    // the window's purpose item becomes cod_fin
    fiscal::TF_ExportacaoEFD318 w(nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31), QStringLiteral("x"), {});
    EXPECT_EQ(w.opcoes().finalidade, 0);
    w.cxRadioGroup1->buttons[1]->setChecked(true);
    EXPECT_EQ(w.opcoes().finalidade, 1);
}

TEST_F(Run019Test, MissingAccountantRowStopsWithTheMessageAndLeavesNoFile)
{
    const QString path = dir.filePath(QStringLiteral("EFD-sem.txt"));
    dialogs::RecordingService dialogs;
    fiscal::TF_ExportacaoEFD318 w(nullptr, 99, 904, 0, QDate(2026, 1, 1), QDate(2026, 1, 31), path, {});
    EXPECT_THROW(w.ExecutaEventoImprimeFilho(), db::Abort);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::Kind::Error);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo "
                                                    "ao período selecionado! "));
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Erro ao tentar gerar o arquivo!"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(w.BotaoClicado);
}

TEST_F(Run019Test, UnwritablePathFailsWithTheFailureMessage)
{
    dialogs::RecordingService dialogs;
    fiscal::TF_ExportacaoEFD318 w(nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31),
                                  dir.filePath(QStringLiteral("no/such/folder/EFD.txt")), {});
    EXPECT_ANY_THROW(w.ExecutaEventoImprimeFilho());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Erro ao tentar gerar o arquivo!")});
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no/such/folder/EFD.txt"))));
}

TEST_F(Run019Test, TwoSessionsAtOnceWriteTheSameFile)
{
    const QString single = dir.filePath(QStringLiteral("single.txt"));
    {
        auto conn = TestDatabase::instance().connect();
        efd::Run019(*conn, 4, 901, QDate(2026, 1, 1), QDate(2026, 1, 31), single, {}).execute();
    }
    const QString a = dir.filePath(QStringLiteral("a.txt")), b = dir.filePath(QStringLiteral("b.txt"));
    auto ca = TestDatabase::instance().connect();
    auto cb = TestDatabase::instance().connect();
    std::exception_ptr failure;
    auto job = [&](db::Connection* c, QString path) {
        try {
            for (int i = 0; i < 3; ++i)
                efd::Run019(*c, 4, 901, QDate(2026, 1, 1), QDate(2026, 1, 31), path, {}).execute();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    std::thread ta(job, ca.get(), a), tb(job, cb.get(), b);
    ta.join();
    tb.join();
    ASSERT_FALSE(failure);
    EXPECT_EQ(readAll(a), readAll(single));
    EXPECT_EQ(readAll(b), readAll(single));
}

} // namespace
