#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QPrinter;
class QPaintDevice;

namespace report {

// Report positions are screen units: 1/96 inch, as the module's windows and listings measure.
constexpr double kUnitsPerInch = 96.0;
inline constexpr double mmToUnits(double mm) { return mm / 25.4 * kUnitsPerInch; }

// Paper, orientation and margins of a report.
struct PageSetup {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{mmToUnits(10), mmToUnits(10), mmToUnits(10), mmToUnits(10)}; // units

    QSizeF pageSize() const;     // units, oriented
    double contentWidth() const; // width of every band
    double contentHeight() const;
    bool landscape() const { return orientation == QPageLayout::Landscape; }
};

// One thing drawn on a page, in page units from the page's top-left corner.
struct PageItem {
    enum class Kind { Text, Line, Rect, Ellipse, Image };
    Kind kind = Kind::Text;
    QRectF rect;        // Line: from topLeft to bottomRight
    QString text;       // one line of text
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPen pen;           // Line, Rect, Ellipse outline (Qt::NoPen for none)
    QColor fill;        // Rect, Ellipse fill; invalid for none
    QImage image;
    QString source;     // name of the element that drew it
};

// A generated page.
struct Page {
    PageSetup setup;
    int absoluteNumber = 0; // 1 for the first page of its report
    int pageNumber = 0;     // number printed on it
    int bookNumber = 0;
    std::vector<PageItem> items;

    QSizeF size() const { return setup.pageSize(); }
    QStringList texts() const;                          // every text item, in drawing order
    const PageItem* findText(const QString& text) const; // the first item showing exactly `text`
    std::vector<const PageItem*> itemsOf(const QString& source) const;
};

// The pages of one run of a report.
struct Document {
    QString title;
    std::vector<Page> pages;
    int pageCount() const { return static_cast<int>(pages.size()); }
};

// A paint device that measures text the way pages are drawn (96 dots per inch, no hinting).
const QPaintDevice* measureDevice();
// Font as drawn on `device` with a world transform that maps units onto it (point sizes are
// resolved at the device's resolution, so they are scaled back to 96 dpi here).
QFont deviceFont(const QFont& font, const QPaintDevice* device);

// Draws a page with `painter` already mapping page units onto the device.
void renderPage(QPainter& painter, const Page& page);
// The page as an image; zoom 1.0 is real size on a 96 dpi screen.
QImage renderPageImage(const Page& page, double zoom);
// PDF file of the pages, one PDF page per page with its own size and orientation.
void writePdf(const Document& doc, const QString& path);
// Prints the pages (honours the printer's page range); printing to a PDF printer is the same path.
void printDocument(const Document& doc, QPrinter& printer);

} // namespace report
