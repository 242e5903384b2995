/*
 * Builds and runs the window that edits one adjustment line of a tax apportionment, along with the
 * reimbursements, documents and additional information attached to an ICMS line. The line is not
 * copied: the fields are bound to the current row of the opening list's MainTable, and the history
 * lookup fills the legal basis and sub-item beside them. The constructor binds the fields and
 * picks the SQL by kind and group, FormShow then opens the attached lists and locks what may not
 * change, and FormClose drops unsaved edits. Attached rows carry the line's id, so the line has to
 * be stored before a reimbursement is added.
 */
#include "ApuracaoICMSInserirCadHistorico.h"
#include "ApuracaoComum.h"

#include "ApuracaoICMSCadHistorico.h"
#include "ApuracaoICMSInserirDocumentos.h"
#include "ApuracaoICMSInserirInfoAdicional.h"
#include "ApuracaoIcmsIPI.h"
#include "ApuracaoIcmsIPIDetalhe.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dbctrls/DbControls.h"
#include "dialogs/Dialogs.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DbGrid.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

#include <initializer_list>
#include <vector>

namespace fiscal {

using namespace apuracao;

TF_ApuracaoICMSInserirCadHistorico* F_ApuracaoICMSInserirCadHistorico = nullptr;

namespace {

// Folder of this window's SQL texts, shared by sql() and the editaEmCache calls, so a query and
// its update statements are looked up in the same place.
const QString pasta = QStringLiteral("ApuracaoICMSInserirCadHistorico");

// For example, sql("Q_Documentos") loads
// "apportionment/ApuracaoICMSInserirCadHistorico/Q_Documentos.sql".
QString sql(const QString& name) { return sqlText(QStringLiteral("apportionment/%1/%2.sql").arg(pasta, name)); }

// The field name is read as Latin-1 and the title as UTF-8, so accents belong in titulo only.
struct ColunaGrade {
    const char* campo;
    const char* titulo;
    int largura;
};

// A grid's columns, each named after the grid and its field.
std::vector<grid::Column> colunas(const QString& grade, std::initializer_list<ColunaGrade> lista)
{
    std::vector<grid::Column> cols;
    for (const ColunaGrade& l : lista) {
        grid::Column c;
        c.objectName = grade + QString::fromLatin1(l.campo);
        c.fieldName = QString::fromLatin1(l.campo);
        c.caption = QString::fromUtf8(l.titulo);
        c.width = l.largura;
        cols.push_back(c);
    }
    return cols;
}

// A decimal text ("7.40", "2.1") in ten-thousandths, exactly; 0 for an empty text.
qint64 decimosMilesimos(const QString& texto)
{
    // Works on the digits rather than through a double, so that "7.40" gives exactly 74000 and the
    // comparison with whole sub-item codes cannot miss by a rounding error.
    QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    // The sign is taken off before the split because a whole part of "-0" would convert to plain 0
    // and lose it: "-0.5" has to give -5000, not 5000.
    const bool negativo = t.startsWith(u'-');
    if (negativo || t.startsWith(u'+'))
        t = t.mid(1);
    const int ponto = t.indexOf(u'.');
    const QString inteira = ponto < 0 ? t : t.left(ponto);
    QString fracao = ponto < 0 ? QString() : t.mid(ponto + 1);
    // Zeros are added on the right and the text is cut at four digits, so "1" counts as 1000 and
    // "40" as 4000; digits past the fourth are dropped, not rounded.
    fracao = (fracao + QStringLiteral("0000")).left(4);
    // toLongLong gives 0 for a part that is empty or not a number, so ".5" becomes 5000 and no
    // error is raised. For "2.1" the sum is 2 * 10000 + 1000 = 21000.
    const qint64 v = inteira.toLongLong() * 10000 + fracao.toLongLong();
    return negativo ? -v : v;
}

// Builds, runs and frees one record window on a query of this window, whatever happens.
template <class Janela, class Acao> void comJanela(Janela*& global, QWidget* owner, Acao acao)
{
    // Declared before limpa, so it is destroyed after it: the global is already null when the
    // window goes, both on a normal return and when acao throws.
    std::unique_ptr<Janela> janela(new Janela(owner));
    global = janela.get();
    struct Limpa {
        Janela*& global;
        ~Limpa() { global = nullptr; }
    } limpa{global};
    acao(*janela);
}

// Hands back the pointer it was given with its own type, so a widget can be created, named and
// stored in one expression.
template <class W> W* nomeia(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QToolButton* botao(const char* nome, const char* texto, const char* dica, QWidget* parent)
{
    auto* b = nomeia(new QToolButton(parent), nome);
    b->setText(QString::fromUtf8(texto));
    b->setToolTip(QString::fromUtf8(dica));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

// Takes the sub-item in hundredths, as B_AdicionaClick computes it: 2.10 arrives as 210 and gives
// "Q26", 7.40 arrives as 740 and gives "Q28". An empty result means the sub-item takes no
// reimbursement, and the caller then cancels the entry. The note label on the reimbursement page
// repeats this list for the user, so the two must change together.
QString TabelaRessarcimento(qint64 s)
{
    switch (s) {
    case 218: case 219: case 704: case 705: case 706: case 707: case 729: case 730: return QStringLiteral("Q25");
    case 210: case 211: return QStringLiteral("Q26");
    case 701: case 702: return QStringLiteral("Q27");
    case 220: case 221: case 223: case 740: case 741: case 744: case 745: return QStringLiteral("Q28");
    default: return {};
    }
}

// The owner must exist and have its MainTable, since both are used at once. The fields are built
// first, then the three attached queries, then the pages that show them; the SQL that depends on
// the kind and group is chosen last. Nothing is opened here: FormShow does that for the line being
// edited.
TF_ApuracaoICMSInserirCadHistorico::TF_ApuracaoICMSInserirCadHistorico(TF_ApuracaoICMSCadHistorico* owner,
                                                                       const QString& Tipo, const QString& Detalhe,
                                                                       int CodigoEmpresa, int IdApuracao)
    : TF_DetailGrid5(owner), m_lista(owner)
{
    setObjectName(QStringLiteral("F_ApuracaoICMSInserirCadHistorico"));
    setWindowTitle(QStringLiteral("Detalhes ") + Detalhe);
    vDetalhe = Detalhe;
    vTipoApuracao = Tipo;
    vCodigoEmpresa = CodigoEmpresa;
    vIdApuracao = IdApuracao;
    // The list's own dataset. Everything typed in the line fields goes straight to the list's
    // current row, which is why FormClose has to cancel a pending edit.
    db::Query& linha = *owner->MainTable;

    // Created without SQL because the legal basis and sub-item fields below must bind to it, while
    // its text depends on the kind and group worked out further down. The unique_ptr owns the
    // query; Q_Historico is the plain pointer used everywhere else.
    m_historico = std::make_unique<db::Query>(database());
    Q_Historico = m_historico.get();
    Q_Historico->objectName = QStringLiteral("Q_Historico");

    // Line fields.
    auto* campos = new QWidget(clientArea());
    auto* g = new QGridLayout(campos);
    lblCodigo = nomeia(new QLabel(QStringLiteral("Código"), campos), "lblCodigo");
    auto* codigo = new TDBEditF(campos);
    edt_Codigo = nomeia(codigo, "edt_Codigo");
    edt_Codigo->setDataField(&linha, QStringLiteral("Código"));
    edt_Codigo->onExit = [this](dbctrls::DbEdit&) { edt_CodigoExit(); };
    // F3 is the only key acted on here; it ends up as a click on b_Historico.
    codigo->onKeyDown = [this](int key) {
        if (key != Qt::Key_F3)
            return false;
        edt_CodigoKeyDown(key);
        return true;
    };
    b_Historico = botao("b_Historico", "...", "Pesquisa o histórico", campos);
    connect(b_Historico, &QToolButton::clicked, this, [this] { guarded(this, [this] { b_HistoricoClick(); }); });
    lblFundamentacao = nomeia(new QLabel(QStringLiteral("Fundamentação Legal"), campos), "lblFundamentacao");
    txtFundamentacao = nomeia(new dbctrls::DbText(campos), "txtFundamentacao");
    txtFundamentacao->setDataField(Q_Historico, QStringLiteral("Descrição Fundamentação Legal"));
    txtFundamentacao->setWordWrap(true);
    lblObservacao = nomeia(new QLabel(QStringLiteral("Observação"), campos), "lblObservacao");
    dbm_Observacao = nomeia(new dbctrls::DbMemo(campos), "dbm_Observacao");
    dbm_Observacao->setDataField(&linha, QStringLiteral("Observação"));
    dbm_Observacao->setMaximumHeight(70);
    lblValor = nomeia(new QLabel(QStringLiteral("Valor"), campos), "lblValor");
    edt_Valor = nomeia(new dbctrls::DbEdit(campos), "edt_Valor");
    edt_Valor->setDataField(&linha, QStringLiteral("Valor"));
    // Lets eventFilter see the focus entering this field, which is what triggers edt_ValorEnter;
    // edtCodAjuste is watched in the same way.
    edt_Valor->installEventFilter(this);
    lblCodAjuste = nomeia(new QLabel(QStringLiteral("Código Ajuste"), campos), "lblCodAjuste");
    edtCodAjuste = nomeia(new dbctrls::DbEdit(campos), "edtCodAjuste");
    edtCodAjuste->setDataField(&linha, QStringLiteral("CODIGO_AJUSTE"));
    edtCodAjuste->setToolTip(QStringLiteral("Código do ajuste da apuração e dedução, conforme a tabela 5.1.1 de Códigos "
                                            "de Ajustes da Apuração do ICMS"));
    edtCodAjuste->installEventFilter(this);
    edtCodAjuste->onExit = [this](dbctrls::DbEdit&) { edtCodAjusteExit(); };
    lblSubItem = nomeia(new QLabel(QStringLiteral("SubItem"), campos), "lblSubItem");
    txtSubItem = nomeia(new dbctrls::DbText(campos), "txtSubItem");
    txtSubItem->setDataField(Q_Historico, QStringLiteral("Código SubItem"));
    g->addWidget(lblCodigo, 0, 0);
    g->addWidget(edt_Codigo, 0, 1);
    g->addWidget(b_Historico, 0, 2);
    g->addWidget(lblFundamentacao, 1, 0);
    g->addWidget(txtFundamentacao, 1, 1, 1, 3);
    g->addWidget(lblObservacao, 2, 0);
    g->addWidget(dbm_Observacao, 2, 1, 1, 3);
    g->addWidget(lblValor, 3, 0);
    g->addWidget(edt_Valor, 3, 1);
    g->addWidget(lblCodAjuste, 4, 0);
    g->addWidget(edtCodAjuste, 4, 1);
    g->addWidget(lblSubItem, 4, 2);
    g->addWidget(txtSubItem, 4, 3);
    lblIndBeneficio = nomeia(new QLabel(QStringLiteral("Ind. Benefício"), campos), "lblIndBeneficio");
    cmbIndBeneficio = nomeia(new dbctrls::DbComboBox(campos), "cmbIndBeneficio");
    // IND_BENEFICIO of the EFD from layout 021 (LC 214/2025, art. 385).
    cmbIndBeneficio->addItems({QStringLiteral("0 - Não é benefício oneroso que repercute"),
                               QStringLiteral("1 - Art. 385, V, \"a\", da LC 214/2025"),
                               QStringLiteral("2 - Art. 385, V, \"b\", da LC 214/2025"),
                               QStringLiteral("3 - Art. 385, V, \"c\", da LC 214/2025"),
                               QStringLiteral("9 - Repercute, outros casos")});
    // Runs parallel to the items above: the entry at one position is what gets stored for the text
    // at the same position. The last item is at index 4 but stores "9", so the index itself cannot
    // serve as the value, and a new item needs its value at the same place.
    cmbIndBeneficio->values = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("9")};
    cmbIndBeneficio->setToolTip(QStringLiteral("Indicador de benefício fiscal do lançamento (IND_BENEFICIO), que o EFD a "
                                               "partir do leiaute 021 informa nos registros E111 e E220; sugerido pelo "
                                               "código de ajuste"));
    // Qt sends activated only for a choice made by the user, not when the value is set from code.
    // The suggestion written by edtCodAjusteExit therefore does not count as a choice.
    connect(cmbIndBeneficio, &QComboBox::activated, this, [this](int) { m_beneficioEscolhido = true; });
    g->addWidget(lblIndBeneficio, 5, 0);
    g->addWidget(cmbIndBeneficio, 5, 1, 1, 3);
    clientLayout()->addWidget(campos);
    // These start hidden and are shown further down for the kinds that use them: the adjustment
    // code and sub-item for all but IPI, the indicator only when MostraBeneficio says so.
    for (QWidget* w : {static_cast<QWidget*>(lblCodAjuste), static_cast<QWidget*>(edtCodAjuste),
                       static_cast<QWidget*>(lblSubItem), static_cast<QWidget*>(txtSubItem),
                       static_cast<QWidget*>(lblIndBeneficio), static_cast<QWidget*>(cmbIndBeneficio)})
        w->hide();
    FirstTabField = edt_Codigo;

    // What an ICMS line carries.
    GroupBox1 = nomeia(new QGroupBox(QStringLiteral("Informações"), clientArea()), "GroupBox1");
    auto* caixa = new QVBoxLayout(GroupBox1);
    PGC_Informacoes = nomeia(new QTabWidget(GroupBox1), "PGC_Informacoes");
    caixa->addWidget(PGC_Informacoes);
    clientLayout()->addWidget(GroupBox1, 1);

    m_ressarcimento = std::make_unique<db::Query>(database(), sql(QStringLiteral("Q_Ressarcimento")));
    Q_Ressarcimento = m_ressarcimento.get();
    Q_Ressarcimento->objectName = QStringLiteral("Q_Ressarcimento");
    // Posting a record only leaves it pending in the query; armazena is what applies it.
    Upd_Ressarcimento = editaEmCache(*Q_Ressarcimento, pasta, QStringLiteral("Upd_Ressarcimento"));
    Q_Ressarcimento->afterInsert = [this](db::Query&) { Q_RessarcimentoAfterInsert(); };
    Q_Ressarcimento->afterOpen = [this](db::Query&) { Q_RessarcimentoAfterOpen(); };
    // The three handlers have to be in place before FormShow opens the query, as afterOpen sets
    // the grid's columns, and an insert gets its key and line id in afterInsert.
    Q_Ressarcimento->beforePost = [this](db::Query&) { Q_RessarcimentoBeforePost(); };

    m_documentos = std::make_unique<db::Query>(database(), sql(QStringLiteral("Q_Documentos")));
    Q_Documentos = m_documentos.get();
    DS_Documentos = Q_Documentos;
    Q_Documentos->objectName = QStringLiteral("Q_Documentos");
    UPD_Documentos = editaEmCache(*Q_Documentos, pasta, QStringLiteral("UPD_Documentos"));
    Q_Documentos->afterInsert = [this](db::Query&) { Q_DocumentosAfterInsert(); };
    // The line id is filled in on every open, so any close and open of this query, such as the one
    // editaDocumentos makes, reads the current line without the caller setting the parameter.
    Q_Documentos->beforeOpen = [this](db::Query&) { Q_DocumentosBeforeOpen(); };
    Q_Documentos->beforePost = [this](db::Query&) { Q_DocumentosBeforePost(); };

    m_adicional = std::make_unique<db::Query>(database(), sql(QStringLiteral("Q_Adicional")));
    Q_Adicional = m_adicional.get();
    DS_Adicional = Q_Adicional;
    Q_Adicional->objectName = QStringLiteral("Q_Adicional");
    UPD_Adicional = editaEmCache(*Q_Adicional, pasta, QStringLiteral("UPD_Adicional"));
    Q_Adicional->afterInsert = [this](db::Query&) { Q_AdicionalAfterInsert(); };

    // Reimbursement page.
    tsRessarcimento = nomeia(new QWidget(PGC_Informacoes), "tsRessarcimento");
    {
        auto* v = new QVBoxLayout(tsRessarcimento);
        auto* barra = new QHBoxLayout();
        B_Adiciona = botao("B_Adiciona", "Adiciona", "Inclui Ressarcimento", tsRessarcimento);
        B_Exclui = botao("B_Exclui", "Exclui", "Exclui Ressarcimento", tsRessarcimento);
        B_GravaRessarcimento = botao("B_GravaRessarcimento", "Grava", "Gravar Ressarcimento", tsRessarcimento);
        connect(B_Adiciona, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_AdicionaClick(); }); });
        connect(B_Exclui, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_ExcluiClick(); }); });
        connect(B_GravaRessarcimento, &QToolButton::clicked, this,
                [this] { guarded(this, [this] { B_GravaRessarcimentoClick(); }); });
        barra->addWidget(B_Adiciona);
        barra->addWidget(B_Exclui);
        barra->addWidget(B_GravaRessarcimento);
        barra->addStretch(1);
        v->addLayout(barra);
        auto* f = new QGridLayout();
        // Puts the label at col and its field at col + 1, so callers pass 0 or 2 to get two pairs
        // side by side.
        auto campo = [&](const char* nome, const char* rotulo, const char* campoBd, int lin, int col) {
            auto* e = nomeia(new dbctrls::DbEdit(tsRessarcimento), nome);
            e->setDataField(Q_Ressarcimento, QString::fromLatin1(campoBd));
            f->addWidget(new QLabel(QString::fromUtf8(rotulo), tsRessarcimento), lin, col);
            f->addWidget(e, lin, col + 1);
            return e;
        };
        edt_IE = campo("edt_IE", "I.E.", "IE", 0, 0);
        edt_NF = campo("edt_NF", "Nota Fiscal", "NOTA_FISCAL", 0, 2);
        edt_NF->setMaxLength(6);
        dte_Inicial = nomeia(new TDBDateEdit(tsRessarcimento), "dte_Inicial");
        dte_Inicial->setDataField(Q_Ressarcimento, QStringLiteral("DATA_INICIAL"));
        dte_Final = nomeia(new TDBDateEdit(tsRessarcimento), "dte_Final");
        dte_Final->setDataField(Q_Ressarcimento, QStringLiteral("DATA_FINAL"));
        f->addWidget(new QLabel(QStringLiteral("Data Inicial"), tsRessarcimento), 1, 0);
        f->addWidget(dte_Inicial, 1, 1);
        f->addWidget(new QLabel(QStringLiteral("Data Final"), tsRessarcimento), 1, 2);
        f->addWidget(dte_Final, 1, 3);
        edt_CodAutorizacao = campo("edt_CodAutorizacao", "Código Autorização", "CODIGO_AUTORIZACAO", 2, 0);
        edt_ValorRessarcimento = campo("edt_ValorRessarcimento", "Valor", "VALOR", 2, 2);
        v->addLayout(f);
        DBGrid1 = new grid::DbGrid(grid::GridStyle::Plain, QStringLiteral("DBGrid1"), tsRessarcimento);
        // VALOR must stay the last column: both the format set below and Q_RessarcimentoAfterOpen
        // reach it through cols.back().
        std::vector<grid::Column> cols = colunas(QStringLiteral("DBGrid1"), {
            {"IE", "I.E.", 120},
            {"NOTA_FISCAL", "Nota Fiscal", 80},
            {"DATA_INICIAL", "Data", 80},
            {"CODIGO_AUTORIZACAO", "Código Autorização", 140},
            {"VALOR", "Valor", 90}});
        cols.back().displayFormat = QStringLiteral(",0.00");
        DBGrid1->setColumns(cols);
        DBGrid1->setDataSet(Q_Ressarcimento);
        v->addWidget(DBGrid1, 1);
        auto* nota = nomeia(new QLabel(QStringLiteral("Q25: subitens 2.18, 2.19, 7.04, 7.05, 7.06, 7.07, 7.29 e 7.30 | "
                                                      "Q26: 2.10 e 2.11 | Q27: 7.01 e 7.02 | "
                                                      "Q28: 2.20, 2.21, 2.23, 7.40, 7.41, 7.44 e 7.45"),
                                       tsRessarcimento),
                            "lblNotaRessarcimento");
        nota->setWordWrap(true);
        v->addWidget(nota);
    }
    PGC_Informacoes->addTab(tsRessarcimento, QStringLiteral("Ressarcimento"));

    // Additional information page.
    tsInfoAdicional = nomeia(new QWidget(PGC_Informacoes), "tsInfoAdicional");
    {
        auto* v = new QVBoxLayout(tsInfoAdicional);
        auto* barra = new QHBoxLayout();
        B_AddInfo = botao("B_AddInfo", "Adiciona", "Adiciona Informação Adicional", tsInfoAdicional);
        B_AlteraInfo = botao("B_AlteraInfo", "Altera", "Altera Informação Adicional", tsInfoAdicional);
        B_ExcluiInfo = botao("B_ExcluiInfo", "Exclui", "Exclui Informação Adicional", tsInfoAdicional);
        connect(B_AddInfo, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_AddInfoClick(); }); });
        connect(B_AlteraInfo, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_AlteraInfoClick(); }); });
        connect(B_ExcluiInfo, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_ExcluiInfoClick(); }); });
        barra->addWidget(B_AddInfo);
        barra->addWidget(B_AlteraInfo);
        barra->addWidget(B_ExcluiInfo);
        barra->addStretch(1);
        v->addLayout(barra);
        CXG_InfoAdicionalDBTableView1 = new grid::DbGrid(
            grid::GridStyle::TableView, QStringLiteral("CXG_InfoAdicionalDBTableView1"), tsInfoAdicional);
        std::vector<grid::Column> cols = colunas(QStringLiteral("CXG_InfoAdicionalDBTableView1"), {
            {"DOCUMENTO_ARRECADACAO", "Documento Arrecadação", 140},
            {"NUMERO_PROCESSO", "Número Processo", 120},
            {"ORIGEM_PROCESSO", "Origem Processo", 90},
            {"DESCRICAO", "Descrição", 250}});
        CXG_InfoAdicionalDBTableView1->setColumns(cols);
        CXG_InfoAdicionalDBTableView1->setDataSet(Q_Adicional);
        // Rows change only through the separate entry window; a double click in the grid leads
        // there by way of the B_AlteraInfo button.
        CXG_InfoAdicionalDBTableView1->setReadOnly(true);
        connect(CXG_InfoAdicionalDBTableView1, &grid::DbGrid::cellDoubleClicked, this,
                [this](int, int) { guarded(this, [this] { CXG_InfoAdicionalDBTableView1CellDblClick(); }); });
        v->addWidget(CXG_InfoAdicionalDBTableView1, 1);
    }
    PGC_Informacoes->addTab(tsInfoAdicional, QStringLiteral("Informações Adicionais"));

    // Documents page.
    tsDocumentos = nomeia(new QWidget(PGC_Informacoes), "tsDocumentos");
    {
        auto* v = new QVBoxLayout(tsDocumentos);
        auto* barra = new QHBoxLayout();
        B_AddDoc = botao("B_AddDoc", "Adiciona", "Adiciona Documento", tsDocumentos);
        B_AlteraDoc = botao("B_AlteraDoc", "Altera", "Altera Documento", tsDocumentos);
        B_RemoveDoc = botao("B_RemoveDoc", "Remove", "Remove Documento", tsDocumentos);
        connect(B_AddDoc, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_AddDocClick(); }); });
        connect(B_AlteraDoc, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_AlteraDocClick(); }); });
        connect(B_RemoveDoc, &QToolButton::clicked, this, [this] { guarded(this, [this] { B_RemoveDocClick(); }); });
        barra->addWidget(B_AddDoc);
        barra->addWidget(B_AlteraDoc);
        barra->addWidget(B_RemoveDoc);
        barra->addStretch(1);
        v->addLayout(barra);
        cxGridDocumentosDBTableView1 = new grid::DbGrid(grid::GridStyle::TableView,
                                                        QStringLiteral("cxGridDocumentosDBTableView1"), tsDocumentos);
        std::vector<grid::Column> cols = colunas(QStringLiteral("cxGridDocumentosDBTableView1"), {
            {"NUMERO_DOCUMENTO", "Documento", 90},
            {"DESC_TIPO", "Tipo", 70},
            {"COD_MODELO", "Modelo", 60},
            {"SERIE", "Série", 50},
            {"EMISSAO", "Emissão", 80},
            {"ID_ENTIDADE_EMITENTE", "Emitente", 70},
            {"RAZAO_SOCIAL", "Razão Social", 220}});
        cxGridDocumentosDBTableView1->setColumns(cols);
        cxGridDocumentosDBTableView1->setDataSet(Q_Documentos);
        cxGridDocumentosDBTableView1->setReadOnly(true);
        connect(cxGridDocumentosDBTableView1, &grid::DbGrid::cellDoubleClicked, this,
                [this](int, int) { guarded(this, [this] { cxGridDocumentosDBTableView1CellDblClick(); }); });
        v->addWidget(cxGridDocumentosDBTableView1, 1);
    }
    PGC_Informacoes->addTab(tsDocumentos, QStringLiteral("Documentos"));

    // The code check and the search by kind and group.
    const TipoApuracaoHistorico tipo = TipoApuracaoDe(vTipoApuracao);
    const bool ipi = tipo == TipoApuracaoHistorico::IPI;
    const QString extra = QStringLiteral("Valores recolhidos ou a recolher extra-apuração");
    // The extra-apportionment group is recognised by its text in the list's title and is not
    // considered for IPI.
    const bool grupoExtra = !ipi && vDetalhe.contains(extra);
    // The order matters: the extra-apportionment test comes before the ICMS one, so such a list
    // uses Q_Historico_ICMS_Extra whether its kind is ICMS or not. Every kind left over uses
    // Q_Historico_ST.
    if (ipi)
        SQLHistorico = sql(QStringLiteral("Q_Historico_IPI"));
    else if (grupoExtra)
        SQLHistorico = sql(QStringLiteral("Q_Historico_ICMS_Extra"));
    else if (tipo == TipoApuracaoHistorico::ICMS)
        SQLHistorico = sql(QStringLiteral("Q_Historico_ICMS"));
    else
        SQLHistorico = sql(QStringLiteral("Q_Historico_ST"));
    // Whichever text was chosen has to take the parameters TIPO, ESTORNO and ID_HISTORICO, because
    // edt_CodigoExit fills all three without looking at the kind.
    Q_Historico->setSql(SQLHistorico);
    if (!ipi)
        for (QWidget* w : {static_cast<QWidget*>(lblCodAjuste), static_cast<QWidget*>(edtCodAjuste),
                           static_cast<QWidget*>(lblSubItem), static_cast<QWidget*>(txtSubItem)})
            w->setVisible(true);
    const bool beneficio = MostraBeneficio();
    // The combo is bound only for lines that have the indicator; for the others it stays unbound
    // as well as hidden.
    if (beneficio) {
        cmbIndBeneficio->setDataField(&linha, QStringLiteral("IND_BENEFICIO"));
        lblIndBeneficio->setVisible(true);
        cmbIndBeneficio->setVisible(true);
    }
    // A line is written or deleted only while its period is open as stored when the save acts
    // (another session may have closed it since the list was opened).
    OnCommit = [this, beneficio](bool excluindo) {
        // The period check runs first, so a refusal stops the save before gravaBeneficio writes
        // anything.
        if (m_lista)
            m_lista->TravaPeriodoAberto();
        // Only an indicator the user picked becomes the code's new suggestion. One that was merely
        // suggested, or belongs to a line being deleted, is not written back.
        if (beneficio && !excluindo && m_beneficioEscolhido)
            gravaBeneficio();
    };

    // Ties the wording found in the list's title to the TIPO and ESTORNO the code check uses and
    // to the condition of the search.
    struct Grupo {
        const char* texto;
        const char* tipo;
        int estorno;
        const char* condicao; // the codes the search offers
    };
    // The first entry whose text occurs in vDetalhe wins. "Deduções" must remain at index 5, which
    // the IPI default below refers to by number. In the extra-apportionment entry the search
    // offers types 'D' and 'E' while vTipo becomes "D" alone.
    static const Grupo grupos[] = {
        {"Outros Débitos", "D", 0, "TIPO = 'D' AND ESTORNO = 0"},
        {"Valores recolhidos ou a recolher extra-apuração", "D", 0,
         "TIPO IN ('D', 'E') AND ESTORNO = 0 AND COALESCE(EXTRA_APURACAO, 0) = 1"},
        {"Estorno de Créditos", "C", 1, "TIPO = 'C' AND ESTORNO = 1"},
        {"Outros Créditos", "C", 0, "TIPO = 'C' AND ESTORNO = 0"},
        {"Estorno de Débitos", "D", 1, "TIPO = 'D' AND ESTORNO = 1"},
        {"Deduções", "E", 0, "TIPO = 'E' AND ESTORNO = 0"},
    };
    const Grupo* escolhido = nullptr;
    for (const Grupo& gr : grupos) {
        if (ipi && QString::fromUtf8(gr.texto) == extra)
            continue;
        if (vDetalhe.contains(QString::fromUtf8(gr.texto))) {
            escolhido = &gr;
            break;
        }
    }
    // An IPI title that names none of the usable groups, including one with the
    // extra-apportionment text skipped above, is treated as "Deduções": vTipo "E" and vEstorno 0.
    // For other kinds no match leaves SQLConsulta unset, and b_HistoricoClick then offers no
    // search.
    if (!escolhido && ipi)
        escolhido = &grupos[5];
    if (escolhido) {
        vTipo = QString::fromLatin1(escolhido->tipo);
        vEstorno = escolhido->estorno;
        const QString condicao = QString::fromLatin1(escolhido->condicao);
        // Turns each character into a quoted item for the IN list: "23" becomes '2', '3' and "0"
        // becomes '0'. For IPI the text is empty, and the IPI search does not use it.
        QStringList letras;
        for (QChar c : ApuracoesDoTipo(vTipoApuracao))
            letras << u'\'' + QString(c) + u'\'';
        const QString apuracoes = letras.join(QStringLiteral(", "));
        // A state is two letters; anything else (no state) matches no code.
        static const QRegularExpression sigla(QStringLiteral("^[A-Z]{2}$"));
        // The state goes into the SQL as text, not as a parameter, so its form is checked before
        // it is used. IPI codes do not depend on a state, so the list is not asked for one.
        QString uf = ipi ? QString() : owner->UFDaTabela();
        if (!sigla.match(uf).hasMatch())
            uf.clear();
        // For an ICMS "Outros Débitos" list of state SP the condition reads TIPO = 'D' AND ESTORNO
        // = 0 AND EFD_GIA = 1, and the usual code must be blank or start with 'SP' followed by
        // '0'. The outer parentheses keep the OR from letting blank codes of other groups through.
        // The arg call binds to the last literal only, so %1 and %2 are replaced nowhere else.
        SQLConsulta = ipi ? QStringLiteral("SELECT ID_HISTORICO_IPI AS \"Código\", DESCRICAO AS \"Descrição\", "
                                           "DESCRICAO_FUNDAMENTACAO_LEGAL AS \"Descrição Fundamentação Legal\", "
                                           "CODIGO_SUBITEM AS \"Código SubItem\" FROM TRESK_FIS.HISTORICO_IPI WHERE ")
                                + condicao
                          : QStringLiteral("SELECT ID_HISTORICO_ICMS AS \"Código\", DESCRICAO AS \"Descrição\", "
                                           "DESCRICAO_FUNDAMENTACAO_LEGAL AS \"Descrição Fundamentação Legal\", "
                                           "CODIGO_SUBITEM AS \"Código SubItem\" FROM TRESK_FIS.HISTORICO_ICMS WHERE ")
                                + condicao + QStringLiteral(" AND EFD_GIA = 1")
                                // the histories of the codes the save takes: the state's table
                                // for the kind (a history without its usual code is offered too)
                                + QStringLiteral(" AND (NULLIF(TRIM(CODIGO_AJUSTE), '') IS NULL OR "
                                                 "(SUBSTR(CODIGO_AJUSTE, 1, 2) = '%1' AND "
                                                 "SUBSTR(CODIGO_AJUSTE, 3, 1) IN (%2)))")
                                      .arg(uf, apuracoes);
    }
    resize(699, 606);
}

TF_ApuracaoICMSInserirCadHistorico::~TF_ApuracaoICMSInserirCadHistorico()
{
    // The exit handlers capture this window and use its queries, which are destroyed before the
    // child widgets are. They are dropped here, while both still exist, so that a field losing
    // focus during teardown does not reach a freed query.
    dbctrls::dropExitHandlers(this);
    // Cleared only when it still points here, so destroying this window does not wipe a pointer
    // that already refers to another one.
    if (F_ApuracaoICMSInserirCadHistorico == this)
        F_ApuracaoICMSInserirCadHistorico = nullptr;
}

db::Query& TF_ApuracaoICMSInserirCadHistorico::Linha() const { return *m_lista->MainTable; }

bool TF_ApuracaoICMSInserirCadHistorico::EhICMS() const
{
    return TipoApuracaoDe(vTipoApuracao) == TipoApuracaoHistorico::ICMS;
}

bool TF_ApuracaoICMSInserirCadHistorico::MostraCodigoAjuste() const
{
    return TipoApuracaoDe(vTipoApuracao) != TipoApuracaoHistorico::IPI;
}

// Called from the constructor, which works because m_lista is set in the initialiser list.
bool TF_ApuracaoICMSInserirCadHistorico::MostraBeneficio() const { return m_lista->TemBeneficio(); }

void TF_ApuracaoICMSInserirCadHistorico::edtCodAjusteExit()
{
    // The code's setting is only a suggestion: it fills the indicator of a line of an open month
    // whose code is typed or corrected, unless the clerk chose the indicator in this edit; a
    // closed month's lines keep what they were filed with.
    db::Query& t = Linha();
    // Null for the kinds whose lines have no such field; the test below then ends the handler.
    db::Field* beneficio = t.findField(QStringLiteral("IND_BENEFICIO"));
    const QString codigo = t.fieldByName(QStringLiteral("CODIGO_AJUSTE")).asString();
    // The last comparison keeps a mere pass through the field from changing anything: FormShow
    // stores the line's code in m_codigoDoBeneficio, so the indicator is looked up only once the
    // code differs from it.
    if (!beneficio || !db::editing(t) || m_mesFechado || m_beneficioEscolhido || codigo == m_codigoDoBeneficio)
        return;
    // Remembered before the lookup, so leaving the field again with the same code does not query
    // or overwrite a second time.
    m_codigoDoBeneficio = codigo;
    db::Query q(database(), sql(QStringLiteral("BeneficioDoCodigo")));
    q.objectName = QStringLiteral("QryBeneficioDoCodigo");
    q.paramByName(QStringLiteral("CODIGO_AJUSTE")).setAsString(codigo);
    q.open();
    beneficio->setAsString(q.field(0).asString());
}

void TF_ApuracaoICMSInserirCadHistorico::gravaBeneficio()
{
    // The line keeps what it was stored with; the indicator the clerk chose becomes the code's
    // suggestion for the lines entered from now on.
    db::Query& t = Linha();
    const db::Field* beneficio = t.findField(QStringLiteral("IND_BENEFICIO"));
    const QString codigo = t.fieldByName(QStringLiteral("CODIGO_AJUSTE")).asString();
    // Without an indicator or with a blank code there is nothing to remember, and the code's
    // earlier suggestion stays as it was.
    if (!beneficio || beneficio->isNull() || codigo.trimmed().isEmpty())
        return;
    db::Query q(database(), sql(QStringLiteral("GravaBeneficio")));
    q.objectName = QStringLiteral("QryGravaBeneficio");
    q.paramByName(QStringLiteral("CODIGO_AJUSTE")).setAsString(codigo);
    q.paramByName(QStringLiteral("IND_BENEFICIO")).setAsString(beneficio->asString());
    q.execSql();
}

// The id the attached rows refer to. It is 0 when the list is not open or its kind has no
// ID_APURACAO_ICMS_ITEM field, so 0 stands for no ICMS line.
double TF_ApuracaoICMSInserirCadHistorico::idLinha() const
{
    db::Field* f = Linha().findField(QStringLiteral("ID_APURACAO_ICMS_ITEM"));
    return f && Linha().active() ? f->asFloat() : 0;
}

bool TF_ApuracaoICMSInserirCadHistorico::BuscaOrigemItem(double idItem)
{
    db::Query q(database(), sql(QStringLiteral("BuscaOrigemItem")));
    q.objectName = QStringLiteral("QryOrigemItem");
    q.paramByName(QStringLiteral("ID_APURACAO_ICMS_ITEM")).setAsFloat(idItem);
    q.open();
    // An item that is not found counts as true, so a line not yet stored still shows the
    // additional information and documents pages. Only an origin of "U" hides them.
    return q.isEmpty() || q.field(0).asString() != QLatin1String("U");
}

void TF_ApuracaoICMSInserirCadHistorico::FormCreate()
{
    TF_DetailGrid5::FormCreate();
    PGC_Informacoes->setCurrentIndex(0);
}

// Reads the id with fieldByName, so it is meant for ICMS lines only, as FormShow calls it. A new
// line may pass a null id on to the first two queries.
void TF_ApuracaoICMSInserirCadHistorico::abreListasDaLinha()
{
    const QVariant id = Linha().fieldByName(QStringLiteral("ID_APURACAO_ICMS_ITEM")).value();
    // Closed before the parameter changes, so the next open reads the rows of the current line.
    // Q_Documentos is left out of the loop because its beforeOpen handler supplies the id.
    for (db::Query* q : {Q_Ressarcimento, Q_Adicional}) {
        q->close();
        q->paramByName(QStringLiteral("ID_APURACAO_ICMS_ITEM")).setValue(id);
        q->open();
    }
    Q_Documentos->close();
    Q_Documentos->open();
}

// The window serves one line after another, so everything a previous locked line disabled is
// enabled first and the locks for this line come last. In between, the state used for the
// indicator's suggestion is reset: the code the line came with, whether it is a stored line of a
// closed period, and that nothing has been chosen yet. A line still being inserted does not count
// as one of a closed period here.
void TF_ApuracaoICMSInserirCadHistorico::FormShow()
{
    for (QWidget* w : {static_cast<QWidget*>(edt_Codigo), static_cast<QWidget*>(edt_Valor),
                       static_cast<QWidget*>(edtCodAjuste), static_cast<QWidget*>(dbm_Observacao),
                       static_cast<QWidget*>(cmbIndBeneficio)})
        w->setEnabled(true);
    dbm_Observacao->setReadOnly(false);
    m_codigoDoBeneficio = Linha().active() ? Linha().fieldByName(QStringLiteral("CODIGO_AJUSTE")).asString() : QString();
    // A stored line of a closed month keeps the indicator it was filed with, whatever code is typed.
    m_mesFechado = Linha().active() && Linha().state() != db::DataSetState::Insert
        && m_lista->ApuracaoEstaFechada(m_lista->PeriodoDaLista(), m_lista->vCodigoEmpresa);
    m_beneficioEscolhido = false;
    Grava1->setEnabled(true);
    TF_DetailGrid5::FormShow();
    // Run once by hand so that the legal basis and sub-item belong to this line; B_AdicionaClick
    // later takes the sub-item from this lookup.
    edt_CodigoExit();
    foca(edt_Codigo);

    db::Query& t = Linha();
    // Lines of other kinds have no attached lists, so the window shrinks to the fields alone and
    // none of the three queries is opened.
    if (!EhICMS()) {
        GroupBox1->hide();
        PGC_Informacoes->hide();
        resize(642, 245);
    } else {
        GroupBox1->show();
        PGC_Informacoes->show();
        resize(699, 606);
        const bool detalhes = BuscaOrigemItem(idLinha());
        PGC_Informacoes->setTabVisible(PGC_Informacoes->indexOf(tsInfoAdicional), detalhes);
        PGC_Informacoes->setTabVisible(PGC_Informacoes->indexOf(tsDocumentos), detalhes);
        // Has to come before the locks below: opening the reimbursements runs
        // Q_RessarcimentoAfterOpen, which enables B_Adiciona and B_Exclui and would otherwise
        // reopen them on a locked line.
        abreListasDaLinha();
        // The line can be changed when the list was opened with vParcial 1 or when the line holds
        // no ID_APURACAO_ICMS_ITEM_PARCIAL. A line that does hold one is read-only when seen from
        // any other list.
        if (m_lista->vParcial == 1 || t.fieldByName(QStringLiteral("ID_APURACAO_ICMS_ITEM_PARCIAL")).isNull()) {
            HabilitaControles(this, true);
            B_Grava->setEnabled(true);
            // Must follow HabilitaControles, which has just enabled the whole window; the
            // reimbursement fields open only once B_AdicionaClick starts an entry.
            desabilitaCamposRessarcimento();
        } else {
            HabilitaControles(this, false);
            // Enabled again after the general lock, as the user still needs a way out of the
            // window.
            B_Sair->setEnabled(true);
            B_Grava->setEnabled(false);
            Grava1->setEnabled(false);
        }
    }
    // Checked last and for every kind, so that it overrides the enabling done above: a line marked
    // AUTOMATICO can be read but not changed, even where the partial rule would allow it.
    if (t.fieldByName(QStringLiteral("AUTOMATICO")).asInteger() == 1) {
        HabilitaControles(this, false);
        B_Sair->setEnabled(true);
        for (QWidget* w : {static_cast<QWidget*>(edt_Codigo), static_cast<QWidget*>(edt_Valor),
                           static_cast<QWidget*>(edtCodAjuste), static_cast<QWidget*>(cmbIndBeneficio)})
            w->setEnabled(false);
        B_Grava->setEnabled(false);
        Grava1->setEnabled(false);
        // Readable and scrollable, not changeable.
        dbm_Observacao->setEnabled(true);
        dbm_Observacao->setReadOnly(true);
    }
}

// When the base class refuses the close (caNone), the edit is left untouched and the user carries
// on with it. Otherwise an unsaved edit is cancelled and the list is read again, so it shows what
// is stored.
void TF_ApuracaoICMSInserirCadHistorico::FormClose(TCloseAction& Action)
{
    TF_DetailGrid5::FormClose(Action);
    if (Action == caNone)
        return;
    if (db::editing(Linha()))
        Linha().cancel();
    Linha().close();
    Linha().open();
}

// Looks up the history of the typed code and so refreshes the legal basis and sub-item shown
// beside it. Also called directly by FormShow and after a successful search, when the field has
// not been left.
void TF_ApuracaoICMSInserirCadHistorico::edt_CodigoExit()
{
    db::Query& t = Linha();
    const db::Field& codigo = t.fieldByName(QStringLiteral("Código"));
    // Either an empty text or a null field counts as no code, since the two can differ while the
    // user is typing.
    if (edt_Codigo->text().trimmed().isEmpty() || codigo.isNull()) {
        // Blanks the legal basis and the sub-item.
        Q_Historico->close();
        // The query is run with a null id rather than left closed, so it is open without a history
        // and the bound texts go blank.
        Q_Historico->paramByName(QStringLiteral("TIPO")).setAsString(vTipo);
        Q_Historico->paramByName(QStringLiteral("ESTORNO")).setAsInteger(vEstorno);
        Q_Historico->paramByName(QStringLiteral("ID_HISTORICO")).clear();
        Q_Historico->open();
        return;
    }
    Q_Historico->close();
    // The list's group goes into the lookup together with the code, so the same code can be found
    // from one list and reported as not registered from another.
    Q_Historico->paramByName(QStringLiteral("TIPO")).setAsString(vTipo);
    Q_Historico->paramByName(QStringLiteral("ESTORNO")).setAsInteger(vEstorno);
    Q_Historico->paramByName(QStringLiteral("ID_HISTORICO")).setValue(codigo.value());
    Q_Historico->open();
    // Only warns and returns the focus. The code stays in the line, and this handler does not
    // refuse the save.
    if (Q_Historico->isEmpty()) {
        dialogs::show(dialogs::Kind::Information, QStringLiteral("Histórico não cadastrado."), dialogs::Ok,
                      QStringLiteral("Advertência"), this);
        foca(edt_Codigo);
    }
}

// The button's state is what decides: on a locked line b_Historico is disabled and F3 does
// nothing.
void TF_ApuracaoICMSInserirCadHistorico::edt_CodigoKeyDown(int key)
{
    if (key == Qt::Key_F3 && b_Historico->isEnabled())
        b_Historico->click();
}

void TF_ApuracaoICMSInserirCadHistorico::b_HistoricoClick()
{
    foca(edt_Codigo);
    // SQLConsulta is empty when the constructor found no group for the list; there is then nothing
    // to search in.
    if (!F_PesquisaGlobal5 || SQLConsulta.isEmpty())
        return;
    const QVariant escolhido = F_PesquisaGlobal5->Open(SQLConsulta, 1, 3, 2, pgWordSearch);
    // Setting the field from code is not the same as leaving it, so the lookup is run here
    // whenever poeEscolhido reports that the choice was taken.
    if (poeEscolhido(Linha(), QStringLiteral("Código"), escolhido))
        edt_CodigoExit();
}

// Changes the "Valor" column of the list's grid, not anything in this window. A grid without that
// column, or one that already has the format, is left alone, so repeated focus changes do not set
// the columns again.
void TF_ApuracaoICMSInserirCadHistorico::edt_ValorEnter()
{
    const int c = m_lista->dbgrid_Pricipal->findColumn(QStringLiteral("Valor"));
    if (c < 0 || m_lista->dbgrid_Pricipal->column(c).displayFormat == QLatin1String("0.00;-0.00"))
        return;
    std::vector<grid::Column> cols = m_lista->dbgrid_Pricipal->columns();
    cols[static_cast<size_t>(c)].displayFormat = QStringLiteral("0.00;-0.00");
    m_lista->dbgrid_Pricipal->setColumns(cols);
}

// Only reacts to the focus and then passes the event on, so the field still handles it in the
// usual way.
bool TF_ApuracaoICMSInserirCadHistorico::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && (o == edt_Valor || o == edtCodAjuste))
        guarded(this, [this] { edt_ValorEnter(); });
    return TF_DetailGrid5::eventFilter(o, e);
}

// Does nothing for a line that is not being edited. Otherwise it saves the line and puts it back
// in edit, so the user can go on in the same window. If the save throws, the exception also leaves
// B_AdicionaClick, and no entry is inserted for an unsaved line.
void TF_ApuracaoICMSInserirCadHistorico::GravaLinhaSeEmEdicao()
{
    if (!db::editing(Linha()))
        return;
    ExecutaOnExit();
    Grava();
    Linha().edit();
}

void TF_ApuracaoICMSInserirCadHistorico::armazena(db::Query& q) { aplicaAlteracoes(q); }

// The normal state of the reimbursement fields: they are closed at the start and again after each
// entry is saved, cancelled or deleted.
void TF_ApuracaoICMSInserirCadHistorico::desabilitaCamposRessarcimento()
{
    for (QWidget* w : {static_cast<QWidget*>(edt_IE), static_cast<QWidget*>(edt_NF),
                       static_cast<QWidget*>(dte_Inicial), static_cast<QWidget*>(dte_Final),
                       static_cast<QWidget*>(edt_CodAutorizacao), static_cast<QWidget*>(edt_ValorRessarcimento)})
        habilitaCampo(w, false);
}

// Fits the reimbursement page to one table. With adicao false, after an open, only the grid's
// columns change. With adicao true there must be a record being inserted, because the entry fields
// are opened too and the values the table does not use are cleared from that record.
void TF_ApuracaoICMSInserirCadHistorico::aplicaTabelaRessarcimento(const QString& tabela, bool adicao)
{
    struct Regra {
        const char* tabela;
        const char* titulo; // null: unchanged
        bool ie, nf, data, autorizacao; // columns shown and, on add, fields enabled (dates: both)
    };
    // For example, "Q26" shows registration, invoice, date and value and hides the authorisation
    // code, while "Q28" shows just the authorisation code and the value. The value belongs to
    // every table, so it has no flag.
    static const Regra regras[] = {
        {"Q25", "I.E.", true, false, false, false},
        {"Q26", "I.E.Substituído", true, true, true, false},
        {"Q27", "I.E.Substituído", true, true, false, false},
        {"Q28", nullptr, false, false, false, true},
    };
    const Regra* r = nullptr;
    for (const Regra& x : regras)
        if (tabela == QLatin1String(x.tabela))
            r = &x;
    // Works on a copy that takes effect only with setColumns; a return added before that call
    // would lose the changes.
    std::vector<grid::Column> cols = DBGrid1->columns();
    auto mostra = [&](const char* campo, bool v) {
        const int c = DBGrid1->findColumn(QString::fromLatin1(campo));
        if (c >= 0)
            cols[static_cast<size_t>(c)].visible = v;
    };
    if (!r) {
        // After open: no entry or another value hides every column; on add only "Valor" stays.
        for (const char* campo : {"IE", "NOTA_FISCAL", "DATA_INICIAL", "CODIGO_AUTORIZACAO"})
            mostra(campo, false);
        mostra("VALOR", adicao);
        DBGrid1->setColumns(cols);
        return;
    }
    // The result of findColumn is used unchecked here, so the grid must keep its IE column. For
    // "Q28" the caption stays as it was, which does not show because that table hides the column.
    if (r->titulo)
        cols[static_cast<size_t>(DBGrid1->findColumn(QStringLiteral("IE")))].caption = QString::fromUtf8(r->titulo);
    mostra("IE", r->ie);
    mostra("NOTA_FISCAL", r->nf);
    mostra("DATA_INICIAL", r->data);
    mostra("CODIGO_AUTORIZACAO", r->autorizacao);
    mostra("VALOR", true);
    DBGrid1->setColumns(cols);
    // What follows writes to the current record, and after a plain open there is none being
    // inserted.
    if (!adicao)
        return;
    habilitaCampo(edt_IE, r->ie);
    habilitaCampo(edt_NF, r->nf);
    habilitaCampo(dte_Inicial, r->data);
    habilitaCampo(dte_Final, r->data);
    habilitaCampo(edt_CodAutorizacao, r->autorizacao);
    habilitaCampo(edt_ValorRessarcimento, true);
    db::Query& q = *Q_Ressarcimento;
    // Clears what the insert filled in beforehand: Q_RessarcimentoAfterInsert gives every new
    // entry the period's dates, and for "Q25", "Q27" and "Q28" they must not be stored.
    if (!r->nf)
        q.fieldByName(QStringLiteral("NOTA_FISCAL")).clear();
    if (!r->data) {
        q.fieldByName(QStringLiteral("DATA_INICIAL")).clear();
        q.fieldByName(QStringLiteral("DATA_FINAL")).clear();
    }
    if (!r->autorizacao)
        q.fieldByName(QStringLiteral("CODIGO_AUTORIZACAO")).clear();
    // B_AdicionaClick put the focus on edt_IE, which this table has just disabled.
    if (tabela == QLatin1String("Q28"))
        foca(edt_CodAutorizacao);
}

void TF_ApuracaoICMSInserirCadHistorico::B_AdicionaClick()
{
    // Reset first, so that a line without a history does not reuse the sub-item of the previous
    // click.
    CodSubItem = 0;
    // Ten-thousandths divided by 100 give the hundredths TabelaRessarcimento expects: "7.40" is
    // 74000 and becomes 740, "2.1" is 21000 and becomes 210.
    if (Q_Historico->active() && !Q_Historico->isEmpty())
        CodSubItem = decimosMilesimos(Q_Historico->fieldByName(QStringLiteral("Código SubItem")).rawText()) / 100;
    if (CodSubItem == 0) {
        dialogs::show(dialogs::Kind::Error, QStringLiteral("Não existe SubItem para ressarcimento!"), dialogs::Ok, {},
                      this);
        return;
    }
    // Enabled before foca, as a disabled field cannot take the focus.
    habilitaCampo(edt_IE, true);
    habilitaCampo(edt_ValorRessarcimento, true);
    foca(edt_IE);
    // The entry refers to a stored line.
    GravaLinhaSeEmEdicao();
    // An entry still open is posted before Tipo_Tabela changes below. The beforePost handler
    // writes Tipo_Tabela into the record, so posting later would give the earlier entry the new
    // one's table.
    if (db::editing(*Q_Ressarcimento))
        Q_Ressarcimento->post();
    Q_Ressarcimento->insert();
    const QString tabela = TabelaRessarcimento(CodSubItem);
    // The sub-item exists but takes no reimbursement: the columns other than the value are hidden,
    // the record just inserted is cancelled and the fields are closed again.
    if (tabela.isEmpty()) {
        aplicaTabelaRessarcimento(QString(), true);
        Q_Ressarcimento->cancel();
        desabilitaCamposRessarcimento();
        return;
    }
    // Kept for Q_RessarcimentoBeforePost, which stores it in the entry when it is posted.
    Tipo_Tabela = tabela;
    aplicaTabelaRessarcimento(tabela, true);
}

// Gives the new entry its key from the sequence and links it to the line, which B_AdicionaClick
// has saved by then. The dates are proposed from the period open in the main apportionment window;
// without one they stay blank. aplicaTabelaRessarcimento clears them again for tables that take no
// dates.
void TF_ApuracaoICMSInserirCadHistorico::Q_RessarcimentoAfterInsert()
{
    db::Query& q = *Q_Ressarcimento;
    q.fieldByName(QStringLiteral("ID_RESSARCIMENTO")).setAsFloat(ProximoSequencial(QStringLiteral("TRESK_FIS.SQ_RESSARCIMENTO")));
    q.fieldByName(QStringLiteral("ID_APURACAO_ICMS_ITEM")).setAsFloat(idLinha());
    if (F_ApuracaoIcmsIPI && F_ApuracaoIcmsIPI->MainTable->active() && !F_ApuracaoIcmsIPI->MainTable->isEmpty()) {
        db::Query& periodo = *F_ApuracaoIcmsIPI->MainTable;
        q.fieldByName(QStringLiteral("DATA_INICIAL")).setValue(periodo.fieldByName(QStringLiteral("DATA_INICIAL")).value());
        q.fieldByName(QStringLiteral("DATA_FINAL")).setValue(periodo.fieldByName(QStringLiteral("DATA_FINAL")).value());
    }
}

void TF_ApuracaoICMSInserirCadHistorico::Q_RessarcimentoBeforePost()
{
    // An entry changed in the grid keeps its own table when no entry was added here.
    if (!Tipo_Tabela.isEmpty())
        Q_Ressarcimento->fieldByName(QStringLiteral("TIPO_TABELA")).setAsString(Tipo_Tabela);
}

void TF_ApuracaoICMSInserirCadHistorico::B_GravaRessarcimentoClick()
{
    foca(DBGrid1);
    if (db::editing(*Q_Ressarcimento)) {
        // Clicking a tool button does not by itself take the focus from a field, so text just
        // typed may not have reached the record. Each field is committed explicitly before the
        // post.
        for (dbctrls::DbEdit* e : {edt_IE, edt_NF, edt_CodAutorizacao, edt_ValorRessarcimento})
            e->commit();
        dte_Inicial->commit();
        dte_Final->commit();
        Q_Ressarcimento->post();
    }
    // Outside the editing test on purpose: an entry posted earlier, for instance by a second click
    // on B_Adiciona, is still pending and is stored now.
    if (Q_Ressarcimento->updatesPending())
        armazena(*Q_Ressarcimento);
    desabilitaCamposRessarcimento();
}

void TF_ApuracaoICMSInserirCadHistorico::B_ExcluiClick()
{
    if (!Q_Ressarcimento->active() || Q_Ressarcimento->isEmpty())
        return;
    // An entry not posted yet exists only in the open record, so cancelling it is enough and
    // nothing has to be applied.
    if (Q_Ressarcimento->state() == db::DataSetState::Insert) {
        Q_Ressarcimento->cancel();
        desabilitaCamposRessarcimento();
        return;
    }
    Q_Ressarcimento->deleteRecord();
    armazena(*Q_Ressarcimento);
    desabilitaCamposRessarcimento();
    // Read again so that the columns follow the entries left: Q_RessarcimentoAfterOpen takes the
    // table from the current one, or hides every column when the list is empty.
    Q_Ressarcimento->close();
    Q_Ressarcimento->open();
}

void TF_ApuracaoICMSInserirCadHistorico::Q_RessarcimentoAfterOpen()
{
    // The registration takes digits only: the GIA reads it as a number.
    Q_Ressarcimento->fieldByName(QStringLiteral("IE")).editMask = QStringLiteral("999.999.999.999");
    // The grid has one set of columns for all its rows, so the table of the row current after the
    // open decides what is shown.
    const QString tabela = Q_Ressarcimento->isEmpty()
        ? QString()
        : Q_Ressarcimento->fieldByName(QStringLiteral("TIPO_TABELA")).asString();
    aplicaTabelaRessarcimento(tabela, false);
    // Fetched again rather than reused, as aplicaTabelaRessarcimento has just replaced the
    // columns; an older copy would bring hidden ones back.
    std::vector<grid::Column> cols = DBGrid1->columns();
    cols.back().displayFormat = QStringLiteral(",0.00");
    DBGrid1->setColumns(cols);
    B_Adiciona->setEnabled(true);
    B_Exclui->setEnabled(true);
}

// Starts a document as an entry dated today, linked to the current line. TIPO and DESC_TIPO are
// set as a pair because the grid shows only the description.
void TF_ApuracaoICMSInserirCadHistorico::Q_DocumentosAfterInsert()
{
    db::Query& q = *Q_Documentos;
    q.fieldByName(QStringLiteral("ID_HISTORICO_ICMS_DOC")).setAsFloat(ProximoSequencial(QStringLiteral("TRESK_FIS.SQ_HIST_ICMS_DOCS")));
    q.fieldByName(QStringLiteral("ID_APURACAO_ICMS_ITEM")).setAsFloat(idLinha());
    q.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("E"));
    q.fieldByName(QStringLiteral("DESC_TIPO")).setAsString(QStringLiteral("Entrada"));
    q.fieldByName(QStringLiteral("EMISSAO")).setAsDate(QDate::currentDate());
}

void TF_ApuracaoICMSInserirCadHistorico::Q_DocumentosBeforeOpen()
{
    Q_Documentos->paramByName(QStringLiteral("ID_APURACAO_ICMS_ITEM")).setAsFloat(idLinha());
}

// Checks the required fields one after another, and recusa gives up the post at the first that
// fails, so the user sees one message at a time.
void TF_ApuracaoICMSInserirCadHistorico::Q_DocumentosBeforePost()
{
    db::Query& q = *Q_Documentos;
    auto recusa = [this](const char* texto) {
        dialogs::show(dialogs::Kind::Warning, QString::fromUtf8(texto), dialogs::Ok, {}, this);
        db::abort();
    };
    const db::Field& numero = q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO"));
    if (numero.isNull() || numero.asFloat() <= 0)
        recusa("O Número do Documento é obrigatório e/ou não pode ser zero.");
    if (q.fieldByName(QStringLiteral("MODELO")).isNull())
        recusa("Atenção. É obrigatório informar o Modelo do documento. Por Favor, Verifique!");
    if (q.fieldByName(QStringLiteral("ID_ENTIDADE_EMITENTE")).isNull())
        recusa("É obrigatorio informar o Emitente/Destinatário. Por Favor, Verifique!");
    if (q.fieldByName(QStringLiteral("EMISSAO")).isNull())
        recusa("É obrigatório informar a Data de Emissão. Por Favor, Verifique!");
    // Derived again from TIPO at every post, so the description cannot lag behind a changed type:
    // "S" gives "Saída" and anything else, a null included, gives "Entrada".
    q.fieldByName(QStringLiteral("DESC_TIPO"))
        .setAsString(q.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("S") ? QStringLiteral("Saída")
                                                                                           : QStringLiteral("Entrada"));
}

void TF_ApuracaoICMSInserirCadHistorico::Q_AdicionalAfterInsert()
{
    db::Query& q = *Q_Adicional;
    q.fieldByName(QStringLiteral("ID_HIST_ICMS_ADICIONAIS"))
        .setAsFloat(ProximoSequencial(QStringLiteral("TRESK_FIS.SQ_HIST_ICMS_INF_ADICIONAL")));
    q.fieldByName(QStringLiteral("ID_APURACAO_ICMS_ITEM")).setAsFloat(idLinha());
    q.fieldByName(QStringLiteral("ORIGEM_PROCESSO")).setAsInteger(0);
}

namespace {

// The documents window over the line's documents; the list is read again afterwards, also when
// the window failed, so it shows what is stored.
template <class Acao> void editaDocumentos(db::Query* documentos, QWidget* owner, Acao acao)
{
    // Declared before the window is run, so its destructor acts after the window has been freed,
    // whether acao returned or threw.
    struct Reabre {
        db::Query* q;
        ~Reabre()
        {
            // An exception leaving a destructor ends the program, so a failed reopen is swallowed.
            // The list may then stay closed, which is why the change and remove handlers test
            // active() first.
            try {
                q->close();
                q->open();
            } catch (...) {
            }
        }
    } reabre{documentos};
    comJanela(F_ApuracaoICMSInserirDocumentos, owner, acao);
}

} // namespace

// Needs no check for a current row, unlike the change and remove handlers, since adding must work
// on an empty list.
void TF_ApuracaoICMSInserirCadHistorico::B_AddDocClick()
{
    editaDocumentos(Q_Documentos, this, [this](TF_ApuracaoICMSInserirDocumentos& j) { j.NovoRegistro(Q_Documentos); });
}

void TF_ApuracaoICMSInserirCadHistorico::B_AlteraDocClick()
{
    if (!Q_Documentos->active() || Q_Documentos->isEmpty())
        return;
    editaDocumentos(Q_Documentos, this, [this](TF_ApuracaoICMSInserirDocumentos& j) { j.AlteraRegistro(Q_Documentos); });
}

void TF_ApuracaoICMSInserirCadHistorico::B_RemoveDocClick()
{
    if (!Q_Documentos->active() || Q_Documentos->isEmpty())
        return;
    editaDocumentos(Q_Documentos, this, [this](TF_ApuracaoICMSInserirDocumentos& j) { j.ExcluiRegistro(Q_Documentos); });
}

// Goes through the button so that its state applies: click() does nothing on a disabled button, so
// a double click cannot change a document of a locked line.
void TF_ApuracaoICMSInserirCadHistorico::cxGridDocumentosDBTableView1CellDblClick() { B_AlteraDoc->click(); }

// Uses comJanela directly, so Q_Adicional is not reopened when the window ends; the grid goes on
// showing the query the window worked on.
void TF_ApuracaoICMSInserirCadHistorico::B_AddInfoClick()
{
    comJanela(F_ApuracaoICMSInserirInfoAdicional, this,
              [this](TF_ApuracaoICMSInserirInfoAdicional& j) { j.NovoRegistro(Q_Adicional); });
}

void TF_ApuracaoICMSInserirCadHistorico::B_AlteraInfoClick()
{
    if (!Q_Adicional->active() || Q_Adicional->isEmpty())
        return;
    comJanela(F_ApuracaoICMSInserirInfoAdicional, this,
              [this](TF_ApuracaoICMSInserirInfoAdicional& j) { j.AlteraRegistro(Q_Adicional); });
}

void TF_ApuracaoICMSInserirCadHistorico::B_ExcluiInfoClick()
{
    // The window's ExcluiRegistro acts on the current row, so a closed or empty list ends here
    // before any window is created.
    if (!Q_Adicional->active() || Q_Adicional->isEmpty())
        return;
    comJanela(F_ApuracaoICMSInserirInfoAdicional, this,
              [this](TF_ApuracaoICMSInserirInfoAdicional& j) { j.ExcluiRegistro(Q_Adicional); });
}

// As with the documents, a disabled B_AlteraInfo also stops the double click.
void TF_ApuracaoICMSInserirCadHistorico::CXG_InfoAdicionalDBTableView1CellDblClick() { B_AlteraInfo->click(); }

} // namespace fiscal
