#pragma once

#include "efd/first/JanelaPrimeiraGeracao.h"
#include "efd/first/Run002.h"

#include <functional>
#include <memory>

namespace fiscal {

// What the windows of layouts 002 and 003 share besides the first-generation window: the
// window's size by the item list and the run (efd::Run002), which writes every field itself.
class TF_ExportacaoEFDPrimeira002 : public TF_JanelaPrimeiraGeracao {
    Q_OBJECT
public:
    ~TF_ExportacaoEFDPrimeira002() override;

    void FormShow() override;
    void B_ImprimeClick() override;

    // The options the run reads, as the controls stand.
    virtual efd::Opcoes002 opcoes() const;

protected:
    TF_ExportacaoEFDPrimeira002(int leiaute, QWidget* owner);
    QVariant pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator) override;
    QString sqlEmpresas() const override;
    QString sqlIncluirClausulaIN() const override;
    // The inconsistency report of a run of layout 003, offered after the file is complete.
    virtual void ofereceInconsistencias();
    virtual int larguraJanela() const = 0;
    virtual int alturaComInventario() const = 0;
    void mostraInventario(bool visivel) override;

    const int m_leiaute;
};

// "Escrituração Fiscal Digital": layout 003.
class TF_ExportacaoEFD : public TF_ExportacaoEFDPrimeira002 {
    Q_OBJECT
public:
    explicit TF_ExportacaoEFD(QWidget* owner = nullptr);
    ~TF_ExportacaoEFD() override;

    void FormShow() override;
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
    int alturaComInventario() const override { return 621; }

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
    int alturaComInventario() const override { return 596; }

private:
    // Sets seleciona of every row in view order.
    void marca(const std::function<int(int)>& novoValor, bool pulaRepetido);
    std::unique_ptr<db::Query> m_inventario;
};

extern TF_ExportacaoEFD* F_ExportacaoEFD;
extern TF_ExportacaoEFD202* F_ExportacaoEFD202;

} // namespace fiscal
