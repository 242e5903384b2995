#pragma once

#include "efd/first/Inventario004.h"
#include "efd/first/Run004.h"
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
class QPlainTextEdit;
class QToolButton;

namespace grid {
class DbGrid;
}

namespace fiscal {

class RadioGroup;

// "Escrituração Fiscal Digital - V. 2.0.3": the layout 004 generator, with the company list,
// the period, the file, the purpose and the block H inventory preparation.
class TF_ExportacaoEFD203 : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ExportacaoEFD203(QWidget* owner = nullptr);
    ~TF_ExportacaoEFD203() override;

    // Fills and locks the company, the period and the file, then shows the window modally.
    void GerenciarExportacaoEFD(int CodigoEmpresa, const QDate& dataInicial, const QDate& dataFinal,
                                const QString& caminhoArquivo);
    // One row into tresk.clausula_in, no commit of its own.
    void IncluirClausulaIN(int chave, const QString& caracter, double numero);

    void FormShow() override;
    void B_ImprimeClick() override;
    // The company of records 0000 and 0005 and of the inventory: the period's when the window
    // was opened for one, else the connection's current company.
    QVariant empresaDoArquivo() const;
    void b_empresaClick();
    void SpeedButton2Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void Edit_Data_FinalExit();
    void cxRadioGroup3Click();

    // Inventory preparation and editing.
    void SpeedButton1Click();
    void b_AdicionaProdutoClick();
    void b_ExcluiProdutoClick();
    void Adiciona3Click();
    void Exclui3Click();
    void cxGrid1DBTableView1COD_ITEMPropertiesButtonClick();
    void cxGrid1DBTableView1COD_ITEMPropertiesValidate();
    void cxGrid1DBTableView1QTDPropertiesValidate();

    // The file name the save dialog proposes: "EFD-" + the start month + ".txt".
    QString nomeArquivoProposto() const;
    // The options the run reads, as the controls stand.
    efd::Opcoes004 opcoes() const;
    QDate dataBase() const;
    void setDataBase(const QDate& d);

    QPlainTextEdit* MemoEmpresa;
    QToolButton* b_empresa;
    QDateEdit* Edit_Data_Inicial;
    QDateEdit* Edit_Data_Final;
    QLineEdit* Edit1;
    QToolButton* SpeedButton2;
    QGroupBox* GroupBox2;
    QCheckBox* CheckBox2;
    QDateEdit* cxDateEdit1;
    QCheckBox* CheckBox1;
    QToolButton* SpeedButton1;
    QLabel* Label5;
    RadioGroup* cxRadioGroup3;
    RadioGroup* cxRadioGroup1;
    QGroupBox* GroupBox1;
    grid::DbGrid* cxGrid1;
    QToolButton* b_AdicionaProduto;
    QToolButton* b_ExcluiProduto;
    QMenu* PopupMenu4;
    QAction* Adiciona3;
    QAction* Modifica3;
    QAction* Exclui3;
    // The grid's query (open after the inventory was prepared), null before.
    db::Query* Q_InventarioEFD = nullptr;

protected:
    // The search window over a SQL text: the chosen row's result column, Null when cancelled.
    virtual QVariant pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator);
    // The save dialog: the chosen path, empty when cancelled.
    virtual QString escolheArquivo(const QString& proposto);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HabilitarCampos(bool Habilitar);
    void corDeFundo(QWidget* w, bool janela);
    void mostraInventario(bool visivel);
    void liberaCampos();
    void fechaInventario();
    std::unique_ptr<efd::Inventario004> m_inventario;
    int m_empresaDoPeriodo = 0; // set by GerenciarExportacaoEFD
};

extern TF_ExportacaoEFD203* F_ExportacaoEFD203;

} // namespace fiscal
