#pragma once

#include <QString>
#include <memory>

namespace grid {
class DbGrid;
}

namespace fiscal {

// The run-time listing of a list window's grid: a default report (title, logo, emission date and
// page footer) whose columns are built from the grid's visible columns.
class TF_Listagem5 {
public:
    TF_Listagem5();
    ~TF_Listagem5();
    // Builds the column-header and detail bands from the grid's columns and its data set.
    void CriaRelatorio(grid::DbGrid& grid);
    // Text of the title label (QRLabel1).
    void setTitulo(const QString& titulo);
    // Shows the listing in the preview window, modally.
    void Preview();
    // Renders the listing to a PDF file (tests, export).
    void exportPdf(const QString& path);
    bool landscape() const;
    int columnCount() const; // columns that made it onto the page

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace fiscal
