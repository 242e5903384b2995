#pragma once

// What the windows of the EFD generators share: small control builders, the exact decimal
// product of the inventory grid, and the statements and steps over the stored inventory
// (tresk_fis.inventario_efd) that every layout's window takes the same way.

#include "db/Connection.h"
#include "db/Query.h"
#include "efd/engine/RadioGroup.h"
#include "grid/GridColumn.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStyle>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace grid {
class DbGrid;
}

namespace fiscal {

// A label under its object name.
QLabel* label(const char* name, const QString& text, QWidget* parent);

// A date edit as the windows show dates: dd/MM/yyyy with a calendar, blank when empty.
QDateEdit* dateEdit(const char* name, QWidget* parent);

// A "..." pick button with its hint.
QToolButton* toolButton(const char* name, const QString& hint, QWidget* parent);

// The edit colours of the suite: the window colour while the edit takes input, the menu colour
// while it does not.
void corDeFundo(QWidget* w, bool janela);

// A code from a search or a look-up as the edits show it ("1", not "1.0").
QString textoDoCodigo(const QVariant& v);

// Product of two exact decimal texts ("12.5" x "3.250000"), exact: an item's value is its
// quantity times its unit value, unrounded.
QString multiplicaDecimais(const QString& a, const QString& b);

// Runs the work in one transaction of the connection (the one already open, when there is one)
// and commits it; on any failure everything is rolled back.
template <class F> void emUmaTransacao(db::Connection& c, F&& trabalho)
{
    if (!c.inTransaction())
        c.startTransaction();
    try {
        trabalho();
        c.commit();
    } catch (...) {
        if (c.inTransaction())
            c.rollback();
        throw;
    }
}

// The same inside a transaction the caller has open, which the caller then ends: only a
// transaction of its own is committed (or rolled back) here.
template <class F> void naTransacao(db::Connection& c, F&& trabalho)
{
    const bool propria = !c.inTransaction();
    if (propria)
        c.startTransaction();
    try {
        trabalho();
        if (propria)
            c.commit();
    } catch (...) {
        if (propria && c.inTransaction())
            c.rollback();
        throw;
    }
}

// Accounts the inventory may use: the active ones of the company and of the head offices it is
// a branch of. The company code is the window's own integer, never user text.
QString sqlContas(int empresa);

// Sets a parameter the layout's query has (older layouts lack some of them).
void poe(db::Query& q, const QString& nome, const QVariant& valor);

// The window's object name and caption; the caller keeps the window in the unit's global while
// it is shown.
void nomeia(QWidget* janela, const char* nome, const char* titulo);

// The search window over a SQL text: the chosen row's field `resultField`, Null when none.
QVariant pesquisaGlobal(QWidget* dono, const QString& sql, int resultField, int defaultField, int defaultOperator,
                        const QString& orderField);

// A column of the inventory grid.
grid::Column colunaDaGrade(const char* nome, const char* campo, const QString& titulo, int largura,
                           bool somenteLeitura);

// The columns of the inventory grid, `extras` after the description: the count of rows under the
// code, the items' total under the last.
std::vector<grid::Column> colunasDoInventario(std::vector<grid::Column> extras = {});

// The grid's pop-up menu PopupMenu4 (Adiciona3, Modifica3 switched off, Exclui3) and the F3
// code search, their shortcuts working while the grid has the focus.
struct MenuDaGrade {
    QMenu* menu;
    QAction* adiciona;
    QAction* modifica;
    QAction* exclui;
    QAction* pesquisaCodigo;
};
MenuDaGrade montaMenuDaGrade(QWidget* dono, grid::DbGrid* grade);

// The statements that store the grid's cached changes to tresk_fis.inventario_efd.
std::shared_ptr<db::UpdateSql> gravacaoDoInventarioEFD();
// The grid's saved inventory: its cached changes stored through those statements, its events
// sent to the window's handlers.
template <class Janela> void ligaInventarioEFD(Janela* janela, db::Query& q)
{
    q.cachedUpdates = true;
    q.updateObject = gravacaoDoInventarioEFD();
    q.afterOpen = [janela](db::Query&) { janela->Q_InventarioEFDAfterOpen(); };
    q.afterInsert = [janela](db::Query&) { janela->Q_InventarioEFDAfterInsert(); };
    q.afterPost = [janela](db::Query&) { janela->Q_InventarioEFDAfterPost(); };
    q.afterDelete = [janela](db::Query&) { janela->Q_InventarioEFDAfterDelete(); };
}

// Opens the stored inventory of the company, period and base date (none: a null date).
void abreInventarioSalvo(db::Query& q, int empresa, const QDate& dataInicial, const QDate& dataFinal,
                         const QDate& dataBase);

// A new grid row: its id from the sequence, the company, the period and the base date.
void iniciaLinhaDoInventario(db::Query& q, int empresa, const QDate& dataInicial, const QDate& dataFinal,
                             const QDate& dataBase);

// The display formats of the grid's quantity and value columns, on the opened rows `q` a new
// item code refills its row and a new quantity or unit value recomputes it.
void preparaGradeDoInventario(grid::DbGrid& grade, db::Query& q, const std::function<void()>& aoMudarItem,
                              const std::function<void()>& aoMudarValor);

// Each change is stored at once; a failing one stays pending in the grid.
void gravaAlteracoesDoInventario(db::Query& q);

// The items the code search lists, and one of them by code.
QString sqlItensDoInventario();

// The row's description and unit from its item code among `sqlItens` (cleared when no item has it).
// A code chosen in the item search (none: nothing) stored in the grid's row; storing it looks the
// item up.
void guardaCodigoEscolhido(db::Query& q, const QVariant& codigo);
void preencheItemDoInventario(db::Query& q, const QString& sqlItens = sqlItensDoInventario());
// The item columns of a row of the inventory query (cod_item, descricao, unid, qtd, vl_unit and
// vl_item) into the parameters of the insert that saves it, the numbers as their exact text.
void poeLinhaDoInventario(db::Query& insere, db::Query& linha);

// The row's value: quantity times unit value, exact.
void calculaValorDoItem(db::Query& q);

// Asks before deleting the grid's current row.
void excluiLinhaDoInventario(db::Query& q, QWidget* janela);

// The price tables the search lists.
QString sqlTabelasDePreco();

// The typed price table: its description shown and its sequential number taken, or an error
// that clears the edit and aborts. The older windows show the description only once the table
// is known (`descricaoDepois`).
void verificaTabelaDePreco(QLineEdit* edit, QLabel* descricao, double& sequencial, QWidget* janela,
                           bool descricaoDepois = false);

// The typed account of the company: its description shown and its code taken, or a warning
// that clears the edit and aborts.
void verificaConta(QLineEdit* edit, QLabel* descricao, QVariant& conta, int empresa, QWidget* janela);

// One row into tresk.clausula_in on the module's connection.
void incluiClausulaIN(int chave, const QString& caracter, double numero);

// The question asked before processing inclusion option `opcao` (0 to 2) and its audit-log text.
const QString& perguntaDaOpcaoDeInclusao(int opcao);
const QString& logDaOpcaoDeInclusao(int opcao);

// The windows of layouts 010 to 019 have the same inventory options under the same names; what
// follows builds and reads them for either window.

// The options above the inventory grid, in the window's client area `c`.
template <class Janela> void montaOpcoesDoInventario(Janela& j, QWidget* c)
{
    auto* grid = new QGridLayout();
    grid->setColumnStretch(1, 1);
    j.CheckBox2 = new QCheckBox(QStringLiteral("Gerar Bloco H - Inventário Físico"), c);
    j.CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    grid->addWidget(j.CheckBox2, 0, 0, 1, 2);
    grid->addWidget(label("Label1", QStringLiteral("Data Base"), c), 1, 0);
    auto* data = new QHBoxLayout();
    j.cxdDataBase = new QDateEdit(c);
    j.cxdDataBase->setObjectName(QStringLiteral("cxdDataBase"));
    j.cxdDataBase->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    j.cxdDataBase->setCalendarPopup(true);
    j.cxdDataBase->setSpecialValueText(QStringLiteral(" "));
    j.cxdDataBase->setMinimumDate(QDate(1900, 1, 1));
    j.SpeedButton1 = new QToolButton(c);
    j.SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    j.SpeedButton1->setIcon(j.style()->standardIcon(QStyle::SP_BrowserReload));
    j.SpeedButton1->setToolTip(QStringLiteral("Processar a Opção de Inclusão"));
    data->addWidget(j.cxdDataBase);
    data->addWidget(j.SpeedButton1);
    data->addStretch(1);
    grid->addLayout(data, 1, 1);
    grid->addWidget(label("Label2", QStringLiteral("Conta Contábil"), c), 2, 0);
    auto* conta = new QHBoxLayout();
    j.DBEdtConta = new QLineEdit(c);
    j.DBEdtConta->setObjectName(QStringLiteral("DBEdtConta"));
    j.DBEdtConta->setMaximumWidth(140);
    j.b_conta_contabil = new QToolButton(c);
    j.b_conta_contabil->setObjectName(QStringLiteral("b_conta_contabil"));
    j.b_conta_contabil->setText(QStringLiteral("..."));
    j.lblContaContabil = label("lblContaContabil", QString(), c);
    conta->addWidget(j.DBEdtConta);
    conta->addWidget(j.b_conta_contabil);
    conta->addWidget(j.lblContaContabil, 1);
    grid->addLayout(conta, 2, 1);
    j.chkRegistroH010 = new QCheckBox(QStringLiteral("Editar Itens do Inventário - RegistroH010"), c);
    j.chkRegistroH010->setObjectName(QStringLiteral("chkRegistroH010"));
    grid->addWidget(j.chkRegistroH010, 3, 0, 1, 2);
    j.chkItensInativos = new QCheckBox(QStringLiteral("Não incluir Itens Inativos"), c);
    j.chkItensInativos->setObjectName(QStringLiteral("chkItensInativos"));
    j.chkItensInativos->setChecked(true);
    grid->addWidget(j.chkItensInativos, 4, 0, 1, 2);
    j.lblValorUnitarioBaseado = label("lblValorUnitarioBaseado", QStringLiteral("Valor Unitário Baseado em"), c);
    grid->addWidget(j.lblValorUnitarioBaseado, 5, 0);
    j.cxRadioGroup2ValorUnitario =
        new RadioGroup(QString(),
                       {QStringLiteral("Custo do Produto     "), QStringLiteral("Custo Médio Ponderado     "),
                        QStringLiteral("Tabela Preço Estoque     "), QStringLiteral("Última Entrada     ")},
                       4, c);
    j.cxRadioGroup2ValorUnitario->setObjectName(QStringLiteral("cxRadioGroup2ValorUnitario"));
    grid->addWidget(j.cxRadioGroup2ValorUnitario, 5, 1);
    auto* tabela = new QHBoxLayout();
    j.L_TabelaPreco = label("L_TabelaPreco", QStringLiteral("Tabela Preço"), c);
    j.Ed_TabelaPreco = new QLineEdit(QStringLiteral("0"), c);
    j.Ed_TabelaPreco->setObjectName(QStringLiteral("Ed_TabelaPreco"));
    j.Ed_TabelaPreco->setMaximumWidth(80);
    j.Btn_TabelaPreco = new QToolButton(c);
    j.Btn_TabelaPreco->setObjectName(QStringLiteral("Btn_TabelaPreco"));
    j.Btn_TabelaPreco->setText(QStringLiteral("..."));
    j.L_DescricaoTabela = label("L_DescricaoTabela", QStringLiteral("<Todos>"), c);
    tabela->addWidget(j.Ed_TabelaPreco);
    tabela->addWidget(j.Btn_TabelaPreco);
    tabela->addWidget(j.L_DescricaoTabela, 1);
    grid->addWidget(j.L_TabelaPreco, 6, 0);
    grid->addLayout(tabela, 6, 1);
    j.Label5 = label("Label5", QStringLiteral("Opção de Inclusão"), c);
    grid->addWidget(j.Label5, 7, 0);
    j.cxRadioGroup3 = new RadioGroup(
        QString(), {QStringLiteral("Valores do Sistema"), QStringLiteral("Último Processamento"), QStringLiteral("Vazio")},
        3, c);
    j.cxRadioGroup3->setObjectName(QStringLiteral("cxRadioGroup3"));
    grid->addWidget(j.cxRadioGroup3, 7, 1);
    j.cxRadioGroup1 = new RadioGroup(
        QStringLiteral("Finalidade do Arquivo"),
        {QStringLiteral("Remessa do Arquivo Original"), QStringLiteral("Remessa do Arquivo Substituto")}, 2, c);
    j.cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    grid->addWidget(j.cxRadioGroup1, 8, 0, 1, 2);
    j.clientLayout()->addLayout(grid);
}

// Opens the window's inventory processing (Q_Inventario) with the options as they stand;
// `ultimoProcessamento` "S" reads the last processing saved, "N" the system's values.
template <class Janela> void abreConsultaDoInventario(Janela& j, const QString& ultimoProcessamento)
{
    db::Query& q = *j.Q_Inventario;
    q.close();
    const QDate base = j.dataBase();
    if (base.isValid())
        q.paramByName(QStringLiteral("data_base")).setAsDate(base);
    else
        q.paramByName(QStringLiteral("data_base")).clear();
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(j.v_CodigoEmpresa);
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(j.v_DataInicial);
    q.paramByName(QStringLiteral("data_final")).setAsDate(j.v_DataFinal);
    q.paramByName(QStringLiteral("custo")).setAsInteger(j.cxRadioGroup2ValorUnitario->itemIndex());
    q.paramByName(QStringLiteral("sequencial_tabela_preco")).setAsFloat(j.nSeq_TabelaPreco);
    q.paramByName(QStringLiteral("ultimo_processamento")).setAsString(ultimoProcessamento);
    q.paramByName(QStringLiteral("empresa")).setAsString(QString::number(j.v_CodigoEmpresa));
    q.paramByName(QStringLiteral("situacao"))
        .setAsString(j.chkItensInativos->isChecked() ? QStringLiteral("B") : QStringLiteral("T"));
    q.open();
}

} // namespace fiscal
