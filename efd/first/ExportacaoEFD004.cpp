/*
 * Builds the window that exports the EFD file of version 2.0.3, turns its controls into options
 * and hands them to efd::Run004, which does the export. The user may first have an inventory list
 * computed by efd::Inventario004 and edit it in the grid. That list is one query, Q_InventarioEFD,
 * shared by the grid, the add and remove buttons, the cell handlers and the export, which can post
 * a row still being edited. Toggling the item editing or changing the inclusion option closes the
 * query, so the list has to be processed again before it can be edited.
 */
#include "efd/first/ExportacaoEFD004.h"
#include "efd/engine/JanelaComum.h"
#include "efd/first/JanelaPrimeiraGeracao.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "Startup.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/RadioGroup.h"
#include "efd/current/Inconsistencias019.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DbGrid.h"
#include "report/Report.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace fiscal {

TF_ExportacaoEFD203* F_ExportacaoEFD203 = nullptr;

namespace {

// The company search: the permitted companies with code, "(09) name" and state.
const char* kSqlEmpresas =
    "select /*PRG# 8819*/ e.codigo_empresa \"Empresa\", "
    "'(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social \"Razão Social\", e.uf \"UF\" "
    "from tresk_fis.empresa e "
    "where e.codigo_empresa in (select p.codigo_empresa from tresk.empresas_permitidas p)";

// The items an inventory row may carry: materials as 'M' + code, products by their code.
const char* kSqlItens =
    "select 'M' || m.codigo_material \"Código\", m.nome \"Descrição\", m.codigo_unidade_medida \"Unidade Medida\" "
    "from tresk_mat.material m where m.tipo_material in ('M', 'S') "
    "union all "
    "select p.codigo_produto, coalesce(m.nome, p.descricao), coalesce(m.codigo_unidade_medida, p.codigo_unidade_medida) "
    "from tresk_ven.produto p join tresk_mat.material m on m.codigo_material = p.codigo_material "
    "where m.tipo_material not in ('M', 'S')";

} // namespace

// The widgets have to exist before the connections at the end, which dereference them. The
// inventory group is built first, then its editing controls, and GroupBox1 enters the layout with
// stretch 1 so that it takes the spare height.
TF_ExportacaoEFD203::TF_ExportacaoEFD203(QWidget* owner) : TF_JanelaPrimeiraGeracao(owner)
{
    setObjectName(QStringLiteral("F_ExportacaoEFD203"));
    setWindowTitle(QStringLiteral("Escrituração Fiscal Digital - V. 2.0.3"));
    QWidget* c = clientArea();
    auto* g = new QGridLayout();
    g->setColumnStretch(1, 1);

    montaCamposDoArquivo(c, g, {"Label3", "Label2", "Label8"});

    GroupBox2 = new QGroupBox(c);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* h = new QGridLayout(GroupBox2);
    CheckBox2 = new QCheckBox(QStringLiteral("Gerar Bloco H - Inventário Físico"), GroupBox2);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    h->addWidget(CheckBox2, 0, 0, 1, 3);
    h->addWidget(label("Label4", QStringLiteral("Data Base"), GroupBox2), 1, 0);
    cxDateEdit1 = dateEdit("cxDateEdit1", GroupBox2);
    h->addWidget(cxDateEdit1, 1, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Editar Itens do Inventário - RegistroH010"), GroupBox2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    h->addWidget(CheckBox1, 2, 0, 1, 2);
    SpeedButton1 = new QToolButton(GroupBox2);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    h->addWidget(SpeedButton1, 2, 2);
    Label5 = label("Label5", QStringLiteral("Opção de Inclusão"), GroupBox2);
    h->addWidget(Label5, 3, 0);
    // The order of the captions is a contract: the index goes as a number to Run004 and
    // Inventario004. System values are 0, last processing is 1 and empty is 2, so a new caption in
    // the middle would shift the meaning of those after it.
    cxRadioGroup3 = new RadioGroup(QString(), {QStringLiteral("Valores do Sistema"), QStringLiteral("Último Processamento"),
                                               QStringLiteral("Vazio")},
                                   3, GroupBox2);
    cxRadioGroup3->setObjectName(QStringLiteral("cxRadioGroup3"));
    cxRadioGroup3->setItemIndex(0);
    h->addWidget(cxRadioGroup3, 3, 1, 1, 2);
    g->addWidget(GroupBox2, 3, 0, 1, 2);

    cxRadioGroup1 = new RadioGroup(QStringLiteral("Finalidade do Arquivo"),
                                   {QStringLiteral("Remessa do Arquivo Original"), QStringLiteral("Remessa do Arquivo Substituto")},
                                   1, c);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->setItemIndex(0);
    g->addWidget(cxRadioGroup1, 4, 0, 1, 2);
    clientLayout()->addLayout(g);

    montaGrupoDoInventario(c);
    QAction* pesquisaCodigo = nullptr;
    // The tuple is unpacked by position, and several elements have the same type. Swapping two
    // buttons or two actions would still compile and connect the wrong handlers. The search action
    // is kept only in a local because nothing after the connections needs it.
    std::tie(b_AdicionaProduto, b_ExcluiProduto, PopupMenu4, Adiciona3, Modifica3, Exclui3, pesquisaCodigo) =
        montaEdicaoDoInventario();
    clientLayout()->addWidget(GroupBox1, 1);

    // Each handler runs inside guarded, so new connections should go through here too. The inner
    // lambda takes no arguments, which drops the checked flag that clicked and triggered carry.
    // Passing this as context ends the connection when the window is destroyed.
    const auto liga = [this](auto* emissor, auto sinal, void (TF_ExportacaoEFD203::*tratador)()) {
        connect(emissor, sinal, this, [this, tratador] { guarded(this, [this, tratador] { (this->*tratador)(); }); });
    };
    liga(b_empresa, &QToolButton::clicked, &TF_ExportacaoEFD203::b_empresaClick);
    liga(SpeedButton2, &QToolButton::clicked, &TF_ExportacaoEFD203::SpeedButton2Click);
    liga(CheckBox2, &QCheckBox::clicked, &TF_ExportacaoEFD203::CheckBox2Click);
    liga(CheckBox1, &QCheckBox::clicked, &TF_ExportacaoEFD203::CheckBox1Click);
    liga(cxRadioGroup3, &RadioGroup::clicked, &TF_ExportacaoEFD203::cxRadioGroup3Click);
    liga(SpeedButton1, &QToolButton::clicked, &TF_ExportacaoEFD203::SpeedButton1Click);
    liga(b_AdicionaProduto, &QToolButton::clicked, &TF_ExportacaoEFD203::b_AdicionaProdutoClick);
    liga(b_ExcluiProduto, &QToolButton::clicked, &TF_ExportacaoEFD203::b_ExcluiProdutoClick);
    liga(Adiciona3, &QAction::triggered, &TF_ExportacaoEFD203::Adiciona3Click);
    liga(Exclui3, &QAction::triggered, &TF_ExportacaoEFD203::Exclui3Click);
    liga(pesquisaCodigo, &QAction::triggered, &TF_ExportacaoEFD203::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick);
    MemoEmpresa->installEventFilter(this);
    Edit1->installEventFilter(this);
    resize(835, 350);
}

TF_ExportacaoEFD203::~TF_ExportacaoEFD203()
{
    // The global is cleared only if it points to this instance, so destroying another window of
    // the class leaves it intact.
    if (F_ExportacaoEFD203 == this)
        F_ExportacaoEFD203 = nullptr;
}

bool TF_ExportacaoEFD203::eventFilter(QObject* watched, QEvent* event)
{
    // F3 runs the button's action, also while the button is disabled.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        if (watched == MemoEmpresa) {
            // Returning true consumes the key, so the edit field never sees F3. Other keys and
            // other watched objects go on to the base class.
            guarded(this, [this] { b_empresaClick(); });
            return true;
        }
        if (watched == Edit1) {
            guarded(this, [this] { SpeedButton2Click(); });
            return true;
        }
    }
    return TF_JanelaPrimeiraGeracao::eventFilter(watched, event);
}

QString TF_ExportacaoEFD203::sqlIncluirClausulaIN() const
{
    return QStringLiteral("INSERT INTO /*PRG# 8819*/ TRESK.CLAUSULA_IN ( CHAVE , CARACTER, NUMERO ) \n"
                          "VALUES ( :CHAVE , :CARACTER, :NUMERO)");
}

QString TF_ExportacaoEFD203::sqlEmpresas() const
{
    return QString::fromUtf8(kSqlEmpresas);
}

QVariant TF_ExportacaoEFD203::pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator)
{
    return F_PesquisaGlobal5->Open(sql, resultField, defaultField, defaultOperator, pgWordSearch, QString());
}

void TF_ExportacaoEFD203::preparaDialogoDoArquivo(QFileDialog& d)
{
    d.setDirectory(QStringLiteral("/"));
}

void TF_ExportacaoEFD203::mostraInventario(bool visivel)
{
    GroupBox1->setVisible(visivel);
    Label5->setVisible(visivel);
    cxRadioGroup3->setVisible(visivel);
    // The nested layouts take the change now, so that the smaller size is not held up by the
    // editor's minimum.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The width stays at 835 and only the height changes, 621 with the inventory and 350 without.
    // The constructor opens with the smaller size, so the two places must agree.
    resize(835, visivel ? 621 : 350);
}

void TF_ExportacaoEFD203::fechaInventario()
{
    // The grid lets go of the query before it closes. The query object itself survives, so
    // Q_InventarioEFD stays non-null after this and handlers must also test active() before they
    // touch rows.
    cxGrid1->setDataSet(nullptr);
    if (Q_InventarioEFD)
        Q_InventarioEFD->close();
}

void TF_ExportacaoEFD203::FormShow()
{
    TF_Print_Form5::FormShow();
    // The period is proposed only while no company is entered, so showing a filled window again
    // does not overwrite its dates.
    if (MemoEmpresa->toPlainText().isEmpty()) {
        liberaCampos(true);
        propoePeriodoAtual();
    }
    mostraInventario(false);
    ajustaOpcoesDoBlocoH();
}

void TF_ExportacaoEFD203::CheckBox1Click()
{
    alternaItensDoInventario();
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    liberaCampos(true);
    fechaInventario();
}

void TF_ExportacaoEFD203::cxRadioGroup3Click()
{
    fechaInventario();
}

efd::Opcoes004 TF_ExportacaoEFD203::opcoes() const
{
    // leOpcoesComuns fills the fields shared with the other windows, and only the two inventory
    // choices are added here. The index is passed as it stands, without the clamp that
    // SpeedButton1Click applies.
    efd::Opcoes004 o;
    leOpcoesComuns(o);
    o.editarItens = CheckBox1->isChecked();
    o.opcaoInclusao = cxRadioGroup3->itemIndex();
    return o;
}

void TF_ExportacaoEFD203::B_ImprimeClick()
{
    TF_Print_Form5::B_ImprimeClick();
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    // The options are read once, when the run is built. The callbacks have to be assigned before
    // execute, which is what may call them.
    efd::Run004 run(database(), opcoes());
    run.focaEmpresas = [this] { focaEmpresas(); };
    run.postaInventario = [this] {
        if (Q_InventarioEFD && Q_InventarioEFD->active() && db::editing(*Q_InventarioEFD))
            Q_InventarioEFD->post();
    };
    run.mostraInconsistencias = [this](db::Query& inscricao) {
        // The report is owned here and destroyed when the callback returns, so the viewer must be
        // done with it by then. With no viewer installed, the report is dropped unseen.
        std::unique_ptr<report::Report> relatorio = efd::relatorioInconsistencias(inscricao);
        if (efd::visualizaInconsistencias)
            efd::visualizaInconsistencias(*relatorio, this);
    };
    // A failure removes the file and reaches the error window without the end message.
    run.execute();
    // Reached only when execute did not throw. With item editing on, another export needs the
    // button enabled again, which SpeedButton1Click does.
    if (CheckBox1->isChecked())
        B_Imprime->setEnabled(false);
}

void TF_ExportacaoEFD203::SpeedButton1Click()
{
    liberaCampos(false);
    B_Imprime->setEnabled(true);
    // With nothing selected the index is -1 and becomes 0, the system values. Anything above 2
    // would become 2.
    const int opcao = std::clamp(cxRadioGroup3->itemIndex(), 0, 2);
    if (!dialogs::confirm(efd::Inventario004::pergunta(opcao), this))
        return;
    // Closing comes after the question, so a refusal leaves the current list open. It also has to
    // come before the next assignment, which destroys the old Inventario004 and the query the grid
    // was showing.
    fechaInventario();
    m_inventario = std::make_unique<efd::Inventario004>(database(), empresaDoArquivo().toInt(), Edit_Data_Inicial->date(),
                                                        Edit_Data_Final->date(), dataBase());
    db::Query& q = m_inventario->inventarioEFD();
    // Set before processa so that an open during processing already prepares the columns and their
    // validation handlers.
    q.afterOpen = [this](db::Query& aberta) {
        preparaGradeDoInventario(
            *cxGrid1, aberta, [this] { cxGrid1DBTableView1COD_ITEMPropertiesValidate(); },
            [this] { cxGrid1DBTableView1QTDPropertiesValidate(); });
    };
    // A borrowed pointer into m_inventario, valid only until that object is replaced. It is set
    // before processa because the cell handlers read it.
    Q_InventarioEFD = &q;
    m_inventario->processa(opcao, cxDateEdit1->text().trimmed());
    cxGrid1->setDataSet(Q_InventarioEFD);
    b_AdicionaProduto->setEnabled(true);
    b_ExcluiProduto->setEnabled(true);
    B_Imprime->setEnabled(true);
}

void TF_ExportacaoEFD203::b_AdicionaProdutoClick()
{
    if (!Q_InventarioEFD || !Q_InventarioEFD->active())
        return;
    Q_InventarioEFD->insert();
    cxGrid1->setFocus();
}

void TF_ExportacaoEFD203::b_ExcluiProdutoClick()
{
    if (Q_InventarioEFD)
        excluiLinhaDoInventario(*Q_InventarioEFD, this);
}

void TF_ExportacaoEFD203::Adiciona3Click()
{
    // The menu action follows the button's enabled state, so disabling the button is enough to
    // block both routes.
    if (b_AdicionaProduto->isEnabled())
        b_AdicionaProdutoClick();
}

void TF_ExportacaoEFD203::Exclui3Click()
{
    if (b_ExcluiProduto->isEnabled())
        b_ExcluiProdutoClick();
}

void TF_ExportacaoEFD203::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick()
{
    if (!Q_InventarioEFD || !Q_InventarioEFD->active())
        return;
    // The list offers a material of type M or S under its own prefixed code, 15 becoming M15, and
    // materials of other types through their products. A cancelled search yields no value and
    // leaves the row untouched.
    const QVariant codigo = pesquisa(QString::fromUtf8(kSqlItens), 1, 2, 3);
    if (!codigo.isValid() || codigo.isNull())
        return;
    db::Query& q = *Q_InventarioEFD;
    if (!db::editing(q))
        q.edit();
    // Storing the code looks it up (cxGrid1DBTableView1COD_ITEMPropertiesValidate).
    q.fieldByName(QStringLiteral("COD_ITEM")).setAsString(codigo.toString());
}

void TF_ExportacaoEFD203::cxGrid1DBTableView1COD_ITEMPropertiesValidate()
{
    if (!Q_InventarioEFD || !db::editing(*Q_InventarioEFD))
        return;
    // Uses the same query as the search, so a typed code is looked up among the items the search
    // offers.
    preencheItemDoInventario(*Q_InventarioEFD, QString::fromUtf8(kSqlItens));
}

// Quantity or unit value typed: the item value is their exact product, not rounded.
void TF_ExportacaoEFD203::cxGrid1DBTableView1QTDPropertiesValidate()
{
    if (!Q_InventarioEFD)
        return;
    db::Query& q = *Q_InventarioEFD;
    if (!db::editing(q))
        q.edit();
    // An empty quantity or unit value counts as 0, so the product is 0 and not null. The raw text
    // is used so that no digit is lost in a binary floating-point number.
    const auto texto = [&q](const char* campo) {
        const db::Field& f = q.fieldByName(QString::fromLatin1(campo));
        return f.isNull() ? QStringLiteral("0") : f.rawText();
    };
    // The database multiplies as numeric and returns text: 2.5 times 1.333 is stored as 3.3325,
    // with all its decimals.
    const QVariant produto = database().selectValue(QStringLiteral("select cast(cast(:a as numeric) * cast(:b as numeric) as text)"),
                                                    {{QStringLiteral("a"), texto("QTD")}, {QStringLiteral("b"), texto("VL_UNIT")}});
    q.fieldByName(QStringLiteral("VL_ITEM")).setAsString(produto.toString());
}

} // namespace fiscal
