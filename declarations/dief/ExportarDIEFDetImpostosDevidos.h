#pragma once

#include "forms/DetailGrid5.h"

class QToolButton;

namespace dbctrls {
class DbEdit;
class DbText;
}

namespace fiscal {

// One annex III line of the DIEF (tax due in the month under one revenue code): the current row
// of the DIEF window's Q_AnexoIII, edited in place and saved through it.
class TF_ExportarDIEFDetImpostosDevidos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ExportarDIEFDetImpostosDevidos(QWidget* owner);
    ~TF_ExportarDIEFDetImpostosDevidos() override;

    dbctrls::DbText* lblReferencia;
    dbctrls::DbEdit* dbeReceita;
    QToolButton* btnBuscaReceita;
    dbctrls::DbText* lblDescricao;
    dbctrls::DbEdit* dbeValor;
    dbctrls::DbEdit* dbeRessarcimento;
    dbctrls::DbText* lblTotal;

    void btnBuscaReceitaClick();
    void dbeReceitaExit();
    void dbeValorExit();
    void dbeRessarcimentoExit();
    void ValidaReceitaAnexoIII();
    void CalculaValorTotalAnexoIII();
};

extern TF_ExportarDIEFDetImpostosDevidos* F_ExportarDIEFDetImpostosDevidos;

} // namespace fiscal
