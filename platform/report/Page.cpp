#include "report/Page.h"

#include "db/Error.h"
#include "report/Fonts.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace report {

QSizeF PageSetup::pageSize() const
{
    const QSizeF mm = QPageSize(paper).size(QPageSize::Millimeter);
    QSizeF s(mmToUnits(mm.width()), mmToUnits(mm.height()));
    return landscape() ? s.transposed() : s;
}

double PageSetup::contentWidth() const { return pageSize().width() - margins.left() - margins.right(); }
double PageSetup::contentHeight() const { return pageSize().height() - margins.top() - margins.bottom(); }

QStringList Page::texts() const
{
    QStringList out;
    for (const PageItem& i : items)
        if (i.kind == PageItem::Kind::Text)
            out << i.text;
    return out;
}

const PageItem* Page::findText(const QString& text) const
{
    for (const PageItem& i : items)
        if (i.kind == PageItem::Kind::Text && i.text == text)
            return &i;
    return nullptr;
}

std::vector<const PageItem*> Page::itemsOf(const QString& source) const
{
    std::vector<const PageItem*> out;
    for (const PageItem& i : items)
        if (i.source == source)
            out.push_back(&i);
    return out;
}

const QPaintDevice* measureDevice()
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        const int dpm = qRound(kUnitsPerInch / 0.0254);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return &device;
}

QFont deviceFont(const QFont& font, const QPaintDevice* device)
{
    QFont f = resolvedFont(font);
    f.setHintingPreference(QFont::PreferNoHinting);
    if (f.pointSizeF() > 0 && device && device->logicalDpiY() > 0)
        f.setPointSizeF(f.pointSizeF() * kUnitsPerInch / device->logicalDpiY());
    return f;
}

void renderPage(QPainter& painter, const Page& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Text:
            painter.setFont(deviceFont(item.font, painter.device()));
            painter.setPen(item.color);
            painter.drawText(item.rect, static_cast<int>(item.alignment) | Qt::TextSingleLine, item.text);
            break;
        case PageItem::Kind::Line:
            painter.setPen(item.pen);
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        case PageItem::Kind::Rect:
        case PageItem::Kind::Ellipse:
            painter.setPen(item.pen);
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            if (item.kind == PageItem::Kind::Rect)
                painter.drawRect(item.rect);
            else
                painter.drawEllipse(item.rect);
            painter.setBrush(Qt::NoBrush);
            break;
        case PageItem::Kind::Image:
            painter.drawImage(item.rect, item.image);
            break;
        }
    }
    painter.restore();
}

QImage renderPageImage(const Page& page, double zoom)
{
    const QSizeF size = page.size() * zoom;
    QImage img(qMax(1, qRound(size.width())), qMax(1, qRound(size.height())), QImage::Format_ARGB32_Premultiplied);
    // 96 dpi, so that point sizes resolve to units and the zoom is the painter's scale alone.
    const int dpm = qRound(kUnitsPerInch / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(zoom, zoom);
    renderPage(p, page);
    p.end();
    return img;
}

namespace {

QPageLayout layoutOf(const Page& page)
{
    return QPageLayout(QPageSize(page.setup.paper), page.setup.orientation, QMarginsF(0, 0, 0, 0));
}

void paintPages(QPagedPaintDevice& device, const std::vector<const Page*>& pages, const std::function<void()>& newPage)
{
    QPainter painter;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i == 0) {
            device.setPageLayout(layoutOf(*pages[i]));
            if (!painter.begin(&device))
                throw db::Error(QStringLiteral("Não foi possível iniciar a impressão do relatório."));
        } else {
            device.setPageLayout(layoutOf(*pages[i]));
            newPage();
        }
        painter.save();
        const double scale = device.logicalDpiX() / kUnitsPerInch;
        painter.scale(scale, scale);
        renderPage(painter, *pages[i]);
        painter.restore();
    }
    if (painter.isActive())
        painter.end();
}

} // namespace

void writePdf(const Document& doc, const QString& path)
{
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            throw db::Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, probe.errorString()));
    }
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("TRESK - Sistemas Corporativos"));
    std::vector<const Page*> pages;
    for (const Page& p : doc.pages)
        pages.push_back(&p);
    Page blank; // a report without pages still gives a valid file
    if (pages.empty())
        pages.push_back(&blank);
    paintPages(writer, pages, [&] { writer.newPage(); });
}

void printDocument(const Document& doc, QPrinter& printer)
{
    printer.setFullPage(true);
    if (!doc.title.isEmpty() && printer.docName().isEmpty())
        printer.setDocName(doc.title);
    int from = printer.fromPage();
    int to = printer.toPage();
    if (from <= 0)
        from = 1;
    if (to <= 0 || to > doc.pageCount())
        to = doc.pageCount();
    std::vector<const Page*> pages;
    for (int i = from; i <= to; ++i)
        pages.push_back(&doc.pages[static_cast<size_t>(i - 1)]);
    if (pages.empty())
        return;
    paintPages(printer, pages, [&] { printer.newPage(); });
}

} // namespace report
