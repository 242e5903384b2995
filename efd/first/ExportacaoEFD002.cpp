#include "efd/first/ExportacaoEFD002.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "SqlCatalog.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DbGrid.h"
#include "report/Report.h"
#include "efd/current/Inconsistencias019.h"
#include "efd/engine/TextosAlterados.h"
#include "efd/engine/JanelaComum.h"
#include "efd/first/JanelaPrimeiraGeracao.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace fiscal {

TF_ExportacaoEFD* F_ExportacaoEFD = nullptr;
TF_ExportacaoEFD202* F_ExportacaoEFD202 = nullptr;

namespace {

// The company search: the permitted companies with code, "(09) name" and state.
const char* kSqlEmpresas =
    "select /*PRG# 8424*/ e.codigo_empresa \"Empresa\", "
    "'(' || to_char(e.codigo_empresa, 'FM00') || ') ' || e.razao_social \"Razão Social\", e.uf \"UF\" "
    "from tresk_fis.empresa e "
    "where e.codigo_empresa in (select p.codigo_empresa from tresk.empresas_permitidas p)";

// The items of the inventory list's code search: products as "P" + code, materials as "M" + code.
const char* kSqlItens =
    "select /*PRG# 8424*/ 'P' || p.codigo_produto \"Código\", p.descricao \"Descrição\" from tresk_ven.produto p "
    "union all "
    "select 'M' || m.codigo_material, m.nome from tresk_mat.material m";

} // namespace

TF_ExportacaoEFDPrimeira002::TF_ExportacaoEFDPrimeira002(int leiaute, QWidget* owner)
    : TF_JanelaPrimeiraGeracao(owner), m_leiaute(leiaute)
{
    QWidget* c = clientArea();
    auto* g = new QGridLayout();
    g->setColumnStretch(1, 1);

    montaCamposDoArquivo(c, g, {"Label2", "Label3", "Label4"});

    cxRadioGroup1 = new RadioGroup(QStringLiteral("Finalidade do Arquivo"),
                                   {QStringLiteral("Remessa do Arquivo Original"), QStringLiteral("Remessa do Arquivo Substituto")},
                                   2, c);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->setItemIndex(0);
    // Without the item list the window's spare height goes below the controls, not into the box.
    cxRadioGroup1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    g->addWidget(cxRadioGroup1, 3, 0, 1, 2);

    CheckBox2 = new QCheckBox(QStringLiteral("Gerar Bloco H - Inventário Físico"), c);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    g->addWidget(CheckBox2, 4, 0, 1, 2);
    g->addWidget(label("Label6", QStringLiteral("Data Base"), c), 5, 0);
    auto* base = new QHBoxLayout();
    cxDateEdit1 = dateEdit("cxDateEdit1", c);
    SpeedButton1 = new QToolButton(c);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    base->addWidget(cxDateEdit1);
    base->addWidget(SpeedButton1);
    base->addStretch(1);
    g->addLayout(base, 5, 1);
    CheckBox1 = new QCheckBox(leiaute == 2 ? QStringLiteral("Selecionar Itens do Inventário - RegistroH010")
                                           : QStringLiteral("Editar Itens do Inventário - RegistroH010"),
                              c);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    g->addWidget(CheckBox1, 6, 0, 1, 2);
    Label5 = label("Label5", QStringLiteral("Opção de Inclusão"), c);
    g->addWidget(Label5, 7, 0);
    clientLayout()->addLayout(g);

    montaGrupoDoInventario(c);
    clientLayout()->addWidget(GroupBox1, 1);
    clientLayout()->addStretch(0);

    connect(b_empresa, &QToolButton::clicked, this, [this] { b_empresaClick(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
}

TF_ExportacaoEFDPrimeira002::~TF_ExportacaoEFDPrimeira002() = default;

QVariant TF_ExportacaoEFDPrimeira002::pesquisa(const QString& sql, int resultField, int defaultField, int defaultOperator)
{
    TF_PesquisaGlobal5 janela(this);
    return janela.Open(sql, resultField, defaultField, defaultOperator, pgWordSearch, QString());
}

QString TF_ExportacaoEFDPrimeira002::sqlEmpresas() const
{
    return QString::fromUtf8(kSqlEmpresas);
}

QString TF_ExportacaoEFDPrimeira002::sqlIncluirClausulaIN() const
{
    return QStringLiteral("insert /*PRG# 8424*/ into tresk.clausula_in (chave, caracter, numero) "
                          "values (:chave, :caracter, :numero)");
}

void TF_ExportacaoEFDPrimeira002::mostraInventario(bool visivel)
{
    resize(larguraJanela(), visivel ? alturaComInventario() : 350);
    GroupBox1->setVisible(visivel);
    Label5->setVisible(visivel);
    opcaoInclusao()->setVisible(visivel);
}

void TF_ExportacaoEFDPrimeira002::FormShow()
{
    TF_Print_Form5::FormShow();
    if (MemoEmpresa->toPlainText().isEmpty())
        propoePeriodoAtual();
    mostraInventario(false);
    ajustaOpcoesDoBlocoH();
}

efd::Opcoes002 TF_ExportacaoEFDPrimeira002::opcoes() const
{
    efd::Opcoes002 o;
    o.leiaute = m_leiaute;
    leOpcoesComuns(o);
    o.itensH010 = CheckBox1->isChecked();
    return o;
}

void TF_ExportacaoEFDPrimeira002::B_ImprimeClick()
{
    TF_Print_Form5::B_ImprimeClick();
    if (auto* w = dynamic_cast<TF_ExportacaoEFD*>(this)) {
        w->b_AdicionaProduto->setEnabled(false);
        w->b_ExcluiProduto->setEnabled(false);
        if (CheckBox2->isChecked() && CheckBox1->isChecked())
            w->postaInventarioPendente();
    }
    efd::Run002 run(database(), opcoes());
    run.focaEmpresas = [this] { focaEmpresas(); };
    // A failure removes the file and reaches the error window without the end message.
    run.execute();
    ofereceInconsistencias();
    dialogs::information(QStringLiteral("Processamento Concluído!"), this);
    if (CheckBox1->isChecked())
        B_Imprime->setEnabled(false);
}

void TF_ExportacaoEFDPrimeira002::ofereceInconsistencias()
{
    QString sql = sqlFromLayers(efd::pastasDoLeiaute002(m_leiaute), QStringLiteral("Q_Inscricao"));
    // Layout 002 collects no registrations or NCM codes (its keys 7 to 9 are not its own): its
    // report lists only the texts the file had to mend.
    if (m_leiaute == 2)
        sql = QStringLiteral("select * from (\n%1\n) r where false").arg(sql);
    db::Query q(database(), sql);
    q.objectName = QStringLiteral("Q_Inscricao");
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(Edit_Data_Inicial->date());
    q.paramByName(QStringLiteral("data_final")).setAsDate(Edit_Data_Final->date());
    q.open();
    efd::incluiTextosAlterados(q);
    if (q.isEmpty())
        return;
    if (dialogs::show(dialogs::Kind::Information,
                      QStringLiteral("O arquivo foi gerado com algumas inscrições de entidades erradas e/ou Códigos de NCM "
                                     "nulos! deseja visualizá-las ?"),
                      dialogs::Yes | dialogs::No, {}, this)
        != dialogs::Yes)
        return;
    const std::unique_ptr<report::Report> RB_Inscricao = efd::relatorioInconsistencias(q);
    efd::visualizaInconsistencias(*RB_Inscricao, this);
}

// ---- layout 003 ---------------------------------------------------------------------------------

TF_ExportacaoEFD::TF_ExportacaoEFD(QWidget* owner) : TF_ExportacaoEFDPrimeira002(3, owner)
{
    setObjectName(QStringLiteral("F_ExportacaoEFD"));
    setWindowTitle(QStringLiteral("Escrituração Fiscal Digital"));
    cxRadioGroup3 = new RadioGroup(QString(), {QStringLiteral("Valores do Sistema"), QStringLiteral("Último Processamento"),
                                               QStringLiteral("Vazio")},
                                   3, clientArea());
    cxRadioGroup3->setObjectName(QStringLiteral("cxRadioGroup3"));
    cxRadioGroup3->setItemIndex(0);
    static_cast<QGridLayout*>(clientLayout()->itemAt(0)->layout())->addWidget(cxRadioGroup3, 7, 1);
    QAction* pesquisaCodigo = nullptr;
    std::tie(b_AdicionaProduto, b_ExcluiProduto, PopupMenu4, Adiciona3, Modifica3, Exclui3, pesquisaCodigo) =
        montaEdicaoDoInventario();
    connect(cxRadioGroup3, &RadioGroup::clicked, this, [this] { cxRadioGroup3Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    const QStringList pastas = efd::pastasDoLeiaute002(3);
    m_inventario = std::make_unique<db::Query>(database(), sqlFromLayers(pastas, QStringLiteral("Q_Inventario")));
    Q_Inventario = m_inventario.get();
    Q_Inventario->objectName = QStringLiteral("Q_Inventario");
    m_inventarioEFD = std::make_unique<db::Query>(database(), sqlFromLayers(pastas, QStringLiteral("Q_InventarioEFD")));
    Q_InventarioEFD = m_inventarioEFD.get();
    Q_InventarioEFD->objectName = QStringLiteral("Q_InventarioEFD");
    // Every post and every delete of the grid is stored at once.
    ligaInventarioEFD(this, *Q_InventarioEFD);
    cxGrid1->setDataSet(Q_InventarioEFD);

    connect(b_AdicionaProduto, &QToolButton::clicked, this, [this] { b_AdicionaProdutoClick(); });
    connect(b_ExcluiProduto, &QToolButton::clicked, this, [this] { b_ExcluiProdutoClick(); });
    connect(Adiciona3, &QAction::triggered, this, [this] { Adiciona3Click(); });
    connect(Exclui3, &QAction::triggered, this, [this] { Exclui3Click(); });
    connect(pesquisaCodigo, &QAction::triggered, this,
            [this] { cxGrid1DBTableView1COD_ITEMPropertiesButtonClick(); });
    resize(835, 350);
}

void TF_ExportacaoEFD::b_AdicionaProdutoClick()
{
    Q_InventarioEFD->append();
    cxGrid1->setFocus();
}

void TF_ExportacaoEFD::b_ExcluiProdutoClick()
{
    excluiLinhaDoInventario(*Q_InventarioEFD, this);
}

void TF_ExportacaoEFD::Adiciona3Click()
{
    if (b_AdicionaProduto->isEnabled())
        b_AdicionaProdutoClick();
}

void TF_ExportacaoEFD::Exclui3Click()
{
    if (b_ExcluiProduto->isEnabled())
        b_ExcluiProdutoClick();
}

void TF_ExportacaoEFD::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick()
{
    if (!Q_InventarioEFD->active())
        return;
    const QVariant codigo = pesquisa(QString::fromUtf8(kSqlItens), 1, 2, 3);
    guardaCodigoEscolhido(*Q_InventarioEFD, codigo);
}

void TF_ExportacaoEFD::cxGrid1DBTableView1COD_ITEMPropertiesValidate()
{
    db::Query& q = *Q_InventarioEFD;
    if (q.state() == db::DataSetState::Browse)
        return;
    const QString codigo = q.fieldByName(QStringLiteral("COD_ITEM")).asString();
    // "P" + product code names a product, anything else "M" + material code; not found: both empty.
    const bool produto = codigo.startsWith(u'P');
    const QString tabela = produto ? QStringLiteral("TRESK_VEN.PRODUTO") : QStringLiteral("TRESK_MAT.MATERIAL");
    const QString chave = produto ? QStringLiteral("'P' || CODIGO_PRODUTO") : QStringLiteral("'M' || CODIGO_MATERIAL");
    const QVariant descricao =
        BuscaValor(tabela, produto ? QStringLiteral("DESCRICAO") : QStringLiteral("NOME"), chave, QString(), codigo);
    const QVariant unidade = BuscaValor(tabela, QStringLiteral("CODIGO_UNIDADE_MEDIDA"), chave, QString(), codigo);
    db::Field& d = q.fieldByName(QStringLiteral("DESCRICAO"));
    db::Field& u = q.fieldByName(QStringLiteral("UNID"));
    if (descricao.isNull())
        d.clear();
    else
        d.setAsString(descricao.toString());
    if (unidade.isNull())
        u.clear();
    else
        u.setAsString(unidade.toString());
}

void TF_ExportacaoEFD::cxGrid1DBTableView1QTDPropertiesValidate()
{
    calculaValorDoItem(*Q_InventarioEFD);
}

void TF_ExportacaoEFD::Q_InventarioEFDAfterOpen()
{
    preparaGradeDoInventario(
        *cxGrid1, *Q_InventarioEFD, [this] { cxGrid1DBTableView1COD_ITEMPropertiesValidate(); },
        [this] { cxGrid1DBTableView1QTDPropertiesValidate(); });
}

void TF_ExportacaoEFD::Q_InventarioEFDAfterInsert()
{
    iniciaLinhaDoInventario(*Q_InventarioEFD, empresaDoArquivo().toInt(), Edit_Data_Inicial->date(), Edit_Data_Final->date(),
                            dataBase());
}

void TF_ExportacaoEFD::Q_InventarioEFDAfterPost()
{
    gravaAlteracoesDoInventario(*Q_InventarioEFD);
}

void TF_ExportacaoEFD::Q_InventarioEFDAfterDelete()
{
    gravaAlteracoesDoInventario(*Q_InventarioEFD);
}

void TF_ExportacaoEFD::postaInventarioPendente()
{
    db::Query& q = *Q_InventarioEFD;
    if (q.active() && (q.state() == db::DataSetState::Edit || q.state() == db::DataSetState::Insert))
        q.post();
}

void TF_ExportacaoEFD::AbrirConsultaInventario(const QString& ultimoProcessamento)
{
    db::Query& q = *Q_Inventario;
    q.close();
    q.paramByName(QStringLiteral("data_base")).setAsDate(dataBase());
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaDoArquivo());
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(Edit_Data_Inicial->date());
    q.paramByName(QStringLiteral("data_final")).setAsDate(Edit_Data_Final->date());
    q.paramByName(QStringLiteral("ultimo_processamento")).setAsString(ultimoProcessamento);
    q.paramByName(QStringLiteral("empresa")).setAsString(empresaDoArquivo().toString());
    q.open();
}

void TF_ExportacaoEFD::gera_inventario(const QString& empresa)
{
    db::Connection& c = database();
    const bool vazio = cxRadioGroup3->itemIndex() == 2;
    const QVariantMap chave{{QStringLiteral("empresa"), empresa},
                            {QStringLiteral("data_inicial"), Edit_Data_Inicial->date()},
                            {QStringLiteral("data_final"), Edit_Data_Final->date()},
                            {QStringLiteral("data_base"), dataBase()}};
    // The list is replaced as a whole: a failure half way leaves the old one.
    if (!c.inTransaction())
        c.startTransaction();
    try {
        c.exec(QStringLiteral("delete /*PRG# 8424*/ from tresk_fis.inventario_efd where empresa = :empresa "
                              "and data_inicial = cast(:data_inicial as date) and data_final = cast(:data_final as date) "
                              "and data_base = cast(:data_base as date)"),
               chave);
        if (!vazio) {
            db::Query insere(c, QStringLiteral(
                                    "insert /*PRG# 8424*/ into tresk_fis.inventario_efd (id_inventario_efd, empresa, "
                                    "data_inicial, data_final, data_base, cod_item, descricao, unid, qtd, vl_unit, vl_item) "
                                    "values (nextval('tresk_fis.sq_inventario_efd'), :empresa, cast(:data_inicial as date), "
                                    "cast(:data_final as date), cast(:data_base as date), :cod_item, :descricao, :unid, "
                                    "cast(:qtd as numeric), cast(:vl_unit as numeric), cast(:vl_item as numeric))"));
            insere.prepared = true;
            db::Query& q = *Q_Inventario;
            for (q.first(); !q.eof(); q.next()) {
                for (auto it = chave.constBegin(); it != chave.constEnd(); ++it)
                    insere.paramByName(it.key()).setValue(it.value());
                for (const char* campo : {"cod_item", "descricao", "unid", "qtd", "vl_unit", "vl_item"}) {
                    const db::Field& f = q.fieldByName(QString::fromLatin1(campo));
                    insere.paramByName(QString::fromLatin1(campo)).setValue(f.isNull() ? QVariant() : QVariant(f.rawText()));
                }
                insere.execSql();
            }
        }
        c.commit();
    } catch (...) {
        if (c.inTransaction())
            c.rollback();
        throw;
    }
}

void TF_ExportacaoEFD::SpeedButton1Click()
{
    liberaCampos(false);
    B_Imprime->setEnabled(true);
    const int opcao = std::clamp(cxRadioGroup3->itemIndex(), 0, 2);
    if (!dialogs::confirm(perguntaDaOpcaoDeInclusao(opcao), this))
        return;
    const QString empresa = empresaDoArquivo().toString();
    LogAuditoriaAtivo = true;
    GravaLogAuditoria(QStringLiteral(" Empresa: ") + empresa + QStringLiteral(" Período: ") + Edit_Data_Inicial->text()
                          + QStringLiteral(" a ") + Edit_Data_Final->text() + QStringLiteral(" Data Base: ")
                          + cxDateEdit1->text() + logDaOpcaoDeInclusao(opcao),
                      QStringLiteral("Insert"), QStringLiteral("F_ExportacaoEFD"));
    AbrirConsultaInventario(opcao == 0 ? QStringLiteral("N") : QStringLiteral("S"));
    if (opcao != 1) {
        gera_inventario(empresa);
    } else if (Q_Inventario->isEmpty()) {
        // No list stored yet: the last processing is the system's values.
        AbrirConsultaInventario(QStringLiteral("N"));
        gera_inventario(empresa);
    }
    db::Query& q = *Q_InventarioEFD;
    q.close();
    q.paramByName(QStringLiteral("empresa")).setAsString(empresa);
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(Edit_Data_Inicial->date());
    q.paramByName(QStringLiteral("data_final")).setAsDate(Edit_Data_Final->date());
    q.paramByName(QStringLiteral("data_base")).setAsDate(dataBase());
    q.open();
    b_AdicionaProduto->setEnabled(true);
    b_ExcluiProduto->setEnabled(true);
    B_Imprime->setEnabled(true);
}

TF_ExportacaoEFD::~TF_ExportacaoEFD()
{
    cxGrid1->setDataSet(nullptr);
}

void TF_ExportacaoEFD::FormShow()
{
    if (MemoEmpresa->toPlainText().isEmpty())
        liberaCampos(true);
    TF_ExportacaoEFDPrimeira002::FormShow();
}

void TF_ExportacaoEFD::CheckBox1Click()
{
    alternaItensDoInventario();
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    liberaCampos(true);
    Q_InventarioEFD->close();
}

void TF_ExportacaoEFD::cxRadioGroup3Click()
{
    Q_InventarioEFD->close();
}

efd::Opcoes002 TF_ExportacaoEFD::opcoes() const
{
    efd::Opcoes002 o = TF_ExportacaoEFDPrimeira002::opcoes();
    o.opcaoInclusao = cxRadioGroup3->itemIndex();
    return o;
}

// ---- layout 002 ---------------------------------------------------------------------------------

TF_ExportacaoEFD202::TF_ExportacaoEFD202(QWidget* owner) : TF_ExportacaoEFDPrimeira002(2, owner)
{
    setObjectName(QStringLiteral("F_ExportacaoEFD202"));
    setWindowTitle(QStringLiteral("Escrituração Fiscal Digital  - V. 2.0.2"));
    cxRadioGroup2 = new RadioGroup(QString(), {QStringLiteral("Marcar Todos"), QStringLiteral("Desmarcar Todos")}, 2,
                                   clientArea());
    cxRadioGroup2->setObjectName(QStringLiteral("cxRadioGroup2"));
    cxRadioGroup2->setItemIndex(0);
    static_cast<QGridLayout*>(clientLayout()->itemAt(0)->layout())->addWidget(cxRadioGroup2, 7, 1);

    m_inventario = std::make_unique<db::Query>(
        database(), sqlFromLayers(efd::pastasDoLeiaute002(2), QStringLiteral("Q_RegistroH005_H010")));
    Q_RegistroH005_H010 = m_inventario.get();
    Q_RegistroH005_H010->objectName = QStringLiteral("Q_RegistroH005_H010");
    // Marks stay in the query's cache: nothing of the selection is stored.
    Q_RegistroH005_H010->cachedUpdates = true;
    Q_RegistroH005_H010->updateObject = std::make_shared<db::UpdateSql>();

    std::vector<grid::Column> colunas{
        colunaDaGrade("cxGrid1DBTableView1COD_ITEM", "COD_ITEM", QStringLiteral("Código"), 90, true),
        colunaDaGrade("cxGrid1DBTableView1DESCRICAO", "DESCRICAO", QStringLiteral("Descrição Item"), 300, true),
        colunaDaGrade("cxGrid1DBTableView1UNID", "UNID", QStringLiteral("Unid"), 45, true),
        colunaDaGrade("cxGrid1DBTableView1SELECIONA", "SELECIONA", QString(), 30, true),
    };
    colunas[0].footer = grid::Summary::Count;
    colunas[3].readOnly = false;
    colunas[3].checkBox = true;
    colunas[3].checkedValue = 1;
    colunas[3].uncheckedValue = 0;
    cxGrid1->setColumns(std::move(colunas));
    cxGrid1->setFooterVisible(true);
    cxGrid1->setDataSet(Q_RegistroH005_H010);

    auto* botoes = new QHBoxLayout();
    b_SelecionarTodos = toolButton("b_SelecionarTodos", QStringLiteral("Selecionar Todos"), GroupBox1);
    b_DesmarcarTodos = toolButton("b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"), GroupBox1);
    b_InverterSelecao = toolButton("b_InverterSelecao", QStringLiteral("Inverter Seleção"), GroupBox1);
    // Three look-alike buttons would need their hints to be told apart: they show them.
    for (QToolButton* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao}) {
        b->setText(b->toolTip());
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    static_cast<QVBoxLayout*>(GroupBox1->layout())->addLayout(botoes);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(b_SelecionarTodos, &QToolButton::clicked, this, [this] { b_SelecionarTodosClick(); });
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { b_DesmarcarTodosClick(); });
    connect(b_InverterSelecao, &QToolButton::clicked, this, [this] { b_InverterSelecaoClick(); });
    resize(681, 350);
}

TF_ExportacaoEFD202::~TF_ExportacaoEFD202()
{
    cxGrid1->setDataSet(nullptr);
}

void TF_ExportacaoEFD202::CheckBox1Click()
{
    alternaItensDoInventario();
}

void TF_ExportacaoEFD202::SpeedButton1Click()
{
    db::Query& q = *Q_RegistroH005_H010;
    q.close();
    q.paramByName(QStringLiteral("data_base")).setAsDate(dataBase());
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaDoArquivo());
    q.paramByName(QStringLiteral("data_final")).setAsDate(Edit_Data_Final->date());
    q.paramByName(QStringLiteral("seleciona")).setAsInteger(cxRadioGroup2->itemIndex() == 0 ? 1 : 0);
    if (db::Param* p = q.findParam(QStringLiteral("ultimo_processamento")))
        p->setAsString(QStringLiteral("N"));
    q.open();
    B_Imprime->setEnabled(true);
}

void TF_ExportacaoEFD202::marca(const std::function<int(int)>& novoValor, bool pulaRepetido)
{
    db::Query& q = *Q_RegistroH005_H010;
    if (!q.active() || q.isEmpty())
        return;
    QString anterior;
    bool primeiro = true;
    for (int r = 1; r <= q.recordCount(); ++r) {
        q.setRecNo(r);
        const QString codigo = q.fieldByName(QStringLiteral("cod_item")).asString();
        if (pulaRepetido && !primeiro && codigo == anterior)
            continue;
        primeiro = false;
        anterior = codigo;
        q.edit();
        db::Field& s = q.fieldByName(QStringLiteral("seleciona"));
        s.setAsInteger(novoValor(static_cast<int>(s.asInteger())));
        q.post();
    }
    q.first();
}

void TF_ExportacaoEFD202::b_SelecionarTodosClick()
{
    marca([](int) { return 1; }, false);
}

void TF_ExportacaoEFD202::b_DesmarcarTodosClick()
{
    marca([](int) { return 0; }, false);
}

void TF_ExportacaoEFD202::b_InverterSelecaoClick()
{
    marca([](int v) { return v == 1 ? 0 : 1; }, true);
}

efd::Opcoes002 TF_ExportacaoEFD202::opcoes() const
{
    efd::Opcoes002 o = TF_ExportacaoEFDPrimeira002::opcoes();
    if (o.itensH010)
        o.inventarioSelecionado = Q_RegistroH005_H010;
    return o;
}

} // namespace fiscal
