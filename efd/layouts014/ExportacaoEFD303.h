#pragma once

#include "efd/layouts014/ExportacaoEFD306.h"

namespace fiscal {

// The EFD ICMS/IPI generator of layout 014: the layout-015 window with the queries of
// efd/layouts014/014 and the run's layout-014 rules (no joint production or reprocessing).
class TF_ExportacaoEFD303 : public TF_ExportacaoEFD306 {
    Q_OBJECT
public:
    TF_ExportacaoEFD303(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD303() override;
};

extern TF_ExportacaoEFD303* F_ExportacaoEFD303;

} // namespace fiscal
