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
// Excel 97-2003 binary workbook (BIFF8, at most 65536 rows: more raise and write nothing). Any other
// extension raises "Extensão de arquivo não suportada!" and writes nothing.
// A header row with the visible columns' captions, then every row the grid shows, in its order:
// numbers as numbers, dates as dates, everything else as the text the grid shows.
void ExportaGrid(grid::DbGrid& grid, const QString& arquivo);

} // namespace fiscal
