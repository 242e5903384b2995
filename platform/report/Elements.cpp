#include "report/Elements.h"

#include "db/Query.h"
#include "report/Format.h"
#include "report/Report.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace report {

QFont defaultFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    return f;
}

double Element::extent(Report&, double) { return top + height; }

void Element::drawFrame(Page& page, const QRectF& r) const
{
    if (!frame.any())
        return;
    PageItem line;
    line.kind = PageItem::Kind::Line;
    line.pen = QPen(frame.color, frame.width);
    line.source = name;
    auto add = [&](QPointF a, QPointF b) {
        line.rect = QRectF(a, b);
        page.items.push_back(line);
    };
    if (frame.top)
        add(r.topLeft(), r.topRight());
    if (frame.bottom)
        add(r.bottomLeft(), r.bottomRight());
    if (frame.left)
        add(r.topLeft(), r.bottomLeft());
    if (frame.right)
        add(r.topRight(), r.bottomRight());
}

double TextElement::textWidth(const QString& t) const
{
    QFontMetricsF fm(deviceFont(font, measureDevice()), measureDevice());
    return fm.horizontalAdvance(t);
}

namespace {

QStringList wrapText(const QString& text, const QFont& font, double width)
{
    QStringList out;
    const QFont f = deviceFont(font, measureDevice());
    QString t = text;
    t.remove(u'\r');
    const QStringList paragraphs = t.split(u'\n');
    for (const QString& para : paragraphs) {
        if (para.isEmpty()) {
            out << QString();
            continue;
        }
        QTextLayout layout(para, f, measureDevice());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(qMax(1.0, width));
            out << para.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return out;
}

} // namespace

TextElement::Layout TextElement::layout(Report& report, double bandWidth) const
{
    Layout l;
    const QString t = text(report);
    QFontMetricsF fm(deviceFont(font, measureDevice()), measureDevice());
    l.lineHeight = fm.height();
    double w = width;
    if (autoSize && !wordWrap)
        w = fm.horizontalAdvance(QString(t).replace(QChar(pageCountMark), QStringLiteral("999"))) + 2 * padding + 1;
    double x = left;
    if (alignToBand) {
        if (alignment & Qt::AlignRight)
            x = bandWidth - w;
        else if (alignment & Qt::AlignHCenter)
            x = (bandWidth - w) / 2;
        else
            x = 0;
    } else if (autoSize && !wordWrap) {
        // A growing text keeps the edge its alignment holds to.
        if (alignment & Qt::AlignRight)
            x = left + width - w;
        else if (alignment & Qt::AlignHCenter)
            x = left + (width - w) / 2;
    }
    if (wordWrap)
        l.lines = wrapText(t, font, w - 2 * padding);
    else
        l.lines = QStringList{QString(t).remove(u'\r').replace(u'\n', u' ')};
    double h = height;
    if (stretch)
        h = qMax(height, l.lines.size() * l.lineHeight);
    l.rect = QRectF(x, top, w, h);
    return l;
}

double TextElement::extent(Report& report, double bandWidth)
{
    if (!stretch)
        return top + height;
    return layout(report, bandWidth).rect.bottom();
}

void TextElement::render(Report& report, Page& page, QPointF origin, double bandWidth)
{
    const Layout l = layout(report, bandWidth);
    const QRectF r = l.rect.translated(origin);
    if (!transparent) {
        PageItem fill;
        fill.kind = PageItem::Kind::Rect;
        fill.rect = r;
        fill.pen = Qt::NoPen;
        fill.fill = background;
        fill.source = name;
        page.items.push_back(fill);
    }
    Qt::Alignment h = alignment & Qt::AlignHorizontal_Mask;
    if (!h)
        h = Qt::AlignLeft;
    // A single line sits in the middle of the element, wrapped lines from its top.
    const bool single = l.lines.size() == 1 && !wordWrap;
    for (int i = 0; i < l.lines.size(); ++i) {
        const double y = single ? r.top() : r.top() + i * l.lineHeight;
        const double lh = single ? r.height() : l.lineHeight;
        if (!stretch && !single && y + l.lineHeight > r.bottom() + 0.5)
            break; // clipped: only what fits the fixed height
        PageItem item;
        item.kind = PageItem::Kind::Text;
        item.rect = QRectF(r.left() + padding, y, qMax(0.0, r.width() - 2 * padding), lh);
        item.text = l.lines[i];
        item.font = font;
        item.color = color;
        item.alignment = h | (single ? Qt::AlignVCenter : Qt::AlignTop);
        item.source = name;
        page.items.push_back(item);
    }
    drawFrame(page, r);
}

Memo::Memo(QString n) : TextElement(std::move(n))
{
    wordWrap = true;
    stretch = true;
}

QString DBText::fieldText(const db::Field& field, const QString& fmt, const QString& mask)
{
    if (field.isNull())
        return {};
    switch (field.dataType()) {
    case db::FieldType::Integer:
    case db::FieldType::Numeric:
    case db::FieldType::Float:
        if (!fmt.isEmpty())
            return formatDecimal(fmt, field.rawText());
        break;
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        if (!fmt.isEmpty())
            return formatDateTime(fmt, field.asDateTime());
        break;
    case db::FieldType::Time:
        if (!fmt.isEmpty())
            return formatDateTime(fmt, QDateTime(QDate(1899, 12, 30), QTime::fromString(field.rawText().left(8), QStringLiteral("HH:mm:ss"))));
        break;
    default:
        break;
    }
    const QString t = field.asString();
    return mask.isEmpty() ? t : formatEditMask(mask, t);
}

QString DBText::text(Report& report) const
{
    db::Query* q = dataSet ? dataSet : report.dataSet;
    if (!q || !q->active() || q->isEmpty())
        return {};
    const db::Field* f = q->findField(fieldName);
    return f ? fieldText(*f, displayFormat, editMask) : QString();
}

QString SysData::text(Report& report) const
{
    const QDateTime t = report.runTime();
    QString v;
    auto number = [&](int n) { return displayFormat.isEmpty() ? QString::number(n) : formatFloat(displayFormat, n); };
    switch (kind) {
    case Kind::Date:
        v = formatDateTime(displayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : displayFormat, t);
        break;
    case Kind::Time:
        v = formatDateTime(displayFormat.isEmpty() ? QStringLiteral("hh:nn:ss") : displayFormat, t);
        break;
    case Kind::DateTime:
        v = formatDateTime(displayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : displayFormat, t);
        break;
    case Kind::PageNumber: v = number(report.pageNumber()); break;
    case Kind::PageCount: v = QString(QChar(pageCountMark)); break;
    case Kind::PageNumberOfCount:
        v = number(report.pageNumber()) + QStringLiteral(" de ") + QString(QChar(pageCountMark));
        break;
    case Kind::BookNumber: v = number(report.bookNumber()); break;
    case Kind::ReportTitle: v = report.reportTitle; break;
    case Kind::DetailCount: v = number(report.detailCount()); break;
    }
    return prefix + v;
}

QString AggregateText::text(Report&) const
{
    if (!aggregate)
        return {};
    return formatFloat(displayFormat, aggregate->result());
}

void Image::render(Report&, Page& page, QPointF origin, double)
{
    const QRectF box(origin.x() + left, origin.y() + top, width, height);
    if (!picture.isNull()) {
        QRectF target = box;
        if (!stretch) {
            target.setSize(QSizeF(picture.width(), picture.height())); // one pixel a unit
        } else if (keepAspect) {
            QSizeF s = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
            target.setSize(s);
        }
        if (center)
            target.moveCenter(box.center());
        target = target.intersected(box);
        PageItem item;
        item.kind = PageItem::Kind::Image;
        item.rect = target;
        item.image = picture;
        item.source = name;
        page.items.push_back(item);
    }
    drawFrame(page, box);
}

void Shape::render(Report&, Page& page, QPointF origin, double)
{
    const QRectF r(origin.x() + left, origin.y() + top, width, height);
    PageItem item;
    item.pen = pen;
    item.fill = fill;
    item.source = name;
    auto line = [&](QPointF a, QPointF b) {
        item.kind = PageItem::Kind::Line;
        item.rect = QRectF(a, b);
        page.items.push_back(item);
    };
    switch (kind) {
    case Kind::HorizontalLine: line(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y())); break;
    case Kind::VerticalLine: line(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom())); break;
    case Kind::TopAndBottom:
        line(r.topLeft(), r.topRight());
        line(r.bottomLeft(), r.bottomRight());
        break;
    case Kind::Rectangle:
        item.kind = PageItem::Kind::Rect;
        item.rect = r;
        page.items.push_back(item);
        break;
    case Kind::Ellipse:
        item.kind = PageItem::Kind::Ellipse;
        item.rect = r;
        page.items.push_back(item);
        break;
    }
}

} // namespace report
