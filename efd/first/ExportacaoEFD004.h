#pragma once

#include "efd/first/Inventario004.h"
#include "efd/first/JanelaPrimeiraGeracao.h"
#include "efd/first/Run004.h"

#include <memory>

namespace fiscal {

// "Escrituração Fiscal Digital - V. 2.0.3": the layout 004 generator, with the company list,
// the period, the file, the purpose and the block H inventory preparation.
class TF_ExportacaoEFD203 : public TF_JanelaPrimeiraGeracao {
    Q_OBJECT
public:
    explicit TF_ExportacaoEFD203(QWidget* owner = nullptr);
    ~TF_ExportacaoEFD203() override;

    void FormShow() override;
    void B_ImprimeClick() override;
    void CheckBox1Click() override;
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

    // The options the run reads, as the controls stand.
    efd::Opcoes004 opcoes() const;

    QGroupBox* GroupBox2;
    RadioGroup* cxRadioGroup3;
    QToolButton* b_AdicionaProduto;
    QToolButton* b_ExcluiProduto;
    QMenu* PopupMenu4;
    QAction* Adiciona3;
    QAction* Modifica3;
    QAction* Exclui3;
    // The grid's query (open after the inventory was prepared), null before.
    db::Query* Q_InventarioEFD = nullptr;

protected:
    QVariant pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator) override;
    // The save dialog does not ask before overwriting and starts at the root folder.
    void preparaDialogoDoArquivo(QFileDialog& d) override;
    QString sqlEmpresas() const override;
    QString sqlIncluirClausulaIN() const override;
    RadioGroup* opcaoInclusao() const override { return cxRadioGroup3; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostraInventario(bool visivel) override;
    void fechaInventario();
    std::unique_ptr<efd::Inventario004> m_inventario;
};

extern TF_ExportacaoEFD203* F_ExportacaoEFD203;

} // namespace fiscal
