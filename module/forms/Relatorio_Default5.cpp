#include "forms/Relatorio_Default5.h"

#include "GlobalRoutines.h"
#include "forms/Preview.h"

#include <QPrintDialog>
#include <QPrinter>

namespace fiscal {

TF_Relatorio_Default5::TF_Relatorio_Default5()
    : logotipo([] {
          const std::unique_ptr<QImage> logo = LogotipoEmpresa();
          return logo ? *logo : QImage();
      })
{
    QuickRep1.objectName = QStringLiteral("QuickRep1");
    QuickRep1.page.paper = QPageSize::A4;
    QuickRep1.page.orientation = QPageLayout::Portrait;

    PageHeaderBand1 = &QuickRep1.pageHeader();
    PageHeaderBand1->name = QStringLiteral("PageHeaderBand1");
    PageHeaderBand1->height = 60;
    QRImage1 = &PageHeaderBand1->add<report::Image>(QStringLiteral("QRImage1"));
    QRImage1->setGeometry(0, 2, 150, 50);
    QRLabel1 = &PageHeaderBand1->add<report::Label>(QStringLiteral("QRLabel1"));
    QRLabel1->caption = QStringLiteral("Título do Relatório");
    QRLabel1->setGeometry(300, 14, 418, 24);
    QRLabel1->alignment = Qt::AlignRight;
    QRLabel1->alignToBand = true;
    QRLabel1->autoSize = true;
    QRLabel1->font.setPointSizeF(14);
    QRLabel1->font.setBold(true);
    auto& rule = PageHeaderBand1->add<report::Shape>(QStringLiteral("QRShape1"));
    rule.kind = report::Shape::Kind::HorizontalLine;
    rule.setGeometry(0, 54, QuickRep1.page.contentWidth(), 4);

    PageFooterBand1 = &QuickRep1.pageFooter();
    PageFooterBand1->name = QStringLiteral("PageFooterBand1");
    PageFooterBand1->height = 22;
    PageFooterBand1->frame.top = true;
    QRLabel4 = &PageFooterBand1->addLabel(QStringLiteral("QRLabel4"), QStringLiteral(" TRESK - Sistemas Corporativos"), 0, 4);
    QRLabel5 = &PageFooterBand1->addLabel(QStringLiteral("QRLabel5"), QStringLiteral("Emissão:"), 440, 4);
    QRSysData1 = &PageFooterBand1->add<report::SysData>(QStringLiteral("QRSysData1"));
    QRSysData1->kind = report::SysData::Kind::DateTime;
    QRSysData1->setGeometry(490, 4, 100, 17);
    QRSysData1->autoSize = true;
    QRLabel6 = &PageFooterBand1->addLabel(QStringLiteral("QRLabel6"), QStringLiteral("Página:"), 630, 4);
    QRSysData2 = &PageFooterBand1->add<report::SysData>(QStringLiteral("QRSysData2"));
    QRSysData2->kind = report::SysData::Kind::PageNumber;
    QRSysData2->setGeometry(674, 4, 40, 17);
    QRSysData2->autoSize = true;

    QuickRep1.beforeGenerate = [this](report::Report&) { CarregaLogo(); };
    PageHeaderBand1->beforePrint = [this](report::Band&, bool&) { CarregaLogo(); };
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

void TF_Relatorio_Default5::CarregaLogo()
{
    if (!QRImage1->visible || m_logoCarregado)
        return;
    m_logoCarregado = true;
    try {
        if (logotipo)
            QRImage1->picture = logotipo();
    } catch (const std::exception&) {
        // Without a logo the report still prints.
    }
}

void TF_Relatorio_Default5::Preview() { TF_Preview::Visualizar(QuickRep1); }

void TF_Relatorio_Default5::Print()
{
    QuickRep1.generate();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    dialog.setMinMax(1, QuickRep1.pageCount());
    if (dialog.exec() == QDialog::Accepted)
        QuickRep1.print(printer);
}

void TF_Relatorio_Default5::exportPdf(const QString& path)
{
    QuickRep1.generate(); // the layout may have changed since the last run
    report::writePdf(QuickRep1.document(), path);
}

} // namespace fiscal
