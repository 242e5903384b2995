#pragma once

#include <QDialog>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolBar;
class QToolButton;

namespace db {
class Query;
}
namespace grid {
class DbGrid;
}

namespace fiscal {

// How a search window presents itself: the rows only, or the rows under the word-filter panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// The module's search window: the caller passes a SELECT text, the user filters its rows by one
// column with a typed word and picks one; Open returns a value of that row.
//
// The query's SQL is kept as lines, the way the filter and the title sort rewrite it: the
// caller's statement as an inline view, a WHERE marker with the filter line after it, and an
// ORDER BY marker with the sort line after it. The typed word never enters the SQL text: it is
// bound to the parameter ParametroPalavra.
class TF_PesquisaGlobal5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Shows the rows of "SELECT * FROM (" + SQL + ")" modally and returns field ResultField
    // (counted from 1) of the row chosen, or Null (an invalid QVariant) when the user cancels.
    // DefaultField and DefaultOperator (counted from 1) preselect the filter column and the
    // comparison; OrderField, when not empty, is the initial sort column. Errors of the SQL
    // raise before the window is shown.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = QString());

    // The comparison of the column expression with the bound word for one operator: the SQL
    // that follows the column ("LIKE :PALAVRA_PESQUISA ESCAPE ''") and the value to bind.
    struct Comparacao {
        QString sql;
        QString valor;
    };
    static Comparacao Predicado(const QString& operador, const QString& palavra);
    static const QString ParametroPalavra;
    static const QString MarcaWhere;   // "/* Clausula WHERE */"
    static const QString MarcaOrderBy; // "/* Clausula ORDER BY */"

    // The search's data set on "Data_Base", made on first use (the windows are created before
    // the data module at start-up).
    db::Query& Query();
    // The SQL lines the query runs now.
    const QStringList& linhasSql() const { return m_linhas; }
    // The comparisons ComboBox2 offers, in its order.
    const QStringList& operadores() const { return m_operadores; }

    QWidget* Panel1;
    QLineEdit* Word_Search;
    QComboBox* ComboBox1; // the column to filter
    QComboBox* ComboBox2; // the comparison
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    grid::DbGrid* DBGrid1;
    QToolBar* ToolBar1;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Localiza;
    QToolButton* B_Tabela;
    QAction* Pesquisar1; // F3
    QAction* OK1;        // Enter
    QAction* Cancela1;   // Esc
    QAction* Localizar1; // Enter in the word edit

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void B_LocalizaClick();
    virtual void DBGrid1DblClick();
    virtual void DBGrid1TitleClick(int column);
    void Pesquisar1Click();
    void OK1Click();
    void Cancela1Click();
    void Localizar1Click();
    virtual void Word_SearchChange();
    // Enter in the word edit runs the search; true when the key was taken.
    bool Word_SearchKeyDown(int key);
    virtual void FormShow();
    virtual void QueryAfterOpen();
    void DBGrid3D1DblClick();
    void B_SairClick();
    void B_SairClick2();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    // The common run of Open: builds the lines, opens, sets the panel up, shows the window.
    QVariant abre(const QStringList& linhas, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
    void aplicaLinhas();
    // Steps of the word filter: the filter line (and `extras` after it) in place of the
    // earlier one, the word bound, the query reopened.
    void filtra(const QStringList& extras = {});
    // A filtered result of one row is chosen at once; of several, the first row is current.
    void escolheLinhaUnica();
    // The column expression and the case of the word, by the case option and the field's type.
    QString expressaoColuna(const QString& campo, bool comparaTexto) const;
    QString palavraAjustada() const;
    QString campoSelecionado() const;
    // Grid columns for every field of the open query (ROWID hidden when ocultaRowid).
    void montaColunas();
    // The toolbar action of a button (QToolBar hides widgets through them).
    void mostraBotao(QToolButton* botao, bool visivel);
    void ligaBotao(QToolButton* botao, void (TF_PesquisaGlobal5::*handler)());

    QStringList m_linhas;
    QStringList m_operadores;
    bool m_filtroLigado = false;       // the window's tag: the filter panel is on
    bool m_ocultaRowid = true;
    bool m_escolheLinhaUnica = true;
    bool m_desabilitaLocaliza = true;  // the search button follows the word

private:
    std::unique_ptr<db::Query> m_query;
};

// The variant with the comparisons in another order, the button "&Pesquisar" always enabled,
// no ROWID handling and no automatic choice of a single row.
class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
    QToolButton* B_Pesquisa; // the search button under its own name
    void FormShow() override;
};

// The older variant: the caller prepares Query() itself (its SQL holds the parameter
// ":WordSearch") and sets ResultField, WordSearch and TableForm; the word is bound as
// '%WORD%', 'WORD%' or '%WORD' (trimmed, upper-cased) by the search mode.
class TF_PesquisaGlobal : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    int ResultField = 0;          // field returned, counted from 0 as the query's field list
    bool WordSearch = false;      // show the filter panel
    QWidget* TableForm = nullptr; // the caller's registration window (kept for the callers)
    QVariantList Results;         // every field of the row chosen

    // Shows the window modally; on OK returns field ResultField of the current row and fills
    // Results; Null when cancelled.
    QVariant Open();
    // One value of Results, counted from 1; Null beyond them.
    QVariant GetResults(int index) const;

    QLabel* Label1; // "Modo de Pesquisa:"
    QRadioButton* RadioConteudo;
    QRadioButton* RadioIniciado;
    QRadioButton* RadioFinalizado;
    QToolButton* B_Pesquisa;

    void B_PesquisaClick();
    void B_LocalizaClick() override { B_PesquisaClick(); }
    void FormShow() override;
    // Sorts by the clicked column, ascending, then descending on the next click of it.
    void DBGrid1TitleClick(int column) override;
    // The SQL text the title sort makes of `sql` for a field (exposed for tests).
    static QString TextoOrdenado(const QString& sql, const QString& campo);

private:
    void bindWordSearch();
};

// Search parameters of the multi-select search.
struct TParametrosPesquisa {
    QString Sql;
    int ResultField = 1;
    int DefaultField = 2;
    int DefaultOperator = 3;
    QString nomeCampoAtivo; // name of an active flag column (1 active)
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

// The multi-select search: a check-box column for the caller's "SEL" column, buttons to select
// all, none or the inverse, and an active/inactive filter over an active flag column.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;
    // Searches with parametrosPesquisa (restored to the defaults afterwards, errors included).
    // On OK: with multiple selection and one row, every field of that row; with several rows,
    // field ResultField (counted from 0) of every row whose SEL is 1, in row order; without
    // multiple selection every field of the current row. Cancelled: no list.
    std::optional<QStringList> Open();
    void restauraParametros();

    QWidget* pnlMultiplasSelecao;
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;
    QWidget* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;

    void B_LocalizaClick() override;
    void DBGrid1DblClick() override;
    void DBGrid1TitleClick(int) override {} // the grid sorts its rows itself
    void FormShow() override;
    void QueryAfterOpen() override;
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

    // Name of the active column of the running search (empty: none).
    const QString& campoAtivo() const { return m_campoAtivo; }
    // Whether a row (of the data set, from 0) is drawn as inactive.
    bool linhaInativa(int dataRow) const;

private:
    enum class Marca { Todos, Nenhum, Inverte };
    void marca(Marca m);
    bool m_multipla = false;
    bool m_painelAtivo = false;
    QString m_campoAtivo;
};

} // namespace fiscal
