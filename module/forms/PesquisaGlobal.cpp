#include "forms/PesquisaGlobal.h"

#include "DataModule.h"
#include "ModuleApplication.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "dialogs/Wait.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fiscal {

const QString TF_PesquisaGlobal5::ParametroPalavra = QStringLiteral("PALAVRA_PESQUISA");
const QString TF_PesquisaGlobal5::MarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString TF_PesquisaGlobal5::MarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

namespace {

struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

QString identificador(const QString& nome)
{
    QString n = nome;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

int ultimaLinhaCom(const QStringList& linhas, const QString& marca)
{
    for (qsizetype i = linhas.size() - 1; i >= 0; --i)
        if (linhas[i].contains(marca))
            return static_cast<int>(i);
    return -1;
}

bool ehLike(const QString& operador)
{
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
        || operador == QLatin1String("Finalizado");
}

// The column as the text the grid shows for it: PostgreSQL has no implicit conversion of
// numbers and dates to text, which the case-folding and LIKE comparisons need.
QString textoDaColuna(const QString& coluna, db::FieldType tipo)
{
    switch (tipo) {
    case db::FieldType::Integer:
    case db::FieldType::Numeric: return QStringLiteral("replace(trim_scale(%1)::text, '.', ',')").arg(coluna);
    case db::FieldType::Float: return QStringLiteral("replace(%1::text, '.', ',')").arg(coluna);
    case db::FieldType::Date: return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(coluna);
    case db::FieldType::DateTime:
        return QStringLiteral("(to_char(%1, 'DD/MM/YYYY') || case when %1::time <> time '00:00' "
                              "then to_char(%1, ' HH24:MI:SS') else '' end)")
            .arg(coluna);
    case db::FieldType::Time: return QStringLiteral("to_char(%1, 'HH24:MI:SS')").arg(coluna);
    case db::FieldType::Boolean: return QStringLiteral("(case when %1 then 'True' else 'False' end)").arg(coluna);
    case db::FieldType::Blob: return QStringLiteral("%1::text").arg(coluna);
    case db::FieldType::String:
    case db::FieldType::Unknown: break;
    }
    return coluna;
}

// Width of a column from its caption and the texts of its first rows.
int larguraColuna(const QFontMetrics& fm, db::Query& q, int field, const QString& caption)
{
    int w = fm.horizontalAdvance(caption);
    const int rows = std::min(q.recordCount(), 200);
    for (int r = 0; r < rows; ++r)
        w = std::max(w, fm.horizontalAdvance(db::cellDisplayText(q.cellAt(r, field), q.field(field).dataType())));
    return std::clamp(w + 16, 40, 360);
}

QToolButton* botao(QToolBar* bar, const char* name, const QString& caption, const QString& hint = {})
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(b);
    return b;
}

} // namespace

// ---- TF_PesquisaGlobal5 ----------------------------------------------------------------------

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : QDialog(parent),
      m_operadores({QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                    QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                    QStringLiteral(">="), QStringLiteral("<>")})
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    outer->addWidget(ToolBar1);
    B_OK = botao(ToolBar1, "B_OK", QStringLiteral("&OK"));
    B_Cancela = botao(ToolBar1, "B_Cancela", QStringLiteral("&Cancela"));
    B_Localiza = botao(ToolBar1, "B_Localiza", QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro"));
    B_Tabela = botao(ToolBar1, "B_Tabela", QStringLiteral("&Tabela"));
    mostraBotao(B_Tabela, false);
    B_Localiza->setEnabled(false);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* painel = new QVBoxLayout(Panel1);
    painel->setContentsMargins(6, 6, 6, 4);
    auto* linha = new QHBoxLayout();
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    linha->addWidget(Word_Search, 1);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumContentsLength(14);
    linha->addWidget(ComboBox1);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(m_operadores);
    linha->addWidget(ComboBox2);
    painel->addLayout(linha);
    auto* casos = new QHBoxLayout();
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    casos->addWidget(RadioMaiuscula);
    casos->addWidget(RadioMinuscula);
    casos->addWidget(RadioIdentico);
    casos->addStretch(1);
    painel->addLayout(casos);
    outer->addWidget(Panel1);

    DBGrid1 = new grid::DbGrid(grid::GridStyle::Plain, QStringLiteral("DBGrid1"), this);
    DBGrid1->setReadOnly(true);
    outer->addWidget(DBGrid1, 1);

    Pesquisar1 = new QAction(QStringLiteral("&Localizar"), this);
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    OK1 = new QAction(QStringLiteral("OK"), this);
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = new QAction(QStringLiteral("Cancela"), this);
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    addActions({Pesquisar1, OK1, Cancela1});
    // The word edit's own menu; Enter there searches instead of confirming (see eventFilter).
    // Its Enter is Word_SearchKeyDown's: a shortcut of its own would clash with OK1's.
    Localizar1 = new QAction(QStringLiteral("Localizar"), Word_Search);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Word_Search->addAction(Localizar1);
    Word_Search->setContextMenuPolicy(Qt::ActionsContextMenu);
    Word_Search->installEventFilter(this);

    ligaBotao(B_OK, &TF_PesquisaGlobal5::B_OKClick);
    ligaBotao(B_Cancela, &TF_PesquisaGlobal5::B_CancelaClick);
    ligaBotao(B_Localiza, &TF_PesquisaGlobal5::B_LocalizaClick);
    connect(Pesquisar1, &QAction::triggered, this, [this] { guarded(this, [this] { Pesquisar1Click(); }); });
    connect(OK1, &QAction::triggered, this, [this] { guarded(this, [this] { OK1Click(); }); });
    connect(Cancela1, &QAction::triggered, this, [this] { guarded(this, [this] { Cancela1Click(); }); });
    connect(Localizar1, &QAction::triggered, this, [this] { guarded(this, [this] { Localizar1Click(); }); });
    connect(Word_Search, &QLineEdit::textChanged, this, [this] { guarded(this, [this] { Word_SearchChange(); }); });
    connect(DBGrid1, &grid::DbGrid::cellDoubleClicked, this, [this] { guarded(this, [this] { DBGrid1DblClick(); }); });
    connect(DBGrid1, &grid::DbGrid::titleClicked, this,
            [this](int column) { guarded(this, [this, column] { DBGrid1TitleClick(column); }); });

    setTabOrder(Word_Search, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, DBGrid1->view());
    resize(640, 420);
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    DBGrid1->setDataSet(nullptr);
}

void TF_PesquisaGlobal5::mostraBotao(QToolButton* b, bool visivel)
{
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == b)
            a->setVisible(visivel);
}

void TF_PesquisaGlobal5::ligaBotao(QToolButton* b, void (TF_PesquisaGlobal5::*handler)())
{
    connect(b, &QToolButton::clicked, this, [this, handler] { guarded(this, [this, handler] { (this->*handler)(); }); });
}

db::Query& TF_PesquisaGlobal5::Query()
{
    if (!m_query) {
        m_query = std::make_unique<db::Query>(database());
        m_query->objectName = QStringLiteral("Query");
        m_query->afterOpen = [this](db::Query&) { QueryAfterOpen(); };
        DBGrid1->setDataSet(m_query.get());
    }
    return *m_query;
}

void TF_PesquisaGlobal5::aplicaLinhas()
{
    Query().setSql(m_linhas.join(u'\n'));
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField)
{
    // PostgreSQL wants a name for the inline view.
    QStringList linhas{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") PESQUISA"), MarcaWhere, MarcaOrderBy};
    if (!OrderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY \"") + OrderField.trimmed() + u'"';
    return abre(linhas, ResultField, DefaultField, DefaultOperator, Style);
}

QVariant TF_PesquisaGlobal5::abre(const QStringList& linhas, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    db::Query& q = Query();
    q.close();
    // A filter narrowed the previous caller's rows, even over the same text.
    DBGrid1->clearFilter();
    m_linhas = linhas;
    aplicaLinhas();
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.close(); }
    } fecha{q};
    q.open();

    if (Style == pgWordSearch) {
        mostraBotao(B_Localiza, true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);
        ComboBox1->clear();
        for (int i = 0; i < q.fieldCount(); ++i)
            ComboBox1->addItem(q.field(i).fieldName());
        // Preselected before ROWID leaves the list: DefaultField counts it.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        if (m_ocultaRowid)
            for (int i = 0; i < ComboBox1->count(); ++i)
                if (ComboBox1->itemText(i).toUpper() == QLatin1String("ROWID")) {
                    ComboBox1->removeItem(i);
                    break;
                }
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        m_filtroLigado = true;
    } else {
        mostraBotao(B_Localiza, false);
        Panel1->setVisible(false);
        Pesquisar1->setEnabled(false);
        m_filtroLigado = false;
    }
    Word_SearchChange();

    if (exec() != QDialog::Accepted)
        return {};
    return q.field(ResultField - 1).value();
}

void TF_PesquisaGlobal5::montaColunas()
{
    db::Query& q = Query();
    std::vector<grid::Column> colunas;
    const QFontMetrics fm(DBGrid1->view()->font());
    for (int i = 0; i < q.fieldCount(); ++i) {
        grid::Column c;
        c.fieldName = q.field(i).fieldName();
        c.caption = c.fieldName;
        c.width = larguraColuna(fm, q, i, c.caption);
        c.visible = !(m_ocultaRowid && c.fieldName.toUpper() == QLatin1String("ROWID"));
        colunas.push_back(std::move(c));
    }
    DBGrid1->setColumns(std::move(colunas));
}

void TF_PesquisaGlobal5::QueryAfterOpen() { montaColunas(); }

void TF_PesquisaGlobal5::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    guarded(this, [this] { FormShow(); });
}

void TF_PesquisaGlobal5::FormShow()
{
    if (m_filtroLigado) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->view()->setFocus();
    }
}

bool TF_PesquisaGlobal5::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Word_Search) {
        if (e->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                e->accept(); // ours, not the window's OK
                return true;
            }
        } else if (e->type() == QEvent::KeyPress) {
            bool tomada = false;
            guarded(this, [&] { tomada = Word_SearchKeyDown(static_cast<QKeyEvent*>(e)->key()); });
            if (tomada)
                return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool TF_PesquisaGlobal5::Word_SearchKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    Localizar1Click();
    return true;
}

void TF_PesquisaGlobal5::Word_SearchChange()
{
    if (m_desabilitaLocaliza)
        B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

TF_PesquisaGlobal5::Comparacao TF_PesquisaGlobal5::Predicado(const QString& operador, const QString& palavra)
{
    const QString p = u':' + ParametroPalavra;
    // ESCAPE '': a backslash in the word is a character, as in the suite's original database.
    if (operador == QLatin1String("Contendo"))
        return {QStringLiteral("LIKE %1 ESCAPE ''").arg(p), u'%' + palavra + u'%'};
    if (operador == QLatin1String("Iniciado"))
        return {QStringLiteral("LIKE %1 ESCAPE ''").arg(p), palavra + u'%'};
    if (operador == QLatin1String("Finalizado"))
        return {QStringLiteral("LIKE %1 ESCAPE ''").arg(p), u'%' + palavra};
    static const QStringList relacionais{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                         QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    if (relacionais.contains(operador))
        return {operador + u' ' + p, palavra};
    throw db::Error(QStringLiteral("Operador de pesquisa inválido: %1").arg(operador));
}

QString TF_PesquisaGlobal5::campoSelecionado() const { return ComboBox1->currentText(); }

QString TF_PesquisaGlobal5::palavraAjustada() const
{
    const QString palavra = Word_Search->text().trimmed();
    if (RadioMaiuscula->isChecked())
        return palavra.toUpper();
    if (RadioMinuscula->isChecked())
        return palavra.toLower();
    return palavra;
}

QString TF_PesquisaGlobal5::expressaoColuna(const QString& campo, bool comparaTexto) const
{
    const QString coluna = identificador(campo);
    db::FieldType tipo = db::FieldType::String;
    if (m_query)
        if (const db::Field* f = m_query->findField(campo))
            tipo = f->dataType();
    if (RadioMaiuscula->isChecked())
        return QStringLiteral("Upper(%1)").arg(textoDaColuna(coluna, tipo));
    if (RadioMinuscula->isChecked())
        return QStringLiteral("Lower(%1)").arg(textoDaColuna(coluna, tipo));
    // As typed: compared in the column's own type, except by LIKE, which takes text.
    return comparaTexto ? textoDaColuna(coluna, tipo) : coluna;
}

void TF_PesquisaGlobal5::filtra(const QStringList& extras)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty())
        return;
    db::Query& q = Query();
    const QString operador = ComboBox2->currentText();
    const Comparacao c = Predicado(operador, palavraAjustada());
    const QString filtro = QStringLiteral("WHERE ") + expressaoColuna(campo, ehLike(operador)) + u' ' + c.sql;

    int where = ultimaLinhaCom(m_linhas, MarcaWhere);
    const int orderBy = ultimaLinhaCom(m_linhas, MarcaOrderBy);
    if (where >= 0 && orderBy > where)
        m_linhas.remove(where, orderBy - where);
    if (where < 0)
        where = orderBy >= 0 ? orderBy : static_cast<int>(m_linhas.size());
    QStringList novas{MarcaWhere, filtro};
    novas << extras;
    for (qsizetype i = 0; i < novas.size(); ++i)
        m_linhas.insert(where + i, novas[i]);
    aplicaLinhas();
    q.paramByName(ParametroPalavra).setAsString(c.valor);
    DBGrid1->clearFilter(); // a new search: the rows narrowed before are not these
    q.open();
}

void TF_PesquisaGlobal5::escolheLinhaUnica()
{
    db::Query& q = Query();
    if (q.isEmpty())
        return;
    q.first();
    // The one row must be one the clerk sees.
    if (m_escolheLinhaUnica && q.recordCount() == 1 && DBGrid1->rowCount() == 1)
        B_OK->click();
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    CursorEspera espera;
    filtra();
    escolheLinhaUnica();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column)
{
    if (column < 0 || column >= DBGrid1->columnCount())
        return;
    CursorEspera espera;
    const QString campo = DBGrid1->column(column).fieldName;
    const int orderBy = ultimaLinhaCom(m_linhas, MarcaOrderBy);
    if (orderBy >= 0)
        m_linhas.erase(m_linhas.begin() + orderBy, m_linhas.end());
    m_linhas << MarcaOrderBy << QStringLiteral("ORDER BY ") + identificador(campo);
    aplicaLinhas(); // the word's value survives by name
    Query().open();
}

void TF_PesquisaGlobal5::B_OKClick() { accept(); }
void TF_PesquisaGlobal5::B_CancelaClick() { reject(); }
void TF_PesquisaGlobal5::DBGrid1DblClick() { B_OK->click(); }
void TF_PesquisaGlobal5::Pesquisar1Click() { B_LocalizaClick(); }
void TF_PesquisaGlobal5::OK1Click() { B_OK->click(); }
void TF_PesquisaGlobal5::Cancela1Click() { B_Cancela->click(); }

void TF_PesquisaGlobal5::Localizar1Click()
{
    B_LocalizaClick();
    if (isVisible())
        DBGrid1->view()->setFocus();
}

void TF_PesquisaGlobal5::DBGrid3D1DblClick() { B_OK->click(); }
void TF_PesquisaGlobal5::B_SairClick() { close(); }
void TF_PesquisaGlobal5::B_SairClick2() { close(); }

// ---- TF_PesquisaGlobal2 ----------------------------------------------------------------------

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    m_operadores = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                    QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                    QStringLiteral(">="), QStringLiteral("<>")};
    ComboBox2->clear();
    ComboBox2->addItems(m_operadores);
    m_ocultaRowid = false;
    m_escolheLinhaUnica = false;
    m_desabilitaLocaliza = false;
    B_Pesquisa = B_Localiza;
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("&Pesquisar"));
    B_Pesquisa->setEnabled(true);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    return abre({QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") PESQUISA"), MarcaWhere, MarcaOrderBy},
                ResultField, DefaultField, DefaultOperator, Style);
}

void TF_PesquisaGlobal2::FormShow()
{
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    }
}

// ---- TF_PesquisaGlobal -----------------------------------------------------------------------

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    m_desabilitaLocaliza = false;
    B_Pesquisa = B_Localiza;
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("&Pesquisar"));
    B_Pesquisa->setEnabled(true);
    ComboBox1->hide();
    ComboBox2->hide();
    RadioMaiuscula->hide();
    RadioMinuscula->hide();
    RadioIdentico->hide();
    Word_Search->setText(QStringLiteral("%"));
    auto* modos = new QHBoxLayout();
    Label1 = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioConteudo = new QRadioButton(QStringLiteral("Conteúdo"), Panel1);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    RadioConteudo->setChecked(true);
    RadioIniciado = new QRadioButton(QStringLiteral("Iniciado por"), Panel1);
    RadioIniciado->setObjectName(QStringLiteral("RadioIniciado"));
    RadioFinalizado = new QRadioButton(QStringLiteral("Finalizado por"), Panel1);
    RadioFinalizado->setObjectName(QStringLiteral("RadioFinalizado"));
    modos->addWidget(Label1);
    modos->addWidget(RadioConteudo);
    modos->addWidget(RadioIniciado);
    modos->addWidget(RadioFinalizado);
    modos->addStretch(1);
    static_cast<QVBoxLayout*>(Panel1->layout())->addLayout(modos);
}

QVariant TF_PesquisaGlobal::Open()
{
    Results.clear();
    m_filtroLigado = WordSearch;
    Panel1->setVisible(WordSearch);
    mostraBotao(B_Pesquisa, WordSearch);
    db::Query& q = Query();
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.close(); }
    } fecha{q};
    if (exec() != QDialog::Accepted)
        return {};
    for (int i = 0; i < q.fieldCount(); ++i)
        Results << q.field(i).value();
    return q.field(ResultField).value();
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return index >= 1 && index <= Results.size() ? Results[index - 1] : QVariant();
}

void TF_PesquisaGlobal::bindWordSearch()
{
    db::Query& q = Query();
    const QString palavra = Word_Search->text().trimmed().toUpper();
    QString valor = u'%' + palavra + u'%';
    if (RadioIniciado->isChecked())
        valor = palavra + u'%';
    else if (RadioFinalizado->isChecked())
        valor = u'%' + palavra;
    if (db::Param* p = q.findParam(QStringLiteral("WordSearch")))
        p->setAsString(valor);
    q.close();
    q.open();
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    CursorEspera espera;
    bindWordSearch();
}

void TF_PesquisaGlobal::FormShow()
{
    Word_Search->clear(); // the first opening lists every row
    Pesquisar1->setEnabled(WordSearch);
    bindWordSearch();
    TF_PesquisaGlobal5::FormShow();
}

QString TF_PesquisaGlobal::TextoOrdenado(const QString& sql, const QString& campo)
{
    const QString minusculo = sql.toLower();
    const qsizetype where = minusculo.indexOf(QLatin1String("where"));
    const qsizetype orderBy = minusculo.indexOf(QLatin1String("order by"));
    QString antes = sql, condicao, ordem;
    if (where >= 0) {
        antes = sql.left(where);
        condicao = orderBy > where ? sql.mid(where + 5, orderBy - where - 5) : sql.mid(where + 5);
        if (orderBy > where)
            ordem = sql.mid(orderBy + 8);
    } else if (orderBy >= 0) {
        antes = sql.left(orderBy);
        ordem = sql.mid(orderBy + 8);
    }
    QString texto = antes;
    if (!condicao.trimmed().isEmpty())
        texto += QStringLiteral(" where ") + condicao.trimmed();
    const QString coluna = identificador(campo);
    const QString atual = ordem.trimmed();
    if (atual != coluna) {
        if (atual == coluna + QStringLiteral(" ASC /* ORDER ASC */"))
            texto += QStringLiteral(" order by ") + coluna + QStringLiteral(" DESC /* ORDER DESC */");
        else
            texto += QStringLiteral(" order by ") + coluna + QStringLiteral(" ASC /* ORDER ASC */");
    }
    return texto;
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column)
{
    if (column < 0 || column >= DBGrid1->columnCount())
        return;
    CursorEspera espera;
    db::Query& q = Query();
    const QString anterior = q.sql();
    const std::vector<db::Param> parametros = q.params();
    auto restaura = [&] {
        for (const db::Param& p : parametros)
            if (db::Param* novo = q.findParam(p.name()))
                novo->setValue(p.value());
    };
    q.setSql(TextoOrdenado(anterior, DBGrid1->column(column).fieldName));
    restaura();
    try {
        q.close();
        q.open();
    } catch (const std::exception&) {
        dialogs::error(QStringLiteral("Erro no filtro!"), this);
        q.setSql(anterior);
        restaura();
        q.open();
    }
}

// ---- TF_PesquisaGlobal5Report ----------------------------------------------------------------

namespace {

// Draws the rows as the multi-select search shows them: the current row in white on its dark
// blue, inactive rows in red while the active filter is shown; everything else as the grid does.
class CoresLinha : public QStyledItemDelegate {
public:
    CoresLinha(TF_PesquisaGlobal5Report* janela, QAbstractItemDelegate* base, QObject* parent)
        : QStyledItemDelegate(parent), m_janela(janela), m_base(base)
    {
        connect(base, &QAbstractItemDelegate::commitData, this, &QAbstractItemDelegate::commitData);
        connect(base, &QAbstractItemDelegate::closeEditor, this, &QAbstractItemDelegate::closeEditor);
        connect(base, &QAbstractItemDelegate::sizeHintChanged, this, &QAbstractItemDelegate::sizeHintChanged);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        opt.palette.setColor(QPalette::Highlight, QColor(10, 36, 106)); // 6956042
        opt.palette.setColor(QPalette::HighlightedText, Qt::white);
        const auto* model = static_cast<const grid::DataSetModel*>(index.model());
        const bool inativa = m_janela->linhaInativa(model->dataRow(index.row()));
        opt.palette.setColor(QPalette::Text, inativa ? Qt::red : Qt::black);
        m_base->paint(painter, opt, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override { return m_base->sizeHint(o, i); }
    QWidget* createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return m_base->createEditor(p, o, i);
    }
    void setEditorData(QWidget* e, const QModelIndex& i) const override { m_base->setEditorData(e, i); }
    void setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& i) const override
    {
        m_base->setModelData(e, m, i);
    }
    void updateEditorGeometry(QWidget* e, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        m_base->updateEditorGeometry(e, o, i);
    }
    bool editorEvent(QEvent* e, QAbstractItemModel* m, const QStyleOptionViewItem& o, const QModelIndex& i) override
    {
        return m_base->editorEvent(e, m, o, i);
    }

private:
    TF_PesquisaGlobal5Report* m_janela;
    QAbstractItemDelegate* m_base;
};

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    DBGrid1->setObjectName(QStringLiteral("cxGrid1"));
    DBGrid1->setGridStyle(grid::GridStyle::TableView);
    DBGrid1->setReadOnly(false); // the selection column is edited; the data columns are read-only
    DBGrid1->setClientSort(true);
    QTableView* view = DBGrid1->view();
    view->setItemDelegate(new CoresLinha(this, view->itemDelegate(), view));

    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    pnlMultiplasSelecao = new QWidget(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto* multipla = new QHBoxLayout(pnlMultiplasSelecao);
    multipla->setContentsMargins(6, 2, 6, 2);
    auto novoBotao = [this, multipla](const char* nome, const QString& texto) {
        auto* b = new QToolButton(pnlMultiplasSelecao);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        multipla->addWidget(b);
        return b;
    };
    b_SelecionarTodos = novoBotao("b_SelecionarTodos", QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = novoBotao("b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = novoBotao("b_InverterSelecao", QStringLiteral("Inverter Seleção"));
    multipla->addStretch(1);
    pnlAtivo = new QWidget(this);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto* ativo = new QHBoxLayout(pnlAtivo);
    ativo->setContentsMargins(6, 2, 6, 2);
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    ativo->addStretch(1);
    layout->insertWidget(layout->indexOf(DBGrid1), pnlAtivo);
    layout->insertWidget(layout->indexOf(DBGrid1) + 1, pnlMultiplasSelecao);

    connect(b_SelecionarTodos, &QToolButton::clicked, this, [this] { guarded(this, [this] { b_SelecionarTodosClick(); }); });
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { guarded(this, [this] { b_DesmarcarTodosClick(); }); });
    connect(b_InverterSelecao, &QToolButton::clicked, this, [this] { guarded(this, [this] { b_InverterSelecaoClick(); }); });
    connect(chkAtivos, &QCheckBox::clicked, this, [this] { guarded(this, [this] { B_LocalizaClick(); }); });
    connect(chkInativos, &QCheckBox::clicked, this, [this] { guarded(this, [this] { B_LocalizaClick(); }); });
    restauraParametros();
}

void TF_PesquisaGlobal5Report::restauraParametros() { parametrosPesquisa = TParametrosPesquisa(); }

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // Defaults again after every search, also when it fails (the failure itself is reported).
    struct Restaura {
        TF_PesquisaGlobal5Report* w;
        ~Restaura() { w->restauraParametros(); }
    } restaura{this};
    const TParametrosPesquisa p = parametrosPesquisa;
    m_multipla = p.utilizaMultiplasSelecao;
    m_campoAtivo = p.nomeCampoAtivo;
    if (m_campoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
        m_campoAtivo = QStringLiteral("ATIVO");
    m_painelAtivo = !m_campoAtivo.isEmpty();
    pnlMultiplasSelecao->setVisible(m_multipla);
    pnlAtivo->setVisible(m_painelAtivo);

    db::Query& q = Query();
    q.close();
    DBGrid1->clearFilter();
    q.cachedUpdates = true;
    struct Fecha {
        db::Query& q;
        ~Fecha()
        {
            q.close();
            q.cachedUpdates = false;
        }
    } fecha{q};
    m_linhas = {QStringLiteral("SELECT T.*  FROM ("), p.Sql, QStringLiteral(") T "), MarcaWhere, MarcaOrderBy};
    aplicaLinhas();
    q.open();

    ComboBox1->clear();
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString nome = q.field(i).fieldName();
        if (nome.toUpper() != QLatin1String("SEL") && nome.compare(m_campoAtivo, Qt::CaseInsensitive) != 0)
            ComboBox1->addItem(nome);
    }
    ComboBox1->setCurrentIndex(p.DefaultField - 1);
    ComboBox2->setCurrentIndex(p.DefaultOperator - 1);
    const bool filtro = p.Style == pgWordSearch;
    mostraBotao(B_Localiza, filtro);
    Panel1->setVisible(filtro);
    Pesquisar1->setEnabled(filtro);
    m_filtroLigado = filtro;
    Word_SearchChange();

    if (exec() != QDialog::Accepted)
        return std::nullopt;
    if (q.state() == db::DataSetState::Edit)
        q.post();
    QStringList lista;
    auto linhaInteira = [&] {
        for (int i = 0; i < q.fieldCount(); ++i)
            lista << q.field(i).asString();
    };
    if (!m_multipla) {
        linhaInteira();
    } else if (q.recordCount() == 1) {
        q.first();
        linhaInteira();
    } else {
        db::Field& sel = q.fieldByName(QStringLiteral("SEL"));
        for (q.first(); !q.eof(); q.next())
            if (!sel.isNull() && sel.asInteger() == 1)
                lista << q.field(p.ResultField).asString();
    }
    return lista;
}

void TF_PesquisaGlobal5Report::QueryAfterOpen()
{
    db::Query& q = Query();
    std::vector<grid::Column> colunas(11);
    grid::Column& sel = colunas[0];
    sel.objectName = QStringLiteral("grdColunSelecionado");
    sel.caption = QString();
    sel.checkBox = true;
    sel.checkedValue = 1;
    sel.uncheckedValue = 0;
    sel.width = 28;
    sel.visible = m_multipla;
    for (int c = 1; c <= 9; ++c) {
        colunas[static_cast<size_t>(c)].objectName = QStringLiteral("grdColuna%1").arg(c);
        colunas[static_cast<size_t>(c)].readOnly = true;
        colunas[static_cast<size_t>(c)].visible = false;
    }
    grid::Column& ativo = colunas[10];
    ativo.objectName = QStringLiteral("grdAtivo");
    ativo.readOnly = true;
    ativo.visible = false;
    // With multiple selection the caller's first column "SEL" lands on the check-box column.
    const int primeira = m_multipla ? 0 : 1;
    const QFontMetrics fm(DBGrid1->view()->font());
    const bool ajusta = q.fieldCount() > 3;
    for (int i = 0; i < q.fieldCount() && primeira + i <= 9; ++i) {
        grid::Column& c = colunas[static_cast<size_t>(primeira + i)];
        c.fieldName = q.field(i).fieldName();
        if (primeira + i == 0)
            continue;
        c.caption = c.fieldName;
        c.visible = true;
        c.width = ajusta ? larguraColuna(fm, q, i, c.caption) : 80;
    }
    if (const db::Field* f = m_campoAtivo.isEmpty() ? nullptr : q.findField(m_campoAtivo))
        ativo.fieldName = f->fieldName();
    DBGrid1->setColumns(std::move(colunas));
    DBGrid1->setColumnsFitWidth(!ajusta);
}

bool TF_PesquisaGlobal5Report::linhaInativa(int dataRow) const
{
    if (!m_painelAtivo || dataRow < 0)
        return false;
    auto* self = const_cast<TF_PesquisaGlobal5Report*>(this);
    db::Query& q = self->Query();
    const db::Field* f = q.active() ? q.findField(m_campoAtivo) : nullptr;
    if (!f || dataRow >= q.recordCount())
        return false;
    return db::cellDisplayText(q.cellAt(dataRow, f->index()), f->dataType()) != QLatin1String("1");
}

void TF_PesquisaGlobal5Report::FormShow()
{
    TF_PesquisaGlobal5::FormShow();
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    // After the modal loop is running: a single row found here closes the window at once. The
    // search is a statement: it waits for one running to end.
    dialogs::Wait::later(this, [this] { guarded(this, [this] { B_LocalizaClick(); }); });
}

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    if (m_painelAtivo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        dialogs::information(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), this);
        return;
    }
    CursorEspera espera;
    QStringList extras;
    if (m_painelAtivo && chkAtivos->isChecked() != chkInativos->isChecked())
        extras << QStringLiteral(" AND ") + m_campoAtivo + (chkAtivos->isChecked() ? QStringLiteral(" = 1 ") : QStringLiteral(" = 0 "));
    filtra(extras);
    escolheLinhaUnica();
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick()
{
    db::Query& q = Query();
    if (m_multipla && q.active() && !q.isEmpty()) {
        if (q.state() != db::DataSetState::Edit)
            q.edit();
        q.fieldByName(QStringLiteral("SEL")).setAsInteger(1);
        q.post();
    }
    B_OK->click();
}

void TF_PesquisaGlobal5Report::marca(Marca m)
{
    db::Query& q = Query();
    if (!q.active() || q.isEmpty())
        return;
    if (q.state() == db::DataSetState::Edit)
        q.post();
    const int atual = q.recNo();
    db::Field& sel = q.fieldByName(QStringLiteral("SEL"));
    for (q.first(); !q.eof(); q.next()) {
        const bool marcado = !sel.isNull() && sel.asInteger() == 1;
        const int valor = m == Marca::Todos ? 1 : m == Marca::Nenhum ? 0 : (marcado ? 0 : 1);
        q.edit();
        sel.setAsInteger(valor);
        q.post();
    }
    q.setRecNo(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() { marca(Marca::Todos); }
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() { marca(Marca::Nenhum); }
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() { marca(Marca::Inverte); }

} // namespace fiscal
