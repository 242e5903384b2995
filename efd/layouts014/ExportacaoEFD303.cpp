#include "efd/layouts014/ExportacaoEFD303.h"

namespace fiscal {

TF_ExportacaoEFD303* F_ExportacaoEFD303 = nullptr;

TF_ExportacaoEFD303::TF_ExportacaoEFD303(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD306(owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    setObjectName(QStringLiteral("F_ExportacaoEFD303"));
    setWindowTitle(QStringLiteral("Escrituração Fiscal Digital - V. 3.0.3"));
    usaLeiaute(14);
}

TF_ExportacaoEFD303::~TF_ExportacaoEFD303()
{
    if (F_ExportacaoEFD303 == this)
        F_ExportacaoEFD303 = nullptr;
}

} // namespace fiscal
