#pragma once

#include "efd/current/ExportacaoEFD318.h" // RadioGroup
#include "efd/layouts005/Run005.h"
#include "forms/PrintForm5.h"

#include <QDate>
#include <QVariant>

#include <memory>

namespace fiscal {

// The EFD ICMS/IPI generator window of layouts 005 to 009, with the preparation and editing of
// the block H inventory (tresk_fis.inventario_efd). One design; what the layouts differ in
// (which options exist, the sizes, the edit box's name, the block K check of 009) is decided
// here by the layout number, the record rules by the run and its SQL folders.
class TF_ExportacaoEFD005 : public TF_Print_Form5 {
    Q_OBJECT
public:
    TF_ExportacaoEFD005(int leiaute, QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                        const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo,
                        const QVariant& contaContabil);
    ~TF_ExportacaoEFD005() override;

    void FormShow() override;
    void B_ImprimeClick() override;
    // 009: the window's size and the inventory group.
    void ajustaTela(bool expandir);
    QVariant getContaContabil() const { return vconta_contabil; }
    // One row into tresk.clausula_in on the window's connection.
    void IncluirClausulaIN(int chave, const QString& caracter, double numero);
    // The options the run reads, as the controls stand.
    efd::Opcoes005 opcoes() const;

    // Inventory options.
    void CheckBox2Click();
    void CheckBox1Click() { caixaEdicaoClick(); }       // 005 to 008
    void chkRegistroH010Click() { caixaEdicaoClick(); } // 009
    void cxRadioGroup2ValorUnitarioClick();
    void cxRadioGroup3Click();
    void Ed_TabelaPrecoExit();
    void Btn_TabelaPrecoClick();
    void DBEdtContaExit();
    void b_conta_contabilClick();
    // Building the stored inventory of the company, period and base date.
    void SpeedButton1Click();
    void AbrirConsultaInventario(const QString& ultimoProcessamento);
    void gera_inventario(const QString& empresa);
    // Editing the stored rows.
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
    // The edit-mode box "Editar Itens do Inventário - RegistroH010" (CheckBox1 or chkRegistroH010).
    QCheckBox* caixaEdicao() const { return m_caixaEdicao; }

    int v_CodigoEmpresa;
    int v_idApuracaoIcms;
    QDate v_DataInicial, v_DataFinal;
    QString v_caminhoArquivo;
    int v_geraBloco1010;
    QVariant vconta_contabil;
    double nSeq_TabelaPreco = 0;

    QCheckBox* CheckBox2;
    QDateEdit* cxdDataBase;
    QLineEdit* DBEdtConta = nullptr;       // 008, 009
    QToolButton* b_conta_contabil = nullptr;
    QLabel* lblContaContabil = nullptr;
    QToolButton* SpeedButton1;
    QCheckBox* CheckBox1 = nullptr;        // 005 to 008
    QCheckBox* chkRegistroH010 = nullptr;  // 009
    QCheckBox* chkItensInativos = nullptr; // 008, 009
    QLabel* lblValorUnitarioBaseado = nullptr; // 007 to 009
    RadioGroup* cxRadioGroup2ValorUnitario = nullptr;
    QLineEdit* Ed_TabelaPreco = nullptr;
    QToolButton* Btn_TabelaPreco = nullptr;
    QLabel* L_TabelaPreco = nullptr;
    QLabel* L_DescricaoTabela = nullptr;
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

    // 5..9.
    int leiaute() const { return m_leiaute; }

protected:
    // The report of inconsistencies offered at the end of a run (after the file is complete).
    virtual void ofereceInconsistencias();
    // The search window over a SQL text: the chosen row's field `resultField`, Null when none.
    virtual QVariant pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator,
                              const QString& orderField = QString());
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void caixaEdicaoClick();
    void abreInventarioEFD();
    void mostraOpcaoInclusao(bool visivel);
    void mostraValorUnitario(bool visivel);
    void edicaoDaGrade(bool ligada);
    void gravaAlteracoesDaGrade();
    void setDataBaseVazia();
    static QString sqlItens();

    const int m_leiaute;
    QCheckBox* m_caixaEdicao;
    std::unique_ptr<db::Query> m_inventario;
    std::unique_ptr<db::Query> m_inventarioEFD;
    bool m_popupLigado = true;
};

// "Escrituração Fiscal Digital - V. 2.0.4B": layout 005.
class TF_ExportacaoEFD204B : public TF_ExportacaoEFD005 {
    Q_OBJECT
public:
    TF_ExportacaoEFD204B(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                         const QDate& dataFinal, const QString& caminhoArquivo);
    ~TF_ExportacaoEFD204B() override;
};

// "Escrituração Fiscal Digital - V. 2.0.9B": layout 006.
class TF_ExportacaoEFD209B : public TF_ExportacaoEFD005 {
    Q_OBJECT
public:
    TF_ExportacaoEFD209B(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                         const QDate& dataFinal, const QString& caminhoArquivo);
    ~TF_ExportacaoEFD209B() override;
};

// "Escrituração Fiscal Digital - V. 2.0.11": layout 007.
class TF_ExportacaoEFD211 : public TF_ExportacaoEFD005 {
    Q_OBJECT
public:
    TF_ExportacaoEFD211(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo);
    ~TF_ExportacaoEFD211() override;
};

// "Escrituração Fiscal Digital - V. 2.0.13": layout 008.
class TF_ExportacaoEFD213 : public TF_ExportacaoEFD005 {
    Q_OBJECT
public:
    TF_ExportacaoEFD213(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD213() override;
};

// "Escrituração Fiscal Digital - V. 2.0.14": layout 009.
class TF_ExportacaoEFD214 : public TF_ExportacaoEFD005 {
    Q_OBJECT
public:
    TF_ExportacaoEFD214(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD214() override;
};

extern TF_ExportacaoEFD204B* F_ExportacaoEFD204B;
extern TF_ExportacaoEFD209B* F_ExportacaoEFD209B;
extern TF_ExportacaoEFD211* F_ExportacaoEFD211;
extern TF_ExportacaoEFD213* F_ExportacaoEFD213;
extern TF_ExportacaoEFD214* F_ExportacaoEFD214;

} // namespace fiscal
