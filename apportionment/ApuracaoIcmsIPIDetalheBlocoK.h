#pragma once

#include "forms/Filter5.h"

class QTableWidget;

namespace fiscal {

// "Detalhes Bloco K": which bloco K records each of the three options ("Completo",
// "Simplificado", "Apenas registro de Saldos") of a period generates. A fixed table; the OK
// button reads "&Sair", the cancel button is hidden.
class TF_ApuracaoIcmsIPIDetalheBlocoK : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoIcmsIPIDetalheBlocoK(QWidget* parent = nullptr);

    QTableWidget* grdRegistros;

    struct Linha {
        const char* registro;
        bool completo;
        bool simplificado;
        bool saldos;
    };
    static const Linha Registros[20];
};

} // namespace fiscal
