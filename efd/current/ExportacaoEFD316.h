#pragma once

#include "efd/current/ExportacaoEFD318.h"

namespace fiscal {

// The EFD ICMS/IPI generator of layout 018 ("017" for periods before 2024): the layout-019
// window with the queries of efd/current/018 and the run's layout-018 rules.
class TF_ExportacaoEFD316 : public TF_ExportacaoEFD318 {
    Q_OBJECT
public:
    TF_ExportacaoEFD316(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD316() override;
};

extern TF_ExportacaoEFD316* F_ExportacaoEFD316;

} // namespace fiscal
