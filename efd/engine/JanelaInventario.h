#pragma once

#include "efd/engine/RadioGroup.h"
#include "forms/PrintForm5.h"
#include "grid/GridColumn.h"

#include <QDate>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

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
class Connection;
class Query;
}
namespace grid {
class DbGrid;
}

namespace fiscal {

// What the EFD generator windows of layouts 005 to 019 share: the block H inventory options,
// the grid of the stored inventory (tresk_fis.inventario_efd) and its editing. A family's window
// builds its option rows, reads the options into its run and overrides the few steps its layouts
// take their own way. The windows of 005 to 009 (layout 9 and below) keep their older habits,
// told where they apply.
class TF_JanelaInventarioEFD : public TF_Print_Form5 {
    Q_OBJECT
public:
    ~TF_JanelaInventarioEFD() override;

    void FormShow() override;
    // From 009: the window's size and the inventory group.
    void ajustaTela(bool expandir);
    QVariant getContaContabil() const { return vconta_contabil; }
    // One row into tresk.clausula_in on the window's connection.
    void IncluirClausulaIN(int chave, const QString& caracter, double numero);

    // Inventory options.
    virtual void CheckBox2Click();
    void cxdDataBaseExit() { CheckBox2Click(); }
    void chkRegistroH010Click() { caixaEdicaoClick(); }
    void cxRadioGroup2ValorUnitarioClick();
    void cxRadioGroup3Click();
    void Ed_TabelaPrecoExit();
    void Btn_TabelaPrecoClick();
    void DBEdtContaExit();
    void b_conta_contabilClick();
    // Building the stored inventory of the company, period and base date.
    void SpeedButton1Click();
    virtual void AbrirConsultaInventario(const QString& ultimoProcessamento);
    virtual void gera_inventario(const QString& empresa) = 0;
    // Editing the stored rows.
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

    // The base date, null while the edit shows none.
    QDate dataBase() const;
    // The edit-mode box "Editar Itens do Inventário - RegistroH010" (CheckBox1 or chkRegistroH010).
    QCheckBox* caixaEdicao() const { return m_caixaEdicao; }
    // The layout the window writes.
    int leiaute() const { return m_leiaute; }

    int v_CodigoEmpresa;
    int v_idApuracaoIcms;
    QDate v_DataInicial, v_DataFinal;
    QString v_caminhoArquivo;
    int v_geraBloco1010;
    QVariant vconta_contabil;
    double nSeq_TabelaPreco = 0;

    // The controls a layout's window lacks stay null.
    QCheckBox* CheckBox2 = nullptr;
    QDateEdit* cxdDataBase = nullptr;
    QLineEdit* DBEdtConta = nullptr;
    QToolButton* b_conta_contabil = nullptr;
    QLabel* lblContaContabil = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* chkRegistroH010 = nullptr;
    QCheckBox* chkItensInativos = nullptr;
    QLabel* lblValorUnitarioBaseado = nullptr;
    RadioGroup* cxRadioGroup2ValorUnitario = nullptr;
    QLineEdit* Ed_TabelaPreco = nullptr;
    QToolButton* Btn_TabelaPreco = nullptr;
    QLabel* L_TabelaPreco = nullptr;
    QLabel* L_DescricaoTabela = nullptr;
    QLabel* Label5 = nullptr;
    RadioGroup* cxRadioGroup3 = nullptr;
    RadioGroup* cxRadioGroup1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    grid::DbGrid* cxGrid1 = nullptr;
    QPushButton* b_AdicionaProduto = nullptr;
    QPushButton* b_ExcluiProduto = nullptr;
    QMenu* PopupMenu4 = nullptr;
    QAction* Adiciona3 = nullptr;
    QAction* Modifica3 = nullptr;
    QAction* Exclui3 = nullptr;
    db::Query* Q_Inventario = nullptr;
    db::Query* Q_InventarioEFD = nullptr;

protected:
    // The window's frame: the generate button and the caller's company, period and file.
    TF_JanelaInventarioEFD(int leiaute, QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                           const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo);

    // The inventory processing and the stored inventory, from the layout's SQL texts.
    void criaConsultas(const QString& sqlInventario, const QString& sqlInventarioEFD);
    // The group of the stored rows under the options: the grid (`extras` after the description),
    // its buttons and its pop-up menu.
    void montaGrade(std::vector<grid::Column> extras = {});
    // The state the window opens in, with the caller's account shown, and the controls' events.
    void estadoInicial(const QVariant& contaContabil);

    // Stores the processed rows (Q_Inventario) as the period's inventory, in one transaction after
    // `apaga` removed the old rows; the option "Vazio" stores none. `extras` sets, for each row,
    // what the layout stores besides the item (`insercao` names it).
    void guardaInventario(const QString& empresa, const std::function<void(db::Connection&)>& apaga,
                          const QString& insercao,
                          const std::function<void(db::Query& insere, db::Query& linha)>& extras = {});
    // The insert of one stored row: the item, and with `almoxarifado` its ownership flag,
    // participant and warehouse; the base date as `dataBase` spells the parameter.
    static QString sqlInsercaoDoInventario(bool almoxarifado, const QString& dataBase = QStringLiteral(":data_base"));
    // Every stored row of the company's period, whatever its base date.
    void apagaInventarioDoPeriodo(db::Connection& c, const QString& empresa) const;

    // Whether block K is in force for the period at the base date (the stored inventory is then
    // shown, not edited); none when the period is not found.
    virtual std::optional<bool> blocoKEmVigor() { return std::nullopt; }
    // The typed base date is left.
    virtual void saidaDaDataBase() {}
    // The report of inconsistencies offered at the end of a run (after the file is complete).
    virtual void ofereceInconsistencias() = 0;
    // The search window over a SQL text: the chosen row's field `resultField`, Null when none.
    virtual QVariant pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator,
                              const QString& orderField = QString());
    bool eventFilter(QObject* watched, QEvent* event) override;

    void caixaEdicaoClick();
    void abreInventarioEFD();
    void mostraOpcaoInclusao(bool visivel);
    void mostraValorUnitario(bool visivel);
    void edicaoDaGrade(bool ligada);
    void setDataBaseVazia();
    // The items the code search lists, and one of them by code.
    static QString sqlItens();

    int m_leiaute;
    QCheckBox* m_caixaEdicao = nullptr;
    // The grid's pop-up menu answers from the start in the windows of 005 to 009.
    bool m_popupLigado;

private:
    void gravaAlteracoesDaGrade();
    // The windows of 005 to 009 focus the edit before its search and keep the list's own order.
    bool pesquisaAntiga() const { return m_leiaute <= 9; }
    QString ordemDaPesquisa(const QString& campo) const { return pesquisaAntiga() ? QString() : campo; }

    std::unique_ptr<db::Query> m_inventario;
    std::unique_ptr<db::Query> m_inventarioEFD;
    QAction* m_pesquisaCodigo = nullptr;
};

} // namespace fiscal
