#include "efd/current/ExportacaoEFD322.h"

namespace fiscal {

TF_ExportacaoEFD322* F_ExportacaoEFD322 = nullptr;
TF_ExportacaoEFD324* F_ExportacaoEFD324 = nullptr;

namespace {

// The window of a layout told as differences of 019: its name, caption and layout.
void comoLeiaute(TF_JanelaInventarioEFD& janela, int& leiaute, int codigo, const char* nome, const char* versao)
{
    janela.setObjectName(QString::fromLatin1(nome));
    janela.setWindowTitle(QStringLiteral("Escrituração Fiscal Digital - V. ") + QLatin1String(versao));
    leiaute = codigo;
}

} // namespace

TF_ExportacaoEFD322::TF_ExportacaoEFD322(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD318(owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    comoLeiaute(*this, m_leiaute, 20, "F_ExportacaoEFD322", "3.2.2");
}

TF_ExportacaoEFD322::~TF_ExportacaoEFD322()
{
    if (F_ExportacaoEFD322 == this)
        F_ExportacaoEFD322 = nullptr;
}

TF_ExportacaoEFD324::TF_ExportacaoEFD324(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD318(owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    comoLeiaute(*this, m_leiaute, 21, "F_ExportacaoEFD324", "3.2.4");
}

TF_ExportacaoEFD324::~TF_ExportacaoEFD324()
{
    if (F_ExportacaoEFD324 == this)
        F_ExportacaoEFD324 = nullptr;
}

} // namespace fiscal
