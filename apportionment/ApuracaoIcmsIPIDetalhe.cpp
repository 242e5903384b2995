/*
 * Builds the period detail window widget by widget and runs it on the current row of the list
 * window's MainTable, so it has no record of its own. The constructor lays out header and pages
 * and creates its queries; FormShow() resets the pages, puts the dates on screen and calls
 * CarregaTela(), which sets parameters, announces the slow reads and then opens the queries in a
 * fixed order. Tab changes, clicks and focus changes reach the handlers through guarded(). The
 * period's closing user and date decide what may be edited. The date edit, radio group and edit
 * defined first tie widgets to record fields.
 */
#include "ApuracaoIcmsIPIDetalhe.h"
#include "ApuracaoComum.h"

#include "Apuracao_icms_ipi.h"
#include "ApuracaoIcmsIPI.h"
#include "ApuracaoIcmsIPIDetalheBlocoK.h"
#include "ApuracaoIcmsIPIDetalheApuracaoParcial.h"
#include "Documentos_Inconsistentes_Apuracao_ICMS.h"
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "dialogs/Wait.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DbGrid.h"
#include "text/TextUtils.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fiscal {

using namespace apuracao;

// Code using this pointer has to allow for null, as saidaAdiada() does: it starts null, and the
// destructor puts it back to null when it still points at the window being destroyed.
TF_ApuracaoIcmsIPIDetalhe* F_ApuracaoIcmsIPIDetalhe = nullptr;
// The shared mark of a locked field. pintaFundo() lays it as the background of read-only edits,
// with corJanela() as its counterpart for editable ones; AtivaDesativaCampos() also starts from it
// when a group is switched off.
const QColor TF_ApuracaoIcmsIPIDetalhe::clScrollBar = QColor(200, 200, 200);

namespace {

// Takes the bare statement name: sql("TravaPeriodo") asks sqlText() for
// "apportionment/TravaPeriodo.sql". A statement renamed in the catalog has to be renamed at its
// call here too, since the name is an ordinary string that the compiler cannot check.
QString sql(const char* name) { return sqlText(QStringLiteral("apportionment/%1.sql").arg(QLatin1String(name))); }

// For texts shown to the user. Accented letters take two bytes in UTF-8, so fromLatin1() would
// show "é" as two characters. Object and field names are plain ASCII, which is why nomeia() and
// the field bindings can use fromLatin1().
QString n(const char* text) { return QString::fromUtf8(text); }

// What a helper session reading ahead runs with (Connection::helperSetup).
const QString kUmTrabalhador = QStringLiteral("SET max_parallel_workers_per_gather = 1");
// RESET puts the setting back to the session's default. CarregaTela() removes both of these
// strings from the setup list by exact text before it adds one, so a statement built elsewhere
// with other spacing would stay in the list beside the new one.
const QString kTrabalhadores = QStringLiteral("RESET max_parallel_workers_per_gather");

// Reads the rows anew with whatever parameters the query already holds; a caller that needs other
// parameters sets them first. Null is let through because the tax summaries are treated throughout
// this window as queries that may be absent.
void reabre(db::Query* q)
{
    if (!q)
        return;
    q->close();
    q->open();
}

// Edit state is entered only when there is a row to edit. CarregaTela() hands over its summary
// pointers here without a null test, so temLinhas() is relied on to answer for an absent query as
// well.
void editaSeTemLinhas(db::Query* q)
{
    if (temLinhas(q))
        q->edit();
}

// A document row being edited is posted and put back into edit state.
void gravaLinhaEmEdicao(db::Query* q)
{
    // A row that is not being edited is left alone, so saving or changing tabs never starts an
    // edit by itself. Going back to edit state after the post lets the user carry on in the same
    // row.
    if (db::editing(q)) {
        q->post();
        q->edit();
    }
}

// Asked from the application's palette at each call instead of being kept in a constant, so that a
// field unlocked later gets the background of the theme in force at that moment.
QColor corJanela() { return QApplication::palette().color(QPalette::Base); }

// Works on a copy of the widget's palette and changes one role, so a text colour set earlier by
// pintaFonte() survives. Base is the role that edits and lists fill their background with; a label
// would not change.
void pintaFundo(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

void pintaFonte(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    // Three roles are set because widgets draw their text with different ones: line edits use
    // Text, buttons and closed combo boxes ButtonText, labels WindowText. Callers can thus pass a
    // mixed list, as AtivaDesativaCampos() does with combos and edits.
    p.setColor(QPalette::Text, cor);
    p.setColor(QPalette::ButtonText, cor);
    p.setColor(QPalette::WindowText, cor);
    w->setPalette(p);
}

// Returns the pointer it was given with its own type, so that creating, naming and assigning a
// widget fit in one expression without a cast. The names are more than labels: the style sheet of
// pnlPeriodoInconsistencia selects its frame by object name.
template <class W> W* nomeia(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The parent owns the label, so callers drop the pointer after putting it in a layout. Only labels
// that are changed later are named and kept in a member, such as Label34.
QLabel* rotulo(const char* texto, QWidget* parent) { return new QLabel(n(texto), parent); }

QToolButton* botao(QWidget* parent, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = nomeia(new QToolButton(parent), nome);
    b->setText(texto);
    // Without a hint the caption serves as the hint: "Exportar" shows "Exportar". Buttons
    // captioned "..." pass their own, since the dots would tell the user nothing.
    b->setToolTip(dica.isEmpty() ? texto : dica);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// Grids made here start read-only, so a grid takes input only where later code opens it on
// purpose. The name goes to the grid's constructor instead of setObjectName(), hence no nomeia()
// here.
grid::DbGrid* grade(QWidget* parent, const char* nome, grid::GridStyle estilo = grid::GridStyle::TableView)
{
    auto* g = new grid::DbGrid(estilo, QString::fromLatin1(nome), parent);
    g->setReadOnly(true);
    return g;
}

} // namespace

// ---- TDBDateEdit ----------------------------------------------------------------------------

TDBDateEdit::TDBDateEdit(QWidget* parent) : QLineEdit(parent)
{
    // With an input mask, text() leaves out the blank positions but keeps the separators, so an
    // empty date reads "//" and not "". This is why emptiness is tested with isBlank() and never
    // with text().isEmpty().
    setInputMask(QStringLiteral("99/99/9999;_"));
    setMaximumWidth(110);
    // Narrow windows must not cut the year off.
    setMinimumWidth(std::min(110, fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 16));
    // textEdited is emitted for the user's typing but not for setText(). Loading a record or
    // calling setDate() therefore neither marks the edit as dirty nor starts an edit of the
    // record.
    connect(this, &QLineEdit::textEdited, this, [this] {
        // Dirty first: entering edit state reloads every control of the record, this one too.
        m_dirty = true;
        // When the record refuses to be edited, the typed character is already on screen. Clearing
        // the mark and loading again puts the stored date back, so the screen does not show a
        // change the record never got.
        if (!m_link.beginEdit()) {
            m_dirty = false;
            load();
        }
    });
}

void TDBDateEdit::setDataField(db::Query* dataSet, const QString& fieldName)
{
    // The link gets both directions: load() shows the field's value, commit() hands over typed
    // text still pending. Text stays pending between the first key and leaving the edit, because a
    // half typed date cannot be stored.
    m_link.bind(
        dataSet, fieldName, [this] { load(); }, [this] { commit(); });
}

void TDBDateEdit::setDbReadOnly(bool ro)
{
    // Two locks kept in step: the flag of the link, which stands between the edit and the record,
    // and the one of QLineEdit, which stops the typing itself. Setting just one would leave the
    // edit and its link disagreeing.
    m_link.readOnly = ro;
    setReadOnly(ro);
}

bool TDBDateEdit::isBlank() const
{
    // Only separators and spaces left means no date: "//" becomes "" and is blank. "1//" leaves
    // "1", which is not blank, so commit() treats it as a wrong date and not as a cleared one.
    QString t = text();
    t.remove(u'/');
    return t.trimmed().isEmpty();
}

// Gives an invalid QDate both for an empty edit and for text that is no date, such as "31/02/2024"
// or a half typed year. Callers test isValid() before using the result; commit() asks isBlank()
// first to tell the two cases apart.
QDate TDBDateEdit::date() const
{
    if (isBlank())
        return {};
    return QDate::fromString(text(), QStringLiteral("dd/MM/yyyy"));
}

void TDBDateEdit::load()
{
    if (m_dirty && m_link.editing())
        return; // keep what the user is typing
    // Still reached with the mark set when the record has left edit state in the meantime, after a
    // cancel for instance. The typed text then has no edit to go into, and the stored value
    // replaces it.
    m_dirty = false;
    db::Field* f = m_link.field();
    const QString t = (f && !f->isNull()) ? f->asDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    // The same date is not set again, because setText() would move the cursor to the end and drop
    // the selection and the undo history, while reloads come at each change of the record's state.
    if (t != text() || (t.isEmpty() && !isBlank()))
        setText(t);
}

// The screen is always updated, the field only while the record is being edited. FormShow() can
// thus show the dates of a period that is just being viewed without changing it, while the same
// call in B_NovoClick() fills the new record.
void TDBDateEdit::setDate(const QDate& d)
{
    // The date given here replaces whatever the user was typing. With the mark left on, the next
    // commit() would take this text for the user's own entry.
    m_dirty = false;
    setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // Read-only locks the user out, not the window's own code.
    db::Field* f = m_link.field();
    if (!f || !m_link.editing())
        return;
    // Only a real change goes into the record (an equal value is no change of the user's).
    const bool igual = d.isValid() ? (!f->isNull() && f->asDate() == d) : f->isNull();
    if (igual)
        return;
    // An invalid date empties the field, matching the blank edit shown above. A caller that means
    // to leave the field as it is must not pass an invalid date.
    if (d.isValid())
        f->setAsDate(d);
    else
        f->clear();
}

void TDBDateEdit::commit()
{
    // Text without the mark came from the record and has nothing to give back, so merely passing
    // through the edit changes no field. While the link is loading, the record is the source and
    // must not be written to.
    if (!m_dirty || m_link.loading())
        return;
    db::Field* f = m_link.field();
    // The edit has ended, or no field is bound: the pending text is given up by clearing the mark,
    // and the next load() is then free to show the stored value.
    if (!f || !m_link.editing()) {
        m_dirty = false;
        return;
    }
    if (isBlank()) {
        m_dirty = false;
        f->clear();
        return;
    }
    // The mark is still set when the error is thrown, so a wrong date such as "31/02/2024" stays
    // on screen for correction while the record is edited, and leaving the edit again repeats the
    // check.
    const QDate d = date();
    if (!d.isValid())
        throw db::Error(QStringLiteral("'%1' não é uma data válida").arg(text()));
    m_dirty = false;
    f->setAsDate(d);
}

void TDBDateEdit::focusInEvent(QFocusEvent* e)
{
    // QLineEdit handles the focus first, so the cursor and selection are in order before a handler
    // runs. The handler is tested because the window's destructor empties it while the edit still
    // exists.
    QLineEdit::focusInEvent(e);
    if (onEnter)
        guarded(this, [this] { onEnter(*this); });
}

namespace {

// The wait of a statement of the window taking the focus is no leaving of an editor: the
// connection is busy meanwhile, and the exit runs when the focus moves on within the window.
bool saidaAdiada(const QFocusEvent* e)
{
    // Both halves are needed. Losing the focus to another window or a popup counts as no exit only
    // while m_espera says a statement is being waited for; a move with Tab or the mouse has
    // another focus reason and runs the exit at once.
    return (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
           && F_ApuracaoIcmsIPIDetalhe && F_ApuracaoIcmsIPIDetalhe->m_espera;
}

} // namespace

void TDBDateEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (saidaAdiada(e))
        return;
    // The commit comes first because the exit handler reads the record: dtpDataInicialExit() takes
    // DATA_INICIAL from the list's row and would otherwise see the date from before the typing. A
    // wrong date throws in commit(), and the handler is then skipped.
    guarded(this, [this] {
        commit();
        if (onExit)
            onExit(*this);
    });
}

// ---- TDBRadioGroup --------------------------------------------------------------------------

TDBRadioGroup::TDBRadioGroup(const QString& title, const QStringList& items, const QStringList& itemValues, int columns,
                             QWidget* parent)
    : QGroupBox(title, parent), values(itemValues)
{
    // Items and their stored values are two parallel lists, joined by position: item i is stored
    // as value i. The caller has to give both the same length and order, since an item without a
    // value would store an empty string.
    m_group = new QButtonGroup(this);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, title.isEmpty() ? 4 : 6, 6, 4);
    const int colunas = std::max(1, columns);
    const auto total = static_cast<int>(items.size());
    // Rows are rounded up. Three items in two columns give (3 + 2 - 1) / 2 = 2 rows, so items 0
    // and 1 stand in the first column and item 2 at row 0 of the second. The minimum of one column
    // keeps this division from having a zero divisor.
    const int linhas = (total + colunas - 1) / colunas;
    for (int i = 0; i < total; ++i) {
        auto* b = new QRadioButton(items[i], this);
        // The button's id is the item's position. itemIndex(), setItemIndex() and the lookup in
        // the values list all rest on this.
        m_group->addButton(b, i);
        // Items run down the first column, then the next.
        layout->addWidget(b, i % linhas, i / linhas);
    }
    // idClicked comes from a click and not from setChecked(), so load() can move the selection
    // without writing to the record or running onClick.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (m_link.loading())
            return;
        if (m_link.dataSet()) {
            // The button has already moved on screen when the record refuses the edit, so load()
            // sets the selection back to the stored value. onClick is skipped then, as nothing has
            // changed.
            if (!m_link.beginEdit()) {
                load();
                return;
            }
            guarded(this, [this, id] { m_link.field()->setAsString(values.value(id)); });
        }
        // Runs after the field has its new value, so a handler may read either the record or
        // itemIndex(). A group with no data set skips the part above and still reports the click.
        if (onClick)
            guarded(this, [this] { onClick(); });
    });
}

void TDBRadioGroup::setDataField(db::Query* dataSet, const QString& fieldName)
{
    // No commit callback is given: a click writes its value at once, so nothing is ever pending as
    // it is in the date edit.
    m_link.bind(dataSet, fieldName, [this] { load(); }, {});
}

// Gives -1 when nothing is selected, the same value that setItemIndex() takes to clear the
// selection.
int TDBRadioGroup::itemIndex() const { return m_group->checkedId(); }

QAbstractButton* TDBRadioGroup::button(int index) const { return m_group->button(index); }

void TDBRadioGroup::setItemIndex(int index)
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the buttons are cleared. Without that, a record with an empty field would go on
    // showing the previous record's choice.
    if (index < 0 || !m_group->button(index)) {
        m_group->setExclusive(false);
        for (QAbstractButton* b : m_group->buttons())
            b->setChecked(false);
        m_group->setExclusive(true);
        return;
    }
    m_group->button(index)->setChecked(true);
}

void TDBRadioGroup::load()
{
    db::Field* f = m_link.field();
    // A stored value missing from the list gives -1 from indexOf(), and the group shows no
    // selection, as it does for null. Position and value may differ: rdgBlocoKCompleto has the
    // values "0", "2", "1", so a stored "1" selects item 2, the third button.
    setItemIndex(f && !f->isNull() ? static_cast<int>(values.indexOf(f->asString())) : -1);
}

// ---- TDBEditF -------------------------------------------------------------------------------

void TDBEditF::focusOutEvent(QFocusEvent* e)
{
    // While a statement is being waited for, only the plain QLineEdit part runs, which takes care
    // of cursor and painting. The data-aware part of DbEdit is passed over and gets its turn when
    // the focus next leaves the edit.
    if (saidaAdiada(e)) {
        QLineEdit::focusOutEvent(e);
        return;
    }
    guarded(this, [this, e] { dbctrls::DbEdit::focusOutEvent(e); });
}

void TDBEditF::keyPressEvent(QKeyEvent* e)
{
    if (onKeyDown) {
        // A handler that answers true has used the key, and the edit does not see it. F3 in
        // edtEscritorioContabilidade opens the search this way; any other key falls through to the
        // normal handling below.
        bool tomada = false;
        guarded(this, [&] { tomada = onKeyDown(e->key()); });
        if (tomada) {
            e->accept();
            return;
        }
    }
    dbctrls::DbEdit::keyPressEvent(e);
}

// ---- TF_ApuracaoIcmsIPIDetalhe: construction ------------------------------------------------

TF_ApuracaoIcmsIPIDetalhe::TF_ApuracaoIcmsIPIDetalhe(TF_ApuracaoIcmsIPI* owner) : TF_DetailGrid5(owner), F_Lista(owner)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalhe"));
    setWindowTitle(QStringLiteral("Apuração ICMS e IPI - Detalhe"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);

    // The unique_ptr members own the queries, and the plain pointers beside them are how other
    // code reaches them. Such a pointer must not be kept beyond the life of this window.
    m_classificacao = std::make_unique<db::Query>(database(), sql("Q_EFDClassificacaoEstabelecimento"));
    Q_EFDClassificacaoEstabelecimento = m_classificacao.get();
    Q_EFDClassificacaoEstabelecimento->objectName = QStringLiteral("Q_EFDClassificacaoEstabelecimento");
    m_obrigacoes = std::make_unique<db::Query>(database(), sql("Q_TabelaObrigacaoIcms"));
    Q_TabelaObrigacaoIcms = m_obrigacoes.get();
    Q_TabelaObrigacaoIcms->objectName = QStringLiteral("Q_TabelaObrigacaoIcms");
    m_parcial = std::make_unique<db::Query>(database(), sql("Q_ApuracaoParcial"));
    Q_ApuracaoParcial = m_parcial.get();
    Q_ApuracaoParcial->objectName = QStringLiteral("Q_ApuracaoParcial");
    // Changes to partial periods are held back and later written with the three statements of
    // Upd_ApuracaoParcial. A column added to the select has to be added to the insert and modify
    // statements as well if it is to be stored.
    Q_ApuracaoParcial->cachedUpdates = true;
    Upd_ApuracaoParcial = std::make_shared<db::UpdateSql>();
    Upd_ApuracaoParcial->modifySql = sql("Upd_ApuracaoParcial_ModifySQL");
    Upd_ApuracaoParcial->insertSql = sql("Upd_ApuracaoParcial_InsertSQL");
    Upd_ApuracaoParcial->deleteSql = sql("Upd_ApuracaoParcial_DeleteSQL");
    Q_ApuracaoParcial->updateObject = Upd_ApuracaoParcial;

    montaCabecalho(clientArea());
    PageControl1 = nomeia(new QTabWidget(clientArea()), "PageControl1");
    TbsParametros = montaParametros();
    PageControl1->addTab(TbsParametros, n("Parâmetros"));
    TabSheet2 = montaDebitosCreditos(true);
    PageControl1->addTab(TabSheet2, n("Débitos"));
    TabSheet3 = montaDebitosCreditos(false);
    PageControl1->addTab(TabSheet3, n("Créditos"));
    TabApuracaoParcial = montaApuracaoParcial();
    PageControl1->addTab(TabApuracaoParcial, n("Apuração Parcial"));
    TabSheet4 = montaFechamento();
    PageControl1->addTab(TabSheet4, n("Fechamento"));
    ligaArquivos();
    clientLayout()->addWidget(PageControl1, 1);
    // Connected only after the pages are in place. Adding the first page to a QTabWidget already
    // changes its current index, and the handler would then reach widgets and queries not yet
    // created.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        guarded(this, [this] {
            // TabSheet4Show() goes first: it reads the tax summaries and settles which payment
            // pages are visible before PageControl1Change() moves the focus and checks for
            // inconsistencies.
            if (PageControl1->currentWidget() == TabSheet4)
                TabSheet4Show();
            PageControl1Change();
        });
    });

    montaResumos();
    montaDocumentos();
    // One handler serves both inner tab controls, and the captured flag tells it which side
    // changed. Its reads start when a summary tab comes to the front, which spares the user the
    // wait while only the notes are looked at.
    for (bool saidas : {true, false})
        connect(saidas ? pgDebitos : PageControlEntradas, &QTabWidget::currentChanged, this,
                [this, saidas](int) { guarded(this, [this, saidas] { abreDemonstrativos(saidas); }); });
    ligaApuracaoParcial();
    FirstTabField = dtpDataInicial;
    resize(1100, 720);
}

TF_ApuracaoIcmsIPIDetalhe::~TF_ApuracaoIcmsIPIDetalhe()
{
    // As the widgets go, the editor holding the focus loses it: its handlers would reach this
    // window half destroyed.
    for (TDBDateEdit* e : findChildren<TDBDateEdit*>())
        e->onEnter = e->onExit = nullptr;
    dbctrls::dropExitHandlers(this);
    // The partial-period window is bound to this window's queries: it goes before they do.
    delete F_Parcial;
    // Cleared at once, so that nothing running later in the destruction finds a pointer to the
    // deleted window. The queries that window was bound to are members here and go only after this
    // body ends.
    F_Parcial = nullptr;
    // Only this window's own entry is cleared. If another detail window has taken the global
    // pointer by now, it stays valid.
    if (F_ApuracaoIcmsIPIDetalhe == this)
        F_ApuracaoIcmsIPIDetalhe = nullptr;
}

// The period is always the list's current row, looked up at each call. Moving that row changes the
// period this window reads and writes, so code here must not scroll the list in the middle of an
// operation.
db::Query& TF_ApuracaoIcmsIPIDetalhe::lista() const { return *F_Lista->MainTable; }

// True for a new period not posted yet. CarregaTela() gives such a period an empty summary and an
// unchecked Bloco K box, and dtpDataInicialExit() loads the screen for it even without a changed
// date.
bool TF_ApuracaoIcmsIPIDetalhe::listaInserindo() const { return lista().state() == db::DataSetState::Insert; }

void TF_ApuracaoIcmsIPIDetalhe::montaCabecalho(QWidget* area)
{
    db::Query* t = F_Lista->DS_MainTable;
    auto* cabecalho = nomeia(new QFrame(area), "pnlCabecalho");
    auto* linha = new QHBoxLayout(cabecalho);
    linha->setContentsMargins(4, 4, 4, 4);
    linha->addWidget(rotulo("Apuração", cabecalho));
    lblCodigoApuracao = nomeia(new dbctrls::DbText(cabecalho), "lblCodigoApuracao");
    lblCodigoApuracao->setDataField(t, QStringLiteral("ID_APURACAO_ICMS"));
    lblCodigoApuracao->setMinimumWidth(70);
    QFont negrito = lblCodigoApuracao->font();
    negrito.setBold(true);
    lblCodigoApuracao->setFont(negrito);
    linha->addWidget(lblCodigoApuracao);
    linha->addSpacing(12);
    linha->addWidget(rotulo("Data Inicial", cabecalho));
    dtpDataInicial = nomeia(new TDBDateEdit(cabecalho), "dtpDataInicial");
    dtpDataInicial->setDataField(t, QStringLiteral("DATA_INICIAL"));
    dtpDataInicial->onEnter = [this](TDBDateEdit&) { dtpDataInicialEnter(); };
    dtpDataInicial->onExit = [this](TDBDateEdit&) { dtpDataInicialExit(); };
    linha->addWidget(dtpDataInicial);
    linha->addSpacing(12);
    linha->addWidget(rotulo("Data Final", cabecalho));
    dtpDataFinal = nomeia(new TDBDateEdit(cabecalho), "dtpDataFinal");
    dtpDataFinal->setDataField(t, QStringLiteral("DATA_FINAL"));
    // The end date starts locked and grey. FormShow() unlocks it only when the setting
    // PERMITE_ALT_PERIODO_APURACAO is 1; in the other cases it follows the start date or stays as
    // stored.
    dtpDataFinal->setDbReadOnly(true);
    pintaFundo(dtpDataFinal, clScrollBar);
    linha->addWidget(dtpDataFinal);
    linha->addStretch(1);

    GpB_ApuracaoConsolidada = nomeia(
        new QGroupBox(n("  Apuração Consolidada por CNPJ e Inscrição Estadual"), cabecalho), "GpB_ApuracaoConsolidada");
    auto* consolidada = new QFormLayout(GpB_ApuracaoConsolidada);
    consolidada->setContentsMargins(6, 4, 6, 4);
    lblCgcIe = nomeia(new dbctrls::DbText(GpB_ApuracaoConsolidada), "lblCgcIe");
    lblCgcIe->setDataField(F_Lista->QryEmpresa, QStringLiteral("CGC_IE"));
    lblListaEmpresa = nomeia(new dbctrls::DbText(GpB_ApuracaoConsolidada), "lblListaEmpresa");
    lblListaEmpresa->setDataField(F_Lista->QryEmpresa, QStringLiteral("LISTA_EMPRESA"));
    consolidada->addRow(n("CNPJ / IE:"), lblCgcIe);
    consolidada->addRow(n("Empresas:"), lblListaEmpresa);
    // Hidden until FormShow() knows the company group: the box appears only when QTDE_CGC is above
    // 1, that is, when the group really joins several registrations.
    GpB_ApuracaoConsolidada->hide();
    linha->addWidget(GpB_ApuracaoConsolidada);
    clientLayout()->addWidget(cabecalho);

    pnlAguarde = nomeia(new QFrame(area), "pnlAguarde");
    pnlAguarde->setFrameShape(QFrame::Box);
    auto* aguarde = new QHBoxLayout(pnlAguarde);
    aguarde->addWidget(rotulo("Aguarde", pnlAguarde));
    aguarde->addWidget(rotulo("Quantidade Registros:", pnlAguarde));
    lblTotal = nomeia(new QLabel(pnlAguarde), "lblTotal");
    aguarde->addWidget(lblTotal);
    aguarde->addWidget(rotulo("Quantidade Atual:", pnlAguarde));
    lblAtual = nomeia(new QLabel(pnlAguarde), "lblAtual");
    aguarde->addWidget(lblAtual);
    prgRegistros = nomeia(new QProgressBar(pnlAguarde), "prgRegistros");
    aguarde->addWidget(prgRegistros, 1);
    // A hidden panel takes no room in the layout, so the tabs start right below the header until
    // the panel is shown. FormShow() hides it again in case an earlier run left it open.
    pnlAguarde->hide();
    clientLayout()->addWidget(pnlAguarde);
}

QWidget* TF_ApuracaoIcmsIPIDetalhe::montaParametros()
{
    db::Query* t = F_Lista->DS_MainTable;
    auto* rolagem = nomeia(new QScrollArea(), "TbsParametros");
    // The two columns of options are taller than a small screen. The scroll area lets the page
    // shrink with the window and keeps the lower groups within reach.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* pagina = new QWidget(rolagem);
    rolagem->setWidget(pagina);
    auto* colunas = new QHBoxLayout(pagina);
    auto* esquerda = new QVBoxLayout();
    auto* direita = new QVBoxLayout();
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);

    // This and the next two helpers bind a widget to a column of the period row in one call. A
    // wrong column name compiles without complaint, so it has to match the list's query letter by
    // letter.
    auto texto = [&](QWidget* parent, const char* nome, const char* campo) {
        auto* d = nomeia(new dbctrls::DbText(parent), nome);
        d->setDataField(t, QString::fromLatin1(campo));
        return d;
    };
    auto edit = [&](QWidget* parent, const char* nome, const char* campo) {
        auto* e = nomeia(new TDBEditF(parent), nome);
        e->setDataField(t, QString::fromLatin1(campo));
        return e;
    };
    auto caixa = [&](QWidget* parent, const char* nome, const char* legenda, const char* campo) {
        auto* c = nomeia(new dbctrls::DbCheckBox(n(legenda), parent), nome);
        c->setDataField(t, QString::fromLatin1(campo));
        return c;
    };

    auto* efd = nomeia(new QGroupBox(n(" EFD "), pagina), "gbEFD");
    auto* efdLinha = new QHBoxLayout(efd);
    efdLinha->addWidget(rotulo("Perfil", efd));
    lblPerfilEfd = texto(efd, "lblPerfilEfd", "PERFIL_EFD");
    efdLinha->addWidget(lblPerfilEfd);
    efdLinha->addSpacing(16);
    efdLinha->addWidget(rotulo("Versão", efd));
    lblVersaoEfd = texto(efd, "lblVersaoEfd", "VERSAO_EFD");
    efdLinha->addWidget(lblVersaoEfd);
    efdLinha->addSpacing(16);
    efdLinha->addWidget(rotulo("Gera Bloco 1010", efd));
    lblGeraBloco1010 = texto(efd, "lblGeraBloco1010", "GERA_BLOCO_1010");
    efdLinha->addWidget(lblGeraBloco1010);
    efdLinha->addStretch(1);
    esquerda->addWidget(efd);

    gbAtividade = nomeia(new QGroupBox(n("  Atividade Predominante  "), pagina), "gbAtividade");
    auto* atividade = new QVBoxLayout(gbAtividade);
    // The stored values are the same as the positions here. rgpAtividadeClick() relies on the
    // first item being the industrial one when it tests itemIndex() for 0, so a reordered list
    // would need a change there too.
    rgpAtividade = new TDBRadioGroup(
        QString(),
        {n("Industrial ou Equiparado Industrial"), n("Prestador de Serviços"), n("Atividade de Comércio"),
         n("Atividade Financeira"), n("Atividade Imobiliária")},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, 1,
        gbAtividade);
    nomeia(rgpAtividade, "rgpAtividade");
    rgpAtividade->setFlat(true);
    rgpAtividade->setDataField(t, QStringLiteral("ATIVIDADE_PREPONDERANTE"));
    rgpAtividade->onClick = [this] { rgpAtividadeClick(); };
    atividade->addWidget(rgpAtividade);
    pnlClassificacaoEstabelecimento = nomeia(new QFrame(gbAtividade), "pnlClassificacaoEstabelecimento");
    auto* classificacao = new QHBoxLayout(pnlClassificacaoEstabelecimento);
    classificacao->setContentsMargins(0, 0, 0, 0);
    classificacao->addWidget(rotulo("Classificação Estabelecimento", pnlClassificacaoEstabelecimento));
    cmbClassificacaoEstabelecimento =
        nomeia(new dbctrls::DbLookupCombo(pnlClassificacaoEstabelecimento), "cmbClassificacaoEstabelecimento");
    cmbClassificacaoEstabelecimento->setListSource(Q_EFDClassificacaoEstabelecimento,
                                                   QStringLiteral("EFD_CLAS_ESTAB_IND"),
                                                   QStringLiteral("DESCRICAO_CLASSIFICACAO"));
    cmbClassificacaoEstabelecimento->setDataField(t, QStringLiteral("EFD_CLAS_ESTAB_IND"));
    // The descriptions can be longer than the combo box is wide. Only the drop-down list is
    // widened, so the column of the form keeps its width.
    cmbClassificacaoEstabelecimento->view()->setMinimumWidth(500);
    classificacao->addWidget(cmbClassificacaoEstabelecimento, 1);
    atividade->addWidget(pnlClassificacaoEstabelecimento);
    esquerda->addWidget(gbAtividade);

    auto* responsavel = nomeia(new QGroupBox(n("Responsável"), pagina), "gbResponsavel");
    auto* form = new QGridLayout(responsavel);
    DBEdit2 = edit(responsavel, "DBEdit2", "NOME_CONTADOR");
    DBEdit3 = edit(responsavel, "DBEdit3", "CPF_CONTADOR");
    DBEdit4 = edit(responsavel, "DBEdit4", "CRC_CONTADOR");
    form->addWidget(rotulo("Contador", responsavel), 0, 0);
    form->addWidget(DBEdit2, 0, 1, 1, 3);
    form->addWidget(rotulo("CPF", responsavel), 1, 0);
    form->addWidget(DBEdit3, 1, 1);
    form->addWidget(rotulo("CRC", responsavel), 1, 2);
    form->addWidget(DBEdit4, 1, 3);
    edtEscritorioContabilidade = edit(responsavel, "edtEscritorioContabilidade", "ID_ENTIDADE_ESCRITORIO");
    edtEscritorioContabilidade->setMaximumWidth(90);
    edtEscritorioContabilidade->onKeyDown = [this](int key) { return edtEscritorioContabilidadeKeyDown(key); };
    // Leaving the code looks up the office's name and puts it into NOME, which the text beside the
    // edit shows. The label itself never asks the database.
    edtEscritorioContabilidade->onExit = [this](dbctrls::DbEdit&) { edtEscritorioContabilidadeExit(); };
    b_entidade = botao(responsavel, "b_entidade", QStringLiteral("..."), n("Pesquisar escritório (F3)"));
    lblNomeEscritorio = texto(responsavel, "lblNomeEscritorio", "NOME");
    auto* escritorio = new QHBoxLayout();
    escritorio->addWidget(edtEscritorioContabilidade);
    escritorio->addWidget(b_entidade);
    escritorio->addWidget(lblNomeEscritorio, 1);
    form->addWidget(rotulo("Escritório Contabilidade", responsavel), 2, 0);
    form->addLayout(escritorio, 2, 1, 1, 3);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    esquerda->addWidget(responsavel);
    connect(b_entidade, &QToolButton::clicked, this, [this] { guarded(this, [this] { b_entidadeClick(); }); });

    gbCreditoPresumido =
        nomeia(new QGroupBox(n("Crédito Presumido / Crédito Outorgado"), pagina), "gbCreditoPresumido");
    auto* credito = new QVBoxLayout(gbCreditoPresumido);
    CK_GeraRegistro_c197 =
        caixa(gbCreditoPresumido, "CK_GeraRegistro_c197", "Gera Registro C197", "GERA_REGISTRO_C197");
    credito->addWidget(CK_GeraRegistro_c197);
    auto* saidas = nomeia(new QGroupBox(n("Saídas"), gbCreditoPresumido), "gbSaidas");
    auto* saidasLayout = new QVBoxLayout(saidas);
    CK_SaidaCreditoRegistro_e110 =
        caixa(saidas, "CK_SaidaCreditoRegistro_e110", "Gera ajuste automático em Outros Créditos - Registro E110",
              "SAIDA_CREDITO_REGISTRO_E110");
    CK_SaidaRegistro_e111 = caixa(saidas, "CK_SaidaRegistro_e111", "Gera Registro E111", "SAIDA_REGISTRO_E111");
    saidasLayout->addWidget(CK_SaidaCreditoRegistro_e110);
    saidasLayout->addWidget(CK_SaidaRegistro_e111);
    credito->addWidget(saidas);
    auto* devolucoes = nomeia(new QGroupBox(n("Devoluções de Saída"), gbCreditoPresumido), "gbDevolucoesSaida");
    auto* devolucoesLayout = new QVBoxLayout(devolucoes);
    // The two E110 boxes' names run crosswise to their columns; the captions follow the columns.
    CK_DevolucaoSaidaDebito_e110 =
        caixa(devolucoes, "CK_DevolucaoSaidaDebito_e110",
              "Gera ajuste automático em Estorno de Créditos - Registro E110", "DEVOLUCAO_SAIDA_CREDITO_E110");
    CK_DevolucaoSaidaCredito_e110 =
        caixa(devolucoes, "CK_DevolucaoSaidaCredito_e110", "Gera ajuste automático em Outros Débitos - Registro E110",
              "DEVOLUCAO_SAIDA_DEBITO_E110");
    CK_DevolucaoSaida_e111 = caixa(devolucoes, "CK_DevolucaoSaida_e111", "Gera Registro E111", "DEVOLUCAO_SAIDA_E111");
    devolucoesLayout->addWidget(CK_DevolucaoSaidaDebito_e110);
    devolucoesLayout->addWidget(CK_DevolucaoSaidaCredito_e110);
    devolucoesLayout->addWidget(CK_DevolucaoSaida_e111);
    auto* historico = new QHBoxLayout();
    Label34 = nomeia(rotulo("Histórico", devolucoes), "Label34");
    DBEdt_HistoricoDevolucaoSaida = edit(devolucoes, "DBEdt_HistoricoDevolucaoSaida", "ID_HISTORICO_ICMS");
    DBEdt_HistoricoDevolucaoSaida->setMaximumWidth(90);
    SpB_HistoricoDevolucaoSaida =
        botao(devolucoes, "SpB_HistoricoDevolucaoSaida", QStringLiteral("..."), n("Pesquisar histórico"));
    DBText96 = texto(devolucoes, "DBText96", "DESCRICAO_HISTORICO_ICMS");
    historico->addWidget(Label34);
    historico->addWidget(DBEdt_HistoricoDevolucaoSaida);
    historico->addWidget(SpB_HistoricoDevolucaoSaida);
    historico->addWidget(DBText96, 1);
    devolucoesLayout->addLayout(historico);
    credito->addWidget(devolucoes);
    esquerda->addWidget(gbCreditoPresumido);
    esquerda->addStretch(1);
    // QCheckBox::clicked is not emitted by setChecked(), so only the user's clicks refresh the
    // history field. Code that changes these boxes has to call AtualizaHistoricoDevolucao()
    // itself, as FormShow() does.
    for (dbctrls::DbCheckBox* c : {CK_GeraRegistro_c197, CK_DevolucaoSaidaDebito_e110, CK_DevolucaoSaidaCredito_e110})
        connect(c, &QCheckBox::clicked, this, [this] { guarded(this, [this] { AtualizaHistoricoDevolucao(); }); });

    auto* registro1100 = nomeia(new QGroupBox(n(" Registro 1100 "), pagina), "gbRegistro1100");
    auto* r1100 = new QVBoxLayout(registro1100);
    rdgRegistro1100 = new TDBRadioGroup(QString(), {n("Utilizar Data BL"), n("Utilizar Data Averbação")},
                                        {QStringLiteral("0"), QStringLiteral("1")}, 2, registro1100);
    nomeia(rdgRegistro1100, "rdgRegistro1100");
    rdgRegistro1100->setFlat(true);
    rdgRegistro1100->setDataField(t, QStringLiteral("UTILIZA_DATA_AVERBACAO_1100"));
    r1100->addWidget(rdgRegistro1100);
    chkConsideracao1105_1110 =
        caixa(registro1100, "chkConsideracao1105_1110", "Considerar notas Canceladas e Denegadas no 1105 e 1110",
              "considera_nota_cancelada_1100");
    r1100->addWidget(chkConsideracao1105_1110);
    direita->addWidget(registro1100);

    chkRegistro1400 = caixa(pagina, "chkRegistro1400", "Gera Registro 1400", "GERA_BLOCO_1400");
    direita->addWidget(chkRegistro1400);
    chkGeraBlocoK = caixa(pagina, "chkGeraBlocoK", "Gerar Bloco K", "GERA_BLOCO_K");
    // Answers the user's click only. marca() changes this box by code and calls the handler
    // itself, since setChecked() does not emit clicked.
    connect(chkGeraBlocoK, &QCheckBox::clicked, this, [this] { guarded(this, [this] { chkGeraBlocoKClick(); }); });
    direita->addWidget(chkGeraBlocoK);
    gbBlocoK = nomeia(new QGroupBox(pagina), "gbBlocoK");
    auto* blocoK = new QGridLayout(gbBlocoK);
    // Position and stored value differ: "Simplificado" is item 1 stored as "2", "Apenas registro
    // de Saldos" is item 2 stored as "1". Code that tests itemIndex() must use positions, code
    // that tests BLOCO_K_COMPLETO the stored values.
    rdgBlocoKCompleto = new TDBRadioGroup(QString(), {n("Completo"), n("Simplificado"), n("Apenas registro de Saldos")},
                                          {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1")}, 3, gbBlocoK);
    nomeia(rdgBlocoKCompleto, "rdgBlocoKCompleto");
    rdgBlocoKCompleto->setDataField(t, QStringLiteral("BLOCO_K_COMPLETO"));
    rdgBlocoKCompleto->onClick = [this] { rdgBlocoKCompletoClick(); };
    BTN_Informacao =
        botao(gbBlocoK, "BTN_Informacao", QStringLiteral("?"),
              n("Visualizar Registros previstos nas opções: Completo, Simplificado e Apenas registros de Saldos"));
    connect(BTN_Informacao, &QToolButton::clicked, this, [this] { guarded(this, [this] { BTN_InformacaoClick(); }); });
    lblTipoDocBlocoK = nomeia(rotulo("   Gerar registros de Produção por", gbBlocoK), "lblTipoDocBlocoK");
    rdgTipoDocBlocoK = new TDBRadioGroup(QString(), {n("Período"), n("Dia"), n("Ordem de Produção")},
                                         {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}, 3, gbBlocoK);
    nomeia(rdgTipoDocBlocoK, "rdgTipoDocBlocoK");
    rdgTipoDocBlocoK->setDataField(t, QStringLiteral("TIPO_DOC_BLOCO_K"));
    blocoK->addWidget(rdgBlocoKCompleto, 0, 0);
    blocoK->addWidget(BTN_Informacao, 0, 1, Qt::AlignTop);
    blocoK->addWidget(lblTipoDocBlocoK, 1, 0, 1, 2);
    blocoK->addWidget(rdgTipoDocBlocoK, 2, 0);
    direita->addWidget(gbBlocoK);
    direita->addStretch(1);
    return rolagem;
}

// One builder for both sides, since exits and entries have the same three tabs. The flag picks
// object names, titles and, at the end, the members that receive the widgets; a change to the
// layout therefore reaches both pages.
QWidget* TF_ApuracaoIcmsIPIDetalhe::montaDebitosCreditos(bool debitos)
{
    auto* pagina = new QWidget();
    pagina->setObjectName(debitos ? QStringLiteral("TabSheet2") : QStringLiteral("TabSheet3"));
    auto* layout = new QVBoxLayout(pagina);
    auto* abas = new QTabWidget(pagina);
    layout->addWidget(abas);

    auto* notas = new QWidget(abas);
    auto* notasLayout = new QVBoxLayout(notas);
    auto* barra = new QHBoxLayout();
    // Row 0 holds the names for the debit page, row 1 those for the credit page, each in the order
    // of the captions below. Names and captions are joined by position only, so a new button needs
    // an entry in all three lists.
    const char* nomes[2][4] = {
        {"b_SelecionarTodosEtqOV", "b_DesmarcarTodosEtqOv", "b_InverterSelecaoEtqOV", "btnExportaExcel"},
        {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6"}};
    const char* legendas[4] = {"Marcar todas", "Desmarcar todas", "Inverter", "Exportar"};
    for (int i = 0; i < 4; ++i)
        barra->addWidget(botao(notas, nomes[debitos ? 0 : 1][i], n(legendas[i])));
    QToolButton* bulk = debitos
                            ? botao(notas, "SpdB_CreditoPresumido_Debito", n("Crédito Presumido / Crédito Outorgado"),
                                    n("Alterar valores das colunas do grupo Crédito Presumido / Crédito Outorgado"))
                            : botao(notas, "SpdB_CreditoPresumido_Credito", n("Crédito Presumido / Crédito Outorgado"),
                                    n("Alterar Histórico e Código do Ajuste para o Crédito Presumido/Outorgado"));
    barra->addWidget(bulk);
    barra->addStretch(1);
    notasLayout->addLayout(barra);
    grid::DbGrid* itens = grade(notas, debitos ? "cxGrid1" : "cxGrid4", grid::GridStyle::BandedTableView);
    notasLayout->addWidget(itens, 1);

    auto* resumo = new QWidget(abas);
    auto* resumoLayout = new QHBoxLayout(resumo);
    // Builds a titled box with an export button over a grid and returns the grid, leaving the
    // caller to choose the member that keeps it. The boxes stand side by side in the order of the
    // calls: by state first, then by CFOP.
    auto demonstrativo = [&](const char* titulo, const char* nomeGrade, const char* nomeBotao) {
        auto* g = new QGroupBox(n(titulo), resumo);
        auto* v = new QVBoxLayout(g);
        auto* b = botao(g, nomeBotao, n("Exportar"));
        v->addWidget(b, 0, Qt::AlignLeft);
        grid::DbGrid* dg = grade(g, nomeGrade);
        v->addWidget(dg, 1);
        resumoLayout->addWidget(g, 1);
        return dg;
    };

    auto* portaria = new QWidget(abas);
    auto* portariaLayout = new QVBoxLayout(portaria);
    auto* comparacao = grade(portaria, debitos ? "Grd_DebitoPortariaCAT" : "Grd_CreditoPortariaCAT");
    auto* ajustes = grade(portaria, debitos ? "Grd_DebitoPortariaC197D197" : "Grd_CreditoPortariaC197D197");
    portariaLayout->addWidget(botao(portaria, debitos ? "SpeedButton15" : "SpeedButton11", n("Exportar")), 0,
                              Qt::AlignLeft);
    portariaLayout->addWidget(comparacao, 2);
    portariaLayout->addWidget(botao(portaria, debitos ? "SpeedButton9" : "SpeedButton13", n("Exportar")), 0,
                              Qt::AlignLeft);
    portariaLayout->addWidget(ajustes, 1);

    // Which members are set depends on the side, so the page has to be built once for each before
    // code that uses both may run. The constructor does this one right after the other.
    if (debitos) {
        pgDebitos = nomeia(abas, "pgDebitos");
        TabS_NotasSaidas = nomeia(notas, "TabS_NotasSaidas");
        TabS_ResumoSaidas = nomeia(resumo, "TabS_ResumoSaidas");
        TabS_DebitoPortariaCAT = nomeia(portaria, "TabS_DebitoPortariaCAT");
        cxGrid1 = itens;
        cxGrid3 = demonstrativo("Demonstrativo de Saídas por Unidade de Federação", "cxGrid3", "SpeedButton2");
        cxGrid2 = demonstrativo("Demonstrativo de Saídas por CFOP", "cxGrid2", "SpeedButton1");
        SpdB_CreditoPresumido_Debito = bulk;
        abas->addTab(notas, n("Notas Saídas"));
    } else {
        PageControlEntradas = nomeia(abas, "PageControlEntradas");
        TabS_NotasEntradas = nomeia(notas, "TabS_NotasEntradas");
        TabS_ResumoEntradas = nomeia(resumo, "TabS_ResumoEntradas");
        TabS_CreditoPortariaCAT = nomeia(portaria, "TabS_CreditoPortariaCAT");
        cxGrid4 = itens;
        cxGrid5 = demonstrativo("Demonstrativo de Entradas por Unidade de Federação", "cxGrid5", "SpeedButton7");
        cxGrid6 = demonstrativo("Demonstrativo de Entradas por CFOP", "cxGrid6", "SpeedButton8");
        SpdB_CreditoPresumido_Credito = bulk;
        abas->addTab(notas, n("Notas Entradas"));
    }
    abas->addTab(resumo, n("Resumo"));
    abas->addTab(portaria, n("Portaria CAT 66/2018"));
    return pagina;
}

QWidget* TF_ApuracaoIcmsIPIDetalhe::montaApuracaoParcial()
{
    auto* pagina = nomeia(new QWidget(), "TabApuracaoParcial");
    auto* layout = new QHBoxLayout(pagina);
    cxGridApuracaoParcial = grade(pagina, "cxGridApuracaoParcialDBTableView1");
    // One row for each grid column. The valor flag marks money columns: width 100 instead of 80,
    // two decimals, and a sum in the footer. Codes and dates must not carry it, or the footer
    // would add them up.
    struct Coluna {
        const char* campo;
        const char* titulo;
        bool valor;
    };
    const Coluna colunas[] = {
        {"ID_APURACAO_ICMS", "Código", false},          {"TIPO", "Tipo", false},
        {"DATA_INICIAL", "Data Inicial", false},        {"DATA_FINAL", "Data Final", false},
        {"VALOR_SAIDA", "Valor Saída", true},           {"TOTAL_DEBITO", "Total Débito", true},
        {"VALOR_ENTRADA", "Valor Entrada", true},       {"TOTAL_CREDITO", "Total Crédito", true},
        {"SALDO_DEVEDOR", "Saldo Devedor", true},       {"DEDUCAO", "Dedução", true},
        {"IMPOSTO_RECOLHER", "Imposto Recolher", true}, {"Estado", "", false},
    };
    std::vector<grid::Column> cols;
    for (const Coluna& c : colunas) {
        grid::Column col;
        // The column's object name is the grid's name followed by the field, for example
        // "cxGridApuracaoParcialDBTableView1DEDUCAO". Renaming a field here renames the column as
        // well, and with it whatever is looked up by that name.
        col.objectName = QStringLiteral("cxGridApuracaoParcialDBTableView1") + QString::fromLatin1(c.campo);
        col.fieldName = QString::fromLatin1(c.campo);
        col.caption = n(c.titulo);
        col.width = c.valor ? 100 : 80;
        if (c.valor) {
            col.displayFormat = QStringLiteral(",0.00");
            col.footer = grid::Summary::Sum;
            col.footerFormat = QStringLiteral(",0.00");
        }
        cols.push_back(col);
    }
    cxGridApuracaoParcial->setColumns(cols);
    cxGridApuracaoParcial->setDataSet(Q_ApuracaoParcial);
    cxGridApuracaoParcial->setColumnsFitWidth(true);
    cxGridApuracaoParcial->setFooterVisible(true);
    layout->addWidget(cxGridApuracaoParcial, 1);
    auto* botoes = new QVBoxLayout();
    B_IncluiApuracaoParcial =
        botao(pagina, "B_IncluiApuracaoParcial", n("Incluir"), n("Adiciona uma apuração parcial"));
    B_ModificaApuracaoParcial =
        botao(pagina, "B_ModificaApuracaoParcial", n("Modificar"), n("Modifica a apuração parcial"));
    B_ExcluiApuracaoParcial = botao(pagina, "B_ExcluiApuracaoParcial", n("Excluir"), n("Exclui a apuração parcial"));
    for (QToolButton* b : {B_IncluiApuracaoParcial, B_ModificaApuracaoParcial, B_ExcluiApuracaoParcial}) {
        b->setMinimumWidth(80);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    layout->addLayout(botoes);
    usaPopupMenu2(cxGridApuracaoParcial);
    // Menu entries and the double click press the buttons instead of calling handlers of their
    // own. QToolButton::click() does nothing on a disabled button, so a closed period refuses all
    // three ways at once.
    connect(Adiciona1, &QAction::triggered, B_IncluiApuracaoParcial, &QToolButton::click);
    connect(Modifica1, &QAction::triggered, B_ModificaApuracaoParcial, &QToolButton::click);
    connect(Exclui1, &QAction::triggered, B_ExcluiApuracaoParcial, &QToolButton::click);
    connect(cxGridApuracaoParcial, &grid::DbGrid::cellDoubleClicked, B_ModificaApuracaoParcial, &QToolButton::click);
    return pagina;
}

// Builds one page of the file tabs: path, directory button and generate button above, user and
// date of the last generation below. caminho is an output: the caller's member gets the new edit,
// which is not bound to the record. The buttons get names but no action here.
QWidget* TF_ApuracaoIcmsIPIDetalhe::montaArquivo(const QString& nome, QLineEdit*& caminho, const QString& nomeCaminho,
                                                 const QString& botaoDiretorio, const QString& botaoGerar,
                                                 const QString& legendaGerar, const QString& campoUsuario,
                                                 const QString& campoData)
{
    db::Query* t = F_Lista->DS_MainTable;
    auto* pagina = new QWidget();
    pagina->setObjectName(nome);
    auto* layout = new QGridLayout(pagina);
    layout->addWidget(rotulo("Salvar em", pagina), 0, 0);
    caminho = new QLineEdit(pagina);
    caminho->setObjectName(nomeCaminho);
    layout->addWidget(caminho, 0, 1);
    auto* diretorio = new QToolButton(pagina);
    diretorio->setObjectName(botaoDiretorio);
    diretorio->setText(QStringLiteral("..."));
    diretorio->setToolTip(n("Escolher o arquivo"));
    layout->addWidget(diretorio, 0, 2);
    auto* gerar = new QPushButton(legendaGerar, pagina);
    gerar->setObjectName(botaoGerar);
    layout->addWidget(gerar, 0, 3);
    layout->addWidget(rotulo("Última geração", pagina), 1, 0);
    auto* usuario = new dbctrls::DbText(pagina);
    // The label's name comes from the column: USUARIO_GERACAO_EFD gives "lblUSUARIO_GERACAO_EFD".
    // The labels show the period row, so they follow it when it is read again.
    usuario->setObjectName(QStringLiteral("lbl") + campoUsuario);
    usuario->setDataField(t, campoUsuario);
    auto* data = new dbctrls::DbText(pagina);
    data->setObjectName(QStringLiteral("lbl") + campoData);
    data->setDataField(t, campoData);
    auto* ultima = new QHBoxLayout();
    ultima->addWidget(usuario);
    ultima->addSpacing(12);
    ultima->addWidget(data);
    ultima->addStretch(1);
    layout->addLayout(ultima, 1, 1, 1, 3);
    layout->setColumnStretch(1, 1);
    // The empty third row takes the spare height and keeps the two filled rows together at the top
    // of the page.
    layout->setRowStretch(2, 1);
    return pagina;
}

QWidget* TF_ApuracaoIcmsIPIDetalhe::montaFechamento()
{
    db::Query* t = F_Lista->DS_MainTable;
    auto* pagina = nomeia(new QWidget(), "TabSheet4");
    auto* layout = new QVBoxLayout(pagina);

    auto* topo = new QHBoxLayout();
    btnApurar = nomeia(new QPushButton(n("&Apurar"), pagina), "btnApurar");
    btnImprimirApuracao = nomeia(new QPushButton(n("&Imprimir"), pagina), "btnImprimirApuracao");
    connect(btnImprimirApuracao, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { btnImprimirApuracaoClick(); }); });
    topo->addWidget(btnApurar);
    topo->addWidget(btnImprimirApuracao);
    topo->addSpacing(16);
    topo->addWidget(rotulo("Última apuração", pagina));
    lblUsuarioApuracao = nomeia(new dbctrls::DbText(pagina), "lblUsuarioApuracao");
    lblUsuarioApuracao->setDataField(t, QStringLiteral("USUARIO_APURACAO"));
    lblDataApuracao = nomeia(new dbctrls::DbText(pagina), "lblDataApuracao");
    lblDataApuracao->setDataField(t, QStringLiteral("DATA_APURACAO"));
    topo->addWidget(lblUsuarioApuracao);
    topo->addWidget(lblDataApuracao);
    topo->addStretch(1);
    pnlPeriodoInconsistencia = nomeia(new QFrame(pagina), "pnlPeriodoInconsistencia");
    auto* aviso = new QHBoxLayout(pnlPeriodoInconsistencia);
    aviso->setContentsMargins(6, 2, 6, 2);
    auto* textoAviso = rotulo("Periodo com Inconsistências", pnlPeriodoInconsistencia);
    textoAviso->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // The selector names the frame by its object name, so the red background belongs to this frame
    // alone. A change of the name given by nomeia() has to be made in this text too, or the
    // warning loses its colour.
    pnlPeriodoInconsistencia->setStyleSheet(QStringLiteral("#pnlPeriodoInconsistencia { background: #c00000; }"));
    aviso->addWidget(textoAviso);
    topo->addWidget(pnlPeriodoInconsistencia);
    btnVisualizarDocInconsistencias =
        nomeia(new QPushButton(n("Visualizar"), pagina), "btnVisualizarDocInconsistencias");
    btnVisualizarDocInconsistencias->setToolTip(QStringLiteral("Clique para Visualizar os Documentos Inconsistentes"));
    connect(btnVisualizarDocInconsistencias, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { btnVisualizarDocInconsistenciasClick(); }); });
    topo->addWidget(btnVisualizarDocInconsistencias);
    layout->addLayout(topo);

    gbResultadoApuracao = nomeia(new QGroupBox(n("Resultado da Apuração"), pagina), "gbResultadoApuracao");
    auto* resultado = new QHBoxLayout(gbResultadoApuracao);
    Panel12 = nomeia(new QFrame(gbResultadoApuracao), "Panel12");
    auto* icms = new QGridLayout(Panel12);
    icms->addWidget(rotulo("ICMS", Panel12), 0, 1, Qt::AlignCenter);
    icms->addWidget(rotulo("IPI", Panel12), 0, 2, Qt::AlignCenter);
    rcbCodigoObrigacaoIcms = nomeia(new dbctrls::DbLookupCombo(Panel12), "rcbCodigoObrigacaoIcms");
    rcbCodigoObrigacaoIcms->setListSource(Q_TabelaObrigacaoIcms, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"),
                                          QStringLiteral("DESCRICAO_OBRIGACAO"));
    rcbCodigoObrigacaoIcms->setDataField(t, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
    rcbCodigoObrigacaoIcms->setMinimumContentsLength(24);
    dbeCodigoReceita = nomeia(new TDBEditF(Panel12), "dbeCodigoReceita");
    dbeCodigoReceita->setDataField(t, QStringLiteral("CODIGO_RECEITA_EFD"));
    ddeDataVencimentoIcms = nomeia(new TDBDateEdit(Panel12), "ddeDataVencimentoIcms");
    ddeDataVencimentoIcms->setDataField(t, QStringLiteral("DATA_VENCIMENTO_RECOLHER"));
    ddeDataVencimentoIcms->onExit = [this](TDBDateEdit&) { dtpDataInicialExit(); };
    icms->addWidget(rotulo("   Código Obrigação", Panel12), 1, 0);
    icms->addWidget(rcbCodigoObrigacaoIcms, 1, 1);
    icms->addWidget(rotulo("   Código Receita", Panel12), 2, 0);
    icms->addWidget(dbeCodigoReceita, 2, 1);
    icms->addWidget(rotulo("   Data Vencimento", Panel12), 3, 0);
    icms->addWidget(ddeDataVencimentoIcms, 3, 1);
    icms->setRowStretch(4, 1);
    resultado->addWidget(Panel12, 1);

    cxPageControl1 = nomeia(new QTabWidget(gbResultadoApuracao), "cxPageControl1");
    // One payment block (obligation, revenue code, due date) per page, filled by the page's own code.
    auto pagamento = [&](const char* nomePagina, const char* nomePainel, const char* titulo, QWidget*& obrigacao,
                         const char* nomeObrigacao, QLineEdit*& receita, const char* nomeReceita,
                         QLineEdit*& vencimento, const char* nomeVencimento, QFrame*& painel) {
        auto* p = new QWidget(cxPageControl1);
        p->setObjectName(QString::fromLatin1(nomePagina));
        auto* v = new QVBoxLayout(p);
        painel = nomeia(new QFrame(p), nomePainel);
        auto* g = new QGridLayout(painel);
        if (titulo)
            g->addWidget(rotulo(titulo, painel), 0, 0, 1, 2);
        // A combo box is created only when a name is given and the pointer passed in is still
        // null, so the members must be null before the call. Otherwise the page would come out
        // without its obligation field.
        if (obrigacao == nullptr && nomeObrigacao) {
            obrigacao = nomeia(new QComboBox(painel), nomeObrigacao);
            g->addWidget(rotulo("   Código Obrigação", painel), 1, 0);
            g->addWidget(obrigacao, 1, 1);
        }
        if (nomeReceita) {
            receita = nomeia(new QLineEdit(painel), nomeReceita);
            g->addWidget(rotulo("   Código Receita", painel), 2, 0);
            g->addWidget(receita, 2, 1);
        }
        // These payment edits are plain line edits, not bound to a field here; only the mask gives
        // them a date's shape. An impossible date such as 31/02 is not caught by the mask.
        vencimento = nomeia(new QLineEdit(painel), nomeVencimento);
        vencimento->setInputMask(QStringLiteral("99/99/9999;_"));
        vencimento->setMaximumWidth(110);
        g->addWidget(rotulo("   Data Vencimento", painel), 3, 0);
        g->addWidget(vencimento, 3, 1);
        g->setRowStretch(4, 1);
        g->setColumnStretch(1, 1);
        v->addWidget(painel);
        return p;
    };
    // Required by pagamento(), which reads these pointers before it sets them. Without this line
    // it would test members that have no value yet.
    rcbCodigoObrigacaoSt = cmbCodigoObrigadoDIFAL = cmbCodigoObrigadoFCP = RxDBComboBox1 = nullptr;
    // The FUNDEINFRA page has a due date but no obligation or revenue code. These two locals fill
    // the reference parameters of the call, and the null names keep the widgets from being
    // created.
    QWidget* semObrigacao = nullptr;
    QLineEdit* semReceita = nullptr;
    tbsICMSST =
        pagamento("tbsICMSST", "Panel23", nullptr, rcbCodigoObrigacaoSt, "rcbCodigoObrigacaoSt", dbeCodigoReceitaSt,
                  "dbeCodigoReceitaSt", ddeDataVencimentoST, "ddeDataVencimentoST", Panel23);
    tbsDIFAL = pagamento("tbsDIFAL", "Panel179", nullptr, cmbCodigoObrigadoDIFAL, "cmbCodigoObrigadoDIFAL",
                         edtCodigoReceitaDIFAL, "edtCodigoReceitaDIFAL", edtDataVencimentoDIFAL,
                         "edtDataVencimentoDIFAL", Panel179);
    tbsFCP =
        pagamento("tbsFCP", "pnlFCP", "Fundo Combate Pobreza", cmbCodigoObrigadoFCP, "cmbCodigoObrigadoFCP",
                  edtCodigoReceitaFCP, "edtCodigoReceitaFCP", edtDataVencimentoFCP, "edtDataVencimentoFCP", pnlFCP);
    tbsFundersul = pagamento("tbsFundersul", "Panel263", nullptr, RxDBComboBox1, "RxDBComboBox1", DBEdit1, "DBEdit1",
                             DBDateEdit1, "DBDateEdit1", Panel263);
    tbsFundeInfra = pagamento("tbsFundeInfra", "pnlFundeinfra", nullptr, semObrigacao, nullptr, semReceita, nullptr,
                              DBDateEdit2, "DBDateEdit2", pnlFundeinfra);
    cxPageControl1->addTab(tbsICMSST, QStringLiteral("ICMS ST"));
    cxPageControl1->addTab(tbsDIFAL, QStringLiteral("DIFAL"));
    cxPageControl1->addTab(tbsFCP, QStringLiteral("FCP"));
    cxPageControl1->addTab(tbsFundersul, QStringLiteral("FUNDERSUL"));
    cxPageControl1->addTab(tbsFundeInfra, QStringLiteral("FUNDEINFRA"));
    resultado->addWidget(cxPageControl1, 1);
    layout->addWidget(gbResultadoApuracao, 1);

    auto* baixo = new QHBoxLayout();
    gbFechamento = nomeia(new QGroupBox(n("Fechamento"), pagina), "gbFechamento");
    auto* fechamento = new QGridLayout(gbFechamento);
    lblUsuarioFechamento = nomeia(new dbctrls::DbText(gbFechamento), "lblUsuarioFechamento");
    lblUsuarioFechamento->setDataField(t, QStringLiteral("USUARIO_FECHAMENTO"));
    lblDataFechamento = nomeia(new dbctrls::DbText(gbFechamento), "lblDataFechamento");
    lblDataFechamento->setDataField(t, QStringLiteral("DATA_FECHAMENTO"));
    // The caption is also read as a state: CarregaTela() sets it from ReabrirOuFechar() and then
    // compares it with "Fechar" to unlock the parameters. A new wording has to be changed in all
    // these places together.
    btnReabrir = nomeia(new QPushButton(QStringLiteral("Fechar"), gbFechamento), "btnReabrir");
    fechamento->addWidget(rotulo("Usuário", gbFechamento), 0, 0);
    fechamento->addWidget(lblUsuarioFechamento, 0, 1);
    fechamento->addWidget(rotulo("Data", gbFechamento), 1, 0);
    fechamento->addWidget(lblDataFechamento, 1, 1);
    fechamento->addWidget(btnReabrir, 2, 0, 1, 2);
    fechamento->setColumnStretch(1, 1);
    baixo->addWidget(gbFechamento);

    gbArquivos = nomeia(new QGroupBox(n("Arquivos"), pagina), "gbArquivos");
    auto* arquivos = new QVBoxLayout(gbArquivos);
    pgArquivos = nomeia(new QTabWidget(gbArquivos), "pgArquivos");
    const QString gerarArquivo = n("Gerar &Arquivo");
    // The calls differ in object names, captions and the two columns of the last generation. Each
    // hands over a path member by reference, so these members may be used only after this method
    // has run.
    tbsArquivoEFD = montaArquivo(QStringLiteral("tbsArquivoEFD"), EdtSalvarEmEFD, QStringLiteral("EdtSalvarEmEFD"),
                                 QStringLiteral("b_diretorioEFD"), QStringLiteral("SpeedButton10"), n("G&erar Arquivo"),
                                 QStringLiteral("USUARIO_GERACAO_EFD"), QStringLiteral("DATA_GERACAO_EFD"));
    tbsArquivoSintegra =
        montaArquivo(QStringLiteral("tbsArquivoSintegra"), EdtSalvarEmSintegra, QStringLiteral("EdtSalvarEmSintegra"),
                     QStringLiteral("b_diretorioSintegra"), QStringLiteral("SpeedButton12"), gerarArquivo,
                     QStringLiteral("USUARIO_GERACAO_SINTEGRA"), QStringLiteral("DATA_GERACAO_SINTEGRA"));
    tbsArquivoGIA = montaArquivo(QStringLiteral("tbsArquivoGIA"), EdtSalvarEmGIA, QStringLiteral("EdtSalvarEmGIA"),
                                 QStringLiteral("b_diretorioGIA"), QStringLiteral("b_GerarArquivoGIA"), gerarArquivo,
                                 QStringLiteral("USUARIO_GERACAO_GIA"), QStringLiteral("DATA_GERACAO_GIA"));
    tbsArquivoDMA = montaArquivo(QStringLiteral("tbsArquivoDMA"), EdtSalvarEmDma, QStringLiteral("EdtSalvarEmDma"),
                                 QStringLiteral("b_diretorioDMA"), QStringLiteral("b_GerarArquivoDMA"), gerarArquivo,
                                 QStringLiteral("USUARIO_GERACAO_DMA"), QStringLiteral("DATA_GERACAO_DMA"));
    tbsArquivoDIME = montaArquivo(QStringLiteral("tbsArquivoDIME"), EdtSalvarEmDIME, QStringLiteral("EdtSalvarEmDIME"),
                                  QStringLiteral("b_diretorioDIME"), QStringLiteral("b_GerarArquivoDIME"), gerarArquivo,
                                  QStringLiteral("USUARIO_GERACAO_DIME"), QStringLiteral("DATA_GERACAO_DIME"));
    tbsArquivoPGVAT =
        montaArquivo(QStringLiteral("tbsArquivoPGVAT"), EdtSalvarEmPGVAT, QStringLiteral("EdtSalvarEmPGVAT"),
                     QStringLiteral("b_diretorioPGVAT"), QStringLiteral("b_GerarArquivoPGVAT"), gerarArquivo,
                     QStringLiteral("USUARIO_GERACAO_PGVAT"), QStringLiteral("DATA_GERACAO_PGVAT"));
    tbsArquivoDIEF = montaArquivo(QStringLiteral("tbsArquivoDIEF"), edtSalvarEmDIEF, QStringLiteral("edtSalvarEmDIEF"),
                                  QStringLiteral("b_DiretorioDIEF"), QStringLiteral("b_GerarArquivoDIEF"), gerarArquivo,
                                  QStringLiteral("USUARIO_GERACAO_DIEF"), QStringLiteral("DATA_GERACAO_DIEF"));
    pgArquivos->addTab(tbsArquivoEFD, QStringLiteral("EFD"));
    pgArquivos->addTab(tbsArquivoSintegra, QStringLiteral("Sintegra"));
    pgArquivos->addTab(tbsArquivoGIA, QStringLiteral("GIA"));
    pgArquivos->addTab(tbsArquivoDMA, QStringLiteral("DMA"));
    pgArquivos->addTab(tbsArquivoDIME, QStringLiteral("DIME"));
    pgArquivos->addTab(tbsArquivoPGVAT, QStringLiteral("PGVAT"));
    pgArquivos->addTab(tbsArquivoDIEF, QStringLiteral("DIEF"));
    arquivos->addWidget(pgArquivos);
    baixo->addWidget(gbArquivos, 1);
    layout->addLayout(baixo);
    return pagina;
}

// ---- Operations -----------------------------------------------------------------------------

bool TF_ApuracaoIcmsIPIDetalhe::ApuracaoFechada(double idApuracao)
{
    // True means the period is open: a row was found and neither closing user nor closing date is
    // set. A period without a row gives false, which callers treat like a closed one and keep the
    // fields locked. It asks the database, so a closing stored there counts even if the list's row
    // is older.
    db::Query q(database(), sql("ApuracaoFechada"));
    q.objectName = QStringLiteral("QryApuracaoFechada");
    q.paramByName(QStringLiteral("id_apuracao_icms")).setAsFloat(idApuracao);
    q.open();
    if (q.isEmpty())
        return false;
    return q[QStringLiteral("USUARIO_FECHAMENTO")].isNull() && q[QStringLiteral("DATA_FECHAMENTO")].isNull();
}

// Gives the caption of the action that fits the period: "Reabrir" when a closing date is stored,
// "Fechar" otherwise, also when no row is found. The argument is not used; the period is the
// current row of the list, so that row must be the one meant.
QString TF_ApuracaoIcmsIPIDetalhe::ReabrirOuFechar(double)
{
    db::Query q(database(), sql("ReabrirOuFechar"));
    q.objectName = QStringLiteral("QryReabrirOuFechar");
    q.paramByName(QStringLiteral("id_apuracao_icms")).setAsFloat(lista()[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    q.open();
    if (!q.isEmpty() && !q[QStringLiteral("DATA_FECHAMENTO")].isNull())
        return QStringLiteral("Reabrir");
    return QStringLiteral("Fechar");
}

QString TF_ApuracaoIcmsIPIDetalhe::ObterNomeEntidade(qint64 idEntidade)
{
    db::Query q(database(), sql("ObterNomeEntidade"));
    q.objectName = QStringLiteral("QryNomeEntidade");
    q.paramByName(QStringLiteral("ID_ENTIDADE")).setAsInteger(idEntidade);
    q.open();
    // An unknown id gives an empty string and no error. Callers store the result in NOME, so a
    // wrong code blanks the name instead of leaving the previous office's name beside the new
    // code.
    return q.isEmpty() ? QString() : q.field(0).asString();
}

bool TF_ApuracaoIcmsIPIDetalhe::ExisteInconsistencia(const QString& Filtro)
{
    db::Query& t = lista();
    db::Query q(database(), sql("ExisteInconsistencia"));
    q.objectName = QStringLiteral("QryInconsistencia");
    // The statement's CONTINGENCIA block is switched by the filter: on for "S", off for any other
    // text. The text is settled before the parameters are set and the query is opened.
    AlternaBlocosSQL(q, {QStringLiteral("CONTINGENCIA")}, Filtro == QLatin1String("S"));
    verificaNoPeriodo(q, t);
    q.open();
    // The count is read without testing for rows, so the statement has to return a row even when
    // nothing is inconsistent. One document is enough for the answer to be true.
    return q[QStringLiteral("quantidade")].asInteger() >= 1;
}

void TF_ApuracaoIcmsIPIDetalhe::ExibeAvisoInconsistencia()
{
    // The warning and the button that lists the documents are shown or hidden together, so the
    // button is never offered without a reason. FormShow() hides both, and they come back only
    // from here.
    const bool inconsistente = ExisteInconsistencia(QStringLiteral("N"));
    pnlPeriodoInconsistencia->setVisible(inconsistente);
    btnVisualizarDocInconsistencias->setVisible(inconsistente);
}

bool TF_ApuracaoIcmsIPIDetalhe::GeraRegistrosPortariaCAT66(double codigoEmpresa)
{
    db::Query q(database(), sql("GeraRegistrosPortariaCAT66"));
    q.objectName = QStringLiteral("QryPortariaCAT66");
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigoEmpresa);
    q.open();
    // One of the two flags is enough, since the tab shows both kinds of record. A company without
    // a row counts as not generating them, and FormShow() then hides the Portaria CAT tab on both
    // sides.
    return !q.isEmpty()
           && (q[QStringLiteral("gera_registro_c197_pcat66")].asFloat() == 1
               || q[QStringLiteral("gera_registro_d197_pcat66")].asFloat() == 1);
}

bool TF_ApuracaoIcmsIPIDetalhe::GeraContribuicaoFundeinfra()
{
    db::Query q(database(), sql("GeraContribuicaoFundeinfra"));
    q.objectName = QStringLiteral("QryFundeinfra");
    q.paramByName(QStringLiteral("P_CODIGO_EMPRESA")).setAsFloat(lista()[QStringLiteral("CODIGO_EMPRESA")].asFloat());
    q.open();
    // The company is taken from the period row, not from the company chosen in the list. A missing
    // row counts as no contribution, and TabSheet4Show() hides the FUNDEINFRA page.
    return !q.isEmpty() && q[QStringLiteral("gerar_contribuicao_fundeinfra")].asFloat() == 1;
}

// Buttons and menu entries are switched in pairs so that they look alike. With modifica false the
// state of "Modificar" is left as it stands: FormShow() uses this after CarregaTela() has already
// set all three.
void TF_ApuracaoIcmsIPIDetalhe::habilitaParciais(bool enabled, bool modifica)
{
    B_IncluiApuracaoParcial->setEnabled(enabled);
    B_ExcluiApuracaoParcial->setEnabled(enabled);
    Adiciona1->setEnabled(enabled);
    Exclui1->setEnabled(enabled);
    if (modifica) {
        B_ModificaApuracaoParcial->setEnabled(enabled);
        Modifica1->setEnabled(enabled);
    }
}

void TF_ApuracaoIcmsIPIDetalhe::marca(dbctrls::DbCheckBox* box, bool checked)
{
    // Compared before the box is set, because afterwards the old state is gone. The handler below
    // must run only for a real change.
    const bool mudou = box->isChecked() != checked;
    box->setChecked(checked);
    // Checking a data-aware box puts the value into the record, as a click would.
    db::Field* f = box->link().field();
    // Outside edit state only the box changes, not the record. A period merely being viewed can
    // thus show Bloco K as required without being modified.
    if (f && box->link().editing()) {
        const QVariant v = checked ? box->valueChecked : box->valueUnchecked;
        // An equal value is not written again, so the record does not count as changed when
        // nothing is different. Null is tested apart, since an empty field has to receive the
        // unchecked value too.
        if (f->isNull() || f->asString() != v.toString())
            f->setValue(v);
    }
    if (mudou && box == chkGeraBlocoK)
        chkGeraBlocoKClick();
}

// Loads the window for the period shown in the header. The order carries the method: settle the
// dates, set parameters, announce the slow reads, open the queries, and last set what is enabled.
// The dates are taken from the edits, so a caller fills those first, as FormShow() does.
void TF_ApuracaoIcmsIPIDetalhe::CarregaTela()
{
    // The month's reads, with the wait window once they take a second.
    dialogs::Wait espera(n("Carregando o período..."), this);
    db::Query& t = lista();
    // The start date always stands on day 1 of its month.
    if (const QDate inicio = dtpDataInicial->date(); inicio.isValid()) {
        // Swaps the day within the text: "17/03/2024" keeps "/03/2024" from position 2 and becomes
        // "01/03/2024". setDate() writes it to the record only while the period is being edited.
        const QString texto = QStringLiteral("01") + inicio.toString(QStringLiteral("dd/MM/yyyy")).mid(2, 8);
        dtpDataInicial->setDate(
            PrimeiroDiaMes(QDateTime(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")), QTime(0, 0))).date());
    }
    reabre(Q_EFDClassificacaoEstabelecimento);

    // Bloco K is due from the company's start date on: then it cannot be switched off.
    const db::Field& vigencia = F_Lista->QryEmpresa->fieldByName(QStringLiteral("data_vigencia_bloco_k"));
    // Both dates must exist before they are compared. With a start of 01/01/2024 in the company's
    // row, a period beginning that same day already has the box forced on, as the comparison
    // includes equality.
    if (!vigencia.isNull() && dtpDataInicial->date().isValid() && dtpDataInicial->date() >= vigencia.asDate()) {
        marca(chkGeraBlocoK, true);
        chkGeraBlocoK->setEnabled(false);
    } else {
        // Before that date the choice is the user's. A new period starts unchecked, while a stored
        // one keeps the value its record holds.
        chkGeraBlocoK->setEnabled(true);
        if (listaInserindo())
            marca(chkGeraBlocoK, false);
    }
    // Pending events are delivered and the window is painted now, because the reads below keep the
    // program busy. Otherwise the old period would stay on screen until they are done.
    QCoreApplication::sendPostedEvents();
    repaint();

    // Company, dates and id are read once and used for all the queries below, so the grids and
    // summaries speak of the same month even if a control is reloaded in between.
    const QVariant empresa = t[QStringLiteral("CODIGO_EMPRESA")].value();
    const QDate inicio = dtpDataInicial->date();
    const QDate fim = dtpDataFinal->date();
    const double id = t[QStringLiteral("ID_APURACAO_ICMS")].asFloat();
    // The document grids' count and sums and the ICMS/IPI summary are each a pass over the
    // month's documents: they are announced to helper sessions as soon as their parameters are
    // set, so that they run side by side, and the opens that follow, in their order, take their
    // rows. (The tax summaries' pages read a few rows of the period.)
    const db::Connection::Announcements anunciadas(database());
    // A document grid sorted at open numbers the month's keys in a table of this session while
    // those reads run: they take one parallel worker each then, so that the server has workers
    // left for it (started last, it would run alone).
    const auto trabalhadores = [this](const QString& como) {
        // The list belongs to the connection and outlives this call. Removing both variants before
        // adding one keeps it from growing with each period opened and from holding two orders
        // that contradict each other; other entries stay.
        QStringList& preparo = database().helperSetup;
        preparo.removeAll(kUmTrabalhador);
        preparo.removeAll(kTrabalhadores);
        preparo << como;
    };
    // One sorted grid is enough to take the lower setting. The pointers are tested because the
    // document queries may be absent, and an empty order field means the grid opens unsorted.
    const bool ordenada = (Q_NotaSaidaICMS && !Q_NotaSaidaICMS->orderField().isEmpty())
                          || (Q_NotaEntradaICMS && !Q_NotaEntradaICMS->orderField().isEmpty());
    trabalhadores(ordenada ? kUmTrabalhador : kTrabalhadores);
    // The longest first.
    if (QryResumo && id != 0) {
        // Skipped for id 0, where the method also ends before QryResumo is opened. Announcing
        // without that later open would start a read whose rows nobody takes.
        QryResumo->close();
        if (listaInserindo()) {
            // A period not stored yet has an empty summary.
            QryResumo->paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(inicio);
            QryResumo->paramByName(QStringLiteral("DATA_FINAL")).setAsDate(fim);
            QryResumo->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(0);
            QryResumo->paramByName(QStringLiteral("ID_APURACAO")).setAsFloat(0);
        } else {
            QryResumo->paramByName(QStringLiteral("DATA_INICIAL"))
                .setAsDate(t[QStringLiteral("DATA_INICIAL")].asDate());
            QryResumo->paramByName(QStringLiteral("DATA_FINAL")).setAsDate(t[QStringLiteral("DATA_FINAL")].asDate());
            QryResumo->paramByName(QStringLiteral("CODIGO_EMPRESA"))
                .setAsFloat(t[QStringLiteral("CODIGO_EMPRESA")].asFloat());
            QryResumo->paramByName(QStringLiteral("ID_APURACAO")).setAsFloat(id);
        }
        // Comes after the last parameter, since the announced read runs with the values set at
        // this moment. The matching open() stands near the end of the method, and the parameters
        // must not change in between.
        QryResumo->announceOpen();
    }
    for (db::Query* q : {Q_NotaSaidaICMS, Q_NotaEntradaICMS}) {
        if (!q)
            continue;
        // Closed before the new values are set, so that no grid shows one month's rows under
        // another month's dates. The open() for both comes further down, after the announcements.
        q->close();
        q->paramByName(QStringLiteral("CodigoEmpresa")).setValue(empresa);
        q->paramByName(QStringLiteral("DataInicial")).setAsDate(inicio);
        q->paramByName(QStringLiteral("DataFinal")).setAsDate(fim);
    }
    if (Q_NotaSaidaICMS || Q_NotaEntradaICMS)
        iniciaMarcas();
    // These calls run in the order in which they were registered, once the document queries have
    // their parameters. An entry added to the list must not rely on those queries being open yet.
    for (const auto& anuncia : anunciosDocumentos)
        anuncia();
    // Those are sent; what a helper reads later takes the server's workers as usual.
    trabalhadores(kTrabalhadores);
    // The CFOP and state summaries are read when their tab is shown.
    for (db::Query* q : {Q_CFOP_SAIDA, Q_UF_SAIDA, Q_CFOP_ENTRADA, Q_UF_ENTRADA}) {
        if (!q)
            continue;
        // Closing matters even when the tab is not in front: abreDemonstrativos() skips summaries
        // that are still active and would go on showing the previous period. Parameters are set
        // now, so that the later open needs nothing else.
        q->close();
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        q->paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(inicio);
        q->paramByName(QStringLiteral("DATA_FINAL")).setAsDate(fim);
    }
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul})
        if (q)
            q->close();
    if (Q_ResumoFundeinfra) {
        Q_ResumoFundeinfra->close();
        Q_ResumoFundeinfra->paramByName(QStringLiteral("ID_APURACAO_ICMS"))
            .setAsInteger(t[QStringLiteral("ID_APURACAO_ICMS")].asInteger());
        Q_ResumoFundeinfra->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        Q_ResumoFundeinfra->paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(inicio);
        Q_ResumoFundeinfra->paramByName(QStringLiteral("DATA_FINAL")).setAsDate(fim);
    }

    for (db::Query* q : {Q_NotaSaidaICMS, Q_NotaEntradaICMS})
        if (q)
            q->open();
    // Does something only if the summary tab of that side is in front at this moment. Otherwise
    // the read waits until the user turns to it.
    abreDemonstrativos(true);
    abreDemonstrativos(false);
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul})
        if (q)
            q->open();
    if (Q_ResumoFundeinfra)
        Q_ResumoFundeinfra->open();
    // The four tax summaries go into edit state after all of them are open. FUNDEINFRA is not in
    // the list and stays as it was read.
    for (db::Query* q : {Q_ResumoIcmsST, Q_ResumoDIFAL, Q_ResumoFCP, Q_ResumoFundersul})
        editaSeTemLinhas(q);
    reabre(Q_TabelaObrigacaoIcms);

    // Without an id there is no stored period to ask about, so the open state, the partial periods
    // and the panels are left alone. The queries above have been opened by then, all but
    // QryResumo.
    if (id == 0)
        return;
    // Asked once from the database and used for the calculation button and the partial periods
    // alike, so the two cannot disagree during this load.
    const bool aberta = ApuracaoFechada(id);
    btnApurar->setEnabled(aberta);
    btnReabrir->setText(ReabrirOuFechar(id));
    habilitaParciais(aberta, true);
    if (QryResumo)
        QryResumo->open();
    Q_ApuracaoParcial->close();
    Q_ApuracaoParcial->paramByName(QStringLiteral("id_apuracao_icms_principal")).setAsFloat(id);
    Q_ApuracaoParcial->open();

    // Each call ends by setting the panels from the open state, which the later tests see.
    habilitaPaineis({{Panel12, QryResumo, "ICMS", "IMPOSTO_RECOLHER_ICMS"},
                     {Panel23, Q_ResumoIcmsST, "ST", "IMPOSTO_RECOLHER_ICMS"},
                     {Panel179, Q_ResumoDIFAL, "DIFAL", "IMPOSTO_RECOLHER_DIFAL"},
                     {pnlFCP, Q_ResumoFCP, "FCP", "IMPOSTO_RECOLHER_DIFAL"}},
                    t[QStringLiteral("DATA_FECHAMENTO")].isNull(),
                    [this](const QString& tipo, bool ativa) { AtivaDesativaCampos(tipo, ativa); });
    // The caption doubles as the answer to whether the period is open: "Fechar" is offered only
    // while it has no closing date. It has to be set above before this line reads it.
    AtivaDesativaCampos(QStringLiteral("PARAMETROS"), btnReabrir->text() == QLatin1String("Fechar"));
    QCoreApplication::sendPostedEvents();
    repaint();
}

// The CFOP and state summaries of the exit or entry page, read once their tab is shown (each
// is a pass over the month's documents).
void TF_ApuracaoIcmsIPIDetalhe::abreDemonstrativos(bool saidas)
{
    QTabWidget* abas = saidas ? pgDebitos : PageControlEntradas;
    db::Query* cfop = saidas ? Q_CFOP_SAIDA : Q_CFOP_ENTRADA;
    db::Query* uf = saidas ? Q_UF_SAIDA : Q_UF_ENTRADA;
    // Four reasons to do nothing: the window is not fully built, a query is absent, another tab is
    // in front, or both summaries are already loaded. The last one makes switching back and forth
    // free of new reads until CarregaTela() closes them.
    if (!abas || !cfop || !uf || abas->currentWidget() != (saidas ? TabS_ResumoSaidas : TabS_ResumoEntradas)
        || (cfop->active() && uf->active()))
        return;
    // Lives until the method returns and so covers both opens. Both reads are announced before the
    // first open, so the second one does not wait for the first to finish.
    const db::Connection::Announcements anunciadas(database());
    for (db::Query* q : {cfop, uf})
        q->announceOpen();
    for (db::Query* q : {cfop, uf})
        q->open();
}

void TF_ApuracaoIcmsIPIDetalhe::AtivaDesativaCampos(const QString& Tipo, bool ativa)
{
    // Callers may write the type in either case; the comparisons below are made in upper case.
    const QString tipo = Tipo.toUpper();
    static const QStringList impostos = {QStringLiteral("ST"), QStringLiteral("ICMS"), QStringLiteral("DIFAL"),
                                         QStringLiteral("FCP"), QStringLiteral("FUNDERSUL")};
    // One variable with two uses: for a tax it becomes a text colour, black when active, while for
    // "PARAMETROS" it is a background, the window's normal one when active. Grey stands for
    // inactive in both.
    const QColor cor = !ativa ? clScrollBar : impostos.contains(tipo) ? QColor(Qt::black) : corJanela();
    if (ativa) {
        const bool semFechamento = lista()[QStringLiteral("DATA_FECHAMENTO")].isNull();
        const QList<QWidget*> pagamento = {rcbCodigoObrigacaoIcms,
                                           dbeCodigoReceita,
                                           ddeDataVencimentoIcms,
                                           rcbCodigoObrigacaoSt,
                                           dbeCodigoReceitaSt,
                                           ddeDataVencimentoST,
                                           cmbCodigoObrigadoDIFAL,
                                           edtCodigoReceitaDIFAL,
                                           edtDataVencimentoDIFAL,
                                           cmbCodigoObrigadoFCP,
                                           edtCodigoReceitaFCP,
                                           edtDataVencimentoFCP,
                                           RxDBComboBox1,
                                           DBEdit1,
                                           DBDateEdit1};
        for (QWidget* w : pagamento) {
            // All payment fields are enabled, whichever tax was named, because the panels around
            // them have the last word. A widget inside a disabled panel stays disabled, so a
            // closed period still takes no input.
            w->setEnabled(true);
            pintaFonte(w, semFechamento ? QColor(Qt::black) : cor);
        }
    }
    if (tipo == QLatin1String("PARAMETROS")) {
        for (TDBEditF* e : {DBEdit2, DBEdit3, DBEdit4, edtEscritorioContabilidade}) {
            // Read-only and not disabled, so the text of a closed period can still be selected and
            // copied. The grey background shows the lock, which read-only alone would not make
            // visible.
            e->setDbReadOnly(!ativa);
            pintaFundo(e, cor);
        }
        cmbClassificacaoEstabelecimento->link().readOnly = !ativa;
        cmbClassificacaoEstabelecimento->setEnabled(ativa);
        pintaFundo(cmbClassificacaoEstabelecimento, cor);
        b_entidade->setEnabled(ativa);
        rgpAtividade->setEnabled(ativa);
    }
    // The state comes from the database and not from the parameter, so calls with different values
    // end with the same panels. Panel263 is set here too, although CarregaTela() does not list it
    // among its panels.
    const bool aberta = ApuracaoFechada(lista()[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
    for (QWidget* painel : {Panel12, Panel23, Panel179, Panel263, pnlFCP})
        painel->setEnabled(aberta);
    // Kept for code that enables summary fields later: it tells whether the closing of the period
    // holds them locked, without asking the database again.
    resumoTravadoPeloFechamento = !aberta;
}

// ---- Handlers -------------------------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::FormCreate()
{
    TF_DetailGrid5::FormCreate();
    vAtualizaCreditoPresumidoManual = false;
}

void TF_ApuracaoIcmsIPIDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    pnlAguarde->hide();
    // The window is reused from period to period, so each showing starts on the first page and the
    // inner tabs on their notes. CarregaTela() then finds no summary tab in front and puts off
    // those reads.
    PageControl1->setCurrentIndex(0);
    pgArquivos->setCurrentWidget(tbsArquivoEFD);
    pgDebitos->setCurrentIndex(0);
    PageControlEntradas->setCurrentIndex(0);
    for (QLineEdit* caminho : {EdtSalvarEmEFD, EdtSalvarEmGIA, EdtSalvarEmSintegra, EdtSalvarEmDIME, EdtSalvarEmDma})
        caminho->clear();

    db::Query& t = lista();
    const double id = t[QStringLiteral("ID_APURACAO_ICMS")].asFloat();
    // The PGVAT and DIEF paths stay for the period they were given for: another period's path
    // would overwrite that period's file.
    if (id != vPeriodoDosCaminhos) {
        EdtSalvarEmPGVAT->clear();
        edtSalvarEmDIEF->clear();
        vPeriodoDosCaminhos = id;
    }
    // NewDataInicial keeps the start date as the window was opened with. dtpDataInicialExit()
    // compares the record with it and reads the month again only when they differ.
    NewDataInicial = OldDataInicial = t[QStringLiteral("DATA_INICIAL")].asString();
    const bool fechada = ReabrirOuFechar(id) == QLatin1String("Reabrir");
    dtpDataInicial->setDbReadOnly(fechada);
    pintaFundo(dtpDataInicial, fechada ? clScrollBar : corJanela());
    // Both dates must stand in the edits before CarregaTela(), which takes the month from there
    // and not from the row. The day of the start date may still be moved to 1 in that call.
    dtpDataInicial->setDate(t[QStringLiteral("DATA_INICIAL")].asDate());
    dtpDataFinal->setDate(t[QStringLiteral("DATA_FINAL")].asDate());
    CarregaTela();
    rgpAtividade->setEnabled(t[QStringLiteral("DATA_FECHAMENTO")].isNull());
    dtpDataInicial->setFocus();

    const QString uf = F_Lista->QryEmpresa->fieldByName(QStringLiteral("UF")).asString();
    // Two of the file pages belong to one state each, DIME to SC and DMA to BA. They are judged
    // anew at each showing because the company group may have changed since the last one.
    mostraAba(pgArquivos, tbsArquivoDIME, uf == QLatin1String("SC"));
    mostraAba(pgArquivos, tbsArquivoDMA, uf == QLatin1String("BA"));

    // Asked after CarregaTela(), which has its own answer but keeps it local. The check boxes are
    // set here and must be settled before AtualizaHistoricoDevolucao(), which reads the state of
    // chkConsideracao1105_1110.
    const bool aberta = ApuracaoFechada(id);
    habilitaParciais(aberta, false);
    chkRegistro1400->setEnabled(aberta);
    rdgRegistro1100->setEnabled(aberta);
    chkConsideracao1105_1110->setEnabled(aberta);
    AtualizaHistoricoDevolucao();

    // The end date is fixed unless the installation lets periods end on another day.
    const QVariant alteraPeriodo = ValorConfiguracao(QStringLiteral("PERMITE_ALT_PERIODO_APURACAO"));
    dtpDataFinal->setDbReadOnly(isNullVariant(alteraPeriodo) || alteraPeriodo.toDouble() != 1);

    // The order counts: the first handler switches the whole Bloco K group, the second may lock
    // the production choice again for "Apenas registro de Saldos". In reverse, the first would
    // undo that lock. Without Bloco K the group stays off and the second is not needed.
    chkGeraBlocoKClick();
    if (chkGeraBlocoK->isChecked())
        rdgBlocoKCompletoClick();
    rgpAtividadeClick();
    // A warning left from another period must not be seen with this one. It returns when the
    // closing page is opened and the period has already been calculated.
    pnlPeriodoInconsistencia->hide();
    btnVisualizarDocInconsistencias->hide();
    GpB_ApuracaoConsolidada->setVisible(F_Lista->QryEmpresa->fieldByName(QStringLiteral("QTDE_CGC")).asFloat() > 1);
    // Hiding the tab instead of removing it keeps its page, grids and position, so another company
    // can have it back. Both sides follow the same answer.
    const bool portaria = GeraRegistrosPortariaCAT66(t[QStringLiteral("CODIGO_EMPRESA")].asFloat());
    pgDebitos->setTabVisible(pgDebitos->indexOf(TabS_DebitoPortariaCAT), portaria);
    PageControlEntradas->setTabVisible(PageControlEntradas->indexOf(TabS_CreditoPortariaCAT), portaria);
}

void TF_ApuracaoIcmsIPIDetalhe::AtualizaHistoricoDevolucao()
{
    // The enabled state of this box stands for "the period is open", as FormShow() has just set it
    // from ApuracaoFechada(). The whole credit group hangs on it without another query.
    const bool c197 = chkConsideracao1105_1110->isEnabled();
    CK_GeraRegistro_c197->setEnabled(c197);
    for (QWidget* w :
         {static_cast<QWidget*>(CK_SaidaCreditoRegistro_e110), static_cast<QWidget*>(CK_SaidaRegistro_e111),
          static_cast<QWidget*>(CK_DevolucaoSaidaDebito_e110), static_cast<QWidget*>(CK_DevolucaoSaidaCredito_e110),
          static_cast<QWidget*>(CK_DevolucaoSaida_e111)})
        w->setEnabled(CK_GeraRegistro_c197->isEnabled());
    // A history is asked for only when both return adjustments, the credit reversal and the other
    // debits, are checked. With just one of them checked the code, its button and its caption are
    // locked and the edit turns grey.
    const bool historico = CK_GeraRegistro_c197->isEnabled() && CK_DevolucaoSaidaDebito_e110->isChecked()
                           && CK_DevolucaoSaidaCredito_e110->isChecked();
    DBEdt_HistoricoDevolucaoSaida->setEnabled(historico);
    Label34->setEnabled(historico);
    SpB_HistoricoDevolucaoSaida->setEnabled(historico);
    pintaFundo(DBEdt_HistoricoDevolucaoSaida, historico ? corJanela() : clScrollBar);
}

void TF_ApuracaoIcmsIPIDetalhe::FormClose(TCloseAction& Action)
{
    // Tested before the inherited close, so that a running process keeps the window with nothing
    // undone yet. The inherited part may refuse as well; in both cases the queries stay open for
    // the window that remains.
    if (processamentoImpedeFechar(this)) {
        Action = caNone;
        return;
    }
    TF_DetailGrid5::FormClose(Action);
    if (Action == caNone)
        return;
    // The next period loads them again.
    for (db::Query* q : {Q_NotaSaidaICMS, Q_NotaEntradaICMS, Qr_DebitoPortariaCAT, Qr_CreditoPortariaCAT,
                         Qr_DebitoPortariaC197D197, Qr_CreditoPortariaC197D197})
        if (q)
            q->close();
}

void TF_ApuracaoIcmsIPIDetalhe::B_NovoClick()
{
    TF_DetailGrid5::B_NovoClick();
    db::Query& t = lista();
    // The inherited step may end without a new record. Going on would then clear fields of a
    // period that already exists.
    if (t.state() != db::DataSetState::Insert)
        return;
    // Emptying the data-aware edit and the radio group empties their fields.
    edtEscritorioContabilidade->clear();
    t[QStringLiteral("ID_ENTIDADE_ESCRITORIO")].clear();
    t[QStringLiteral("NOME")].clear();
    // Clears only the buttons, since setItemIndex() does not write to the record; the field is
    // emptied by the line after it. rgpAtividadeClick() then hides the classification, which
    // belongs to the industrial activity.
    rgpAtividade->setItemIndex(-1);
    t[QStringLiteral("ATIVIDADE_PREPONDERANTE")].clear();
    rgpAtividadeClick();
    // The server's date counts, not the workstation's. On 15/02/2024 the new period runs from
    // 01/02/2024 to 29/02/2024. The record is being inserted here, so setDate() also fills the
    // fields.
    const QDateTime hoje = DataServidor();
    dtpDataInicial->setDate(PrimeiroDiaMes(hoje).date());
    dtpDataFinal->setDate(UltimoDiaMes(hoje).date());
}

void TF_ApuracaoIcmsIPIDetalhe::B_GravaClick()
{
    // A document row still in edit state holds values only on the client side. Posting both grids
    // before the inherited save lets that save find them; the rows return to edit state.
    gravaLinhaEmEdicao(Q_NotaSaidaICMS);
    gravaLinhaEmEdicao(Q_NotaEntradaICMS);
    TF_DetailGrid5::B_GravaClick();
}

// Asks for the right and then for confirmation, and only then opens a transaction, so a refusal or
// a "no" leaves nothing to undo. Inside it the period is checked, deleted and written as one unit;
// a failure at any step undoes the whole and is passed on to the caller.
void TF_ApuracaoIcmsIPIDetalhe::ExcluiRegistro(db::Query* MTable)
{
    if (!MTable)
        return;
    // As in every record window, a user without the delete right deletes nothing.
    if (LeDireitosUsuario().NO_Delete)
        db::abort();
    if (dialogs::show(dialogs::Kind::Confirmation, QStringLiteral("Deseja excluir registro?"),
                      dialogs::Yes | dialogs::No, {}, this)
        != dialogs::Yes)
        return;
    MainTable = MTable;
    db::Connection& conn = MTable->connection();
    try {
        // A transaction already running is joined instead of starting a second one. The commit
        // below ends it all the same, so a caller with open work of its own has that work
        // committed too.
        if (!conn.inTransaction())
            conn.startTransaction();
        // Closed as the window shows it, or as stored (another session may have closed it since;
        // the row stays locked until the delete ends).
        bool fechado = !(*MTable)[QStringLiteral("DATA_FECHAMENTO")].isNull();
        // The stored state is asked only when the row is merely being viewed and looks open. A row
        // shown as closed needs no second opinion, and a record not yet posted has no closing to
        // protect.
        if (MTable->state() == db::DataSetState::Browse && !fechado) {
            db::Query q(conn, sql("TravaPeriodo"));
            q.objectName = QStringLiteral("QryTravaPeriodo");
            q.paramByName(QStringLiteral("id_apuracao_icms")).setAsFloat((*MTable)[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
            q.open();
            fechado = !q.isEmpty() && q[QStringLiteral("fechada")].asBoolean();
        }
        if (MTable->state() == db::DataSetState::Browse && fechado)
            throw db::Error(
                QStringLiteral("Operação não permitida! %1 O Regsitro de Apuração está fechado.").arg(QChar(13)));
        // The order is fixed: the row leaves the table, the held change is written to the
        // database, OnCommit() does its part inside the same transaction, and the commit comes
        // last. An error before the commit leaves the stored period as it was.
        MTable->deleteRecord();
        MTable->applyUpdates();
        OnCommit(true);
        if (conn.inTransaction())
            conn.commit();
    } catch (...) {
        // The transaction is undone before the window's own state is cancelled. Cancela() runs
        // silently so that a second error there does not hide the first, which is the one rethrown
        // to the user.
        desfaz(conn);
        silenciosamente([this] { Cancela(); });
        throw;
    }
    // Only after the commit are the held changes given up. Done earlier, a failed commit would
    // find nothing left to restore, and the list would lack a period that still exists.
    MTable->commitUpdates();
}

void TF_ApuracaoIcmsIPIDetalhe::PageControl1Change()
{
    // Each change of the outer page takes the inner tabs back to the notes, so turning to
    // "Débitos" or "Créditos" does not start the slow summaries until the user asks for them.
    pgDebitos->setCurrentIndex(0);
    PageControlEntradas->setCurrentIndex(0);
    db::Query& t = lista();
    QWidget* pagina = PageControl1->currentWidget();
    if (pagina == TabSheet4) {
        if (btnReabrir->isEnabled() && btnReabrir->isVisible())
            btnReabrir->setFocus();
        // Inconsistencies are looked for only once the period has been calculated. Before that
        // there is no result to doubt, and the query is spared.
        if (!t[QStringLiteral("DATA_APURACAO")].isNull())
            ExibeAvisoInconsistencia();
        // Values still being typed in the document grids are posted when the closing page appears,
        // so that what is worked out from there does not miss the row in edit.
        gravaLinhaEmEdicao(Q_NotaSaidaICMS);
        gravaLinhaEmEdicao(Q_NotaEntradaICMS);
    } else if (pagina == TabSheet2 || pagina == TabSheet3) {
        // The adjustment codes of the documents change only while the period is open.
        const bool aberta = t[QStringLiteral("USUARIO_FECHAMENTO")].asString().isEmpty();
        // Without marks (a session without temporary tables) no item can be chosen for it.
        (pagina == TabSheet2 ? SpdB_CreditoPresumido_Debito : SpdB_CreditoPresumido_Credito)
            ->setEnabled(aberta && m_marcasDisponiveis);
        // Goes through the columns of the side shown only. The other side is set when its own page
        // is opened, with the closing user read afresh.
        habilitaColunasDocumentos(pagina == TabSheet2, aberta);
    } else if (pagina == TabApuracaoParcial) {
        // Read again at each visit, with the id of the row now current, because partial periods
        // may have been added or changed since CarregaTela() read them.
        Q_ApuracaoParcial->close();
        Q_ApuracaoParcial->paramByName(QStringLiteral("id_apuracao_icms_principal"))
            .setAsFloat(t[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
        Q_ApuracaoParcial->open();
    }
}

void TF_ApuracaoIcmsIPIDetalhe::TabSheet4Show()
{
    // Pages are found by widget and not by number, so the order in which montaFechamento() adds
    // them can change without touching this method.
    auto pagina = [this](QWidget* p, bool visivel) {
        cxPageControl1->setTabVisible(cxPageControl1->indexOf(p), visivel);
    };
    reabre(Q_ResumoIcmsST);
    const bool st = temLinhas(Q_ResumoIcmsST);
    pagina(tbsICMSST, st);
    if (st)
        cxPageControl1->setCurrentWidget(tbsICMSST);
    reabre(Q_ResumoDIFAL);
    const bool difal = temLinhas(Q_ResumoDIFAL);
    pagina(tbsDIFAL, difal);
    // The front page goes by rank: ST when it has rows, DIFAL only without ST, FUNDEINFRA only
    // when none of the other four has any. With ST and DIFAL both present, both tabs are visible
    // and ST is in front.
    if (difal && !st)
        cxPageControl1->setCurrentWidget(tbsDIFAL);
    reabre(Q_ResumoFCP);
    const bool fcp = temLinhas(Q_ResumoFCP);
    pagina(tbsFCP, fcp);
    reabre(Q_ResumoFundersul);
    const bool fundersul = temLinhas(Q_ResumoFundersul);
    pagina(tbsFundersul, fundersul);
    // Asked from the company's settings and not from rows of the summary, unlike the four taxes
    // above. The page can therefore be visible for a period that has no contribution yet.
    const bool fundeinfra = GeraContribuicaoFundeinfra();
    pagina(tbsFundeInfra, fundeinfra);
    if (fundeinfra && !st && !difal && !fcp && !fundersul)
        cxPageControl1->setCurrentWidget(tbsFundeInfra);
}

void TF_ApuracaoIcmsIPIDetalhe::dtpDataInicialEnter()
{
    OldDataInicial = lista()[QStringLiteral("DATA_INICIAL")].asString();
}

void TF_ApuracaoIcmsIPIDetalhe::dtpDataInicialExit()
{
    // The edit has committed its text before this handler runs, so the record already holds the
    // new date here. An empty edit ends the method below, and the month on screen stays.
    OldDataInicial = lista()[QStringLiteral("DATA_INICIAL")].asString();
    const QDate inicio = dtpDataInicial->date();
    if (!inicio.isValid())
        return;
    // 0: a period ends on the last day of its start month; null or another value: the end stays.
    const QVariant alteraPeriodo = ValorConfiguracao(QStringLiteral("PERMITE_ALT_PERIODO_APURACAO"));
    if (!isNullVariant(alteraPeriodo) && alteraPeriodo.toDouble() == 0)
        dtpDataFinal->setDate(UltimoDiaMes(QDateTime(inicio, QTime(0, 0))).date());
    // Leaving the date without having changed it costs no new read of the month. A new period is
    // loaded in any case, since its first proposal may be accepted as it stands.
    if (OldDataInicial != NewDataInicial || listaInserindo())
        CarregaTela();
}

void TF_ApuracaoIcmsIPIDetalhe::rgpAtividadeClick()
{
    // The classification applies only to the industrial activity, item 0, under EFD version "014".
    // The list is tested for being open before its field is read; the && order keeps that read
    // from happening otherwise.
    const bool industrial = rgpAtividade->itemIndex() == 0 && lista().active()
                            && lista()[QStringLiteral("VERSAO_EFD")].asString() == QLatin1String("014");
    pnlClassificacaoEstabelecimento->setEnabled(industrial);
    pnlClassificacaoEstabelecimento->setVisible(industrial);
}

bool TF_ApuracaoIcmsIPIDetalhe::periodoFechadoNaLista() const
{
    try {
        db::Query& t = lista();
        // The same rule as ApuracaoFechada(), seen from the other side and read from the row in
        // memory: one closing mark, user or date, is enough. No query is run, so the click
        // handlers can call it freely.
        return t.active()
               && (!t[QStringLiteral("USUARIO_FECHAMENTO")].isNull() || !t[QStringLiteral("DATA_FECHAMENTO")].isNull());
    } catch (...) {
        return false; // what cannot be read counts as open
    }
}

void TF_ApuracaoIcmsIPIDetalhe::chkGeraBlocoKClick()
{
    BTN_Informacao->setEnabled(true);
    // Both conditions are needed: the box checked and the period open. With a closed period the
    // group stays locked although the box is checked, so the choices can be seen but not changed.
    const bool ativo = chkGeraBlocoK->isChecked() && !periodoFechadoNaLista();
    gbBlocoK->setEnabled(ativo);
    rdgBlocoKCompleto->setEnabled(ativo);
    rdgTipoDocBlocoK->setEnabled(ativo);
}

void TF_ApuracaoIcmsIPIDetalhe::rdgBlocoKCompletoClick()
{
    BTN_Informacao->setEnabled(true);
    // "Apenas registro de Saldos" writes no production records.
    rdgTipoDocBlocoK->setEnabled(rdgBlocoKCompleto->itemIndex() != 2 && !periodoFechadoNaLista());
}

void TF_ApuracaoIcmsIPIDetalhe::BTN_InformacaoClick()
{
    TF_ApuracaoIcmsIPIDetalheBlocoK detalhes(this);
    detalhes.executa();
}

void TF_ApuracaoIcmsIPIDetalhe::b_entidadeClick()
{
    edtEscritorioContabilidade->setFocus();
    // The focus is placed on the code first, so that the user returns there from the search. A
    // search closed without a choice gives a null variant, and the period is left unedited.
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql("PesquisaEscritorio"), 1, 3, 3, pgWordSearch, QString());
    if (isNullVariant(escolhido))
        return;
    db::Query& t = lista();
    // An edit is started only after a choice has been made. setText() does not count as typing, so
    // code and name are written to the fields directly.
    if (!db::editing(&t))
        t.edit();
    const qint64 id = escolhido.toLongLong();
    edtEscritorioContabilidade->setText(QString::number(id));
    t[QStringLiteral("ID_ENTIDADE_ESCRITORIO")].setAsInteger(id);
    t[QStringLiteral("NOME")].setAsString(ObterNomeEntidade(id));
}

bool TF_ApuracaoIcmsIPIDetalhe::edtEscritorioContabilidadeKeyDown(int key)
{
    if (key != Qt::Key_F3)
        return false;
    // Presses the button instead of calling the search, so F3 does nothing while a closed period
    // has the button disabled. The key counts as used in both cases.
    b_entidade->click();
    return true;
}

void TF_ApuracaoIcmsIPIDetalhe::edtEscritorioContabilidadeExit()
{
    const QString texto = edtEscritorioContabilidade->text().trimmed();
    if (texto.isEmpty())
        return;
    bool ok = false;
    const qint64 id = texto.toLongLong(&ok);
    // Text that is no whole number, such as "12a", stops here with a message before any name is
    // looked up.
    if (!ok)
        throw db::Error(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    db::Query& t = lista();
    // The name is stored only while the record is being edited. Passing through the field of a
    // period that is just being viewed runs no query and changes nothing.
    if (!db::editing(&t))
        return;
    t[QStringLiteral("NOME")].setAsString(ObterNomeEntidade(id));
}

void TF_ApuracaoIcmsIPIDetalhe::btnImprimirApuracaoClick()
{
    // The book print needs the summary; without rows there is nothing to print. The print
    // window itself is opened by the book print's own code.
    if (!temLinhas(QryResumo))
        return;
    AbreLivrosApuracao(this, lista()[QStringLiteral("DATA_INICIAL")].asDate(), lista()[QStringLiteral("DATA_FINAL")].asDate(),
                       lista()[QStringLiteral("CODIGO_EMPRESA")].asFloat(), lista()[QStringLiteral("ID_APURACAO_ICMS")].asFloat());
}

void TF_ApuracaoIcmsIPIDetalhe::btnVisualizarDocInconsistenciasClick()
{
    // Released on every way out.
    std::unique_ptr<TF_Documentos_Inconsistentes> janela(new TF_Documentos_Inconsistentes(this));
    F_Documentos_Inconsistentes = janela.get();
    // Declared after the window, so it is destroyed before it: the global pointer is null by the
    // time the window is deleted, also when exec() ends with an exception.
    struct Limpa {
        ~Limpa() { F_Documentos_Inconsistentes = nullptr; }
    } limpa;
    janela->exec();
}

} // namespace fiscal
