/*
 * Runs the accounting error handling against a live PostgreSQL database with real windows on
 * screen. A test stores faulty entries, arms quandoModal with a callback, then makes a database
 * call fail inside fiscal::guarded. The modal window opens and closes within that call, so the
 * callback must be armed beforehand and copies what it sees into locals checked afterwards. An
 * accounting failure is expected to open the inconsistency list instead of F_Erro and to leave
 * none of this session's rows behind, even when printing or listing fails.
 */
#include "DataModule.h"
#include "../search/ModalHelper.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "forms/Erro.h"
#include "forms/ProcessarContabilizacaoInconsistencia.h"
#include "grid/DbGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;
using searchtest::quandoModal;
using Janela = fiscal::TF_ProcessarContabilizacaoInconsistencia;

// Counts how often a window is shown.
class Exibicoes : public QObject {
public:
    int vezes = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++vezes;
        // False lets the event go on to the window, so counting does not change how it is shown.
        return false;
    }
};

// 9 repeats of 37 characters put the end marker at offset 333, for 347 in all. Any text cut at 250
// characters therefore loses the marker, and finding it proves that the whole text came through.
const QString HistoricoLongo = QStringLiteral("Venda de mercadorias conforme pedido ").repeated(9) + QStringLiteral("FIMDOHISTORICO");

// Fixture that gives each test its own connection, shared with fiscal::database(), while F_Erro
// and the printer hook are global and must be put back. gtest calls TearDown even when SetUp
// stopped early, hence the null checks there.
class ErrorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        // Set on the same connection that DBSync receives next, because the current company
        // decides which entries get listed.
        run("call pkg_tresk.set_empresa(1)");
        fiscal::DBSync(host);
        // Entries are committed and would outlive the test, so leftovers of an earlier one would
        // change the row counts.
        run("delete from tresk_fis.contabilizacao_online");
        fiscal::F_Erro->installEventFilter(&erroExibido);
        // A known marker: if it is still there after the failure, nothing wrote a technical
        // message to F_Erro.
        fiscal::F_Erro->sMensagemTecnica = QStringLiteral("(nenhuma)");
        // The hook is static and some tests replace it; TearDown puts this copy back for the tests
        // that follow.
        impressora = Janela::escolheImpressora;
    }
    void TearDown() override
    {
        Janela::escolheImpressora = impressora;
        if (fiscal::F_Erro)
            fiscal::F_Erro->removeEventFilter(&erroExibido);
        // Detach first, so that database() no longer holds the connection when PQfinish frees it.
        if (fiscal::DataModule_Library)
            fiscal::database().detach();
        if (host)
            PQfinish(host);
    }
    void run(const char* sql)
    {
        PGresult* r = PQexec(host, sql);
        // A failed ASSERT leaves only run(), so SetUp still goes on to its next statement; gtest
        // then skips the test body because of the fatal failure.
        ASSERT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK)
            << PQresultErrorMessage(r);
        PQclear(r);
    }
    // Rows of the inconsistency list of every session, as the superuser sees the table.
    static int linhasGravadas()
    {
        // A separate connection sees committed rows only, and it reads the _dados table, which
        // holds the rows of all sessions.
        auto admin = TestDatabase::instance().connect(QStringLiteral("postgres"));
        return admin->selectValue(QStringLiteral("select count(*) from tresk_fis.inconsistencia_contabilizacao_dados")).toInt();
    }
    // Three faults of company 1 (the current one) and one of company 2, which is not listed.
    void lancamentos()
    {
        // The two entries of company 1 give three list rows, so one entry can have more than one
        // fault. The later date is inserted first, which lets a test tell sorting by date from
        // insertion order.
        fiscal::database().exec(
            QStringLiteral(
                "insert into tresk_fis.contabilizacao_online "
                "(codigo_empresa, data, chave, especie, documento, conta_debito, conta_credito, valor, historico) values "
                "(1, '05/01/2025', '50250127486319000125550010000001231000001234', 'NFE', '123', '1.1.01', '', 1234.5, :longo), "
                "(1, '04/01/2025', 'NFS-9', 'NFS', '9', '3.1.01', '3.1.01', 0, 'Serviço prestado'), "
                "(2, '03/01/2025', 'NFE-77', 'NFE', '77', null, '2.1.05', 10, 'Outra empresa')"),
            {{QStringLiteral("longo"), HistoricoLongo}});
    }
    // What the online accounting does when it cannot post: raises its CTB_ONLINE error, here
    // inside a window's event.
    static void contabiliza()
    {
        fiscal::guarded(nullptr, [] {
            fiscal::database().exec(QStringLiteral("call pkg_inconsistencia_contabil.verifica_contabilizacao()"));
        });
    }
    static QString pdfTexto(const QString& arquivo)
    {
        QProcess p;
        // -layout keeps the columns of a printed row on one text line, which the detail pattern
        // relies on, and "-" sends the text to standard output. If the program cannot start, the
        // result is an empty string.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    PGconn* host = nullptr;
    Exibicoes erroExibido;
    Janela::EscolheImpressora impressora;
};

TEST_F(ErrorWindowTest, AccountingErrorListsTheInconsistenciesAndNeverOpensTheErrorWindow)
{
    lancamentos();
    QString nome, titulo, rodape, imprime, dica;
    QStringList titulos, primeira;
    int linhas = 0;
    bool centrados = true;
    qsizetype descricao = 0, descricaoErro = 0;
    bool semFim = false;
    QPointer<QWidget> janela;
    // Values are copied out here because the window is destroyed before contabiliza() returns. The
    // ASSERT leaves only the callback, so the checks after the call still run, on the initial
    // values.
    quandoModal([&](QWidget* w) {
        janela = w;
        auto* j = qobject_cast<Janela*>(w);
        ASSERT_NE(j, nullptr);
        nome = j->objectName();
        titulo = j->windowTitle();
        imprime = j->B_Imprime->text();
        dica = j->B_Imprime->toolTip();
        linhas = j->cxGrid1->rowCount();
        rodape = j->cxGrid1->footerText(0);
        for (const grid::Column& c : j->cxGrid1->columns()) {
            titulos << c.caption;
            centrados = centrados && c.headerAlignment == Qt::AlignHCenter;
        }
        for (int c = 0; c < j->cxGrid1->columnCount(); ++c)
            primeira << j->cxGrid1->cellText(0, c);
        db::Query& q = *j->Q_Inconsistencia;
        q.last(); // the NFE of 05/01/2025
        // Two fields carry the message: DESCRICAO is cut at 250 characters for the grid,
        // DESCRICAO_ERRO keeps it in full. This row holds the 347-character history, so both
        // lengths are put to the test.
        descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString().size();
        descricaoErro = q.fieldByName(QStringLiteral("DESCRICAO_ERRO")).asString().size();
        semFim = !q.fieldByName(QStringLiteral("DESCRICAO")).asString().contains(QStringLiteral("FIMDOHISTORICO"));
    });
    contabiliza();
    EXPECT_EQ(nome, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    EXPECT_EQ(titulo, QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(imprime, QStringLiteral("&Imprime"));
    EXPECT_EQ(dica, QStringLiteral("Imprimir o relatório"));
    EXPECT_EQ(titulos, (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    EXPECT_TRUE(centrados);
    EXPECT_EQ(linhas, 3) << "the faults of the current company only";
    EXPECT_EQ(rodape, QStringLiteral("Total:3"));
    // Must stop the test on a mismatch, since primeira[5] is read below.
    ASSERT_EQ(primeira.size(), 6);
    EXPECT_EQ(primeira.mid(0, 5), (QStringList{"1", "04/01/2025", "NFS-9", "NFS", "9"}));
    EXPECT_TRUE(primeira[5].startsWith(QStringLiteral("Conta de débito igual à conta de crédito. Lançamento ")))
        << primeira[5].toStdString();
    EXPECT_EQ(descricao, 250);
    EXPECT_GT(descricaoErro, 250);
    EXPECT_TRUE(semFim);

    EXPECT_EQ(erroExibido.vezes, 0) << "F_Erro never opens for it";
    EXPECT_EQ(fiscal::F_Erro->sMensagemTecnica, QStringLiteral("(nenhuma)"));
    // QPointer turns null when the widget is destroyed, so this tells a deleted window from a
    // merely hidden one.
    EXPECT_TRUE(janela.isNull()) << "the window is released";
    EXPECT_EQ(linhasGravadas(), 0);
    EXPECT_EQ(fiscal::database().selectValue(QStringLiteral("select count(*) from tresk_fis.inconsistencia_contabilizacao")).toInt(), 0);
}

// Raises the CTB_ONLINE error directly, with no entries stored, so there is nothing to list.
// Neither the list nor F_Erro may open then.
TEST_F(ErrorWindowTest, NoInconsistenciesShowNothingAtAll)
{
    bool algumaJanela = false;
    quandoModal([&](QWidget*) { algumaJanela = true; }, 400);
    fiscal::guarded(nullptr, [] {
        fiscal::database().exec(QStringLiteral("do $$ begin raise exception 'CTB_ONLINE: falha sem lançamentos'; end $$"));
    });
    // Keeps the event loop running longer than the 400 given to quandoModal, so a window opened
    // late is still noticed before the flag is read.
    QTest::qWait(500);
    EXPECT_FALSE(algumaJanela);
    EXPECT_EQ(erroExibido.vezes, 0);
    EXPECT_EQ(linhasGravadas(), 0);
}

TEST_F(ErrorWindowTest, ReportPrintsTitleLabelsHeadingsDetailAndFooter)
{
    lancamentos();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("inconsistencias.pdf"));
    // Takes the place of the printer choice: it directs the output to a PDF and returns true so
    // that printing goes ahead. The path is captured by value, as the hook is stored beyond this
    // statement.
    Janela::escolheImpressora = [pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    QString empresa, periodo;
    quandoModal([&](QWidget* w) {
        auto* j = qobject_cast<Janela*>(w);
        empresa = j->sEmpresaContabil;
        periodo = j->sPeriodoContabil;
        j->B_Imprime->click();
        // the picture of the window, for a look
        j->grab().save(QDir::current().absoluteFilePath(QStringLiteral("inconsistencias.png")));
    });
    contabiliza();
    const QString hoje = fiscal::DataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(empresa, QStringLiteral("COMERCIAL PANTANEIRA DE ALIMENTOS LTDA"));
    // Both ends of the period are the server's current date, although the entries are from January
    // 2025; the period does not come from the listed rows.
    EXPECT_EQ(periodo, hoje + QStringLiteral(" a ") + hoje);

    const QString texto = pdfTexto(pdf);
    ASSERT_FALSE(texto.isEmpty()) << "no PDF printed";
    // pasta deletes its contents when the test ends; the copy stays for viewing.
    QFile::copy(pdf, QDir::current().absoluteFilePath(QStringLiteral("inconsistencias.pdf")));
    const QStringList esperados{
        "Relação Inconsistências Contabilização", "Empresa:", "COMERCIAL PANTANEIRA DE ALIMENTOS LTDA", "Período:",
        hoje + " a " + hoje, "Tresk - Sistemas Corporativos - RB", "Emissão:", "Pag.:", "NFS-9", "04/01/2025",
        "05/01/2025", "Conta de crédito não informada.",
        "FIMDOHISTORICO", // the full text of the error, past the grid's 250 characters
    };
    for (const QString& e : esperados)
        EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
    // headings in their order on one line
    const QRegularExpression cabecalho(QStringLiteral("Empresa\\s*Espécie\\s*Documento\\s*Descrição\\s*Data\\s*Chave"));
    // The report's column order differs from the grid's: date and key come last here, but directly
    // after the company there.
    EXPECT_TRUE(cabecalho.match(texto).hasMatch()) << texto.toStdString();
    // a detail line: company, kind, number, description..., date, key
    const QRegularExpression detalhe(QStringLiteral("\\n\\s*1\\s+NFS\\s+9\\s+Conta de débito igual.*04/01/2025\\s+NFS-9"));
    // The dot does not match a line break, so the date must stand on the same line as the start of
    // the description.
    EXPECT_TRUE(detalhe.match(texto).hasMatch()) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Emissão:\\s*") + QRegularExpression::escape(hoje))));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Pag\\.:\\s*1"))));
    EXPECT_FALSE(texto.contains(QStringLiteral("Outra empresa")));
    EXPECT_EQ(linhasGravadas(), 0);
}

// Printing to a folder that does not exist makes the print fail. The failure must show in F_Erro
// while the list is open, and the list's rows must still be removed afterwards.
TEST_F(ErrorWindowTest, FailedPrintStillEmptiesTheTable)
{
    lancamentos();
    Janela::escolheImpressora = [](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/nao/existe/pasta/relatorio.pdf"));
        return true;
    };
    QString erro;
    QPointer<QWidget> janela;
    quandoModal([&](QWidget* w) {
        janela = w;
        // Armed before the click, because the error window opens modally inside click() and would
        // otherwise find no callback waiting.
        quandoModal([&](QWidget* e) {
            if (e == fiscal::F_Erro)
                erro = fiscal::F_Erro->Memo1->toPlainText();
        });
        qobject_cast<Janela*>(w)->B_Imprime->click();
    });
    contabiliza();
    EXPECT_EQ(erro, QStringLiteral("Não foi possível iniciar a impressão do relatório.")) << "the print failure is reported";
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(linhasGravadas(), 0);
}

TEST_F(ErrorWindowTest, FailedListStillEmptiesTheTableAndReportsTheFailure)
{
    lancamentos();
    // Makes reading the list fail while the rows can still be written. The grant must follow
    // whatever happens, so no ASSERT may stand between the two, or later tests would run without
    // the right.
    fiscaltest::adminExec(QStringLiteral("revoke select on tresk_fis.inconsistencia_contabilizacao from tresk_user"));
    QString tecnica;
    bool listaMostrada = false;
    quandoModal([&](QWidget* w) {
        listaMostrada = qobject_cast<Janela*>(w) != nullptr;
        if (w == fiscal::F_Erro)
            tecnica = fiscal::F_Erro->sMensagemTecnica;
    });
    contabiliza();
    fiscaltest::adminExec(QStringLiteral("grant select on tresk_fis.inconsistencia_contabilizacao to tresk_user"));
    EXPECT_FALSE(listaMostrada);
    EXPECT_TRUE(tecnica.contains(QStringLiteral("permission denied"))) << tecnica.toStdString();
    // The message reported is that of the failed list, not the accounting error that led to it.
    EXPECT_FALSE(tecnica.contains(QStringLiteral("CTB_ONLINE")));
    EXPECT_EQ(linhasGravadas(), 0);
}

// A failed statement inside an open transaction makes PostgreSQL refuse further commands until a
// rollback, so the list can be read only after one. The entries are stored before the transaction
// starts and therefore survive it.
TEST_F(ErrorWindowTest, AbortedTransactionIsRolledBackFirst)
{
    lancamentos();
    fiscal::database().startTransaction();
    int linhas = 0;
    quandoModal([&](QWidget* w) {
        if (auto* j = qobject_cast<Janela*>(w))
            linhas = j->cxGrid1->rowCount();
    });
    contabiliza();
    EXPECT_EQ(linhas, 3);
    // Idle means that no transaction, open or aborted, is left on the connection.
    EXPECT_EQ(PQtransactionStatus(host), PQTRANS_IDLE);
    EXPECT_EQ(erroExibido.vezes, 0);
    EXPECT_EQ(linhasGravadas(), 0);
}

TEST_F(ErrorWindowTest, ListsOfTwoSessionsStayApart)
{
    lancamentos();
    // another session records its own list and leaves it there while ours runs
    PGconn* outra = TestDatabase::instance().rawHandle();
    // Both calls travel in one string and so form one transaction, committed at the end; PQexec
    // returns the last result, or the error that stopped it. Company 2 has one faulty entry, hence
    // one row.
    PGresult* r = PQexec(outra, "call pkg_tresk.set_empresa(2); call pkg_inconsistencia_contabil.grava_inconsistencia()");
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    int linhas = 0;
    quandoModal([&](QWidget* w) { linhas = qobject_cast<Janela*>(w)->cxGrid1->rowCount(); });
    contabiliza();
    EXPECT_EQ(linhas, 3);
    EXPECT_EQ(linhasGravadas(), 1) << "the other session's row is not ours to delete";
    // Read without _dados, the list shows a session only its own rows: one here, though our
    // session has just cleared its own.
    r = PQexec(outra, "select count(*) from tresk_fis.inconsistencia_contabilizacao");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
    PQclear(r);
    // Must be read before PQfinish, which frees the connection object.
    const int pid = PQbackendPID(outra);
    PQfinish(outra);
    auto admin = TestDatabase::instance().connect(QStringLiteral("postgres"));
    // PQfinish does not wait for the server process to end, and the rows count as abandoned only
    // once it has. Polls for at most 200 rounds of 10 ms, about 2 seconds plus query time.
    for (int i = 0; i < 200 && admin->selectValue(QStringLiteral("select count(*) from pg_stat_activity where pid = :pid"),
                                                  {{QStringLiteral("pid"), pid}})
                                       .toInt() > 0;
         ++i)
        QTest::qWait(10);
    // an ended session's rows go with the next list
    quandoModal([&](QWidget*) {});
    // The entries of company 1 are still stored, so this fails and lists again, which clears the
    // other session's row too.
    contabiliza();
    EXPECT_EQ(linhasGravadas(), 0);
}

// An ordinary database error, without CTB_ONLINE, does open F_Erro, and just once. The memo shows
// the translated text, while the copied text adds the server's own message below it.
TEST_F(ErrorWindowTest, ClipboardCarriesShownAndTechnicalText)
{
    QString copiado, memo;
    quandoModal([&](QWidget* w) {
        ASSERT_EQ(w, static_cast<QWidget*>(fiscal::F_Erro));
        memo = fiscal::F_Erro->Memo1->toPlainText();
        fiscal::F_Erro->Copiarinformaestcnicas1Click();
        copiado = QApplication::clipboard()->text();
    });
    fiscal::guarded(nullptr, [] { fiscal::database().exec(QStringLiteral("select 1/0")); });
    EXPECT_EQ(memo, QStringLiteral("Divisão por zero."));
    EXPECT_EQ(copiado, QStringLiteral("****** Mensagem Exibida ******\nDivisão por zero.\n\n****** Mensagem Técnica ******\n"
                                      "division by zero"));
    EXPECT_EQ(erroExibido.vezes, 1);
}

} // namespace
