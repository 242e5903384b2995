/*
 * Builds and drives the generator window for layouts 005 to 009, each opened through a small
 * subclass that passes its layout number. The constructor creates the controls that layout has;
 * later code tests the optional controls for null or compares the layout number. CheckBox2Click
 * switches the inventory options on and off, while AbrirConsultaInventario and gera_inventario
 * read and store the inventory list under the same company, period and base date. B_ImprimeClick
 * posts a pending list edit, copies the controls into an options struct through opcoes(), runs the
 * generation and then offers the report of inconsistencies.
 */
#include "efd/layouts005/ExportacaoEFD005.h"

#include "efd/current/Inconsistencias019.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/JanelaComum.h"
#include "efd/engine/TextosAlterados.h"
#include "report/Report.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <functional>

namespace fiscal {

// One pointer per window class. The destructors below reset them, so code holding one of these
// must expect null once the window is gone.
TF_ExportacaoEFD204B* F_ExportacaoEFD204B = nullptr;
TF_ExportacaoEFD209B* F_ExportacaoEFD209B = nullptr;
TF_ExportacaoEFD211* F_ExportacaoEFD211 = nullptr;
TF_ExportacaoEFD213* F_ExportacaoEFD213 = nullptr;
TF_ExportacaoEFD214* F_ExportacaoEFD214 = nullptr;

// Lays the controls out row by row, then builds the grid and sets the starting state. Controls a
// layout lacks are not created here, so new code must test their pointers before use.
TF_ExportacaoEFD005::TF_ExportacaoEFD005(int leiaute, QWidget* owner, int codigoEmpresa, int idApuracao,
                                         int geraBloco1010, const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil)
    : TF_JanelaInventarioEFD(leiaute, owner, codigoEmpresa, idApuracao, geraBloco1010, dataInicial, dataFinal,
                             caminhoArquivo)
{
    B_Imprime->setMinimumWidth(90);
    escondeBotoes({B_Visualiza, B_Exportar, B_Envia});
    // Layouts 5 and 6 get neither group of options, 7 gets the unit value group, and 8 and 9 get
    // both the unit value and the account group.
    const bool comValorUnitario = leiaute >= 7;
    const bool comConta = leiaute >= 8;

    // Folders run from the layout's own to 009, so layout 7 looks in 007, 008 and 009, and a query
    // kept only in 009 is still found.
    const QStringList pastas = efd::pastasDoLeiaute005(leiaute);
    criaConsultas(sqlFromLayers(pastas, QStringLiteral("Q_Inventario")),
                  sqlFromLayers(pastas, QStringLiteral("Q_InventarioEFD")));

    QWidget* c = clientArea();
    auto* grid = new QGridLayout();
    grid->setColumnStretch(1, 1);
    // The row counter advances on the last item placed in a row: a label uses linha and the field
    // beside it linha++. Optional groups therefore leave no empty rows when they are skipped.
    int linha = 0;
    CheckBox2 = new QCheckBox(QStringLiteral("Gerar Bloco H - Inventário Físico"), c);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    grid->addWidget(CheckBox2, linha++, 0, 1, 2);
    grid->addWidget(label("Label4", QStringLiteral("Data Base"), c), linha, 0);
    cxdDataBase = dateEdit("cxdDataBase", c);
    auto* data = new QHBoxLayout();
    data->addWidget(cxdDataBase);
    data->addStretch(1);
    grid->addLayout(data, linha++, 1);
    // This group and chkItensInativos further down depend on the same condition. CheckBox2Click
    // and opcoes test DBEdtConta alone before using all of them, so they must be created together
    // or not at all.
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
    // The same box has a different name from 009 on. Shared code uses m_caixaEdicao, which is set
    // in every layout, while just one of the two named pointers is assigned here.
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
        // Starts ticked but disabled; ticking CheckBox2 enables it. The tick is read even while
        // the box is disabled, so the run gets true unless the user clears it.
        chkItensInativos->setChecked(true);
        chkItensInativos->setEnabled(false);
        grid->addWidget(chkItensInativos, linha++, 0, 1, 2);
    }
    if (comValorUnitario) {
        lblValorUnitarioBaseado = label("lblValorUnitarioBaseado", QStringLiteral("Valor Unitário Baseado em"), c);
        grid->addWidget(lblValorUnitarioBaseado, linha, 0);
        // The position in this list is the value itself: itemIndex() goes to the :custo parameter
        // and to the run's valorUnitario. The items are thus numbered 0 to 3, and reordering them
        // would change what both receive.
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
    // The index is passed on as opcaoInclusao: 0 system values, 1 last processing, 2 empty. Keep
    // this order in step with the run's options.
    cxRadioGroup3 = new RadioGroup(QString(), {QStringLiteral("Valores do Sistema"), QStringLiteral("Último Processamento"),
                                               QStringLiteral("Vazio")}, 3, c);
    cxRadioGroup3->setObjectName(QStringLiteral("cxRadioGroup3"));
    grid->addWidget(cxRadioGroup3, linha++, 1);
    // Index 0 is the original file and 1 the substitute; the run receives it as finalidade.
    cxRadioGroup1 = new RadioGroup(QStringLiteral("Finalidade do Arquivo"),
                                   {QStringLiteral("Remessa do Arquivo Original"), QStringLiteral("Remessa do Arquivo Substituto")},
                                   leiaute >= 9 ? 2 : 1, c);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    grid->addWidget(cxRadioGroup1, linha++, 0, 1, 2);
    clientLayout()->addLayout(grid);

    // These two calls come last so that base code reached from them finds the controls already
    // created. Virtual calls made during this constructor stop at this class's overrides, because
    // the layout subclass is not constructed yet.
    montaGrade();
    estadoInicial(contaContabil);
}

TF_ExportacaoEFD005::~TF_ExportacaoEFD005() = default;

// Changing the tick from code runs the box's click handler, as a user's click does, whenever
// the tick actually changes.
static void marca(QCheckBox* caixa, bool marcada, const std::function<void()>& clique)
{
    // An unchanged tick returns early, so the handler does not run: asking for true on a ticked
    // box does nothing.
    if (caixa->isChecked() == marcada)
        return;
    // QCheckBox::setChecked does not emit clicked(), hence the explicit call that follows. The
    // handler runs after the change and so sees the new tick.
    caixa->setChecked(marcada);
    clique();
}

// Brings the inventory controls in line with the block H tick. Unticking disables or clears them
// and returns early. Ticking enables them, after which layouts below 009 stop, while 009 goes on
// to ask the database whether the period has block K and sets the editing state accordingly.
void TF_ExportacaoEFD005::CheckBox2Click()
{
    const auto cliqueEdicao = [this] { caixaEdicaoClick(); };
    if (!CheckBox2->isChecked()) {
        cxdDataBase->setEnabled(false);
        m_caixaEdicao->setEnabled(false);
        setDataBaseVazia();
        SpeedButton1->setEnabled(false);
        cxRadioGroup3->hide();
        // If editing was on, this also runs the edit box's handler, at which point the base date
        // has already been emptied.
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
    // Each tick puts the base date back to the end of the period, so a date chosen before
    // unticking is not kept.
    cxdDataBase->setDate(v_DataFinal);
    SpeedButton1->setEnabled(false);
    mostraValorUnitario(true);
    if (DBEdtConta) {
        DBEdtConta->setEnabled(true);
        corDeFundo(DBEdtConta, true);
        b_conta_contabil->setEnabled(true);
        chkItensInativos->setEnabled(true);
    }
    // B_ImprimeClick leaves the generate button disabled after a run made with the edit box
    // ticked. Ticking block H with that box clear makes the button available again.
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
    // Without a row for this period and company the editing controls stay as they are; neither
    // branch below is applied.
    if (periodo.isEmpty())
        return;
    const db::Field& geraBlocoK = periodo.fieldByName(QStringLiteral("gera_bloco_k"));
    // Just the value 1 counts, the same test as Run005::geraBlocoK. Null, 0 or another number
    // takes the editable branch.
    if (!geraBlocoK.isNull() && geraBlocoK.asInteger() == 1) {
        // The tick changes first, since its handler may alter the same controls; the statements
        // after it then have the last word.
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
        // Reads the tick again instead of assuming true, so the button follows the box even if the
        // handler called by marca changed it.
        SpeedButton1->setEnabled(m_caixaEdicao->isChecked());
        m_popupLigado = true;
    }
}

// Closes the inventory query, binds it from the current controls and leaves it open for the
// caller. The close comes first so that the new values apply to a fresh execution. An invalid base
// date is passed as null.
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
    // The company goes in twice, as a number in codigo_empresa and as text in empresa, because the
    // query has a parameter for each form.
    poe(q, QStringLiteral("empresa"), QString::number(v_CodigoEmpresa));
    // Parameters of optional controls are set only where the control exists: custo and the price
    // table from layout 7, situacao from layout 8.
    if (cxRadioGroup2ValorUnitario) {
        poe(q, QStringLiteral("custo"), cxRadioGroup2ValorUnitario->itemIndex());
        poe(q, QStringLiteral("sequencial_tabela_preco"), nSeq_TabelaPreco);
    }
    // A ticked box sends "B" and a cleared one "T"; these letters must match what the query's SQL
    // compares.
    if (chkItensInativos)
        poe(q, QStringLiteral("situacao"), chkItensInativos->isChecked() ? QStringLiteral("B") : QStringLiteral("T"));
    q.open();
}

// Replaces the stored inventory list: guardaInventario receives the deletion as a callback along
// with the text of the insert.
void TF_ExportacaoEFD005::gera_inventario(const QString& empresa)
{
    const QDate base = dataBase();
    const QVariant dataBaseValor = base.isValid() ? QVariant(base) : QVariant();
    // The lambda holds empresa and dataBaseValor by reference, so it may only be called while this
    // method is running. Below 009 the base date is part of the match: with lists dated 30
    // November and 31 December in one period, regenerating the second leaves the first. A null
    // date equals no row in SQL, so nothing is deleted then.
    const auto apaga = [this, &empresa, &dataBaseValor](db::Connection& c) {
        // 009 replaces every list of the period, whatever its base date.
        if (m_leiaute >= 9)
            apagaInventarioDoPeriodo(c, empresa);
        else
            c.exec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa = :empresa "
                                  "and data_inicial = :data_inicial and data_final = :data_final "
                                  "and data_base = cast(:data_base as date)"),
                   {{QStringLiteral("empresa"), empresa},
                    {QStringLiteral("data_inicial"), v_DataInicial},
                    {QStringLiteral("data_final"), v_DataFinal},
                    {QStringLiteral("data_base"), dataBaseValor}});
    };
    // The insert writes the base date through the same cast the deletion compares with, so a later
    // regeneration for that date finds these rows.
    guardaInventario(empresa, apaga, sqlInsercaoDoInventario(false, QStringLiteral("cast(:data_base as date)")));
}

// Copies the controls into a plain struct, so the run does not depend on the widgets. Where a
// layout lacks a control, the struct's default stands: layout 5 sends valorUnitario 0, price table
// 0 and naoIncluirInativos true.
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
        // The account travels in two forms: the stored code in vconta_contabil and the number as
        // the edit shows it.
        o.contaContabil = vconta_contabil;
        o.contaContabilNumero = DBEdtConta->text();
    }
    return o;
}

// Locks the product buttons, generates the file, offers the report and then shows the closing
// messages. A failure skips those messages and leaves the method as an exception.
void TF_ExportacaoEFD005::B_ImprimeClick()
{
    TF_Print_Form5::B_ImprimeClick();
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    // Covers the posting of the edit, the run and the report offer. An error in one of them shows
    // the same message and is then rethrown unchanged for the caller to handle.
    try {
        // A pending edit of the list is stored before the run reads it.
        if (CheckBox2->isChecked() && m_caixaEdicao->isChecked() && Q_InventarioEFD->active()
            && Q_InventarioEFD->state() != db::DataSetState::Browse)
            Q_InventarioEFD->post();
        efd::Run005 run(database(), v_CodigoEmpresa, v_idApuracaoIcms, v_DataInicial, v_DataFinal, v_caminhoArquivo,
                        opcoes());
        run.execute();
        // Must follow execute(), which empties the collected keys at its start and fills them
        // again while writing the blocks.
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
    // After a run with list editing on, the button is disabled, so the same state cannot be
    // generated again with a second click.
    if (m_caixaEdicao->isChecked())
        B_Imprime->setEnabled(false);
}

// Runs the layout's Q_Inscricao for the company and period. No rows means no question, and any
// answer other than Yes ends here without a report.
void TF_ExportacaoEFD005::ofereceInconsistencias()
{
    db::Query q(database(), sqlFromLayers(efd::pastasDoLeiaute005(m_leiaute), QStringLiteral("Q_Inscricao")));
    q.objectName = QStringLiteral("Q_Inscricao");
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(v_CodigoEmpresa);
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(v_DataInicial);
    q.paramByName(QStringLiteral("data_final")).setAsDate(v_DataFinal);
    q.open();
    // Comes before the emptiness test, so that test judges the query as this call leaves it.
    efd::incluiTextosAlterados(q);
    if (q.isEmpty())
        return;
    if (dialogs::show(dialogs::Kind::Information,
                      QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
                      dialogs::Yes | dialogs::No, {}, this)
        != dialogs::Yes)
        return;
    // Declared after q and therefore destroyed before it, so the report does not outlive the query
    // it was built from.
    const std::unique_ptr<report::Report> relatorio = efd::relatorioInconsistencias(q);
    efd::visualizaInconsistencias(*relatorio, this);
}

// Layout 5 has no account field and takes no block 1010 setting, so it passes 0 and a null account
// to the shared constructor.
TF_ExportacaoEFD204B::TF_ExportacaoEFD204B(QWidget* owner, int codigoEmpresa, int idApuracao, const QDate& dataInicial,
                                           const QDate& dataFinal, const QString& caminhoArquivo)
    : TF_ExportacaoEFD005(5, owner, codigoEmpresa, idApuracao, 0, dataInicial, dataFinal, caminhoArquivo, QVariant())
{
    nomeia(this, "F_ExportacaoEFD204B", "Escrituração Fiscal Digital - V. 2.0.4B");
}

TF_ExportacaoEFD204B::~TF_ExportacaoEFD204B()
{
    // The comparison matters when a second window of this class exists: closing the older one must
    // not clear a pointer that already refers to the newer. The other destructors follow the same
    // rule.
    if (F_ExportacaoEFD204B == this)
        F_ExportacaoEFD204B = nullptr;
}

// Layout 6 has the same controls as 5; in this file it differs by the notice about record 1010
// shown after a run.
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

// From layout 7 on the caller's geraBloco1010 is handed through, and the unit value and price
// table controls appear.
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

// Layout 8 is the first to take an inventory account, which reaches estadoInicial through the
// shared constructor.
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

// Layout 9 adds the block K query on ticking block H, and regenerating its inventory removes the
// lists of the whole period.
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
