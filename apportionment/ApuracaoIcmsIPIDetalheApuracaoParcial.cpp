// The partial-period window: header, the three summaries with their links and payment data, and
// the computation run of a partial period ("&Apurar").
#include "ApuracaoIcmsIPIDetalheApuracaoParcial.h"
#include "ApuracaoComum.h"
#include "LinhasResumo.h"
#include "ApuracaoICMSCadHistorico.h"
#include "Apuracao_icms_ipi.h"
#include "ApuracaoIcmsIPI.h"
#include "ApuracaoIcmsIPIDetalhe.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "grid/Format.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fiscal {

using namespace apuracao;

// Reset by the destructor when it still refers to the window being destroyed, so it is not left
// dangling.
TF_ApuracaoIcmsIPIDetalheApuracaoParcial* F_ApuracaoIcmsIPIDetalheApuracaoParcial = nullptr;

namespace {

QString sql(const char* name) { return sqlText(QStringLiteral("apportionment/%1.sql").arg(QLatin1String(name))); }
QString sqlParcial(const char* name)
{
    // Statements particular to the partial period sit in their own subfolder; sql() reads those
    // kept directly under apportionment. gravaTotaisEstados uses one of each.
    return sqlText(QStringLiteral("apportionment/ApuracaoParcial/%1.sql").arg(QLatin1String(name)));
}
QString n(const char* text) { return QString::fromUtf8(text); }

// Calling edit() is left out when the row is already being edited, so this can follow steps that
// may or may not have ended the edit state.
void poeEmEdicao(db::Query& q)
{
    if (!db::editing(&q))
        q.edit();
}

// Captions, values and links share this fixed height; with the zero vertical spacing of the grids
// it keeps the rows of neighbouring state panels level with each other.
constexpr int alturaLinha = 22;

QString textoValor(db::Query& q, int linha, const QString& campo) { return textoCelula(q, linha, campo); }

QLabel* rotuloLinha(const QString& texto, QWidget* parent)
{
    auto* l = new QLabel(texto, parent);
    l->setFixedHeight(alturaLinha);
    return l;
}

QLabel* rotuloLink(const QString& nome, QWidget* parent)
{
    // The target "#" leads nowhere: it makes QLabel draw a link and emit linkActivated, and the
    // caller connects the action.
    auto* l = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:#0000ff\">Detalhes</a>"), parent);
    l->setObjectName(nome);
    l->setFixedHeight(alturaLinha);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// Returns the pointer with its own type, so a widget can be created, named and assigned in a
// single expression.
template <class W> W* nomeia(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// A state row: caption, field, link (ST name, DIFAL name).
struct LinhaEstado {
    const char* legenda;
    // The DIFAL name comes from a plain text replacement, so the part "icms" must stand where the
    // DIFAL column has "difal": outros_debitos_icms becomes outros_debitos_difal.
    const char* campo; // with "icms"; DIFAL takes "difal" in its place
    // A null link name means that the row has no details link for that tax.
    const char* linkST;
    const char* linkDIFAL;
};
// The order here is the order of the rows in each state panel. The last row is shown for ICMS ST
// alone, because montaPaineis skips its field for DIFAL.
const LinhaEstado linhasEstado[] = {
    {"Por Saídas com Débito de Imposto", "valor_imposto_icms_debito", nullptr, nullptr},
    {"Outros Débitos", "outros_debitos_icms", "lblDetalheDebitosST", "lblDetalheDebitoDIFAL"},
    {"Estorno de Créditos", "estornos_credito_icms", "lblDetalheEstornoCreditoST", "lblDetalheEstornoCreditoDIFAL"},
    {"Total Débito do Imposto", "total_debito_imposto_icms", nullptr, nullptr},
    {"Por Entradas com  Crédito de Imposto", "valor_imposto_icms_credito", nullptr, nullptr},
    {"Outros Créditos", "outros_credito_icms", "lblDetalheCreditosST", "lblDetalheOutrosCreditosDIFAL"},
    {"Estorno de Débitos", "estornos_debito_icms", "lblDetalheEstornoCreditosST", "lblDetalheEstornoDebitoDIFAL"},
    {"Devolução de Notas de Saída", "devolucao_icms", nullptr, nullptr},
    {"Subtotal", "subtotal_icms", nullptr, nullptr},
    {"Saldo Credor do Período Anterior", "saldo_credor_icms", nullptr, nullptr},
    {"Total Crédito do Imposto", "total_credito_imposto_icms", nullptr, nullptr},
    {"Saldo Devedor", "saldo_devedor_icms", nullptr, nullptr},
    {"Deduções", "deducao_icms", "lblDetalheDeducoesST", "lblDetalheDeducoesDIFAL"},
    {"Imposto a Recolher", "imposto_recolher_icms", nullptr, nullptr},
    {"Saldo Credor a Transportar para o Período Seguinte", "saldocr_trans_seguinte_icms", nullptr, nullptr},
    {"Valores recolhidos ou a recolher extra-apuração", "debitos_icms_extra_apuracao", "Lbl_DetalheExtraApuracaoSt",
     nullptr},
};

// Link name -> the adjustment-line window's Tipo and Detalhe.
struct Link {
    // Name of the link label, used as the search key by linkDe; it must match the names given in
    // linhasEstado and in the summary rows.
    const char* nome;
    // Also decides in abreDetalhes which summary is reloaded and whose id is passed on: ST and
    // DIFAL use the state row, other values the partial period itself.
    const char* tipo;
    const char* detalhe;
};
const Link links[] = {
    {"Label15", "ICMS", "Outros Débitos - ICMS"},
    {"Label16", "ICMS", "Estorno de Créditos - ICMS"},
    {"Label1", "ICMS", "Outros Créditos - ICMS"},
    {"Label2", "ICMS", "Estorno de Débitos - ICMS"},
    {"Label10", "ICMS", "Deduções - ICMS"},
    {"Label4", "ICMS", "Valores recolhidos ou a recolher extra-apuração - ICMS"},
    {"Label17", "IPI", "Outros Débitos - IPI"},
    {"Label18", "IPI", "Estorno de Créditos - IPI"},
    {"Label20", "IPI", "Outros Créditos - ICMS IPI"},
    {"Label21", "IPI", "Estorno de Débitos - IPI"},
    {"Label22", "IPI", "Deduções - IPI"},
    {"lblDetalheDebitosST", "ST", "Outros Débitos - ICMS ST"},
    {"lblDetalheEstornoCreditoST", "ST", "Estorno de Créditos - ICMS ST"},
    {"lblDetalheCreditosST", "ST", "Outros Créditos - ICMS ST"},
    {"lblDetalheEstornoCreditosST", "ST", "Estorno de Débitos - ICMS ST"},
    {"lblDetalheDeducoesST", "ST", "Deduções - ICMS ST"},
    {"Lbl_DetalheExtraApuracaoSt", "ST", "Valores recolhidos ou a recolher extra-apuração - ICMS-ST"},
    {"lblDetalheDebitoDIFAL", "DIFAL", "Outros Débitos - DIFAL"},
    {"lblDetalheEstornoCreditoDIFAL", "DIFAL", "Estorno de Créditos - DIFAL"},
    {"lblDetalheOutrosCreditosDIFAL", "DIFAL", "Outros Créditos - DIFAL"},
    {"lblDetalheEstornoDebitoDIFAL", "DIFAL", "Estorno de Débitos - DIFAL"},
    {"lblDetalheDeducoesDIFAL", "DIFAL", "Deduções - DIFAL"},
};
// Searches the table in order and returns the matching row. A name that is not listed falls back
// to the first row, so a link added elsewhere without a row here would open "Outros Débitos -
// ICMS".
const Link& linkDe(const QString& nome)
{
    for (const Link& l : links)
        if (nome == QLatin1String(l.nome))
            return l;
    return links[0];
}

void limpaLayout(QLayout* layout)
{
    // takeAt hands over each item, the trailing stretch included, until the layout is empty. A
    // stretch has no widget, hence the test on item->widget().
    while (QLayoutItem* item = layout->takeAt(0)) {
        // Later: a link of the old panels may be the one whose click reopened the summary.
        if (QWidget* w = item->widget()) {
            // Deletion waits for the event loop, so the old panel is hidden at once to keep it
            // from showing beside the new ones.
            w->hide();
            w->deleteLater();
        }
        // Deleting a layout item does not delete the widget it held, so the panel lives on until
        // its deferred deletion.
        delete item;
    }
}

} // namespace

// ---- Construction ---------------------------------------------------------------------------

TF_ApuracaoIcmsIPIDetalheApuracaoParcial::TF_ApuracaoIcmsIPIDetalheApuracaoParcial(TF_ApuracaoIcmsIPIDetalhe* owner)
    : TF_DetailGrid5(owner), F_Detalhe(owner)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalheApuracaoParcial"));
    setWindowTitle(n("Apuração ICMS e IPI Detalhe - Apuração Parcial"));
    // The partial row belongs to the detail window and is shared with it: edits made here are
    // edits of that window's query.
    MainTable = owner->Q_ApuracaoParcial;

    // m_consultas owns the queries, and the members keep plain pointers to them. These stay valid
    // when the vector grows, because the unique_ptrs move and the queries do not.
    auto nova = [this](const QString& texto, const char* nome) {
        m_consultas.push_back(std::make_unique<db::Query>(database(), texto));
        m_consultas.back()->objectName = QString::fromLatin1(nome);
        return m_consultas.back().get();
    };
    QryResumo = nova(sqlParcial("QryResumo"), "QryResumo");
    QryResumo->afterOpen = [](db::Query&) {};
    Q_TabelaObrigacaoIcms = nova(sql("Q_TabelaObrigacaoIcms"), "Q_TabelaObrigacaoIcms");
    // Builds the two state summaries alike. The partial period's id is bound in beforeOpen, so a
    // plain close and open anywhere in the window follows the current partial row, and afterOpen
    // rebuilds the state panels from the rows just read.
    auto porEstado = [&](const char* nome, bool st) {
        db::Query* q = nova(sqlParcial(nome), nome);
        q->beforeOpen = [this](db::Query& ds) {
            ds.paramByName(QStringLiteral("p_id_apuracao_icms"))
                .setAsFloat(parcial()[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
        };
        gravaPagamentoAoPostar(*q, st);
        q->afterOpen = [this, st](db::Query&) { montaPaineis(st); };
        return q;
    };
    Q_ResumoIcmsST = porEstado("Q_ResumoIcmsST", true);
    Q_ResumoDIFAL = porEstado("Q_ResumoDIFAL", false);

    // The queries have to exist before the controls are built, since the building methods bind
    // fields and lists to them. The header also has to come before FirstTabField, which takes its
    // start date control.
    montaCabecalho();
    auto* resultado = nomeia(new QGroupBox(n("Resultado da Apuração"), clientArea()), "gbResultadoApuracao");
    auto* linha = new QHBoxLayout(resultado);
    // Creates Panel12, which the next lines limit in width and place in the layout.
    montaResumoIcmsIpi(resultado);
    Panel12->setMaximumWidth(680);
    linha->addWidget(Panel12);
    cxPageControl1 = nomeia(new QTabWidget(resultado), "cxPageControl1");
    tbsICMSST = nomeia(new QWidget(), "tbsICMSST");
    tbsDIFAL = nomeia(new QWidget(), "tbsDIFAL");
    Panel23 = montaPaginaEstado(tbsICMSST, true);
    Panel179 = montaPaginaEstado(tbsDIFAL, false);
    cxPageControl1->addTab(tbsICMSST, QStringLiteral("ICMS ST"));
    cxPageControl1->addTab(tbsDIFAL, QStringLiteral("DIFAL"));
    cxPageControl1->setCurrentWidget(tbsICMSST);
    linha->addWidget(cxPageControl1, 1);
    clientLayout()->addWidget(resultado, 1);
    FirstTabField = dtpDataInicial;
    resize(1150, 700);
}

TF_ApuracaoIcmsIPIDetalheApuracaoParcial::~TF_ApuracaoIcmsIPIDetalheApuracaoParcial()
{
    // A pointer already set to another window is left as it is.
    if (F_ApuracaoIcmsIPIDetalheApuracaoParcial == this)
        F_ApuracaoIcmsIPIDetalheApuracaoParcial = nullptr;
    // The controls bound to the summaries go before the summaries do.
    for (QObject* c : clientArea()->children())
        if (c->isWidgetType())
            delete c;
}

// The partial period's row, taken from the detail window at each call instead of being kept here.
db::Query& TF_ApuracaoIcmsIPIDetalheApuracaoParcial::parcial() const { return *F_Detalhe->Q_ApuracaoParcial; }
// The main period's row, the current one of the list window behind the detail window.
db::Query& TF_ApuracaoIcmsIPIDetalheApuracaoParcial::principal() const { return *F_Detalhe->F_Lista->MainTable; }

// Lays out the header in one line. Numbers and dates are bound to the partial row, while the stamp
// of the last run is bound to the main row.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::montaCabecalho()
{
    db::Query* p = F_Detalhe->Q_ApuracaoParcial;
    auto* cabecalho = nomeia(new QFrame(clientArea()), "pnlCabecalho");
    auto* g = new QHBoxLayout(cabecalho);
    auto rotulo = [&](const char* texto) { g->addWidget(new QLabel(n(texto), cabecalho)); };
    auto texto = [&](db::Query* q, const char* campo, const char* nome) {
        auto* t = nomeia(new dbctrls::DbText(cabecalho), nome);
        t->setDataField(q, QString::fromLatin1(campo));
        t->setMinimumWidth(60);
        g->addWidget(t);
        return t;
    };
    rotulo("Apuração Principal");
    lblApuracaoPrincipal = texto(p, "ID_APURACAO_ICMS_PRINCIPAL", "lblApuracaoPrincipal");
    rotulo("Apuração Parcial");
    lblApuracaoParcial = texto(p, "ID_APURACAO_ICMS", "lblApuracaoParcial");
    rotulo("Data Inicial");
    dtpDataInicial = nomeia(new TDBDateEdit(cabecalho), "dtpDataInicial");
    dtpDataInicial->setDataField(p, QStringLiteral("DATA_INICIAL"));
    g->addWidget(dtpDataInicial);
    rotulo("Data Final");
    dtpDataFinal = nomeia(new TDBDateEdit(cabecalho), "dtpDataFinal");
    dtpDataFinal->setDataField(p, QStringLiteral("DATA_FINAL"));
    g->addWidget(dtpDataFinal);
    rotulo("Última apuração");
    // The main period's stamp, which every partial run renews.
    lblDataApuracao = texto(F_Detalhe->F_Lista->MainTable, "DATA_APURACAO", "lblDataApuracao");
    lblUsuarioApuracao = texto(F_Detalhe->F_Lista->MainTable, "USUARIO_APURACAO", "lblUsuarioApuracao");
    btnApurar = nomeia(new QPushButton(n("&Apurar"), cabecalho), "btnApurar");
    btnImprimirApuracao = nomeia(new QPushButton(n("&Imprimir"), cabecalho), "btnImprimirApuracao");
    // Both buttons run their handlers through guarded, as the links of the summaries do, so errors
    // and aborts of the handlers are met in one place.
    connect(btnApurar, &QPushButton::clicked, this, [this] { guarded(this, [this] { btnApurarClick(); }); });
    connect(btnImprimirApuracao, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { btnImprimirApuracaoClick(); }); });
    g->addWidget(btnApurar);
    g->addWidget(btnImprimirApuracao);
    g->addStretch(1);
    clientLayout()->addWidget(cabecalho);
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::montaResumoIcmsIpi(QWidget* area)
{
    // The payment controls are created first, because the loop over linhasResumo further down only
    // places them in the row with the matching caption.
    db::Query* p = F_Detalhe->Q_ApuracaoParcial;
    Panel12 = nomeia(new QFrame(area), "Panel12");
    rcbCodigoObrigacaoIcms = nomeia(new dbctrls::DbLookupCombo(Panel12), "rcbCodigoObrigacaoIcms");
    rcbCodigoObrigacaoIcms->setListSource(Q_TabelaObrigacaoIcms, QStringLiteral("id_tabela_obrigacao_icms"),
                                          QStringLiteral("descricao_obrigacao"));
    rcbCodigoObrigacaoIcms->setDataField(p, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
    dbeCodigoReceita = nomeia(new TDBEditF(Panel12), "dbeCodigoReceita");
    dbeCodigoReceita->setDataField(p, QStringLiteral("CODIGO_RECEITA_EFD"));
    ddeDataVencimentoIcms = nomeia(new TDBDateEdit(Panel12), "ddeDataVencimentoIcms");
    ddeDataVencimentoIcms->setDataField(p, QStringLiteral("DATA_VENCIMENTO_RECOLHER"));

    auto* g = new QGridLayout(Panel12);
    g->setVerticalSpacing(0);
    g->addWidget(rotuloLinha(QStringLiteral("ICMS"), Panel12), 0, 1, 1, 2, Qt::AlignCenter);
    g->addWidget(rotuloLinha(QStringLiteral("IPI"), Panel12), 0, 3, 1, 2, Qt::AlignCenter);
    // Value cells are plain labels filled by a listener on QryResumo, not bound controls.
    auto celula = [&](const char* campo, int linha, int coluna) {
        auto* l = new QLabel(Panel12);
        l->setObjectName(QStringLiteral("cel_") + QLatin1String(campo));
        l->setFixedHeight(alturaLinha);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(95);
        // The listener belongs to the query and may be called after the label is gone; the
        // QPointer turns null then and the update is skipped.
        QPointer<QLabel> alvo(l);
        const QString nome = QString::fromLatin1(campo);
        QryResumo->addListener([alvo, nome](db::Query& ds) {
            // recNo counts from 1 and textoValor from 0, so record 1 is read as row 0.
            if (alvo)
                alvo->setText(textoValor(ds, ds.recNo() - 1, nome));
        });
        g->addWidget(l, linha, coluna);
    };
    auto link = [&](const char* nome, int linha, int coluna) {
        QLabel* l = rotuloLink(QString::fromLatin1(nome), Panel12);
        const QString chave = QString::fromLatin1(nome);
        // The link keeps its name and looks up type and title when clicked, so what it opens is
        // decided by the links table alone.
        connect(l, &QLabel::linkActivated, this, [this, chave] {
            guarded(this, [this, chave] {
                const Link& k = linkDe(chave);
                abreDetalhes(QString::fromLatin1(k.tipo), n(k.detalhe));
            });
        });
        g->addWidget(l, linha, coluna);
    };
    int linha = 1;
    // Grid columns are 0 for the caption, 1 and 2 for the ICMS value and its link, 3 and 4 for the
    // IPI value and its link. Row 0 holds the tax headings, so the data rows start at 1.
    for (const LinhaResumo& r : linhasResumo) {
        g->addWidget(rotuloLinha(QStringLiteral("   ") + n(r.legenda), Panel12), linha, 0);
        const QString legenda = n(r.legenda);
        // A row without an ICMS field is told by its caption. The text must equal the one in
        // linhasResumo letter by letter, accents included; after a change on one side alone, the
        // row would show its caption without the control.
        if (r.icms)
            celula(r.icms, linha, 1);
        else if (legenda == n("Código Obrigação"))
            g->addWidget(rcbCodigoObrigacaoIcms, linha, 1, 1, 3);
        else if (legenda == n("Código Receita"))
            g->addWidget(dbeCodigoReceita, linha, 1);
        else if (legenda == n("Data Vencimento"))
            g->addWidget(ddeDataVencimentoIcms, linha, 1);
        // A link name given for the partial window takes precedence over the general one.
        // Whichever is used must be a name listed in links.
        if (r.linkIcms)
            link(r.linkIcmsParcial ? r.linkIcmsParcial : r.linkIcms, linha, 2);
        if (r.ipi)
            celula(r.ipi, linha, 3);
        if (r.linkIpi)
            link(r.linkIpi, linha, 4);
        ++linha;
    }
    // The empty row after the last one takes the spare height, so the rows stay packed at the top.
    g->setRowStretch(linha, 1);
}

// A state page: the panels of the states side by side (scrolled), and below them the payment
// data of the current state.
QFrame* TF_ApuracaoIcmsIPIDetalheApuracaoParcial::montaPaginaEstado(QWidget* pagina, bool st)
{
    // Builds the page for either tax, the flag choosing query, object names and members. The state
    // panels are not made here: the layout h stays empty until montaPaineis fills it when the
    // query opens. The payment controls exist once per page and follow the current row of the
    // query.
    auto* v = new QVBoxLayout(pagina);
    auto* painel = nomeia(new QFrame(pagina), st ? "Panel23" : "Panel179");
    auto* pv = new QVBoxLayout(painel);
    auto* rolagem = new QScrollArea(painel);
    // Lets the inner widget grow with the scroll area, while the panels' minimum widths still
    // bring up the scroll bar when many states are listed.
    rolagem->setWidgetResizable(true);
    auto* grade = nomeia(new QWidget(), st ? "dcgICMSST" : "dcgDIFAL");
    auto* h = new QHBoxLayout(grade);
    h->setContentsMargins(0, 0, 0, 0);
    rolagem->setWidget(grade);
    pv->addWidget(rolagem, 1);
    db::Query* q = st ? Q_ResumoIcmsST : Q_ResumoDIFAL;
    auto* combo = nomeia(new dbctrls::DbComboBox(painel), st ? "rcbCodigoObrigacaoSt" : "cmbCodigoObrigadoDIFAL");
    combo->setDataField(q, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
    // Widens the drop-down list alone, so long descriptions can be read although the combo box
    // itself stays narrow.
    combo->view()->setMinimumWidth(500);
    auto* receita = nomeia(new dbctrls::DbEdit(painel), st ? "dbeCodigoReceitaSt" : "edtCodigoReceitaDIFAL");
    receita->setDataField(q, QStringLiteral("CODIGO_RECEITA_EFD"));
    auto* vencimento = nomeia(new TDBDateEdit(painel), st ? "ddeDataVencimentoST" : "edtDataVencimentoDIFAL");
    vencimento->setDataField(q, QStringLiteral("DATA_VENCIMENTO_RECOLHER"));
    auto* f = new QGridLayout();
    auto* estado = nomeia(new dbctrls::DbText(painel), st ? "lblUfST" : "lblUfDIFAL");
    estado->setDataField(q, QStringLiteral("uf"));
    f->addWidget(estado, 0, 1);
    f->addWidget(new QLabel(QStringLiteral("   ") + n("Código Obrigação"), painel), 1, 0);
    f->addWidget(combo, 1, 1);
    f->addWidget(new QLabel(QStringLiteral("   ") + n("Código Receita"), painel), 2, 0);
    f->addWidget(receita, 2, 1);
    f->addWidget(new QLabel(QStringLiteral("   ") + n("Data Vencimento"), painel), 3, 0);
    f->addWidget(vencimento, 3, 1);
    pv->addLayout(f);
    v->addWidget(painel);
    // Keeps the parts that later steps need: grade and h for rebuilding the panels, the three
    // controls for enabling them and for filling the combo box.
    if (st) {
        dcgICMSST = grade;
        m_paineisST = h;
        rcbCodigoObrigacaoSt = combo;
        dbeCodigoReceitaSt = receita;
        ddeDataVencimentoST = vencimento;
    } else {
        dcgDIFAL = grade;
        m_paineisDIFAL = h;
        cmbCodigoObrigadoDIFAL = combo;
        edtCodigoReceitaDIFAL = receita;
        edtDataVencimentoDIFAL = vencimento;
    }
    return painel;
}

// One column per state row; its UF link makes it the current state.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::montaPaineis(bool st)
{
    // Runs after each opening of the state summary. Without a layout there is no page to fill yet,
    // so the call has nothing to do.
    QHBoxLayout* h = st ? m_paineisST : m_paineisDIFAL;
    if (!h)
        return;
    limpaLayout(h);
    db::Query& q = st ? *Q_ResumoIcmsST : *Q_ResumoDIFAL;
    QWidget* grade = st ? dcgICMSST : dcgDIFAL;
    // Cells are read by row number and the loop does not move the query, so the state that is
    // current stays current while the panels are drawn.
    for (int r = 0; r < q.recordCount(); ++r) {
        auto* coluna = new QFrame(grade);
        coluna->setObjectName(QStringLiteral("painel_") + textoValor(q, r, QStringLiteral("uf")).trimmed());
        coluna->setFrameShape(QFrame::Box);
        auto* g = new QGridLayout(coluna);
        g->setVerticalSpacing(0);
        auto* uf = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(textoValor(q, r, QStringLiteral("uf"))), coluna);
        uf->setObjectName(QStringLiteral("uf"));
        // The row number is captured by value. It stays right because each reopening discards
        // these panels and makes new ones with fresh numbers.
        connect(uf, &QLabel::linkActivated, this, [this, st, r] { guarded(this, [&] { escolheEstado(st, r); }); });
        g->addWidget(uf, 0, 0, 1, 3, Qt::AlignCenter);
        int linha = 1;
        for (const LinhaEstado& e : linhasEstado) {
            const char* nomeLink = st ? e.linkST : e.linkDIFAL;
            QString campo = QString::fromLatin1(e.campo);
            // For DIFAL the extra-assessment row is skipped before linha advances, so no gap is
            // left in the grid. The other fields are renamed, such as saldo_devedor_icms to
            // saldo_devedor_difal.
            if (!st) {
                if (campo == QLatin1String("debitos_icms_extra_apuracao"))
                    continue;
                campo.replace(QLatin1String("icms"), QLatin1String("difal"));
            }
            g->addWidget(rotuloLinha(QStringLiteral("   ") + n(e.legenda), coluna), linha, 0);
            auto* valor = rotuloLinha(textoValor(q, r, campo), coluna);
            valor->setObjectName(QStringLiteral("cel_") + campo);
            valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            valor->setMinimumWidth(90);
            g->addWidget(valor, linha, 1);
            if (nomeLink) {
                QLabel* l = rotuloLink(QString::fromLatin1(nomeLink), coluna);
                const QString chave = QString::fromLatin1(nomeLink);
                connect(l, &QLabel::linkActivated, this, [this, st, r, chave] {
                    guarded(this, [&] {
                        // The state is made current first, because abreDetalhes takes the id of
                        // the adjustment lines from the current row of the summary.
                        escolheEstado(st, r);
                        const Link& k = linkDe(chave);
                        abreDetalhes(QString::fromLatin1(k.tipo), n(k.detalhe));
                    });
                });
                g->addWidget(l, linha, 2);
            }
            ++linha;
        }
        h->addWidget(coluna);
        // Qt leaves a child hidden when it is created under a parent already on screen, as happens
        // on each reload.
        coluna->show();
    }
    // Pushes the panels to the left when there are few states; limpaLayout removes it again with
    // the panels.
    h->addStretch(1);
    AtualizaListTabelaObrigacaoParcial(st ? rcbCodigoObrigacaoSt : cmbCodigoObrigadoDIFAL);
}

// Moving to another state posts what was typed into the one before (its payment data are stored).
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::escolheEstado(bool st, int linha)
{
    db::Query& q = st ? *Q_ResumoIcmsST : *Q_ResumoDIFAL;
    // linha counts from 0 and recNo from 1: a click on the second state gives linha 1 and moves to
    // record 2. A click on the state already current returns here, so what is being typed stays in
    // edit.
    if (linha + 1 == q.recNo())
        return;
    if (db::editing(&q))
        q.post();
    // The row is moved after the post, so the typed data go to the state they were typed for. The
    // new row enters edit at once, ready for the payment controls.
    q.setRecNo(linha + 1);
    if (!q.isEmpty())
        q.edit();
}

// ---- Show and the state of the controls ----------------------------------------------------

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::reabreResumo(bool inserindo)
{
    // Reloads the ICMS and IPI summary. For a partial period still being inserted, the dates come
    // from the header controls and company and id are sent as 0; for a stored one, all four come
    // from the row. The main period's id is read from the partial row in both cases.
    db::Query& p = parcial();
    QryResumo->close();
    if (inserindo) {
        QryResumo->paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(dtpDataInicial->date());
        QryResumo->paramByName(QStringLiteral("DATA_FINAL")).setAsDate(dtpDataFinal->date());
        QryResumo->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(0);
        QryResumo->paramByName(QStringLiteral("ID_APURACAO")).setAsFloat(0);
    } else {
        QryResumo->paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(p[QStringLiteral("DATA_INICIAL")].asDate());
        QryResumo->paramByName(QStringLiteral("DATA_FINAL")).setAsDate(p[QStringLiteral("DATA_FINAL")].asDate());
        QryResumo->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(p[QStringLiteral("CODIGO_EMPRESA")].asFloat());
        QryResumo->paramByName(QStringLiteral("ID_APURACAO")).setAsFloat(p[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    }
    QryResumo->paramByName(QStringLiteral("ID_APURACAO_PRINCIPAL"))
        .setAsFloat(p[QStringLiteral("ID_APURACAO_ICMS_PRINCIPAL")].asFloat());
    QryResumo->open();
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::habilitaApurar()
{
    // A partial period not stored yet is open: its run saves it first.
    db::Query& p = parcial();
    btnApurar->setEnabled(p.state() == db::DataSetState::Insert
                          || F_Detalhe->ApuracaoFechada(p[QStringLiteral("ID_APURACAO_ICMS")].asFloat()));
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::FormShow()
{
    // With a partial id of 0 the summaries are not loaded, and just the table of obligation codes
    // is opened.
    TF_DetailGrid5::FormShow();
    db::Query& p = parcial();
    if (p[QStringLiteral("ID_APURACAO_ICMS")].asFloat() != 0) {
        habilitaApurar();
        // The insert state decides whether the dates are taken from the controls or from the row.
        reabreResumo(p.state() == db::DataSetState::Insert);
        CarregaTelaParcial();
    }
    Q_TabelaObrigacaoIcms->close();
    Q_TabelaObrigacaoIcms->open();
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::CarregaTelaParcial()
{
    // Reloads both state summaries, whose afterOpen redraws the panels, then the obligation codes,
    // and last sets which controls are enabled. btnApurarClick calls it again after the state
    // steps to bring the new figures on screen.
    db::Query& p = parcial();
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL}) {
        q->close();
        q->open();
        // A summary with rows is left in edit, so the payment data of its first state can be typed
        // straight away. An empty one has no row to edit.
        if (!q->isEmpty())
            q->edit();
    }
    Q_TabelaObrigacaoIcms->close();
    Q_TabelaObrigacaoIcms->open();
    // One entry per panel: its query, its tax type and the field holding the tax to pay. DIFAL has
    // its own field name, IMPOSTO_RECOLHER_DIFAL. The period counts as open while DATA_FECHAMENTO
    // is null.
    habilitaPaineis({{Panel12, QryResumo, "ICMS", "IMPOSTO_RECOLHER_ICMS"},
                     {Panel23, Q_ResumoIcmsST, "ST", "IMPOSTO_RECOLHER_ICMS"},
                     {Panel179, Q_ResumoDIFAL, "DIFAL", "IMPOSTO_RECOLHER_DIFAL"}},
                    p[QStringLiteral("DATA_FECHAMENTO")].isNull(),
                    [this](const QString& tipo, bool ativa) { AtivaDesativaCampos(tipo, ativa); });
    // Whether the period is open is read here from the caption of the detail window's button, so a
    // change of the text "Fechar" there must be made here too.
    AtivaDesativaCampos(QStringLiteral("PARAMETROS"), F_Detalhe->btnReabrir->text() == QLatin1String("Fechar"));
    // Draws the reloaded figures now, because btnApurarClick goes on working after this call
    // without returning to the event loop.
    QApplication::processEvents();
    repaint();
    QApplication::processEvents();
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::AtivaDesativaCampos(const QString& Tipo, bool ativa)
{
    const QString tipo = Tipo.toUpper();
    Q_UNUSED(tipo);
    if (!ativa)
        return;
    const bool preto = parcial()[QStringLiteral("DATA_FECHAMENTO")].isNull();
    for (QWidget* w : std::initializer_list<QWidget*>{rcbCodigoObrigacaoIcms, dbeCodigoReceita, ddeDataVencimentoIcms,
                                                      rcbCodigoObrigacaoSt, dbeCodigoReceitaSt, ddeDataVencimentoST,
                                                      cmbCodigoObrigadoDIFAL, edtCodigoReceitaDIFAL,
                                                      edtDataVencimentoDIFAL}) {
        w->setEnabled(true);
        // The text is set to black just while the partial period has no closing date; the palette
        // is copied from the control, so its other colours remain.
        if (preto) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Text, Qt::black);
            w->setPalette(pal);
        }
    }
}

// Filled once per window: codes added to the table later show after the window is created again.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::AtualizaListTabelaObrigacaoParcial(dbctrls::DbComboBox* comBo)
{
    if (comBo->count() > 0)
        return;
    comBo->clear();
    comBo->values.clear();
    // montaPaineis can reach this point before the table has been opened, as it runs whenever a
    // state summary opens.
    if (!Q_TabelaObrigacaoIcms->active())
        Q_TabelaObrigacaoIcms->open();
    QStringList itens;
    db::Query& t = *Q_TabelaObrigacaoIcms;
    // Items and values are filled in the same pass because they are matched by position: the code
    // at index 3 of values belongs to the description at index 3 of the list.
    for (t.first(); !t.eof(); t.next()) {
        itens << t[QStringLiteral("descricao_obrigacao")].asString();
        comBo->values << t[QStringLiteral("id_tabela_obrigacao_icms")].rawText();
    }
    // Brings the table back to its first row, as the walk ended past the last one and the ICMS
    // combo box uses the same query.
    t.first();
    // The values first: adding the items shows the bound field's item.
    const QSignalBlocker bloqueio(comBo);
    // Adding items to an empty combo box makes its first item current. With signals blocked, that
    // is not announced as a choice made by the clerk.
    comBo->addItems(itens);
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::btnImprimirApuracaoClick()
{
    // The book print needs the summary; without it there is nothing to print.
    if (!temLinhas(QryResumo))
        return;
    db::Query& p = parcial();
    // Freed on every way out.
    std::unique_ptr<TF_Apuracao_icms_ipi> janela(new TF_Apuracao_icms_ipi(this));
    // The print window gets its period from the stored partial row, not from the date controls of
    // the header.
    janela->setDataInicial(p[QStringLiteral("DATA_INICIAL")].asDate());
    janela->setDataFinal(p[QStringLiteral("DATA_FINAL")].asDate());
    janela->setCodigoEmpresa(p[QStringLiteral("CODIGO_EMPRESA")].asFloat());
    janela->setCodigoApuracao(p[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    janela->exec();
}

// ---- Links ------------------------------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::abreDetalhes(const QString& Tipo, const QString& Detalhe)
{
    db::Query& p = parcial();
    // The adjustment lines hang on a stored period, so pending changes are saved first. The row
    // then returns to edit, leaving the window as the clerk had it.
    if (db::editing(&p)) {
        Grava();
        p.edit();
    }
    db::Query* resumo = Tipo == QLatin1String("ST") ? Q_ResumoIcmsST
                        : Tipo == QLatin1String("DIFAL") ? Q_ResumoDIFAL
                                                         : QryResumo;
    // ICMS and IPI lines belong to the partial period's own id. ST and DIFAL lines belong to the
    // row of the state, so the current row of that summary gives the id.
    int id = static_cast<int>(p[QStringLiteral("ID_APURACAO_ICMS")].asInteger());
    if (Tipo == QLatin1String("ST"))
        id = static_cast<int>((*resumo)[QStringLiteral("ID_APURACAO_ICMS_ST")].asInteger());
    else if (Tipo == QLatin1String("DIFAL"))
        id = static_cast<int>((*resumo)[QStringLiteral("ID_APURACAO_DIFAL")].asInteger());
    {
        std::unique_ptr<TF_ApuracaoICMSCadHistorico> janela(new TF_ApuracaoICMSCadHistorico(
            nullptr, Tipo, Detalhe, static_cast<int>(p[QStringLiteral("CODIGO_EMPRESA")].asInteger()), id, 1));
        F_ApuracaoICMSCadHistorico = janela.get();
        // Declared after janela and therefore destroyed before it: the global pointer is cleared
        // while the window still exists, also when exec() ends in an exception.
        struct Limpa {
            ~Limpa() { F_ApuracaoICMSCadHistorico = nullptr; }
        } limpa;
        janela->exec();
    }
    // Adjustment lines change the totals, so the summary is read again. QryResumo reopens with the
    // parameters last given by reabreResumo.
    if (resumo == QryResumo) {
        QryResumo->close();
        QryResumo->open();
        return;
    }
    // The position is kept because reopening starts at the first row again. It is restored when
    // that many rows remain: with position 3 and two rows left, the summary stays on the first.
    const int linha = resumo->recNo();
    if (db::editing(resumo))
        resumo->cancel();
    resumo->close();
    resumo->open();
    if (linha > 0 && linha <= resumo->recordCount())
        resumo->setRecNo(linha);
    if (!resumo->isEmpty())
        resumo->edit();
}

// ---- The computation run --------------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::copiaResumo()
{
    // Copies the ICMS totals shown on screen into the partial row, which must be in edit; step 10
    // of btnApurarClick sees to that and saves afterwards. The IPI totals take another path,
    // through GravaAtualizaApuracaoIPIParcial.
    db::Query& p = parcial();
    // Column of the partial row first, field of QryResumo second. VALOR_SAIDA, for instance,
    // receives VALOR_IMPOSTO_ICMS_DEBITO.
    static const char* const mapa[][2] = {
        {"SALDO_CREDOR_PERIODO_ANTERIOR", "SALDO_CREDOR_ICMS"},
        {"SALDO_CREDOR_TRANSPORTAR", "SALDOCR_TRANS_SEGUINTE_ICMS"},
        {"TOTAL_DEBITO", "TOTAL_DEBITO_IMPOSTO_ICMS"},
        {"TOTAL_CREDITO", "TOTAL_CREDITO_IMPOSTO_ICMS"},
        {"SALDO_DEVEDOR", "SALDO_DEVEDOR_ICMS"},
        {"IMPOSTO_RECOLHER", "IMPOSTO_RECOLHER_ICMS"},
        {"DEDUCAO", "DEDUCAO_ICMS"},
        {"ESTORNO_CREDITO", "ESTORNOS_CREDITO_ICMS"},
        {"ESTORNO_DEBITO", "ESTORNOS_DEBITO_ICMS"},
        {"VALOR_SAIDA", "VALOR_IMPOSTO_ICMS_DEBITO"},
        {"VALOR_ENTRADA", "VALOR_IMPOSTO_ICMS_CREDITO"},
    };
    // Without a summary row the totals in the partial row stay as they were instead of being
    // emptied.
    if (!temLinhas(QryResumo))
        return;
    for (const auto& par : mapa)
        p[QString::fromLatin1(par[0])].setValue((*QryResumo)[QString::fromLatin1(par[1])].value());
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::verificaObrigacoes(db::Query& q, const char* campoImposto,
                                                                  const QString& nome, bool porEstado)
{
    // With "o Código Receita", ICMS ST and the state SP, the text reads "Operação não permitida!
    // Por favor informe o Código Receita para o ICMS ST (SP)."
    auto texto = [&](const char* o) {
        QString t = QStringLiteral("Operação não permitida! Por favor informe %1 para o %2").arg(n(o), nome);
        if (porEstado)
            t += QStringLiteral(" (%1)").arg(q[QStringLiteral("UF")].asString());
        return t + u'.';
    };
    // Payment data are asked for when there is tax to pay; a figure of zero or less passes without
    // them. The checks then go from obligation code to revenue code to due date.
    if (q[QString::fromLatin1(campoImposto)].asFloat() <= 0)
        return;
    if (semObrigacao(q[QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")]))
        recusa(texto("o Código Obrigação"));
    if (semReceita(q[QStringLiteral("CODIGO_RECEITA_EFD")]))
        recusa(texto("o Código Receita"));
    if (semVencimento(q[QStringLiteral("DATA_VENCIMENTO_RECOLHER")]))
        recusa(texto("a Data do Vencimento do recolhimento"));
}

// Computes the partial period, checks the payment data and stores the totals, in numbered steps
// whose order matters: the checks and the final save read the summaries that step 3 reloads. Steps
// 3 and 10 need the partial row in edit; when it is not, the checks run without computing or
// saving.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::btnApurarClick()
{
    db::Query& p = parcial();
    db::Query& m = principal();
    // 1. A closed partial period is reopened with its main period.
    if (!p[QStringLiteral("DATA_FECHAMENTO")].isNull()) {
        dialogs::show(dialogs::Kind::Information,
                      n("Atenção! Para Apurar o ICMS é necessário reabrir a Apuração! Por favor, verifique! "),
                      dialogs::Ok, {}, this);
        db::abort();
    }
    // 2. The payment data typed into the state panels.
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL})
        if (temLinhas(q) && db::editing(q))
            q->post();
    // 3. The partial period's own computation.
    if (db::editing(&p)) {
        anoMesDoInicio(p);
        // Saved before computing, as the steps below are given the stored period's id. The edit()
        // after it keeps the row in the state that step 10 tests for.
        Grava();
        p.edit();
        const int empresa = static_cast<int>(m[QStringLiteral("CODIGO_EMPRESA")].asInteger());
        const int idPrincipal = static_cast<int>(m[QStringLiteral("ID_APURACAO_ICMS")].asInteger());
        // Read after the save, so the id is that of the row as stored.
        const int id = static_cast<int>(p[QStringLiteral("ID_APURACAO_ICMS")].asInteger());
        const QDate de = p[QStringLiteral("DATA_INICIAL")].asDate();
        const QDate ate = p[QStringLiteral("DATA_FINAL")].asDate();
        F_Detalhe->GerarApuracaoIcmsFeef(empresa, idPrincipal, id, de, ate);
        // Takes over what was typed into the due date before it is read on the next line; without
        // a valid date, today's is used.
        ddeDataVencimentoIcms->commit();
        const QDate vencimento = ddeDataVencimentoIcms->date().isValid() ? ddeDataVencimentoIcms->date()
                                                                          : QDate::currentDate();
        F_Detalhe->GerarApuracaoFundeinfra(empresa, idPrincipal, id, de, ate, vencimento);
        F_Detalhe->GerarApuracaoICMS(empresa, idPrincipal, id, de, ate);
        // The computations before this may have ended the edit state of the shared row, so it is
        // restored here, and again after the state steps.
        poeEmEdicao(p);
        // This writes the IPI row with the server's date. The summary is reopened a few lines
        // below, and step 10 writes the same row again from the reloaded figures.
        GravaAtualizaApuracaoIPIParcial(id, DataServidor());
        GerarApuracaoIcmsSTParcial(id);
        GerarApuracaoDIFALParcial(id);
        poeEmEdicao(p);
        CarregaTelaParcial();
        if (id != 0) {
            habilitaApurar();
            // The row is stored by now, so the summary is read by its id and dates, not by the
            // header controls.
            reabreResumo(false);
        }
    }
    // 4.
    QApplication::processEvents();
    repaint();
    QApplication::processEvents();
    // 5. A main period never computed is computed first.
    if (m[QStringLiteral("DATA_APURACAO")].isNull())
        F_Detalhe->btnApurarClick();
    // 6.
    if (F_Detalhe->ExisteApuracaoAnteriorDataFechamento())
        recusa(QStringLiteral("Operação não permitida! Por favor apure novamente o período pois existem "
                              "lançamentos anteriores fechados após a apuração atual."));
    // 7. to 9. Payment data of every tax to pay.
    confereRecolhimentoIcms(p, QryResumo);
    // Checks the states of one tax one after another. What was typed into the current row is
    // posted first, since the walk moves away from it.
    auto porEstado = [this](db::Query* q, const char* campo, const QString& nome) {
        if (!temLinhas(q))
            return;
        const int linha = q->recNo();
        if (db::editing(q))
            q->post();
        // Its destructor runs on a refusal as well as at the normal end, and brings the summary
        // back to the first row, in edit. An exception must not leave a destructor while another
        // is on its way, hence silenciosamente.
        struct Volta {
            db::Query* q;
            int linha;
            ~Volta()
            {
                silenciosamente([&] {
                    q->first();
                    if (linha > 0 && !q->isEmpty())
                        q->edit();
                });
            }
        } volta{q, linha};
        for (q->first(); !q->eof(); q->next())
            verificaObrigacoes(*q, campo, nome, true);
    };
    porEstado(Q_ResumoIcmsST, "IMPOSTO_RECOLHER_ICMS", QStringLiteral("ICMS ST"));
    porEstado(Q_ResumoDIFAL, "IMPOSTO_RECOLHER_DIFAL", QStringLiteral("DIFAL"));
    // 10. The figures into the partial row and its IPI and state rows.
    if (db::editing(&p)) {
        anoMesDoInicio(p);
        const int id = static_cast<int>(p[QStringLiteral("ID_APURACAO_ICMS")].asInteger());
        if (id != 0) {
            habilitaApurar();
            // Has to come before Grava, which stores the totals copied here into the partial row.
            copiaResumo();
        }
        Grava();
        // Unlike step 3, the date written is the one held by the partial row, so the IPI row
        // carries the same day.
        GravaAtualizaApuracaoIPIParcial(id, p[QStringLiteral("DATA_APURACAO")].asDateTime());
        GravaAtualizaApuracaoIcmsST();
        GravaAtualizaApuracaoDIFAL();
        poeEmEdicao(p);
    }
    habilitaApurar();
}

// The ICMS ST and DIFAL steps of a partial period: the package and the stamp of the partial row
// in one transaction.
static void etapaEstado(TF_ApuracaoIcmsIPIDetalheApuracaoParcial& w, db::Query& p, const char* bloco, int id,
                        db::Query& resumo)
{
    // The package works on what the database holds, so pending changes of the partial row are
    // saved first.
    if (db::editing(&p)) {
        w.Grava();
        p.edit();
    }
    db::Query q(p.connection(), sql(bloco));
    q.objectName = QString::fromLatin1(bloco);
    q.paramByName(QStringLiteral("p_id_apuracao_icms")).setAsFloat(id);
    // A partial period is computed while its main period is open as stored.
    executaECarimba(q, p, [&w] { w.F_Detalhe->TravaEstadoDoPeriodo(false); });
    // The figures on screen date from before the run. Reopening binds the partial id again and
    // redraws the state panels, ending on fresh rows.
    if (db::editing(&resumo))
        resumo.cancel();
    resumo.close();
    resumo.open();
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::GerarApuracaoIcmsSTParcial(int id)
{
    etapaEstado(*this, parcial(), "ApurarIcmsST", id, *Q_ResumoIcmsST);
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::GerarApuracaoDIFALParcial(int id)
{
    etapaEstado(*this, parcial(), "ApurarDIFAL", id, *Q_ResumoDIFAL);
}

// Stores the IPI side of the partial period, inserting or updating according to whether a row with
// this id and company exists. It writes what QryResumo currently holds, so that summary must be up
// to date when the final figures are saved.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::GravaAtualizaApuracaoIPIParcial(int id, const QDateTime& dataApuracao)
{
    db::Query& p = parcial();
    db::Query existe(database(), sql("QryApuracaoIpi"));
    existe.objectName = QStringLiteral("QryApuracaoIpi");
    existe.paramByName(QStringLiteral("ID_APURACAO_IPI")).setAsFloat(id);
    existe.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(p[QStringLiteral("CODIGO_EMPRESA")].asFloat());
    existe.open();
    db::Query grava(database(), sql(existe.isEmpty() ? "InsApuracaoIpi" : "UpdApuracaoIpi"));
    grava.objectName = QStringLiteral("QryGravaApuracaoIpi");
    auto resumo = [&](const char* coluna, const char* campo) {
        // Without a summary row each figure is stored as 0, not as null.
        grava.paramByName(QString::fromLatin1(coluna)).setValue(temLinhas(QryResumo)
                                                                    ? (*QryResumo)[QString::fromLatin1(campo)].value()
                                                                    : QVariant(0));
    };
    resumo("ESTORNO_CREDITO", "ESTORNOS_CREDITO_IPI");
    resumo("ESTORNO_DEBITO", "ESTORNOS_DEBITO_IPI");
    resumo("SALDO_CREDOR_PERIODO_ANTERIOR", "SALDO_CREDOR_IPI");
    resumo("DEDUCAO", "DEDUCAO_IPI");
    resumo("IMPOSTO_RECOLHER", "IMPOSTO_RECOLHER_IPI");
    resumo("SALDO_CREDOR_TRANSPORTAR", "SALDOCR_TRANS_SEGUINTE_IPI");
    resumo("VALOR_SAIDA", "VALOR_IMPOSTO_IPI_DEBITO");
    resumo("VALOR_ENTRADA", "VALOR_IMPOSTO_IPI_CREDITO");
    resumo("SALDO_DEVEDOR", "SALDO_DEVEDOR_IPI");
    resumo("TOTAL_DEBITO", "TOTAL_DEBITO_IMPOSTO_IPI");
    resumo("TOTAL_CREDITO", "TOTAL_CREDITO_IMPOSTO_IPI");
    // The IPI row takes the number of the partial ICMS row, which is how the existence query above
    // finds it on the next run.
    grava.paramByName(QStringLiteral("ID_APURACAO_IPI")).setAsFloat(p[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    grava.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(p[QStringLiteral("CODIGO_EMPRESA")].asFloat());
    grava.paramByName(QStringLiteral("ANO")).setAsInteger(p[QStringLiteral("ANO")].asInteger());
    grava.paramByName(QStringLiteral("MES")).setAsInteger(p[QStringLiteral("MES")].asInteger());
    grava.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(p[QStringLiteral("DATA_INICIAL")].asDate());
    grava.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(p[QStringLiteral("DATA_FINAL")].asDate());
    grava.paramByName(QStringLiteral("TIPO_ESCRITURACAO")).setAsFloat(p[QStringLiteral("TIPO_ESCRITURACAO")].asFloat());
    grava.paramByName(QStringLiteral("ATIVIDADE_PREPONDERANTE"))
        .setAsFloat(p[QStringLiteral("ATIVIDADE_PREPONDERANTE")].asFloat());
    for (const char* c : {"NOME_CONTADOR", "CPF_CONTADOR", "CRC_CONTADOR", "ID_ENTIDADE_ESCRITORIO",
                          "USUARIO_APURACAO", "USUARIO_FECHAMENTO"}) {
        const db::Field& f = p[QString::fromLatin1(c)];
        // A null column is passed on as null; converting it straight to text would store an empty
        // string in its place.
        grava.paramByName(QString::fromLatin1(c)).setValue(f.isNull() ? QVariant() : QVariant(f.asString()));
    }
    // Just the day is kept: a stamp of 14:30 on the 5th is stored as the 5th. An invalid date is
    // stored as null.
    if (dataApuracao.isValid())
        grava.paramByName(QStringLiteral("DATA_APURACAO")).setAsDate(dataApuracao.date());
    else
        grava.paramByName(QStringLiteral("DATA_APURACAO")).clear();
    const db::Field& fechamento = p[QStringLiteral("DATA_FECHAMENTO")];
    if (fechamento.isNull())
        grava.paramByName(QStringLiteral("DATA_FECHAMENTO")).clear();
    else
        grava.paramByName(QStringLiteral("DATA_FECHAMENTO")).setAsDate(fechamento.asDate());
    grava.execSql();
    if (database().inTransaction())
        database().commit();
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::gravaTotaisEstados(bool st)
{
    db::Query& q = st ? *Q_ResumoIcmsST : *Q_ResumoDIFAL;
    // Ends the edit that the checks in btnApurarClick leave open and reads the summary afresh, so
    // the totals written are those the database now gives.
    if (db::editing(&q))
        q.cancel();
    q.close();
    q.open();
    const QString sufixo = st ? QStringLiteral("icms") : QStringLiteral("difal");
    // Puts the tax into the field name: saldo_devedor_%1 becomes saldo_devedor_icms for ICMS ST
    // and saldo_devedor_difal for DIFAL. The parameter names are the same for both statements.
    auto campo = [&](const char* base) { return QString::fromLatin1(base).arg(sufixo); };
    // One statement per state, each committed before the next state is handled.
    for (q.first(); !q.eof(); q.next()) {
        db::Query bloco(database(), st ? sql("GravaTotaisIcmsST") : sqlParcial("GravaTotaisDIFAL"));
        bloco.objectName = QStringLiteral("QryGravaTotais");
        auto de = [&](const char* param, const QString& nome) {
            bloco.paramByName(QString::fromLatin1(param)).setValue(q[nome].value());
        };
        de("p_total_debito", campo("total_debito_imposto_%1"));
        de("p_outro_debito", campo("outros_debitos_%1"));
        de("p_total_credito", campo("total_credito_imposto_%1"));
        de("p_outro_credito", campo("outros_credito_%1"));
        de("p_estorno_credito", campo("estornos_credito_%1"));
        de("p_estorno_debito", campo("estornos_debito_%1"));
        de("p_saldo_devedor", campo("saldo_devedor_%1"));
        de("p_imposto_recolher", campo("imposto_recolher_%1"));
        de("p_saldo_credor_transportar", campo("saldocr_trans_seguinte_%1"));
        de("p_valor_deducao", campo("deducao_%1"));
        // ICMS ST adds just the id of its row to the shared totals. The DIFAL statement also takes
        // the returns figure and the three payment fields, which therefore have to be posted
        // before this method reopens the summary.
        if (st) {
            de("p_id_Apuracao_Icms_St", QStringLiteral("id_apuracao_icms_st"));
        } else {
            de("p_valor_devolucao_difal", QStringLiteral("devolucao_difal"));
            de("p_id_tabela_obrigacao_icms", QStringLiteral("id_tabela_obrigacao_icms"));
            de("p_codigo_receita_efd", QStringLiteral("codigo_receita_efd"));
            de("p_data_vencimento_recolher", QStringLiteral("data_vencimento_recolher"));
            de("p_id_apuracao_difal", QStringLiteral("id_apuracao_difal"));
        }
        bloco.execSql();
        if (database().inTransaction())
            database().commit();
    }
    // Leaves the summary as CarregaTelaParcial does, on the first state and in edit, so the
    // payment controls can be used again.
    q.first();
    if (!q.isEmpty())
        q.edit();
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::GravaAtualizaApuracaoIcmsST() { gravaTotaisEstados(true); }

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::GravaAtualizaApuracaoDIFAL() { gravaTotaisEstados(false); }

} // namespace fiscal
