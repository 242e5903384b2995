#include "efd/current/ExportacaoEFD312.h"

namespace fiscal {

TF_ExportacaoEFD312* F_ExportacaoEFD312 = nullptr;

TF_ExportacaoEFD312::TF_ExportacaoEFD312(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD316(owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    setObjectName(QStringLiteral("F_ExportacaoEFD312"));
    setWindowTitle(QStringLiteral("Escrituração Fiscal Digital - V. 3.1.2"));
    m_leiaute = 17;
}

TF_ExportacaoEFD312::~TF_ExportacaoEFD312()
{
    if (F_ExportacaoEFD312 == this)
        F_ExportacaoEFD312 = nullptr;
}

} // namespace fiscal
