#include "forms/EntryGrid5.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "ModuleApplication.h"
#include "db/Query.h"
#include "forms/Filter5.h"
#include "forms/FiltroGlobal2.h"
#include "forms/Listagem5.h"
#include "grid/DbGrid.h"
#include "grid/KeyPreview.h"
#include "lang/Translation.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace fiscal {

namespace {

lang::Dispatcher* dispatcher() { return DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr; }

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

// The Visible property: false only for a control hidden on purpose (not for one whose window is
// not on screen yet).
bool visivel(const QWidget* w) { return !(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden()); }

QFrame* separador(QWidget* parent, const char* name)
{
    auto* s = new QFrame(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    return s;
}

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

const QString kCriterioCampos[] = {QStringLiteral("conector"), QStringLiteral("campo"), QStringLiteral("operador"),
                                   QStringLiteral("valor1"), QStringLiteral("valor2")};

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    EncaminhaErrosDasGrades();
    m_mainTable = std::make_unique<db::Query>(database());
    MainTable = m_mainTable.get();
    MainTable->objectName = QStringLiteral("MainTable");
    MainTable->cachedUpdates = true;
    UPD_MainTable = std::make_shared<db::UpdateSql>();
    MainTable->updateObject = UPD_MainTable;
    MainTable->afterOpen = [this](db::Query&) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](db::Query&) { MainTableAfterPost(); };
    MainTable->afterDelete = [this](db::Query&) { MainTableAfterDelete(); };
    m_criterios = std::make_unique<db::Query>(database(), SqlCriterios);
    Q_Criterio_Filtro2 = m_criterios.get();
    Q_Criterio_Filtro2->objectName = QStringLiteral("Q_Criterio_Filtro2");
    Q_Criterio_Filtro2->cachedUpdates = true;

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

    B_Novo = addToolButton(QStringLiteral("B_Novo"), QString(), QStringLiteral("Cria um novo registro"));
    B_Altera = addToolButton(QStringLiteral("B_Altera"), QString(), QStringLiteral("Altera o registro corrente"));
    B_Exclui = addToolButton(QStringLiteral("B_Exclui"), QString(), QStringLiteral("Exclui o registro corrente"));
    Separador1 = separador(toolbar, "Separador1");
    m_toolbarLayout->insertWidget(m_toolbarLayout->count() - 1, Separador1);
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), QString(), QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal =
        addToolButton(QStringLiteral("B_Pesquisa_Principal"), QString(), QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal->hide();
    B_Filtro = addToolButton(QStringLiteral("B_Filtro"), QString(), QStringLiteral("Filtra os dados"));
    B_Print = addToolButton(QStringLiteral("B_Print"), QString(), QStringLiteral("Imprime relatório de conferência"));
    Separador2 = separador(toolbar, "Separador2");
    m_toolbarLayout->insertWidget(m_toolbarLayout->count() - 1, Separador2);
    B_Sair = addToolButton(QStringLiteral("B_Sair"), QString(), QStringLiteral("Fechar a janela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const QKeySequence& key) {
        QAction* a = PopupMenu1->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        addAction(a); // the shortcut works anywhere in the window
        return a;
    };
    Novo1 = item("Novo1", QKeySequence(Qt::Key_Insert));
    Altera1 = item("Altera1", QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = item("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Filtro1 = item("Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = item("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Sair1 = item("Sair1", QKeySequence(Qt::ALT | Qt::Key_F4));

    siLang_F_EntryGrid5 = new lang::Translator(dispatcher(), this);
    siLang_F_EntryGrid5->setObjectName(QStringLiteral("siLang_F_EntryGrid5"));
    lang::Translator* t = siLang_F_EntryGrid5;
    const lang::Texts titulo = Textos(QStringLiteral("EntryGrid5"), QStringLiteral("EntryGrid5"));
    t->add(QStringLiteral("F_EntryGrid5.Caption"), titulo, [this, titulo](const QString& text) {
        const QString cur = windowTitle();
        if (cur.isEmpty() || cur == titulo.portuguese || cur == titulo.spanish || cur == titulo.english)
            setWindowTitle(text);
    });
    struct Pair {
        const char* key;
        QToolButton* button;
        QAction* action;
        lang::Texts texts;
    };
    const Pair pairs[] = {
        {"Novo", B_Novo, Novo1, Textos(QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New"))},
        {"Altera", B_Altera, Altera1, Textos(QStringLiteral("&Altera"), QStringLiteral("&Edita"), QStringLiteral("&Edit"))},
        {"Exclui", B_Exclui, Exclui1, Textos(QStringLiteral("&Exclui"), QStringLiteral("&Borra"), QStringLiteral("&Delete"))},
        {"Filtro", B_Filtro, Filtro1, Textos(QStringLiteral("&Filtro"), QStringLiteral("&Filtro"), QStringLiteral("&Filter"))},
        {"Localiza", B_Localiza, nullptr,
         Textos(QStringLiteral("&Localiza"), QStringLiteral("En&contra"), QStringLiteral("&Find"))},
        {"Pesquisa_Principal", B_Pesquisa_Principal, nullptr, Textos(QStringLiteral("&Pesquisa"))},
        {"Print", B_Print, Imprime1, Textos(QStringLiteral("&Imprime"), QStringLiteral("&Imprime"), QStringLiteral("&Print"))},
        {"Sair", B_Sair, Sair1, Textos(QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit"))},
    };
    for (const Pair& p : pairs) {
        t->add(QStringLiteral("B_%1.Caption").arg(QLatin1String(p.key)), p.texts, legenda(p.button, p.texts));
        if (p.action)
            t->add(p.action->objectName() + QStringLiteral(".Caption"), p.texts, legenda(p.action, p.texts));
    }
    t->add(QStringLiteral("IDS_0"), Textos(QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report")));
    t->add(QStringLiteral("MsgDlg.Confirm"), Textos(QStringLiteral("Confirmação"), {}, QStringLiteral("Confirm")));
    t->add(QStringLiteral("MsgDlg.Error"), Textos(QStringLiteral("Erro"), QStringLiteral("Error"), QStringLiteral("Error")));
    t->add(QStringLiteral("MsgDlg.Information"),
           Textos(QStringLiteral("Informação"), QStringLiteral("Informacíon"), QStringLiteral("Information")));
    t->add(QStringLiteral("MsgDlg.Warning"), Textos(QStringLiteral("Advertência"), {}, QStringLiteral("Warning")));
    t->add(QStringLiteral("MsgDlg.Yes"), Textos(QStringLiteral("&Sim"), QStringLiteral("&Si"), QStringLiteral("&Yes")));
    t->add(QStringLiteral("MsgDlg.No"), Textos(QStringLiteral("&Não"), QStringLiteral("&No"), QStringLiteral("&No")));
    t->add(QStringLiteral("MsgDlg.Cancel"), Textos(QStringLiteral("Cancela"), QStringLiteral("Cancela"), QStringLiteral("Cancel")));
    t->add(QStringLiteral("MsgDlg.Abort"), Textos(QStringLiteral("&Aborta"), {}, QStringLiteral("&Abort")));

    auto click = [this](void (TF_EntryGrid5::*handler)()) {
        return [this, handler] { guarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(B_Novo, &QToolButton::clicked, this, click(&TF_EntryGrid5::B_NovoClick));
    connect(B_Altera, &QToolButton::clicked, this, click(&TF_EntryGrid5::B_AlteraClick));
    connect(B_Exclui, &QToolButton::clicked, this, click(&TF_EntryGrid5::B_ExcluiClick));
    connect(B_Localiza, &QToolButton::clicked, this, click(&TF_EntryGrid5::B_LocalizaClick));
    connect(B_Filtro, &QToolButton::clicked, this, click(&TF_EntryGrid5::B_FiltroClick));
    connect(B_Print, &QToolButton::clicked, this, click(&TF_EntryGrid5::B_PrintClick));
    connect(B_Sair, &QToolButton::clicked, this, click(&TF_EntryGrid5::B_SairClick));
    connect(Novo1, &QAction::triggered, this, click(&TF_EntryGrid5::Novo1Click));
    connect(Altera1, &QAction::triggered, this, click(&TF_EntryGrid5::Altera1Click));
    connect(Exclui1, &QAction::triggered, this, click(&TF_EntryGrid5::Exclui1Click));
    connect(Filtro1, &QAction::triggered, this, click(&TF_EntryGrid5::Filtro1Click));
    connect(Imprime1, &QAction::triggered, this, click(&TF_EntryGrid5::Imprime1Click));
    connect(Sair1, &QAction::triggered, this, click(&TF_EntryGrid5::Sair1Click));

    m_keys = new grid::KeyPreview(this, [this](QChar& key) { guarded(this, [this, &key] { FormKeyPress(key); }); });
    resize(640, 420);
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // The subclass is gone already: its handlers on MainTable must not run while it closes.
    for (auto* event : {&MainTable->beforeOpen, &MainTable->afterOpen, &MainTable->beforeClose, &MainTable->afterClose,
                        &MainTable->beforeInsert, &MainTable->afterInsert, &MainTable->beforeEdit,
                        &MainTable->afterEdit, &MainTable->beforePost, &MainTable->afterPost, &MainTable->beforeCancel,
                        &MainTable->afterCancel, &MainTable->beforeDelete, &MainTable->afterDelete,
                        &MainTable->beforeScroll, &MainTable->afterScroll, &MainTable->onNewRecord,
                        &MainTable->onCalcFields})
        *event = nullptr;
    guarded(this, [this] { FormDestroy(); });
    delete F_FiltroGlobal2.data();
}

QToolButton* TF_EntryGrid5::addToolButton(const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new QToolButton(toolbar);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    b->setMinimumWidth(64);
    m_toolbarLayout->insertWidget(m_toolbarLayout->count() - 1, b);
    return b;
}

QString TF_EntryGrid5::Texto(const QString& id) const { return siLang_F_EntryGrid5->text(id); }

QString TF_EntryGrid5::TituloMensagem(dialogs::Kind kind) const
{
    switch (kind) {
    case dialogs::Kind::Confirmation: return Texto(QStringLiteral("MsgDlg.Confirm"));
    case dialogs::Kind::Error: return Texto(QStringLiteral("MsgDlg.Error"));
    case dialogs::Kind::Information: return Texto(QStringLiteral("MsgDlg.Information"));
    case dialogs::Kind::Warning: return Texto(QStringLiteral("MsgDlg.Warning"));
    }
    return {};
}

dialogs::Button TF_EntryGrid5::Mensagem(dialogs::Kind kind, const QString& text, dialogs::Buttons buttons)
{
    return dialogs::show(kind, text, buttons, TituloMensagem(kind), this);
}

void TF_EntryGrid5::ensureCreated()
{
    if (m_created)
        return;
    m_created = true;
    FormCreate();
}

void TF_EntryGrid5::FormCreate() { LogAuditoriaAtivo = true; }

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2->open();
    const DireitosUsuario d = LeDireitosUsuario();
    m_noInsert = d.NO_Insert;
    m_noUpdate = d.NO_Update;
    m_noDelete = d.NO_Delete;
    MainTable->open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(TCloseAction&) { Q_Criterio_Filtro2->close(); }

void TF_EntryGrid5::FormDestroy() { MainTable->close(); }

void TF_EntryGrid5::FormKeyPress(QChar& Key) { MoveFocoComEnter(this, Key); }

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!m_noInsert);
    const bool linhas = MainTable->active() && !MainTable->isEmpty();
    if (visivel(B_Altera))
        B_Altera->setEnabled(linhas);
    // Without the delete right the button stays off, shown or not (its menu item follows it).
    if (m_noDelete)
        B_Exclui->setEnabled(false);
    else if (visivel(B_Exclui))
        B_Exclui->setEnabled(linhas);
    if (visivel(B_Print))
        B_Print->setEnabled(linhas);
    Novo1->setEnabled(B_Novo->isEnabledTo(this));
    Altera1->setEnabled(B_Altera->isEnabledTo(this));
    Exclui1->setEnabled(B_Exclui->isEnabledTo(this));
    Imprime1->setEnabled(B_Print->isEnabledTo(this));
}

void TF_EntryGrid5::MainTableAfterOpen() { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost() { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete() { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::CopiaCriterios(db::Query& from, db::Query& to)
{
    to.close();
    to.open();
    if (!from.active() || from.isEmpty())
        return;
    from.post();
    // A new row goes in at the cursor: copied from the last to the first, they keep their order.
    for (int r = from.recordCount(); r >= 1; --r) {
        from.setRecNo(r);
        to.first();
        to.insert();
        for (const QString& f : kCriterioCampos)
            to.fieldByName(f).setValue(from.fieldByName(f).value());
        to.post();
    }
    from.first();
    to.first();
}

void TF_EntryGrid5::B_FiltroClick()
{
    auto* filtro = new TF_FiltroGlobal2(this);
    F_FiltroGlobal2 = filtro;
    struct Release {
        QPointer<TF_FiltroGlobal2>& ref;
        TF_FiltroGlobal2* f;
        ~Release()
        {
            ref = nullptr;
            delete f;
        }
    } release{F_FiltroGlobal2, filtro};
    CopiaCriterios(*Q_Criterio_Filtro2, *filtro->Q_Criterio);
    filtro->Filtro(MainTable);
    if (filtro->OK)
        CopiaCriterios(*filtro->Q_Criterio, *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_LocalizaClick()
{
    if (QWidget* f = focusWidget())
        f->clearFocus();
}

void TF_EntryGrid5::ImprimeListagem(grid::DbGrid& g, const QString& titulo)
{
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(g);
    listagem.setTitulo(titulo);
    listagem.Preview();
}

void TF_EntryGrid5::B_PrintClick()
{
    grid::DbGrid* g = Grid ? Grid : cxGridTV ? cxGridTV : cxGridBandTV;
    if (!g)
        return;
    ImprimeListagem(*g, Texto(QStringLiteral("IDS_0")) + windowTitle());
}

void TF_EntryGrid5::B_SairClick() { close(); }
void TF_EntryGrid5::Novo1Click() { B_Novo->click(); }
void TF_EntryGrid5::Altera1Click() { B_Altera->click(); }
void TF_EntryGrid5::Exclui1Click() { B_Exclui->click(); }
void TF_EntryGrid5::Filtro1Click() { B_Filtro->click(); }
void TF_EntryGrid5::Imprime1Click() { B_Print->click(); }
void TF_EntryGrid5::Sair1Click() { B_Sair->click(); }

void TF_EntryGrid5::CliqueTitulo(grid::DbGrid* g, int Column)
{
    const QString field = CampoOrdenacao(g, Column);
    if (field.isEmpty())
        return;
    db::Query* q = g->dataSet();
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
    else if (order < 0 && !q->sql().contains(MarcadorWhere))
        lines << MarcadorWhere;
    lines << MarcadorOrderBy << QStringLiteral("ORDER BY ") + IdentificadorSql(field);
    q->setSql(lines.join(u'\n'));
    q->open();
}

void TF_EntryGrid5::CliqueTituloCxGrid(grid::DbGrid* pGrid, int)
{
    if (!pGrid)
        return;
    // The view is looked up by its name among the window's grids.
    grid::DbGrid* view = pGrid->objectName().isEmpty() ? nullptr : findChild<grid::DbGrid*>(pGrid->objectName());
    if (!view)
        view = pGrid;
    const int column = view->currentColumn();
    const QString field = CampoOrdenacao(view, column);
    if (field.isEmpty())
        return;
    db::Query* q = view->dataSet();
    WaitCursor wait;
    const grid::Column& c = view->columns()[static_cast<size_t>(column)];
    const bool descendente = c.sorted && c.sortOrder == Qt::AscendingOrder;
    if (q->paged()) {
        q->setOrder(field, descendente);
        view->setSortIndicator(column, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
        return;
    }
    QStringList lines = q->sql().split(u'\n');
    const int order = UltimaLinhaCom(lines, MarcadorOrderBy);
    if (order > 0)
        lines = lines.mid(0, order);
    else if (order < 0 && !q->sql().contains(MarcadorWhere))
        lines << MarcadorWhere;
    lines << MarcadorOrderBy
          << QStringLiteral("ORDER BY ") + IdentificadorSql(field) + (descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    q->setSql(lines.join(u'\n'));
    q->open();
    view->setSortIndicator(column, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TF_EntryGrid5::ligaCliqueTitulo(grid::DbGrid* g)
{
    connect(g, &grid::DbGrid::titleClicked, this, [this, g](int column) {
        guarded(this, [this, g, column] {
            if (g->gridStyle() == grid::GridStyle::Plain)
                CliqueTitulo(g, column);
            else
                CliqueTituloCxGrid(g, column);
        });
    });
}

void TF_EntryGrid5::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    guarded(this, [this] { ensureCreated(); });
    guarded(this, [this] { FormShow(); });
}

void TF_EntryGrid5::closeEvent(QCloseEvent* e)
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
    QDialog::done(QDialog::Rejected);
}

void TF_EntryGrid5::keyPressEvent(QKeyEvent* e)
{
    // A list window does not close on Esc (B_Sair and Sair1 close it).
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TF_EntryGrid5::contextMenuEvent(QContextMenuEvent* e) { PopupMenu1->popup(e->globalPos()); }

void TF_EntryGrid5::reject() { close(); }

} // namespace fiscal
