#include "PdfText.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "report/Format.h"
#include "report/Report.h"

#include <QFile>
#include <QImage>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;
using namespace report;

// 60 rows in 3 groups of 20; VALOR = codigo * 10.25, so group sums are 2.152,50, 6.252,50 and 10.352,50.
const char* const kItems = "select g as codigo, 'Item ' || lpad(g::text, 3, '0') as descricao, "
                           "(g * 10.25)::numeric(12,2) as valor, 'Grupo ' || ((g - 1) / 20 + 1) as grupo, "
                           "date '2024-03-01' + g as data, repeat('palavra ', g * 12) as texto "
                           "from generate_series(1, :n) g order by g";

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect();
    }

    std::unique_ptr<db::Query> items(int n)
    {
        auto q = std::make_unique<db::Query>(*conn, QString::fromUtf8(kItems));
        q->paramByName(QStringLiteral("n")).setAsInteger(n);
        q->open();
        return q;
    }

    static QString pdfOf(Report& r, const QString& name)
    {
        const QString path = reporttest::outputDir() + u'/' + name + QStringLiteral(".pdf");
        r.generate();
        r.exportPdf(path);
        return path;
    }

    // Page header 50, page footer 30 (page number of count and emission), detail 20.
    static void frame(Report& r, db::Query& q)
    {
        r.dataSet = &q;
        r.printTime = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
        Band& ph = r.pageHeader();
        ph.height = 50;
        ph.addLabel(QStringLiteral("Cabecalho"), QStringLiteral("Cabeçalho da Página"), 0, 10);
        Band& d = r.detail();
        d.height = 20;
        d.addField(QStringLiteral("Codigo"), QStringLiteral("codigo"), 0, 0, 60);
        d.addField(QStringLiteral("Descricao"), QStringLiteral("descricao"), 80, 0, 200);
        DBText& valor = d.addField(QStringLiteral("Valor"), QStringLiteral("valor"), 300, 0, 100);
        valor.displayFormat = QStringLiteral(",0.00;-,0.00");
        valor.alignment = Qt::AlignRight;
        Band& pf = r.pageFooter();
        pf.height = 30;
        auto& pagina = pf.add<SysData>(QStringLiteral("Pagina"));
        pagina.kind = SysData::Kind::PageNumberOfCount;
        pagina.prefix = QStringLiteral("Página ");
        pagina.setGeometry(600, 5, 100, 17);
        auto& emissao = pf.add<SysData>(QStringLiteral("Emissao"));
        emissao.kind = SysData::Kind::DateTime;
        emissao.prefix = QStringLiteral("Emissão: ");
        emissao.setGeometry(0, 5, 200, 17);
    }

    // Title, groups on GRUPO with a sum each, and the report's total in the summary.
    static Group& grouped(Report& r, db::Query& q)
    {
        frame(r, q);
        r.reportTitle = QStringLiteral("Relatório de Teste");
        Band& t = r.title();
        t.height = 40;
        auto& titulo = t.add<SysData>(QStringLiteral("Titulo"));
        titulo.kind = SysData::Kind::ReportTitle;
        titulo.setGeometry(0, 10, 300, 20);
        Group& g = r.addGroup(QStringLiteral("Grupo"));
        g.fieldName = QStringLiteral("grupo");
        g.header().height = 25;
        g.header().addField(QStringLiteral("NomeGrupo"), QStringLiteral("grupo"), 0, 4, 200);
        g.footer().height = 20;
        g.footer().addLabel(QStringLiteral("RotuloGrupo"), QStringLiteral("Total do grupo:"), 80, 0);
        Aggregate& soma = r.addSum(QStringLiteral("SomaGrupo"), r.detail(), QStringLiteral("valor"));
        soma.resetWith(g);
        auto& st = g.footer().add<AggregateText>(QStringLiteral("TotalGrupo"));
        st.aggregate = &soma;
        st.displayFormat = QStringLiteral("#,0.00");
        st.alignment = Qt::AlignRight;
        st.setGeometry(300, 0, 100, 17);
        Band& s = r.summary();
        s.height = 30;
        s.addLabel(QStringLiteral("RotuloGeral"), QStringLiteral("Total geral:"), 80, 5);
        auto& tg = s.add<AggregateText>(QStringLiteral("TotalGeral"));
        tg.aggregate = &r.addSum(QStringLiteral("SomaGeral"), r.detail(), QStringLiteral("valor"));
        tg.displayFormat = QStringLiteral("#,0.00");
        tg.alignment = Qt::AlignRight;
        tg.setGeometry(300, 5, 100, 17);
        return g;
    }

    std::unique_ptr<db::Connection> conn;
};

// Page 1 holds the title and groups 1 and 2 (445 units each); the header of group 3 still fits
// below them, its first detail does not.
TEST_F(ReportTest, GroupsSumsAndPageNumbersLandOnTheirPages)
{
    REQUIRE_POPPLER();
    auto q = items(60);
    Report r;
    Group& g = grouped(r, *q);
    g.keepTogether = true;
    const auto pages = reporttest::pdfPages(pdfOf(r, QStringLiteral("grupos")));
    ASSERT_EQ(pages.size(), 2u);
    const QStringList p1 = reporttest::lines(pages[0]);
    const QStringList p2 = reporttest::lines(pages[1]);

    EXPECT_EQ(reporttest::lineOf(p1, QStringLiteral("Cabeçalho da Página")), 0);
    EXPECT_EQ(reporttest::lineOf(p1, QStringLiteral("Relatório de Teste")), 1);
    EXPECT_EQ(reporttest::lineOf(p2, QStringLiteral("Relatório de Teste")), -1); // title on the first page only
    EXPECT_EQ(reporttest::lineOf(p2, QStringLiteral("Cabeçalho da Página")), 0);

    // Order on page 1: group 1, its rows, its sum, group 2 ...
    const int g1 = reporttest::lineOf(p1, QStringLiteral("Grupo 1"));
    const int last1 = reporttest::lineOf(p1, QStringLiteral("Item 020"));
    const int sum1 = reporttest::lineOf(p1, QStringLiteral("2.152,50"));
    const int g2 = reporttest::lineOf(p1, QStringLiteral("Grupo 2"));
    const int sum2 = reporttest::lineOf(p1, QStringLiteral("6.252,50"));
    EXPECT_TRUE(g1 >= 0 && g1 < reporttest::lineOf(p1, QStringLiteral("Item 001")));
    EXPECT_TRUE(last1 < sum1 && sum1 < g2 && g2 < reporttest::lineOf(p1, QStringLiteral("Item 021")));
    EXPECT_TRUE(reporttest::lineOf(p1, QStringLiteral("Item 040")) < sum2);
    EXPECT_TRUE(p1[sum1].contains(QStringLiteral("Total do grupo:")));
    EXPECT_EQ(reporttest::lineOf(p1, QStringLiteral("Item 041")), -1);
    // Kept with its first row, the header of group 3 moved to page 2.
    EXPECT_EQ(reporttest::lineOf(p1, QStringLiteral("Grupo 3")), -1);
    EXPECT_EQ(reporttest::lineOf(p2, QStringLiteral("Grupo 3")), 1);
    EXPECT_LT(reporttest::lineOf(p2, QStringLiteral("Item 060")), reporttest::lineOf(p2, QStringLiteral("10.352,50")));
    EXPECT_TRUE(p2[reporttest::lineOf(p2, QStringLiteral("18.757,50"))].contains(QStringLiteral("Total geral:")));

    EXPECT_GE(reporttest::lineOf(p1, QStringLiteral("Página 1 de 2")), 0);
    EXPECT_GE(reporttest::lineOf(p2, QStringLiteral("Página 2 de 2")), 0);
    EXPECT_GE(reporttest::lineOf(p1, QStringLiteral("Emissão: 05/03/2024 09:07:00")), 0);
    // The footer is the last line of every page.
    EXPECT_TRUE(p1.last().contains(QStringLiteral("Página 1 de 2")));
    EXPECT_TRUE(p2.last().contains(QStringLiteral("Página 2 de 2")));
}

TEST_F(ReportTest, GroupHeaderWithoutKeepTogetherStaysAtThePageEndAndIsRepeated)
{
    REQUIRE_POPPLER();
    auto q = items(60);
    Report r;
    Group& g = grouped(r, *q);
    g.reprintHeaderOnNewPage = true;
    const auto pages = reporttest::pdfPages(pdfOf(r, QStringLiteral("grupos-repetidos")));
    ASSERT_EQ(pages.size(), 2u);
    const QStringList p1 = reporttest::lines(pages[0]);
    const QStringList p2 = reporttest::lines(pages[1]);
    EXPECT_EQ(reporttest::lineOf(p1, QStringLiteral("Grupo 3")), p1.size() - 2); // above the footer
    EXPECT_EQ(reporttest::lineOf(p2, QStringLiteral("Grupo 3")), 1);             // again below the page header
    EXPECT_EQ(reporttest::lineOf(p2, QStringLiteral("Item 041")), 2);
    // The repeated header does not restart the group's sum.
    EXPECT_GE(reporttest::lineOf(p2, QStringLiteral("10.352,50")), 0);
}

// 48 rows of 20 units fit between a header of 50 and a footer of 30.
TEST_F(ReportTest, LongDetailRunsOverPagesAndLeavesTheDataSetWhereItWas)
{
    REQUIRE_POPPLER();
    auto q = items(200);
    q->setRecNo(7);
    Report r;
    frame(r, *q);
    // The page's own sum and count in its footer.
    Aggregate& soma = r.addSum(QStringLiteral("SomaPagina"), r.detail(), QStringLiteral("valor"));
    soma.resetEachPage();
    Aggregate& linhas = r.addAggregate(QStringLiteral("Linhas"), Aggregate::Function::Count, r.detail(), {});
    linhas.resetEachPage();
    auto& somaTexto = r.pageFooter().add<AggregateText>(QStringLiteral("SomaPaginaTexto"));
    somaTexto.aggregate = &soma;
    somaTexto.displayFormat = QStringLiteral("'Soma da página: '#,0.00");
    somaTexto.setGeometry(250, 5, 200, 17);
    auto& linhasTexto = r.pageFooter().add<AggregateText>(QStringLiteral("LinhasTexto"));
    linhasTexto.aggregate = &linhas;
    linhasTexto.displayFormat = QStringLiteral("'Linhas: '0");
    linhasTexto.setGeometry(460, 5, 100, 17);
    const auto pages = reporttest::pdfPages(pdfOf(r, QStringLiteral("detalhe-longo")));
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Soma da página: 12.054,00"))); // (1 + ... + 48) * 10.25
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Linhas: 48")));
    EXPECT_TRUE(pages[4].contains(QStringLiteral("Soma da página: 16.113,00"))); // (193 + ... + 200) * 10.25
    EXPECT_TRUE(pages[4].contains(QStringLiteral("Linhas: 8")));
    for (int p = 0; p < 5; ++p) {
        const QStringList l = reporttest::lines(pages[static_cast<size_t>(p)]);
        const int first = p * 48 + 1;
        const int last = std::min(200, first + 47);
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(l[1].contains(QStringLiteral("Item %1").arg(first, 3, 10, QChar(u'0')))) << l[1].toStdString();
        EXPECT_TRUE(l[l.size() - 2].contains(QStringLiteral("Item %1").arg(last, 3, 10, QChar(u'0'))));
        EXPECT_TRUE(l.last().contains(QStringLiteral("Página %1 de 5").arg(p + 1)));
    }
    EXPECT_EQ(q->recNo(), 7);
    EXPECT_EQ(r.pageCount(), 5);
    EXPECT_EQ(r.detailCount(), 200);
}

// The books number sheets across reports: the first sheet comes from outside and a book ends
// after sheet 50, going on with sheet 2 of the next book.
TEST_F(ReportTest, PageNumbersStartWhereTheCallerSaysAndTheHookRenumbers)
{
    REQUIRE_POPPLER();
    auto q = items(4);
    Report r;
    r.dataSet = q.get();
    r.firstPageNumber = 49;
    r.firstBookNumber = 3;
    r.numberPage = [](Report&, PageNumbering& n) {
        if (n.page > 50) {
            ++n.book;
            n.page = 2;
        }
    };
    Band& d = r.detail();
    d.forceNewPage = true;
    d.addField(QStringLiteral("Descricao"), QStringLiteral("descricao"), 0, 0, 200);
    Band& ph = r.pageHeader();
    auto& livro = ph.add<SysData>(QStringLiteral("Livro"));
    livro.kind = SysData::Kind::BookNumber;
    livro.prefix = QStringLiteral("Livro: ");
    livro.setGeometry(400, 0, 100, 17);
    auto& folha = ph.add<SysData>(QStringLiteral("Folha"));
    folha.kind = SysData::Kind::PageNumber;
    folha.prefix = QStringLiteral("Folha: ");
    folha.displayFormat = QStringLiteral("###,000");
    folha.setGeometry(550, 0, 100, 17);
    const auto pages = reporttest::pdfPages(pdfOf(r, QStringLiteral("livro-folha")));
    ASSERT_EQ(pages.size(), 4u);
    const char* expected[] = {"Livro: 3", "Folha: 049", "Livro: 3", "Folha: 050",
                              "Livro: 4", "Folha: 002", "Livro: 4", "Folha: 003"};
    for (size_t p = 0; p < 4; ++p) {
        const QStringList l = reporttest::lines(pages[p]);
        EXPECT_TRUE(l[0].contains(QString::fromUtf8(expected[2 * p]))) << l[0].toStdString();
        EXPECT_TRUE(l[0].contains(QString::fromUtf8(expected[2 * p + 1]))) << l[0].toStdString();
        EXPECT_TRUE(l[1].contains(QStringLiteral("Item 00%1").arg(p + 1)));
    }
    // What the next report of the run continues from.
    EXPECT_EQ(r.pageNumber(), 3);
    EXPECT_EQ(r.bookNumber(), 4);
    EXPECT_EQ(r.document().pages[2].pageNumber, 2);
    EXPECT_EQ(r.document().pages[2].bookNumber, 4);
}

TEST_F(ReportTest, GroupOnANewPageAndPageBandsLeftOffFirstAndLastPage)
{
    REQUIRE_POPPLER();
    auto q = items(60);
    Report r;
    Group& g = grouped(r, *q);
    g.header().forceNewPage = true;
    r.pageHeader().printOnFirstPage = false;
    r.pageFooter().printOnLastPage = false;
    const auto pages = reporttest::pdfPages(pdfOf(r, QStringLiteral("grupo-por-pagina")));
    ASSERT_EQ(pages.size(), 3u);
    for (size_t p = 0; p < 3; ++p) {
        const QStringList l = reporttest::lines(pages[p]);
        SCOPED_TRACE(p + 1);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(reporttest::lineOf(l, QStringLiteral("Grupo %1").arg(k)) >= 0, k == int(p) + 1);
        EXPECT_EQ(reporttest::lineOf(l, QStringLiteral("Cabeçalho da Página")) >= 0, p > 0);
        EXPECT_EQ(reporttest::lineOf(l, QStringLiteral("Página %1 de 3").arg(p + 1)) >= 0, p < 2);
    }
    // The first group starts on the first page although it asks for a new page.
    EXPECT_EQ(reporttest::lineOf(reporttest::lines(pages[0]), QStringLiteral("Relatório de Teste")), 0);
}

TEST_F(ReportTest, SubDetailListsFollowTheirMasterRecord)
{
    REQUIRE_POPPLER();
    db::Query master(*conn, QStringLiteral("select m from generate_series(1, 3) m order by m"));
    master.open();
    db::Query lines(*conn, QStringLiteral("select s, (s * 1.5)::numeric(10,2) as v from generate_series(1, :m) s order by s"));
    Report r;
    r.dataSet = &master;
    Band& d = r.detail();
    auto& nome = d.add<ExprText>(QStringLiteral("Mestre"));
    nome.expression = [&](Report&) { return QStringLiteral("Mestre ") + master[QStringLiteral("m")].asString(); };
    nome.setGeometry(0, 0, 200, 17);
    SubDetail& sd = d.addSubDetail(QStringLiteral("Linhas"), &lines);
    sd.beforePrint = [&](SubDetail&) {
        lines.close();
        lines.paramByName(QStringLiteral("m")).setAsInteger(master[QStringLiteral("m")].asInteger());
        lines.open();
    };
    auto& linha = sd.detail().add<ExprText>(QStringLiteral("Linha"));
    linha.expression = [&](Report&) {
        return QStringLiteral("Linha %1.%2").arg(master[QStringLiteral("m")].asString(), lines[QStringLiteral("s")].asString());
    };
    linha.setGeometry(20, 0, 200, 17);
    Aggregate& soma = r.addSum(QStringLiteral("SomaLinhas"), sd.detail(), QStringLiteral("v"), &lines);
    soma.resetWith(sd);
    sd.footer().height = 17;
    auto& total = sd.footer().add<AggregateText>(QStringLiteral("SomaTexto"));
    total.aggregate = &soma;
    total.displayFormat = QStringLiteral("'Soma '0.00");
    total.setGeometry(20, 0, 200, 17);

    const auto pages = reporttest::pdfPages(pdfOf(r, QStringLiteral("sub-detalhe")));
    ASSERT_EQ(pages.size(), 1u);
    const QStringList expected = {QStringLiteral("Mestre 1"), QStringLiteral("Linha 1.1"), QStringLiteral("Soma 1,50"),
                                  QStringLiteral("Mestre 2"), QStringLiteral("Linha 2.1"), QStringLiteral("Linha 2.2"),
                                  QStringLiteral("Soma 4,50"), QStringLiteral("Mestre 3"), QStringLiteral("Linha 3.1"),
                                  QStringLiteral("Linha 3.2"), QStringLiteral("Linha 3.3"), QStringLiteral("Soma 9,00")};
    EXPECT_EQ(reporttest::lines(pages[0]), expected);
}

TEST_F(ReportTest, EventsLeaveBandsAndElementsOut)
{
    auto q = items(6);
    Report r;
    frame(r, *q);
    int before = 0, after = 0, printed = 0;
    r.beforeGenerate = [&](Report&) { ++before; };
    r.afterGenerate = [&](Report& rep) {
        ++after;
        EXPECT_EQ(rep.pageCount(), 1);
    };
    r.detail().beforePrint = [&](Band&, bool& print) { print = (*q)[QStringLiteral("codigo")].asInteger() % 2 == 1; };
    r.detail().afterPrint = [&](Band&) { ++printed; };
    r.detail().find(QStringLiteral("Valor"))->beforePrint = [&](Element&, bool& print) {
        print = (*q)[QStringLiteral("codigo")].asInteger() != 5;
    };
    const Document& doc = r.generate();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(printed, 3);
    const QStringList texts = doc.pages[0].texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Item 003")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Item 004")));
    EXPECT_TRUE(texts.contains(QStringLiteral("30,75")));  // valor of 3
    EXPECT_FALSE(texts.contains(QStringLiteral("51,25"))); // valor of 5 left out
    EXPECT_TRUE(texts.contains(QStringLiteral("Item 005")));
}

TEST_F(ReportTest, MemoGrowsItsBandAndPushesTheNextOneDown)
{
    auto q = items(3);
    Report r;
    r.dataSet = q.get();
    Band& d = r.detail();
    d.height = 20;
    DBText& memo = d.addField(QStringLiteral("Texto"), QStringLiteral("texto"), 100, 2, 150);
    memo.wordWrap = true;
    memo.stretch = true;
    d.addField(QStringLiteral("Codigo"), QStringLiteral("codigo"), 0, 2, 60);
    // A wrapped text of fixed height shows only the lines that fit.
    DBText& fixed = d.addField(QStringLiteral("Recorte"), QStringLiteral("texto"), 300, 2, 150);
    fixed.wordWrap = true;
    const double lineHeight = fixed.layout(r, r.page.contentWidth()).lineHeight;
    fixed.height = 2.5 * lineHeight;
    const Page& page = r.generate().pages[0];
    const auto memoLines = page.itemsOf(QStringLiteral("Texto"));
    const auto codes = page.itemsOf(QStringLiteral("Codigo"));
    ASSERT_EQ(codes.size(), 3u);
    // Row 1 holds 12 words, row 3 36: more lines each, all of them in the band.
    int row1 = 0, row3 = 0;
    double lastBottom = 0;
    for (const PageItem* i : memoLines) {
        EXPECT_LE(i->rect.width(), 150.01);
        if (i->rect.top() < codes[1]->rect.top())
            ++row1;
        if (i->rect.top() >= codes[2]->rect.top())
            ++row3;
        lastBottom = std::max(lastBottom, i->rect.bottom());
        EXPECT_TRUE(i->text.startsWith(QStringLiteral("palavra")));
    }
    EXPECT_GE(row1, 2);
    EXPECT_GT(row3, row1 * 2);
    // Each row starts below the previous row's memo.
    for (const PageItem* i : memoLines) {
        if (i->rect.top() < codes[1]->rect.top()) {
            EXPECT_LE(i->rect.bottom(), codes[1]->rect.top() + 0.01);
        }
    }
    // A fixed height of 2.5 lines shows two of them.
    const auto clipped = page.itemsOf(QStringLiteral("Recorte"));
    EXPECT_EQ(std::count_if(clipped.begin(), clipped.end(), [&](const PageItem* i) { return i->rect.top() >= codes[2]->rect.top(); }), 2);
    EXPECT_EQ(clipped.front()->rect.height(), lineHeight);
}

TEST_F(ReportTest, EmptyDataSetPrintsTheFrameOrNothing)
{
    REQUIRE_POPPLER();
    auto q = items(0);
    Report r;
    grouped(r, *q);
    const auto pages = reporttest::pdfPages(pdfOf(r, QStringLiteral("vazio")));
    ASSERT_EQ(pages.size(), 1u);
    const QStringList l = reporttest::lines(pages[0]);
    EXPECT_GE(reporttest::lineOf(l, QStringLiteral("Relatório de Teste")), 0);
    EXPECT_GE(reporttest::lineOf(l, QStringLiteral("0,00")), 0);
    EXPECT_EQ(reporttest::lineOf(l, QStringLiteral("Grupo")), -1);

    r.printIfEmpty = false;
    EXPECT_EQ(r.generate().pageCount(), 0);
    const QString path = reporttest::outputDir() + QStringLiteral("/nada.pdf");
    r.exportPdf(path); // still a valid file
    EXPECT_EQ(reporttest::pdfPageSizes(path).size(), 1u);
}

TEST_F(ReportTest, LandscapePagesAndPrinterOutputMatchThePdf)
{
    REQUIRE_POPPLER();
    auto q = items(60);
    Report r;
    frame(r, *q);
    r.page.orientation = QPageLayout::Landscape;
    EXPECT_NEAR(r.page.contentWidth(), 1122.52 - 2 * 37.795, 0.05);
    const QString pdf = pdfOf(r, QStringLiteral("paisagem"));
    const auto sizes = reporttest::pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 2u); // 60 rows of 20 units, 32 to a landscape page
    EXPECT_NEAR(sizes[0].width(), 841.89, 0.5);
    EXPECT_NEAR(sizes[0].height(), 595.28, 0.5);

    const QString printed = reporttest::outputDir() + QStringLiteral("/paisagem-impressora.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    r.print(printer);
    EXPECT_EQ(reporttest::pdfPages(printed), reporttest::pdfPages(pdf));
    EXPECT_EQ(reporttest::pdfPageSizes(printed).size(), 2u);
    EXPECT_NEAR(reporttest::pdfPageSizes(printed)[1].width(), 841.89, 0.5);
}

TEST_F(ReportTest, ElementsPlaceAndFormatTheirTexts)
{
    db::Query q(*conn, QStringLiteral("select -1234.5::numeric(12,2) as valor, date '2024-02-29' as data, "
                                      "'12345678000195'::varchar as cgc, null::numeric as nada"));
    q.open();
    Report r;
    r.dataSet = &q;
    Band& d = r.detail();
    Label& titulo = d.addLabel(QStringLiteral("Titulo"), QStringLiteral("À direita"), 0, 0);
    titulo.alignment = Qt::AlignRight;
    titulo.alignToBand = true;
    Label& fixo = d.addLabel(QStringLiteral("Fixo"), QStringLiteral("Cresce"), 100, 0);
    fixo.width = 200;
    fixo.alignment = Qt::AlignRight; // auto size keeps the right edge at 300
    DBText& valor = d.addField(QStringLiteral("Valor"), QStringLiteral("valor"), 0, 20, 100);
    valor.displayFormat = QStringLiteral(",0.00;-,0.00");
    d.addField(QStringLiteral("Data"), QStringLiteral("data"), 0, 40, 100).displayFormat = QStringLiteral("dd/mm/yyyy");
    d.addField(QStringLiteral("Cgc"), QStringLiteral("cgc"), 0, 60, 150).editMask = QStringLiteral("99.999.999/9999-99;0;_");
    d.addField(QStringLiteral("Nada"), QStringLiteral("nada"), 0, 80, 100).displayFormat = QStringLiteral("#,0.00");
    d.addField(QStringLiteral("Bruto"), QStringLiteral("valor"), 0, 100, 100);
    Label& caixa = d.addLabel(QStringLiteral("Caixa"), QStringLiteral("Caixa"), 200, 100, 80);
    caixa.transparent = false;
    caixa.background = Qt::yellow;
    caixa.frame = Frame::box();
    auto& traco = d.add<Shape>(QStringLiteral("Traco"));
    traco.setGeometry(0, 130, 300, 4);
    auto& quadro = d.add<Shape>(QStringLiteral("Quadro"));
    quadro.kind = Shape::Kind::Rectangle;
    quadro.fill = Qt::lightGray;
    quadro.setGeometry(400, 100, 50, 30);
    d.height = 140;
    const Page& p = r.generate().pages[0];
    const double right = r.page.margins.left() + r.page.contentWidth();

    const PageItem* t = p.findText(QStringLiteral("À direita"));
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->rect.right(), right, 0.01);
    EXPECT_LT(t->rect.width(), 100);
    const PageItem* f = p.findText(QStringLiteral("Cresce"));
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->rect.right(), r.page.margins.left() + 300, 0.01);
    EXPECT_TRUE(p.findText(QStringLiteral("-1.234,50")));
    EXPECT_TRUE(p.findText(QStringLiteral("29/02/2024")));
    EXPECT_TRUE(p.findText(QStringLiteral("12.345.678/0001-95")));
    EXPECT_TRUE(p.findText(QStringLiteral("-1234,5"))); // no format: the module's text
    EXPECT_TRUE(p.itemsOf(QStringLiteral("Nada")).front()->text.isEmpty());
    const auto box = p.itemsOf(QStringLiteral("Caixa"));
    EXPECT_EQ(std::count_if(box.begin(), box.end(), [](const PageItem* i) { return i->kind == PageItem::Kind::Line; }), 4);
    EXPECT_EQ(box.front()->kind, PageItem::Kind::Rect); // background below the text
    EXPECT_EQ(box.front()->fill, QColor(Qt::yellow));
    const auto line = p.itemsOf(QStringLiteral("Traco"));
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0]->kind, PageItem::Kind::Line);
    const double top = r.page.margins.top();
    EXPECT_EQ(line[0]->rect, QRectF(QPointF(r.page.margins.left(), top + 132), QPointF(r.page.margins.left() + 300, top + 132)));
    const auto rect = p.itemsOf(QStringLiteral("Quadro"));
    ASSERT_EQ(rect.size(), 1u);
    EXPECT_EQ(rect[0]->kind, PageItem::Kind::Rect);
    EXPECT_EQ(rect[0]->rect, QRectF(r.page.margins.left() + 400, top + 100, 50, 30));
}

TEST_F(ReportTest, PageFooterSitsAtTheBottomAndPageImageIsDrawn)
{
    auto q = items(3);
    Report r;
    frame(r, *q);
    r.page.margins = QMarginsF(20, 30, 20, 40);
    const Page& p = r.generate().pages[0];
    const PageItem* pagina = p.findText(QStringLiteral("Página 1 de 1"));
    ASSERT_TRUE(pagina);
    EXPECT_NEAR(pagina->rect.top(), p.size().height() - 40 - 30 + 5, 0.01);
    EXPECT_NEAR(pagina->rect.left(), 20 + 600, 0.01);
    const PageItem* first = p.findText(QStringLiteral("Item 001"));
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->rect.top(), 30 + 50, 0.01);

    const QImage img = renderPageImage(p, 0.5);
    EXPECT_EQ(img.width(), qRound(p.size().width() * 0.5));
    // Something dark where the first row's text is, white in the empty middle of the page.
    bool ink = false;
    for (int x = qRound(first->rect.left() * 0.5); x < qRound((first->rect.left() + 60) * 0.5); ++x)
        for (int y = qRound(first->rect.top() * 0.5); y < qRound(first->rect.bottom() * 0.5); ++y)
            ink = ink || qGray(img.pixel(x, y)) < 128;
    EXPECT_TRUE(ink);
    EXPECT_EQ(img.pixel(img.width() / 2, img.height() / 2), qRgb(255, 255, 255));
}

} // namespace
