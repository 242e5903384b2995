#pragma once

#include "efd/current/ExportacaoEFD318.h"

namespace fiscal {

// The EFD ICMS/IPI generator of layout 015: the layout-019 window with the queries of
// efd/layouts014/015 and the run's layout-015 rules (the chosen company alone, its record set).
class TF_ExportacaoEFD306 : public TF_ExportacaoEFD318 {
    Q_OBJECT
public:
    TF_ExportacaoEFD306(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD306() override;

protected:
    // The window's inventory query in the layout's form.
    void usaLeiaute(int leiaute);
};

extern TF_ExportacaoEFD306* F_ExportacaoEFD306;

} // namespace fiscal
