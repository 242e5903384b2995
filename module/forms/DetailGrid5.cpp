#include "forms/DetailGrid5.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "db/Query.h"
#include "dbctrls/DbControls.h"
#include "dialogs/Dialogs.h"
#include "forms/Filter5.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"
#include "grid/KeyPreview.h"
#include "lang/Translation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace fiscal {

const QString SqlDireitosUsuario = QStringLiteral(
    "select coalesce(pkg_tresk.get_no_insert(),0) no_insert, coalesce(pkg_tresk.get_no_update(),0) no_update, "
    "coalesce(pkg_tresk.get_no_delete(),0) no_delete");
const QString MarcadorWhere = QStringLiteral("/* Clausula WHERE */");
const QString MarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

DireitosUsuario LeDireitosUsuario()
{
    db::Query q(database(), SqlDireitosUsuario);
    q.objectName = QStringLiteral("QryDireitos");
    q.open();
    DireitosUsuario d;
    d.NO_Insert = q.fieldByName(QStringLiteral("no_insert")).asFloat() == 1;
    d.NO_Update = q.fieldByName(QStringLiteral("no_update")).asFloat() == 1;
    d.NO_Delete = q.fieldByName(QStringLiteral("no_delete")).asFloat() == 1;
    return d;
}

QString IdentificadorSql(const QString& name)
{
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

int UltimaLinhaCom(const QStringList& lines, const QString& text)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].contains(text))
            return static_cast<int>(i);
    return -1;
}

lang::Texts Textos(const QString& portuguese, const QString& spanish, const QString& english)
{
    return {portuguese, spanish.isEmpty() ? portuguese : spanish, english.isEmpty() ? portuguese : english};
}

void EncaminhaErrosDasGrades()
{
    grid::DbGrid::setErrorHandler([](QWidget* g, std::exception_ptr e) {
        if (ModuleApplication* app = ModuleApplication::instance())
            app->handleException(g, e);
    });
}

QString CampoOrdenacao(grid::DbGrid* g, int column)
{
    db::Query* q = g ? g->dataSet() : nullptr;
    if (!q || column < 0 || column >= g->columnCount())
        return {};
    const QString name = g->columns()[static_cast<size_t>(column)].fieldName;
    const db::Field* f = q->findField(name);
    if (name.isEmpty() || (f && f->isCalculated()))
        return {}; // nothing the database could sort by
    return f ? f->fieldName() : name;
}

namespace {

lang::Dispatcher* dispatcher() { return DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr; }

// Applies a translated caption unless a subclass gave the control a text of its own.
template <class W> std::function<void(const QString&)> legenda(W* control, const lang::Texts& t)
{
    QPointer<W> p(control);
    return [p, t](const QString& text) {
        if (!p)
            return;
        const QString cur = p->text();
        if (cur.isEmpty() || cur == t.portuguese || cur == t.spanish || cur == t.english)
            p->setText(text);
    };
}

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

bool isMemo(const QWidget* w) { return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w); }

// Controls a lock acts on, in the window's component order; containers are entered, the
// controls' own inner parts (a spin box's edit, a grid's table) are not.
void lockable(QWidget* container, const QWidget* keep, std::vector<QObject*>& out)
{
    for (QObject* child : container->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || w == keep)
            continue;
        if (qobject_cast<QMenu*>(w) || qobject_cast<QTabBar*>(w) || qobject_cast<QHeaderView*>(w)
            || qobject_cast<QScrollBar*>(w))
            continue;
        const bool control = qobject_cast<grid::DbGrid*>(w) || qobject_cast<QAbstractItemView*>(w)
            || qobject_cast<QLineEdit*>(w) || isMemo(w) || qobject_cast<QAbstractButton*>(w)
            || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractSlider*>(w);
        if (control) {
            // Qt's own helpers (a toolbar's extension button) are not the window's controls.
            if (!w->objectName().startsWith(QLatin1String("qt_")))
                out.push_back(w);
            continue;
        }
        lockable(w, keep, out);
    }
}

TSavedObject saveState(QObject* o)
{
    TSavedObject s;
    s.SavedObject = o;
    s.SavedClass = QString::fromLatin1(o->metaObject()->className());
    if (auto* a = qobject_cast<QAction*>(o)) {
        s.Enabled = a->isEnabled();
    } else if (auto* g = qobject_cast<grid::DbGrid*>(o)) {
        s.how = TSavedObject::Lock::GridReadOnly;
        s.ReadOnly = g->isReadOnly();
    } else if (auto* v = qobject_cast<QAbstractItemView*>(o)) {
        s.how = TSavedObject::Lock::EditTriggers;
        s.EditTriggers = static_cast<int>(v->editTriggers());
    } else if (auto* e = qobject_cast<QLineEdit*>(o)) {
        s.how = TSavedObject::Lock::ReadOnly;
        s.ReadOnly = e->isReadOnly();
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(o)) {
        s.how = TSavedObject::Lock::ReadOnly;
        s.ReadOnly = m->isReadOnly();
    } else if (auto* t = qobject_cast<QTextEdit*>(o)) {
        s.how = TSavedObject::Lock::ReadOnly;
        s.ReadOnly = t->isReadOnly();
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
        s.Enabled = w->isEnabled();
    }
    return s;
}

void applyLock(const TSavedObject& s, bool locked)
{
    QObject* o = s.SavedObject;
    if (!o)
        return;
    switch (s.how) {
    case TSavedObject::Lock::Enabled:
        if (auto* a = qobject_cast<QAction*>(o))
            a->setEnabled(locked ? false : s.Enabled);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setEnabled(locked ? false : s.Enabled);
        break;
    case TSavedObject::Lock::ReadOnly: {
        const bool ro = locked || s.ReadOnly;
        if (auto* e = qobject_cast<QLineEdit*>(o))
            e->setReadOnly(ro);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(o))
            m->setReadOnly(ro);
        else if (auto* t = qobject_cast<QTextEdit*>(o))
            t->setReadOnly(ro);
        break;
    }
    case TSavedObject::Lock::GridReadOnly:
        if (auto* g = qobject_cast<grid::DbGrid*>(o))
            g->setReadOnly(locked || s.ReadOnly);
        break;
    case TSavedObject::Lock::EditTriggers:
        if (auto* v = qobject_cast<QAbstractItemView*>(o))
            v->setEditTriggers(locked ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::EditTriggers(s.EditTriggers));
        break;
    }
}

bool emEdicao(const db::Query* q)
{
    return q && (q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert);
}

void silently(const std::function<void()>& f)
{
    try {
        f();
    } catch (...) {
        // the first error is the one that counts
    }
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    EncaminhaErrosDasGrades();
    OnCommit = [](bool) {};
    OnCancel = [] {};
    OnShow = [this] { FormShow(); };

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    toolbar = new QFrame(this);
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    toolbar->setFrameShape(QFrame::StyledPanel);
    m_toolbarLayout = new QHBoxLayout(toolbar);
    m_toolbarLayout->setContentsMargins(2, 2, 2, 2);
    m_toolbarLayout->setSpacing(2);
    m_toolbarLayout->addStretch(1);
    outer->addWidget(toolbar);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_clientLayout = new QVBoxLayout(m_client);
    outer->addWidget(m_client, 1);

    B_Novo = addToolButton(QStringLiteral("B_Novo"), QString(), QStringLiteral("Gravar e inserir um registro"));
    B_Grava = addToolButton(QStringLiteral("B_Grava"), QString(), QStringLiteral("Gravar e fechar a tela"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), QString(), QStringLiteral("Fechar a janela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->addAction(QString());
    Novo1->setObjectName(QStringLiteral("Novo1"));
    Novo1->setShortcut(QKeySequence(Qt::Key_Insert));
    Grava1 = PopupMenu1->addAction(QString());
    Grava1->setObjectName(QStringLiteral("Grava1"));
    Grava1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Sair1 = PopupMenu1->addAction(QString());
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    addActions({Novo1, Grava1, Sair1}); // their shortcuts work anywhere in the window
    m_novoShortcuts = Novo1->shortcuts();

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = PopupMenu2->addAction(QString());
    Adiciona1->setObjectName(QStringLiteral("Adiciona1"));
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->addAction(QString());
    Modifica1->setObjectName(QStringLiteral("Modifica1"));
    Modifica1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Exclui1 = PopupMenu2->addAction(QString());
    Exclui1->setObjectName(QStringLiteral("Exclui1"));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction* a : PopupMenu2->actions())
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    siLang_F_DetailGrid5 = new lang::Translator(dispatcher(), this);
    siLang_F_DetailGrid5->setObjectName(QStringLiteral("siLang_F_DetailGrid5"));
    lang::Translator* t = siLang_F_DetailGrid5;
    const lang::Texts novo = Textos(QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New"));
    const lang::Texts grava = Textos(QStringLiteral("&Grava"));
    const lang::Texts sair = Textos(QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit"));
    t->add(QStringLiteral("B_Novo.Caption"), novo, legenda(B_Novo, novo));
    t->add(QStringLiteral("Novo1.Caption"), novo, legenda(Novo1, novo));
    t->add(QStringLiteral("B_Grava.Caption"), grava, legenda(B_Grava, grava));
    t->add(QStringLiteral("Grava1.Caption"), grava, legenda(Grava1, grava));
    t->add(QStringLiteral("B_Sair.Caption"), sair, legenda(B_Sair, sair));
    t->add(QStringLiteral("Sair1.Caption"), sair, legenda(Sair1, sair));
    const lang::Texts adiciona = Textos(QStringLiteral("&Adiciona"), QStringLiteral("&Añade"), QStringLiteral("&Adds"));
    const lang::Texts modifica = Textos(QStringLiteral("&Modifica"));
    const lang::Texts exclui = Textos(QStringLiteral("&Exclui"), QStringLiteral("&Borra"), QStringLiteral("&Delete"));
    t->add(QStringLiteral("Adiciona1.Caption"), adiciona, legenda(Adiciona1, adiciona));
    t->add(QStringLiteral("Modifica1.Caption"), modifica, legenda(Modifica1, modifica));
    t->add(QStringLiteral("Exclui1.Caption"), exclui, legenda(Exclui1, exclui));
    t->add(QStringLiteral("IDS_0"), Textos(QStringLiteral("Deseja excluir registro?"),
                                           QStringLiteral("Desea borrar el registro?"),
                                           QStringLiteral("Do you delete record?")));
    t->add(QStringLiteral("IDS_1"), Textos(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                           QStringLiteral("Desea gravar el registro?"),
                                           QStringLiteral("Do you save record?")));

    auto click = [this](void (TF_DetailGrid5::*handler)()) {
        return [this, handler] { guarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(B_Novo, &QToolButton::clicked, this, click(&TF_DetailGrid5::B_NovoClick));
    connect(B_Grava, &QToolButton::clicked, this, click(&TF_DetailGrid5::B_GravaClick));
    connect(B_Sair, &QToolButton::clicked, this, click(&TF_DetailGrid5::B_SairClick));
    connect(Novo1, &QAction::triggered, this, click(&TF_DetailGrid5::Novo1Click));
    connect(Grava1, &QAction::triggered, this, click(&TF_DetailGrid5::Grava1Click));
    connect(Sair1, &QAction::triggered, this, click(&TF_DetailGrid5::Sair1Click));

    m_keys = new grid::KeyPreview(this, [this](QChar& key) { guarded(this, [this, &key] { FormKeyPress(key); }); });

    // A grid that carries the second menu takes the Insert key from Novo1 while it has the focus.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        bool inGrid = false;
        for (const QPointer<QWidget>& g : m_popup2Grids)
            inGrid = inGrid || (g && now && (g == now || g->isAncestorOf(now)));
        Novo1->setShortcuts(inGrid ? QList<QKeySequence>() : m_novoShortcuts);
    });
    resize(500, 350);
}

TF_DetailGrid5::~TF_DetailGrid5()
{
    // Children hand the focus around while they are destroyed; our members are gone by then.
    disconnect(m_focusWatch);
}

QToolButton* TF_DetailGrid5::addToolButton(const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new QToolButton(toolbar);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    b->setMinimumWidth(64);
    // New buttons go before the stretch that keeps them at the left.
    m_toolbarLayout->insertWidget(m_toolbarLayout->count() - 1, b);
    return b;
}

QString TF_DetailGrid5::Texto(const QString& id) const { return siLang_F_DetailGrid5->text(id); }

void TF_DetailGrid5::usaPopupMenu2(QWidget* grid)
{
    if (!grid)
        return;
    QWidget* target = grid;
    if (auto* g = qobject_cast<grid::DbGrid*>(grid))
        target = g->view();
    target->addActions(PopupMenu2->actions());
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(target, &QWidget::customContextMenuRequested, this,
            [this, target](const QPoint& p) { PopupMenu2->popup(target->mapToGlobal(p)); });
    m_popup2Grids.emplace_back(grid);
}

void TF_DetailGrid5::ligaCliqueTitulo(grid::DbGrid* g)
{
    connect(g, &grid::DbGrid::titleClicked, this,
            [this, g](int column) { guarded(this, [this, g, column] { CliqueTitulo(g, column); }); });
}

void TF_DetailGrid5::ensureCreated()
{
    if (m_created)
        return;
    m_created = true;
    FormCreate();
}

void TF_DetailGrid5::leDireitos()
{
    const DireitosUsuario d = LeDireitosUsuario();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

int TF_DetailGrid5::executaModal()
{
    m_closeResult = QDialog::Rejected;
    return exec();
}

void TF_DetailGrid5::NovoRegistro(db::Query* MTable)
{
    ensureCreated();
    MainTable = MTable;
    leDireitos();
    if (NO_Insert)
        return;
    if (SavedObjectsCount > 0)
        restauraEstados();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
    m_consulta = false;
    Novo();
    executaModal();
    if (emEdicao(MainTable))
        MainTable->cancel();
}

void TF_DetailGrid5::AlteraRegistro(db::Query* MTable)
{
    ensureCreated();
    MainTable = MTable;
    leDireitos();
    if (!OnShow && !SavedObjects.empty())
        OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    m_consulta = false;
    Altera();
    executaModal();
    if (emEdicao(MainTable))
        MainTable->cancel();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query* MTable)
{
    ensureCreated();
    MainTable = MTable;
    struct Kept {
        QPointer<QObject> o;
        bool enabled;
    };
    std::vector<Kept> kept = {{B_Grava, B_Grava->isEnabled()},
                              {B_Novo, B_Novo->isEnabled()},
                              {Grava1, Grava1->isEnabled()},
                              {Novo1, Novo1->isEnabled()}};
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    m_consulta = true;
    struct Restore {
        std::vector<Kept>& kept;
        bool& consulta;
        ~Restore()
        {
            consulta = false;
            for (const Kept& k : kept) {
                if (auto* a = qobject_cast<QAction*>(k.o))
                    a->setEnabled(k.enabled);
                else if (auto* w = qobject_cast<QWidget*>(k.o))
                    w->setEnabled(k.enabled);
            }
        }
    } restore{kept, m_consulta};
    executaModal();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query* MTable, bool Pergunta, int Retorno)
{
    ensureCreated();
    // A user without the delete right deletes nothing, whoever calls.
    leDireitos();
    if (NO_Delete)
        db::abort();
    if (Pergunta)
        Retorno = dialogs::show(dialogs::Kind::Confirmation, Texto(QStringLiteral("IDS_0")), dialogs::Yes | dialogs::No,
                                {}, this)
                == dialogs::Yes
            ? mrYes
            : mrNo;
    if (Retorno != mrYes)
        return;
    MainTable = MTable;
    if (!MainTable)
        return;
    db::Connection& conn = MainTable->connection();
    try {
        if (!conn.inTransaction())
            conn.startTransaction();
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        OnCommit(true);
        if (conn.inTransaction())
            conn.commit();
    } catch (...) {
        silently([&] {
            if (conn.inTransaction())
                conn.rollback();
        });
        silently([this] { Cancela(); });
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Novo()
{
    if (MainTable)
        MainTable->insert();
}

void TF_DetailGrid5::Altera()
{
    if (MainTable)
        MainTable->edit();
}

void TF_DetailGrid5::Grava()
{
    if (!MainTable)
        return;
    // A window without the change right never saves (nor one opened to look at a record).
    if (m_locked || m_consulta)
        db::abort();
    const db::DataSetState state = MainTable->state();
    if (state == db::DataSetState::Insert && NO_Insert)
        db::abort();
    if (state == db::DataSetState::Edit && NO_Update && MainTable->updateStatus() != db::UpdateStatus::Inserted)
        db::abort();
    db::Connection& conn = MainTable->connection();
    try {
        if (!conn.inTransaction())
            conn.startTransaction();
        MainTable->post();
        MainTable->applyUpdates();
        OnCommit(false);
        if (conn.inTransaction())
            conn.commit();
    } catch (...) {
        silently([&] {
            if (conn.inTransaction())
                conn.rollback();
        });
        // The cached changes stay: the user corrects the record and saves again.
        silently([this] { MainTable->edit(); });
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Cancela()
{
    if (MainTable)
        MainTable->cancelUpdates();
}

QWidget* TF_DetailGrid5::controleComFoco() const
{
    QWidget* f = QApplication::focusWidget();
    if (f && f->window() == this)
        return f;
    return focusWidget();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    auto* edit = qobject_cast<dbctrls::DbEdit*>(controleComFoco());
    if (!edit)
        return;
    // Leaving the edit moves its text into the field; its exit handler runs once, here.
    std::function<void(dbctrls::DbEdit&)> handler = std::move(edit->onExit);
    edit->onExit = nullptr;
    QPointer<dbctrls::DbEdit> guard(edit);
    struct Reattach {
        QPointer<dbctrls::DbEdit>& edit;
        std::function<void(dbctrls::DbEdit&)>& handler;
        ~Reattach()
        {
            if (!edit)
                return;
            edit->onExit = std::move(handler);
            if (edit->isEnabled() && edit->isVisible() && edit->focusPolicy() != Qt::NoFocus)
                edit->setFocus();
        }
    } reattach{guard, handler};
    // A refused value stops here, before the edit loses its focus: the caller (a save) goes no
    // further and the text stays as typed.
    edit->commit();
    edit->clearFocus();
    if (handler && guard)
        handler(*edit);
}

void TF_DetailGrid5::CliqueTitulo(grid::DbGrid* Grid, int Column)
{
    const QString field = CampoOrdenacao(Grid, Column);
    if (field.isEmpty())
        return;
    db::Query* q = Grid->dataSet();
    WaitCursor wait;
    // A data set that fetches on demand is ordered by the database around its text.
    if (q->paged()) {
        q->setOrder(field);
        return;
    }
    QStringList lines = q->sql().split(u'\n');
    const int order = UltimaLinhaCom(lines, MarcadorOrderBy);
    if (order > 0)
        lines = lines.mid(0, order);
    else if (order < 0)
        lines << MarcadorWhere;
    lines << MarcadorOrderBy << QStringLiteral("ORDER BY ") + IdentificadorSql(field);
    q->setSql(lines.join(u'\n'));
    q->open();
}

void TF_DetailGrid5::B_NovoClick()
{
    if (NO_Insert)
        return;
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow)
        OnShow();
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick() { close(); }
void TF_DetailGrid5::Novo1Click() { B_Novo->click(); }
void TF_DetailGrid5::Grava1Click() { B_Grava->click(); }
void TF_DetailGrid5::Sair1Click() { B_Sair->click(); }

void TF_DetailGrid5::FormCreate()
{
    if (!FirstTabField)
        FirstTabField = focusWidget();
}

void TF_DetailGrid5::FormShow()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible()
        && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

void TF_DetailGrid5::FormClose(TCloseAction& Action)
{
    if (!MainTable || NO_Update || m_consulta)
        return;
    // A value the field refused stays typed in its edit: it is a change the question below
    // decides about, not a reason to keep the window from closing.
    bool recusado = false;
    if (emEdicao(MainTable)) {
        try {
            ExecutaOnExit();
        } catch (...) {
            auto* edit = qobject_cast<dbctrls::DbEdit*>(controleComFoco());
            if (!edit || !edit->pending())
                throw;
            recusado = true;
        }
    }
    // A record being inserted is not in the cache yet: only a changed field counts for it.
    const bool pendentes = MainTable->state() != db::DataSetState::Insert && MainTable->updatesPending();
    if (!MainTable->cachedUpdates || !(recusado || pendentes || RegistroAlterado(MainTable))) {
        dbctrls::discardPending(this); // nothing is asked: the refused text goes with the window
        return;
    }
    const dialogs::Button answer = dialogs::show(dialogs::Kind::Confirmation, Texto(QStringLiteral("IDS_1")),
                                                 dialogs::Yes | dialogs::No | dialogs::Cancel, {}, this);
    if (answer == dialogs::Yes) {
        try {
            // The refused text is tried again: refused again, it stays and the window stays open.
            if (recusado)
                ExecutaOnExit();
            Grava();
        } catch (...) {
            Action = caNone;
            if (ModuleApplication* app = ModuleApplication::instance())
                app->handleException(this, std::current_exception());
        }
    } else if (answer == dialogs::No) {
        Cancela();
        dbctrls::discardPending(this);
    } else {
        Action = caNone;
    }
}

void TF_DetailGrid5::FormActivate()
{
    if (!SaveObjectsNow)
        return;
    SaveObjectsNow = false;
    if (!isVisible())
        show();
    bloqueia();
}

void TF_DetailGrid5::bloqueia()
{
    if (SavedObjectsCount == 0) {
        SavedObjects.assign(1, TSavedObject{});
        SavedObjects[0].OnShow = OnShow;
        SavedObjectsCount = 1;
    }
    OnShow = nullptr;
    // Controls already recorded by an earlier lock keep the states recorded then.
    std::vector<QObject*> controls;
    lockable(this, B_Sair, controls);
    std::vector<QAction*> actions;
    auto addAction = [&](QAction* a) {
        if (a && a != Sair1 && !a->isSeparator() && !a->menu() && !qobject_cast<QWidgetAction*>(a)
            && std::find(actions.begin(), actions.end(), a) == actions.end())
            actions.push_back(a);
    };
    for (QAction* a : this->actions())
        addAction(a);
    for (QMenu* m : findChildren<QMenu*>())
        for (QAction* a : m->actions())
            addAction(a);
    controls.insert(controls.end(), actions.begin(), actions.end());
    for (QObject* o : controls) {
        const bool known = std::any_of(SavedObjects.begin() + 1, SavedObjects.end(),
                                       [o](const TSavedObject& s) { return s.SavedObject == o; });
        if (!known)
            SavedObjects.push_back(saveState(o));
    }
    SavedObjectsCount = static_cast<int>(SavedObjects.size());
    for (size_t i = 1; i < SavedObjects.size(); ++i)
        applyLock(SavedObjects[i], true);
    m_locked = true;
}

void TF_DetailGrid5::restauraEstados()
{
    if (!SavedObjects.empty())
        OnShow = SavedObjects[0].OnShow;
    for (size_t i = 1; i < SavedObjects.size() && i < static_cast<size_t>(SavedObjectsCount); ++i)
        applyLock(SavedObjects[i], false);
    SavedObjects.clear();
    SavedObjectsCount = 0;
    m_locked = false;
}

void TF_DetailGrid5::FormKeyPress(QChar& Key)
{
    if (Key != QChar(13))
        return;
    QWidget* f = controleComFoco();
    if (grid::DbGrid* g = grid::DbGrid::containing(f); g && g->gridStyle() == grid::GridStyle::Plain) {
        g->moveToNextColumn();
        Key = QChar();
        return;
    }
    if (isMemo(f) || (f && isMemo(f->parentWidget())))
        return; // a line break
    Key = QChar();
    FocaProximoControle(this);
}

void TF_DetailGrid5::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    guarded(this, [this] { ensureCreated(); });
    if (OnShow)
        guarded(this, [this] { OnShow(); });
    guarded(this, [this] { FormActivate(); });
}

void TF_DetailGrid5::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        guarded(this, [this] { FormActivate(); });
}

void TF_DetailGrid5::contextMenuEvent(QContextMenuEvent* e) { PopupMenu1->popup(e->globalPos()); }

void TF_DetailGrid5::closeEvent(QCloseEvent* e)
{
    if (!isVisible()) {
        e->accept();
        return;
    }
    TCloseAction action = caHide;
    bool handled = false;
    guarded(this, [&] {
        FormClose(action);
        handled = true;
    });
    if (!handled || action == caNone) {
        e->ignore();
        return;
    }
    e->accept();
    QDialog::done(m_closeResult);
}

void TF_DetailGrid5::accept()
{
    m_closeResult = QDialog::Accepted;
    close();
}

void TF_DetailGrid5::reject()
{
    m_closeResult = QDialog::Rejected;
    close();
}

} // namespace fiscal
