#pragma once

#include "dialogs/Dialogs.h"
#include "forms/DetailGrid5.h"

#include <QDialog>
#include <QVBoxLayout> // clientLayout() is where subclasses put their controls
#include <QPointer>

#include <memory>

class QAction;
class QFrame;
class QHBoxLayout;
class QMenu;
class QToolButton;

namespace db {
class Query;
struct UpdateSql;
}
namespace grid {
class DbGrid;
class KeyPreview;
}
namespace lang {
class Translator;
}

namespace fiscal {

class TF_FiltroGlobal2;

// Base of the windows that list the records of a main query and lead to their record windows:
// rights, buttons enabled by rights and data, the free filter (TF_FiltroGlobal2) and the run-time
// listing of its grid (TF_Listagem5).
//
// MainTable is the window's own query on the shared connection, with cached updates through
// UPD_MainTable; its after-open, after-post and after-delete events call the virtual handlers
// (which call Ativa_Desativa_Botoes). Subclasses give it its SQL, put their grid into
// clientArea() and set one of Grid, cxGridTV or cxGridBandTV to it (the grid the listing prints).
// FormCreate runs once, before the window is first shown.
class TF_EntryGrid5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    db::Query* MainTable;
    std::shared_ptr<db::UpdateSql> UPD_MainTable;
    db::Query* Q_Criterio_Filtro2; // the criteria rows kept between filter runs

    QFrame* toolbar;
    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QToolButton* B_Localiza;
    QToolButton* B_Pesquisa_Principal; // hidden
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QToolButton* B_Sair;
    QFrame* Separador1; // after B_Exclui
    QFrame* Separador2; // after B_Print
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;
    lang::Translator* siLang_F_EntryGrid5;

    // The grid B_PrintClick lists: a subclass sets at most one of them.
    grid::DbGrid* Grid = nullptr;
    grid::DbGrid* cxGridTV = nullptr;
    grid::DbGrid* cxGridBandTV = nullptr;

    QWidget* clientArea() const { return m_client; }
    QVBoxLayout* clientLayout() const { return m_clientLayout; }
    QToolButton* addToolButton(const QString& name, const QString& caption, const QString& hint);

    bool NO_Insert() const { return m_noInsert; }
    bool NO_Update() const { return m_noUpdate; }
    bool NO_Delete() const { return m_noDelete; }

    // Handlers; subclasses override and call the inherited ones.
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose(TCloseAction& Action);
    virtual void FormDestroy();
    virtual void FormKeyPress(QChar& Key);
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick();
    virtual void B_LocalizaClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();
    // Re-sorts a grid's query by one of its columns (ascending), through the SQL markers.
    void CliqueTitulo(grid::DbGrid* Grid, int Column);
    // The same for a table view: by the view's current column, descending when the rows are
    // shown ascending by it, ascending otherwise.
    void CliqueTituloCxGrid(grid::DbGrid* pGrid, int Column);
    void Ativa_Desativa_Botoes();
    // Header clicks of a grid re-sort its query: CliqueTitulo for a plain grid,
    // CliqueTituloCxGrid for the table views.
    void ligaCliqueTitulo(grid::DbGrid* grid);

    // A translated text of the window (IDS_0, MsgDlg.Error, ...) in the active language.
    QString Texto(const QString& id) const;
    // Message boxes shown while this window is active, with its translated captions.
    QString TituloMensagem(dialogs::Kind kind) const;
    dialogs::Button Mensagem(dialogs::Kind kind, const QString& text, dialogs::Buttons buttons = dialogs::Ok);

    // Copies every criteria row of one query into another (closed and reopened first).
    static void CopiaCriterios(db::Query& from, db::Query& to);

protected:
    // Builds, shows and frees the listing of a grid (TF_Listagem5).
    virtual void ImprimeListagem(grid::DbGrid& grid, const QString& titulo);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void reject() override;

private:
    void ensureCreated();

    std::unique_ptr<db::Query> m_mainTable;
    std::unique_ptr<db::Query> m_criterios;
    QPointer<TF_FiltroGlobal2> F_FiltroGlobal2;
    QWidget* m_client;
    QVBoxLayout* m_clientLayout;
    QHBoxLayout* m_toolbarLayout;
    grid::KeyPreview* m_keys;
    bool m_noInsert = false;
    bool m_noUpdate = false;
    bool m_noDelete = false;
    bool m_created = false;
};

} // namespace fiscal
