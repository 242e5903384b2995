#include "forms/GridExport.h"

#include "forms/DialogoSalvar.h"

#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"
#include "xlsx/Xlsx.h"

#include "dialogs/Wait.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <vector>

namespace fiscal {

namespace {

const QString FiltroXlsx = QStringLiteral("Excel XLSX (*.xlsx *.XLSX)");
const QString FiltroXls = QStringLiteral("Excel XLS (*.xls *.XLS)");
const QString NomePlanilha = QStringLiteral("Sheet%1");
// Rows a sheet holds in each format: a month's items go on as many sheets as they need, each
// with the titles in its first row.
constexpr int kLinhasXlsx = 1048576;
constexpr int kLinhasXls = 65536;

// Rows beyond which the workbook is written as it goes (its texts inline, each row on disk once
// written) rather than held until it closes: a grid over a month's rows is never held.
constexpr int kLinhasEmMemoria = 50000;
// Rows of a grid over a month read at a time from the database, and rows between two looks at
// the wait (its progress, its cancel).
constexpr int kLinhasPorBloco = 2000;
constexpr int kLinhasPorEspera = 1024;

// A column's title in the sheet: with its band's caption before it ("ICMS - Base Cálculo"), so
// that every title tells its column apart in one header row, which a spreadsheet filters and
// sorts by.
QString titulo(const grid::DbGrid& g, const grid::Column& col)
{
    const QString proprio = col.caption.isEmpty() ? col.fieldName : col.caption;
    if (g.gridStyle() != grid::GridStyle::BandedTableView || col.band < 0 || col.band >= static_cast<int>(g.bands().size()))
        return proprio;
    const QString banda = g.bands()[static_cast<size_t>(col.band)].caption.trimmed();
    return banda.isEmpty() ? proprio : banda + QStringLiteral(" - ") + proprio;
}

// A number of the database's text, as the data set reads it.
double numero(const QByteArray& texto, db::FieldType tipo)
{
    if (tipo == db::FieldType::Integer) {
        long long n = 0;
        const auto r = std::from_chars(texto.constData(), texto.constData() + texto.size(), n);
        if (r.ec == std::errc() && r.ptr == texto.constData() + texto.size())
            return static_cast<double>(n);
    } else {
        double d = 0;
        const auto r = std::from_chars(texto.constData(), texto.constData() + texto.size(), d);
        if (r.ec == std::errc() && r.ptr == texto.constData() + texto.size())
            return d;
    }
    return db::cellToVariant(texto, tipo).toDouble(); // what from_chars does not take ("NaN", "Infinity")
}

// One cell, with the type the spreadsheet takes it in: numbers as numbers, dates as dates,
// everything else as the text the grid shows (`texto` asked only then).
template <typename Texto>
void celula(xlsx::Workbook& book, int linha, int coluna, const db::Cell& valor, db::FieldType tipo, const Texto& texto)
{
    if (!valor)
        return;
    switch (tipo) {
    case db::FieldType::Integer:
    case db::FieldType::Numeric:
    case db::FieldType::Float:
        book.writeNumber(linha, coluna, numero(*valor, tipo));
        break;
    case db::FieldType::Date:
        // A day's cell has no zone: taken as UTC, no local clock is consulted for each one.
        book.writeDateTime(linha, coluna, QDateTime(db::parseDate(QString::fromLatin1(*valor)), QTime(0, 0), Qt::UTC));
        break;
    case db::FieldType::DateTime:
        book.writeDateTime(linha, coluna, db::parseTimestamp(QString::fromLatin1(*valor)));
        break;
    default:
        book.writeText(linha, coluna, texto());
        break;
    }
}

// The footers under the rows, as the grid shows them: sums and counts as numbers.
void rodape(xlsx::Workbook& book, int linha, const grid::DbGrid& g, const std::vector<int>& colunas)
{
    grid::DataSetModel* model = g.model();
    for (size_t i = 0; i < colunas.size(); ++i) {
        const int c = colunas[i];
        const grid::Column& col = g.columns()[static_cast<size_t>(c)];
        if (col.footer == grid::Summary::None)
            continue;
        const QVariant valor = model->summaryValue(c);
        const int coluna = static_cast<int>(i);
        if (!valor.isValid())
            continue;
        const db::Field* f = model->fieldOf(c);
        const bool numero = col.footer == grid::Summary::Sum || col.footer == grid::Summary::Count
            || col.footer == grid::Summary::Average || (f && db::isNumericType(f->dataType()));
        if (numero)
            book.writeNumber(linha, coluna, valor.toString().toDouble());
        else if (valor.typeId() == QMetaType::QDateTime)
            book.writeDateTime(linha, coluna, valor.toDateTime());
        else
            book.writeText(linha, coluna, model->summaryText(c));
    }
}

// What the grid shows, row by row, written as it is read: titles in the first row, then every
// row the grid shows, in its order, then the footers. A grid over rows fetched on demand is read
// from the database in blocks under its filter and order, never whole.
void grava(grid::DbGrid& g, const QString& arquivo, xlsx::Format formato, int linhasPorPlanilha, dialogs::Wait& espera)
{
    grid::DataSetModel* model = g.model();
    db::Query* q = g.dataSet();
    const bool porBlocos = q && q->active() && q->paged();
    const int total = model->rowCount();
    xlsx::Workbook book(arquivo, formato, porBlocos || total > kLinhasEmMemoria);
    try {
        std::vector<int> colunas;
        bool somas = false;
        for (int c = 0; c < g.columnCount(); ++c) {
            const grid::Column& col = g.columns()[static_cast<size_t>(c)];
            if (!col.visible)
                continue;
            colunas.push_back(c);
            somas = somas || col.footer != grid::Summary::None;
        }
        if (linhasPorPlanilha <= 0)
            linhasPorPlanilha = formato == xlsx::Format::Xls ? kLinhasXls : kLinhasXlsx;
        int planilhas = 0;
        auto planilha = [&] {
            book.addSheet(NomePlanilha.arg(++planilhas));
            for (size_t i = 0; i < colunas.size(); ++i) {
                const grid::Column& col = g.columns()[static_cast<size_t>(colunas[i])];
                book.writeText(0, static_cast<int>(i), titulo(g, col));
                book.setColumnWidth(static_cast<int>(i), col.width / 7.0);
            }
        };
        planilha();
        int linha = 1;
        qint64 escritas = 0;
        // Rows read as they are written: the bar moves with them. Before the first one comes the
        // server is still computing them, for a time no count tells: a busy bar, not "0%".
        espera.setProgress(0, porBlocos ? 0 : total);
        // Before each row (and the footers): a full sheet goes on in a new one.
        auto cabe = [&] {
            if (linha < linhasPorPlanilha)
                return;
            planilha();
            linha = 1;
        };
        auto andou = [&] {
            ++linha;
            if (++escritas % kLinhasPorEspera == 0 || escritas == 1) {
                espera.setProgress(escritas, total);
                if (!espera())
                    throw db::Cancelled();
            }
        };
        if (porBlocos) {
            // Each column's field looked up once, not once a cell.
            struct Coluna {
                int coluna, indice;
                db::FieldType tipo;
            };
            std::vector<Coluna> campos;
            for (size_t i = 0; i < colunas.size(); ++i)
                if (const db::Field* f = model->fieldOf(colunas[i]))
                    campos.push_back({static_cast<int>(i), f->index(), f->dataType()});
            q->streamShownRows(kLinhasPorBloco, [&espera] { return espera(); }, [&](const std::vector<db::Cell>& cells) {
                cabe();
                for (const Coluna& c : campos) {
                    if (static_cast<size_t>(c.indice) >= cells.size())
                        continue;
                    const db::Cell& valor = cells[static_cast<size_t>(c.indice)];
                    // A text the column shows as the database gives it: its bytes, unconverted.
                    if (valor && (c.tipo == db::FieldType::String || c.tipo == db::FieldType::Unknown)
                        && QByteArrayView(*valor).isValidUtf8()) {
                        book.writeUtf8(linha, c.coluna, *valor);
                        continue;
                    }
                    celula(book, linha, c.coluna, valor, c.tipo,
                           [&] { return model->cellText(valor, colunas[static_cast<size_t>(c.coluna)]); });
                }
                andou();
            });
        } else {
            const bool editando = q && (q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert);
            for (int r = 0; r < total; ++r) {
                const int linhaDados = model->dataRow(r);
                const bool atual = editando && (linhaDados < 0 || linhaDados == q->recNo() - 1);
                cabe();
                for (size_t i = 0; i < colunas.size(); ++i) {
                    const int c = colunas[i];
                    const int coluna = static_cast<int>(i);
                    const db::Field* f = model->fieldOf(c);
                    if (!f) {
                        const QString texto = model->displayText(r, c);
                        if (!texto.isEmpty())
                            book.writeText(linha, coluna, texto);
                        continue;
                    }
                    const db::Cell& valor = atual ? q->currentCell(f->index()) : q->cellAt(linhaDados, f->index());
                    celula(book, linha, coluna, valor, f->dataType(), [&] { return model->displayText(r, c); });
                }
                andou();
            }
        }
        if (somas) {
            cabe();
            rodape(book, linha, g, colunas);
        }
        book.close();
    } catch (...) {
        book.discard();
        throw;
    }
}

// The memory a large export took goes back to the system, not only to the allocator.
void devolveMemoria()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

QString EscolheArquivoExportacao(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Exportar dados do grid"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setNameFilters({FiltroXlsx, FiltroXls});
    return EscolheArquivoParaSalvar(dialog, parent, [&dialog](const QString& arquivo) {
        if (!QFileInfo(arquivo).suffix().isEmpty())
            return arquivo;
        return arquivo + (dialog.selectedNameFilter() == FiltroXls ? QStringLiteral(".xls") : QStringLiteral(".xlsx"));
    }, NaoSubstituir::Encerra);
}

void ExportaGrid(grid::DbGrid& grid, const QString& arquivo, int linhasPorPlanilha)
{
    const QString extensao = u'.' + QFileInfo(arquivo).suffix().toUpper();
    xlsx::Format formato;
    if (extensao == QLatin1String(".XLSX"))
        formato = xlsx::Format::Xlsx;
    else if (extensao == QLatin1String(".XLS"))
        formato = xlsx::Format::Xls;
    else
        throw db::Error(QStringLiteral("Extensão de arquivo não suportada!"));
    // Written under another name beside it and renamed once whole: a cancel or a failure leaves
    // no half file, and a file replaced stays as it was until then.
    const QFileInfo destino(arquivo);
    const QString parcial = destino.absolutePath() + QStringLiteral("/.") + destino.fileName()
                            + QStringLiteral(".%1.parcial").arg(QCoreApplication::applicationPid());
    dialogs::Wait espera(QStringLiteral("Exportando dados do grid"), grid.window());
    try {
        grava(grid, parcial, formato, linhasPorPlanilha, espera);
        if (std::rename(QFile::encodeName(parcial).constData(), QFile::encodeName(arquivo).constData()) != 0)
            throw db::Error(QStringLiteral("Não foi possível gravar %1: %2").arg(arquivo, QString::fromLocal8Bit(std::strerror(errno))));
    } catch (...) {
        QFile::remove(parcial);
        devolveMemoria();
        throw;
    }
    devolveMemoria();
}

void ExportaGridExcel(grid::DbGrid& Grid)
{
    const QString arquivo = EscolheArquivoExportacao(Grid.window());
    if (arquivo.isEmpty())
        return;
    ExportaGrid(Grid, arquivo);
    dialogs::information(QStringLiteral("Exportação do grid concluída."), Grid.window());
}

} // namespace fiscal
