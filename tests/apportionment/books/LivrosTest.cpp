// The apportionment books of a period: the print window's checks, the shared book and sheet
// numbering, and the ICMS, IPI, ICMS ST and DIFAL books as PDF text.
//
// Figures: company 3, March 2025, the hand-made documents of the demo (exits ICMS 83.30 +
// 13.60 + 120.00 + 36.00 + 60.00 = 312.90; entries ICMS 161.50 + 6.80 + 42.00 + 135.80 + 60.00 =
// 406.10, entries IPI 97.00, exits IPI none), February 2025 carrying 100.00 of ICMS and 12.50 of
// IPI credit.
#include "../windows/WindowsFixture.h"

#include "DataModule.h"
#include "PdfText.h"
#include "SqlCatalog.h"
#include "apportionment/Apuracao_icms_ipi.h"
#include "db/Query.h"
#include "forms/NumEdit.h"
#include "report/Format.h"
#include "report/Report.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using fiscal::NumeracaoLivro;
using fiscal::TF_Apuracao_icms_ipi;

// --- numbering, without a database --------------------------------------------------------

struct CasoNumeracao {
    // Printed with any failed expectation, so that the case can be told apart from the others in
    // the table.
    const char* nome;
    // Sheets per book (0 means no limit), the first sheet of a following book, and the book and
    // sheet that page 1 starts from. They are doubles like the fields of NumeracaoLivro that they
    // are copied into.
    double porLivro, primeira, livro, folha;
    std::vector<std::pair<int, int>> esperado; // (book, sheet) of pages 1, 2, ...
};

// Drives a fresh NumeracaoLivro through consecutive page numbers, so no case inherits the book or
// sheet reached by the one before it. The last sheet number equals the sheets per book, and the
// next book starts at the first sheet: with 50 per book from 3/49, page 2 is 3/50 and page 3 is
// 4/2.
TEST(NumeracaoLivroTest, SheetsRunOnAndWrapIntoTheNextBook)
{
    // Books after the first hold one sheet fewer than the limit when they start at sheet 2. With 4
    // per book from 1/3, book 1 ends at sheet 4, book 2 takes sheets 2, 3 and 4, and the sixth
    // page is already 3/2.
    const CasoNumeracao casos[] = {
        {"50 per book, from 49", 50, 2, 3, 49, {{3, 49}, {3, 50}, {4, 2}, {4, 3}}},
        {"books never end", 0, 2, 1, 2, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}},
        {"never end, high sheet", 0, 2, 7, 998, {{7, 998}, {7, 999}, {7, 1000}}},
        {"4 per book, two wraps", 4, 2, 1, 3, {{1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}, {3, 2}}},
        {"last sheet of a book", 10, 2, 2, 10, {{2, 10}, {3, 2}}},
        // Another first sheet: the book number stays, a page beyond the book jumps to it.
        {"first sheet 5", 4, 5, 1, 3, {{1, 3}, {1, 4}, {1, 5}, {1, 6}}},
        {"first sheet 1", 4, 1, 1, 3, {{1, 3}, {1, 4}, {1, 5}, {1, 6}}},
    };
    for (const CasoNumeracao& c : casos) {
        NumeracaoLivro n;
        n.numero_pagina_livro_entrada = c.porLivro;
        n.pagina_inicial_livro_entrada = c.primeira;
        n.livro_rel = c.livro;
        n.folha_inicio_rel = c.folha;
        // Pages count from 1 while the expected list counts from 0, hence the i + 1 in the call
        // and in the messages.
        for (size_t i = 0; i < c.esperado.size(); ++i) {
            n.numeraPagina(int(i) + 1);
            EXPECT_EQ(n.livro, c.esperado[i].first) << c.nome << " page " << i + 1;
            EXPECT_EQ(n.folha, c.esperado[i].second) << c.nome << " page " << i + 1;
            // The same page again gives the same numbers.
            const double livro = n.livro, folha = n.folha;
            // Numbering must be a function of the page asked for, not a counter that moves with
            // each call. A repeated page 3 in the first case has to stay at 4/2 instead of going
            // on to 4/3.
            n.numeraPagina(int(i) + 1);
            EXPECT_EQ(n.livro, livro) << c.nome << " again, page " << i + 1;
            EXPECT_EQ(n.folha, folha) << c.nome << " again, page " << i + 1;
        }
    }
}

// --- the window and its books ---------------------------------------------------------------

// The value rows of the ICMS book's apportionment section, with the column of the summary
// windows that each one shows.
const struct {
    // Caption as printed at the start of its row. The tests look rows up by it and compare the
    // whole line, so it has to match the book letter by letter.
    const char* rotulo;
    // Column of the summary query holding the same figure. The partial period's test reads it to
    // compare book and window row by row; the ICMS book's test uses the captions alone, by
    // position, so the order of the rows matters there.
    const char* coluna;
} kApuracaoIcms[] = {
    {"Por Saídas com Débito do Imposto", "VALOR_IMPOSTO_ICMS_DEBITO"},
    {"Outros Débitos", "OUTROS_DEBITOS_ICMS"},
    {"Estorno de Créditos", "ESTORNOS_CREDITO_ICMS"},
    {"Por entradas com Crédito do Imposto", "VALOR_IMPOSTO_ICMS_CREDITO"},
    {"Outros Créditos", "OUTROS_CREDITO_ICMS"},
    {"Estorno de Débitos", "ESTORNOS_DEBITO_ICMS"},
    {"Subtotal", "SUBTOTAL_ICMS"},
    {"Saldo Credor do Período Anterior", "SALDO_CREDOR_ICMS"},
    {"Saldo Devedor", "SALDO_DEVEDOR_ICMS"},
    {"Deduções", "DEDUCAO_ICMS"},
    {"Imposto a Recolher", "IMPOSTO_RECOLHER_ICMS"},
    {"Saldo Credor a Transportar para o Período Seguinte", "SALDOCR_TRANS_SEGUINTE_ICMS"},
    {"Valores recolhidos ou a recolher extra-apuração", "DEBITOS_EXTRA_APURACAO"},
};

// Fixture for the printed books. It seeds February and March 2025 for company 3, replaces the
// global output hook with one that writes a PDF and records it, and offers helpers that fill the
// print window and read the PDFs back as lines. A test seeds its extra rows, clicks a button, then
// looks at saidas in the order the books came out.
class Livros : public janelastest::Janelas {
protected:
    void SetUp() override
    {
        // The base must run first, since it decides whether host exists. With no host nothing is
        // seeded and the hook stays as it was; TearDown makes the same check before it touches the
        // database.
        Janelas::SetUp();
        if (!host)
            return;
        // Clears what an interrupted run may have left, because the same fixed ids are inserted
        // right after. The link of the partial period 9192 goes before the period rows it refers
        // to.
        sql("delete from tresk_fis.relacionamento_apuracao_icms where id_apuracao_icms_parcial = 9192; "
            "delete from tresk_fis.apuracao_icms where id_apuracao_icms in (9190, 9191, 9192)");
        // February exists to give March a previous period, from which the carried credit comes.
        periodo(9190, 3, QDate(2025, 2, 1), QDate(2025, 2, 28));
        periodo(9191, 3, QDate(2025, 3, 1), QDate(2025, 3, 31));
        // Shows up in March's ICMS book as the 100,00 of "Saldo Credor do Período Anterior".
        sql("update tresk_fis.apuracao_icms set saldo_credor_transportar = 100.00 where id_apuracao_icms = 9190");
        // The IPI periods take the same ids and dates as the ICMS ones, as the print window is
        // given a single period id for all its books. February's 12.50 is the previous credit in
        // March's IPI book.
        sql("insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, data_inicial, data_final, "
            "saldo_credor_transportar) values (9190, 3, '2025-02-01', '2025-02-28', 12.50), "
            "(9191, 3, '2025-03-01', '2025-03-31', null)");
        // Stands in for preview and printing: lays the report out, exports it and notes which book
        // it was and which button asked for it. The layout stays in the report afterwards, and
        // textos reads it there while the window lives.
        saida = [this](fiscal::TF_Apuracao_icms_ipi&, report::Report& r, bool visualizar) {
            // The counter keeps two runs of one book in the same test apart, as in
            // books-ppReportST-3.pdf and books-ppReportST-5.pdf. It restarts with each test, so a
            // PDF has to be read within the test that wrote it.
            const QString pdf = reporttest::outputDir() + QStringLiteral("/books-%1-%2.pdf")
                                                              .arg(r.objectName)
                                                              .arg(++contador);
            // Layout comes before export, since the PDF is made from the pages that generate
            // builds.
            r.generate();
            r.exportPdf(pdf);
            saidas << Saida{r.objectName, pdf, visualizar};
        };
        // The global hook passes the report first and the window second; the fixture's function
        // takes them the other way round. The lambda holds this, so the hook must not outlive the
        // fixture.
        fiscal::saidaLivroApuracao = [this](report::Report& r, fiscal::TF_Apuracao_icms_ipi& w, bool v) { saida(w, r, v); };
        // Default numbering for the tests: no limit of sheets per book, and 2 as first sheet. A
        // test that needs book changes calls configura again.
        configura(0, 2);
    }
    void TearDown() override
    {
        if (host) {
            // The numbering settings are shared by the whole database, so a test that set 50
            // sheets per book must not leave them to the next one.
            configura(0, 2);
            sql("delete from tresk_fis.relacionamento_apuracao_icms where id_apuracao_icms_parcial = 9192; "
            "delete from tresk_fis.apuracao_icms where id_apuracao_icms in (9190, 9191, 9192)");
        }
        // Outside the host check on purpose of order: the hook must be put back in either case,
        // and when SetUp returned early this merely assigns the value it already has. Leaving the
        // lambda in place would keep a pointer to a destroyed fixture.
        fiscal::saidaLivroApuracao = padrao;
        Janelas::TearDown();
    }
    // Statements go through the administrative connection. Being static, it can also be called
    // from a local object's destructor, as the Volta struct does. The text is read as UTF-8.
    static void sql(const char* s) { fiscaltest::adminExec(QString::fromUtf8(s)); }
    static void configura(int porLivro, int primeira)
    {
        // There is no where clause: every row of the settings table takes the two values, which is
        // why TearDown sets them back.
        fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set numero_pagina_livro_entrada = %1, "
                                             "pagina_inicial_livro_entrada = %2")
                                  .arg(porLivro)
                                  .arg(primeira));
    }
    // The adjustment lines of March: one of each kind, and deductions that do not count.
    static void ajustes()
    {
        // By history code: 1 is other debits (30.00 + 20.00 = 50.00), 3 credit reversals, 5 other
        // credits, 7 debit reversals and 8 deductions. Of the three deductions just the 7.00 of
        // origin 'M' may count; the 1000.00 of origin 'U' and the 500.00 without origin are large
        // enough to show at once if they slip in.
        sql("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor, origem, automatico) "
            "values (9191, 1, 30.00, 'M', 0), (9191, 1, 20.00, 'M', 0), (9191, 3, 10.00, 'M', 0), "
            "(9191, 5, 20.00, 'M', 0), (9191, 7, 5.00, 'M', 0), (9191, 8, 7.00, 'M', 0), "
            "(9191, 8, 1000.00, 'U', 0), (9191, 8, 500.00, null, 0)");
        // The IPI histories have their own numbering: 1 is other debits here too, but 5 is a
        // deduction, while in the ICMS table 5 is another credit.
        sql("insert into tresk_fis.apuracao_ipi_item (id_apuracao_ipi, id_historico_ipi, valor) "
            "values (9191, 1, 30.00), (9191, 5, 40.00)");
    }
    static void estados()
    {
        // SP is inserted first and has the lower id, yet the book is expected to open with PR, so
        // the order of the sections comes from the state and not from insertion. The nulls of SP
        // must count as zero. PR owes 76.50 - 3.00 - 1.50 = 72.00.
        sql("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida, "
            "valor_entrada, valor_devolucao_icms_st, saldo_credor_periodo_anterior) values "
            "(919101, 9191, 'SP', 10.00, null, null, null), (919102, 9191, 'PR', 76.50, 0, 3.00, 1.50)");
        // Both lines belong to SP, so PR can prove that a state's section does not pick up another
        // state's lines. History 20 adds 4.00 of debit and 22 adds 2.00 of credit: 10.00 + 4.00 -
        // 2.00 = 12.00 due.
        sql("insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st, id_apuracao_icms, id_historico_icms, valor) "
            "values (919101, 9191, 20, 4.00), (919101, 9191, 22, 2.00)");
        // One state with two rows: origin 'D' for the DIFAL and 'F' for the FCP. The return of
        // 100.00 exceeds the 24.00 of exits, so it would upset the balance if it were counted. The
        // stored 20.50 agrees with 24.00 - 2.00 - 0.50 - 1.00, and the -4.00 tests a negative
        // amount to pay.
        sql("insert into tresk_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem, valor_saida_difal, "
            "valor_saida_fcp, valor_entrada_difal, valor_devolucao_difal, saldo_credor_periodo_anterior, "
            "saldo_devedor, imposto_recolher) values "
            "(919111, 9191, 'RJ', 'D', 24.00, null, 2.00, 100.00, 1.00, 20.50, 20.50), "
            "(919112, 9191, 'RJ', 'F', null, 6.00, null, null, null, 0, -4.00)");
        // The 0.50 belongs to the DIFAL row alone; the FCP row has no lines, and so nothing to
        // list among the observations.
        sql("insert into tresk_fis.apuracao_difal_item (id_apuracao_difal, id_historico_icms, valor) "
            "values (919111, 31, 0.50)");
    }

    // Builds the print window for March of company 3 without showing it. The dates are fixed,
    // which also suits the partial period 9192, since it covers the same month.
    std::unique_ptr<TF_Apuracao_icms_ipi> janela(double apuracao = 9191)
    {
        auto w = std::make_unique<TF_Apuracao_icms_ipi>(nullptr);
        w->setDataInicial(QDate(2025, 3, 1));
        w->setDataFinal(QDate(2025, 3, 31));
        w->setCodigoEmpresa(3);
        w->setCodigoApuracao(apuracao);
        return w;
    }
    // Types valid data and ticks exactly the boxes given. The fixed print date replaces today's,
    // which the window starts with, so that the printed text does not depend on the day of the
    // run.
    static void preenche(TF_Apuracao_icms_ipi& w, const char* livro, const char* folha,
                         std::initializer_list<QCheckBox*> caixas)
    {
        w.NumLivro->setText(QString::fromLatin1(livro));
        w.NumFolha->setText(QString::fromLatin1(folha));
        w.dtedtImpressao->setText(QStringLiteral("15/04/2025"));
        // All four boxes are cleared first, because a test may run the same window twice: the
        // second run of BooksOfOneRunShareTheSheetSequence wants ST alone after a run with all the
        // books.
        for (QCheckBox* c : {w.chkICMS, w.chkIPI, w.chkST, w.chkDifal})
            c->setChecked(false);
        for (QCheckBox* c : caixas)
            c->setChecked(true);
    }
    // The pages of each book printed, as text lines.
    std::vector<QStringList> paginas(int saidaN)
    {
        // saidaN is the position in saidas, that is, the order in which the books came out, not
        // the kind of book.
        std::vector<QStringList> out;
        for (const QString& p : reporttest::pdfPages(saidas.at(saidaN).pdf))
        {
            // Runs of spaces are the layout's, not the text's.
            QStringList l = reporttest::lines(p);
            // Squeezing the spaces lets a test compare a caption and its value as "Outros Débitos
            // 50,00", however far apart the columns stand.
            for (QString& t : l)
                t = t.simplified();
            out.push_back(l);
        }
        return out;
    }
    // The ICMS book of a period, previewed: its pages (none when the preview failed).
    std::vector<QStringList> livroIcms(double apuracao)
    {
        // The window dies when this returns, but the PDF stays on disk and the pages returned are
        // copies of its text.
        auto w = janela(apuracao);
        preenche(*w, "1", "2", {w->chkICMS});
        w->B_Visualiza->click();
        // An ASSERT cannot be used in a function that returns a value. The error is recorded here
        // and an empty list returned, so callers must check the number of pages before they index.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // Reads the first output of the test. A second call would get the first book again unless
        // saidas is cleared in between.
        return errors.isEmpty() && !saidas.empty() ? paginas(0) : std::vector<QStringList>();
    }
    // Used for failure messages and for searches that span the whole page.
    static QString pagina(const QStringList& l) { return l.join(u'\n'); }
    // The line holding `rotulo`, with its runs of spaces squeezed.
    static QString linhaDe(const QStringList& l, const QString& rotulo)
    {
        // A line that begins with the caption wins over one that merely contains it, so that a
        // CFOP such as 2102 is not found first inside some other text.
        for (const QString& t : l)
            if (t.startsWith(rotulo))
                return t;
        // The second try serves captions behind a code: "DO EXTERIOR" finds "3.00 DO EXTERIOR
        // 0,00". When nothing matches, the result is an empty string, which the expectations on
        // values then report as a mismatch.
        const int i = reporttest::lineOf(l, rotulo);
        return i < 0 ? QString() : l[i];
    }
    // Texts of a laid-out page, one per element (the lines of a wrapped caption joined).
    static QStringList textos(const report::Report& r, int pagina)
    {
        // Two parallel lists: fontes[k] is the element that produced the text in out[k]. The pages
        // come from the layout in memory, counted from 0, so the report must have been generated
        // and its window must still exist.
        QStringList fontes, out;
        for (const report::PageItem& i : r.document().pages.at(pagina).items) {
            if (i.kind != report::PageItem::Kind::Text)
                continue;
            // A wrapped caption gives several items with one source. Joining them with a space
            // makes "BASE DE CÁLCULO" one text even when it is laid out on two lines, which the
            // PDF's lines would not give.
            const int k = fontes.indexOf(i.source);
            if (k < 0) {
                fontes << i.source;
                out << i.text;
            } else {
                out[k] += u' ' + i.text;
            }
        }
        return out;
    }
    // Book and sheet printed on a page ("Livro: 003" / "Folha: 049").
    static std::pair<QString, QString> livroFolha(const QStringList& l)
    {
        // \S+ takes the number up to the next space, so a sheet above 999 comes whole, as "1.002".
        // Where the page has no such caption the captured text is empty.
        static const QRegularExpression livro(QStringLiteral("Livro:\\s*(\\S+)")), folha(QStringLiteral("Folha:\\s*(\\S+)"));
        const QString t = pagina(l);
        return {livro.match(t).captured(1), folha.match(t).captured(1)};
    }

    // One book sent to output: the report's object name, the path of its PDF, and true for a
    // preview or false for printing.
    struct Saida {
        QString relatorio, pdf;
        bool visualizar;
    };
    // Grows in the order of output. Tests that run a window twice clear it so that index 0 is the
    // new run.
    QList<Saida> saidas;
    int contador = 0;
    // The function the hook forwards to. It is looked up at the time of the call, through the
    // fixture.
    std::function<void(TF_Apuracao_icms_ipi&, report::Report&, bool)> saida;
    // Initialised when the fixture is constructed, before SetUp replaces the hook, so it keeps the
    // value that TearDown puts back.
    std::function<void(report::Report&, TF_Apuracao_icms_ipi&, bool)> padrao = fiscal::saidaLivroApuracao;
};

// Looks at the window before preenche touches it, as preenche would overwrite the date and the
// boxes.
TEST_F(Livros, WindowStartsEmptyWithTodayAndNoBookTicked)
{
    auto w = janela();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Apuração ICMS/IPI"));
    EXPECT_TRUE(w->NumLivro->text().isEmpty());
    EXPECT_TRUE(w->NumFolha->text().isEmpty());
    EXPECT_EQ(w->dtedtImpressao->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    for (QCheckBox* c : {w->chkICMS, w->chkIPI, w->chkST, w->chkDifal})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_EQ(w->chkST->text(), QStringLiteral("ICMS ST"));
    EXPECT_EQ(w->chkDifal->text(), QStringLiteral("DIFAL"));
}

// Breaks one entry at a time and expects a single message, the focus on the field to correct, and
// no book output.
TEST_F(Livros, RefusesARunWithoutItsData)
{
    struct Caso {
        const char* livro;
        const char* folha;
        const char* data;
        // Whether the ICMS box is ticked; the last case leaves all four boxes clear.
        bool marca;
        const char* mensagem;
        // Object name of the widget expected to hold the focus after the message.
        const char* foco;
    };
    // The other entries of each case are valid, so the message can come from just one check. Empty
    // and too small are told apart, the lowest sheet accepted is 2, and 31/02/2025 has the right
    // form but is no day of the calendar.
    const Caso casos[] = {
        {"", "2", "15/04/2025", true, "Número do Livro deve ser informado.", "NumLivro"},
        {"0", "2", "15/04/2025", true, "Número do Livro deve ser maior que 0 (zero).", "NumLivro"},
        {"1", "", "15/04/2025", true, "Número da Folha deve ser informada.", "NumFolha"},
        {"1", "1", "15/04/2025", true, "Número da Folha deve ser maior que 1 (um).", "NumFolha"},
        {"1", "0", "15/04/2025", true, "Número da Folha deve ser maior que 1 (um).", "NumFolha"},
        {"1", "2", "", true, "Data da Impressão deve ser informada.", "dtedtImpressao"},
        {"1", "2", "31/02/2025", true, "Data inválida.", "dtedtImpressao"},
        {"1", "2", "15/04/2025", false, "Informe um relatório para imprimir.", "chkICMS"},
    };
    auto w = janela();
    // The focus can be asked of the application only for a window that is shown and active, so
    // both steps come before the loop.
    w->show();
    QApplication::setActiveWindow(w.get());
    for (const Caso& c : casos) {
        // Messages of the previous case must go, or the count of one below would fail from the
        // second case on.
        rec.shown.clear();
        preenche(*w, c.livro, c.folha, {});
        // Comes after preenche, which types a valid date and would undo the case's own one. The
        // tick follows for the same reason.
        w->dtedtImpressao->setText(QString::fromLatin1(c.data));
        w->chkICMS->setChecked(c.marca);
        w->B_Visualiza->click();
        // Exactly one message, so a run stops at its first failed check; the assertion also
        // protects the index on the next line.
        ASSERT_EQ(rec.shown.size(), 1u) << c.mensagem;
        EXPECT_EQ(rec.shown[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                  QString::fromLatin1(c.foco))
            << c.mensagem;
        EXPECT_TRUE(saidas.isEmpty()) << c.mensagem;
    }
    // Here rec.shown still holds the message of the last case, so caption and kind are checked on
    // that one.
    EXPECT_EQ(rec.shown[0].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Information);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Follows the whole ICMS book page by page, from the CFOP lines through the group totals to the
// balance, with hand-made figures that can be added up from the file's heading.
TEST_F(Livros, IcmsBookHasItsSummariesApportionmentAndObservations)
{
    REQUIRE_POPPLER();
    ajustes();
    auto w = janela();
    preenche(*w, "1", "2", {w->chkICMS});
    w->B_Visualiza->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(saidas.size(), 1);
    EXPECT_EQ(saidas[0].relatorio, QStringLiteral("ppReportIcms"));
    EXPECT_TRUE(saidas[0].visualizar);
    const auto p = paginas(0);
    // Entries, exits (own page), apportionment, observations.
    ASSERT_EQ(p.size(), 4u);

    const QStringList& entradas = p[0];
    EXPECT_GE(reporttest::lineOf(entradas, QStringLiteral("Registro de Apuração do ICMS")), 0);
    EXPECT_GE(reporttest::lineOf(entradas, QStringLiteral("Período: 01/03/2025 a 31/03/2025")), 0) << pagina(entradas).toStdString();
    EXPECT_GE(reporttest::lineOf(entradas, QStringLiteral("ENTRADAS")), 0);
    // A negative position means the text is absent: the entries page must not carry the exits
    // summary.
    EXPECT_LT(reporttest::lineOf(entradas, QStringLiteral("SAÍDAS")), 0);
    // The column headings are taken from the layout, where a wrapped caption is one text.
    const QStringList cabecalhoEntradas = textos(*w->ppReportIcms, 0), cabecalhoSaidas = textos(*w->ppReportIcms, 1);
    for (const char* coluna : {"CODIFICAÇÃO", "VALOR CONTÁBIL", "BASE DE CÁLCULO", "ISENTAS", "OUTRAS", "IPI",
                               "Substituição", "Difal"}) {
        EXPECT_TRUE(cabecalhoEntradas.contains(QString::fromUtf8(coluna))) << coluna;
        EXPECT_TRUE(cabecalhoSaidas.contains(QString::fromUtf8(coluna))) << coluna;
    }
    EXPECT_TRUE(cabecalhoEntradas.contains(QStringLiteral("IMPOSTO CREDITADO")));
    EXPECT_TRUE(cabecalhoSaidas.contains(QStringLiteral("IMPOSTO DEBITADO")));
    EXPECT_FALSE(cabecalhoSaidas.contains(QStringLiteral("IMPOSTO CREDITADO")));
    // CFOP lines: accounting value, base, ICMS.
    const struct {
        const char* cfop;
        // Just the start of the line is compared, since more columns follow. The lines of group 1
        // add up to its total: 950.00 + 40.00 + 1,020.00 + 350.00 = 2,360.00, and 161.50 + 6.80 +
        // 42.00 = 210.30 of ICMS.
        const char* inicio;
    } linhasEntrada[] = {{"1102", "1102 950,00 950,00 161,50"}, {"1202", "1202 40,00 40,00 6,80"},
                         {"1253", "1253 1.020,00 0,00 0,00"},    {"1353", "1353 350,00 350,00 42,00"},
                         {"2102", "2102 2.037,00 1.940,00 135,80"}, {"2556", "2556 500,00 500,00 60,00"}};
    for (const auto& l : linhasEntrada)
        EXPECT_TRUE(linhaDe(entradas, QString::fromLatin1(l.cfop)).startsWith(QString::fromLatin1(l.inicio)))
            << linhaDe(entradas, QString::fromLatin1(l.cfop)).toStdString();
    EXPECT_TRUE(linhaDe(entradas, QStringLiteral("1.00 DO ESTADO")).startsWith(QStringLiteral("1.00 DO ESTADO 2.360,00 1.340,00 210,30")))
        << linhaDe(entradas, QStringLiteral("1.00 DO ESTADO")).toStdString();
    EXPECT_TRUE(linhaDe(entradas, QStringLiteral("DE OUTROS ESTADOS")).startsWith(QStringLiteral("2.00 DE OUTROS ESTADOS 2.537,00 2.440,00 195,80")));
    // No document has a CFOP of group 3, yet its total is printed with zeros.
    EXPECT_TRUE(linhaDe(entradas, QStringLiteral("DO EXTERIOR")).startsWith(QStringLiteral("3.00 DO EXTERIOR 0,00 0,00 0,00")));
    // The totals are those of the groups: 2,360.00 + 2,537.00 = 4,897.00, and 210.30 + 195.80 =
    // 406.10 of ICMS.
    EXPECT_TRUE(linhaDe(entradas, QStringLiteral("TOTAIS")).startsWith(QStringLiteral("TOTAIS 4.897,00 3.780,00 406,10")));
    // The IPI column: 75.00 + 22.00 on 2102.
    EXPECT_TRUE(linhaDe(entradas, QStringLiteral("2102")).contains(QStringLiteral(" 97,00 ")));

    const QStringList& saidasPag = p[1];
    EXPECT_GE(reporttest::lineOf(saidasPag, QStringLiteral("SAÍDAS")), 0);
    EXPECT_GE(reporttest::lineOf(saidasPag, QStringLiteral("Registro de Apuração do ICMS")), 0);
    EXPECT_LT(reporttest::lineOf(saidasPag, QStringLiteral("ENTRADAS")), 0);
    EXPECT_TRUE(linhaDe(saidasPag, QStringLiteral("6403")).startsWith(QStringLiteral("6403 576,50 500,00 60,00")));
    EXPECT_TRUE(linhaDe(saidasPag, QStringLiteral("5.00 DO ESTADO")).startsWith(QStringLiteral("5.00 DO ESTADO 1.020,00 570,00 96,90")));
    EXPECT_TRUE(linhaDe(saidasPag, QStringLiteral("DE OUTROS ESTADOS")).startsWith(QStringLiteral("6.00 DE OUTROS ESTADOS 1.876,50 1.800,00 216,00")));
    EXPECT_TRUE(linhaDe(saidasPag, QStringLiteral("DO EXTERIOR")).startsWith(QStringLiteral("7.00 DO EXTERIOR 0,00")));
    // 1,020.00 + 1,876.50 = 2,896.50 of accounting value, and 96.90 + 216.00 = 312.90 of ICMS,
    // which is the debit that the apportionment page starts from.
    EXPECT_TRUE(linhaDe(saidasPag, QStringLiteral("TOTAIS")).startsWith(QStringLiteral("TOTAIS 2.896,50 2.370,00 312,90")));

    // Apportionment: 312.90 + 50.00 + 10.00 = 372.90 against 406.10 + 20.00 + 5.00 + 100.00 =
    // 531.10; the 7.00 deduction goes to the credit carried: 531.10 - 372.90 + 7.00 = 165.20.
    const QStringList& ap = p[2];
    // The rows of kApuracaoIcms in their order, but the last.
    const char* const valores[] = {"312,90", "50,00", "10,00", "406,10", "20,00", "5,00",
                                   "431,10", "100,00", "0,00",  "7,00",   "0,00",  "165,20"};
    // Runs over the twelve values, one fewer than the captions. The subtotal of 431,10 is 406.10 +
    // 20.00 + 5.00, before the 100.00 carried from February; with more credit than debit the
    // balance due is 0,00.
    for (size_t i = 0; i < std::size(valores); ++i) {
        const QString rotulo = QString::fromUtf8(kApuracaoIcms[i].rotulo);
        EXPECT_EQ(linhaDe(ap, rotulo), rotulo + u' ' + QString::fromLatin1(valores[i])) << kApuracaoIcms[i].rotulo;
    }
    for (const char* titulo : {"DÉBITO DO IMPOSTO", "CRÉDITO DO IMPOSTO", "APURAÇÃO DE SALDOS", "INFORMAÇÕES COMPLEMENTARES",
                               "Guia de Recolhimento (GA)", "Guia de Informação (DMA)", "Orgão Arrecadador",
                               "Data Entrega", "Local Entrega"})
        EXPECT_GE(reporttest::lineOf(ap, QString::fromUtf8(titulo)), 0) << titulo;
    // Both totals, debit then credit.
    EXPECT_GE(reporttest::lineOf(ap, QStringLiteral("TOTAL 372,90")), 0) << pagina(ap).toStdString();
    EXPECT_GE(reporttest::lineOf(ap, QStringLiteral("TOTAL 531,10")), 0);
    // Lines per history code: the two other debits of code 1 as one, upper-cased.
    EXPECT_EQ(linhaDe(ap, QStringLiteral("2.01 DIFERENCIAL")), QStringLiteral("2.01 DIFERENCIAL DE ALÍQUOTA - USO E CONSUMO 50,00"));
    EXPECT_GE(reporttest::lineOf(ap, QStringLiteral("7.10 CRÉDITO DO ATIVO PERMANENTE - CIAP 20,00")), 0) << pagina(ap).toStdString();
    // Complementary information: the period id, the print date, the credit by entries.
    EXPECT_GE(reporttest::lineOf(ap, QStringLiteral("15/04/2025")), 0);
    // Counted on the joined page because the id is expected more than once.
    EXPECT_GE(pagina(ap).count(QStringLiteral("9191")), 2);

    const QStringList& obs = p[3];
    EXPECT_GE(reporttest::lineOf(obs, QStringLiteral("OBSERVAÇÕES")), 0);
    EXPECT_GE(reporttest::lineOf(obs, QStringLiteral("Lei nº 1.810/1997 - MS (diferencial de alíquotas)")), 0);
    EXPECT_GE(reporttest::lineOf(obs, QStringLiteral("Art. 20, § 5º, da Lei Complementar nº 87/1996")), 0);
    // Groups in their order: other debits, other credits, credit reversals, debit reversals.
    const int od = reporttest::lineOf(obs, QStringLiteral("Outros Débitos")), oc = reporttest::lineOf(obs, QStringLiteral("Outros Créditos")),
              ec = reporttest::lineOf(obs, QStringLiteral("Estorno de Créditos")), ed = reporttest::lineOf(obs, QStringLiteral("Estorno de Débitos"));
    // The strict order also proves that the four headings exist: a missing one has a negative
    // position and breaks the chain.
    EXPECT_TRUE(od >= 0 && od < oc && oc < ec && ec < ed) << pagina(obs).toStdString();
    // The group total of other debits, 30.00 + 20.00.
    EXPECT_GE(reporttest::lineOf(obs, QStringLiteral("Total 50,00")), 0);

    // Every page has the footer.
    for (const QStringList& l : p) {
        EXPECT_GE(reporttest::lineOf(l, QStringLiteral("DRAVINEL Software")), 0);
        EXPECT_GE(reporttest::lineOf(l, QStringLiteral("Usuário:")), 0);
        EXPECT_GE(reporttest::lineOf(l, QStringLiteral("Emissão:")), 0);
    }
    // One exits summary in the whole book.
    int vezes = 0;
    // This contains compares whole lines, so a page counts when the heading stands alone on its
    // line.
    for (const QStringList& l : p)
        vezes += l.contains(QStringLiteral("SAÍDAS")) ? 1 : 0;
    EXPECT_EQ(vezes, 1);
    // Saves a picture of the book for a person to look at when the variable is set; no expectation
    // depends on it.
    if (qEnvironmentVariableIsSet("FISCAL_REPORT_SAMPLE_DIR"))
        reporttest::pdfPageToPng(saidas[0].pdf, 3, reporttest::outputDir() + QStringLiteral("/books-icms"), 96);
}

// What is paid or due outside the apportionment stands on its own row, as in the period's summary
// and in E110's DEB_ESP: a line of an extra-apportionment history (10,00) and the 25,00 that
// document 45120 declares in its own C197; neither is another debit nor weighs on the balance.
TEST_F(Livros, IcmsBookShowsWhatIsPaidOutsideTheApportionmentApart)
{
    REQUIRE_POPPLER();
    ajustes();
    // Added to the lines of ajustes, so the other debits and the balance can be compared with the
    // figures of the book without it.
    sql("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor, origem, automatico) "
        "values (9191, 9, 10.00, 'M', 0)");
    QString janelaExtra;
    abreLista(3);
    // The window's own figure is read through its summary query while the detail window is open,
    // then kept in a local for use after it closes. If the callback did not run, the text would
    // stay empty, convert to 0 and fail the expectation of 35.00.
    altera(9191, [&](fiscal::TF_ApuracaoIcmsIPIDetalhe& d) {
        janelaExtra = d.QryResumo->fieldByName(QStringLiteral("DEBITOS_EXTRA_APURACAO")).rawText();
    });
    EXPECT_DOUBLE_EQ(janelaExtra.toDouble(), 35.00);
    const auto p = livroIcms(9191);
    // Enough for the apportionment page at index 2; the stricter count comes before the
    // observations are read.
    ASSERT_GE(p.size(), 3u);
    const QStringList& ap = p[2];
    EXPECT_EQ(linhaDe(ap, QStringLiteral("Valores recolhidos ou a recolher extra-apuração")),
              QStringLiteral("Valores recolhidos ou a recolher extra-apuração 35,00"))
        << pagina(ap).toStdString();
    // The book's other debits and balance are those of the month without them.
    EXPECT_EQ(linhaDe(ap, QStringLiteral("Outros Débitos")), QStringLiteral("Outros Débitos 50,00"));
    EXPECT_EQ(linhaDe(ap, QStringLiteral("Saldo Credor a Transportar para o Período Seguinte")),
              QStringLiteral("Saldo Credor a Transportar para o Período Seguinte 165,20"));
    // The extra line must also stay out of the list per history code on the apportionment page.
    EXPECT_LT(reporttest::lineOf(ap, QStringLiteral("2.50 ICMS ANTECIPADO")), 0) << pagina(ap).toStdString();

    // The observations tell them under their own heading, after the other groups, with their
    // legal basis: the line's history, the document's adjustment code, and their total.
    ASSERT_EQ(p.size(), 4u);
    const QStringList& obs = p[3];
    const int titulo = reporttest::lineOf(obs, QStringLiteral("Valores recolhidos ou a recolher extra-apuração"));
    // The heading comes after the last of the four ordinary groups.
    EXPECT_GT(titulo, reporttest::lineOf(obs, QStringLiteral("Estorno de Débitos"))) << pagina(obs).toStdString();
    const int linha = reporttest::lineOf(obs, QStringLiteral("2.50 ICMS ANTECIPADO - RECOLHIMENTO EXTRA-APURAÇÃO 10,00"));
    EXPECT_GT(linha, titulo) << pagina(obs).toStdString();
    // The legal basis has to be on the line directly below its history, not just somewhere on the
    // page.
    EXPECT_EQ(reporttest::lineOf(obs, QStringLiteral("RICMS/MS - antecipação tributária")), linha + 1);
    const int documento =
        reporttest::lineOf(obs, QStringLiteral("DIFERENCIAL DE ALÍQUOTA DECLARADO NO AJUSTE DO DOCUMENTO FISCAL (C197/D197) 25,00"));
    EXPECT_GT(documento, titulo) << pagina(obs).toStdString();
    // The bound is tested first, since the document's line could be the last of the page.
    EXPECT_TRUE(documento + 1 < obs.size() && obs[documento + 1].startsWith(QStringLiteral("Código de ajuste do documento: ")))
        << pagina(obs).toStdString();
    // 10.00 of the history line plus 25.00 of the document, printed below both.
    EXPECT_GT(reporttest::lineOf(obs, QStringLiteral("Total 35,00")), documento);
}

// A partial period's book shows the figures of the partial period's window: its own lines, and
// none of the rate difference the documents declare, which the month's main period declares.
TEST_F(Livros, APartialPeriodsBookEqualsItsWindow)
{
    REQUIRE_POPPLER();
    // Same company and dates as 9191, so the dates cannot tell the two periods apart; the id and
    // the link can.
    periodo(9192, 3, QDate(2025, 3, 1), QDate(2025, 3, 31));
    // Makes 9191 the main period of 9192. The link row is the one that SetUp and TearDown delete.
    vincula(9192, 9191);
    // One line of each kind, 9 being the extra-apportionment one. The lines go to 9192 alone;
    // ajustes is not called, so the main period has none of its own.
    sql("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor, origem, automatico) "
        "values (9192, 1, 30.00, 'M', 0), (9192, 3, 10.00, 'M', 0), (9192, 5, 20.00, 'M', 0), "
        "(9192, 7, 5.00, 'M', 0), (9192, 8, 7.00, 'M', 0), (9192, 9, 10.00, 'M', 0)");
    // Runs the SQL text of the partial period's summary directly, which gives the expected figures
    // without opening that window.
    db::Query janelaParcial(fiscal::database(), fiscal::sqlText(QStringLiteral("apportionment/ApuracaoParcial/QryResumo.sql")));
    janelaParcial.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(QDate(2025, 3, 1));
    janelaParcial.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(QDate(2025, 3, 31));
    janelaParcial.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(3);
    janelaParcial.paramByName(QStringLiteral("ID_APURACAO")).setAsInteger(9192);
    // The query needs both ids: the partial period's above and here that of its main period.
    janelaParcial.paramByName(QStringLiteral("ID_APURACAO_PRINCIPAL")).setAsInteger(9191);
    janelaParcial.open();
    // The documents' 25,00 are not the partial period's.
    EXPECT_DOUBLE_EQ(janelaParcial.fieldByName(QStringLiteral("DEBITOS_EXTRA_APURACAO")).asFloat(), 10.00);

    const auto p = livroIcms(9192);
    ASSERT_GE(p.size(), 3u);
    const QStringList& ap = p[2];
    // All thirteen rows are compared, the extra-apportionment one included. The expected text is
    // formatted from the query's values, with a pattern for positive and one for negative amounts,
    // so there are no hand-written figures here to keep up to date.
    for (const auto& l : kApuracaoIcms)
        EXPECT_EQ(linhaDe(ap, QString::fromUtf8(l.rotulo)),
                  QString::fromUtf8(l.rotulo) + u' '
                      + report::formatFloat(QStringLiteral(",0.00;-,0.00"),
                                            janelaParcial.fieldByName(QString::fromLatin1(l.coluna)).asFloat()))
            << pagina(ap).toStdString();
    // Its observations list its own line alone.
    const QStringList& obs = p.back();
    EXPECT_GE(reporttest::lineOf(obs, QStringLiteral("2.50 ICMS ANTECIPADO - RECOLHIMENTO EXTRA-APURAÇÃO 10,00")), 0)
        << pagina(obs).toStdString();
    EXPECT_LT(reporttest::lineOf(obs, QStringLiteral("C197/D197")), 0) << pagina(obs).toStdString();
}

TEST_F(Livros, WithoutAdjustmentLinesThereIsNoObservationPage)
{
    REQUIRE_POPPLER();
    // The company books its documents' rate difference as other debits of the computation, so
    // that the month has nothing paid outside the apportionment either.
    sql("update tresk_fis.empresa set gera_ajuste_difal_e110 = 1 where codigo_empresa = 3");
    // Puts the setting back in its destructor, because a failed ASSERT leaves the test at once and
    // would skip a plain statement at the end. As a local object it goes before TearDown runs.
    struct Volta {
        ~Volta() { sql("update tresk_fis.empresa set gera_ajuste_difal_e110 = 0 where codigo_empresa = 3"); }
    } volta;
    auto w = janela();
    preenche(*w, "1", "2", {w->chkICMS, w->chkIPI});
    w->B_Visualiza->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(saidas.size(), 2);
    // Three pages are entries, exits and apportionment; the observations would be the fourth.
    for (int k = 0; k < 2; ++k) {
        const auto p = paginas(k);
        EXPECT_EQ(p.size(), 3u) << saidas[k].relatorio.toStdString();
        for (const QStringList& l : p)
            EXPECT_LT(reporttest::lineOf(l, QStringLiteral("OBSERVAÇÕES")), 0);
    }
    // ICMS: 312.90 against 406.10 + 100.00; nothing paid outside the apportionment, no row of it.
    const auto icms = paginas(0);
    // 406.10 + 100.00 - 312.90 = 193.20. The lookup uses a shortened caption, while the comparison
    // covers the full line.
    EXPECT_EQ(linhaDe(icms[2], QStringLiteral("Saldo Credor a Transportar")),
              QStringLiteral("Saldo Credor a Transportar para o Período Seguinte 193,20"));
    // With nothing to show, the row disappears instead of printing 0,00.
    EXPECT_LT(reporttest::lineOf(icms[2], QStringLiteral("Valores recolhidos ou a recolher extra-apuração")), 0)
        << pagina(icms[2]).toStdString();
    // The section below the missing row must still be there.
    EXPECT_GE(reporttest::lineOf(icms[2], QStringLiteral("INFORMAÇÕES COMPLEMENTARES")), 0);
}

// Uses the print button, so it also covers the run that is not a preview.
TEST_F(Livros, IpiBookHasItsOwnFiguresAndColumns)
{
    REQUIRE_POPPLER();
    ajustes();
    auto w = janela();
    preenche(*w, "1", "2", {w->chkIPI});
    w->B_Imprime->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(saidas.size(), 1);
    EXPECT_EQ(saidas[0].relatorio, QStringLiteral("ppReportIPI"));
    EXPECT_FALSE(saidas[0].visualizar);
    const auto p = paginas(0);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_GE(reporttest::lineOf(p[0], QStringLiteral("Registro de Apuração do IPI")), 0);
    // The substitution column belongs to the ICMS book; its heading must not turn up here.
    EXPECT_FALSE(textos(*w->ppReportIPI, 0).contains(QStringLiteral("Substituição")));
    EXPECT_TRUE(textos(*w->ppReportIPI, 0).contains(QStringLiteral("IMPOSTO CREDITADO")));
    // 2102: accounting value, IPI base, IPI (75.00 + 22.00).
    EXPECT_TRUE(linhaDe(p[0], QStringLiteral("2102")).startsWith(QStringLiteral("2102 2.037,00 ")))
        << linhaDe(p[0], QStringLiteral("2102")).toStdString();
    // No space after the amount, unlike the ICMS book's test, so the match also holds when the
    // value ends its line.
    EXPECT_TRUE(linhaDe(p[0], QStringLiteral("2102")).contains(QStringLiteral(" 97,00")));
    EXPECT_TRUE(linhaDe(p[0], QStringLiteral("TOTAIS")).contains(QStringLiteral(" 97,00")));
    EXPECT_GE(reporttest::lineOf(p[0], QStringLiteral("1.00 DO ESTADO")), 0);
    // Debit 0.00 + 30.00 against 97.00 + 12.50: balance 0, deductions 40.00 make the amount to pay
    // negative; 109.50 - 30.00 = 79.50 carried.
    const struct {
        const char* rotulo;
        // Deductions work differently from the ICMS book: there the 7.00 was added to the credit
        // carried and the amount to pay stayed 0,00, here 0.00 - 40.00 gives -40,00 and the credit
        // of 79,50 is untouched.
        const char* valor;
    } valores[] = {
        {"Por Saídas com Débito do Imposto", "0,00"},   {"Outros Débitos", "30,00"},
        {"Por entradas com Crédito do Imposto", "97,00"}, {"Saldo Credor do Período Anterior", "12,50"},
        {"Saldo Devedor", "0,00"},                      {"Deduções", "40,00"},
        {"Imposto a Recolher", "-40,00"},               {"Saldo Credor a Transportar para o Período Seguinte", "79,50"},
    };
    for (const auto& v : valores)
        EXPECT_EQ(linhaDe(p[2], QString::fromUtf8(v.rotulo)), QString::fromUtf8(v.rotulo) + u' ' + QString::fromLatin1(v.valor))
            << v.rotulo;
    EXPECT_GE(reporttest::lineOf(p[2], QStringLiteral("OUTROS DÉBITOS DE IPI 30,00")), 0) << pagina(p[2]).toStdString();
    EXPECT_GE(reporttest::lineOf(p[3], QStringLiteral("OBSERVAÇÕES")), 0);
}

// Prints the four books in one run and checks that the sheet sequence goes through all of them:
// fourteen pages from 3/49 to 4/13, with one change of book inside the ICMS book.
TEST_F(Livros, BooksOfOneRunShareTheSheetSequence)
{
    REQUIRE_POPPLER();
    ajustes();
    estados();
    configura(50, 2);
    auto w = janela();
    preenche(*w, "3", "49", {w->chkICMS, w->chkIPI, w->chkST, w->chkDifal});
    w->B_Visualiza->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(saidas.size(), 4);
    // The order of output, which the numbering depends on, as each book continues where the
    // previous one stopped.
    const QStringList ordem = {QStringLiteral("ppReportIcms"), QStringLiteral("ppReportIPI"), QStringLiteral("ppReportST"),
                               QStringLiteral("ppReportDifal")};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(saidas[k].relatorio, ordem[k]);
    using LF = std::pair<QString, QString>;
    // ICMS: 3/49, 3/50, then book 4 from sheet 2; IPI goes on from there, then ST (two states)
    // and DIFAL (two rows), each with its observations page.
    const std::vector<std::vector<LF>> esperado = {
        {{"003", "049"}, {"003", "050"}, {"004", "002"}, {"004", "003"}},
        {{"004", "004"}, {"004", "005"}, {"004", "006"}, {"004", "007"}},
        {{"004", "008"}, {"004", "009"}, {"004", "010"}},
        {{"004", "011"}, {"004", "012"}, {"004", "013"}},
    };
    for (int k = 0; k < 4; ++k) {
        const auto p = paginas(k);
        // The sizes must agree before the pages are compared one by one, because the loop indexes
        // the expected list with the page's position.
        ASSERT_EQ(p.size(), esperado[k].size()) << ordem[k].toStdString();
        for (size_t i = 0; i < p.size(); ++i)
            EXPECT_EQ(livroFolha(p[i]), esperado[k][i]) << ordem[k].toStdString() << " page " << i + 1;
    }
    // A second run starts again from what was typed.
    saidas.clear();
    // The same window is used again, so a sequence kept from the first run would show here as
    // 4/14. The file counter was not reset, so the new PDF does not replace an earlier one.
    preenche(*w, "3", "49", {w->chkST});
    w->B_Visualiza->click();
    ASSERT_EQ(saidas.size(), 1);
    EXPECT_EQ(livroFolha(paginas(0)[0]), LF("003", "049"));
}

// Relies on the setting of SetUp, 0 sheets per book. The ICMS book takes sheets 999 to 1002 and
// IPI goes on at 1003, all in book 2; from 1000 on the sheet is printed with a thousands
// separator.
TEST_F(Livros, WithoutABookLimitTheBookNumberNeverChanges)
{
    REQUIRE_POPPLER();
    ajustes();
    auto w = janela();
    preenche(*w, "2", "999", {w->chkICMS, w->chkIPI});
    w->B_Visualiza->click();
    ASSERT_EQ(saidas.size(), 2);
    const auto icms = paginas(0), ipi = paginas(1);
    EXPECT_EQ(livroFolha(icms[0]), std::make_pair(QStringLiteral("002"), QStringLiteral("999")));
    EXPECT_EQ(livroFolha(icms[3]), std::make_pair(QStringLiteral("002"), QStringLiteral("1.002")));
    EXPECT_EQ(livroFolha(ipi[0]), std::make_pair(QStringLiteral("002"), QStringLiteral("1.003")));
}

// The sections come in the order PR, SP, followed by one page of observations for the states that
// have adjustment lines.
TEST_F(Livros, StBookHasOneSectionPerState)
{
    REQUIRE_POPPLER();
    estados();
    auto w = janela();
    preenche(*w, "1", "2", {w->chkST});
    w->B_Visualiza->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(saidas.size(), 1);
    const auto p = paginas(0);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_GE(reporttest::lineOf(p[0], QStringLiteral("Registro de Apuração do ICMS ST (PR)")), 0) << pagina(p[0]).toStdString();
    // Observations: only SP has lines.
    EXPECT_GE(reporttest::lineOf(p[2], QStringLiteral("OBSERVAÇÕES")), 0);
    EXPECT_GE(reporttest::lineOf(p[2], QStringLiteral("Registro de Apuração do ICMS ST (SP)")), 0) << pagina(p[2]).toStdString();
    // PR has no lines, so not even its title may appear among the observations.
    EXPECT_LT(reporttest::lineOf(p[2], QStringLiteral("(PR)")), 0);
    EXPECT_GE(reporttest::lineOf(p[2], QStringLiteral("2.10 ICMS ST - OUTROS DÉBITOS 4,00")), 0);
    EXPECT_GE(reporttest::lineOf(p[2], QStringLiteral("7.04 ICMS ST - RESSARCIMENTO DE IMPOSTO RETIDO 2,00")), 0);
    EXPECT_GE(reporttest::lineOf(p[2], QStringLiteral("Convênio ICMS nº 142/2018 - ressarcimento")), 0);
    // A group without lines gets no heading.
    EXPECT_LT(reporttest::lineOf(p[2], QStringLiteral("Deduções")), 0);
    EXPECT_GE(reporttest::lineOf(p[1], QStringLiteral("Registro de Apuração do ICMS ST (SP)")), 0);
    // PR: 76.50 against 1.50 + 3.00 returned.
    const struct {
        // Index of the page, which here is also the index of the state: 0 for PR, 1 for SP.
        int pag;
        const char* rotulo;
        const char* valor;
    } valores[] = {
        {0, "Por Saídas com Débito do Imposto", "76,50"},
        {0, "Devolução de Notas de Saída", "3,00"},
        {0, "Saldo Credor do Período Anterior", "1,50"},
        {0, "Saldo Devedor", "72,00"},
        {0, "Imposto a Recolher", "72,00"},
        {0, "Saldo Credor a Transportar para o Período Seguinte", "0,00"},
        {1, "Por Saídas com Débito do Imposto", "10,00"},
        {1, "Outros Débitos", "4,00"},
        {1, "Outros Créditos", "2,00"},
        {1, "Subtotal", "2,00"},
        {1, "Saldo Devedor", "12,00"},
        {1, "Imposto a Recolher", "12,00"},
    };
    for (const auto& v : valores)
        EXPECT_EQ(linhaDe(p[v.pag], QString::fromUtf8(v.rotulo)),
                  QString::fromUtf8(v.rotulo) + u' ' + QString::fromLatin1(v.valor))
            << v.pag << " " << v.rotulo;
    EXPECT_GE(reporttest::lineOf(p[1], QStringLiteral("2.10 ICMS ST - OUTROS DÉBITOS 4,00")), 0) << pagina(p[1]).toStdString();
    // SP's adjustment must not leak into PR's section.
    EXPECT_LT(reporttest::lineOf(p[0], QStringLiteral("ICMS ST - OUTROS DÉBITOS")), 0);
    EXPECT_GE(reporttest::lineOf(p[0], QStringLiteral("TOTAL 76,50")), 0);
    // PR's total credit: 3.00 returned plus 1.50 carried.
    EXPECT_GE(reporttest::lineOf(p[0], QStringLiteral("TOTAL 4,50")), 0);
}

// Each row of apuracao_difal gets its own page under the same state title, the DIFAL before the
// FCP, and the observations follow.
TEST_F(Livros, DifalBookHasTheDifalAndTheFcpRowsOfAState)
{
    REQUIRE_POPPLER();
    estados();
    auto w = janela();
    preenche(*w, "1", "2", {w->chkDifal});
    w->B_Visualiza->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(saidas.size(), 1);
    const auto p = paginas(0);
    ASSERT_EQ(p.size(), 3u);
    for (const QStringList& l : p)
        EXPECT_GE(reporttest::lineOf(l, QStringLiteral("Registro de Apuração do DIFAL (RJ)")), 0);
    EXPECT_GE(reporttest::lineOf(p[2], QStringLiteral("OBSERVAÇÕES")), 0);
    EXPECT_GE(reporttest::lineOf(p[2], QStringLiteral("DIFAL - OUTROS CRÉDITOS 0,50")), 0) << pagina(p[2]).toStdString();
    EXPECT_GE(reporttest::lineOf(p[2], QStringLiteral("Emenda Constitucional nº 87/2015")), 0);
    EXPECT_GE(reporttest::lineOf(p[2], QStringLiteral("Total 0,50")), 0);
    // DIFAL row: credit 2.00 + 0.50 + 1.00, returns left out; the stored amounts to pay.
    // FCP row: its FCP exits are the debit; a negative stored amount is credit carried.
    const struct {
        // Page 0 is the DIFAL row and page 1 the FCP row. The subtotal of 2,50 is 2.00 + 0.50,
        // before the 1.00 carried from the previous period. On page 1 the stored -4.00 prints as
        // 0,00 to pay and 4,00 carried.
        int pag;
        const char* rotulo;
        const char* valor;
    } valores[] = {
        {0, "Por Saídas com Débito do Imposto", "24,00"},
        {0, "Por entradas com Crédito do Imposto", "2,00"},
        {0, "Outros Créditos", "0,50"},
        {0, "Subtotal", "2,50"},
        {0, "Saldo Devedor", "20,50"},
        {0, "Imposto a Recolher", "20,50"},
        {0, "Saldo Credor a Transportar para o Período Seguinte", "0,00"},
        {1, "Por Saídas com Débito do Imposto", "6,00"},
        {1, "Saldo Devedor", "0,00"},
        {1, "Imposto a Recolher", "0,00"},
        {1, "Saldo Credor a Transportar para o Período Seguinte", "4,00"},
    };
    for (const auto& v : valores)
        EXPECT_EQ(linhaDe(p[v.pag], QString::fromUtf8(v.rotulo)),
                  QString::fromUtf8(v.rotulo) + u' ' + QString::fromLatin1(v.valor))
            << v.pag << " " << v.rotulo;
    // Total credit 2.00 + 0.50 + 1.00; the 100.00 of returns would make it 103,50.
    EXPECT_GE(reporttest::lineOf(p[0], QStringLiteral("TOTAL 3,50")), 0) << pagina(p[0]).toStdString();
    // The returns have no row at all in this book, whereas the ST book prints one.
    EXPECT_LT(reporttest::lineOf(p[0], QStringLiteral("Devolução de Notas de Saída")), 0);
    EXPECT_GE(reporttest::lineOf(p[0], QStringLiteral("DIFAL - OUTROS CRÉDITOS 0,50")), 0);
}

// Leaves out estados, so March has no row for either book. A ticked book still comes out, as one
// page with its footer and no section.
TEST_F(Livros, StAndDifalBooksWithoutRowsHaveNoSections)
{
    REQUIRE_POPPLER();
    auto w = janela();
    preenche(*w, "1", "5", {w->chkST, w->chkDifal});
    w->B_Visualiza->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(saidas.size(), 2);
    for (int k = 0; k < 2; ++k) {
        const auto p = paginas(k);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_LT(reporttest::lineOf(p[0], QStringLiteral("Registro de Apuração")), 0);
        EXPECT_LT(reporttest::lineOf(p[0], QStringLiteral("DÉBITO DO IMPOSTO")), 0);
        EXPECT_GE(reporttest::lineOf(p[0], QStringLiteral("DRAVINEL Software")), 0);
    }
}

} // namespace

namespace {

// "&Imprimir" of the period detail window opens the print window on the record's period.
// The demo's ICMS book (company 1, December 2024): laid out with the project's fonts only, and the
// bands as the book defines them, also where a reader might expect the official form's.
TEST_F(Livros, DemoIcmsBookEmbedsOnlyTheProjectsFontsAndKeepsItsBands)
{
    REQUIRE_POPPLER();
    // Built by hand because janela is tied to company 3 and March 2025.
    auto w = std::make_unique<TF_Apuracao_icms_ipi>(nullptr);
    w->setDataInicial(QDate(2024, 12, 1));
    w->setDataFinal(QDate(2024, 12, 31));
    w->setCodigoEmpresa(1);
    w->setCodigoApuracao(1);
    preenche(*w, "1", "2", {w->chkICMS});
    w->B_Visualiza->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(saidas.size(), 1);
    const QStringList fontes = reporttest::pdfFonts(saidas[0].pdf);
    // An empty list would also have no foreign fonts, so the next expectation means something only
    // if this one holds.
    EXPECT_FALSE(fontes.isEmpty());
    EXPECT_TRUE(reporttest::foreignFonts(fontes).isEmpty()) << fontes.join(u' ').toStdString();

    const auto p = paginas(0);
    ASSERT_GE(p.size(), 3u);
    // The registration through the book's own mask, whatever the company's state.
    EXPECT_GE(reporttest::lineOf(p[0], QStringLiteral("Inscrição Estadual: 283.479.159.___")), 0) << pagina(p[0]).toStdString();
    const QStringList& ap = p[2];
    // Takes the last word of the row, which is its amount. It works because the lines have single
    // spaces and no space at the end.
    auto valorDe = [&](const QString& rotulo) {
        const QString l = linhaDe(ap, rotulo);
        return l.section(u' ', -1);
    };
    // Turns "1.234,56" into 1234.56. The thousands points go first; once the comma had become a
    // point they could no longer be told apart.
    auto numero = [](const QString& v) { return QString(v).remove(u'.').replace(u',', u'.').toDouble(); };
    const double debito = numero(valorDe(QStringLiteral("Por Saídas com Débito do Imposto")));
    const double credito = numero(valorDe(QStringLiteral("Por entradas com Crédito do Imposto")));
    // An unreadable or missing amount converts to 0, so asking for more than 0 shows that both
    // rows were really found and read.
    EXPECT_GT(debito, 0);
    EXPECT_GT(credito, 0);
    // The first TOTAL, under "CRÉDITO DO IMPOSTO", is the total debit.
    const int titulo = reporttest::lineOf(ap, QStringLiteral("CRÉDITO DO IMPOSTO"));
    ASSERT_GE(titulo, 0);
    int total = -1;
    // Goes down from the heading and stops at the first match, as the page has another TOTAL for
    // the credit further on.
    for (int i = titulo; i < ap.size() && total < 0; ++i)
        if (ap[i].startsWith(QStringLiteral("TOTAL ")))
            total = i;
    ASSERT_GT(total, titulo);
    const double totalDebito = numero(valorDe(QStringLiteral("Outros Débitos"))) + numero(valorDe(QStringLiteral("Estorno de Créditos"))) + debito;
    // The amounts were read from text and added as doubles, so they are compared within half a
    // cent.
    EXPECT_NEAR(numero(ap[total].section(u' ', -1)), totalDebito, 0.005) << ap[total].toStdString();
    // Both guides, also for a company outside the states of those forms, each with the credit
    // by entries as its value, whether or not tax is due.
    EXPECT_GE(reporttest::lineOf(ap, QStringLiteral("Guia de Recolhimento (GA) Guia de Informação (DMA)")), 0) << pagina(ap).toStdString();
    // The space at the end of the caption keeps "Valores recolhidos ou a recolher extra-apuração"
    // from matching.
    const QString valores = linhaDe(ap, QStringLiteral("Valor "));
    const QString c = valorDe(QStringLiteral("Por entradas com Crédito do Imposto"));
    // Both %1 marks are replaced by the single arg call, giving the same amount twice.
    EXPECT_EQ(valores, QStringLiteral("Valor %1 Valor %1").arg(c));
}

// Covers the way a user gets there, from the list through the detail window to the print window,
// and checks that the period's data arrive and that a run works from that place.
TEST_F(Livros, DetailWindowOpensThePrintWindowOnItsPeriod)
{
    abreLista(3);
    bool aberta = false;
    altera(9191, [&](fiscal::TF_ApuracaoIcmsIPIDetalhe& d) {
        ASSERT_TRUE(d.QryResumo && d.QryResumo->active());
        // Registered before the click, because the button opens a modal window and the click does
        // not return until that window is closed.
        janelastest::quandoModal([&](QWidget* w) {
            auto* p = qobject_cast<TF_Apuracao_icms_ipi*>(w);
            ASSERT_NE(p, nullptr) << w->objectName().toStdString();
            // An ASSERT inside these lambdas leaves the lambda alone, not the test. The flag lets
            // the end of the test see that the window did open and was of the right class.
            aberta = true;
            // The global pointer names the window while it is open and is null again once it has
            // closed, as checked at the end.
            EXPECT_EQ(p, fiscal::F_Apuracao_icms_ipi);
            EXPECT_EQ(p->parent(), &d);
            EXPECT_EQ(p->DataInicial(), QDate(2025, 3, 1));
            EXPECT_EQ(p->DataFinal(), QDate(2025, 3, 31));
            EXPECT_EQ(p->CodigoEmpresa(), 3);
            EXPECT_EQ(p->CodigoApuracao(), 9191);
            // The window opens ready for typing the book number, the first entry it checks.
            EXPECT_EQ(p->focusWidget(), p->NumLivro);
            // A run from there prints the period's book.
            preenche(*p, "1", "2", {p->chkICMS});
            p->B_Visualiza->click();
        });
        d.btnImprimirApuracao->click();
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(fiscal::F_Apuracao_icms_ipi, nullptr);
    ASSERT_EQ(saidas.size(), 1);
    EXPECT_EQ(saidas[0].relatorio, QStringLiteral("ppReportIcms"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
