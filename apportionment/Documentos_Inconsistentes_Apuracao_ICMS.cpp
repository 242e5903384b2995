/*
 * Fills a read-only grid with the documents a database query finds inconsistent in one period, and
 * copies selected cells to the clipboard as tab-separated text. Building the window sets up the
 * query, the grid and the copy action but opens nothing. Showing it closes and reopens the query,
 * whose before-open hook takes the company and the dates from the current row of the period
 * window, so that row must be the wanted one before the list is shown.
 */
#include "Documentos_Inconsistentes_Apuracao_ICMS.h"

#include "ApuracaoIcmsIPI.h"
#include "DataModule.h"
#include "ModuleApplication.h"
#include "SqlCatalog.h"
#include "db/Query.h"
#include "grid/DbGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTableView>
#include <QToolButton>

#include <map>

namespace fiscal {

TF_Documentos_Inconsistentes* F_Documentos_Inconsistentes = nullptr;

namespace {
// Rows of the list read at a time, as the clerk scrolls.
constexpr int kLinhasPorPagina = 200;
} // namespace

TF_Documentos_Inconsistentes::TF_Documentos_Inconsistentes(QWidget* owner) : TF_Print_Form5(owner)
{
    setObjectName(QStringLiteral("F_Documentos_Inconsistentes"));
    setWindowTitle(QStringLiteral("Documentos Inconsistentes"));
    // Only the close button of the inherited toolbar stays useful here.
    escondeBotoes({B_Visualiza, B_Imprime});

    // m_documentos owns the query; the public pointer, MainTable and the grid all refer to this
    // one object.
    m_documentos = std::make_unique<db::Query>(
        database(), sqlText(QStringLiteral("apportionment/Documentos_Inconsistentes/Q_DocumentosInconsistentes.sql")));
    Q_DocumentosInconsistentes = m_documentos.get();
    Q_DocumentosInconsistentes->objectName = QStringLiteral("Q_DocumentosInconsistentes");
    // The hook binds the parameters at open time, so one window can serve different periods
    // without being rebuilt.
    Q_DocumentosInconsistentes->beforeOpen = [this](db::Query&) { Q_DocumentosInconsistentesBeforeOpen(); };
    // A month may hold many: read as shown, by their place in the function's order, from the
    // rows the server computed once (every page would run the function again).
    Q_DocumentosInconsistentes->pageRows = kLinhasPorPagina;
    Q_DocumentosInconsistentes->keyFields = {QStringLiteral("LINHA")};
    Q_DocumentosInconsistentes->holdPages = true;
    MainTable = Q_DocumentosInconsistentes;

    DBTVDocInconsistentes =
        new grid::DbGrid(grid::GridStyle::TableView, QStringLiteral("DBTVDocInconsistentes"), clientArea());
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // The order here is the order of the columns handed to the grid. Captions hold accented
    // letters and are decoded as UTF-8 below, while the field names are plain ASCII.
    static const Coluna colunas[] = {
        {"TIPO", "Tipo", 60},
        {"ORIGEM", "Origem", 100},
        {"CODIGO_EMPRESA", "Empresa", 60},
        {"BLOCO_EFD", "Bloco EFD", 60},
        {"PDV", "PDV", 40},
        {"MODELO", "Mod", 40},
        {"ESPECIE", "Esp.", 50},
        {"SERIE", "Série", 50},
        {"DOCUMENTO", "Documento", 80},
        {"FORMA_EMISSAO", "Modo", 100},
        {"DATA_EMISSAO", "Emissão", 80},
        {"DATA_SAIDA_ENTRADA", "Saída", 80},
        {"DESCRICAO_INCONSISTENCIA", "Descrição Inconsistência", 380},
    };
    std::vector<grid::Column> cols;
    for (const Coluna& c : colunas) {
        grid::Column col;
        col.objectName = QStringLiteral("DBTVDocInconsistentes") + QString::fromLatin1(c.campo);
        col.fieldName = QString::fromLatin1(c.campo);
        col.caption = QString::fromUtf8(c.titulo);
        col.width = c.largura;
        col.readOnly = true;
        cols.push_back(col);
    }
    DBTVDocInconsistentes->setColumns(cols);
    DBTVDocInconsistentes->setDataSet(Q_DocumentosInconsistentes);
    DBTVDocInconsistentes->setReadOnly(true);
    QTableView* v = DBTVDocInconsistentes->view();
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectItems);
    auto* copia = new QAction(QStringLiteral("Copiar"), v);
    copia->setShortcut(QKeySequence::Copy);
    // The shortcut acts only while the focus is in the grid or one of its children, so it doesn't
    // take the copy key from the rest of the window.
    copia->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    v->addAction(copia);
    connect(copia, &QAction::triggered, this, [this] { CopiaSelecao(); });
    clientLayout()->addWidget(DBTVDocInconsistentes, 1);
    resize(1100, 500);
}

TF_Documentos_Inconsistentes::~TF_Documentos_Inconsistentes()
{
    // Clears the global pointer only if it still points here, so destroying one instance can't
    // drop the reference to another.
    if (F_Documentos_Inconsistentes == this)
        F_Documentos_Inconsistentes = nullptr;
}

void TF_Documentos_Inconsistentes::FormShow()
{
    TF_Print_Form5::FormShow();
    // Closed first so that the open below goes through the hook again and reads the period that is
    // current now.
    Q_DocumentosInconsistentes->close();
    Q_DocumentosInconsistentes->open();
}

void TF_Documentos_Inconsistentes::Q_DocumentosInconsistentesBeforeOpen()
{
    db::Query& q = *Q_DocumentosInconsistentes;
    // Without the period window there is no row to read, and the parameters stay as they were.
    if (!F_ApuracaoIcmsIPI)
        return;
    db::Query& periodo = *F_ApuracaoIcmsIPI->MainTable;
    q.paramByName(QStringLiteral("P_CODIGO_EMPRESA")).setValue(periodo.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    q.paramByName(QStringLiteral("P_DATA_INICIAL"))
        .setAsDateTime(periodo.fieldByName(QStringLiteral("DATA_INICIAL")).asDateTime());
    q.paramByName(QStringLiteral("P_DATA_FINAL")).setAsDateTime(periodo.fieldByName(QStringLiteral("DATA_FINAL")).asDateTime());
}

QString TF_Documentos_Inconsistentes::TextoSelecionado() const
{
    QTableView* v = DBTVDocInconsistentes->view();
    // Ordered maps put rows and columns in ascending order, whatever order the cells were selected
    // in.
    std::map<int, std::map<int, QString>> celulas;
    for (const QModelIndex& i : v->selectionModel()->selectedIndexes())
        if (!v->isColumnHidden(i.column()))
            celulas[i.row()][i.column()] = DBTVDocInconsistentes->cellText(i.row(), i.column());
    int primeira = -1, ultima = -1;
    for (const auto& [linha, cols] : celulas)
        for (const auto& [col, texto] : cols) {
            if (primeira < 0 || col < primeira)
                primeira = col;
            ultima = std::max(ultima, col);
        }
    QStringList linhas;
    for (const auto& [linha, cols] : celulas) {
        QStringList campos;
        // Every row spans the same columns, from the leftmost to the rightmost selected in any
        // row, with empty text for the gaps. With columns 1 and 3 selected in one row and column 2
        // in the next, the lines are "a, tab, tab, b" and "tab, c, tab", so the block keeps its
        // shape when pasted. Hidden columns add no tab.
        for (int c = primeira; c <= ultima; ++c) {
            if (v->isColumnHidden(c))
                continue;
            const auto it = cols.find(c);
            campos << (it == cols.end() ? QString() : it->second);
        }
        linhas << campos.join(u'\t');
    }
    return linhas.join(QStringLiteral("\r\n"));
}

void TF_Documentos_Inconsistentes::CopiaSelecao() const
{
    QApplication::clipboard()->setText(TextoSelecionado());
}

} // namespace fiscal
