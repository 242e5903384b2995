#include "efd/current/ExportacaoEFD318.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/JanelaComum.h"
#include "forms/DetailGrid5.h"
#include "grid/DbGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace fiscal {

TF_ExportacaoEFD318* F_ExportacaoEFD318 = nullptr;

namespace {

const QString kSqlPasta = QStringLiteral("efd/current/019/");

} // namespace

TF_ExportacaoEFD318::TF_ExportacaoEFD318(QWidget* owner, int codigoEmpresa, int idApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_Print_Form5(owner), v_CodigoEmpresa(codigoEmpresa), v_idApuracaoIcms(idApuracao), v_DataInicial(dataInicial),
      v_DataFinal(dataFinal), v_caminhoArquivo(caminhoArquivo.trimmed()), v_geraBloco1010(geraBloco1010)
{
    setObjectName(QStringLiteral("F_ExportacaoEFD318"));
    EncaminhaErrosDasGrades();
    // The window's own caption and button text stand in every language.
    for (const char* key : {"Caption", "B_Imprime.Caption", "B_Imprime.Hint"})
        siLang_F_Print_Form5->remove(QString::fromLatin1(key));
    setWindowTitle(QStringLiteral("Escrituração Fiscal Digital - V. 3.1.6"));
    B_Imprime->setText(QStringLiteral("&Gerar Arquivo"));
    B_Imprime->setToolTip(QStringLiteral("Gerar arquivo"));
    for (QAction* a : toolbar->actions())
        if (toolbar->widgetForAction(a) == B_Visualiza)
            a->setVisible(false);

    m_inventario = std::make_unique<db::Query>(database(), sqlText(kSqlPasta + QStringLiteral("Q_Inventario.sql")));
    Q_Inventario = m_inventario.get();
    Q_Inventario->objectName = QStringLiteral("Q_Inventario");
    m_inventarioEFD = std::make_unique<db::Query>(database(), sqlText(kSqlPasta + QStringLiteral("Q_InventarioEFD.sql")));
    Q_InventarioEFD = m_inventarioEFD.get();
    Q_InventarioEFD->objectName = QStringLiteral("Q_InventarioEFD");
    Q_InventarioEFD->cachedUpdates = true;
    Q_InventarioEFD->updateObject = gravacaoDoInventarioEFD();
    Q_InventarioEFD->afterOpen = [this](db::Query&) { Q_InventarioEFDAfterOpen(); };
    Q_InventarioEFD->afterInsert = [this](db::Query&) { Q_InventarioEFDAfterInsert(); };
    Q_InventarioEFD->afterPost = [this](db::Query&) { Q_InventarioEFDAfterPost(); };
    Q_InventarioEFD->afterDelete = [this](db::Query&) { Q_InventarioEFDAfterDelete(); };

    QWidget* c = clientArea();
    montaOpcoesDoInventario(*this, c);

    GroupBox1 = new QGroupBox(QStringLiteral("Registro H010 - Itens do Inventário"), c);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gb = new QVBoxLayout(GroupBox1);
    cxGrid1 = new grid::DbGrid(grid::GridStyle::TableView, QStringLiteral("cxGrid1"), GroupBox1);
    // Ownership and participant come with the processed rows; the grid does not store them.
    cxGrid1->setColumns(colunasDoInventario(
        {colunaDaGrade("cxGrid1DBTableView1Tipo", "Tipo", QStringLiteral("Tipo Estoque"), 150, true),
         colunaDaGrade("cxGrid1DBTableView1nome_entidade_terceiro", "nome_entidade_terceiro",
                       QStringLiteral("Entidade Terceiro"), 180, true)}));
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

    const auto liga = [this](auto* emissor, auto sinal, void (TF_ExportacaoEFD318::*tratador)()) {
        connect(emissor, sinal, this, [this, tratador] { guarded(this, [this, tratador] { (this->*tratador)(); }); });
    };
    liga(CheckBox2, &QCheckBox::clicked, &TF_ExportacaoEFD318::CheckBox2Click);
    liga(chkRegistroH010, &QCheckBox::clicked, &TF_ExportacaoEFD318::chkRegistroH010Click);
    liga(cxRadioGroup2ValorUnitario, &RadioGroup::clicked, &TF_ExportacaoEFD318::cxRadioGroup2ValorUnitarioClick);
    liga(cxRadioGroup3, &RadioGroup::clicked, &TF_ExportacaoEFD318::cxRadioGroup3Click);
    liga(SpeedButton1, &QToolButton::clicked, &TF_ExportacaoEFD318::SpeedButton1Click);
    liga(Btn_TabelaPreco, &QToolButton::clicked, &TF_ExportacaoEFD318::Btn_TabelaPrecoClick);
    liga(b_conta_contabil, &QToolButton::clicked, &TF_ExportacaoEFD318::b_conta_contabilClick);
    liga(b_AdicionaProduto, &QPushButton::clicked, &TF_ExportacaoEFD318::b_AdicionaProdutoClick);
    liga(b_ExcluiProduto, &QPushButton::clicked, &TF_ExportacaoEFD318::b_ExcluiProdutoClick);
    liga(Adiciona3, &QAction::triggered, &TF_ExportacaoEFD318::Adiciona3Click);
    liga(Exclui3, &QAction::triggered, &TF_ExportacaoEFD318::Exclui3Click);
    liga(pesquisaCodigo, &QAction::triggered, &TF_ExportacaoEFD318::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick);
    for (QWidget* w : {static_cast<QWidget*>(cxdDataBase), static_cast<QWidget*>(Ed_TabelaPreco),
                       static_cast<QWidget*>(DBEdtConta)})
        w->installEventFilter(this);
}

TF_ExportacaoEFD318::~TF_ExportacaoEFD318()
{
    if (F_ExportacaoEFD318 == this)
        F_ExportacaoEFD318 = nullptr;
}

bool TF_ExportacaoEFD318::eventFilter(QObject* watched, QEvent* event)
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
            if (watched == cxdDataBase)
                guarded(this, [this] { cxdDataBaseExit(); });
            else if (watched == Ed_TabelaPreco)
                guarded(this, [this] { Ed_TabelaPrecoExit(); });
            else if (watched == DBEdtConta)
                guarded(this, [this] { DBEdtContaExit(); });
        }
    }
    return TF_Print_Form5::eventFilter(watched, event);
}

QDate TF_ExportacaoEFD318::dataBase() const
{
    return cxdDataBase->date() == cxdDataBase->minimumDate() ? QDate() : cxdDataBase->date();
}

void TF_ExportacaoEFD318::setDataBaseVazia()
{
    cxdDataBase->setDate(cxdDataBase->minimumDate()); // shown empty
}

void TF_ExportacaoEFD318::FormShow()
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

void TF_ExportacaoEFD318::mostraOpcaoInclusao(bool visivel)
{
    Label5->setVisible(visivel);
    cxRadioGroup3->setVisible(visivel);
}

void TF_ExportacaoEFD318::mostraValorUnitario(bool visivel)
{
    lblValorUnitarioBaseado->setVisible(visivel);
    cxRadioGroup2ValorUnitario->setVisible(visivel);
    const bool tabela = visivel && cxRadioGroup2ValorUnitario->itemIndex() == 2;
    for (QWidget* w : {static_cast<QWidget*>(L_TabelaPreco), static_cast<QWidget*>(Ed_TabelaPreco),
                       static_cast<QWidget*>(Btn_TabelaPreco), static_cast<QWidget*>(L_DescricaoTabela)})
        w->setVisible(tabela);
}

void TF_ExportacaoEFD318::edicaoDaGrade(bool ligada)
{
    cxGrid1->setReadOnly(!ligada);
}

void TF_ExportacaoEFD318::CheckBox2Click()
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
    if (dataBase().isNull())
        cxdDataBase->setDate(v_DataFinal);
    SpeedButton1->setEnabled(false);
    mostraValorUnitario(true);
    DBEdtConta->setEnabled(true);
    corDeFundo(DBEdtConta, true);
    b_conta_contabil->setEnabled(true);
    chkItensInativos->setEnabled(true);

    db::Query periodo(database(), QStringLiteral(
        "select e.data_vigencia_bloco_k from tresk_fis.apuracao_icms a "
        "join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa "
        "where a.id_apuracao_icms = :id_apuracao_icms and a.codigo_empresa = :codigo_empresa"));
    periodo.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(v_idApuracaoIcms);
    periodo.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(v_CodigoEmpresa);
    periodo.open();
    if (periodo.isEmpty())
        return;
    const db::Field& blocoK = periodo.fieldByName(QStringLiteral("data_vigencia_bloco_k"));
    if (!blocoK.isNull() && blocoK.asDate() <= dataBase()) {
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

void TF_ExportacaoEFD318::cxdDataBaseExit()
{
    CheckBox2Click();
}

void TF_ExportacaoEFD318::chkRegistroH010Click()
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

void TF_ExportacaoEFD318::cxRadioGroup3Click()
{
    Q_InventarioEFD->close();
    // Nothing to add to or delete from until the option is processed.
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
}

void TF_ExportacaoEFD318::cxRadioGroup2ValorUnitarioClick()
{
    mostraValorUnitario(!cxRadioGroup2ValorUnitario->isHidden());
    Ed_TabelaPreco->setText(QStringLiteral("0"));
}

void TF_ExportacaoEFD318::Ed_TabelaPrecoExit()
{
    verificaTabelaDePreco(Ed_TabelaPreco, L_DescricaoTabela, nSeq_TabelaPreco, this);
}

void TF_ExportacaoEFD318::Btn_TabelaPrecoClick()
{
    const QVariant numero = pesquisa(sqlTabelasDePreco(), 1, 2, 3, QStringLiteral("Número Tabela"));
    if (!numero.isValid() || numero.isNull())
        return;
    Ed_TabelaPreco->setText(textoDoCodigo(numero));
    Ed_TabelaPrecoExit();
}

void TF_ExportacaoEFD318::b_conta_contabilClick()
{
    const QVariant conta = pesquisa(sqlContas(v_CodigoEmpresa), 1, 2, 3, QStringLiteral("Conta Contábil"));
    if (!conta.isValid() || conta.isNull())
        return;
    DBEdtConta->setText(textoDoCodigo(conta));
    DBEdtContaExit();
}

// Whether the account edit holds a number other than that of the chosen account (typed and
// not yet checked).
bool TF_ExportacaoEFD318::contaDigitadaNaoVerificada() const
{
    const QString numero = DBEdtConta->text().trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return false;
    if (!vconta_contabil.isValid() || vconta_contabil.isNull())
        return true;
    const QVariant conta = database().selectValue(
        QStringLiteral("select conta from tresk_fis.conta_contabil where codigo_conta_contabil = :codigo_conta_contabil"),
        {{QStringLiteral("codigo_conta_contabil"), vconta_contabil}});
    return conta.toString().trimmed() != numero;
}

void TF_ExportacaoEFD318::DBEdtContaExit()
{
    verificaConta(DBEdtConta, lblContaContabil, vconta_contabil, v_CodigoEmpresa, this);
}

QVariant TF_ExportacaoEFD318::pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator,
                                       const QString& orderField)
{
    return pesquisaGlobal(this, sql, resultField, defaultField, defaultOperator, orderField);
}

void TF_ExportacaoEFD318::abreInventarioEFD()
{
    abreInventarioSalvo(*Q_InventarioEFD, v_CodigoEmpresa, v_DataInicial, v_DataFinal, dataBase());
}

void TF_ExportacaoEFD318::SpeedButton1Click()
{
    cxdDataBase->setEnabled(false);
    corDeFundo(cxdDataBase, false);
    B_Imprime->setEnabled(true);
    const int opcao = cxRadioGroup3->itemIndex();
    if (!dialogs::confirm(perguntaDaOpcaoDeInclusao(opcao), this))
        db::abort();

    LogAuditoriaAtivo = true;
    const QString formato = QStringLiteral("dd/MM/yyyy");
    GravaLogAuditoria(QStringLiteral(" Empresa: ") + EmpresaAtual().toString() + QStringLiteral(" Período: ")
                          + v_DataInicial.toString(formato) + QStringLiteral(" a ") + v_DataFinal.toString(formato)
                          + QStringLiteral(" Data Base: ") + cxdDataBase->text().trimmed()
                          + logDaOpcaoDeInclusao(opcao),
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

void TF_ExportacaoEFD318::AbrirConsultaInventario(const QString& ultimoProcessamento)
{
    abreConsultaDoInventario(*this, ultimoProcessamento);
}

void TF_ExportacaoEFD318::gera_inventario(const QString& empresa)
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
        db::Query insere(c, QStringLiteral(
            "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, "
            "cod_item, descricao, unid, qtd, vl_unit, vl_item, ind_prop, cod_part, codigo_almoxarifado) "
            "values (nextval('tresk_fis.sq_inventario_efd'), :empresa, :data_inicial, :data_final, :data_base, "
            ":cod_item, :descricao, :unid, :qtd, :vl_unit, :vl_item, :ind_prop, :cod_part, :codigo_almoxarifado)"));
        insere.prepared = true;
        db::Query& q = *Q_Inventario;
        for (q.first(); !q.eof(); q.next()) {
            const auto texto = [&q](const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).rawText(); };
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
            insere.paramByName(QStringLiteral("ind_prop")).setAsString(texto("ind_prop"));
            const bool terceiro = q.fieldByName(QStringLiteral("cod_part")).asFloat() > 0;
            insere.paramByName(QStringLiteral("cod_part")).setAsString(terceiro ? texto("cod_part") : QString());
            insere.paramByName(QStringLiteral("codigo_almoxarifado"))
                .setAsString(terceiro ? texto("codigo_almoxarifado") : QString());
            insere.execSql();
        }
    });
}

QString TF_ExportacaoEFD318::sqlItens()
{
    return sqlItensDoInventario();
}

void TF_ExportacaoEFD318::b_AdicionaProdutoClick()
{
    Q_InventarioEFD->append();
    cxGrid1->setFocus();
}

void TF_ExportacaoEFD318::b_ExcluiProdutoClick()
{
    excluiLinhaDoInventario(*Q_InventarioEFD, this);
}

void TF_ExportacaoEFD318::Adiciona3Click()
{
    if (b_AdicionaProduto->isEnabled())
        b_AdicionaProdutoClick();
}

void TF_ExportacaoEFD318::Exclui3Click()
{
    if (!b_ExcluiProduto->isHidden())
        b_ExcluiProdutoClick();
}

void TF_ExportacaoEFD318::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick()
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

void TF_ExportacaoEFD318::cxGrid1DBTableView1COD_ITEMPropertiesValidate()
{
    preencheItemDoInventario(*Q_InventarioEFD);
}

void TF_ExportacaoEFD318::cxGrid1DBTableView1QTDPropertiesValidate()
{
    calculaValorDoItem(*Q_InventarioEFD);
}

void TF_ExportacaoEFD318::cxGrid1DBTableView1VL_UNITPropertiesValidate()
{
    cxGrid1DBTableView1QTDPropertiesValidate();
}

void TF_ExportacaoEFD318::Q_InventarioEFDAfterOpen()
{
    db::Query& q = *Q_InventarioEFD;
    formataColunasDoInventario(*cxGrid1);
    q.fieldByName(QStringLiteral("COD_ITEM")).onChange = [this](db::Field&) { cxGrid1DBTableView1COD_ITEMPropertiesValidate(); };
    q.fieldByName(QStringLiteral("QTD")).onChange = [this](db::Field&) { cxGrid1DBTableView1QTDPropertiesValidate(); };
    q.fieldByName(QStringLiteral("VL_UNIT")).onChange = [this](db::Field&) { cxGrid1DBTableView1VL_UNITPropertiesValidate(); };
}

void TF_ExportacaoEFD318::Q_InventarioEFDAfterInsert()
{
    iniciaLinhaDoInventario(*Q_InventarioEFD, v_CodigoEmpresa, v_DataInicial, v_DataFinal, dataBase());
}

void TF_ExportacaoEFD318::gravaAlteracoesDaGrade()
{
    gravaAlteracoesDoInventario(*Q_InventarioEFD);
}

void TF_ExportacaoEFD318::Q_InventarioEFDAfterPost()
{
    gravaAlteracoesDaGrade();
}

void TF_ExportacaoEFD318::Q_InventarioEFDAfterDelete()
{
    gravaAlteracoesDaGrade();
}

void TF_ExportacaoEFD318::ajustaTela(bool expandir)
{
    move(x(), expandir ? 50 : 172);
    resize(957, expandir ? 657 : 335);
    GroupBox1->setVisible(expandir);
}

efd::Opcoes019 TF_ExportacaoEFD318::opcoes() const
{
    efd::Opcoes019 o;
    o.finalidade = cxRadioGroup1->itemIndex();
    o.blocoH = CheckBox2->isChecked();
    o.dataBase = dataBase();
    o.contaContabil = vconta_contabil;
    o.valorUnitario = cxRadioGroup2ValorUnitario->itemIndex();
    o.opcaoInclusao = cxRadioGroup3->itemIndex();
    o.naoIncluirInativos = chkItensInativos->isChecked();
    o.editarItensH010 = chkRegistroH010->isChecked();
    o.leiaute = m_leiaute;
    return o;
}

void TF_ExportacaoEFD318::B_ImprimeClick()
{
    TF_Print_Form5::B_ImprimeClick();
    // A typed account that was never checked is checked now: an unknown one is refused with the
    // account message before anything is written.
    if (CheckBox2->isChecked() && contaDigitadaNaoVerificada())
        DBEdtContaExit();
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    nSeq_TabelaPreco = 0;
    efd::Run019 run(database(), v_CodigoEmpresa, v_idApuracaoIcms, v_DataInicial, v_DataFinal, v_caminhoArquivo,
                    opcoes());
    // What the bloco H pre-pass reads of the window besides the options.
    run.setParam(QStringLiteral("numero_tabela_preco"), Ed_TabelaPreco->text());
    try {
        if (CheckBox2->isChecked() && chkRegistroH010->isChecked())
            Q_InventarioEFD->post(); // a pending grid edit is stored first
        run.execute();
    } catch (...) {
        if (run.param(QStringLiteral("tabela_preco_recusada")).toBool()) {
            Ed_TabelaPreco->clear();
            Ed_TabelaPreco->setFocus();
        }
        dialogs::information(QStringLiteral("Erro ao tentar gerar o arquivo!"));
        throw;
    }
    nSeq_TabelaPreco = run.nSeq_TabelaPreco;
    ofereceInconsistencias();
    dialogs::information(QStringLiteral("Processamento Concluído!"));
    if (chkRegistroH010->isChecked())
        B_Imprime->setEnabled(false);
}

} // namespace fiscal
