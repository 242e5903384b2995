#pragma once

#include "forms/Relatorio_Default5.h"
#include "grid/GridColumn.h"

#include <QString>
#include <memory>
#include <vector>

namespace db {
class Query;
}

namespace grid {
class DbGrid;
}

namespace fiscal {

// The run-time listing of a list window's grid: a default report (title, logo, emission date and
// page footer) whose columns are built from the grid's visible columns.
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();
    ~TF_Listagem5() override;
    // Builds the column-header and detail bands from the grid's columns and its data set.
    void CriaRelatorio(grid::DbGrid& grid);
    // The same from what the grid exposes: its columns, its data set and its kind.
    void CriaRelatorio(const std::vector<grid::Column>& columns, db::Query* dataSet, grid::GridStyle style);
    // Text of the title label (QRLabel1).
    void setTitulo(const QString& titulo);
    // Shows the listing in the preview window, modally.
    void Preview();
    // Renders the listing to a PDF file (tests, export).
    void exportPdf(const QString& path);
    bool landscape() const;
    int columnCount() const; // columns that made it onto the page

    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;

    // How far the footer's emission and page texts move when the page turns to landscape.
    static constexpr double kLandscapeShift = 328;

private:
    int m_columns = 0;
};

} // namespace fiscal
