#include "Gui.h"
#include "forms/NumEdit.h"
#include "forms/Preview.h"
#include "report/Report.h"
#include "report/Viewer.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using fiscal::TF_Preview;

// Three pages without a data set: the title, the detail and the summary each on a page of its own.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report.reportTitle = QStringLiteral("Prévia");
        for (auto [band, text] : {std::pair{&report.title(), "Registro 1"}, std::pair{&report.detail(), "Registro 2"},
                                  std::pair{&report.summary(), "Registro 3"}}) {
            band->height = 30;
            band->forceNewPage = true;
            band->addLabel(QStringLiteral("Texto"), QString::fromUtf8(text), 0, 5);
        }
        auto& page = report.pageFooter().add<report::SysData>(QStringLiteral("Pagina"));
        page.kind = report::SysData::Kind::PageNumber;
        page.prefix = QStringLiteral("Página ");
    }

    // Runs `inspect` while the preview is on screen.
    void preview(const std::function<void(TF_Preview&)>& inspect)
    {
        TF_Preview w;
        bool shown = false;
        fiscaltest::whenModalShown([&](QWidget* modal) {
            ASSERT_EQ(modal, &w);
            shown = true;
            inspect(w);
        });
        w.Execute(report);
        EXPECT_TRUE(shown);
    }

    static bool shows(TF_Preview& w, const char* text)
    {
        const report::Page* p = w.ppViewer1->shownPage();
        return p && p->texts().contains(QString::fromUtf8(text));
    }

    static void chooseZoom(TF_Preview& w, const QString& item)
    {
        w.AdrockComboBox1->setCurrentText(item);
        emit w.AdrockComboBox1->activated(w.AdrockComboBox1->currentIndex());
    }

    report::Report report;
};

TEST_F(PreviewTest, ExecuteShowsTheFirstPageMaximized)
{
    preview([&](TF_Preview& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Visualização"));
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(w.ppViewer1->pageCount(), 3);
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 1);
        EXPECT_TRUE(shows(w, "Registro 1"));
        EXPECT_FALSE(w.ppViewer1->shownImage().isNull());
        EXPECT_EQ(w.L_Status->text(), QStringLiteral("Página 1 de 3"));
        EXPECT_DOUBLE_EQ(w.NumEdit1->Value(), 1);
        EXPECT_EQ(w.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(w.ppViewer1->zoomMode(), report::Viewer::ZoomMode::PageWidth);
        EXPECT_EQ(w.B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
        EXPECT_EQ(w.SpeedButton5->toolTip(), QStringLiteral("Próxima página"));
        EXPECT_EQ(w.NumEdit1->toolTip(), QStringLiteral("Ir para a página ..."));
        EXPECT_EQ(w.Irparapgina1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    });
}

TEST_F(PreviewTest, PageButtonsMoveThroughThePages)
{
    preview([&](TF_Preview& w) {
        const QImage first = w.ppViewer1->shownImage();
        QTest::mouseClick(w.SpeedButton5, Qt::LeftButton);
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 2);
        EXPECT_TRUE(shows(w, "Registro 2"));
        EXPECT_NE(w.ppViewer1->shownImage(), first);
        EXPECT_DOUBLE_EQ(w.NumEdit1->Value(), 2);
        EXPECT_EQ(w.L_Status->text(), QStringLiteral("Página 2 de 3"));
        QTest::mouseClick(w.SpeedButton6, Qt::LeftButton);
        EXPECT_TRUE(shows(w, "Registro 3"));
        QTest::mouseClick(w.SpeedButton5, Qt::LeftButton); // beyond the last page: stays
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 3);
        QTest::mouseClick(w.SpeedButton4, Qt::LeftButton);
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 2);
        QTest::mouseClick(w.SpeedButton3, Qt::LeftButton);
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 1);
        EXPECT_EQ(w.ppViewer1->shownImage(), first);
    });
}

TEST_F(PreviewTest, PageEditGoesToTheTypedPageAndCtrlHomeEndJump)
{
    preview([&](TF_Preview& w) {
        w.Irparapgina1->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(w.NumEdit1->hasFocus());
        EXPECT_TRUE(w.Executed);
        w.NumEdit1->selectAll();
        QTest::keyClick(w.NumEdit1, '3');
        QTest::keyClick(w.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 3);
        EXPECT_TRUE(shows(w, "Registro 3"));
        QTest::keyClick(w.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 1);
        EXPECT_DOUBLE_EQ(w.NumEdit1->Value(), 1);
        QTest::keyClick(w.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 3);
        // Leaving the edit also goes to its page; a number past the end shows the last page.
        w.NumEdit1->selectAll();
        QTest::keyClick(w.NumEdit1, '2');
        w.AdrockComboBox1->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 2);
        w.NumEdit1->setFocus(Qt::TabFocusReason);
        w.NumEdit1->selectAll();
        QTest::keyClicks(w.NumEdit1, QStringLiteral("9"));
        QTest::keyClick(w.NumEdit1, Qt::Key_Enter);
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 3);
        EXPECT_DOUBLE_EQ(w.NumEdit1->Value(), 3);
    });
}

TEST_F(PreviewTest, ZoomItemsChangeTheShownScaleAndFocusThePageEdit)
{
    preview([&](TF_Preview& w) {
        const double pageWidth = report.page.pageSize().width();
        const int viewWidth = w.ppViewer1->viewport()->width();
        EXPECT_NEAR(w.ppViewer1->shownImage().width(), viewWidth, 40);

        chooseZoom(w, QStringLiteral("50%"));
        EXPECT_DOUBLE_EQ(w.ppViewer1->zoomFactor(), 0.5);
        EXPECT_EQ(w.ppViewer1->shownImage().width(), qRound(pageWidth * 0.5));
        EXPECT_EQ(w.focusWidget(), w.NumEdit1);

        chooseZoom(w, QStringLiteral("150%"));
        EXPECT_EQ(w.ppViewer1->shownImage().width(), qRound(pageWidth * 1.5));
        chooseZoom(w, QStringLiteral("Tamanho Normal"));
        EXPECT_EQ(w.ppViewer1->shownImage().width(), qRound(pageWidth));
        chooseZoom(w, QStringLiteral("10%"));
        EXPECT_EQ(w.ppViewer1->zoomPercentage(), 10);

        chooseZoom(w, QStringLiteral("Página Inteira"));
        EXPECT_EQ(w.ppViewer1->zoomMode(), report::Viewer::ZoomMode::WholePage);
        EXPECT_LE(w.ppViewer1->shownImage().height(), w.ppViewer1->viewport()->height());
        EXPECT_LE(w.ppViewer1->shownImage().width(), w.ppViewer1->viewport()->width());

        chooseZoom(w, QStringLiteral("Largura da Página"));
        EXPECT_NEAR(w.ppViewer1->shownImage().width(), w.ppViewer1->viewport()->width(), 40);
        EXPECT_TRUE(shows(w, "Registro 1")); // zoom keeps the page
    });
}

TEST_F(PreviewTest, ScrollKeysOfThePageEditTurnPagesAtTheEdges)
{
    preview([&](TF_Preview& w) {
        chooseZoom(w, QStringLiteral("150%"));
        QApplication::processEvents();
        QScrollBar* bar = w.ppViewer1->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 10 * bar->singleStep()); // the page is taller than the view
        EXPECT_EQ(bar->value(), 0);
        QTest::keyClick(w.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(bar->value(), 10 * bar->singleStep());
        QTest::keyClick(w.NumEdit1, Qt::Key_Down);
        EXPECT_EQ(bar->value(), 11 * bar->singleStep());
        QTest::keyClick(w.NumEdit1, Qt::Key_Up);
        QTest::keyClick(w.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(bar->value(), 0);
        QTest::keyClick(w.NumEdit1, Qt::Key_PageUp); // at the top of the first page: nothing before it
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 1);

        QTest::keyClick(w.NumEdit1, Qt::Key_End);
        EXPECT_EQ(bar->value(), bar->maximum());
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 1);
        QTest::keyClick(w.NumEdit1, Qt::Key_PageDown); // at the bottom: next page, from its top
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 2);
        EXPECT_EQ(bar->value(), 0);
        QTest::keyClick(w.NumEdit1, Qt::Key_PageUp); // at the top: previous page, at its bottom
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 1);
        EXPECT_EQ(bar->value(), bar->maximum());
        QTest::keyClick(w.NumEdit1, Qt::Key_Home);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(w.ppViewer1->absolutePageNo(), 1);

        QScrollBar* across = w.ppViewer1->horizontalScrollBar();
        QTest::keyClick(w.NumEdit1, Qt::Key_Right);
        EXPECT_EQ(across->value(), across->singleStep());
        QTest::keyClick(w.NumEdit1, Qt::Key_Left);
        EXPECT_EQ(across->value(), 0);
    });
}

TEST_F(PreviewTest, SairClosesAndVisualizarReleasesTheWindow)
{
    bool closed = false;
    preview([&](TF_Preview& w) {
        QTest::mouseClick(w.B_Sair, Qt::LeftButton);
        closed = !w.isVisible();
    });
    EXPECT_TRUE(closed);

    bool seen = false;
    fiscaltest::whenModalShown([&](QWidget* w) {
        seen = w == fiscal::F_Preview && fiscaltest::visibleWindow(QStringLiteral("F_Preview")) == w;
        fiscal::F_Preview->Sair1->trigger();
    });
    TF_Preview::Visualizar(report);
    EXPECT_TRUE(seen);
    EXPECT_EQ(fiscal::F_Preview, nullptr);
}

TEST_F(PreviewTest, ReportErrorsSurfaceBeforeTheWindowOpens)
{
    report.detail().beforePrint = [](report::Band&, bool&) { throw std::runtime_error("falha no relatório"); };
    EXPECT_THROW(TF_Preview::Visualizar(report), std::runtime_error);
    EXPECT_EQ(fiscal::F_Preview, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
