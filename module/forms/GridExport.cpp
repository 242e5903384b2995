#include "forms/GridExport.h"

#include "forms/DialogoSalvar.h"

#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"
#include "xlsx/Xlsx.h"

#include <QFileDialog>
#include <QFileInfo>

#include <vector>

namespace fiscal {

namespace {

const QString FiltroXlsx = QStringLiteral("Excel XLSX (*.xlsx *.XLSX)");
const QString FiltroXls = QStringLiteral("Excel XLS (*.xls *.XLS)");
const QString NomePlanilha = QStringLiteral("Sheet1");

// Rows beyond which the workbook is written as it goes (its texts inline, each row on disk once
// written) rather than held until it closes: a grid over a month's rows is never held.
constexpr int kLinhasEmMemoria = 50000;

// What the grid shows, row by row, written as it is read: captions in the first row, then
// every row the grid shows, in its order, each cell with the type the spreadsheet takes it in.
void grava(grid::DbGrid& g, const QString& arquivo, xlsx::Format formato)
{
    grid::DataSetModel* model = g.model();
    db::Query* q = g.dataSet();
    xlsx::Workbook book(arquivo, formato, model->rowCount() > kLinhasEmMemoria);
    book.addSheet(NomePlanilha);
    std::vector<int> colunas;
    for (int c = 0; c < g.columnCount(); ++c) {
        const grid::Column& col = g.columns()[static_cast<size_t>(c)];
        if (!col.visible)
            continue;
        const int coluna = static_cast<int>(colunas.size());
        colunas.push_back(c);
        book.writeText(0, coluna, col.caption.isEmpty() ? col.fieldName : col.caption);
        book.setColumnWidth(coluna, col.width / 7.0);
    }
    const bool editando = q && (q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert);
    for (int r = 0; r < model->rowCount(); ++r) {
        const int linha = r + 1;
        const int linhaDados = model->dataRow(r);
        const bool atual = editando && (linhaDados < 0 || linhaDados == q->recNo() - 1);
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
            if (!valor)
                continue;
            switch (f->dataType()) {
            case db::FieldType::Integer:
            case db::FieldType::Numeric:
            case db::FieldType::Float:
                book.writeNumber(linha, coluna, db::cellToVariant(valor, f->dataType()).toDouble());
                break;
            case db::FieldType::Date:
                book.writeDateTime(linha, coluna, QDateTime(db::parseDate(QString::fromLatin1(*valor)), QTime(0, 0)));
                break;
            case db::FieldType::DateTime:
                book.writeDateTime(linha, coluna, db::parseTimestamp(QString::fromLatin1(*valor)));
                break;
            default:
                book.writeText(linha, coluna, model->displayText(r, c));
                break;
            }
        }
    }
    book.close();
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
    });
}

void ExportaGrid(grid::DbGrid& grid, const QString& arquivo)
{
    const QString extensao = u'.' + QFileInfo(arquivo).suffix().toUpper();
    if (extensao == QLatin1String(".XLSX"))
        grava(grid, arquivo, xlsx::Format::Xlsx);
    else if (extensao == QLatin1String(".XLS"))
        grava(grid, arquivo, xlsx::Format::Xls);
    else
        throw db::Error(QStringLiteral("Extensão de arquivo não suportada!"));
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
