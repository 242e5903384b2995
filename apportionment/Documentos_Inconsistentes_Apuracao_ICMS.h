#pragma once

#include "ApuracaoTipos.h"
#include "forms/PrintForm5.h"

#include <memory>

namespace fiscal {

// The inconsistent documents of the current period of the period list window, as the
// database's inconsistency function finds them (read-only; cells can be copied in blocks).
class TF_Documentos_Inconsistentes : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_Documentos_Inconsistentes(QWidget* owner);
    ~TF_Documentos_Inconsistentes() override;

    db::Query* Q_DocumentosInconsistentes;
    grid::DbGrid* DBTVDocInconsistentes; // the table view of cxGrid2

    void FormShow() override;
    void Q_DocumentosInconsistentesBeforeOpen();
    // The selected cells as text: columns by tabs, rows by line breaks, without captions.
    QString TextoSelecionado() const;
    void CopiaSelecao() const;

private:
    std::unique_ptr<db::Query> m_documentos;
};

extern TF_Documentos_Inconsistentes* F_Documentos_Inconsistentes;

} // namespace fiscal
