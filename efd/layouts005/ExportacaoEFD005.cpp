#include "efd/layouts005/ExportacaoEFD005.h"

#include "efd/current/Inconsistencias019.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/JanelaComum.h"
#include "efd/engine/TextosAlterados.h"
#include "forms/DetailGrid5.h"
#include "grid/DbGrid.h"
#include "report/Report.h"

#include <QAction>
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
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace fiscal {

TF_ExportacaoEFD204B* F_ExportacaoEFD204B = nullptr;
TF_ExportacaoEFD209B* F_ExportacaoEFD209B = nullptr;
TF_ExportacaoEFD211* F_ExportacaoEFD211 = nullptr;
TF_ExportacaoEFD213* F_ExportacaoEFD213 = nullptr;
TF_ExportacaoEFD214* F_ExportacaoEFD214 = nullptr;

TF_ExportacaoEFD005::TF_ExportacaoEFD005(int leiaute, QWidget* owner, int codigoEmpresa, int idApuracao,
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
    if (leiaute >= 9)
        B_Imprime->setToolTip(QStringLiteral("Gerar arquivo"));
    B_Imprime->setMinimumWidth(90);
    for (QAction* a : toolbar->actions()) {
        QWidget* w = toolbar->widgetForAction(a);
        if (w == B_Visualiza || w == B_Exportar || w == B_Envia)
            a->setVisible(false);
    }
    const bool comValorUnitario = leiaute >= 7;
    const bool comConta = leiaute >= 8;

    const QStringList pastas = efd::pastasDoLeiaute005(leiaute);
    m_inventario = std::make_unique<db::Query>(database(), sqlFromLayers(pastas, QStringLiteral("Q_Inventario")));
    Q_Inventario = m_inventario.get();
    Q_Inventario->objectName = QStringLiteral("Q_Inventario");
    m_inventarioEFD = std::make_unique<db::Query>(database(), sqlFromLayers(pastas, QStringLiteral("Q_InventarioEFD")));
    Q_InventarioEFD = m_inventarioEFD.get();
    Q_InventarioEFD->objectName = QStringLiteral("Q_InventarioEFD");
    Q_InventarioEFD->cachedUpdates = true;
    Q_InventarioEFD->updateObject = gravacaoDoInventarioEFD();
    Q_InventarioEFD->afterOpen = [this](db::Query&) { Q_InventarioEFDAfterOpen(); };
    Q_InventarioEFD->afterInsert = [this](db::Query&) { Q_InventarioEFDAfterInsert(); };
    Q_InventarioEFD->afterPost = [this](db::Query&) { Q_InventarioEFDAfterPost(); };
    Q_InventarioEFD->afterDelete = [this](db::Query&) { Q_InventarioEFDAfterDelete(); };

    QWidget* c = clientArea();
    auto* grid = new QGridLayout();
    grid->setColumnStretch(1, 1);
    int linha = 0;
    CheckBox2 = new QCheckBox(QStringLiteral("Gerar Bloco H - Inventário Físico"), c);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    grid->addWidget(CheckBox2, linha++, 0, 1, 2);
    grid->addWidget(label("Label4", QStringLiteral("Data Base"), c), linha, 0);
    cxdDataBase = new QDateEdit(c);
    cxdDataBase->setObjectName(QStringLiteral("cxdDataBase"));
    cxdDataBase->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cxdDataBase->setCalendarPopup(true);
    cxdDataBase->setSpecialValueText(QStringLiteral(" "));
    cxdDataBase->setMinimumDate(QDate(1900, 1, 1));
    auto* data = new QHBoxLayout();
    data->addWidget(cxdDataBase);
    data->addStretch(1);
    grid->addLayout(data, linha++, 1);
    if (comConta) {
        grid->addWidget(label("Label1", QStringLiteral("Conta Contábil"), c), linha, 0);
        auto* conta = new QHBoxLayout();
        DBEdtConta = new QLineEdit(c);
        DBEdtConta->setObjectName(QStringLiteral("DBEdtConta"));
        DBEdtConta->setMaximumWidth(140);
        b_conta_contabil = new QToolButton(c);
        b_conta_contabil->setObjectName(QStringLiteral("b_conta_contabil"));
        b_conta_contabil->setText(QStringLiteral("..."));
        lblContaContabil = label("lblContaContabil", QString(), c);
        QFont negrito = lblContaContabil->font();
        negrito.setBold(true);
        lblContaContabil->setFont(negrito);
        QPalette azul = lblContaContabil->palette();
        azul.setColor(QPalette::WindowText, QColor(0, 0, 128));
        lblContaContabil->setPalette(azul);
        conta->addWidget(DBEdtConta);
        conta->addWidget(b_conta_contabil);
        conta->addWidget(lblContaContabil, 1);
        grid->addLayout(conta, linha++, 1);
    }
    auto* edicao = new QHBoxLayout();
    m_caixaEdicao = new QCheckBox(QStringLiteral("Editar Itens do Inventário - RegistroH010"), c);
    if (leiaute >= 9) {
        chkRegistroH010 = m_caixaEdicao;
        chkRegistroH010->setObjectName(QStringLiteral("chkRegistroH010"));
    } else {
        CheckBox1 = m_caixaEdicao;
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    }
    SpeedButton1 = new QToolButton(c);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    edicao->addWidget(m_caixaEdicao);
    edicao->addWidget(SpeedButton1);
    edicao->addStretch(1);
    grid->addLayout(edicao, linha++, 0, 1, 2);
    if (comConta) {
        chkItensInativos = new QCheckBox(QStringLiteral("Não incluir Itens Inativos"), c);
        chkItensInativos->setObjectName(QStringLiteral("chkItensInativos"));
        chkItensInativos->setChecked(true);
        chkItensInativos->setEnabled(false);
        grid->addWidget(chkItensInativos, linha++, 0, 1, 2);
    }
    if (comValorUnitario) {
        lblValorUnitarioBaseado = label("lblValorUnitarioBaseado", QStringLiteral("Valor Unitário Baseado em"), c);
        grid->addWidget(lblValorUnitarioBaseado, linha, 0);
        cxRadioGroup2ValorUnitario = new RadioGroup(
            QString(),
            {QStringLiteral("Custo do Produto     "), QStringLiteral("Custo Médio Ponderado     "),
             QStringLiteral("Tabela Preço Estoque     "), QStringLiteral("Última Entrada")},
            4, c);
        cxRadioGroup2ValorUnitario->setObjectName(QStringLiteral("cxRadioGroup2ValorUnitario"));
        grid->addWidget(cxRadioGroup2ValorUnitario, linha++, 1);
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
        grid->addWidget(L_TabelaPreco, linha, 0);
        grid->addLayout(tabela, linha++, 1);
    }
    Label5 = label("Label5", QStringLiteral("Opção de Inclusão"), c);
    grid->addWidget(Label5, linha, 0);
    cxRadioGroup3 = new RadioGroup(QString(), {QStringLiteral("Valores do Sistema"), QStringLiteral("Último Processamento"),
                                               QStringLiteral("Vazio")}, 3, c);
    cxRadioGroup3->setObjectName(QStringLiteral("cxRadioGroup3"));
    grid->addWidget(cxRadioGroup3, linha++, 1);
    cxRadioGroup1 = new RadioGroup(QStringLiteral("Finalidade do Arquivo"),
                                   {QStringLiteral("Remessa do Arquivo Original"), QStringLiteral("Remessa do Arquivo Substituto")},
                                   leiaute >= 9 ? 2 : 1, c);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    grid->addWidget(cxRadioGroup1, linha++, 0, 1, 2);
    clientLayout()->addLayout(grid);

    GroupBox1 = new QGroupBox(QStringLiteral("Registro H010 - Itens do Inventário"), c);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gb = new QVBoxLayout(GroupBox1);
    cxGrid1 = new grid::DbGrid(grid::GridStyle::TableView, QStringLiteral("cxGrid1"), GroupBox1);
    cxGrid1->setColumns(colunasDoInventario());
    cxGrid1->setDataSet(Q_InventarioEFD);
    cxGrid1->setFooterVisible(true);
    cxGrid1->setColumnsFitWidth(true);
    gb->addWidget(cxGrid1, 1);
    auto* gbButtons = new QHBoxLayout();
    b_AdicionaProduto = new QPushButton(QStringLiteral("Inclui Item"), GroupBox1);
    b_AdicionaProduto->setObjectName(QStringLiteral("b_AdicionaProduto"));
    b_AdicionaProduto->setToolTip(QStringLiteral("Inclui Item"));
    b_ExcluiProduto = new QPushButton(QStringLiteral("Exclui Item"), GroupBox1);
    b_ExcluiProduto->setObjectName(QStringLiteral("b_ExcluiProduto"));
    b_ExcluiProduto->setToolTip(QStringLiteral("Exclui Item"));
    gbButtons->addWidget(b_AdicionaProduto);
    gbButtons->addWidget(b_ExcluiProduto);
    gbButtons->addStretch();
    gb->addLayout(gbButtons);
    clientLayout()->addWidget(GroupBox1, 1);
    clientLayout()->addStretch();

    const MenuDaGrade menu = montaMenuDaGrade(this, cxGrid1);
    PopupMenu4 = menu.menu;
    Adiciona3 = menu.adiciona;
    Modifica3 = menu.modifica;
    Exclui3 = menu.exclui;
    QAction* pesquisaCodigo = menu.pesquisaCodigo;
    cxGrid1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid1->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (m_popupLigado)
            PopupMenu4->popup(cxGrid1->view()->viewport()->mapToGlobal(p));
    });

    GroupBox1->hide();
    mostraOpcaoInclusao(false);
    if (comValorUnitario)
        mostraValorUnitario(false);
    SpeedButton1->setEnabled(false);
    m_caixaEdicao->setEnabled(false);
    // 009 starts with editing switched off in the grid itself.
    edicaoDaGrade(leiaute < 9);

    // The constructor's own steps.
    cxdDataBase->setEnabled(true);
    corDeFundo(cxdDataBase, true);
    cxdDataBase->setDate(dataFinal);
    if (leiaute >= 9)
        resize(957, 340);
    else
        resize(835, 350);
    if (comConta && contaContabil.isValid() && !contaContabil.isNull()) {
        // The caller's account is shown as it is, active or not.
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

    const auto liga = [this](auto* emissor, auto sinal, void (TF_ExportacaoEFD005::*tratador)()) {
        connect(emissor, sinal, this, [this, tratador] { guarded(this, [this, tratador] { (this->*tratador)(); }); });
    };
    liga(CheckBox2, &QCheckBox::clicked, &TF_ExportacaoEFD005::CheckBox2Click);
    liga(m_caixaEdicao, &QCheckBox::clicked, &TF_ExportacaoEFD005::caixaEdicaoClick);
    liga(cxRadioGroup3, &RadioGroup::clicked, &TF_ExportacaoEFD005::cxRadioGroup3Click);
    liga(SpeedButton1, &QToolButton::clicked, &TF_ExportacaoEFD005::SpeedButton1Click);
    liga(b_AdicionaProduto, &QPushButton::clicked, &TF_ExportacaoEFD005::b_AdicionaProdutoClick);
    liga(b_ExcluiProduto, &QPushButton::clicked, &TF_ExportacaoEFD005::b_ExcluiProdutoClick);
    liga(Adiciona3, &QAction::triggered, &TF_ExportacaoEFD005::Adiciona3Click);
    liga(Exclui3, &QAction::triggered, &TF_ExportacaoEFD005::Exclui3Click);
    liga(pesquisaCodigo, &QAction::triggered, &TF_ExportacaoEFD005::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick);
    if (comValorUnitario) {
        liga(cxRadioGroup2ValorUnitario, &RadioGroup::clicked, &TF_ExportacaoEFD005::cxRadioGroup2ValorUnitarioClick);
        liga(Btn_TabelaPreco, &QToolButton::clicked, &TF_ExportacaoEFD005::Btn_TabelaPrecoClick);
        Ed_TabelaPreco->installEventFilter(this);
    }
    if (comConta) {
        liga(b_conta_contabil, &QToolButton::clicked, &TF_ExportacaoEFD005::b_conta_contabilClick);
        DBEdtConta->installEventFilter(this);
    }
}

TF_ExportacaoEFD005::~TF_ExportacaoEFD005() = default;

bool TF_ExportacaoEFD005::eventFilter(QObject* watched, QEvent* event)
{
    const bool tabela = Ed_TabelaPreco && watched == Ed_TabelaPreco;
    const bool conta = DBEdtConta && watched == DBEdtConta;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // F3 in either edit clicks its search button.
        if (tabela) {
            guarded(this, [this] { Btn_TabelaPrecoClick(); });
            return true;
        }
        if (conta) {
            guarded(this, [this] { b_conta_contabilClick(); });
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving the control, not switching to another window or a popup.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            if (tabela)
                guarded(this, [this] { Ed_TabelaPrecoExit(); });
            else if (conta)
                guarded(this, [this] { DBEdtContaExit(); });
        }
    }
    return TF_Print_Form5::eventFilter(watched, event);
}

QDate TF_ExportacaoEFD005::dataBase() const
{
    return cxdDataBase->date() == cxdDataBase->minimumDate() ? QDate() : cxdDataBase->date();
}

void TF_ExportacaoEFD005::setDataBaseVazia()
{
    cxdDataBase->setDate(cxdDataBase->minimumDate()); // shown empty
}

void TF_ExportacaoEFD005::FormShow()
{
    TF_Print_Form5::FormShow();
    GroupBox1->hide();
    mostraOpcaoInclusao(false);
    if (cxRadioGroup2ValorUnitario) {
        cxRadioGroup2ValorUnitario->hide();
        lblValorUnitarioBaseado->hide();
    }
    const bool ligado = CheckBox2->isChecked();
    cxdDataBase->setEnabled(ligado);
    m_caixaEdicao->setEnabled(ligado);
    if (ligado)
        cxdDataBase->setDate(v_DataFinal);
    else
        setDataBaseVazia();
    SpeedButton1->setEnabled(false);
    if (DBEdtConta) {
        DBEdtConta->setEnabled(ligado);
        b_conta_contabil->setEnabled(ligado);
        corDeFundo(DBEdtConta, ligado);
    }
}

void TF_ExportacaoEFD005::mostraOpcaoInclusao(bool visivel)
{
    Label5->setVisible(visivel);
    cxRadioGroup3->setVisible(visivel);
}

void TF_ExportacaoEFD005::mostraValorUnitario(bool visivel)
{
    if (!cxRadioGroup2ValorUnitario)
        return;
    lblValorUnitarioBaseado->setVisible(visivel);
    cxRadioGroup2ValorUnitario->setVisible(visivel);
    const bool tabela = visivel && cxRadioGroup2ValorUnitario->itemIndex() == 2;
    for (QWidget* w : {static_cast<QWidget*>(L_TabelaPreco), static_cast<QWidget*>(Ed_TabelaPreco),
                       static_cast<QWidget*>(Btn_TabelaPreco), static_cast<QWidget*>(L_DescricaoTabela)})
        w->setVisible(tabela);
}

void TF_ExportacaoEFD005::edicaoDaGrade(bool ligada)
{
    cxGrid1->setReadOnly(!ligada);
}

// Changing the tick from code runs the box's click handler, as a user's click does, whenever
// the tick actually changes.
static void marca(QCheckBox* caixa, bool marcada, const std::function<void()>& clique)
{
    if (caixa->isChecked() == marcada)
        return;
    caixa->setChecked(marcada);
    clique();
}

void TF_ExportacaoEFD005::CheckBox2Click()
{
    const auto cliqueEdicao = [this] { caixaEdicaoClick(); };
    if (!CheckBox2->isChecked()) {
        cxdDataBase->setEnabled(false);
        m_caixaEdicao->setEnabled(false);
        setDataBaseVazia();
        SpeedButton1->setEnabled(false);
        cxRadioGroup3->hide();
        marca(m_caixaEdicao, false, cliqueEdicao);
        mostraValorUnitario(false);
        if (DBEdtConta) {
            chkItensInativos->setEnabled(false);
            DBEdtConta->clear();
            DBEdtConta->setEnabled(false);
            corDeFundo(DBEdtConta, false);
            b_conta_contabil->setEnabled(false);
        }
        if (m_leiaute >= 9) {
            Label5->hide();
            ajustaTela(false);
        }
        return;
    }
    cxdDataBase->setEnabled(true);
    m_caixaEdicao->setEnabled(true);
    cxdDataBase->setDate(v_DataFinal);
    SpeedButton1->setEnabled(false);
    mostraValorUnitario(true);
    if (DBEdtConta) {
        DBEdtConta->setEnabled(true);
        corDeFundo(DBEdtConta, true);
        b_conta_contabil->setEnabled(true);
        chkItensInativos->setEnabled(true);
    }
    if (m_leiaute < 9) {
        if (!m_caixaEdicao->isChecked())
            B_Imprime->setEnabled(true);
        return;
    }

    // 009: a period with block K shows the stored list read-only.
    db::Query periodo(database(), QStringLiteral("select gera_bloco_k from tresk_fis.apuracao_icms "
                                                 "where id_apuracao_icms = :id_apuracao_icms "
                                                 "and codigo_empresa = :codigo_empresa"));
    periodo.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(v_idApuracaoIcms);
    periodo.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(v_CodigoEmpresa);
    periodo.open();
    if (periodo.isEmpty())
        return;
    const db::Field& geraBlocoK = periodo.fieldByName(QStringLiteral("gera_bloco_k"));
    if (!geraBlocoK.isNull() && geraBlocoK.asInteger() == 1) {
        marca(m_caixaEdicao, false, cliqueEdicao);
        m_caixaEdicao->setEnabled(false);
        b_AdicionaProduto->hide();
        b_ExcluiProduto->hide();
        edicaoDaGrade(false);
        m_popupLigado = false;
        abreInventarioEFD();
        ajustaTela(true);
        mostraOpcaoInclusao(true);
        SpeedButton1->setEnabled(true);
    } else {
        marca(m_caixaEdicao, true, cliqueEdicao);
        m_caixaEdicao->setEnabled(true);
        b_AdicionaProduto->show();
        b_ExcluiProduto->show();
        edicaoDaGrade(true);
        SpeedButton1->setEnabled(m_caixaEdicao->isChecked());
        m_popupLigado = true;
    }
}

void TF_ExportacaoEFD005::caixaEdicaoClick()
{
    const bool marcada = m_caixaEdicao->isChecked();
    if (m_leiaute < 9) {
        if (marcada) {
            if (m_leiaute == 8)
                abreInventarioEFD();
            resize(835, 621);
            GroupBox1->show();
            mostraOpcaoInclusao(true);
            SpeedButton1->setEnabled(true);
            B_Imprime->setEnabled(false); // a run with edited items needs the list processed first
        } else {
            resize(835, 350);
            mostraOpcaoInclusao(false);
            GroupBox1->hide();
            SpeedButton1->setEnabled(false);
            B_Imprime->setEnabled(true);
        }
    } else if (marcada) {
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
    if (m_leiaute <= 7)
        Q_InventarioEFD->close();
}

void TF_ExportacaoEFD005::cxRadioGroup3Click()
{
    Q_InventarioEFD->close();
}

void TF_ExportacaoEFD005::cxRadioGroup2ValorUnitarioClick()
{
    mostraValorUnitario(!cxRadioGroup2ValorUnitario->isHidden());
    Ed_TabelaPreco->setText(QStringLiteral("0"));
}

void TF_ExportacaoEFD005::Ed_TabelaPrecoExit()
{
    verificaTabelaDePreco(Ed_TabelaPreco, L_DescricaoTabela, nSeq_TabelaPreco, this, true);
}

void TF_ExportacaoEFD005::Btn_TabelaPrecoClick()
{
    Ed_TabelaPreco->setFocus();
    const QVariant numero = pesquisa(sqlTabelasDePreco(), 1, 2, 3);
    if (!numero.isValid() || numero.isNull())
        return;
    Ed_TabelaPreco->setText(textoDoCodigo(numero));
    Ed_TabelaPrecoExit();
}

void TF_ExportacaoEFD005::b_conta_contabilClick()
{
    DBEdtConta->setFocus();
    const QVariant conta = pesquisa(sqlContas(v_CodigoEmpresa) + QStringLiteral(" order by c.conta"), 1, 2, 3);
    if (!conta.isValid() || conta.isNull())
        return;
    DBEdtConta->setText(textoDoCodigo(conta));
    DBEdtContaExit();
}

void TF_ExportacaoEFD005::DBEdtContaExit()
{
    verificaConta(DBEdtConta, lblContaContabil, vconta_contabil, v_CodigoEmpresa, this);
}

QVariant TF_ExportacaoEFD005::pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator,
                                       const QString& orderField)
{
    return pesquisaGlobal(this, sql, resultField, defaultField, defaultOperator, orderField);
}

void TF_ExportacaoEFD005::abreInventarioEFD()
{
    abreInventarioSalvo(*Q_InventarioEFD, v_CodigoEmpresa, v_DataInicial, v_DataFinal, dataBase());
}

void TF_ExportacaoEFD005::SpeedButton1Click()
{
    cxdDataBase->setEnabled(false);
    corDeFundo(cxdDataBase, false);
    B_Imprime->setEnabled(true);
    const int opcao = std::clamp(cxRadioGroup3->itemIndex(), 0, 2);
    if (!dialogs::confirm(perguntaDaOpcaoDeInclusao(opcao), this))
        db::abort();

    LogAuditoriaAtivo = true;
    const QString formato = QStringLiteral("dd/MM/yyyy");
    GravaLogAuditoria(QStringLiteral(" Empresa: ") + QString::number(v_CodigoEmpresa) + QStringLiteral(" Período: ")
                          + v_DataInicial.toString(formato) + QStringLiteral(" a ") + v_DataFinal.toString(formato)
                          + QStringLiteral(" Data Base: ") + cxdDataBase->text().trimmed()
                          + logDaOpcaoDeInclusao(opcao),
                      QStringLiteral("Insert"), QStringLiteral("F_ExportacaoEFD"));

    const QString empresa = QString::number(v_CodigoEmpresa);
    AbrirConsultaInventario(opcao == 0 ? QStringLiteral("N") : QStringLiteral("S"));
    if (opcao == 1) {
        // The last processing stays when there is one; otherwise the system's values are stored.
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

void TF_ExportacaoEFD005::AbrirConsultaInventario(const QString& ultimoProcessamento)
{
    db::Query& q = *Q_Inventario;
    q.close();
    const QDate base = dataBase();
    poe(q, QStringLiteral("data_base"), base.isValid() ? QVariant(base) : QVariant());
    poe(q, QStringLiteral("codigo_empresa"), v_CodigoEmpresa);
    poe(q, QStringLiteral("data_inicial"), v_DataInicial);
    poe(q, QStringLiteral("data_final"), v_DataFinal);
    poe(q, QStringLiteral("ultimo_processamento"), ultimoProcessamento);
    poe(q, QStringLiteral("empresa"), QString::number(v_CodigoEmpresa));
    if (cxRadioGroup2ValorUnitario) {
        poe(q, QStringLiteral("custo"), cxRadioGroup2ValorUnitario->itemIndex());
        poe(q, QStringLiteral("sequencial_tabela_preco"), nSeq_TabelaPreco);
    }
    if (chkItensInativos)
        poe(q, QStringLiteral("situacao"), chkItensInativos->isChecked() ? QStringLiteral("B") : QStringLiteral("T"));
    q.open();
}

void TF_ExportacaoEFD005::gera_inventario(const QString& empresa)
{
    db::Connection& c = database();
    const QDate base = dataBase();
    const QVariant dataBaseValor = base.isValid() ? QVariant(base) : QVariant();
    const bool vazio = cxRadioGroup3->itemIndex() == 2;
    // The period's rows are replaced as a whole: a failure half way leaves the old list.
    emUmaTransacao(c, [&] {
        // 009 replaces every list of the period, whatever its base date. The company code is
        // compared as a whole text: "1" is not "10".
        if (m_leiaute >= 9)
            c.exec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa = :empresa "
                                  "and data_inicial = :data_inicial and data_final = :data_final"),
                   {{QStringLiteral("empresa"), empresa},
                    {QStringLiteral("data_inicial"), v_DataInicial},
                    {QStringLiteral("data_final"), v_DataFinal}});
        else
            c.exec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa = :empresa "
                                  "and data_inicial = :data_inicial and data_final = :data_final "
                                  "and data_base = cast(:data_base as date)"),
                   {{QStringLiteral("empresa"), empresa},
                    {QStringLiteral("data_inicial"), v_DataInicial},
                    {QStringLiteral("data_final"), v_DataFinal},
                    {QStringLiteral("data_base"), dataBaseValor}});
        if (vazio)
            return;
        db::Query insere(c, QStringLiteral(
                                "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, "
                                "data_final, data_base, cod_item, descricao, unid, qtd, vl_unit, vl_item) values "
                                "(nextval('tresk_fis.sq_inventario_efd'), :empresa, :data_inicial, :data_final, "
                                "cast(:data_base as date), :cod_item, :descricao, :unid, :qtd, :vl_unit, :vl_item)"));
        insere.prepared = true;
        db::Query& q = *Q_Inventario;
        for (q.first(); !q.eof(); q.next()) {
            const auto texto = [&q](const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).rawText(); };
            insere.paramByName(QStringLiteral("empresa")).setAsString(empresa);
            insere.paramByName(QStringLiteral("data_inicial")).setAsDate(v_DataInicial);
            insere.paramByName(QStringLiteral("data_final")).setAsDate(v_DataFinal);
            insere.paramByName(QStringLiteral("data_base")).setValue(dataBaseValor);
            insere.paramByName(QStringLiteral("cod_item")).setAsString(texto("cod_item"));
            insere.paramByName(QStringLiteral("descricao")).setAsString(texto("descricao"));
            insere.paramByName(QStringLiteral("unid")).setAsString(texto("unid"));
            // Numbers go as their exact text.
            insere.paramByName(QStringLiteral("qtd")).setAsString(texto("qtd"));
            insere.paramByName(QStringLiteral("vl_unit")).setAsString(texto("vl_unit"));
            insere.paramByName(QStringLiteral("vl_item")).setAsString(texto("vl_item"));
            insere.execSql();
        }
    });
}

QString TF_ExportacaoEFD005::sqlItens()
{
    return sqlItensDoInventario();
}

void TF_ExportacaoEFD005::b_AdicionaProdutoClick()
{
    Q_InventarioEFD->append();
    cxGrid1->setFocus();
}

void TF_ExportacaoEFD005::b_ExcluiProdutoClick()
{
    excluiLinhaDoInventario(*Q_InventarioEFD, this);
}

void TF_ExportacaoEFD005::Adiciona3Click()
{
    if (m_leiaute >= 9 ? !b_AdicionaProduto->isHidden() : b_AdicionaProduto->isEnabled())
        b_AdicionaProdutoClick();
}

void TF_ExportacaoEFD005::Exclui3Click()
{
    // 005 to 008 ask whether the button is enabled, 009 whether it is shown.
    if (m_leiaute >= 9 ? !b_ExcluiProduto->isHidden() : b_ExcluiProduto->isEnabled())
        b_ExcluiProdutoClick();
}

void TF_ExportacaoEFD005::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick()
{
    if (cxGrid1->isReadOnly() || !Q_InventarioEFD->active())
        return;
    const QVariant codigo = pesquisa(sqlItens(), 1, 2, 3);
    if (!codigo.isValid() || codigo.isNull())
        return;
    db::Query& q = *Q_InventarioEFD;
    if (q.state() == db::DataSetState::Browse)
        q.edit();
    // Storing the code looks it up (cxGrid1DBTableView1COD_ITEMPropertiesValidate).
    q.fieldByName(QStringLiteral("COD_ITEM")).setAsString(textoDoCodigo(codigo));
}

void TF_ExportacaoEFD005::cxGrid1DBTableView1COD_ITEMPropertiesValidate()
{
    preencheItemDoInventario(*Q_InventarioEFD);
}

void TF_ExportacaoEFD005::cxGrid1DBTableView1QTDPropertiesValidate()
{
    calculaValorDoItem(*Q_InventarioEFD);
}

void TF_ExportacaoEFD005::cxGrid1DBTableView1VL_UNITPropertiesValidate()
{
    cxGrid1DBTableView1QTDPropertiesValidate();
}

void TF_ExportacaoEFD005::Q_InventarioEFDAfterOpen()
{
    db::Query& q = *Q_InventarioEFD;
    formataColunasDoInventario(*cxGrid1);
    q.fieldByName(QStringLiteral("COD_ITEM")).onChange = [this](db::Field&) { cxGrid1DBTableView1COD_ITEMPropertiesValidate(); };
    q.fieldByName(QStringLiteral("QTD")).onChange = [this](db::Field&) { cxGrid1DBTableView1QTDPropertiesValidate(); };
    q.fieldByName(QStringLiteral("VL_UNIT")).onChange = [this](db::Field&) { cxGrid1DBTableView1VL_UNITPropertiesValidate(); };
}

void TF_ExportacaoEFD005::Q_InventarioEFDAfterInsert()
{
    iniciaLinhaDoInventario(*Q_InventarioEFD, v_CodigoEmpresa, v_DataInicial, v_DataFinal, dataBase());
}

void TF_ExportacaoEFD005::gravaAlteracoesDaGrade()
{
    gravaAlteracoesDoInventario(*Q_InventarioEFD);
}

void TF_ExportacaoEFD005::Q_InventarioEFDAfterPost()
{
    gravaAlteracoesDaGrade();
}

void TF_ExportacaoEFD005::Q_InventarioEFDAfterDelete()
{
    gravaAlteracoesDaGrade();
}

void TF_ExportacaoEFD005::ajustaTela(bool expandir)
{
    move(x(), expandir ? 50 : 172);
    resize(957, expandir ? 657 : 335);
    GroupBox1->setVisible(expandir);
}

efd::Opcoes005 TF_ExportacaoEFD005::opcoes() const
{
    efd::Opcoes005 o;
    o.leiaute = m_leiaute;
    o.finalidade = cxRadioGroup1->itemIndex();
    o.blocoH = CheckBox2->isChecked();
    o.dataBase = dataBase();
    o.editarItensH010 = m_caixaEdicao->isChecked();
    o.opcaoInclusao = cxRadioGroup3->itemIndex();
    o.geraBloco1010 = v_geraBloco1010;
    if (cxRadioGroup2ValorUnitario) {
        o.valorUnitario = cxRadioGroup2ValorUnitario->itemIndex();
        o.sequencialTabelaPreco = nSeq_TabelaPreco;
    }
    if (DBEdtConta) {
        o.naoIncluirInativos = chkItensInativos->isChecked();
        o.contaContabil = vconta_contabil;
        o.contaContabilNumero = DBEdtConta->text();
    }
    return o;
}

void TF_ExportacaoEFD005::B_ImprimeClick()
{
    TF_Print_Form5::B_ImprimeClick();
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    try {
        // A pending edit of the list is stored before the run reads it.
        if (CheckBox2->isChecked() && m_caixaEdicao->isChecked() && Q_InventarioEFD->active()
            && Q_InventarioEFD->state() != db::DataSetState::Browse)
            Q_InventarioEFD->post();
        efd::Run005 run(database(), v_CodigoEmpresa, v_idApuracaoIcms, v_DataInicial, v_DataFinal, v_caminhoArquivo,
                        opcoes());
        run.execute();
        ofereceInconsistencias();
    } catch (...) {
        dialogs::information(QStringLiteral("Erro ao tentar gerar o arquivo!"), this);
        throw;
    }
    if (m_leiaute == 6)
        dialogs::information(QStringLiteral("Atenção: após importar este arquivo no validador, \r"
                                            "preencher as informações referente ao Registro 1010 na Guia \r"
                                            "\"Escrituração/SPED - Escrituração Fiscal Digital/Informações Gerais/\r"
                                            "Obrigatoriedade de Registro do Bloco 1\". \r"
                                            "Depois disso este arquivo estará apto para ser validado!"),
                             this);
    dialogs::information(QStringLiteral("Processamento Concluído!"), this);
    if (m_caixaEdicao->isChecked())
        B_Imprime->setEnabled(false);
}

void TF_ExportacaoEFD005::ofereceInconsistencias()
{
    db::Query q(database(), sqlFromLayers(efd::pastasDoLeiaute005(m_leiaute), QStringLiteral("Q_Inscricao")));
    q.objectName = QStringLiteral("Q_Inscricao");
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(v_CodigoEmpresa);
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(v_DataInicial);
    q.paramByName(QStringLiteral("data_final")).setAsDate(v_DataFinal);
    q.open();
    efd::incluiTextosAlterados(q);
    if (q.isEmpty())
        return;
    if (dialogs::show(dialogs::Kind::Information,
                      QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
                      dialogs::Yes | dialogs::No, {}, this)
        != dialogs::Yes)
        return;
    const std::unique_ptr<report::Report> relatorio = efd::relatorioInconsistencias(q);
    efd::visualizaInconsistencias(*relatorio, this);
}

void TF_ExportacaoEFD005::IncluirClausulaIN(int chave, const QString& caracter, double numero)
{
    incluiClausulaIN(chave, caracter, numero);
}

TF_ExportacaoEFD204B::TF_ExportacaoEFD204B(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                                           const QDate& dataFinal, const QString& caminhoArquivo)
    : TF_ExportacaoEFD005(5, owner, codigoEmpresa, idApuracao, 0, dataInicial, dataFinal, caminhoArquivo, QVariant())
{
    nomeia(this, "F_ExportacaoEFD204B", "Escrituração Fiscal Digital - V. 2.0.4B");
}

TF_ExportacaoEFD204B::~TF_ExportacaoEFD204B()
{
    if (F_ExportacaoEFD204B == this)
        F_ExportacaoEFD204B = nullptr;
}

TF_ExportacaoEFD209B::TF_ExportacaoEFD209B(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                                           const QDate& dataFinal, const QString& caminhoArquivo)
    : TF_ExportacaoEFD005(6, owner, codigoEmpresa, idApuracao, 0, dataInicial, dataFinal, caminhoArquivo, QVariant())
{
    nomeia(this, "F_ExportacaoEFD209B", "Escrituração Fiscal Digital - V. 2.0.9B");
}

TF_ExportacaoEFD209B::~TF_ExportacaoEFD209B()
{
    if (F_ExportacaoEFD209B == this)
        F_ExportacaoEFD209B = nullptr;
}

TF_ExportacaoEFD211::TF_ExportacaoEFD211(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo)
    : TF_ExportacaoEFD005(7, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo, QVariant())
{
    nomeia(this, "F_ExportacaoEFD211", "Escrituração Fiscal Digital - V. 2.0.11");
}

TF_ExportacaoEFD211::~TF_ExportacaoEFD211()
{
    if (F_ExportacaoEFD211 == this)
        F_ExportacaoEFD211 = nullptr;
}

TF_ExportacaoEFD213::TF_ExportacaoEFD213(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo,
                                         const QVariant& contaContabil)
    : TF_ExportacaoEFD005(8, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo, contaContabil)
{
    nomeia(this, "F_ExportacaoEFD213", "Escrituração Fiscal Digital - V. 2.0.13");
}

TF_ExportacaoEFD213::~TF_ExportacaoEFD213()
{
    if (F_ExportacaoEFD213 == this)
        F_ExportacaoEFD213 = nullptr;
}

TF_ExportacaoEFD214::TF_ExportacaoEFD214(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo,
                                         const QVariant& contaContabil)
    : TF_ExportacaoEFD005(9, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal, caminhoArquivo, contaContabil)
{
    nomeia(this, "F_ExportacaoEFD214", "Escrituração Fiscal Digital - V. 2.0.14");
}

TF_ExportacaoEFD214::~TF_ExportacaoEFD214()
{
    if (F_ExportacaoEFD214 == this)
        F_ExportacaoEFD214 = nullptr;
}

} // namespace fiscal
