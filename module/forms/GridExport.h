#pragma once

#include <QString>

class QWidget;

namespace grid {
class DbGrid;
}

namespace fiscal {

// Save dialog for a grid export ("Exportar dados do grid", .xlsx or .xls). A name typed without
// an extension takes the one of the chosen filter. An existing file is replaced only when the
// user agrees. Empty when cancelled or refused.
QString EscolheArquivoExportacao(QWidget* parent = nullptr);

// Exports a grid to the file the user chooses (nothing when cancelled), then tells
// "Exportação do grid concluída.".
void ExportaGridExcel(grid::DbGrid& Grid);

// The export itself, by the file's extension: ".xlsx" as an Office Open XML workbook, ".xls" as an
// Excel 97-2003 binary workbook (BIFF8). Any other extension raises "Extensão de arquivo não
// suportada!" and writes nothing.
// A header row with the visible columns' captions, then every row the grid shows, in its order:
// numbers as numbers, dates as dates, everything else as the text the grid shows. Rows beyond
// what a sheet holds (1048576 rows in .xlsx, 65536 in .xls, or `linhasPorPlanilha`) go on in
// further sheets, each with the header row.
void ExportaGrid(grid::DbGrid& grid, const QString& arquivo, int linhasPorPlanilha = 0);

} // namespace fiscal
