#include "forms/Listagem5.h"

#include "db/Query.h"

#if __has_include("grid/DbGrid.h")
#include "grid/DbGrid.h"
#define FISCAL_HAVE_DBGRID 1
#endif

namespace fiscal {

TF_Listagem5::TF_Listagem5()
{
    QuickRep1.objectName = QStringLiteral("F_Listagem5");
    ColumnHeaderBand1 = &QuickRep1.columnHeader();
    ColumnHeaderBand1->name = QStringLiteral("ColumnHeaderBand1");
    ColumnHeaderBand1->height = 20;
    ColumnHeaderBand1->frame.bottom = true;
    DetailBand1 = &QuickRep1.detail();
    DetailBand1->name = QStringLiteral("DetailBand1");
    DetailBand1->height = 16;
    QRImage1->visible = false; // a listing prints without the logo
}

TF_Listagem5::~TF_Listagem5() = default;

void TF_Listagem5::CriaRelatorio(grid::DbGrid& grid)
{
#ifdef FISCAL_HAVE_DBGRID
    // The grid is a widget: its kind is gridStyle(), style() being the widget's own.
    CriaRelatorio(grid.columns(), grid.dataSet(), grid.gridStyle());
#else
    (void)grid; // the grid layer is not there yet
#endif
}

namespace {

// Which fields a listing right-aligns. The plain grid aligns numbers only; the table views
// also their text and date-time columns.
bool rightAligned(db::FieldType type, grid::GridStyle style)
{
    switch (type) {
    case db::FieldType::Integer:
    case db::FieldType::Numeric:
    case db::FieldType::Float: return true;
    case db::FieldType::String:
    case db::FieldType::Date:
    case db::FieldType::DateTime:
    case db::FieldType::Time: return style != grid::GridStyle::Plain;
    default: return false;
    }
}

} // namespace

void TF_Listagem5::CriaRelatorio(const std::vector<grid::Column>& columns, db::Query* dataSet, grid::GridStyle style)
{
    QuickRep1.dataSet = dataSet;
    if (!dataSet)
        return;
    double left = 0;
    int n = 0;
    for (const grid::Column& column : columns) {
        if (!column.visible)
            continue;
        ++n;
        const QString suffix = QString::number(n);
        report::Label& label = ColumnHeaderBand1->add<report::Label>(QStringLiteral("QRLabelColuna") + suffix);
        label.caption = column.caption;
        label.setGeometry(left, 2, column.width, 16);
        label.font.setBold(true);
        label.transparent = true;
        label.autoSize = false;
        label.padding = 2;
        report::DBText& text = DetailBand1->add<report::DBText>(QStringLiteral("QRDBTextColuna") + suffix);
        text.fieldName = column.fieldName;
        text.displayFormat = column.displayFormat;
        text.setGeometry(left, 0, column.width, 16);
        text.padding = 2;
        if (const db::Field* f = dataSet->findField(column.fieldName); f && rightAligned(f->dataType(), style)) {
            text.alignment = Qt::AlignRight;
            label.alignment = Qt::AlignRight;
        }

        if (text.right() > QuickRep1.page.contentWidth() && !QuickRep1.page.landscape()) {
            QuickRep1.page.orientation = QPageLayout::Landscape;
            for (report::Element* e : std::initializer_list<report::Element*>{QRLabel5, QRSysData1, QRLabel6, QRSysData2})
                e->left += kLandscapeShift;
        }
        if (text.right() > QuickRep1.page.contentWidth()) {
            ColumnHeaderBand1->remove(&label);
            DetailBand1->remove(&text);
            continue; // the next, narrower column may still fit
        }
        left += column.width;
        ++m_columns;
    }
    if (auto* rule = PageHeaderBand1->find(QStringLiteral("QRShape1")))
        rule->width = QuickRep1.page.contentWidth();
}

void TF_Listagem5::setTitulo(const QString& titulo) { QRLabel1->caption = titulo; }
void TF_Listagem5::Preview() { TF_Relatorio_Default5::Preview(); }
void TF_Listagem5::exportPdf(const QString& path) { TF_Relatorio_Default5::exportPdf(path); }
bool TF_Listagem5::landscape() const { return QuickRep1.page.landscape(); }
int TF_Listagem5::columnCount() const { return m_columns; }

} // namespace fiscal
