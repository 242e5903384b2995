#pragma once

#include "forms/DetailGrid5.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace fiscal {

// "Alterar Colunas do grupo Crédito Presumido / Crédito Outorgado dos itens selecionados": the
// bulk change of the presumed / granted credit columns of the items marked in one document grid
// of the period detail window (V_TipoNota "E" entries, "S" exits), run by the database on the
// items listed under key 99 of the scratch list; the grid's marked rows are read back after it.
class TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito(QWidget* parent = nullptr);
    ~TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito() override;

    QString V_TipoNota;

    QCheckBox* ckbCodAjusteDocFiscal;
    QLineEdit* Edt_CodigoAjuste;
    QCheckBox* ckbCodAjusteApuracaoICMS;
    QLineEdit* Edt_CodigoAjusteApuracao;
    QCheckBox* ckbHistorico;
    QLineEdit* Edt_Historico;
    QToolButton* Spb_Historico;
    QLabel* Lbl_Historico;
    QCheckBox* ckbAliquota;
    QLineEdit* Edt_Aliquota;
    QCheckBox* ckbAtualizaBaseCalculo;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick() override;
    void ckbCodAjusteDocFiscalClick();
    void ckbCodAjusteApuracaoICMSClick();
    void ckbHistoricoClick();
    void ckbAliquotaClick();
    void Spb_HistoricoClick();
    // The leaving check of the history input (a silent abort after the invalid-code warning).
    void Edt_HistoricoExit();
    void AlteraCreditoPresumidoOutorgado(const QString& tipo);

private:
    bool m_fechando = false;
};

extern TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito* F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito;

} // namespace fiscal
