#include "DataModule.h"
#include "Gui.h"
#include "PdfText.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "forms/Listagem5.h"
#include "forms/Preview.h"
#include "grid/DbGrid.h"
#include "report/Viewer.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using fiscal::TF_Listagem5;
using fiscaltest::TestDatabase;
using reporttest::lineOf;

grid::Column column(const char* field, const char* caption, int width, const char* format = "")
{
    grid::Column c;
    c.objectName = QStringLiteral("col_") + QString::fromUtf8(field);
    c.fieldName = QString::fromUtf8(field);
    c.caption = QString::fromUtf8(caption);
    c.width = width;
    c.displayFormat = QString::fromUtf8(format);
    return c;
}

// 30 products: a number, a text, an amount and a date per row.
class ListagemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect();
        q = std::make_unique<db::Query>(*conn, QStringLiteral(
            "select g as codigo, 'Produto ' || g as descricao, (g * 3.5)::numeric(12,2) as preco, "
            "date '2024-01-01' + g as data from generate_series(1, 30) g order by g"));
        q->open();
    }

    QString pdfOf(TF_Listagem5& l, const QString& name)
    {
        const QString path = reporttest::outputDir() + u'/' + name + QStringLiteral(".pdf");
        l.exportPdf(path);
        return path;
    }

    // Detail texts of the first page, by column.
    static std::vector<const report::PageItem*> detailItems(TF_Listagem5& l, int column)
    {
        const report::Page& p = l.report().document().pages.at(0);
        return p.itemsOf(QStringLiteral("QRDBTextColuna%1").arg(column));
    }

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::Query> q;
};

TEST_F(ListagemTest, ColumnsThatFitStayOnAPortraitPage)
{
    REQUIRE_POPPLER();
    TF_Listagem5 l;
    l.CriaRelatorio({column("codigo", "Código", 80), column("descricao", "Descrição", 300),
                     column("preco", "Preço", 100, ",0.00"), column("data", "Data", 90)},
                    q.get(), grid::GridStyle::Plain);
    l.setTitulo(QStringLiteral("Listagem Produtos"));
    EXPECT_FALSE(l.landscape());
    EXPECT_EQ(l.columnCount(), 4);
    const QString pdf = pdfOf(l, QStringLiteral("listagem-retrato"));
    const auto sizes = reporttest::pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_LT(sizes[0].width(), sizes[0].height());

    const QStringList lines = reporttest::lines(reporttest::pdfPages(pdf).at(0));
    EXPECT_EQ(lines[0], QStringLiteral("Listagem Produtos"));
    const int header = lineOf(lines, QStringLiteral("Código"));
    ASSERT_GE(header, 0);
    EXPECT_TRUE(lines[header].contains(QRegularExpression(QStringLiteral("Código\\s+Descrição\\s+Preço\\s+Data"))));
    EXPECT_TRUE(lines[header + 1].contains(QRegularExpression(QStringLiteral("^1\\s+Produto 1\\s+3,50\\s+02/01/2024$"))))
        << lines[header + 1].toStdString();
    EXPECT_GE(lineOf(lines, QStringLiteral("105,00")), 0); // row 30
    EXPECT_TRUE(lines.last().contains(QRegularExpression(
        QStringLiteral("^TRESK - Sistemas Corporativos\\s+Emissão:\\s*\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\s+Página:\\s*1$"))))
        << lines.last().toStdString();

    // Header labels and data texts share left and width; captions are bold.
    const report::Page& p = l.report().document().pages[0];
    const double margin = l.report().page.margins.left();
    const double lefts[] = {0, 80, 380, 480};
    for (int c = 1; c <= 4; ++c) {
        const auto label = p.itemsOf(QStringLiteral("QRLabelColuna%1").arg(c));
        ASSERT_EQ(label.size(), 1u);
        EXPECT_TRUE(label[0]->font.bold());
        EXPECT_NEAR(label[0]->rect.left(), margin + lefts[c - 1] + 2, 0.01); // 2 units of padding
        EXPECT_NEAR(detailItems(l, c).front()->rect.left(), label[0]->rect.left(), 0.01);
        EXPECT_NEAR(detailItems(l, c).front()->rect.width(), label[0]->rect.width(), 0.01);
    }
    // The title sits at the right edge of the band.
    EXPECT_NEAR(p.findText(QStringLiteral("Listagem Produtos"))->rect.right(), margin + l.report().page.contentWidth(), 0.01);
    EXPECT_EQ(l.report().document().pageCount(), 1);
    EXPECT_TRUE(p.itemsOf(QStringLiteral("QRImage1")).empty()); // a listing has no logo
}

TEST_F(ListagemTest, NumbersAlignRightAndTheTableViewsAlsoTextsAndDates)
{
    const std::pair<grid::GridStyle, bool> styles[] = {{grid::GridStyle::Plain, false},
                                                       {grid::GridStyle::TableView, true},
                                                       {grid::GridStyle::BandedTableView, true}};
    for (auto [style, textsRight] : styles) {
        TF_Listagem5 l;
        l.CriaRelatorio({column("codigo", "Código", 80), column("descricao", "Descrição", 300),
                         column("preco", "Preço", 100), column("data", "Data", 90)},
                        q.get(), style);
        l.report().generate();
        auto right = [&](int c) { return bool(detailItems(l, c).front()->alignment & Qt::AlignRight); };
        SCOPED_TRACE(static_cast<int>(style));
        EXPECT_TRUE(right(1));
        EXPECT_TRUE(right(3));
        EXPECT_EQ(right(2), textsRight);
        EXPECT_EQ(right(4), textsRight);
        EXPECT_EQ(detailItems(l, 3).front()->text, QStringLiteral("3,5")); // no format: the field's text
    }
}

TEST_F(ListagemTest, ColumnsTooWideForPortraitTurnThePageAndMoveTheFooter)
{
    REQUIRE_POPPLER();
    TF_Listagem5 l;
    l.setTitulo(QStringLiteral("Listagem Larga"));
    const double footerLefts[] = {l.QRLabel5->left, l.QRSysData1->left, l.QRLabel6->left, l.QRSysData2->left};
    l.CriaRelatorio({column("codigo", "Código", 200), column("descricao", "Descrição", 300),
                     column("preco", "Preço", 250)},
                    q.get(), grid::GridStyle::Plain);
    EXPECT_TRUE(l.landscape());
    EXPECT_EQ(l.columnCount(), 3);
    const report::Element* moved[] = {l.QRLabel5, l.QRSysData1, l.QRLabel6, l.QRSysData2};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(moved[i]->left, footerLefts[i] + 328) << moved[i]->name.toStdString();
    EXPECT_DOUBLE_EQ(l.QRLabel4->left, 0);

    const QString pdf = pdfOf(l, QStringLiteral("listagem-paisagem"));
    const auto sizes = reporttest::pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_NEAR(sizes[0].width(), 841.89, 0.5);
    const QStringList lines = reporttest::lines(reporttest::pdfPages(pdf).at(0));
    EXPECT_TRUE(lines[lineOf(lines, QStringLiteral("Código"))].contains(QStringLiteral("Preço")));
    EXPECT_TRUE(lines.last().contains(QStringLiteral("Página:")));
    // The page number still ends inside the landscape band.
    const report::Page& p = l.report().document().pages[0];
    const auto number = p.itemsOf(QStringLiteral("QRSysData2"));
    ASSERT_EQ(number.size(), 1u);
    EXPECT_LT(number[0]->rect.right(), l.report().page.margins.left() + l.report().page.contentWidth());
    EXPECT_GT(number[0]->rect.left(), p.size().width() / 2 + 300);
}

TEST_F(ListagemTest, ColumnsBeyondTheLandscapeWidthAreDropped)
{
    REQUIRE_POPPLER();
    TF_Listagem5 l;
    // 400 + 400 need landscape; the third would end at 1200 of 1047; the fourth still fits.
    l.CriaRelatorio({column("codigo", "Coluna Um", 400), column("descricao", "Coluna Dois", 400),
                     column("preco", "Coluna Três", 400), column("data", "Coluna Quatro", 200)},
                    q.get(), grid::GridStyle::Plain);
    EXPECT_TRUE(l.landscape());
    EXPECT_EQ(l.columnCount(), 3);
    const QString pdf = pdfOf(l, QStringLiteral("listagem-colunas-cortadas"));
    const QString text = reporttest::pdfPages(pdf).at(0);
    EXPECT_TRUE(text.contains(QStringLiteral("Coluna Um")));
    EXPECT_TRUE(text.contains(QStringLiteral("Coluna Dois")));
    EXPECT_FALSE(text.contains(QStringLiteral("Coluna Três")));
    EXPECT_FALSE(text.contains(QStringLiteral("105,00"))); // its data went with it
    EXPECT_TRUE(text.contains(QStringLiteral("Coluna Quatro")));
    EXPECT_TRUE(text.contains(QStringLiteral("31/01/2024")));
    EXPECT_EQ(l.ColumnHeaderBand1->elements().size(), 3u);
    EXPECT_EQ(l.DetailBand1->elements().size(), 3u);
}

TEST_F(ListagemTest, BuildsFromTheGridWidget)
{
    grid::DbGrid g(grid::GridStyle::TableView, QStringLiteral("cxGridTV"), nullptr);
    g.setDataSet(q.get());
    g.setColumns({column("codigo", "Código", 80), column("descricao", "Descrição", 300)});
    TF_Listagem5 l;
    l.CriaRelatorio(g);
    EXPECT_EQ(l.columnCount(), 2);
    EXPECT_EQ(l.report().dataSet, q.get());
    l.report().generate();
    EXPECT_TRUE(detailItems(l, 2).front()->alignment & Qt::AlignRight); // a table view's text column
    EXPECT_EQ(detailItems(l, 2).front()->text, QStringLiteral("Produto 1"));
}

TEST_F(ListagemTest, HiddenColumnsAndMissingDataSet)
{
    TF_Listagem5 l;
    grid::Column hidden = column("descricao", "Descrição", 300);
    hidden.visible = false;
    l.CriaRelatorio({column("codigo", "Código", 80), hidden}, q.get(), grid::GridStyle::Plain);
    EXPECT_EQ(l.columnCount(), 1);
    EXPECT_FALSE(l.report().generate().pages[0].texts().contains(QStringLiteral("Descrição")));

    TF_Listagem5 none;
    none.CriaRelatorio({column("codigo", "Código", 80)}, nullptr, grid::GridStyle::Plain);
    EXPECT_EQ(none.columnCount(), 0);
    EXPECT_EQ(none.report().dataSet, nullptr);
    EXPECT_TRUE(none.ColumnHeaderBand1->elements().empty());
}

TEST_F(ListagemTest, ManyRowsGoOnNumberedPagesAndThePreviewShowsThem)
{
    REQUIRE_POPPLER();
    db::Query many(*conn, QStringLiteral("select g as codigo, 'Produto ' || g as descricao from generate_series(1, 150) g order by g"));
    many.open();
    TF_Listagem5 l;
    l.CriaRelatorio({column("codigo", "Código", 80), column("descricao", "Descrição", 300)}, &many,
                    grid::GridStyle::TableView);
    l.setTitulo(QStringLiteral("Listagem Muitos"));
    const QString pdf = pdfOf(l, QStringLiteral("listagem-paginas"));
    const auto pages = reporttest::pdfPages(pdf);
    ASSERT_GE(pages.size(), 3u);
    for (size_t i = 0; i < pages.size(); ++i) {
        const QStringList lines = reporttest::lines(pages[i]);
        EXPECT_EQ(lines[0], QStringLiteral("Listagem Muitos"));
        EXPECT_TRUE(lines[1].contains(QStringLiteral("Código"))); // column header on every page
        EXPECT_TRUE(lines.last().endsWith(QStringLiteral("Página: %1").arg(i + 1))) << lines.last().toStdString();
    }
    EXPECT_TRUE(pages.back().contains(QStringLiteral("Produto 150")));

    // A sample page for a look (kept when FISCAL_REPORT_SAMPLE_DIR is set).
    const QString png = reporttest::pdfPageToPng(pdf, 1, reporttest::outputDir() + QStringLiteral("/listagem-pagina1"));
    QImage img(png);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), 794);

    int pagesShown = 0;
    fiscaltest::whenModalShown([&](QWidget* w) {
        auto* preview = qobject_cast<fiscal::TF_Preview*>(w);
        ASSERT_TRUE(preview);
        pagesShown = preview->ppViewer1->pageCount();
    });
    l.Preview();
    EXPECT_EQ(pagesShown, static_cast<int>(pages.size()));
}

// The default report loads the current company's logo once, when its image is enabled.
class RelatorioDefaultTest : public ListagemTest {
protected:
    void SetUp() override
    {
        ListagemTest::SetUp();
        if (IsSkipped())
            return;
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        fiscal::database().attach(host);
    }
    void TearDown() override
    {
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }
    PGconn* host = nullptr;
};

TEST_F(RelatorioDefaultTest, LogoOfTheCurrentCompanyPrintsInThePageHeader)
{
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    fiscaltest::adminExec(QStringLiteral("insert into tresk_fis.empresa (codigo_empresa, razao_social, logotipo) "
                                         "values (901, 'Empresa com Logo', decode('%1', 'hex'))")
                              .arg(QString::fromLatin1(png.toHex())));
    fiscal::database().exec(QStringLiteral("call pkg_tresk.set_empresa(:e)"), {{QStringLiteral("e"), 901.0}});

    fiscal::TF_Relatorio_Default5 r;
    r.report().dataSet = q.get();
    r.report().detail().addField(QStringLiteral("Descricao"), QStringLiteral("descricao"), 0, 0, 200);
    const report::Document& doc = r.report().generate();
    ASSERT_TRUE(r.logoCarregado());
    EXPECT_EQ(r.QRImage1->picture.size(), QSize(120, 40));
    const auto items = doc.pages[0].itemsOf(QStringLiteral("QRImage1"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->kind, report::PageItem::Kind::Image);
    // Kept in the 150 x 50 box with its proportions.
    EXPECT_NEAR(items[0]->rect.width(), 150, 0.01);
    EXPECT_NEAR(items[0]->rect.height(), 50, 0.01);
    EXPECT_TRUE(doc.pages[0].texts().contains(QStringLiteral("Título do Relatório")));
    EXPECT_TRUE(doc.pages[0].texts().contains(QStringLiteral(" TRESK - Sistemas Corporativos")));
    EXPECT_NO_THROW(r.exportPdf(reporttest::outputDir() + QStringLiteral("/relatorio-padrao.pdf")));
}

TEST_F(RelatorioDefaultTest, LogoLoadsOnceAndNeverWhenDisabledOrFailing)
{
    fiscal::TF_Relatorio_Default5 r;
    int loads = 0;
    r.logotipo = [&] {
        ++loads;
        return QImage();
    };
    r.report().dataSet = q.get();
    r.report().detail().height = 200; // several pages, each with its page header
    r.report().generate();
    r.report().generate();
    EXPECT_GT(r.report().pageCount(), 1);
    EXPECT_EQ(loads, 1);

    TF_Listagem5 l; // the listing disables its logo
    l.logotipo = [&] {
        ++loads;
        return QImage();
    };
    l.report().generate();
    EXPECT_EQ(loads, 1);

    fiscal::TF_Relatorio_Default5 failing;
    failing.logotipo = []() -> QImage { throw std::runtime_error("sem logotipo"); };
    EXPECT_NO_THROW(failing.report().generate());
    EXPECT_TRUE(failing.QRImage1->picture.isNull());

    // No current company: no logo, no error.
    fiscal::database().exec(QStringLiteral("call pkg_tresk.set_empresa(null::numeric)"));
    fiscal::TF_Relatorio_Default5 without;
    without.report().generate();
    EXPECT_TRUE(without.logoCarregado());
    EXPECT_TRUE(without.QRImage1->picture.isNull());
}

} // namespace
