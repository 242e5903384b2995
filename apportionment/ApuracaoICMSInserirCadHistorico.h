#pragma once

#include "ApuracaoTipos.h"
#include "forms/DetailGrid5.h"

#include <QString>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace fiscal {

class TDBDateEdit;
class TF_ApuracaoICMSCadHistorico;
enum class TipoApuracaoHistorico;

// The reimbursement table of the GIA that a history code's sub-item (× 100) takes; empty when none.
QString TabelaRessarcimento(qint64 subItemVezes100);

// Edits one adjustment line of the list window that owns it (the list's current MainTable row):
// history code, remark, value, EFD adjustment code and, for ICMS lines, its reimbursement
// entries, documents and additional information.
class TF_ApuracaoICMSInserirCadHistorico : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_ApuracaoICMSInserirCadHistorico(TF_ApuracaoICMSCadHistorico* owner, const QString& Tipo, const QString& Detalhe,
                                       int CodigoEmpresa, int IdApuracao);
    ~TF_ApuracaoICMSInserirCadHistorico() override;

    QString vDetalhe;
    QString vTipoApuracao;
    int vCodigoEmpresa = 0;
    int vIdApuracao = 0;
    QString SQLHistorico;
    QString SQLConsulta;
    QString vTipo;
    int vEstorno = 0;
    QString Tipo_Tabela;
    qint64 CodSubItem = 0; // sub-item × 100

    // Line fields.
    QLabel* lblCodigo;
    dbctrls::DbEdit* edt_Codigo;
    QToolButton* b_Historico;
    QLabel* lblFundamentacao;
    dbctrls::DbText* txtFundamentacao;
    QLabel* lblSubItem;
    dbctrls::DbText* txtSubItem;
    // The line's IND_BENEFICIO (ICMS and ST lines). The adjustment code's setting fills it for a
    // new line until the clerk chooses one; a chosen one also becomes the code's setting.
    QLabel* lblIndBeneficio;
    dbctrls::DbComboBox* cmbIndBeneficio;
    QLabel* lblObservacao;
    dbctrls::DbMemo* dbm_Observacao;
    QLabel* lblValor;
    dbctrls::DbEdit* edt_Valor;
    QLabel* lblCodAjuste;
    dbctrls::DbEdit* edtCodAjuste;
    QGroupBox* GroupBox1;
    QTabWidget* PGC_Informacoes;
    QWidget* tsRessarcimento;
    QWidget* tsInfoAdicional;
    QWidget* tsDocumentos;

    // Reimbursement page.
    grid::DbGrid* DBGrid1;
    dbctrls::DbEdit* edt_IE;
    dbctrls::DbEdit* edt_NF;
    TDBDateEdit* dte_Inicial;
    TDBDateEdit* dte_Final;
    dbctrls::DbEdit* edt_CodAutorizacao;
    dbctrls::DbEdit* edt_ValorRessarcimento;
    QToolButton* B_Adiciona;
    QToolButton* B_Exclui;
    QToolButton* B_GravaRessarcimento;

    // Documents and additional information pages.
    grid::DbGrid* cxGridDocumentosDBTableView1;
    QToolButton* B_AddDoc;
    QToolButton* B_AlteraDoc;
    QToolButton* B_RemoveDoc;
    grid::DbGrid* CXG_InfoAdicionalDBTableView1;
    QToolButton* B_AddInfo;
    QToolButton* B_AlteraInfo;
    QToolButton* B_ExcluiInfo;

    db::Query* Q_Historico;
    db::Query* Q_Ressarcimento;
    db::Query* Q_Documentos;
    db::Query* Q_Adicional;
    db::Query* DS_Documentos;
    db::Query* DS_Adicional;
    std::shared_ptr<db::UpdateSql> Upd_Ressarcimento;
    std::shared_ptr<db::UpdateSql> UPD_Documentos;
    std::shared_ptr<db::UpdateSql> UPD_Adicional;

    TF_ApuracaoICMSCadHistorico* Lista() const { return m_lista; }
    db::Query& Linha() const;
    bool EhICMS() const;
    // Whether the adjustment-code field shows (every kind but IPI).
    bool MostraCodigoAjuste() const;
    // Whether the benefit indicator of the code shows (ICMS and ST lines).
    bool MostraBeneficio() const;

    bool BuscaOrigemItem(double idItem);

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void edt_CodigoExit();
    void edt_CodigoKeyDown(int key);
    void b_HistoricoClick();
    void edt_ValorEnter();
    void edtCodAjusteExit();
    void B_AdicionaClick();
    void B_ExcluiClick();
    void B_GravaRessarcimentoClick();
    void Q_RessarcimentoAfterInsert();
    void Q_RessarcimentoAfterOpen();
    void Q_RessarcimentoBeforePost();
    void B_AddDocClick();
    void B_AlteraDocClick();
    void B_RemoveDocClick();
    void B_AddInfoClick();
    void B_AlteraInfoClick();
    void B_ExcluiInfoClick();
    void cxGridDocumentosDBTableView1CellDblClick();
    void CXG_InfoAdicionalDBTableView1CellDblClick();
    void Q_DocumentosAfterInsert();
    void Q_DocumentosBeforeOpen();
    void Q_DocumentosBeforePost();
    void Q_AdicionalAfterInsert();

    // Saves the line when it is being edited or inserted, and puts it back into editing (so that
    // what hangs on it refers to a stored line).
    void GravaLinhaSeEmEdicao();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void abreListasDaLinha();
    void aplicaTabelaRessarcimento(const QString& tabela, bool limpa);
    void desabilitaCamposRessarcimento();
    void armazena(db::Query& q);
    double idLinha() const;
    void gravaBeneficio();

    TF_ApuracaoICMSCadHistorico* m_lista;
    QString m_codigoDoBeneficio; // the code whose setting IND_BENEFICIO was filled from
    bool m_mesFechado = false;         // the line shown is a stored line of a closed month
    bool m_beneficioEscolhido = false; // the clerk chose the indicator since
    std::unique_ptr<db::Query> m_historico, m_ressarcimento, m_documentos, m_adicional;
};

extern TF_ApuracaoICMSInserirCadHistorico* F_ApuracaoICMSInserirCadHistorico;

} // namespace fiscal
