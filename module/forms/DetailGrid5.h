#pragma once

#include <QDialog>
#include <QVBoxLayout> // clientLayout() is where subclasses put their controls
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QHBoxLayout;
class QMenu;
class QToolButton;

namespace db {
class Query;
}
namespace grid {
class DbGrid;
class KeyPreview;
}
namespace lang {
class Translator;
struct Texts;
}

namespace fiscal {

// What a window's close handler decides (caNone keeps the window open).
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// Results of message dialogs as the base windows pass them around.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// The user's rights over records, read from pkg_tresk on the shared connection: each flag is
// true when its function returns 1 (null counts as 0).
struct DireitosUsuario {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
DireitosUsuario LeDireitosUsuario();
// The rights statement.
extern const QString SqlDireitosUsuario;

// The sort and filter markers of the list and record windows' SQL texts.
extern const QString MarcadorWhere;   // "/* Clausula WHERE */"
extern const QString MarcadorOrderBy; // "/* Clausula ORDER BY */"
// A field name as a quoted SQL identifier ("x" -> "\"x\"", inner quotes doubled).
QString IdentificadorSql(const QString& name);
// Index of the last line containing text, or -1.
int UltimaLinhaCom(const QStringList& lines, const QString& text);
// The data set's name of the field a grid column shows, for an ORDER BY; empty when there is
// nothing to sort by (no data set, no field name, a calculated field).
QString CampoOrdenacao(grid::DbGrid* grid, int column);
// Errors of edits made in data grids go to the application object (the error window).
void EncaminhaErrosDasGrades();
// Three texts of a translatable item; an empty Spanish or English text keeps the Portuguese one.
lang::Texts Textos(const QString& portuguese, const QString& spanish = {}, const QString& english = {});

// A state saved while a record window is locked (slot 0: the window's show handler).
struct TSavedObject {
    enum class Lock { Enabled, ReadOnly, GridReadOnly, EditTriggers };
    QPointer<QObject> SavedObject;
    QString SavedClass; // class name of the control
    Lock how = Lock::Enabled;
    bool Enabled = true;
    bool ReadOnly = false;
    int EditTriggers = 0; // item views other than data grids
    std::function<void()> OnShow;
};
using TSavedObjects = std::vector<TSavedObject>;

// Base of every window that edits one record of a query its owner keeps. The owner hands its
// query to NovoRegistro, AlteraRegistro, ConsultaRegistro or ExcluiRegistro; the window puts the
// record into insert or edit state, runs modally, and saves through Grava (post, apply the
// cached updates, commit, in one transaction).
//
// Subclasses put their controls into clientArea() (a QVBoxLayout, clientLayout()), add buttons
// with addToolButton, and override the virtual handlers, calling the inherited ones. FormCreate
// runs once, before the window is first used or shown (not from the constructor, so that it sees
// the subclass's controls). Every event handler runs inside fiscal::guarded.
//
// A user without the change right gets the window locked when it activates: every button except
// B_Sair and every menu item except Sair1 disabled, line edits and memos read-only, combo boxes,
// check boxes and other editors disabled, data grids read-only; the window then never saves.
// NovoRegistro gives every control its state back.
class TF_DetailGrid5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    // Saved states while locked; SavedObjectsCount counts the slots in use, slot 0 included.
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    db::Query* MainTable = nullptr;
    QPointer<QWidget> FirstTabField;
    // Called inside the save and delete transactions (true when deleting).
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel; // not called by the base
    // The window's show handler (FormShow unless a lock took it away).
    std::function<void()> OnShow;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    QFrame* toolbar;
    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* Sair1;
    QMenu* PopupMenu2; // for the subclasses' grids (usaPopupMenu2)
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
    lang::Translator* siLang_F_DetailGrid5;

    QWidget* clientArea() const { return m_client; }
    QVBoxLayout* clientLayout() const { return m_clientLayout; }

    // Entry methods of the owner.
    void NovoRegistro(db::Query* MTable);
    void AlteraRegistro(db::Query* MTable);
    void ConsultaRegistro(db::Query* MTable);
    // Deletes the current record of MTable in a transaction; asks IDS_0 when Pergunta, otherwise
    // deletes when Retorno is mrYes. A user without the delete right is refused (db::Abort).
    void ExcluiRegistro(db::Query* MTable, bool Pergunta = true, int Retorno = mrYes);
    void Novo();
    void Altera();
    // Saves the current record: post, apply the cached updates, OnCommit(false), commit (whatever
    // transaction is active on the connection). On failure: roll back, back into edit, re-raise.
    void Grava();
    void Cancela();
    void ExecutaOnExit();
    // Re-sorts a grid's query by one of its columns (ascending), through the SQL markers.
    void CliqueTitulo(grid::DbGrid* Grid, int Column);

    // Handlers; subclasses override and call the inherited ones.
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Grava1Click();
    virtual void Sair1Click();
    virtual void FormShow();
    virtual void FormCreate();
    virtual void FormClose(TCloseAction& Action);
    virtual void FormActivate();
    virtual void FormKeyPress(QChar& Key);

    // A translated text of the window (IDS_0, IDS_1, ...) in the active language.
    QString Texto(const QString& id) const;
    // Whether the window is locked for a user without the change right.
    bool bloqueada() const { return m_locked; }

    // Gives a grid the second menu (Adiciona1, Modifica1, Exclui1) as its context menu and
    // shortcuts; while it has the focus its Insert wins over Novo1's.
    void usaPopupMenu2(QWidget* grid);
    // Header clicks of a grid re-sort its query (CliqueTitulo).
    void ligaCliqueTitulo(grid::DbGrid* grid);
    QToolButton* addToolButton(const QString& name, const QString& caption, const QString& hint);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void accept() override;
    void reject() override;

private:
    void ensureCreated();
    void leDireitos();
    void restauraEstados();
    void bloqueia();
    int executaModal();
    QWidget* controleComFoco() const;

    QWidget* m_client;
    QVBoxLayout* m_clientLayout;
    QHBoxLayout* m_toolbarLayout;
    grid::KeyPreview* m_keys;
    std::vector<QPointer<QWidget>> m_popup2Grids;
    QList<QKeySequence> m_novoShortcuts;
    QMetaObject::Connection m_focusWatch;
    bool m_created = false;
    bool m_locked = false;
    bool m_consulta = false;
    int m_closeResult = QDialog::Rejected;
};

} // namespace fiscal
