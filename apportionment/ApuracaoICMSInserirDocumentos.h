#pragma once

#include "ApuracaoTipos.h"
#include "forms/DetailGrid5.h"

#include <memory>

class QLabel;
class QToolButton;

namespace fiscal {

class TDBDateEdit;
class TDBEditF;
class TDBRadioGroup;
class TF_ApuracaoICMSInserirCadHistorico;

// A document behind an ICMS adjustment line and its materials with the part of the adjustment
// each carries. Edits the current row of the entry window's Q_Documentos; items are stored one
// by one as they change.
class TF_ApuracaoICMSInserirDocumentos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoICMSInserirDocumentos(QWidget* owner);
    ~TF_ApuracaoICMSInserirDocumentos() override;

    dbctrls::DbEdit* DBEDocumento;
    TDBRadioGroup* DBRDG_Tipo;
    QLabel* lblEmitente;
    TDBEditF* DBEEmitente;
    QToolButton* B_Emitente;
    dbctrls::DbText* txtRazaoSocial;
    dbctrls::DbEdit* DBESerie;
    dbctrls::DbEdit* DBESubserie;
    TDBEditF* DBEModelo;
    QToolButton* B_Modelo;
    dbctrls::DbText* txtModeloDescricao;
    TDBDateEdit* DBEEmissao;
    dbctrls::DbEdit* DBEChaveAcesso;
    grid::DbGrid* CXG_ItensDBTableView1;
    QToolButton* B_Add;
    QToolButton* B_Remove;

    db::Query* Q_Itens;
    std::shared_ptr<db::UpdateSql> UPD_Itens;

    void ModeloEhEletronico(const QVariant& modelo);
    void ValidaItensSemValor();

    void FormShow() override;
    void B_GravaClick() override;
    void B_SairClick() override;
    void DBEEmitenteExit();
    void DBEModeloExit();
    void DBRDG_TipoClick();
    void B_EmitenteClick();
    void B_ModeloClick();
    void B_AddClick();
    void B_RemoveClick();
    void Q_ItensBeforeOpen();
    void Q_ItensAfterOpen();
    // The grid's material and value cells (throw db::Abort to refuse).
    void CXG_ItensDBTableView1Column1PropertiesValidate(const QVariant& valor);
    void CXG_ItensDBTableView1Column3PropertiesValidate();

private:
    TF_ApuracaoICMSInserirCadHistorico* entrada() const;
    db::Query& documento() const;
    void armazenaItens();
    void reabreItens();
    bool m_limpando = false;
    std::unique_ptr<db::Query> m_itens;
};

extern TF_ApuracaoICMSInserirDocumentos* F_ApuracaoICMSInserirDocumentos;

} // namespace fiscal
