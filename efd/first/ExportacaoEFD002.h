#pragma once

#include "efd/engine/RadioGroup.h"
#include "efd/first/Run002.h"
#include "forms/PrintForm5.h"

#include <QDate>
#include <QVariant>

#include <memory>

class QAction;
class QCheckBox;
class QMenu;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace grid {
class DbGrid;
}

namespace fiscal {

// What the windows of layouts 002 and 003 share: the company list, the period, the file, the
// purpose and the block H options; the run writes every field itself (efd::Run002).
class TF_ExportacaoEFDPrimeira002 : public TF_Print_Form5 {
    Q_OBJECT
public:
    ~TF_ExportacaoEFDPrimeira002() override;

    // Fills and locks the company, the period and the file, then shows the window modally.
    void GerenciarExportacaoEFD(int CodigoEmpresa, const QDate& dataInicial, const QDate& dataFinal,
                                const QString& caminhoArquivo);
    // One row into tresk.clausula_in, no commit of its own.
    void IncluirClausulaIN(int chave, const QString& caracter, double numero);

    void FormShow() override;
    void B_ImprimeClick() override;
    void b_empresaClick();
    void SpeedButton2Click();
    void Edit_Data_FinalExit();
    virtual void CheckBox2Click() = 0;
    virtual void CheckBox1Click() = 0;
    void HabilitarCampos(bool Enable);

    // The file name the save dialog proposes: "EFD-" + the start month + ".txt".
    QString nomeArquivoProposto() const;
    // The options the run reads, as the controls stand.
    virtual efd::Opcoes002 opcoes() const;

    QPlainTextEdit* MemoEmpresa;
    QToolButton* b_empresa;
    QDateEdit* Edit_Data_Inicial;
    QDateEdit* Edit_Data_Final;
    QLineEdit* Edit1;
    QToolButton* SpeedButton2;
    RadioGroup* cxRadioGroup1;
    QCheckBox* CheckBox2;
    QDateEdit* cxDateEdit1;
    QCheckBox* CheckBox1;
    QToolButton* SpeedButton1;
    QLabel* Label5;
    QGroupBox* GroupBox1;
    grid::DbGrid* cxGrid1;

    // The base date, null while the edit shows none.
    QDate dataBase() const;
    void setDataBase(const QDate& d);
    // The company of records 0000 and 0005 and of the inventory: the period's when the window
    // was opened for one, else the connection's current company.
    QVariant empresaDoArquivo() const;

protected:
    TF_ExportacaoEFDPrimeira002(int leiaute, QWidget* owner);
    // The search window over a SQL text: the chosen row's first field, Null when cancelled.
    virtual QVariant pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator);
    // The save dialog: the chosen path, empty when cancelled.
    virtual QString escolheArquivo(const QString& proposto);
    // The inconsistency report of a run of layout 003, offered after the file is complete.
    virtual void ofereceInconsistencias();
    virtual RadioGroup* opcaoInclusao() const = 0;
    virtual int larguraJanela() const = 0;
    void corDeFundo(QWidget* w, bool janela);
    void mostraInventario(bool visivel, int altura);
    bool eventFilter(QObject* watched, QEvent* event) override;

    const int m_leiaute;
    int m_empresaDoPeriodo = 0; // set by GerenciarExportacaoEFD
};

// "Escrituração Fiscal Digital": layout 003.
class TF_ExportacaoEFD : public TF_ExportacaoEFDPrimeira002 {
    Q_OBJECT
public:
    explicit TF_ExportacaoEFD(QWidget* owner = nullptr);
    ~TF_ExportacaoEFD() override;

    void FormShow() override;
    void CheckBox2Click() override;
    void CheckBox1Click() override;
    void cxRadioGroup3Click();
    efd::Opcoes002 opcoes() const override;
    // Computes and stores the inventory list by the inclusion option and shows it in the grid.
    void SpeedButton1Click();
    // Replaces the stored list of the company (code as text), period and base date.
    void gera_inventario(const QString& empresa);
    void AbrirConsultaInventario(const QString& ultimoProcessamento);
    // Editing the list: each post and delete is stored at once.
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
    // A row still being edited or inserted, posted before the run reads the list.
    void postaInventarioPendente();

    RadioGroup* cxRadioGroup3;
    QMenu* PopupMenu4;
    QAction* Adiciona3;
    QAction* Modifica3;
    QAction* Exclui3;
    db::Query* Q_Inventario;
    db::Query* Q_InventarioEFD;
    QToolButton* b_AdicionaProduto;
    QToolButton* b_ExcluiProduto;

protected:
    RadioGroup* opcaoInclusao() const override { return cxRadioGroup3; }
    int larguraJanela() const override { return 835; }

private:
    std::unique_ptr<db::Query> m_inventario;
    std::unique_ptr<db::Query> m_inventarioEFD;
};

// "Escrituração Fiscal Digital  - V. 2.0.2": layout 002, with the selection of inventory items.
class TF_ExportacaoEFD202 : public TF_ExportacaoEFDPrimeira002 {
    Q_OBJECT
public:
    explicit TF_ExportacaoEFD202(QWidget* owner = nullptr);
    ~TF_ExportacaoEFD202() override;

    void CheckBox2Click() override;
    void CheckBox1Click() override;
    void SpeedButton1Click();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    efd::Opcoes002 opcoes() const override;

    RadioGroup* cxRadioGroup2;
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;
    db::Query* Q_RegistroH005_H010;

protected:
    RadioGroup* opcaoInclusao() const override { return cxRadioGroup2; }
    int larguraJanela() const override { return 681; }

private:
    // Sets seleciona of every row in view order.
    void marca(const std::function<int(int)>& novoValor, bool pulaRepetido);
    std::unique_ptr<db::Query> m_inventario;
};

extern TF_ExportacaoEFD* F_ExportacaoEFD;
extern TF_ExportacaoEFD202* F_ExportacaoEFD202;

} // namespace fiscal
