#include "efd/layouts014/ExportacaoEFD306.h"

#include "efd/current/Run019.h"

namespace fiscal {

TF_ExportacaoEFD306* F_ExportacaoEFD306 = nullptr;

TF_ExportacaoEFD306::TF_ExportacaoEFD306(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD318(owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    setObjectName(QStringLiteral("F_ExportacaoEFD306"));
    setWindowTitle(QStringLiteral("Escrituração Fiscal Digital - V. 3.0.6"));
    usaLeiaute(15);
}

TF_ExportacaoEFD306::~TF_ExportacaoEFD306()
{
    if (F_ExportacaoEFD306 == this)
        F_ExportacaoEFD306 = nullptr;
}

void TF_ExportacaoEFD306::usaLeiaute(int leiaute)
{
    m_leiaute = leiaute;
    // The inventory processing reads the stock of the chosen company alone.
    Q_Inventario->setSql(efd::sqlDoLeiaute(leiaute, QStringLiteral("Q_Inventario")));
}

} // namespace fiscal
