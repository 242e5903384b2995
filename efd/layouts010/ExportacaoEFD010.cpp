#include "efd/layouts010/ExportacaoEFD010.h"

#include "efd/layouts010/Inconsistencias010.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "forms/DetailGrid5.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DbGrid.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace fiscal {

TF_ExportacaoEFD218* F_ExportacaoEFD218 = nullptr;
TF_ExportacaoEFD219* F_ExportacaoEFD219 = nullptr;
TF_ExportacaoEFD221* F_ExportacaoEFD221 = nullptr;
TF_ExportacaoEFD301* F_ExportacaoEFD301 = nullptr;
TF_ExportacaoEFD308* F_ExportacaoEFD308 = nullptr;

namespace {

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The edit colours of the suite: the window colour while the edit takes input, the menu colour
// while it does not.
void corDeFundo(QWidget* w, bool janela)
{
    QPalette p = w->palette();
    const QPalette base = QApplication::palette();
    p.setColor(QPalette::Base, janela ? base.color(QPalette::Base) : base.color(QPalette::Window));
    w->setPalette(p);
}

// A code from a search or a look-up as the edits show it ("1", not "1.0").
QString textoDoCodigo(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<qlonglong>(d)))
            return QString::number(static_cast<qlonglong>(d));
    }
    return v.toString();
}

// Product of two exact decimal texts ("12.5" x "3.250000"), exact: an item's value is its
// quantity times its unit value, unrounded.
QString multiplicaDecimais(const QString& a, const QString& b)
{
    struct Numero {
        bool negativo = false;
        QString digitos;
        int escala = 0;
    };
    const auto le = [](QString s) {
        Numero n;
        s = s.trimmed();
        if (s.startsWith(u'-') || s.startsWith(u'+')) {
            n.negativo = s.startsWith(u'-');
            s.remove(0, 1);
        }
        const qsizetype ponto = s.indexOf(u'.');
        if (ponto >= 0) {
            n.escala = static_cast<int>(s.size() - ponto - 1);
            s.remove(ponto, 1);
        }
        n.digitos = s.isEmpty() ? QStringLiteral("0") : s;
        return n;
    };
    const Numero x = le(a), y = le(b);
    std::vector<int> r(static_cast<size_t>(x.digitos.size() + y.digitos.size()), 0);
    for (qsizetype i = x.digitos.size() - 1; i >= 0; --i)
        for (qsizetype j = y.digitos.size() - 1; j >= 0; --j) {
            const auto k = static_cast<size_t>(i + j + 1);
            r[k] += x.digitos[i].digitValue() * y.digitos[j].digitValue();
            r[k - 1] += r[k] / 10;
            r[k] %= 10;
        }
    QString d;
    for (int v : r)
        d += QChar(u'0' + v);
    const int escala = x.escala + y.escala;
    while (d.size() <= escala)
        d.prepend(u'0');
    QString inteiros = d.left(d.size() - escala);
    QString decimais = d.right(escala);
    while (inteiros.size() > 1 && inteiros.startsWith(u'0'))
        inteiros.remove(0, 1);
    while (decimais.endsWith(u'0'))
        decimais.chop(1);
    const bool zero = inteiros == QLatin1String("0") && decimais.isEmpty();
    return (x.negativo != y.negativo && !zero ? QStringLiteral("-") : QString()) + inteiros
        + (decimais.isEmpty() ? QString() : u'.' + decimais);
}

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

// Accounts the inventory may use: the active ones of the company and of the head offices it is
// a branch of. The company code is the window's own integer, never user text.
QString sqlContas(int empresa)
{
    const QString e = QString::number(empresa);
    return QStringLiteral("select c.conta \"Conta Contábil\", c.descricao \"Descrição\", c.codigo_conta_contabil "
                          "from tresk_fis.conta_contabil c "
                          "where c.ativa = 1 "
                          "and (c.codigo_empresa = %1 "
                          "or c.codigo_empresa in (select f.codigo_empresa from tresk_fis.filial f "
                          "where f.codigo_empresa_filial = %1))")
        .arg(e);
}

} // namespace

TF_ExportacaoEFD010::TF_ExportacaoEFD010(int leiaute, QWidget* owner, int codigoEmpresa, int idApuracao,
                                         int geraBloco1010, const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_Print_Form5(owner), v_CodigoEmpresa(codigoEmpresa), v_idApuracaoIcms(idApuracao), v_DataInicial(dataInicial),
      v_DataFinal(dataFinal), v_caminhoArquivo(caminhoArquivo.trimmed()), v_geraBloco1010(geraBloco1010),
      m_leiaute(leiaute)
{
    EncaminhaErrosDasGrades();
    // The window's own caption and button text stand in every language.
    for (const char* key : {"Caption", "B_Imprime.Caption", "B_Imprime.Hint"})
        siLang_F_Print_Form5->remove(QString::fromLatin1(key));
    B_Imprime->setText(QStringLiteral("&Gerar Arquivo"));
    B_Imprime->setToolTip(QStringLiteral("Gerar arquivo"));
    B_Imprime->setMinimumWidth(90);
    for (QAction* a : toolbar->actions()) {
        QWidget* w = toolbar->widgetForAction(a);
        if (w == B_Visualiza || w == B_Exportar || w == B_Envia)
            a->setVisible(false);
    }

    const QStringList pastas = efd::pastasDoLeiaute010(leiaute);
    m_inventario = std::make_unique<db::Query>(database(), sqlFromLayers(pastas, QStringLiteral("Q_Inventario")));
    Q_Inventario = m_inventario.get();
    Q_Inventario->objectName = QStringLiteral("Q_Inventario");
    m_inventarioEFD = std::make_unique<db::Query>(database(), sqlFromLayers(pastas, QStringLiteral("Q_InventarioEFD")));
    Q_InventarioEFD = m_inventarioEFD.get();
    Q_InventarioEFD->objectName = QStringLiteral("Q_InventarioEFD");
    Q_InventarioEFD->cachedUpdates = true;
    auto update = std::make_shared<db::UpdateSql>();
    update->modifySql = QStringLiteral(
        "update tresk_fis.inventario_efd set cod_item = :COD_ITEM, descricao = :DESCRICAO, unid = :UNID, qtd = :QTD, "
        "vl_unit = :VL_UNIT, vl_item = :VL_ITEM where id_inventario_efd = :OLD_ID_INVENTARIO_EFD");
    update->insertSql = QStringLiteral(
        "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, cod_item, "
        "descricao, unid, qtd, vl_unit, vl_item) values (:ID_INVENTARIO_EFD, :EMPRESA, cast(:DATA_INICIAL as date), "
        "cast(:DATA_FINAL as date), cast(:DATA_BASE as date), :COD_ITEM, :DESCRICAO, :UNID, :QTD, :VL_UNIT, :VL_ITEM)");
    update->deleteSql = QStringLiteral("delete from tresk_fis.inventario_efd where id_inventario_efd = :OLD_ID_INVENTARIO_EFD");
    Q_InventarioEFD->updateObject = update;
    Q_InventarioEFD->afterOpen = [this](db::Query&) { Q_InventarioEFDAfterOpen(); };
    Q_InventarioEFD->afterInsert = [this](db::Query&) { Q_InventarioEFDAfterInsert(); };
    Q_InventarioEFD->afterPost = [this](db::Query&) { Q_InventarioEFDAfterPost(); };
    Q_InventarioEFD->afterDelete = [this](db::Query&) { Q_InventarioEFDAfterDelete(); };

    QWidget* c = clientArea();
    auto* grid = new QGridLayout();
    grid->setColumnStretch(1, 1);
    CheckBox2 = new QCheckBox(QStringLiteral("Gerar Bloco H - Inventário Físico"), c);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    grid->addWidget(CheckBox2, 0, 0, 1, 2);
    grid->addWidget(label("Label1", QStringLiteral("Data Base"), c), 1, 0);
    auto* data = new QHBoxLayout();
    cxdDataBase = new QDateEdit(c);
    cxdDataBase->setObjectName(QStringLiteral("cxdDataBase"));
    cxdDataBase->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cxdDataBase->setCalendarPopup(true);
    cxdDataBase->setSpecialValueText(QStringLiteral(" "));
    cxdDataBase->setMinimumDate(QDate(1900, 1, 1));
    SpeedButton1 = new QToolButton(c);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton1->setToolTip(QStringLiteral("Processar a Opção de Inclusão"));
    data->addWidget(cxdDataBase);
    data->addWidget(SpeedButton1);
    data->addStretch(1);
    grid->addLayout(data, 1, 1);
    grid->addWidget(label("Label2", QStringLiteral("Conta Contábil"), c), 2, 0);
    auto* conta = new QHBoxLayout();
    DBEdtConta = new QLineEdit(c);
    DBEdtConta->setObjectName(QStringLiteral("DBEdtConta"));
    DBEdtConta->setMaximumWidth(140);
    b_conta_contabil = new QToolButton(c);
    b_conta_contabil->setObjectName(QStringLiteral("b_conta_contabil"));
    b_conta_contabil->setText(QStringLiteral("..."));
    lblContaContabil = label("lblContaContabil", QString(), c);
    conta->addWidget(DBEdtConta);
    conta->addWidget(b_conta_contabil);
    conta->addWidget(lblContaContabil, 1);
    grid->addLayout(conta, 2, 1);
    chkRegistroH010 = new QCheckBox(QStringLiteral("Editar Itens do Inventário - RegistroH010"), c);
    chkRegistroH010->setObjectName(QStringLiteral("chkRegistroH010"));
    grid->addWidget(chkRegistroH010, 3, 0, 1, 2);
    chkItensInativos = new QCheckBox(QStringLiteral("Não incluir Itens Inativos"), c);
    chkItensInativos->setObjectName(QStringLiteral("chkItensInativos"));
    chkItensInativos->setChecked(true);
    grid->addWidget(chkItensInativos, 4, 0, 1, 2);
    lblValorUnitarioBaseado = label("lblValorUnitarioBaseado", QStringLiteral("Valor Unitário Baseado em"), c);
    grid->addWidget(lblValorUnitarioBaseado, 5, 0);
    cxRadioGroup2ValorUnitario = new RadioGroup(QString(),
                                                {QStringLiteral("Custo do Produto     "), QStringLiteral("Custo Médio Ponderado     "),
                                                 QStringLiteral("Tabela Preço Estoque     "), QStringLiteral("Última Entrada     ")},
                                                4, c);
    cxRadioGroup2ValorUnitario->setObjectName(QStringLiteral("cxRadioGroup2ValorUnitario"));
    grid->addWidget(cxRadioGroup2ValorUnitario, 5, 1);
    auto* tabela = new QHBoxLayout();
    L_TabelaPreco = label("L_TabelaPreco", QStringLiteral("Tabela Preço"), c);
    Ed_TabelaPreco = new QLineEdit(QStringLiteral("0"), c);
    Ed_TabelaPreco->setObjectName(QStringLiteral("Ed_TabelaPreco"));
    Ed_TabelaPreco->setMaximumWidth(80);
    Btn_TabelaPreco = new QToolButton(c);
    Btn_TabelaPreco->setObjectName(QStringLiteral("Btn_TabelaPreco"));
    Btn_TabelaPreco->setText(QStringLiteral("..."));
    L_DescricaoTabela = label("L_DescricaoTabela", QStringLiteral("<Todos>"), c);
    tabela->addWidget(Ed_TabelaPreco);
    tabela->addWidget(Btn_TabelaPreco);
    tabela->addWidget(L_DescricaoTabela, 1);
    grid->addWidget(L_TabelaPreco, 6, 0);
    grid->addLayout(tabela, 6, 1);
    Label5 = label("Label5", QStringLiteral("Opção de Inclusão"), c);
    grid->addWidget(Label5, 7, 0);
    cxRadioGroup3 = new RadioGroup(QString(), {QStringLiteral("Valores do Sistema"), QStringLiteral("Último Processamento"),
                                               QStringLiteral("Vazio")}, 3, c);
    cxRadioGroup3->setObjectName(QStringLiteral("cxRadioGroup3"));
    grid->addWidget(cxRadioGroup3, 7, 1);
    cxRadioGroup1 = new RadioGroup(QStringLiteral("Finalidade do Arquivo"),
                                   {QStringLiteral("Remessa do Arquivo Original"), QStringLiteral("Remessa do Arquivo Substituto")},
                                   2, c);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    grid->addWidget(cxRadioGroup1, 8, 0, 1, 2);
    clientLayout()->addLayout(grid);

    GroupBox1 = new QGroupBox(QStringLiteral("Registro H010 - Itens do Inventário"), c);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gb = new QVBoxLayout(GroupBox1);
    cxGrid1 = new grid::DbGrid(grid::GridStyle::TableView, QStringLiteral("cxGrid1"), GroupBox1);
    const auto coluna = [](const char* nome, const char* campo, const QString& titulo, int largura, bool somenteLeitura) {
        grid::Column col;
        col.objectName = QString::fromLatin1(nome);
        col.fieldName = QString::fromLatin1(campo);
        col.caption = titulo;
        col.width = largura;
        col.readOnly = somenteLeitura;
        return col;
    };
    std::vector<grid::Column> colunas{
        coluna("cxGrid1DBTableView1COD_ITEM", "COD_ITEM", QStringLiteral("Código"), 90, false),
        coluna("cxGrid1DBTableView1DESCRICAO", "DESCRICAO", QStringLiteral("Descrição Item"), 280, true),
        coluna("cxGrid1DBTableView1UNID", "UNID", QStringLiteral("Unid"), 45, true),
        coluna("cxGrid1DBTableView1QTD", "QTD", QStringLiteral("Qtde"), 90, false),
        coluna("cxGrid1DBTableView1VL_UNIT", "VL_UNIT", QStringLiteral("Valor"), 100, false),
        coluna("cxGrid1DBTableView1VL_ITEM", "VL_ITEM", QStringLiteral("Total Item"), 100, false),
    };
    // 016 shows the ownership of each stored row and its third party.
    if (m_leiaute >= 16) {
        colunas.insert(colunas.begin() + 2,
                       {coluna("cxGrid1DBTableView1TipoEstoque", "Tipo", QStringLiteral("Tipo Estoque"), 130, true),
                        coluna("cxGrid1DBTableView1EntidadeTerceiro", "nome_entidade_terceiro",
                               QStringLiteral("Entidade Terceiro"), 200, true)});
    }
    colunas[0].footer = grid::Summary::Count;
    colunas.back().footer = grid::Summary::Sum;
    colunas.back().footerFormat = QStringLiteral("0.00");
    cxGrid1->setColumns(std::move(colunas));
    cxGrid1->setDataSet(Q_InventarioEFD);
    cxGrid1->setFooterVisible(true);
    cxGrid1->setColumnsFitWidth(true);
    cxGrid1->setReadOnly(true);
    gb->addWidget(cxGrid1, 1);
    auto* gbButtons = new QHBoxLayout();
    b_AdicionaProduto = new QPushButton(QStringLiteral("Inclui Item"), GroupBox1);
    b_AdicionaProduto->setObjectName(QStringLiteral("b_AdicionaProduto"));
    b_ExcluiProduto = new QPushButton(QStringLiteral("Exclui Item"), GroupBox1);
    b_ExcluiProduto->setObjectName(QStringLiteral("b_ExcluiProduto"));
    gbButtons->addWidget(b_AdicionaProduto);
    gbButtons->addWidget(b_ExcluiProduto);
    gbButtons->addStretch();
    gb->addLayout(gbButtons);
    clientLayout()->addWidget(GroupBox1, 1);
    clientLayout()->addStretch();

    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    const auto item = [this](const char* nome, const QString& texto, const QKeySequence& tecla) {
        QAction* a = PopupMenu4->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        cxGrid1->addAction(a); // the shortcuts work while the grid has the focus
        return a;
    };
    Adiciona3 = item("Adiciona3", QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica3 = item("Modifica3", QStringLiteral("Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui3 = item("Exclui3", QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Modifica3->setEnabled(false);
    auto* pesquisaCodigo = new QAction(cxGrid1);
    pesquisaCodigo->setShortcut(QKeySequence(Qt::Key_F3));
    pesquisaCodigo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    cxGrid1->addAction(pesquisaCodigo);
    cxGrid1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid1->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (m_popupLigado)
            PopupMenu4->popup(cxGrid1->view()->viewport()->mapToGlobal(p));
    });

    GroupBox1->hide();
    cxRadioGroup2ValorUnitario->hide();
    lblValorUnitarioBaseado->hide();
    L_TabelaPreco->hide();
    Ed_TabelaPreco->hide();
    Btn_TabelaPreco->hide();
    L_DescricaoTabela->hide();
    cxRadioGroup3->hide();
    Label5->hide();
    SpeedButton1->setEnabled(false);
    chkRegistroH010->setEnabled(false);
    chkItensInativos->setEnabled(false);
    edicaoDaGrade(false);

    // The constructor's own steps.
    cxdDataBase->setEnabled(true);
    corDeFundo(cxdDataBase, true);
    cxdDataBase->setDate(dataFinal);
    resize(957, 340);
    if (contaContabil.isValid() && !contaContabil.isNull()) {
        vconta_contabil = contaContabil;
        db::Query q(database(), QStringLiteral("select descricao, conta from tresk_fis.conta_contabil "
                                               "where codigo_conta_contabil = :codigo_conta_contabil"));
        q.paramByName(QStringLiteral("codigo_conta_contabil")).setValue(contaContabil);
        q.open();
        if (!q.isEmpty()) {
            lblContaContabil->setText(q.fieldByName(QStringLiteral("descricao")).asString());
            DBEdtConta->setText(q.fieldByName(QStringLiteral("conta")).asString());
        }
    }

    const auto liga = [this](auto* emissor, auto sinal, void (TF_ExportacaoEFD010::*tratador)()) {
        connect(emissor, sinal, this, [this, tratador] { guarded(this, [this, tratador] { (this->*tratador)(); }); });
    };
    liga(CheckBox2, &QCheckBox::clicked, &TF_ExportacaoEFD010::CheckBox2Click);
    liga(chkRegistroH010, &QCheckBox::clicked, &TF_ExportacaoEFD010::chkRegistroH010Click);
    liga(cxRadioGroup2ValorUnitario, &RadioGroup::clicked, &TF_ExportacaoEFD010::cxRadioGroup2ValorUnitarioClick);
    liga(cxRadioGroup3, &RadioGroup::clicked, &TF_ExportacaoEFD010::cxRadioGroup3Click);
    liga(SpeedButton1, &QToolButton::clicked, &TF_ExportacaoEFD010::SpeedButton1Click);
    liga(Btn_TabelaPreco, &QToolButton::clicked, &TF_ExportacaoEFD010::Btn_TabelaPrecoClick);
    liga(b_conta_contabil, &QToolButton::clicked, &TF_ExportacaoEFD010::b_conta_contabilClick);
    liga(b_AdicionaProduto, &QPushButton::clicked, &TF_ExportacaoEFD010::b_AdicionaProdutoClick);
    liga(b_ExcluiProduto, &QPushButton::clicked, &TF_ExportacaoEFD010::b_ExcluiProdutoClick);
    liga(Adiciona3, &QAction::triggered, &TF_ExportacaoEFD010::Adiciona3Click);
    liga(Exclui3, &QAction::triggered, &TF_ExportacaoEFD010::Exclui3Click);
    liga(pesquisaCodigo, &QAction::triggered, &TF_ExportacaoEFD010::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick);
    for (QWidget* w : {static_cast<QWidget*>(cxdDataBase), static_cast<QWidget*>(Ed_TabelaPreco),
                       static_cast<QWidget*>(DBEdtConta)})
        w->installEventFilter(this);
}

TF_ExportacaoEFD010::~TF_ExportacaoEFD010() = default;

bool TF_ExportacaoEFD010::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // F3 in either edit clicks its search button.
        if (watched == Ed_TabelaPreco) {
            guarded(this, [this] { Btn_TabelaPrecoClick(); });
            return true;
        }
        if (watched == DBEdtConta) {
            guarded(this, [this] { b_conta_contabilClick(); });
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving the control, not switching to another window or a popup.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            if (watched == cxdDataBase) {
                // layout 010 binds no exit event to the base date
                if (m_leiaute >= 11)
                    guarded(this, [this] { cxdDataBaseExit(); });
            }
            else if (watched == Ed_TabelaPreco)
                guarded(this, [this] { Ed_TabelaPrecoExit(); });
            else if (watched == DBEdtConta)
                guarded(this, [this] { DBEdtContaExit(); });
        }
    }
    return TF_Print_Form5::eventFilter(watched, event);
}

QDate TF_ExportacaoEFD010::dataBase() const
{
    return cxdDataBase->date() == cxdDataBase->minimumDate() ? QDate() : cxdDataBase->date();
}

void TF_ExportacaoEFD010::setDataBaseVazia()
{
    cxdDataBase->setDate(cxdDataBase->minimumDate()); // shown empty
}

void TF_ExportacaoEFD010::FormShow()
{
    TF_Print_Form5::FormShow();
    GroupBox1->hide();
    mostraOpcaoInclusao(false);
    cxRadioGroup2ValorUnitario->hide();
    lblValorUnitarioBaseado->hide();
    const bool ligado = CheckBox2->isChecked();
    cxdDataBase->setEnabled(ligado);
    chkRegistroH010->setEnabled(ligado);
    DBEdtConta->setEnabled(ligado);
    b_conta_contabil->setEnabled(ligado);
    corDeFundo(DBEdtConta, ligado);
    if (ligado)
        cxdDataBase->setDate(v_DataFinal);
    else
        setDataBaseVazia();
    SpeedButton1->setEnabled(false);
}

void TF_ExportacaoEFD010::mostraOpcaoInclusao(bool visivel)
{
    Label5->setVisible(visivel);
    cxRadioGroup3->setVisible(visivel);
}

void TF_ExportacaoEFD010::mostraValorUnitario(bool visivel)
{
    lblValorUnitarioBaseado->setVisible(visivel);
    cxRadioGroup2ValorUnitario->setVisible(visivel);
    const bool tabela = visivel && cxRadioGroup2ValorUnitario->itemIndex() == 2;
    for (QWidget* w : {static_cast<QWidget*>(L_TabelaPreco), static_cast<QWidget*>(Ed_TabelaPreco),
                       static_cast<QWidget*>(Btn_TabelaPreco), static_cast<QWidget*>(L_DescricaoTabela)})
        w->setVisible(tabela);
}

void TF_ExportacaoEFD010::edicaoDaGrade(bool ligada)
{
    cxGrid1->setReadOnly(!ligada);
}

void TF_ExportacaoEFD010::CheckBox2Click()
{
    if (!CheckBox2->isChecked()) {
        cxdDataBase->setEnabled(false);
        setDataBaseVazia();
        chkRegistroH010->setEnabled(false);
        SpeedButton1->setEnabled(false);
        mostraOpcaoInclusao(false);
        // Unchecked without its click handler: that would give the base date back.
        chkRegistroH010->setChecked(false);
        b_AdicionaProduto->setEnabled(false);
        b_ExcluiProduto->setEnabled(false);
        mostraValorUnitario(false);
        chkItensInativos->setEnabled(false);
        DBEdtConta->setEnabled(false);
        DBEdtConta->clear();
        corDeFundo(DBEdtConta, false);
        b_conta_contabil->setEnabled(false);
        ajustaTela(false);
        return;
    }
    cxdDataBase->setEnabled(true);
    chkRegistroH010->setEnabled(true);
    // Layout 010 sets the period's last day every time; later layouts keep a typed date.
    if (m_leiaute <= 10 || dataBase().isNull())
        cxdDataBase->setDate(v_DataFinal);
    SpeedButton1->setEnabled(false);
    mostraValorUnitario(true);
    DBEdtConta->setEnabled(true);
    corDeFundo(DBEdtConta, true);
    b_conta_contabil->setEnabled(true);
    chkItensInativos->setEnabled(true);

    db::Query periodo(database(), QStringLiteral(
        "select a.gera_bloco_k, e.data_vigencia_bloco_k from tresk_fis.apuracao_icms a "
        "left join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa "
        "where a.id_apuracao_icms = :id_apuracao_icms and a.codigo_empresa = :codigo_empresa"));
    periodo.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(v_idApuracaoIcms);
    periodo.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(v_CodigoEmpresa);
    periodo.open();
    if (periodo.isEmpty())
        return;
    bool travada = false;
    if (m_leiaute <= 10) {
        const db::Field& geraBlocoK = periodo.fieldByName(QStringLiteral("gera_bloco_k"));
        travada = !geraBlocoK.isNull() && geraBlocoK.asInteger() == 1;
    } else {
        const db::Field& blocoK = periodo.fieldByName(QStringLiteral("data_vigencia_bloco_k"));
        travada = !blocoK.isNull() && blocoK.asDate() <= dataBase();
    }
    if (travada) {
        // Bloco K in force at the base date: the saved inventory is shown, not edited.
        chkRegistroH010->setChecked(false);
        chkRegistroH010->setEnabled(false);
        b_AdicionaProduto->hide();
        b_ExcluiProduto->hide();
        edicaoDaGrade(false);
        SpeedButton1->setEnabled(true);
        m_popupLigado = false;
        abreInventarioEFD();
        ajustaTela(true);
        mostraOpcaoInclusao(true);
    } else {
        chkRegistroH010->setChecked(true);
        chkRegistroH010->setEnabled(true);
        // Also when it was checked already: the grid follows the base date just left.
        chkRegistroH010Click();
        b_AdicionaProduto->show();
        b_ExcluiProduto->show();
        edicaoDaGrade(true);
        SpeedButton1->setEnabled(true);
        m_popupLigado = true;
    }
    for (QAction* a : {Adiciona3, Exclui3})
        a->setEnabled(m_popupLigado);
}

void TF_ExportacaoEFD010::cxdDataBaseExit()
{
    CheckBox2Click();
}

void TF_ExportacaoEFD010::chkRegistroH010Click()
{
    if (chkRegistroH010->isChecked()) {
        abreInventarioEFD();
        ajustaTela(true);
        mostraOpcaoInclusao(true);
        SpeedButton1->setEnabled(true);
    } else {
        ajustaTela(false);
        mostraOpcaoInclusao(false);
        SpeedButton1->setEnabled(false);
    }
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    cxdDataBase->setEnabled(true);
    corDeFundo(cxdDataBase, true);
}

void TF_ExportacaoEFD010::cxRadioGroup3Click()
{
    Q_InventarioEFD->close();
    // Nothing to add to or delete from until the option is processed.
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
}

void TF_ExportacaoEFD010::cxRadioGroup2ValorUnitarioClick()
{
    mostraValorUnitario(!cxRadioGroup2ValorUnitario->isHidden());
    Ed_TabelaPreco->setText(QStringLiteral("0"));
}

void TF_ExportacaoEFD010::Ed_TabelaPrecoExit()
{
    const QString numero = Ed_TabelaPreco->text().trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0")) {
        L_DescricaoTabela->setText(QStringLiteral("<Nenhuma>"));
        Ed_TabelaPreco->setText(QStringLiteral("0"));
        return;
    }
    const QString tabela = QStringLiteral("TRESK_VEN.TABELA_PRECO");
    const QString condicao = QStringLiteral("CANCELADO = 0");
    const QString descricao =
        BuscaValor(tabela, QStringLiteral("DESCRICAO"), QStringLiteral("NUMERO_TABELA"), condicao, numero).toString();
    L_DescricaoTabela->setText(descricao);
    if (descricao.isEmpty()) {
        dialogs::error(QStringLiteral("Tabela de Preço não cadastrada ou está cancelada!"), this);
        Ed_TabelaPreco->clear();
        Ed_TabelaPreco->setFocus();
        db::abort();
    }
    nSeq_TabelaPreco =
        BuscaValor(tabela, QStringLiteral("SEQUENCIAL_TABELA_PRECO"), QStringLiteral("NUMERO_TABELA"), condicao, numero)
            .toDouble();
}

void TF_ExportacaoEFD010::Btn_TabelaPrecoClick()
{
    const QVariant numero = pesquisa(QStringLiteral("select numero_tabela \"Número Tabela\", descricao \"Descrição\" "
                                                    "from tresk_ven.tabela_preco where cancelado = 0"),
                                     1, 2, 3, QStringLiteral("Número Tabela"));
    if (!numero.isValid() || numero.isNull())
        return;
    Ed_TabelaPreco->setText(textoDoCodigo(numero));
    Ed_TabelaPrecoExit();
}

void TF_ExportacaoEFD010::b_conta_contabilClick()
{
    const QVariant conta = pesquisa(sqlContas(v_CodigoEmpresa), 1, 2, 3, QStringLiteral("Conta Contábil"));
    if (!conta.isValid() || conta.isNull())
        return;
    DBEdtConta->setText(textoDoCodigo(conta));
    DBEdtContaExit();
}

void TF_ExportacaoEFD010::DBEdtContaExit()
{
    const QString numero = DBEdtConta->text().trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return;
    db::Query q(database(), QStringLiteral("select * from (") + sqlContas(v_CodigoEmpresa)
                                + QStringLiteral(") contas where \"Conta Contábil\" = :conta"));
    q.paramByName(QStringLiteral("conta")).setAsString(numero);
    q.open();
    if (q.isEmpty()) {
        dialogs::warning(QStringLiteral("Conta Contábil inexistente, inativa ou não pertence à empresa selecionada! Por "
                                        "favor, verifique!"),
                         this);
        DBEdtConta->clear();
        db::abort();
    }
    lblContaContabil->setText(q.fieldByName(QStringLiteral("Descrição")).asString());
    vconta_contabil = q.fieldByName(QStringLiteral("codigo_conta_contabil")).value();
}

QVariant TF_ExportacaoEFD010::pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator,
                                       const QString& orderField)
{
    TF_PesquisaGlobal5 janela(this);
    return janela.Open(sql, resultField, defaultField, defaultOperator, pgWordSearch, orderField);
}

void TF_ExportacaoEFD010::abreInventarioEFD()
{
    db::Query& q = *Q_InventarioEFD;
    q.close();
    const QDate base = dataBase();
    q.paramByName(QStringLiteral("empresa")).setAsString(QString::number(v_CodigoEmpresa));
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(v_DataInicial);
    q.paramByName(QStringLiteral("data_final")).setAsDate(v_DataFinal);
    if (base.isValid())
        q.paramByName(QStringLiteral("data_base")).setAsDate(base);
    else
        q.paramByName(QStringLiteral("data_base")).clear();
    q.open();
}

void TF_ExportacaoEFD010::SpeedButton1Click()
{
    cxdDataBase->setEnabled(false);
    corDeFundo(cxdDataBase, false);
    B_Imprime->setEnabled(true);
    const int opcao = cxRadioGroup3->itemIndex();
    static const QString perguntas[] = {
        QStringLiteral("A Opção de Inclusão escolhida irá sobrepor os Valores do Último Processamento feito para esta "
                       "Empresa e Período, com os Valores do Sistema. Deseja Continuar?"),
        QStringLiteral("A Opção de Inclusão escolhida irá trazer os dados do Último Processamento feito para esta Empresa "
                       "e Período. Deseja Continuar?"),
        QStringLiteral("A Opção de Inclusão escolhida irá APAGAR os dados do Último Processamento feito para esta Empresa "
                       "e Período. Deseja Continuar?"),
    };
    static const QString opcoesLog[] = {QStringLiteral(" Opção de Inclusão: Valores do Sistema"),
                                        QStringLiteral(" Opção de Inclusão: Último Processamento"),
                                        QStringLiteral(" Opção de Inclusão: Vazio")};
    const int i = std::clamp(opcao, 0, 2);
    if (!dialogs::confirm(perguntas[i], this))
        db::abort();

    LogAuditoriaAtivo = true;
    const QString formato = QStringLiteral("dd/MM/yyyy");
    GravaLogAuditoria(QStringLiteral(" Empresa: ") + EmpresaAtual().toString() + QStringLiteral(" Período: ")
                          + v_DataInicial.toString(formato) + QStringLiteral(" a ") + v_DataFinal.toString(formato)
                          + QStringLiteral(" Data Base: ") + cxdDataBase->text().trimmed() + opcoesLog[i],
                      QStringLiteral("Insert"), QStringLiteral("F_ExportacaoEFD"));

    const QString empresa = QString::number(v_CodigoEmpresa);
    AbrirConsultaInventario(opcao == 0 ? QStringLiteral("N") : QStringLiteral("S"));
    if (opcao == 1) {
        // The last processing stays when there is one; otherwise the system's values are saved.
        if (Q_Inventario->isEmpty()) {
            AbrirConsultaInventario(QStringLiteral("N"));
            gera_inventario(empresa);
        }
    } else {
        gera_inventario(empresa);
    }

    abreInventarioEFD();
    b_AdicionaProduto->setEnabled(true);
    b_ExcluiProduto->setEnabled(true);
    B_Imprime->setEnabled(true);
}

void TF_ExportacaoEFD010::AbrirConsultaInventario(const QString& ultimoProcessamento)
{
    db::Query& q = *Q_Inventario;
    q.close();
    const QDate base = dataBase();
    if (base.isValid())
        q.paramByName(QStringLiteral("data_base")).setAsDate(base);
    else
        q.paramByName(QStringLiteral("data_base")).clear();
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(v_CodigoEmpresa);
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(v_DataInicial);
    q.paramByName(QStringLiteral("data_final")).setAsDate(v_DataFinal);
    q.paramByName(QStringLiteral("custo")).setAsInteger(cxRadioGroup2ValorUnitario->itemIndex());
    q.paramByName(QStringLiteral("sequencial_tabela_preco")).setAsFloat(nSeq_TabelaPreco);
    q.paramByName(QStringLiteral("ultimo_processamento")).setAsString(ultimoProcessamento);
    q.paramByName(QStringLiteral("empresa")).setAsString(QString::number(v_CodigoEmpresa));
    q.paramByName(QStringLiteral("situacao"))
        .setAsString(chkItensInativos->isChecked() ? QStringLiteral("B") : QStringLiteral("T"));
    q.open();
}

void TF_ExportacaoEFD010::gera_inventario(const QString& empresa)
{
    db::Connection& c = database();
    const QDate base = dataBase();
    const bool vazio = cxRadioGroup3->itemIndex() == 2;
    // The period's rows are replaced as a whole: a failure half way leaves the old inventory.
    emUmaTransacao(c, [&] {
        c.exec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa like :empresa "
                              "and data_inicial = :data_inicial and data_final = :data_final"),
               {{QStringLiteral("empresa"), empresa},
                {QStringLiteral("data_inicial"), v_DataInicial},
                {QStringLiteral("data_final"), v_DataFinal}});
        if (vazio)
            return;
        // Layout 013 also stores the warehouse, its ownership flag and participant (0 when absent).
        const bool porAlmoxarifado = m_leiaute >= 13;
        db::Query insere(c, porAlmoxarifado
                                ? QStringLiteral(
                                      "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, "
                                      "data_final, data_base, cod_item, descricao, unid, qtd, vl_unit, vl_item, ind_prop, "
                                      "cod_part, codigo_almoxarifado) values (nextval('tresk_fis.sq_inventario_efd'), "
                                      ":empresa, :data_inicial, :data_final, :data_base, :cod_item, :descricao, :unid, "
                                      ":qtd, :vl_unit, :vl_item, :ind_prop, :cod_part, :codigo_almoxarifado)")
                                : QStringLiteral(
                                      "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, "
                                      "data_final, data_base, cod_item, descricao, unid, qtd, vl_unit, vl_item) values "
                                      "(nextval('tresk_fis.sq_inventario_efd'), :empresa, :data_inicial, :data_final, "
                                      ":data_base, :cod_item, :descricao, :unid, :qtd, :vl_unit, :vl_item)"));
        insere.prepared = true;
        db::Query& q = *Q_Inventario;
        for (q.first(); !q.eof(); q.next()) {
            const auto texto = [&q](const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).rawText(); };
            const auto numero = [&q](const char* campo) {
                const db::Field& f = q.fieldByName(QString::fromLatin1(campo));
                return f.isNull() ? QStringLiteral("0") : f.rawText();
            };
            insere.paramByName(QStringLiteral("empresa")).setAsString(empresa);
            insere.paramByName(QStringLiteral("data_inicial")).setAsDate(v_DataInicial);
            insere.paramByName(QStringLiteral("data_final")).setAsDate(v_DataFinal);
            if (base.isValid())
                insere.paramByName(QStringLiteral("data_base")).setAsDate(base);
            else
                insere.paramByName(QStringLiteral("data_base")).clear();
            insere.paramByName(QStringLiteral("cod_item")).setAsString(texto("cod_item"));
            insere.paramByName(QStringLiteral("descricao")).setAsString(texto("descricao"));
            insere.paramByName(QStringLiteral("unid")).setAsString(texto("unid"));
            // Numbers go as their exact text.
            insere.paramByName(QStringLiteral("qtd")).setAsString(texto("qtd"));
            insere.paramByName(QStringLiteral("vl_unit")).setAsString(texto("vl_unit"));
            insere.paramByName(QStringLiteral("vl_item")).setAsString(texto("vl_item"));
            if (porAlmoxarifado && m_leiaute >= 16) {
                // 016 stores the warehouse and participant only for a third party's stock.
                insere.paramByName(QStringLiteral("ind_prop")).setAsString(numero("ind_prop"));
                const db::Field& participante = q.fieldByName(QStringLiteral("cod_part"));
                if (!participante.isNull() && participante.asFloat() > 0) {
                    insere.paramByName(QStringLiteral("cod_part")).setAsString(participante.rawText());
                    insere.paramByName(QStringLiteral("codigo_almoxarifado")).setAsString(texto("codigo_almoxarifado"));
                } else {
                    insere.paramByName(QStringLiteral("cod_part")).clear();
                    insere.paramByName(QStringLiteral("codigo_almoxarifado")).clear();
                }
            } else if (porAlmoxarifado) {
                insere.paramByName(QStringLiteral("ind_prop")).setAsString(numero("ind_prop"));
                insere.paramByName(QStringLiteral("cod_part")).setAsString(numero("cod_part"));
                insere.paramByName(QStringLiteral("codigo_almoxarifado")).setAsString(numero("codigo_almoxarifado"));
            }
            insere.execSql();
        }
    });
}

QString TF_ExportacaoEFD010::sqlItens()
{
    return QStringLiteral(
        "select 'M' || m.codigo_material \"Código\", m.nome \"Descrição\", m.codigo_unidade_medida \"Unidade Medida\" "
        "from tresk_mat.material m where m.tipo_material in ('M', 'S') "
        "union all "
        "select p.codigo_produto, p.descricao, coalesce(p.codigo_unidade_medida, m.codigo_unidade_medida) "
        "from tresk_ven.produto p join tresk_mat.material m on m.codigo_material = p.codigo_material "
        "where m.tipo_material not in ('M', 'S')");
}

void TF_ExportacaoEFD010::b_AdicionaProdutoClick()
{
    Q_InventarioEFD->append();
    cxGrid1->setFocus();
}

void TF_ExportacaoEFD010::b_ExcluiProdutoClick()
{
    if (!Q_InventarioEFD->active() || Q_InventarioEFD->isEmpty())
        return;
    if (dialogs::confirm(QStringLiteral("Deseja excluir registro?"), this))
        Q_InventarioEFD->deleteRecord();
}

void TF_ExportacaoEFD010::Adiciona3Click()
{
    if (b_AdicionaProduto->isEnabled())
        b_AdicionaProdutoClick();
}

void TF_ExportacaoEFD010::Exclui3Click()
{
    if (!b_ExcluiProduto->isHidden())
        b_ExcluiProdutoClick();
}

void TF_ExportacaoEFD010::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick()
{
    if (cxGrid1->isReadOnly() || !Q_InventarioEFD->active())
        return;
    const QVariant codigo = pesquisa(sqlItens(), 1, 2, 3, QStringLiteral("Código"));
    if (!codigo.isValid() || codigo.isNull())
        return;
    db::Query& q = *Q_InventarioEFD;
    if (q.state() == db::DataSetState::Browse)
        q.edit();
    // Storing the code looks it up (cxGrid1DBTableView1COD_ITEMPropertiesValidate).
    q.fieldByName(QStringLiteral("COD_ITEM")).setAsString(textoDoCodigo(codigo));
}

void TF_ExportacaoEFD010::cxGrid1DBTableView1COD_ITEMPropertiesValidate()
{
    db::Query& q = *Q_InventarioEFD;
    db::Query item(database(), QStringLiteral("select * from (") + sqlItens()
                                   + QStringLiteral(") itens where \"Código\" = :codigo"));
    item.paramByName(QStringLiteral("codigo")).setAsString(q.fieldByName(QStringLiteral("COD_ITEM")).asString());
    item.open();
    if (item.isEmpty()) {
        q.fieldByName(QStringLiteral("DESCRICAO")).clear();
        q.fieldByName(QStringLiteral("UNID")).clear();
        return;
    }
    q.fieldByName(QStringLiteral("DESCRICAO")).setAsString(item.field(1).asString());
    q.fieldByName(QStringLiteral("UNID")).setAsString(item.field(2).asString());
}

void TF_ExportacaoEFD010::cxGrid1DBTableView1QTDPropertiesValidate()
{
    db::Query& q = *Q_InventarioEFD;
    const auto texto = [&q](const char* campo) {
        const db::Field& f = q.fieldByName(QString::fromLatin1(campo));
        return f.isNull() ? QStringLiteral("0") : f.rawText();
    };
    q.fieldByName(QStringLiteral("VL_ITEM")).setAsString(multiplicaDecimais(texto("QTD"), texto("VL_UNIT")));
}

void TF_ExportacaoEFD010::cxGrid1DBTableView1VL_UNITPropertiesValidate()
{
    cxGrid1DBTableView1QTDPropertiesValidate();
}

void TF_ExportacaoEFD010::Q_InventarioEFDAfterOpen()
{
    db::Query& q = *Q_InventarioEFD;
    for (const auto& [campo, formato] : {std::pair{"QTD", ",0.000"}, std::pair{"VL_UNIT", ",0.000000"},
                                         std::pair{"VL_ITEM", ",0.00"}}) {
        const int c = cxGrid1->findColumn(QString::fromLatin1(campo));
        if (c >= 0)
            cxGrid1->column(c).displayFormat = QString::fromLatin1(formato);
    }
    q.fieldByName(QStringLiteral("COD_ITEM")).onChange = [this](db::Field&) { cxGrid1DBTableView1COD_ITEMPropertiesValidate(); };
    q.fieldByName(QStringLiteral("QTD")).onChange = [this](db::Field&) { cxGrid1DBTableView1QTDPropertiesValidate(); };
    q.fieldByName(QStringLiteral("VL_UNIT")).onChange = [this](db::Field&) { cxGrid1DBTableView1VL_UNITPropertiesValidate(); };
}

void TF_ExportacaoEFD010::Q_InventarioEFDAfterInsert()
{
    db::Query& q = *Q_InventarioEFD;
    q.fieldByName(QStringLiteral("ID_INVENTARIO_EFD")).setAsFloat(ProximoSequencial(QStringLiteral("tresk_fis.sq_inventario_efd")));
    q.fieldByName(QStringLiteral("EMPRESA")).setAsString(QString::number(v_CodigoEmpresa));
    q.fieldByName(QStringLiteral("DATA_INICIAL")).setAsDate(v_DataInicial);
    q.fieldByName(QStringLiteral("DATA_FINAL")).setAsDate(v_DataFinal);
    const QDate base = dataBase();
    if (base.isValid())
        q.fieldByName(QStringLiteral("DATA_BASE")).setAsDate(base);
}

void TF_ExportacaoEFD010::gravaAlteracoesDaGrade()
{
    // Each change is stored at once; a failing one stays pending in the grid.
    db::Query& q = *Q_InventarioEFD;
    emUmaTransacao(q.connection(), [&q] { q.applyUpdates(); });
    q.commitUpdates();
}

void TF_ExportacaoEFD010::Q_InventarioEFDAfterPost()
{
    gravaAlteracoesDaGrade();
}

void TF_ExportacaoEFD010::Q_InventarioEFDAfterDelete()
{
    gravaAlteracoesDaGrade();
}

void TF_ExportacaoEFD010::ajustaTela(bool expandir)
{
    move(x(), expandir ? 50 : 172);
    resize(957, expandir ? 657 : 335);
    GroupBox1->setVisible(expandir);
}

efd::Opcoes010 TF_ExportacaoEFD010::opcoes() const
{
    efd::Opcoes010 o;
    o.leiaute = m_leiaute;
    o.finalidade = cxRadioGroup1->itemIndex();
    o.blocoH = CheckBox2->isChecked();
    o.dataBase = dataBase();
    o.contaContabil = vconta_contabil;
    o.contaContabilNumero = DBEdtConta->text();
    o.valorUnitario = cxRadioGroup2ValorUnitario->itemIndex();
    o.opcaoInclusao = cxRadioGroup3->itemIndex();
    o.naoIncluirInativos = chkItensInativos->isChecked();
    o.editarItensH010 = chkRegistroH010->isChecked();
    o.tabelaPreco = Ed_TabelaPreco->text();
    return o;
}

void TF_ExportacaoEFD010::B_ImprimeClick()
{
    TF_Print_Form5::B_ImprimeClick();
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    nSeq_TabelaPreco = 0;
    efd::Run010 run(database(), v_CodigoEmpresa, v_idApuracaoIcms, v_DataInicial, v_DataFinal, v_caminhoArquivo,
                    opcoes());
    try {
        if (CheckBox2->isChecked() && chkRegistroH010->isChecked() && Q_InventarioEFD->active()
            && Q_InventarioEFD->state() != db::DataSetState::Browse)
            Q_InventarioEFD->post(); // a pending grid edit is stored first
        run.execute();
        nSeq_TabelaPreco = run.nSeq_TabelaPreco;
        ofereceInconsistencias();
    } catch (...) {
        if (run.param(QStringLiteral("tabela_preco_recusada")).toBool()) {
            Ed_TabelaPreco->clear();
            Ed_TabelaPreco->setFocus();
        }
        dialogs::information(QStringLiteral("Erro ao tentar gerar o arquivo!"));
        throw;
    }
    dialogs::information(QStringLiteral("Processamento Concluído!"));
    if (chkRegistroH010->isChecked())
        B_Imprime->setEnabled(false);
}

void TF_ExportacaoEFD010::ofereceInconsistencias()
{
    efd::ofereceInconsistencias010(database(), v_CodigoEmpresa, v_DataInicial, v_DataFinal, this, m_leiaute);
}

void TF_ExportacaoEFD010::Edit_Data_FinalExit()
{
    if (cxdDataBase->isEnabled())
        cxdDataBase->setDate(v_DataFinal);
}

void TF_ExportacaoEFD010::IncluirClausulaIN(int chave, const QString& caracter, double numero)
{
    database().exec(QStringLiteral("insert /*PRG# 8819*/ into tresk.clausula_in (chave, caracter, numero) "
                                   "values (:chave, :caracter, :numero)"),
                    {{QStringLiteral("chave"), chave}, {QStringLiteral("caracter"), caracter},
                     {QStringLiteral("numero"), numero}});
}

namespace {

// The caller keeps the window in the unit's global while it is shown.
void nomeia(QWidget* janela, const char* nome, const char* titulo)
{
    janela->setObjectName(QString::fromLatin1(nome));
    janela->setWindowTitle(QString::fromUtf8(titulo));
}

} // namespace

TF_ExportacaoEFD218::TF_ExportacaoEFD218(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD010(10, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    nomeia(this, "F_ExportacaoEFD218", "Escrituração Fiscal Digital - V. 2.0.18");
}

TF_ExportacaoEFD218::~TF_ExportacaoEFD218()
{
    if (F_ExportacaoEFD218 == this)
        F_ExportacaoEFD218 = nullptr;
}

TF_ExportacaoEFD219::TF_ExportacaoEFD219(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD010(11, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    nomeia(this, "F_ExportacaoEFD219", "Escrituração Fiscal Digital - V. 2.0.19");
}

TF_ExportacaoEFD219::~TF_ExportacaoEFD219()
{
    if (F_ExportacaoEFD219 == this)
        F_ExportacaoEFD219 = nullptr;
}

TF_ExportacaoEFD221::TF_ExportacaoEFD221(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD010(12, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    nomeia(this, "F_ExportacaoEFD221", "Escrituração Fiscal Digital - V. 2.0.21");
}

TF_ExportacaoEFD221::~TF_ExportacaoEFD221()
{
    if (F_ExportacaoEFD221 == this)
        F_ExportacaoEFD221 = nullptr;
}

TF_ExportacaoEFD301::TF_ExportacaoEFD301(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD010(13, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    nomeia(this, "F_ExportacaoEFD301", "Escrituração Fiscal Digital - V. 3.0.1");
}

TF_ExportacaoEFD301::~TF_ExportacaoEFD301()
{
    if (F_ExportacaoEFD301 == this)
        F_ExportacaoEFD301 = nullptr;
}

TF_ExportacaoEFD308::TF_ExportacaoEFD308(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_ExportacaoEFD010(16, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo,
                          contaContabil)
{
    nomeia(this, "F_ExportacaoEFD308", "Escrituração Fiscal Digital - V. 3.0.8");
}

TF_ExportacaoEFD308::~TF_ExportacaoEFD308()
{
    if (F_ExportacaoEFD308 == this)
        F_ExportacaoEFD308 = nullptr;
}

} // namespace fiscal
