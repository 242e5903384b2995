#pragma once

#include "efd/current/ExportacaoEFD318.h"

namespace fiscal {

// The EFD ICMS/IPI generator of layout 020 (periods of 2026): the layout-019 window with the
// queries of efd/current/020.
class TF_ExportacaoEFD322 : public TF_ExportacaoEFD318 {
    Q_OBJECT
public:
    TF_ExportacaoEFD322(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD322() override;
};

// Layout 021 (periods from 2027): the same window with the queries of efd/current/021.
class TF_ExportacaoEFD324 : public TF_ExportacaoEFD318 {
    Q_OBJECT
public:
    TF_ExportacaoEFD324(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD324() override;
};

extern TF_ExportacaoEFD322* F_ExportacaoEFD322;
extern TF_ExportacaoEFD324* F_ExportacaoEFD324;

} // namespace fiscal
