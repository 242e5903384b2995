/*
 * Shows a window where the clerk answers for one period's DIEF, and writes that declaration as a
 * text file of type 88 records. Opening it fills the answers from the stored row, from defaults or
 * from an accountant's data, and loads the annex III and ICMS lists. Generating checks the
 * responsible, stores the answers, opens the record queries, writes the lines and hands the same
 * bytes to the database. The period data set's current row supplies the id, company code and
 * dates, so it must stay put while the window is open. Failures travel as exceptions, which
 * discard the file and roll back a transaction begun here.
 */
#include "declarations/dief/ExportacaoDIEF.h"

#include "CnpjComLetras.h"
#include "declarations/dief/ExportarDIEFDetImpostosDevidos.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "apportionment/ApuracaoIcmsIPI.h"
#include "apportionment/ApuracaoIcmsIPIDetalhe.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dbctrls/DbControls.h"
#include "dialogs/Dialogs.h"
#include "efd/engine/RunDoPeriodo.h"
#include "text/LineWriter.h"
#include "textfile/TaxFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <stdexcept>

namespace fiscal {

TF_ExportacaoDIEF* F_ExportacaoDIEF = nullptr;

namespace {

// The branch list the previous-year amounts read.
constexpr int kChaveFiliais = 55;

QString S(const char* s) { return QString::fromUtf8(s); }

// Selects the item whose stored code equals the value as text. A null value, or a code the box
// does not hold, gives index -1 and an empty box: "02" finds "02 - Substutiva", while "2" would
// find nothing there.
void escolhe(QComboBox* c, const QVariant& valor)
{
    int i = -1;
    if (valor.isValid() && !valor.isNull())
        i = c->findData(valor.toString());
    c->setCurrentIndex(i);
}

// The reverse of escolhe: an empty box gives a null value, so that an unanswered question is
// stored as null and not as the first code of the list.
QVariant escolhido(const QComboBox* c)
{
    return c->currentIndex() < 0 ? QVariant() : c->currentData();
}

// Formats an amount the Brazilian way whatever the system locale: 1234.5 becomes "1.234,50". Null
// gives an empty text, which keeps a missing amount apart from a zero, shown as "0,00".
QString valorTexto(const QVariant& v)
{
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return v.isNull() ? QString() : br.toString(v.toString().toDouble(), 'f', 2);
}

// A read-only list of the query's rows, as the grids show them.
void preenche(QTableWidget* t, db::Query& q, const QStringList& colunas)
{
    t->clearContents();
    t->setRowCount(0);
    t->setColumnCount(static_cast<int>(colunas.size()));
    t->setHorizontalHeaderLabels(colunas);
    // A closed query leaves the headings over an empty grid, which is how unticking the
    // previous-year box clears its lists.
    if (!q.active())
        return;
    t->setRowCount(q.recordCount());
    int linha = 0;
    for (q.first(); !q.eof(); q.next(), ++linha)
        for (int c = 0; c < q.fieldCount() && c < t->columnCount(); ++c) {
            // Columns are matched by position, so the order of the headings has to follow the
            // query's select list. The loop stops at the shorter of the two, and a surplus column
            // on either side is ignored.
            db::Field& f = q.field(c);
            const bool numero = db::isNumericType(f.dataType());
            auto* item = new QTableWidgetItem(numero ? valorTexto(f.value()) : f.asString());
            if (numero)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(linha, c, item);
        }
}

// The same with a last row of the sums of the numeric columns, as the grids' footers.
void preencheComTotais(QTableWidget* t, db::Query& q, const QStringList& colunas)
{
    preenche(t, q, colunas);
    if (!q.active())
        return;
    // The footer is an ordinary row after the data: with three records the totals go to row 3. An
    // open query without records still gets the row, with "0,00" under its numeric columns.
    const int linha = t->rowCount();
    t->setRowCount(linha + 1);
    for (int c = 0; c < q.fieldCount() && c < t->columnCount(); ++c) {
        if (!db::isNumericType(q.field(c).dataType()))
            continue;
        // Each numeric column walks the whole query again from the first record, so the cursor
        // ends past the last one and a caller that needs a record must position it anew.
        double soma = 0;
        for (q.first(); !q.eof(); q.next())
            soma += q.field(c).asFloat();
        auto* item = new QTableWidgetItem(valorTexto(soma));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(linha, c, item);
    }
}

// Makes an empty grid whose cells cannot be edited. The object name identifies the widget to code
// that looks it up through Qt's object tree, so renaming one can break such a lookup.
QTableWidget* lista(QWidget* parent, const QString& nome)
{
    auto* t = new QTableWidget(parent);
    t->setObjectName(nome);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

} // namespace

// Takes its data from the two period windows through their global pointers, so both must exist
// before this constructor is used. The VERSAO_DIEF column may be missing from the period data set,
// and the version is then empty.
TF_ExportacaoDIEF::TF_ExportacaoDIEF(QWidget* owner)
    : TF_ExportacaoDIEF(owner, *F_ApuracaoIcmsIPI->MainTable, F_ApuracaoIcmsIPI->cmbEmpresa->keyValue(),
                        F_ApuracaoIcmsIPIDetalhe->edtSalvarEmDIEF->text(),
                        F_ApuracaoIcmsIPI->MainTable->findField(QStringLiteral("VERSAO_DIEF"))
                            ? F_ApuracaoIcmsIPI->MainTable->fieldByName(QStringLiteral("VERSAO_DIEF")).asString()
                            : QString())
{
}

// Keeps a pointer to the caller's period data set and does not copy the row: the data set must
// outlive this window. The queries are made before monta builds the widgets whose handlers use
// them.
TF_ExportacaoDIEF::TF_ExportacaoDIEF(QWidget* owner, db::Query& periodo, const QVariant& empresa,
                                     const QString& caminho, const QString& versao)
    : TF_Print_Form5(owner), m_periodo(&periodo), m_empresa(empresa), m_caminho(caminho), m_versao(versao)
{
    setObjectName(QStringLiteral("F_ExportacaoDIEF"));
    setWindowTitle(S("DIEF - Declaração de Informações Econômico Fiscais"));
    Q_Dief = cria("Q_Dief");
    Q_VerificaParametros = cria("Q_VerificaParametros");
    Q_Contador = cria("Q_Contador");
    Q_Upd_DIEF = cria("Q_Upd_DIEF");
    Q_AnexoIII = cria("Q_AnexoIII");
    // A second name for the same query, not a separate object.
    DS_AnexoIII = Q_AnexoIII;
    Q_AnexoIII->cachedUpdates = true;
    {
        // Gives the annex III data set its own statements for an inserted, a changed and a deleted
        // line, taken from the SQL catalog.
        auto upd = std::make_shared<db::UpdateSql>();
        upd->insertSql = sqlText(QStringLiteral("declarations/dief/Q_AnexoIII_Insert.sql"));
        upd->modifySql = sqlText(QStringLiteral("declarations/dief/Q_AnexoIII_Modify.sql"));
        upd->deleteSql = sqlText(QStringLiteral("declarations/dief/Q_AnexoIII_Delete.sql"));
        Q_AnexoIII->updateObject = upd;
    }
    // The defaults and the check of required fields hang on the data set itself, because the lines
    // are edited in another dialog that receives this query.
    Q_AnexoIII->onNewRecord = [this](db::Query&) { Q_AnexoIIINewRecord(); };
    Q_AnexoIII->beforePost = [this](db::Query&) { Q_AnexoIIIBeforePost(); };
    Q_Filiais = cria("Q_Filiais");
    Q_ValidaRegistro88A2 = cria("Q_ValidaRegistro88A2");
    Q_88_Subtipo10 = cria("Q_88_Subtipo10");
    Q_88_Subtipo11 = cria("Q_88_Subtipo11");
    Q_88_Subtipo13 = cria("Q_88_Subtipo13");
    Q_88_Subtipo14 = cria("Q_88_Subtipo14");
    Q_88_Subtipo15 = cria("Q_88_Subtipo15");
    Q_Soma14 = cria("Q_Soma14");
    Q_Soma15 = cria("Q_Soma15");
    Q_Despesas = cria("Q_Despesas");
    Q_Estoque = cria("Q_Estoque");
    Q_88_Subtipo18 = cria("Q_88_Subtipo18");
    Q_88_Subtipo19 = cria("Q_88_Subtipo19");
    Q_88_Subtipo20 = cria("Q_88_Subtipo20");
    Q_88_Subtipo21_A3 = cria("Q_88_Subtipo21_A3");
    Q_88_Subtipo23_A2 = cria("Q_88_Subtipo23_A2");
    Q_88_Subtipo18_B = cria("Q_88_Subtipo18_B");
    Q_88_Subtipo19_B = cria("Q_88_Subtipo19_B");
    Q_88_Subtipo20_B = cria("Q_88_Subtipo20_B");
    monta();
}

TF_ExportacaoDIEF::~TF_ExportacaoDIEF() = default;

// Builds a query from the catalog file of the same name, so the name passed here must match the
// file's. m_queries owns it; the returned pointer stays valid when the vector grows, since the
// vector moves the unique_ptrs and not the queries.
db::Query* TF_ExportacaoDIEF::cria(const char* nome)
{
    const QString n = QString::fromLatin1(nome);
    m_queries.push_back(
        std::make_unique<db::Query>(database(), sqlText(QStringLiteral("declarations/dief/%1.sql").arg(n))));
    m_queries.back()->objectName = n;
    return m_queries.back().get();
}

// Read from the period's current row at every call and never cached: moving that data set to
// another row would silently turn the window's reads and writes to another period.
int TF_ExportacaoDIEF::idApuracao() const
{
    return static_cast<int>(m_periodo->fieldByName(QStringLiteral("ID_APURACAO_ICMS")).asInteger());
}

// The company code of the period row. FormShow passes m_empresa, the value the window was opened
// with, to its own queries; the annexes, the checks and the records use this one.
int TF_ExportacaoDIEF::codigoEmpresa() const
{
    return static_cast<int>(m_periodo->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
}

// Builds the widgets in the order they appear, top to bottom, and connects their signals. No query
// is opened here; that waits for FormShow.
void TF_ExportacaoDIEF::monta()
{
    B_Visualiza->setText(QStringLiteral("&Gerar Arquivo"));
    B_Visualiza->setToolTip(QStringLiteral("Gerar arquivo DIEF"));
    escondeBotoes({B_Imprime});

    auto* painel = new QWidget(clientArea());
    auto* form = new QFormLayout(painel);
    // Each item shows its text and carries its code as data, which is what escolhe searches and
    // escolhido returns. Qt selects the first item added to an empty box, so the index goes back
    // to -1 to keep an unanswered question visible as such.
    auto combo = [&](const char* nome, const char* rotulo, std::initializer_list<std::pair<const char*, const char*>> itens) {
        auto* c = new QComboBox(painel);
        c->setObjectName(QString::fromLatin1(nome));
        for (const auto& [valor, texto] : itens)
            c->addItem(S(texto), S(valor));
        c->setCurrentIndex(-1);
        form->addRow(S(rotulo), c);
        return c;
    };
    lblVersao = new QLabel(m_versao, painel);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    form->addRow(S("Versão"), lblVersao);
    cbxTipoDeclaracao = combo("cbxTipoDeclaracao", "Tipo Declaração",
                              {{"01", "01 - Normal"}, {"02", "02 - Substutiva"}, {"03", "03 - Baixa"}});
    cbxTributacaoImposto = combo("cbxTributacaoImposto", "Tipo de Tributação do Imposto",
                                 {{"0", "0 - Imune"}, {"1", "1 - Lucro Presumido"}, {"2", "2 - Simples Nacional"},
                                  {"3", "3 - Lucro Real"}, {"4", "4 - Lucro Arbitrado"}});
    cbxFormaTributacao = combo("cbxFormaTributacao", "Forma de Tributação do Imposto",
                               {{"1", "1 - Caixa"}, {"2", "2 - Escrituração Contábil"}});
    cbxTipoContribuinte =
        combo("cbxTipoContribuinte", "Tipo do Contribuinte",
              {{"0", "0 - Contribuinte Norma"}, {"1", "1 - Produtor Rural (Pessoa Jurídica)"},
               {"2", "2 - Prestador de Serv Trib pelo ICMS/Extrator de Minérios/Outros"},
               {"3", "3 - Contribuinte Inscrição Centralizada"}});
    cbxTrocaMunicipio = new QCheckBox(S("Troca de Município da Declaração"), painel);
    cbxTrocaMunicipio->setObjectName(QStringLiteral("cbxTrocaMunicipio"));
    form->addRow(cbxTrocaMunicipio);
    clientLayout()->addWidget(painel);

    auto* responsavel = new QGroupBox(S("Responsável"), clientArea());
    auto* formResp = new QFormLayout(responsavel);
    auto edit = [&](const char* nome, const char* rotulo) {
        auto* e = new QLineEdit(responsavel);
        e->setObjectName(QString::fromLatin1(nome));
        formResp->addRow(S(rotulo), e);
        return e;
    };
    dbeContador = edit("dbeContador", "Contador");
    dbeCpf = edit("dbeCpf", "CPF");
    dbeCRC = edit("dbeCRC", "CRC");
    dbeEmail = edit("dbeEmail", "E-mail");
    dbeTelefone = edit("dbeTelefone", "Telefone");
    dbeUF = edit("dbeUF", "UF");
    // Only what record 88-10 takes: the file drops the punctuation of the CPF/CNPJ and the phone.
    auto mascara = [](QLineEdit* e, const char* padrao, int tamanho) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(padrao)), e));
        e->setMaxLength(tamanho);
    };
    // Eighteen characters hold a punctuated CNPJ: 14 digits, two dots, a slash and a hyphen. The
    // pattern filters typing only, as setText does not consult a validator, so ValidaResponsavel
    // checks the contents again before a run.
    mascara(dbeCpf, "[0-9./-]*", 18);
    mascara(dbeTelefone, "[0-9() -]*", 16);
    mascara(dbeUF, "[A-Za-z]*", 2);
    clientLayout()->addWidget(responsavel);

    pgcImpostos = new QTabWidget(clientArea());
    pgcImpostos->setObjectName(QStringLiteral("pgcImpostos"));
    // The three pages are created without a parent and get one when addTab takes them over at the
    // end of this method.
    tbsAnoAnterior = new QWidget;
    tbsAnoAnterior->setObjectName(QStringLiteral("tbsAnoAnterior"));
    auto* la = new QVBoxLayout(tbsAnoAnterior);
    cbxGeraDados = new QCheckBox(S("Gera Dados do Ano Anterior"), tbsAnoAnterior);
    cbxGeraDados->setObjectName(QStringLiteral("cbxGeraDados"));
    // Connected to toggled and not to clicked, so that a setChecked call that changes the box from
    // code also opens or closes the previous-year queries.
    connect(cbxGeraDados, &QCheckBox::toggled, this, [this] { cbxGeraDadosClick(); });
    la->addWidget(cbxGeraDados);
    // The grid pointer is taken by reference, so the call both builds the group and fills in the
    // member.
    auto grade = [&](const char* titulo, QTableWidget*& t, const char* nome) {
        auto* g = new QGroupBox(S(titulo), tbsAnoAnterior);
        auto* lg = new QVBoxLayout(g);
        t = lista(g, QString::fromLatin1(nome));
        lg->addWidget(t);
        la->addWidget(g);
    };
    grade("Livro de Inventário Estoque no Ano Anterior", grdEstoque, "grdEstoque");
    grade("Despesas do Ano Anterior", grdDespesas, "grdDespesas");

    tbsAnexoIII = new QWidget;
    tbsAnexoIII->setObjectName(QStringLiteral("tbsAnexoIII"));
    auto* l3 = new QVBoxLayout(tbsAnexoIII);
    auto* grupo3 = new QGroupBox(S("Imposto Devido Mês Referência"), tbsAnexoIII);
    auto* lg3 = new QVBoxLayout(grupo3);
    grdAnexoIII = lista(grupo3, QStringLiteral("grdAnexoIII"));
    grdAnexoIII->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAnexoIII->setSelectionMode(QAbstractItemView::SingleSelection);
    lg3->addWidget(grdAnexoIII);
    auto* botoes = new QHBoxLayout;
    auto botao = [&](QToolButton*& b, const char* nome, const char* texto, void (TF_ExportacaoDIEF::*handler)()) {
        b = new QToolButton(grupo3);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(S(texto));
        // The handler is captured by value in both lambdas: the click comes long after this method
        // and its local helper are gone. Each click runs its handler through guarded.
        connect(b, &QToolButton::clicked, this, [this, handler] { guarded(this, [this, handler] { (this->*handler)(); }); });
        botoes->addWidget(b);
    };
    botao(btnIncluirAnexoIII, "btnIncluirAnexoIII", "Incluir", &TF_ExportacaoDIEF::btnIncluirAnexoIIIClick);
    botao(btnAlteraAnexoIII, "btnAlteraAnexoIII", "Alterar", &TF_ExportacaoDIEF::btnAlteraAnexoIIIClick);
    botao(btnExcluirAnexoIII, "btnExcluirAnexoIII", "Excluir", &TF_ExportacaoDIEF::btnExcluirAnexoIIIClick);
    botoes->addStretch();
    lg3->addLayout(botoes);
    // The grid's current line is the data set's current line.
    connect(grdAnexoIII, &QTableWidget::currentCellChanged, this, [this](int linha) {
        // Grid rows count from 0 and records from 1, so row 0 selects record 1. The row is -1 when
        // no cell is current, and the bounds are tested because the grid and the query are
        // refilled at different moments. The record is left alone while it is being edited.
        if (linha >= 0 && Q_AnexoIII->active() && linha < Q_AnexoIII->recordCount() && !db::editing(*Q_AnexoIII))
            Q_AnexoIII->setRecNo(linha + 1);
    });
    l3->addWidget(grupo3);

    tbsApuracaoICMS = new QWidget;
    tbsApuracaoICMS->setObjectName(QStringLiteral("tbsApuracaoICMS"));
    auto* lap = new QHBoxLayout(tbsApuracaoICMS);
    auto caixa = [&](const char* titulo, QTableWidget*& t, const char* nome) {
        auto* g = new QGroupBox(S(titulo), tbsApuracaoICMS);
        auto* lg = new QVBoxLayout(g);
        t = lista(g, QString::fromLatin1(nome));
        lg->addWidget(t);
        lap->addWidget(g);
    };
    caixa("Débito do Imposto", grdDebito, "grdDebito");
    caixa("Créditos do Imposto", grdCredito, "grdCredito");
    caixa("Apuração do Imposto", grdApuracao, "grdApuracao");

    pgcImpostos->addTab(tbsAnoAnterior, QStringLiteral("Ano Anterior"));
    pgcImpostos->addTab(tbsAnexoIII, QStringLiteral("Anexo III"));
    pgcImpostos->addTab(tbsApuracaoICMS, S("Apuração do ICMS"));
    // Connected after the pages are added, since adding the first page already changes the current
    // index and would call the handler during construction.
    connect(pgcImpostos, &QTabWidget::currentChanged, this, [this] { pgcImpostosChange(); });
    clientLayout()->addWidget(pgcImpostos);
}

// Puts the stored answers into the widgets. It expects the query on the row to show, as FormShow
// leaves it after first. A stored code that a box does not know leaves that box empty.
void TF_ExportacaoDIEF::carregaRespostas(db::Query& q)
{
    escolhe(cbxTipoDeclaracao, q[QStringLiteral("TIPO_DECLARACAO_DIEF")].value());
    escolhe(cbxTributacaoImposto, q[QStringLiteral("TIPO_TRIBUTACAO_IMPOSTO_DIEF")].value());
    escolhe(cbxFormaTributacao, q[QStringLiteral("FORMA_TRIBUTACAO_IMPOSTO_DIEF")].value());
    escolhe(cbxTipoContribuinte, q[QStringLiteral("TIPO_CONTRIBUINTE_DIEF")].value());
    cbxTrocaMunicipio->setChecked(q[QStringLiteral("TROCA_MUNICIPIO_DIEF")].asInteger() == 1);
    dbeContador->setText(q[QStringLiteral("NOME_CONTADOR_DIEF")].asString());
    dbeCpf->setText(q[QStringLiteral("CPF_CONTADOR_DIEF")].asString());
    dbeCRC->setText(q[QStringLiteral("CRC_CONTADOR_DIEF")].asString());
    dbeEmail->setText(q[QStringLiteral("EMAIL_CONTADOR_DIEF")].asString());
    dbeTelefone->setText(q[QStringLiteral("TELEFONE_CONTADOR_DIEF")].asString());
    dbeUF->setText(q[QStringLiteral("UF_CONTADOR_DIEF")].asString());
}

void TF_ExportacaoDIEF::FormShow()
{
    TF_Print_Form5::FormShow();
    // The previous year's data is declared only in February.
    const bool fevereiro = m_periodo->fieldByName(QStringLiteral("MES")).asInteger() == 2;
    // Hiding the page does not reset its tick box. The box is cleared separately, because
    // GeraArquivoDIEF looks at the tick, not at the page, to decide between real amounts and zeros
    // in records 8813 to 8815.
    pgcImpostos->setTabVisible(pgcImpostos->indexOf(tbsAnoAnterior), fevereiro);
    if (!fevereiro)
        cbxGeraDados->setChecked(false);

    Q_VerificaParametros->close();
    Q_VerificaParametros->open();
    // The annex III and ICMS lists depend on the period alone, so they load without waiting for
    // the answers.
    carregaAnexoIII();
    abreListas();
    const bool semRespostas = Q_VerificaParametros->field(0).isNull();
    if (semRespostas)
        SetaValoresDefault();

    Q_Dief->close();
    Q_Dief->paramByName(QStringLiteral("codigo_empresa")).setValue(m_empresa);
    Q_Dief->paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(idApuracao());
    Q_Dief->open();
    Q_Dief->first();
    // A group without a declared period gets the defaults as its proposal, not empty answers.
    if (Q_Dief->isEmpty())
        SetaValoresDefault();
    else
        carregaRespostas(*Q_Dief);
    cbxTipoDeclaracao->setFocus();

    // The responsible comes from the first source that has a name: the stored answers, then the
    // company's accountant for the period's dates, then the accountant held by the period. The
    // name alone decides, so a stored name with an empty CPF is not completed from the other
    // sources.
    if (dbeContador->text().trimmed().isEmpty()) {
        Q_Contador->close();
        Q_Contador->paramByName(QStringLiteral("codigo_empresa")).setValue(m_empresa);
        Q_Contador->paramByName(QStringLiteral("data_inicial"))
            .setAsDate(m_periodo->fieldByName(QStringLiteral("DATA_INICIAL")).asDate());
        Q_Contador->paramByName(QStringLiteral("data_final"))
            .setAsDate(m_periodo->fieldByName(QStringLiteral("DATA_FINAL")).asDate());
        Q_Contador->open();
        propoeResponsavel(*Q_Contador);
    }
    // Nothing declared and no fiscal-year configuration: the period's own accountant, so that
    // the clerk does not type again what the period holds.
    if (dbeContador->text().trimmed().isEmpty()) {
        db::Query contador(database(), sqlText(QStringLiteral("declarations/dief/Q_ContadorDoPeriodo.sql")));
        contador.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(idApuracao());
        contador.open();
        propoeResponsavel(contador);
    }
}

// The six fields of the responsible from the first row of a query of name, CPF, CRC, e-mail,
// phone and state, in that order.
void TF_ExportacaoDIEF::propoeResponsavel(db::Query& q)
{
    // Without a row the fields stay as they are, with the name still empty, and FormShow goes on
    // to its next source. With a row the six fields are all replaced, even by empty values.
    if (q.isEmpty())
        return;
    q.first();
    dbeContador->setText(q.field(0).asString());
    dbeCpf->setText(q.field(1).asString());
    dbeCRC->setText(q.field(2).asString());
    dbeEmail->setText(q.field(3).asString());
    dbeTelefone->setText(q.field(4).asString());
    dbeUF->setText(q.field(5).asString());
}

// The codes must be among those monta gives each box, otherwise escolhe leaves the box empty.
// Unticking the previous-year box, when it was ticked, also closes its two queries through the
// toggled signal.
void TF_ExportacaoDIEF::SetaValoresDefault()
{
    escolhe(cbxTipoDeclaracao, QStringLiteral("01"));
    escolhe(cbxTributacaoImposto, QStringLiteral("0"));
    escolhe(cbxFormaTributacao, QStringLiteral("1"));
    escolhe(cbxTipoContribuinte, QStringLiteral("0"));
    cbxTrocaMunicipio->setChecked(false);
    cbxGeraDados->setChecked(false);
}

// The dialog works directly on Q_AnexoIII, where a new record receives its defaults from
// Q_AnexoIIINewRecord. The global is pointed at the dialog before the call.
void TF_ExportacaoDIEF::btnIncluirAnexoIIIClick()
{
    TF_ExportarDIEFDetImpostosDevidos dialogo(this);
    F_ExportarDIEFDetImpostosDevidos = &dialogo;
    dialogo.NovoRegistro(Q_AnexoIII);
    // Reopens the query so that the grid shows what the database now returns for the period,
    // including the columns read for the description and the total.
    carregaAnexoIII();
}

// Acts on the data set's current line, which the grid's currentCellChanged handler keeps in step
// with the selected row. Without any line there is nothing to change and the click does nothing.
void TF_ExportacaoDIEF::btnAlteraAnexoIIIClick()
{
    if (!Q_AnexoIII->active() || Q_AnexoIII->isEmpty())
        return;
    {
        TF_ExportarDIEFDetImpostosDevidos dialogo(this);
        F_ExportarDIEFDetImpostosDevidos = &dialogo;
        dialogo.AlteraRegistro(Q_AnexoIII);
    }
    carregaAnexoIII();
}

void TF_ExportacaoDIEF::btnExcluirAnexoIIIClick()
{
    if (!Q_AnexoIII->active() || Q_AnexoIII->isEmpty())
        return;
    {
        // The inner block destroys the dialog before the list is read again, so that it no longer
        // exists when the query it was given is closed and reopened.
        TF_ExportarDIEFDetImpostosDevidos dialogo(this);
        F_ExportarDIEFDetImpostosDevidos = &dialogo;
        dialogo.ExcluiRegistro(Q_AnexoIII, true);
    }
    carregaAnexoIII();
}

// Fills a new annex III line before the clerk sees it: an id from the sequence, the current
// period, its start date, and no compensation. The receipt code and the amount are left for the
// clerk, and Q_AnexoIIIBeforePost insists on them.
void TF_ExportacaoDIEF::Q_AnexoIIINewRecord()
{
    db::Query& q = *Q_AnexoIII;
    q.fieldByName(QStringLiteral("ID_DIEF_ANEXO_III")).setAsFloat(ProximoSequencial(QStringLiteral("TRESK_FIS.SQ_DIEF_ANEXO_III")));
    q.fieldByName(QStringLiteral("ID_APURACAO_ICMS")).setAsInteger(idApuracao());
    const QDate inicio = m_periodo->fieldByName(QStringLiteral("DATA_INICIAL")).asDate();
    q.fieldByName(QStringLiteral("DATA_INICIAL")).setAsDate(inicio);
    // The reference is the month of the period's start as text: 1 March 2024 gives "03/2024".
    q.fieldByName(QStringLiteral("REFERENCIA")).setAsString(inicio.toString(QStringLiteral("MM/yyyy")));
    q.fieldByName(QStringLiteral("RESSARCIMENTO")).setAsFloat(0);
}

void TF_ExportacaoDIEF::Q_AnexoIIIBeforePost()
{
    db::Query& q = *Q_AnexoIII;
    // Only a missing code or amount is refused; an amount of zero passes. The abort after the
    // message stops the post.
    if (q.fieldByName(QStringLiteral("ID_DIEF_OUTRAS_OBRIGACOES")).isNull() ||
        q.fieldByName(QStringLiteral("VALOR")).isNull()) {
        dialogs::information(S("Código da Receita e Valor, campos Obrigatório informar no Anexo III !"), this);
        db::abort();
    }
    // The compensation may be cleared by the clerk, and is then stored as zero and not as null.
    if (q.fieldByName(QStringLiteral("RESSARCIMENTO")).isNull())
        q.fieldByName(QStringLiteral("RESSARCIMENTO")).setAsFloat(0);
}

// Ticking reads both previous-year lists and unticking closes them. The grids are refilled either
// way: for a closed query that leaves the headings without data and without a totals row.
void TF_ExportacaoDIEF::cbxGeraDadosClick()
{
    if (cbxGeraDados->isChecked()) {
        abreAnoAnterior(*Q_Estoque);
        abreAnoAnterior(*Q_Despesas);
    } else {
        Q_Estoque->close();
        Q_Despesas->close();
    }
    preencheComTotais(grdEstoque, *Q_Estoque, {QStringLiteral("Estoque"), QStringLiteral("Inicial"), QStringLiteral("Final")});
    preencheComTotais(grdDespesas, *Q_Despesas, {QStringLiteral("Despesa"), QStringLiteral("Valor")});
}

// A previous-year query: the company, 1 January to 31 December of the year before the period,
// over the branches of scratch key 55.
void TF_ExportacaoDIEF::abreAnoAnterior(db::Query& q)
{
    q.close();
    // The branch list is rebuilt before each open, because the query reads it while it runs;
    // opened first, it would see the branches of an earlier use of the key.
    CarregaFiliaisClausulaIN();
    // The year comes from the period's start date: a period starting on 1 February 2024 reads 1
    // January to 31 December 2023.
    const int ano = m_periodo->fieldByName(QStringLiteral("DATA_INICIAL")).asDate().year() - 1;
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(codigoEmpresa());
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(QDate(ano, 1, 1));
    q.paramByName(QStringLiteral("data_final")).setAsDate(QDate(ano, 12, 31));
    q.open();
}

// Reads the ICMS lists again each time their page is shown, so that amounts changed since the
// window opened appear.
void TF_ExportacaoDIEF::pgcImpostosChange()
{
    if (pgcImpostos->currentWidget() == tbsApuracaoICMS)
        abreListas();
}

// Closes and reopens the query for the current period and rebuilds the grid from it. It runs at
// opening and after each annex III dialog, so edits held by the query must be finished before it
// is called.
void TF_ExportacaoDIEF::carregaAnexoIII()
{
    Q_AnexoIII->close();
    Q_AnexoIII->paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(idApuracao());
    Q_AnexoIII->open();
    grdAnexoIII->clearContents();
    grdAnexoIII->setColumnCount(6);
    grdAnexoIII->setHorizontalHeaderLabels({S("Referência"), S("Código da Receita"), S("Descrição"), S("Valor ICMS"),
                                            S("Ressarcimento/Compensação"), S("Total")});
    // The row count is set before the loop: changing it may move the grid's current cell, whose
    // handler moves the query's record, and first then puts the query back at the start.
    grdAnexoIII->setRowCount(Q_AnexoIII->recordCount());
    int linha = 0;
    for (Q_AnexoIII->first(); !Q_AnexoIII->eof(); Q_AnexoIII->next(), ++linha) {
        db::Query& q = *Q_AnexoIII;
        // Fields are read by name here, unlike in preenche, so the query may order its columns
        // freely. The texts follow the order of the six headings.
        const QStringList textos = {q[QStringLiteral("REFERENCIA")].asString(), q[QStringLiteral("CODIGO")].asString(),
                                    q[QStringLiteral("DESCRICAO")].asString(),
                                    valorTexto(q[QStringLiteral("VALOR")].value()),
                                    valorTexto(q[QStringLiteral("RESSARCIMENTO")].value()),
                                    valorTexto(q[QStringLiteral("VALOR_TOTAL")].value())};
        for (int c = 0; c < textos.size(); ++c)
            grdAnexoIII->setItem(linha, c, new QTableWidgetItem(textos[c]));
    }
}

void TF_ExportacaoDIEF::abreListas()
{
    const QStringList colunas = {S("Discriminação"), S("Valor")};
    for (auto [q, t] : {std::pair{Q_88_Subtipo18_B, grdDebito}, std::pair{Q_88_Subtipo19_B, grdCredito},
                        std::pair{Q_88_Subtipo20_B, grdApuracao}}) {
        // The query has to be closed first: a query already open would keep showing the rows of
        // its earlier parameter values.
        q->close();
        q->paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(idApuracao());
        q->open();
        preenche(t, *q, colunas);
        // The captions are long and the amounts short: the caption column takes the room and
        // wraps, so that every caption reads whole.
        QHeaderView* h = t->horizontalHeader();
        // Undoes the stretch that lista gave the last column, which would compete with the caption
        // column for the room.
        h->setStretchLastSection(false);
        h->setSectionResizeMode(0, QHeaderView::Stretch);
        h->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        t->setWordWrap(true);
        t->setTextElideMode(Qt::ElideNone);
        // Comes last because the height of a row depends on its text and on the wrapping and
        // column widths set above.
        t->resizeRowsToContents();
    }
}

// Writes the window's answers, the user and the time to the period's row. Every parameter is set
// again on each call, so B_VisualizaClick can repeat it after a serialization failure.
void TF_ExportacaoDIEF::AtualizaDIEF()
{
    db::Query& u = *Q_Upd_DIEF;
    u.paramByName(QStringLiteral("usuario")).setAsString(UsuarioAtual());
    u.paramByName(QStringLiteral("data_geracao")).setAsDateTime(QDateTime::currentDateTime());
    u.paramByName(QStringLiteral("tipo_declaracao_dief")).setValue(escolhido(cbxTipoDeclaracao));
    u.paramByName(QStringLiteral("tipo_tributacao_imposto_dief")).setValue(escolhido(cbxTributacaoImposto));
    u.paramByName(QStringLiteral("forma_tributacao_imposto_dief")).setValue(escolhido(cbxFormaTributacao));
    u.paramByName(QStringLiteral("tipo_contribuinte_dief")).setValue(escolhido(cbxTipoContribuinte));
    u.paramByName(QStringLiteral("troca_municipio_dief")).setAsInteger(cbxTrocaMunicipio->isChecked() ? 1 : 0);
    // An empty field is stored as null. A blank name makes FormShow look for an accountant the
    // next time, although B_VisualizaClick does not let a run start without one.
    auto texto = [](QLineEdit* e) { return e->text().isEmpty() ? QVariant() : QVariant(e->text()); };
    u.paramByName(QStringLiteral("nome_contador_dief")).setValue(texto(dbeContador));
    u.paramByName(QStringLiteral("cpf_contador_dief")).setValue(texto(dbeCpf));
    u.paramByName(QStringLiteral("crc_contador_dief")).setValue(texto(dbeCRC));
    u.paramByName(QStringLiteral("email_contador_dief")).setValue(texto(dbeEmail));
    u.paramByName(QStringLiteral("telefone_contador_dief")).setValue(texto(dbeTelefone));
    u.paramByName(QStringLiteral("uf_contador_dief")).setValue(texto(dbeUF));
    u.paramByName(QStringLiteral("gera_dados_ano_anterior")).setAsInteger(cbxGeraDados->isChecked() ? 1 : 0);
    u.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(idApuracao());
    u.execSql();
}

// Loads the company's branches under the scratch key that the previous-year queries read. The key
// is emptied first, otherwise the branches of an earlier call would stay in the list beside the
// new ones.
void TF_ExportacaoDIEF::CarregaFiliaisClausulaIN()
{
    LimpaClausulaIn(kChaveFiliais);
    Q_Filiais->close();
    Q_Filiais->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(codigoEmpresa());
    Q_Filiais->open();
    for (Q_Filiais->first(); !Q_Filiais->eof(); Q_Filiais->next())
        InsereClausulaIn(kChaveFiliais, Q_Filiais->field(0).asFloat());
}

// The CNPJs with letters of the declarant and of the annex II participants that this file would
// write: its layout takes only numbers there.
std::vector<CnpjComLetras> TF_ExportacaoDIEF::CnpjsComLetras()
{
    db::Query q(database(), sqlText(QStringLiteral("declarations/dief/Q_CnpjComLetras.sql")));
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(codigoEmpresa());
    q.paramByName(QStringLiteral("codigo_empresa_gia")).setAsInteger(codigoEmpresa());
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(m_periodo->fieldByName(QStringLiteral("DATA_INICIAL")).asDate());
    q.paramByName(QStringLiteral("data_final")).setAsDate(m_periodo->fieldByName(QStringLiteral("DATA_FINAL")).asDate());
    q.open();
    std::vector<CnpjComLetras> cnpjs;
    // The columns are matched to CnpjComLetras by position, with its fifth member left empty, so a
    // change to the query's column order or to the struct has to be made in both places.
    for (q.first(); !q.eof(); q.next())
        cnpjs.push_back({q.field(0).asBoolean(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString(),
                         {}, q.field(4).asBoolean()});
    return cnpjs;
}

// Returns true when something is wrong, the opposite of ValidaResponsavel: the first row's first
// column holds the codes without an operation, and the caller stops on true. An empty result or an
// empty text means nothing is missing, and false is returned.
bool TF_ExportacaoDIEF::ValidaRegistro88Subtipo23()
{
    db::Query& q = *Q_ValidaRegistro88A2;
    q.close();
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(codigoEmpresa());
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(m_periodo->fieldByName(QStringLiteral("DATA_INICIAL")).asDate());
    q.paramByName(QStringLiteral("data_final")).setAsDate(m_periodo->fieldByName(QStringLiteral("DATA_FINAL")).asDate());
    q.open();
    q.first();
    const QString cfops = q.isEmpty() ? QString() : q.field(0).asString();
    if (cfops.isEmpty())
        return false;
    dialogs::error(S("Atenção! Encontramos CFOPs no registros do tipo 88 - Subtipo 23 - Anexo II com o campo "
                     "\"Operação ST DIEF\" sem preenchimento! Por favor, verifique os códigos (")
                       + cfops + QStringLiteral(")"),
                   this);
    return true;
}

// Opens the queries of the file's records. They are closed first so that none keeps the rows of an
// earlier run, and the branch list is loaded before the first open.
void TF_ExportacaoDIEF::AbreConsultasDIEF()
{
    // The order of this list matters: annex III stands first because the parameter of 88-10 asks
    // whether that query is empty, which can be answered only once it is open. It is not the order
    // in which the records are written.
    db::Query* registros[] = {Q_88_Subtipo21_A3, Q_88_Subtipo23_A2, Q_88_Subtipo10, Q_88_Subtipo11,
                              Q_88_Subtipo18,    Q_88_Subtipo19,    Q_88_Subtipo20};
    for (db::Query* q : registros)
        q->close();
    CarregaFiliaisClausulaIN();
    const QDate inicio = m_periodo->fieldByName(QStringLiteral("DATA_INICIAL")).asDate();
    const QDate fim = m_periodo->fieldByName(QStringLiteral("DATA_FINAL")).asDate();
    for (db::Query* q : {Q_88_Subtipo13, Q_88_Subtipo14, Q_88_Subtipo15, Q_Soma14, Q_Soma15})
        q->close();
    for (db::Query* q : registros) {
        if (q == Q_88_Subtipo18) {
            // The previous year's records open between 88-11 and 88-18.
            for (db::Query* a : {Q_88_Subtipo13, Q_88_Subtipo14, Q_88_Subtipo15}) {
                abreAnoAnterior(*a);
            }
        }
        // Parameters are filled by name, ignoring case, so one loop serves queries that declare
        // different sets. A parameter with any other name is not set here, so a new name in one of
        // these files needs a branch of its own.
        for (db::Param& p : q->params()) {
            const QString nome = p.name().toLower();
            if (nome == QLatin1String("codigo_empresa") || nome == QLatin1String("codigo_empresa_gia"))
                p.setAsInteger(codigoEmpresa());
            else if (nome == QLatin1String("apuracao") || nome == QLatin1String("id_apuracao_icms"))
                p.setAsInteger(idApuracao());
            else if (nome == QLatin1String("data_inicial"))
                p.setAsDate(inicio);
            else if (nome == QLatin1String("data_final"))
                p.setAsDate(fim);
            else if (nome == QLatin1String("anexo_iii"))
                // 88-10 flags a period without annex III lines.
                p.setAsInteger(Q_88_Subtipo21_A3->isEmpty() ? 1 : 0);
        }
        q->open();
    }
    // The totals belong to records 8814 and 8815, whose lines end with them.
    abreAnoAnterior(*Q_Soma14);
    abreAnoAnterior(*Q_Soma15);
}

// Writes one line per row through GravaLinhaArquivo, giving it the full number of fields; a query
// without rows adds no line.
void TF_ExportacaoDIEF::GravaLinhasConsultaDIEF(db::Query& q, textfile::TaxFile& f)
{
    try {
        for (q.first(); !q.eof(); q.next())
            GravaLinhaArquivo(q, q.fieldCount(), QString(), f, 0);
    } catch (const db::Abort&) {
        // An Abort passes unchanged, so that a failure already reported does not get a second
        // message from FalhaConsultaDIEF.
        throw;
    } catch (const std::exception& e) {
        FalhaConsultaDIEF(e);
    }
}

// A record that cannot be read would leave a declaration without it, which the state takes as
// complete: the run stops here, nothing is stored or stamped and no success is shown.
void TF_ExportacaoDIEF::FalhaConsultaDIEF(const std::exception& e)
{
    dialogs::show(dialogs::Kind::Error, QStringLiteral("Falha na geração do Arquivo DIEF: ") + QString::fromUtf8(e.what()),
                  dialogs::Ok, {}, this);
    // Ends the run by exception: GeraArquivoDIEF discards the file on an Abort, and
    // B_VisualizaClick rolls back the transaction it began.
    db::abort();
}

// The column V_VALUE of every row of the query, from the first, one after the other.
QString TF_ExportacaoDIEF::ConcatenaCampoConsulta(db::Query& q)
{
    // Nothing is put between the values or padded, so the width of each field must come from the
    // query: rows "0100" and "0250" give "01000250". No rows give an empty text.
    QString texto;
    for (q.first(); !q.eof(); q.next())
        texto += q.fieldByName(QStringLiteral("V_VALUE")).asString();
    return texto;
}

// Writes the file in record order from queries that AbreConsultasDIEF has already opened, then
// stores the same bytes with the period and closes the file. The callback confirma is handed to
// that close and carries the commit of the run.
void TF_ExportacaoDIEF::GeraArquivoDIEF(const QString& caminho, const std::function<void()>& confirma)
{
    textfile::TaxFile f;
    // A failed run leaves no file that could be taken for a declaration.
    const auto falha = [&f](const std::exception& e) {
        // Discards first and then always throws, so nothing after a call to it runs. The text of
        // the original exception is kept behind a common prefix.
        f.discard();
        throw std::runtime_error(
            (QStringLiteral("Houve uma falha na geração do Arquivo DIEF: ") + QString::fromUtf8(e.what())).toStdString());
    };
    try {
        f.open(caminho);
        GravaLinhasConsultaDIEF(*Q_88_Subtipo10, f);
        GravaLinhasConsultaDIEF(*Q_88_Subtipo11, f);
        // This record has no query behind it: the line is the four-character type followed by 42
        // zeros, 46 characters in all.
        f.writeLine(QStringLiteral("8812") + QString(42, u'0'));
        if (cbxGeraDados->isChecked()) {
            QString total;
            // The total is repeated by the query in V_TOTAL, so the first row is enough. With no
            // rows there is no field to read, and the line ends without a total.
            if (!Q_88_Subtipo13->isEmpty()) {
                Q_88_Subtipo13->first();
                total = Q_88_Subtipo13->fieldByName(QStringLiteral("V_TOTAL")).asString();
            }
            f.writeLine(QStringLiteral("8813") + ConcatenaCampoConsulta(*Q_88_Subtipo13) + total);
            // Unlike 8813, records 8814 and 8815 take their totals from separate queries, joined
            // after the values of the codes.
            f.writeLine(QStringLiteral("8814") + ConcatenaCampoConsulta(*Q_88_Subtipo14) + ConcatenaCampoConsulta(*Q_Soma14));
            f.writeLine(QStringLiteral("8815") + ConcatenaCampoConsulta(*Q_88_Subtipo15) + ConcatenaCampoConsulta(*Q_Soma15));
        } else {
            // Without the previous year's data the lines carry zeros for 10 expense and 3 stock
            // codes and their totals.
            f.writeLine(QStringLiteral("8813") + QString(154, u'0'));
            f.writeLine(QStringLiteral("8814") + QString(56, u'0'));
            f.writeLine(QStringLiteral("8815") + QString(56, u'0'));
        }
        GravaLinhasConsultaDIEF(*Q_88_Subtipo18, f);
        GravaLinhasConsultaDIEF(*Q_88_Subtipo19, f);
        GravaLinhasConsultaDIEF(*Q_88_Subtipo20, f);
        GravaLinhasConsultaDIEF(*Q_88_Subtipo21_A3, f);
        GravaLinhasConsultaDIEF(*Q_88_Subtipo23_A2, f);
        // Flushed before writtenBytes is read below, so that the stored copy is taken after the
        // last line has been written out.
        f.flush();
    } catch (const db::Abort&) {
        // The exception goes on as an Abort, not as a runtime_error, because whoever raised it has
        // already told the clerk.
        f.discard();
        throw;
    } catch (const std::exception& e) {
        falha(e);
    }
    // The bytes stored with the period and its stamps belong to the run's transaction, which
    // commits once the file is in place: a file that cannot be put there leaves the period row
    // as it was (rolled back), and a commit that fails puts the previous file back.
    const auto semCarimbo = [this] {
        // The state is tested because a failure can come before the edit begins, for instance
        // while the bytes are being stored, and there is then no edit to cancel.
        if (m_periodo->state() == db::DataSetState::Edit)
            m_periodo->cancel();
    };
    try {
        // Stored ahead of the file's close, so that a database error here is met while the file
        // can still be discarded.
        GravaArquivoDIEFApuracao(f.writtenBytes());
        m_periodo->edit();
        m_periodo->fieldByName(QStringLiteral("USUARIO_GERACAO_DIEF")).setAsString(UsuarioAtual());
        m_periodo->fieldByName(QStringLiteral("DATA_GERACAO_DIEF")).setAsDateTime(DataServidor());
        f.close(confirma);
    } catch (const textfile::IoError& e) {
        semCarimbo();
        // No discard is needed before this call, since falha does it. Only file errors get the
        // generation prefix; the handler below lets the others keep their type for the caller.
        falha(e);
    } catch (...) {
        semCarimbo();
        f.discard();
        throw;
    }
}

// Stores the file's exact bytes under the period's id. It uses the same connection as the run, so
// a rollback of the run takes the stored copy back too.
void TF_ExportacaoDIEF::GravaArquivoDIEFApuracao(const QByteArray& conteudo)
{
    db::Query grava(database(), sqlText(QStringLiteral("declarations/dief/Q_GravaArquivoDIEF.sql")));
    grava.paramByName(QStringLiteral("ARQUIVO")).setAsBytes(conteudo);
    grava.paramByName(QStringLiteral("ID_APURACAO_ICMS")).setAsInteger(idApuracao());
    grava.execSql();
}

// Returns true when the responsible's CPF or CNPJ, phone and state can go to the file. The three
// are optional, and an empty one passes; the name is checked by the caller. The first failing
// check decides the single message and the field that gets the focus.
bool TF_ExportacaoDIEF::ValidaResponsavel()
{
    // A proposal taken from an earlier period or the fiscal-year configuration passed no mask.
    dbeUF->setText(dbeUF->text().trimmed().toUpper());
    const QString cpf = dbeCpf->text().trimmed();
    QString digitos = cpf;
    // Punctuation is dropped before the check: "111.222.333-44" is tested as "11122233344". The
    // field itself keeps what the clerk typed.
    digitos.remove(QRegularExpression(QStringLiteral("[./-]")));
    const QString fone = QString(dbeTelefone->text()).remove(QRegularExpression(QStringLiteral("[() -]")));
    QLineEdit* campo = nullptr;
    const char* mensagem = nullptr;
    // The check digits and the states are the database's own (tresk.cpf_valido/cnpj_valido,
    // tresk.codigo_uf_ibge); the file's field takes digits only.
    auto confere = [this](const char* sql, const QString& valor) {
        // A null answer from the database converts to false and so counts as a refusal.
        return database().selectValue(QString::fromLatin1(sql), {{QStringLiteral("valor"), valor}}).toBool();
    };
    // The digits are tested first, so a text with letters is refused without asking the database.
    // Either kind of number is accepted, a person's CPF or a company's CNPJ.
    if (!cpf.isEmpty()
        && (!QRegularExpression(QStringLiteral("^[0-9]+$")).match(digitos).hasMatch()
            || !confere("select tresk.cpf_valido(:valor) or tresk.cnpj_valido(:valor)", digitos))) {
        campo = dbeCpf;
        mensagem = "CPF/CNPJ do responsável inválido. Por favor, verifique!";
    } else if (!fone.isEmpty() && (!QRegularExpression(QStringLiteral("^[0-9]{10,12}$")).match(fone).hasMatch())) {
        campo = dbeTelefone;
        mensagem = "Telefone do responsável inválido: informe o DDD e o número, somente com dígitos. "
                   "Por favor, verifique!";
    } else if (!dbeUF->text().isEmpty()
               && !confere("select tresk.codigo_uf_ibge(:valor) is not null", dbeUF->text())) {
        campo = dbeUF;
        mensagem = "UF do responsável inválida. Por favor, verifique!";
    }
    if (!campo)
        return true;
    dialogs::warning(S(mensagem), this);
    campo->setFocus();
    return false;
}

// Runs the whole generation in a fixed order: check the responsible, store the answers, run the
// two checks on the documents, open the record queries, write the file, commit. The checks on the
// responsible come before any transaction, so a refusal there changes nothing in the database.
void TF_ExportacaoDIEF::B_VisualizaClick()
{
    TF_Print_Form5::B_VisualizaClick();
    const QString caminho = m_caminho;
    if (dbeContador->text().trimmed().isEmpty()) {
        dialogs::warning(S("É necessário informar o responsável. Por favor, verifique!"), this);
        dbeContador->setFocus();
        return;
    }
    if (!ValidaResponsavel())
        return;
    // The answers stored first stay when the CNPJ or the CFOP check refuses the run (the next
    // opening proposes them again); a failure later on undoes them with the rest, so the period
    // row is left as it was.
    // Every read of the run sees one picture of the database (the answers, the checks and the
    // records agree on the documents whatever other sessions commit meanwhile).
    db::Connection& conn = database();
    // When the caller already has a transaction open, this method neither commits nor rolls back;
    // it works inside it, without a picture of its own, and leaves its end to the caller.
    const bool transacao = !conn.inTransaction();
    std::optional<efd::FotografiaDaExecucao> fotografia;
    try {
        // Tries the update at most five times. The answers are the first write of the picture, so
        // starting over loses no other work.
        for (int tentativa = 1;; ++tentativa) {
            if (transacao)
                fotografia.emplace(conn, db::Connection::Picture::OnFailure::Rollback);
            try {
                AtualizaDIEF();
                break;
            } catch (const db::Error& e) {
                // Another session changed the period row since the picture began (the update
                // waited for it): a new picture, which sees that change, writes over it.
                if (!fotografia || e.sqlState() != QLatin1String("40001") || tentativa == 5)
                    throw;
                // PostgreSQL accepts no further statements in a failed transaction, so it is
                // rolled back before the loop begins a new picture on the same connection.
                conn.rollback();
                fotografia.reset();
            }
        }
        // No message waits for the clerk inside the run's picture: the checks' refusals commit the
        // answers before they are shown, a failure later on undoes them first.
        using Fim = efd::MensagemForaDaFotografia::Fim;
        std::unique_ptr<efd::MensagemForaDaFotografia> mensagens;
        if (fotografia)
            mensagens = std::make_unique<efd::MensagemForaDaFotografia>(conn, Fim::Commit);
        const std::vector<CnpjComLetras> cnpjs = CnpjsComLetras();
        // No return follows this call, so the run stops at this point only through an exception
        // from it.
        if (!cnpjs.empty())
            recusaCnpjsComLetras(cnpjs, QStringLiteral("campo CNPJ do registro 88, subtipo 10"),
                                 QStringLiteral("campo CPF/CNPJ do registro 88, subtipo 23"), QStringLiteral("DIEF"));
        if (ValidaRegistro88Subtipo23()) {
            // The message has been shown by the check itself. The message guard is released before
            // the picture is ended, and the method leaves without a file and without the success
            // message.
            mensagens.reset();
            if (fotografia)
                fotografia->encerra();
            return;
        }
        // Released explicitly because the assignment below would build the second guard before
        // destroying the first, and two with opposite endings would exist at once.
        mensagens.reset();
        if (fotografia)
            mensagens = std::make_unique<efd::MensagemForaDaFotografia>(conn, Fim::Rollback);
        try {
            AbreConsultasDIEF();
        } catch (const db::Abort&) {
            // An Abort is already the end of the run; other errors from opening a query become the
            // same message and Abort as a record that cannot be read.
            throw;
        } catch (const std::exception& e) {
            FalhaConsultaDIEF(e);
        }
        // The commit is passed in as a callback so that GeraArquivoDIEF can hand it to the file's
        // close. In a caller's transaction the callback does nothing.
        GeraArquivoDIEF(caminho, [&] {
            if (fotografia)
                fotografia->encerra();
        });
        mensagens.reset();
    } catch (...) {
        // Asks whether a transaction is still open because a message shown on the way may already
        // have ended it. A transaction that belongs to the caller is left untouched.
        if (transacao && conn.inTransaction())
            conn.rollback();
        throw;
    }
    // Reached only after the file was closed without an exception, and with the run's own
    // transaction ended, so the clerk can leave the message open without holding it.
    dialogs::show(dialogs::Kind::Information, QStringLiteral("Arquivo DIEF gerado com sucesso!"), dialogs::Ok,
                  S("Exportação DIEF"), this);
}

} // namespace fiscal
