#include "efd/engine/JanelaInventario.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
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

#include <algorithm>

namespace fiscal {

TF_JanelaInventarioEFD::TF_JanelaInventarioEFD(int leiaute, QWidget* owner, int codigoEmpresa, int idApuracao,
                                               int geraBloco1010, const QDate& dataInicial, const QDate& dataFinal,
                                               const QString& caminhoArquivo)
    : TF_Print_Form5(owner), v_CodigoEmpresa(codigoEmpresa), v_idApuracaoIcms(idApuracao), v_DataInicial(dataInicial),
      v_DataFinal(dataFinal), v_caminhoArquivo(caminhoArquivo.trimmed()), v_geraBloco1010(geraBloco1010),
      m_leiaute(leiaute), m_popupLigado(leiaute <= 9)
{
    EncaminhaErrosDasGrades();
    // The window's own caption and button text stand in every language.
    for (const char* key : {"Caption", "B_Imprime.Caption", "B_Imprime.Hint"})
        siLang_F_Print_Form5->remove(QString::fromLatin1(key));
    B_Imprime->setText(QStringLiteral("&Gerar Arquivo"));
    if (leiaute >= 9)
        B_Imprime->setToolTip(QStringLiteral("Gerar arquivo"));
}

TF_JanelaInventarioEFD::~TF_JanelaInventarioEFD() = default;

void TF_JanelaInventarioEFD::criaConsultas(const QString& sqlInventario, const QString& sqlInventarioEFD)
{
    m_inventario = std::make_unique<db::Query>(database(), sqlInventario);
    Q_Inventario = m_inventario.get();
    Q_Inventario->objectName = QStringLiteral("Q_Inventario");
    m_inventarioEFD = std::make_unique<db::Query>(database(), sqlInventarioEFD);
    Q_InventarioEFD = m_inventarioEFD.get();
    Q_InventarioEFD->objectName = QStringLiteral("Q_InventarioEFD");
    ligaInventarioEFD(this, *Q_InventarioEFD);
}

void TF_JanelaInventarioEFD::montaGrade(std::vector<grid::Column> extras)
{
    QWidget* c = clientArea();
    GroupBox1 = new QGroupBox(QStringLiteral("Registro H010 - Itens do Inventário"), c);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gb = new QVBoxLayout(GroupBox1);
    cxGrid1 = new grid::DbGrid(grid::GridStyle::TableView, QStringLiteral("cxGrid1"), GroupBox1);
    cxGrid1->setColumns(colunasDoInventario(std::move(extras)));
    cxGrid1->setDataSet(Q_InventarioEFD);
    cxGrid1->setFooterVisible(true);
    cxGrid1->setColumnsFitWidth(true);
    gb->addWidget(cxGrid1, 1);
    auto* gbButtons = new QHBoxLayout();
    b_AdicionaProduto = new QPushButton(QStringLiteral("Inclui Item"), GroupBox1);
    b_AdicionaProduto->setObjectName(QStringLiteral("b_AdicionaProduto"));
    b_ExcluiProduto = new QPushButton(QStringLiteral("Exclui Item"), GroupBox1);
    b_ExcluiProduto->setObjectName(QStringLiteral("b_ExcluiProduto"));
    if (m_leiaute <= 9) {
        b_AdicionaProduto->setToolTip(QStringLiteral("Inclui Item"));
        b_ExcluiProduto->setToolTip(QStringLiteral("Exclui Item"));
    }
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
    m_pesquisaCodigo = menu.pesquisaCodigo;
    cxGrid1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid1->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (m_popupLigado)
            PopupMenu4->popup(cxGrid1->view()->viewport()->mapToGlobal(p));
    });
}

void TF_JanelaInventarioEFD::estadoInicial(const QVariant& contaContabil)
{
    GroupBox1->hide();
    mostraOpcaoInclusao(false);
    mostraValorUnitario(false);
    SpeedButton1->setEnabled(false);
    m_caixaEdicao->setEnabled(false);
    if (chkItensInativos)
        chkItensInativos->setEnabled(false);
    // 005 to 008 open with the grid editable; from 009 editing starts switched off.
    edicaoDaGrade(m_leiaute < 9);

    // The constructor's own steps.
    cxdDataBase->setEnabled(true);
    corDeFundo(cxdDataBase, true);
    cxdDataBase->setDate(v_DataFinal);
    if (m_leiaute >= 9)
        resize(957, 340);
    else
        resize(835, 350);
    if (DBEdtConta && contaContabil.isValid() && !contaContabil.isNull()) {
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

    const auto liga = [this](auto* emissor, auto sinal, void (TF_JanelaInventarioEFD::*tratador)()) {
        connect(emissor, sinal, this, [this, tratador] { guarded(this, [this, tratador] { (this->*tratador)(); }); });
    };
    liga(CheckBox2, &QCheckBox::clicked, &TF_JanelaInventarioEFD::CheckBox2Click);
    liga(m_caixaEdicao, &QCheckBox::clicked, &TF_JanelaInventarioEFD::caixaEdicaoClick);
    liga(cxRadioGroup3, &RadioGroup::clicked, &TF_JanelaInventarioEFD::cxRadioGroup3Click);
    liga(SpeedButton1, &QToolButton::clicked, &TF_JanelaInventarioEFD::SpeedButton1Click);
    liga(b_AdicionaProduto, &QPushButton::clicked, &TF_JanelaInventarioEFD::b_AdicionaProdutoClick);
    liga(b_ExcluiProduto, &QPushButton::clicked, &TF_JanelaInventarioEFD::b_ExcluiProdutoClick);
    liga(Adiciona3, &QAction::triggered, &TF_JanelaInventarioEFD::Adiciona3Click);
    liga(Exclui3, &QAction::triggered, &TF_JanelaInventarioEFD::Exclui3Click);
    liga(m_pesquisaCodigo, &QAction::triggered, &TF_JanelaInventarioEFD::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick);
    if (cxRadioGroup2ValorUnitario) {
        liga(cxRadioGroup2ValorUnitario, &RadioGroup::clicked, &TF_JanelaInventarioEFD::cxRadioGroup2ValorUnitarioClick);
        liga(Btn_TabelaPreco, &QToolButton::clicked, &TF_JanelaInventarioEFD::Btn_TabelaPrecoClick);
    }
    if (b_conta_contabil)
        liga(b_conta_contabil, &QToolButton::clicked, &TF_JanelaInventarioEFD::b_conta_contabilClick);
    for (QWidget* w : {static_cast<QWidget*>(cxdDataBase), static_cast<QWidget*>(Ed_TabelaPreco),
                       static_cast<QWidget*>(DBEdtConta)})
        if (w)
            w->installEventFilter(this);
}

bool TF_JanelaInventarioEFD::eventFilter(QObject* watched, QEvent* event)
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
            if (watched == cxdDataBase)
                guarded(this, [this] { saidaDaDataBase(); });
            else if (tabela)
                guarded(this, [this] { Ed_TabelaPrecoExit(); });
            else if (conta)
                guarded(this, [this] { DBEdtContaExit(); });
        }
    }
    return TF_Print_Form5::eventFilter(watched, event);
}

QDate TF_JanelaInventarioEFD::dataBase() const
{
    return cxdDataBase->date() == cxdDataBase->minimumDate() ? QDate() : cxdDataBase->date();
}

void TF_JanelaInventarioEFD::setDataBaseVazia()
{
    cxdDataBase->setDate(cxdDataBase->minimumDate()); // shown empty
}

void TF_JanelaInventarioEFD::FormShow()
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
    if (DBEdtConta) {
        DBEdtConta->setEnabled(ligado);
        b_conta_contabil->setEnabled(ligado);
        corDeFundo(DBEdtConta, ligado);
    }
    if (ligado)
        cxdDataBase->setDate(v_DataFinal);
    else
        setDataBaseVazia();
    SpeedButton1->setEnabled(false);
}

void TF_JanelaInventarioEFD::mostraOpcaoInclusao(bool visivel)
{
    Label5->setVisible(visivel);
    cxRadioGroup3->setVisible(visivel);
}

void TF_JanelaInventarioEFD::mostraValorUnitario(bool visivel)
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

void TF_JanelaInventarioEFD::edicaoDaGrade(bool ligada)
{
    cxGrid1->setReadOnly(!ligada);
}

void TF_JanelaInventarioEFD::CheckBox2Click()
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

    const std::optional<bool> blocoK = blocoKEmVigor();
    if (!blocoK)
        return;
    if (*blocoK) {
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

void TF_JanelaInventarioEFD::caixaEdicaoClick()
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

void TF_JanelaInventarioEFD::cxRadioGroup3Click()
{
    Q_InventarioEFD->close();
    if (m_leiaute >= 10) {
        // Nothing to add to or delete from until the option is processed.
        b_AdicionaProduto->setEnabled(false);
        b_ExcluiProduto->setEnabled(false);
    }
}

void TF_JanelaInventarioEFD::cxRadioGroup2ValorUnitarioClick()
{
    mostraValorUnitario(!cxRadioGroup2ValorUnitario->isHidden());
    Ed_TabelaPreco->setText(QStringLiteral("0"));
}

void TF_JanelaInventarioEFD::Ed_TabelaPrecoExit()
{
    verificaTabelaDePreco(Ed_TabelaPreco, L_DescricaoTabela, nSeq_TabelaPreco, this, pesquisaAntiga());
}

void TF_JanelaInventarioEFD::Btn_TabelaPrecoClick()
{
    if (pesquisaAntiga())
        Ed_TabelaPreco->setFocus();
    const QVariant numero = pesquisa(sqlTabelasDePreco(), 1, 2, 3, ordemDaPesquisa(QStringLiteral("Número Tabela")));
    if (!numero.isValid() || numero.isNull())
        return;
    Ed_TabelaPreco->setText(textoDoCodigo(numero));
    Ed_TabelaPrecoExit();
}

void TF_JanelaInventarioEFD::b_conta_contabilClick()
{
    QString sql = sqlContas(v_CodigoEmpresa);
    if (pesquisaAntiga()) {
        DBEdtConta->setFocus();
        sql += QStringLiteral(" order by c.conta");
    }
    const QVariant conta = pesquisa(sql, 1, 2, 3, ordemDaPesquisa(QStringLiteral("Conta Contábil")));
    if (!conta.isValid() || conta.isNull())
        return;
    DBEdtConta->setText(textoDoCodigo(conta));
    DBEdtContaExit();
}

void TF_JanelaInventarioEFD::DBEdtContaExit()
{
    verificaConta(DBEdtConta, lblContaContabil, vconta_contabil, v_CodigoEmpresa, this);
}

QVariant TF_JanelaInventarioEFD::pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator,
                                          const QString& orderField)
{
    return pesquisaGlobal(this, sql, resultField, defaultField, defaultOperator, orderField);
}

void TF_JanelaInventarioEFD::abreInventarioEFD()
{
    abreInventarioSalvo(*Q_InventarioEFD, v_CodigoEmpresa, v_DataInicial, v_DataFinal, dataBase());
}

void TF_JanelaInventarioEFD::SpeedButton1Click()
{
    cxdDataBase->setEnabled(false);
    corDeFundo(cxdDataBase, false);
    B_Imprime->setEnabled(true);
    // The windows of 005 to 009 take no option as the first and log their own company; the later
    // ones log the session's.
    const int opcao = pesquisaAntiga() ? std::clamp(cxRadioGroup3->itemIndex(), 0, 2) : cxRadioGroup3->itemIndex();
    if (!dialogs::confirm(perguntaDaOpcaoDeInclusao(opcao), this))
        db::abort();

    LogAuditoriaAtivo = true;
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const QString empresaDoLog = pesquisaAntiga() ? QString::number(v_CodigoEmpresa) : EmpresaAtual().toString();
    GravaLogAuditoria(QStringLiteral(" Empresa: ") + empresaDoLog + QStringLiteral(" Período: ")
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

void TF_JanelaInventarioEFD::AbrirConsultaInventario(const QString& ultimoProcessamento)
{
    abreConsultaDoInventario(*this, ultimoProcessamento);
}

void TF_JanelaInventarioEFD::guardaInventario(const QString& empresa, const std::function<void(db::Connection&)>& apaga,
                                              const QString& insercao,
                                              const std::function<void(db::Query&, db::Query&)>& extras)
{
    db::Connection& c = database();
    const QDate base = dataBase();
    const bool vazio = cxRadioGroup3->itemIndex() == 2;
    // The period's rows are replaced as a whole: a failure half way leaves the old inventory.
    emUmaTransacao(c, [&] {
        apaga(c);
        if (vazio)
            return;
        db::Query insere(c, insercao);
        insere.prepared = true;
        db::Query& q = *Q_Inventario;
        for (q.first(); !q.eof(); q.next()) {
            insere.paramByName(QStringLiteral("empresa")).setAsString(empresa);
            insere.paramByName(QStringLiteral("data_inicial")).setAsDate(v_DataInicial);
            insere.paramByName(QStringLiteral("data_final")).setAsDate(v_DataFinal);
            if (base.isValid())
                insere.paramByName(QStringLiteral("data_base")).setAsDate(base);
            else
                insere.paramByName(QStringLiteral("data_base")).clear();
            poeLinhaDoInventario(insere, q);
            if (extras)
                extras(insere, q);
            insere.execSql();
        }
    });
}

QString TF_JanelaInventarioEFD::sqlInsercaoDoInventario(bool almoxarifado, const QString& dataBase)
{
    const QString colunas = almoxarifado ? QStringLiteral(", ind_prop, cod_part, codigo_almoxarifado") : QString();
    const QString valores = almoxarifado ? QStringLiteral(", :ind_prop, :cod_part, :codigo_almoxarifado") : QString();
    return QStringLiteral("insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, "
                          "data_base, cod_item, descricao, unid, qtd, vl_unit, vl_item%1) values "
                          "(nextval('tresk_fis.sq_inventario_efd'), :empresa, :data_inicial, :data_final, %2, "
                          ":cod_item, :descricao, :unid, :qtd, :vl_unit, :vl_item%3)")
        .arg(colunas, dataBase, valores);
}

// The company code is all digits, so the comparison is exact: "1" is not "10".
void TF_JanelaInventarioEFD::apagaInventarioDoPeriodo(db::Connection& c, const QString& empresa) const
{
    c.exec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa like :empresa "
                          "and data_inicial = :data_inicial and data_final = :data_final"),
           {{QStringLiteral("empresa"), empresa},
            {QStringLiteral("data_inicial"), v_DataInicial},
            {QStringLiteral("data_final"), v_DataFinal}});
}

QString TF_JanelaInventarioEFD::sqlItens()
{
    return sqlItensDoInventario();
}

void TF_JanelaInventarioEFD::b_AdicionaProdutoClick()
{
    Q_InventarioEFD->append();
    cxGrid1->setFocus();
}

void TF_JanelaInventarioEFD::b_ExcluiProdutoClick()
{
    excluiLinhaDoInventario(*Q_InventarioEFD, this);
}

void TF_JanelaInventarioEFD::Adiciona3Click()
{
    // 009 asks whether the button is shown, the other windows whether it is enabled.
    if (m_leiaute == 9 ? !b_AdicionaProduto->isHidden() : b_AdicionaProduto->isEnabled())
        b_AdicionaProdutoClick();
}

void TF_JanelaInventarioEFD::Exclui3Click()
{
    // 005 to 008 ask whether the button is enabled, the later windows whether it is shown.
    if (m_leiaute >= 9 ? !b_ExcluiProduto->isHidden() : b_ExcluiProduto->isEnabled())
        b_ExcluiProdutoClick();
}

void TF_JanelaInventarioEFD::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick()
{
    if (cxGrid1->isReadOnly() || !Q_InventarioEFD->active())
        return;
    const QVariant codigo = pesquisa(sqlItens(), 1, 2, 3, ordemDaPesquisa(QStringLiteral("Código")));
    guardaCodigoEscolhido(*Q_InventarioEFD, codigo);
}

void TF_JanelaInventarioEFD::cxGrid1DBTableView1COD_ITEMPropertiesValidate()
{
    preencheItemDoInventario(*Q_InventarioEFD);
}

void TF_JanelaInventarioEFD::cxGrid1DBTableView1QTDPropertiesValidate()
{
    calculaValorDoItem(*Q_InventarioEFD);
}

void TF_JanelaInventarioEFD::Q_InventarioEFDAfterOpen()
{
    preparaGradeDoInventario(
        *cxGrid1, *Q_InventarioEFD, [this] { cxGrid1DBTableView1COD_ITEMPropertiesValidate(); },
        [this] { cxGrid1DBTableView1QTDPropertiesValidate(); });
}

void TF_JanelaInventarioEFD::Q_InventarioEFDAfterInsert()
{
    iniciaLinhaDoInventario(*Q_InventarioEFD, v_CodigoEmpresa, v_DataInicial, v_DataFinal, dataBase());
}

void TF_JanelaInventarioEFD::gravaAlteracoesDaGrade()
{
    gravaAlteracoesDoInventario(*Q_InventarioEFD);
}

void TF_JanelaInventarioEFD::Q_InventarioEFDAfterPost()
{
    gravaAlteracoesDaGrade();
}

void TF_JanelaInventarioEFD::Q_InventarioEFDAfterDelete()
{
    gravaAlteracoesDaGrade();
}

void TF_JanelaInventarioEFD::ajustaTela(bool expandir)
{
    move(x(), expandir ? 50 : 172);
    resize(957, expandir ? 657 : 335);
    GroupBox1->setVisible(expandir);
}

void TF_JanelaInventarioEFD::IncluirClausulaIN(int chave, const QString& caracter, double numero)
{
    incluiClausulaIN(chave, caracter, numero);
}

} // namespace fiscal
