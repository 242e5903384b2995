#pragma once

#include "efd/current/ExportacaoEFD318.h" // RadioGroup
#include "efd/layouts010/Run010.h"
#include "forms/PrintForm5.h"

#include <QDate>
#include <QVariant>

#include <memory>

namespace fiscal {

// The EFD ICMS/IPI generator window of layouts 010 to 013, with the preparation and editing of
// the block H inventory (tresk_fis.inventario_efd). The four layout windows below differ only
// in caption and layout number; the layout's rules live in the run and its SQL folders.
class TF_ExportacaoEFD010 : public TF_Print_Form5 {
    Q_OBJECT
public:
    TF_ExportacaoEFD010(int leiaute, QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                        const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo,
                        const QVariant& contaContabil);
    ~TF_ExportacaoEFD010() override;

    void FormShow() override;
    void B_ImprimeClick() override;
    void ajustaTela(bool expandir);
    QVariant getContaContabil() const { return vconta_contabil; }
    void Edit_Data_FinalExit();
    // One row into tresk.clausula_in on the window's connection.
    void IncluirClausulaIN(int chave, const QString& caracter, double numero);
    // The options the run reads, as the controls stand.
    efd::Opcoes010 opcoes() const;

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
    void EDTContaContabilExit() { DBEdtContaExit(); }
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

    // 10, 11, 12, 13 or 16.
    int leiaute() const { return m_leiaute; }

protected:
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
    static QString sqlItens();

    const int m_leiaute;
    std::unique_ptr<db::Query> m_inventario;
    std::unique_ptr<db::Query> m_inventarioEFD;
    bool m_popupLigado = false;
};

// "Escrituração Fiscal Digital - V. 2.0.18": layout 010.
class TF_ExportacaoEFD218 : public TF_ExportacaoEFD010 {
    Q_OBJECT
public:
    TF_ExportacaoEFD218(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD218() override;
};

// "Escrituração Fiscal Digital - V. 2.0.19": layout 011.
class TF_ExportacaoEFD219 : public TF_ExportacaoEFD010 {
    Q_OBJECT
public:
    TF_ExportacaoEFD219(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD219() override;
};

// "Escrituração Fiscal Digital - V. 2.0.21": layout 012.
class TF_ExportacaoEFD221 : public TF_ExportacaoEFD010 {
    Q_OBJECT
public:
    TF_ExportacaoEFD221(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD221() override;
};

// "Escrituração Fiscal Digital - V. 3.0.1": layout 013.
class TF_ExportacaoEFD301 : public TF_ExportacaoEFD010 {
    Q_OBJECT
public:
    TF_ExportacaoEFD301(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD301() override;
};

// "Escrituração Fiscal Digital - V. 3.0.8": layout 016, written as its differences from 013
// over every company of the same CNPJ.
class TF_ExportacaoEFD308 : public TF_ExportacaoEFD010 {
    Q_OBJECT
public:
    TF_ExportacaoEFD308(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010, const QDate& dataInicial,
                        const QDate& dataFinal, const QString& caminhoArquivo, const QVariant& contaContabil);
    ~TF_ExportacaoEFD308() override;
};

extern TF_ExportacaoEFD218* F_ExportacaoEFD218;
extern TF_ExportacaoEFD219* F_ExportacaoEFD219;
extern TF_ExportacaoEFD221* F_ExportacaoEFD221;
extern TF_ExportacaoEFD301* F_ExportacaoEFD301;
extern TF_ExportacaoEFD308* F_ExportacaoEFD308;

} // namespace fiscal
