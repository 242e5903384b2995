#pragma once

#include "efd/current/Run019.h"
#include "efd/engine/RadioGroup.h"
#include "forms/PrintForm5.h"

#include <QDate>
#include <QVariant>

#include <memory>

class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace db {
class Query;
}
namespace grid {
class DbGrid;
}

namespace fiscal {

// The EFD ICMS/IPI generator of layouts 018 and 019 ("019" from 1 January 2025), with the
// preparation and editing of the block H inventory (tresk_fis.inventario_efd).
class TF_ExportacaoEFD318 : public TF_Print_Form5 {
    Q_OBJECT
public:
    TF_ExportacaoEFD318(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD318() override;

    void FormShow() override;
    void B_ImprimeClick() override;
    void ajustaTela(bool expandir);
    QVariant getContaContabil() const { return vconta_contabil; }
    // The options the run reads, as the controls stand.
    efd::Opcoes019 opcoes() const;

    // Inventory options.
    void CheckBox2Click();
    void cxdDataBaseExit();
    void chkRegistroH010Click();
    void cxRadioGroup2ValorUnitarioClick();
    void cxRadioGroup3Click();
    void Ed_TabelaPrecoExit();
    void Btn_TabelaPrecoClick();
    void DBEdtContaExit();
    void b_conta_contabilClick();
    // Building the saved inventory of the company, period and base date.
    void SpeedButton1Click();
    void AbrirConsultaInventario(const QString& ultimoProcessamento);
    void gera_inventario(const QString& empresa);
    // Editing the saved rows.
    void b_AdicionaProdutoClick();
    void b_ExcluiProdutoClick();
    void Adiciona3Click();
    void Exclui3Click();
    void cxGrid1DBTableView1COD_ITEMPropertiesButtonClick();
    void cxGrid1DBTableView1COD_ITEMPropertiesValidate();
    void cxGrid1DBTableView1QTDPropertiesValidate();
    void cxGrid1DBTableView1VL_UNITPropertiesValidate();
    void Q_InventarioEFDAfterOpen();
    void Q_InventarioEFDAfterInsert();
    void Q_InventarioEFDAfterPost();
    void Q_InventarioEFDAfterDelete();

    // The base date, null while the edit shows none.
    QDate dataBase() const;

    int v_CodigoEmpresa;
    int v_idApuracaoIcms;
    QDate v_DataInicial, v_DataFinal;
    QString v_caminhoArquivo;
    int v_geraBloco1010;
    QVariant vconta_contabil;
    double nSeq_TabelaPreco = 0;

    QCheckBox* CheckBox2;
    QDateEdit* cxdDataBase;
    QLineEdit* DBEdtConta;
    QToolButton* b_conta_contabil;
    QLabel* lblContaContabil;
    QToolButton* SpeedButton1;
    QCheckBox* chkRegistroH010;
    QCheckBox* chkItensInativos;
    QLabel* lblValorUnitarioBaseado;
    RadioGroup* cxRadioGroup2ValorUnitario;
    QLineEdit* Ed_TabelaPreco;
    QToolButton* Btn_TabelaPreco;
    QLabel* L_TabelaPreco;
    QLabel* L_DescricaoTabela;
    QLabel* Label5;
    RadioGroup* cxRadioGroup3;
    RadioGroup* cxRadioGroup1;
    QGroupBox* GroupBox1;
    grid::DbGrid* cxGrid1;
    QPushButton* b_AdicionaProduto;
    QPushButton* b_ExcluiProduto;
    QMenu* PopupMenu4;
    QAction* Adiciona3;
    QAction* Modifica3;
    QAction* Exclui3;
    db::Query* Q_Inventario;
    db::Query* Q_InventarioEFD;

    // The layout the window writes (19; the layout-018 and layout-017 windows derive from it).
    int leiaute() const { return m_leiaute; }

protected:
    int m_leiaute = 19;
    // The report of inconsistencies offered at the end of a run (after the file is complete).
    virtual void ofereceInconsistencias();
    // The search window over a SQL text: the chosen row's field `resultField`, Null when none.
    virtual QVariant pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator,
                              const QString& orderField = QString());
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void abreInventarioEFD();
    void mostraOpcaoInclusao(bool visivel);
    void mostraValorUnitario(bool visivel);
    void edicaoDaGrade(bool ligada);
    void gravaAlteracoesDaGrade();
    void setDataBaseVazia();
    bool contaDigitadaNaoVerificada() const;
    // The items the code search lists, and one of them by code.
    static QString sqlItens();

    std::unique_ptr<db::Query> m_inventario;
    std::unique_ptr<db::Query> m_inventarioEFD;
    bool m_popupLigado = false;
};

extern TF_ExportacaoEFD318* F_ExportacaoEFD318;

} // namespace fiscal
