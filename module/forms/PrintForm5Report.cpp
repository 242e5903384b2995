#include "ModuleApplication.h"
#include "dialogs/Dialogs.h"
#include "forms/Preview.h"
#include "forms/PrintForm5.h"
#include "forms/SingleForm5.h"
#include "report/Report.h"

namespace fiscal {

void TF_Print_Form5::Preview(report::Report& relatorio)
{
    TF_Preview::Visualizar(relatorio, this);
}

void TF_Print_Form5::exportar_pdf(report::Report& relatorio, const QString& caminho)
{
    if (!confirmaSobrescrever(caminho))
        return;
    relatorio.generate();
    relatorio.exportPdf(caminho);
    dialogs::information(QStringLiteral("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_relatorio(db::Query& registro, report::Report* relatorio, int numeroTotalColunas)
{
    TF_RelatorioExportar janela;
    janela.Q_Registro = &registro;
    janela.ppRelatorio = relatorio;
    janela.NumeroTotalColunas = numeroTotalColunas;
    janela.exec();
}

} // namespace fiscal
