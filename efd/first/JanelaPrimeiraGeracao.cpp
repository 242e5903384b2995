/*
 * Builds the shared part of the first-generation windows and keeps their controls consistent with
 * one another. A derived window calls the monta methods to create its widgets and supplies the
 * search, the SQL texts and the inventory display through virtual methods. Two check boxes steer
 * the state: CheckBox2 switches block H with its base date, and CheckBox1 switches the item list,
 * which holds back the generate button until the list is prepared. The handlers use the widget
 * pointers directly, so the widgets must exist before a handler runs.
 */
#include "efd/first/JanelaPrimeiraGeracao.h"

#include "efd/engine/JanelaComum.h"
#include "forms/DialogoSalvar.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "db/Query.h"
#include "grid/DbGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QTableView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace fiscal::primeira {

// The widgets get `c` as their parent, so Qt deletes them with it and the returned struct just
// points to them. Rows 0 to 2 of `g` are taken; a caller adds its own rows from 3 on.
CamposDoArquivo montaCamposDoArquivo(QWidget* c, QGridLayout* g, const RotulosDoArquivo& rotulos)
{
    CamposDoArquivo f{};
    g->addWidget(label("Label1", QStringLiteral("Empresa"), c), 0, 0, Qt::AlignTop);
    auto* empresa = new QHBoxLayout();
    f.memoEmpresa = new QPlainTextEdit(c);
    f.memoEmpresa->setObjectName(QStringLiteral("MemoEmpresa"));
    f.memoEmpresa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    f.memoEmpresa->setMaximumHeight(60);
    f.bEmpresa = toolButton("b_empresa", QStringLiteral("Pesquisar empresa"), c);
    empresa->addWidget(f.memoEmpresa, 1);
    empresa->addWidget(f.bEmpresa, 0, Qt::AlignTop);
    g->addLayout(empresa, 0, 1);

    g->addWidget(label(rotulos.periodo, QStringLiteral("Período"), c), 1, 0);
    auto* periodo = new QHBoxLayout();
    f.dataInicial = dateEdit("Edit_Data_Inicial", c);
    f.dataFinal = dateEdit("Edit_Data_Final", c);
    periodo->addWidget(f.dataInicial);
    periodo->addWidget(label(rotulos.ate, QStringLiteral("a"), c));
    periodo->addWidget(f.dataFinal);
    periodo->addStretch(1);
    g->addLayout(periodo, 1, 1);

    g->addWidget(label(rotulos.salvarEm, QStringLiteral("Salvar em"), c), 2, 0);
    auto* arquivo = new QHBoxLayout();
    f.caminho = new QLineEdit(c);
    f.caminho->setObjectName(QStringLiteral("Edit1"));
    f.salvarEm = toolButton("SpeedButton2", QStringLiteral("Salvar em"), c);
    arquivo->addWidget(f.caminho, 1);
    arquivo->addWidget(f.salvarEm);
    g->addLayout(arquivo, 2, 1);
    return f;
}

} // namespace fiscal::primeira

namespace fiscal {

// Creates none of the input widgets; the pointers declared in the class are filled later, by the
// monta methods or by the derived window.
TF_JanelaPrimeiraGeracao::TF_JanelaPrimeiraGeracao(QWidget* owner) : TF_Print_Form5(owner)
{
    B_Imprime->setText(QStringLiteral("&Gerar Arquivo"));
    B_Imprime->setMinimumWidth(90);
    escondeBotoes({B_Visualiza}); // the base window hides Exportar and Envia
}

TF_JanelaPrimeiraGeracao::~TF_JanelaPrimeiraGeracao() = default;

void TF_JanelaPrimeiraGeracao::montaCamposDoArquivo(QWidget* c, QGridLayout* g, const primeira::RotulosDoArquivo& rotulos)
{
    const primeira::CamposDoArquivo campos = primeira::montaCamposDoArquivo(c, g, rotulos);
    MemoEmpresa = campos.memoEmpresa;
    b_empresa = campos.bEmpresa;
    Edit_Data_Inicial = campos.dataInicial;
    Edit_Data_Final = campos.dataFinal;
    Edit1 = campos.caminho;
    SpeedButton2 = campos.salvarEm;
    // Has to follow the assignment of Edit_Data_Final, which eventFilter compares with the watched
    // object to notice that the end date lost the focus.
    Edit_Data_Final->installEventFilter(this);
}

QVBoxLayout* TF_JanelaPrimeiraGeracao::montaGrupoDoInventario(QWidget* c)
{
    GroupBox1 = new QGroupBox(QStringLiteral("Registro H010 - Itens do Inventário"), c);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    QFont f = GroupBox1->font();
    f.setBold(true);
    GroupBox1->setFont(f);
    auto* gb = new QVBoxLayout(GroupBox1);
    cxGrid1 = new grid::DbGrid(grid::GridStyle::TableView, QStringLiteral("cxGrid1"), GroupBox1);
    gb->addWidget(cxGrid1, 1);
    return gb;
}

std::tuple<QToolButton*, QToolButton*, QMenu*, QAction*, QAction*, QAction*, QAction*>
TF_JanelaPrimeiraGeracao::montaEdicaoDoInventario()
{
    cxGrid1->setColumns(colunasDoInventario());
    cxGrid1->setFooterVisible(true);
    auto* botoes = new QHBoxLayout();
    QToolButton* adiciona = toolButton("b_AdicionaProduto", QStringLiteral("Inclui Item"), GroupBox1);
    QToolButton* exclui = toolButton("b_ExcluiProduto", QStringLiteral("Exclui Item"), GroupBox1);
    adiciona->setText(QStringLiteral("+"));
    exclui->setText(QStringLiteral("-"));
    botoes->addWidget(adiciona);
    botoes->addWidget(exclui);
    botoes->addStretch(1);
    // The cast holds because montaGrupoDoInventario gave GroupBox1 a QVBoxLayout. That method must
    // therefore run first; it also creates cxGrid1, used from the first line here.
    static_cast<QVBoxLayout*>(GroupBox1->layout())->addLayout(botoes);
    adiciona->setEnabled(false);
    exclui->setEnabled(false);
    const MenuDaGrade m = montaMenuDaGrade(this, cxGrid1);
    cxGrid1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view Qt reports the position relative to the viewport, so it is the viewport
    // that maps it to the screen; the view itself would shift the menu by its headers.
    connect(cxGrid1->view(), &QWidget::customContextMenuRequested, this,
            [this, menu = m.menu](const QPoint& p) { menu->popup(cxGrid1->view()->viewport()->mapToGlobal(p)); });
    return {adiciona, exclui, m.menu, m.adiciona, m.modifica, m.exclui, m.pesquisaCodigo};
}

// The event is passed on to the base class in all cases, so the date edit still handles its own
// loss of focus.
bool TF_JanelaPrimeiraGeracao::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit_Data_Final && event->type() == QEvent::FocusOut)
        Edit_Data_FinalExit();
    return TF_Print_Form5::eventFilter(watched, event);
}

// A QDateEdit cannot be empty, so its minimum date stands for "no date". setDataBase writes that
// same mark for an invalid date; the two must change together.
QDate TF_JanelaPrimeiraGeracao::dataBase() const
{
    return cxDateEdit1->date() == cxDateEdit1->minimumDate() ? QDate() : cxDateEdit1->date();
}

void TF_JanelaPrimeiraGeracao::setDataBase(const QDate& d)
{
    cxDateEdit1->setDate(d.isValid() ? d : cxDateEdit1->minimumDate());
}

void TF_JanelaPrimeiraGeracao::corDeFundo(QWidget* w, bool janela)
{
    fiscal::corDeFundo(w, janela);
}

void TF_JanelaPrimeiraGeracao::liberaCampos(bool livres)
{
    for (QWidget* w : {static_cast<QWidget*>(MemoEmpresa), static_cast<QWidget*>(Edit_Data_Inicial),
                       static_cast<QWidget*>(Edit_Data_Final), static_cast<QWidget*>(cxDateEdit1)}) {
        w->setEnabled(livres);
        corDeFundo(w, livres);
    }
}

// Unlike liberaCampos, this makes the company list and the path read-only instead of disabling
// them, so their text can still be selected and copied.
void TF_JanelaPrimeiraGeracao::HabilitarCampos(bool Enable)
{
    MemoEmpresa->setReadOnly(!Enable);
    corDeFundo(MemoEmpresa, Enable);
    corDeFundo(Edit1, Enable);
    b_empresa->setEnabled(Enable);
    Edit_Data_Inicial->setEnabled(Enable);
    Edit_Data_Final->setEnabled(Enable);
    SpeedButton2->setEnabled(Enable);
    Edit1->setReadOnly(!Enable);
}

// exec() blocks until the window closes, so the company, the dates and the path must all be in
// place before it. The base date starts as the end of the period.
void TF_JanelaPrimeiraGeracao::GerenciarExportacaoEFD(int CodigoEmpresa, const QDate& dataInicial,
                                                      const QDate& dataFinal, const QString& caminhoArquivo)
{
    m_empresaDoPeriodo = CodigoEmpresa;
    MemoEmpresa->appendPlainText(QString::number(CodigoEmpresa));
    Edit_Data_Inicial->setDate(dataInicial);
    Edit_Data_Final->setDate(dataFinal);
    setDataBase(dataFinal);
    Edit1->setText(caminhoArquivo);
    HabilitarCampos(false);
    exec();
}

QVariant TF_JanelaPrimeiraGeracao::empresaDoArquivo() const
{
    // Zero means that no period was handed over by GerenciarExportacaoEFD.
    return m_empresaDoPeriodo ? QVariant(m_empresaDoPeriodo) : EmpresaAtual();
}

void TF_JanelaPrimeiraGeracao::IncluirClausulaIN(int chave, const QString& caracter, double numero)
{
    db::Query q(database(), sqlIncluirClausulaIN());
    q.paramByName(QStringLiteral("chave")).setAsInteger(chave);
    q.paramByName(QStringLiteral("caracter")).setAsString(caracter);
    q.paramByName(QStringLiteral("numero")).setAsFloat(numero);
    q.execSql();
}

QString TF_JanelaPrimeiraGeracao::escolheArquivo(const QString& proposto)
{
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("SaveDialog1"));
    d.setDefaultSuffix(QStringLiteral("TXT"));
    // The layout's settings go in before the proposed name is selected, so a starting folder set
    // there is already in force.
    preparaDialogoDoArquivo(d);
    d.setNameFilters({QStringLiteral("Arquivo Texto (*.txt *.TXT)"), QStringLiteral("Todos (*.*)")});
    d.selectFile(proposto);
    return EscolheArquivoParaSalvar(d, this);
}

void TF_JanelaPrimeiraGeracao::focaEmpresas()
{
    if (MemoEmpresa->isVisible() && MemoEmpresa->isEnabled())
        MemoEmpresa->setFocus();
}

// The chosen code is appended as a new line, so repeated searches build up a list of companies; a
// cancelled search gives Null and adds nothing.
void TF_JanelaPrimeiraGeracao::b_empresaClick()
{
    focaEmpresas();
    const QVariant v = pesquisa(sqlEmpresas(), 1, 2, 2);
    if (!v.isNull() && v.isValid())
        MemoEmpresa->appendPlainText(v.toString());
}

QString TF_JanelaPrimeiraGeracao::nomeArquivoProposto() const
{
    // The month is padded to two digits: a period starting in March proposes "EFD-03.txt".
    return QStringLiteral("EFD-%1.txt").arg(Edit_Data_Inicial->date().month(), 2, 10, QLatin1Char('0'));
}

void TF_JanelaPrimeiraGeracao::SpeedButton2Click()
{
    const QString caminho = escolheArquivo(nomeArquivoProposto());
    if (!caminho.isEmpty())
        Edit1->setText(caminho);
}

// While the base date is enabled it follows the end date, replacing a base date entered by hand;
// with block H off it stays blank.
void TF_JanelaPrimeiraGeracao::Edit_Data_FinalExit()
{
    if (cxDateEdit1->isEnabled())
        setDataBase(Edit_Data_Final->date());
}

void TF_JanelaPrimeiraGeracao::propoePeriodoAtual()
{
    MemoEmpresa->appendPlainText(EmpresaAtual().toString());
    Edit_Data_Inicial->setDate(QDate::currentDate());
    Edit_Data_Final->setDate(QDate::currentDate());
    setDataBase(Edit_Data_Final->date());
}

// Turning block H on proposes the end of the period as base date, turning it off blanks the date.
// SpeedButton1 goes off either way and comes back through alternaItensDoInventario.
void TF_JanelaPrimeiraGeracao::ajustaOpcoesDoBlocoH()
{
    const bool blocoH = CheckBox2->isChecked();
    cxDateEdit1->setEnabled(blocoH);
    CheckBox1->setEnabled(blocoH);
    setDataBase(blocoH ? Edit_Data_Final->date() : QDate());
    SpeedButton1->setEnabled(false);
}

void TF_JanelaPrimeiraGeracao::CheckBox2Click()
{
    ajustaOpcoesDoBlocoH();
    if (CheckBox2->isChecked()) {
        if (!CheckBox1->isChecked())
            B_Imprime->setEnabled(true);
    } else {
        opcaoInclusao()->setVisible(false);
        if (CheckBox1->isChecked()) {
            CheckBox1->setChecked(false);
            // setChecked does not emit clicked(), so the handler is called by hand to let the
            // window follow the cleared box.
            CheckBox1Click();
        }
    }
}

// SpeedButton1 and B_Imprime are kept opposite: with the items shown the list has to be prepared
// first, without them the file can be generated directly.
void TF_JanelaPrimeiraGeracao::alternaItensDoInventario()
{
    const bool itens = CheckBox1->isChecked();
    mostraInventario(itens);
    SpeedButton1->setEnabled(itens);
    B_Imprime->setEnabled(!itens);
}

} // namespace fiscal
