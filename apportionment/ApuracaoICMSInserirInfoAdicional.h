#pragma once

#include "forms/DetailGrid5.h"

namespace dbctrls {
class DbComboBox;
class DbEdit;
class DbMemo;
}

namespace fiscal {

// A payment document or legal process behind an ICMS adjustment line: the current row of the
// entry window's Q_Adicional.
class TF_ApuracaoICMSInserirInfoAdicional : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoICMSInserirInfoAdicional(QWidget* owner);
    ~TF_ApuracaoICMSInserirInfoAdicional() override;

    dbctrls::DbEdit* DBEDocumentoArrecadacao;
    dbctrls::DbEdit* DBENumeroProcesso;
    dbctrls::DbComboBox* DBCOrigemProcesso;
    dbctrls::DbMemo* DBMDescricao;
    dbctrls::DbMemo* DBMDescricaoComplementar;

    void B_GravaClick() override;
};

extern TF_ApuracaoICMSInserirInfoAdicional* F_ApuracaoICMSInserirInfoAdicional;

} // namespace fiscal
