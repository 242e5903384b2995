#pragma once

#include "efd/current/ExportacaoEFD316.h"

namespace fiscal {

// The EFD ICMS/IPI generator of layout 017: the layout-018 window with the queries of
// efd/current/017 and the run's layout-017 rules.
class TF_ExportacaoEFD312 : public TF_ExportacaoEFD316 {
    Q_OBJECT
public:
    TF_ExportacaoEFD312(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD312() override;
};

extern TF_ExportacaoEFD312* F_ExportacaoEFD312;

} // namespace fiscal
