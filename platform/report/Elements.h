#pragma once

#include "report/Page.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QString>

#include <functional>

namespace db {
class Query;
class Field;
}

namespace report {

class Report;
class Aggregate;

// Stands for the page count in texts until the last page is known.
inline constexpr char16_t pageCountMark = u'\uE000';

// The report font every element starts with.
QFont defaultFont();

// Border lines of an element.
struct Frame {
    bool left = false, top = false, right = false, bottom = false;
    double width = 1;
    QColor color = Qt::black;
    bool any() const { return left || top || right || bottom; }
    static Frame box() { return Frame{true, true, true, true}; }
};

// Something placed on a band; geometry in units from the band's top-left corner.
class Element {
public:
    explicit Element(QString name = {}) : name(std::move(name)) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    QString name;
    double left = 0, top = 0, width = 65, height = 17;
    bool visible = true;
    Frame frame;
    // Runs each time the band prints; clearing `print` leaves the element out this time.
    std::function<void(Element& element, bool& print)> beforePrint;

    void setGeometry(double l, double t, double w, double h)
    {
        left = l;
        top = t;
        width = w;
        height = h;
    }
    double right() const { return left + width; }

    // Bottom edge the element needs on the band (beyond top + height only for stretching text).
    virtual double extent(Report& report, double bandWidth);
    // Draws the element into `page` with the band's top-left corner at `origin`.
    virtual void render(Report& report, Page& page, QPointF origin, double bandWidth) = 0;

protected:
    void drawFrame(Page& page, const QRectF& rect) const;
};

// Text of one line or of several (word wrap), drawn inside the element's rectangle.
class TextElement : public Element {
public:
    using Element::Element;

    QFont font = defaultFont();
    QColor color = Qt::black;
    QColor background = Qt::white;
    bool transparent = true;                   // no background fill
    Qt::Alignment alignment = Qt::AlignLeft;   // horizontal: left, right or centre
    bool alignToBand = false;                  // the alignment places the element on the band
    bool autoSize = false;                     // width follows the text (single line)
    bool wordWrap = false;
    bool stretch = false;                      // grows (and grows its band) to hold every line
    double padding = 0;                        // inner margin left and right

    // The text printed now.
    virtual QString text(Report& report) const = 0;

    // Where the element lands and its lines, as printed now.
    struct Layout {
        QRectF rect;
        QStringList lines;
        double lineHeight = 0;
    };
    Layout layout(Report& report, double bandWidth) const;
    double extent(Report& report, double bandWidth) override;
    void render(Report& report, Page& page, QPointF origin, double bandWidth) override;
    // Width of a text in this element's font, in units.
    double textWidth(const QString& text) const;
};

// Fixed text.
class Label : public TextElement {
public:
    using TextElement::TextElement;
    QString caption;
    QString text(Report&) const override { return caption; }
};

// Fixed text over several lines (word wrap, growing its band).
class Memo : public TextElement {
public:
    explicit Memo(QString name = {});
    QString lines;
    QString text(Report&) const override { return lines; }
};

// The value of a field of a data set (the report's own when none is given). Numbers and dates
// take `displayFormat` (see Format.h), texts `editMask`; without them the module's text form.
// With wordWrap and stretch it is a multi-line memo of the field.
class DBText : public TextElement {
public:
    using TextElement::TextElement;
    db::Query* dataSet = nullptr;
    QString fieldName;
    QString displayFormat;
    QString editMask;
    QString text(Report& report) const override;
    // The text of a field with a display format and an edit mask, as a data text shows it.
    static QString fieldText(const db::Field& field, const QString& displayFormat, const QString& editMask = {});
};

// Calculated text.
class ExprText : public TextElement {
public:
    using TextElement::TextElement;
    std::function<QString(Report&)> expression;
    QString text(Report& report) const override { return expression ? expression(report) : QString(); }
};

// Data of the run: date, time, page numbers; `prefix` goes before the value.
class SysData : public TextElement {
public:
    enum class Kind { Date, Time, DateTime, PageNumber, PageCount, PageNumberOfCount, BookNumber, ReportTitle, DetailCount };
    using TextElement::TextElement;
    Kind kind = Kind::Date;
    QString prefix;
    QString displayFormat; // dates: "dd/mm/yyyy", "hh:nn:ss", "dd/mm/yyyy hh:nn:ss"; numbers: a number mask
    QString text(Report& report) const override;
};

// Result of an aggregate (sum, count, ...) of the report.
class AggregateText : public TextElement {
public:
    using TextElement::TextElement;
    const Aggregate* aggregate = nullptr;
    QString displayFormat;
    QString text(Report& report) const override;
};

// A picture.
class Image : public Element {
public:
    using Element::Element;
    QImage picture;
    bool stretch = true;    // scaled into the element
    bool keepAspect = true; // ... keeping its proportions
    bool center = false;
    void render(Report& report, Page& page, QPointF origin, double bandWidth) override;
};

// Lines and shapes.
class Shape : public Element {
public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle, Ellipse, TopAndBottom };
    using Element::Element;
    Kind kind = Kind::HorizontalLine;
    QPen pen = QPen(Qt::black, 1);
    QColor fill; // invalid: no fill
    void render(Report& report, Page& page, QPointF origin, double bandWidth) override;
};

} // namespace report
