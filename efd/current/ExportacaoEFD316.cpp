#include "efd/current/ExportacaoEFD316.h"

namespace fiscal {

TF_ExportacaoEFD316* F_ExportacaoEFD316 = nullptr;

TF_ExportacaoEFD316::TF_ExportacaoEFD316(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD318(owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    setObjectName(QStringLiteral("F_ExportacaoEFD316"));
    // Layout 018 keeps the caption of the layout-019 window.
    setWindowTitle(QStringLiteral("Escrituração Fiscal Digital - V. 3.1.6"));
    m_leiaute = 18;
}

TF_ExportacaoEFD316::~TF_ExportacaoEFD316()
{
    if (F_ExportacaoEFD316 == this)
        F_ExportacaoEFD316 = nullptr;
}

} // namespace fiscal
