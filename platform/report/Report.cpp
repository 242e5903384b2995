#include "report/Report.h"

#include "db/Error.h"
#include "db/Query.h"

#include <QPrinter>

#include <algorithm>

namespace report {

namespace {
constexpr double kEpsilon = 0.01;
}

// ---------------------------------------------------------------------------------------------
// Band, Group, SubDetail, Aggregate

Band::Band(BandType t, QString n) : type(t), name(std::move(n))
{
    if (type == BandType::Detail || type == BandType::SubDetail)
        height = 17;
}

Band::~Band() = default;

Label& Band::addLabel(const QString& elementName, const QString& caption, double left, double top, double width,
                      double height)
{
    Label& l = add<Label>(elementName);
    l.caption = caption;
    l.setGeometry(left, top, width, height);
    l.autoSize = width <= 0;
    return l;
}

DBText& Band::addField(const QString& elementName, const QString& fieldName, double left, double top, double width,
                       double height)
{
    DBText& t = add<DBText>(elementName);
    t.fieldName = fieldName;
    t.setGeometry(left, top, width, height);
    return t;
}

void Band::remove(Element* element)
{
    std::erase_if(m_elements, [element](const std::unique_ptr<Element>& e) { return e.get() == element; });
    m_printing.clear();
}

Element* Band::find(const QString& elementName) const
{
    for (const auto& e : m_elements)
        if (e->name.compare(elementName, Qt::CaseInsensitive) == 0)
            return e.get();
    return nullptr;
}

SubDetail& Band::addSubDetail(const QString& subName, db::Query* ds)
{
    m_subDetails.push_back(std::make_unique<SubDetail>(subName, ds));
    return *m_subDetails.back();
}

double Band::printHeight(Report& report, double bandWidth)
{
    const bool decided = m_printing.size() == m_elements.size();
    double h = height;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        Element& e = *m_elements[i];
        if (decided ? !m_printing[i] : !e.visible)
            continue;
        const double ext = e.extent(report, bandWidth);
        if (ext > e.top + e.height + kEpsilon)
            h = std::max(h, ext);
    }
    return h;
}

Group::Group(QString n)
    : name(std::move(n)),
      m_header(std::make_unique<Band>(BandType::GroupHeader, name + QStringLiteral("Header"))),
      m_footer(std::make_unique<Band>(BandType::GroupFooter, name + QStringLiteral("Footer")))
{
    m_footer->height = 0;
}

SubDetail::SubDetail(QString n, db::Query* ds)
    : name(std::move(n)), dataSet(ds), m_detail(std::make_unique<Band>(BandType::SubDetail, name))
{
}

Band& SubDetail::header()
{
    if (!m_header)
        m_header = std::make_unique<Band>(BandType::SubDetailHeader, name + QStringLiteral("Header"));
    return *m_header;
}

Band& SubDetail::footer()
{
    if (!m_footer)
        m_footer = std::make_unique<Band>(BandType::SubDetailFooter, name + QStringLiteral("Footer"));
    return *m_footer;
}

Aggregate::Aggregate(QString n, Function f, Band& b, std::function<double(Report&)> v)
    : name(std::move(n)), function(f), band(&b), value(std::move(v))
{
}

void Aggregate::clear()
{
    m_sum = 0;
    m_min = m_max = 0;
    m_count = 0;
}

void Aggregate::add(double v)
{
    if (m_count == 0) {
        m_min = m_max = v;
    } else {
        m_min = std::min(m_min, v);
        m_max = std::max(m_max, v);
    }
    m_sum += v;
    ++m_count;
}

double Aggregate::result() const
{
    switch (function) {
    case Function::Sum: return static_cast<double>(m_sum);
    case Function::Count: return static_cast<double>(m_count);
    case Function::Min: return m_min;
    case Function::Max: return m_max;
    case Function::Average: return m_count ? static_cast<double>(m_sum / m_count) : 0.0;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The layout run

struct Report::Run {
    explicit Run(Report& rep) : r(rep) {}
    Report& r;
    double y = 0;
    double bottom = 0;
    bool contentOnPage = false;
    bool framing = false;
    std::vector<bool> headerPrinted;

    Page& page() { return r.m_document.pages.back(); }
    double width() const { return r.page.contentWidth(); }

    void resetAggregates(Aggregate::Reset scope, const void* owner)
    {
        for (auto& a : r.m_aggregates) {
            if (a->reset != scope)
                continue;
            if ((scope == Aggregate::Reset::Group && a->resetGroup != owner)
                || (scope == Aggregate::Reset::SubDetail && a->resetSubDetail != owner))
                continue;
            a->clear();
        }
    }

    void accumulate(Band& b)
    {
        for (auto& a : r.m_aggregates)
            if (a->band == &b)
                a->add(a->value ? a->value(r) : 0.0);
    }

    static void decide(Band& b)
    {
        b.m_printing.assign(b.m_elements.size(), 0);
        for (size_t i = 0; i < b.m_elements.size(); ++i) {
            Element& e = *b.m_elements[i];
            bool print = e.visible;
            if (print && e.beforePrint)
                e.beforePrint(e, print);
            b.m_printing[i] = print ? 1 : 0;
        }
    }

    void draw(Band& b, double top, double h)
    {
        const QPointF origin(r.page.margins.left(), top);
        Page& p = page();
        if (b.background.isValid()) {
            PageItem fill;
            fill.kind = PageItem::Kind::Rect;
            fill.rect = QRectF(origin, QSizeF(width(), h));
            fill.pen = Qt::NoPen;
            fill.fill = b.background;
            fill.source = b.name;
            p.items.push_back(fill);
        }
        for (size_t i = 0; i < b.m_elements.size(); ++i)
            if (b.m_printing[i])
                b.m_elements[i]->render(r, p, origin, width());
        if (b.frame.any()) {
            const QRectF box(origin, QSizeF(width(), h));
            PageItem line;
            line.kind = PageItem::Kind::Line;
            line.pen = QPen(b.frame.color, b.frame.width);
            line.source = b.name;
            auto add = [&](QPointF a, QPointF c) {
                line.rect = QRectF(a, c);
                p.items.push_back(line);
            };
            if (b.frame.top)
                add(box.topLeft(), box.topRight());
            if (b.frame.bottom)
                add(box.bottomLeft(), box.bottomRight());
            if (b.frame.left)
                add(box.topLeft(), box.bottomLeft());
            if (b.frame.right)
                add(box.topRight(), box.bottomRight());
        }
        b.m_printing.clear();
    }

    // Nothing but the page frame printed yet (the title counts as content).
    bool pageEmpty() const { return !contentOnPage; }

    // Prints a band at the current position, starting a new page first when it does not fit
    // (or asks for one); `keepWith` is room that must be left below it.
    bool printBand(Band& b, bool mayBreak = true, double keepWith = 0, bool mayForce = true)
    {
        if (!b.visible)
            return false;
        bool print = true;
        if (b.beforePrint)
            b.beforePrint(b, print);
        if (!print)
            return false;
        decide(b);
        const double h = b.printHeight(r, width());
        if (mayBreak && !framing) {
            if (b.forceNewPage && mayForce && !pageEmpty())
                newPage();
            else if (y + h + keepWith > bottom + kEpsilon && !pageEmpty())
                newPage();
            if (b.m_printing.size() != b.m_elements.size())
                decide(b); // the page frame printed in between
        }
        accumulate(b);
        draw(b, y, h);
        y += h;
        if (!framing || b.type == BandType::Title)
            contentOnPage = true;
        if (b.afterPrint)
            b.afterPrint(b);
        for (auto& sd : b.m_subDetails)
            printSubDetail(*sd);
        return true;
    }

    void printSubDetail(SubDetail& sd)
    {
        if (sd.beforePrint)
            sd.beforePrint(sd);
        db::Query* q = sd.dataSet;
        if (!q)
            return;
        if (!q->active())
            q->open();
        resetAggregates(Aggregate::Reset::SubDetail, &sd);
        if (q->isEmpty()) {
            if (sd.printIfEmpty) {
                if (sd.hasHeader())
                    printBand(sd.header());
                if (sd.hasFooter())
                    printBand(sd.footer());
            }
            return;
        }
        q->first();
        if (sd.hasHeader())
            printBand(sd.header(), true, measure(sd.detail()));
        while (!q->eof()) {
            printBand(sd.detail());
            q->next();
        }
        if (sd.hasFooter())
            printBand(sd.footer());
    }

    double measure(Band& b)
    {
        if (!b.visible)
            return 0;
        b.m_printing.clear();
        return b.printHeight(r, width());
    }

    void startPage()
    {
        Page p;
        p.setup = r.page;
        PageNumbering& n = r.m_numbering;
        ++n.absolute;
        if (n.absolute == 1) {
            n.page = r.firstPageNumber;
            n.book = r.firstBookNumber;
        } else {
            ++n.page;
        }
        if (r.numberPage)
            r.numberPage(r, n);
        p.absoluteNumber = n.absolute;
        p.pageNumber = n.page;
        p.bookNumber = n.book;
        r.m_document.pages.push_back(std::move(p));
        resetAggregates(Aggregate::Reset::Page, nullptr);

        y = r.page.margins.top();
        bottom = r.page.pageSize().height() - r.page.margins.bottom();
        if (r.m_pageFooter && r.m_pageFooter->visible)
            bottom -= r.m_pageFooter->height;
        framing = true; // no breaks while the page frame prints
        contentOnPage = false;
        if (r.m_pageHeader && (n.absolute > 1 || r.m_pageHeader->printOnFirstPage))
            printBand(*r.m_pageHeader, false);
        if (n.absolute == 1 && r.m_title)
            printBand(*r.m_title, false);
        if (r.m_columnHeader)
            printBand(*r.m_columnHeader, false);
        for (size_t i = 0; i < r.m_groups.size(); ++i) {
            Group& g = *r.m_groups[i];
            if (g.m_open && headerPrinted[i] && g.reprintHeaderOnNewPage)
                printBand(g.header(), false);
        }
        framing = false;
    }

    void finishPage(bool last)
    {
        if (!r.m_pageFooter)
            return;
        Band& f = *r.m_pageFooter;
        if (!f.visible || (last && !f.printOnLastPage) || (r.m_numbering.absolute == 1 && !f.printOnFirstPage))
            return;
        bool print = true;
        if (f.beforePrint)
            f.beforePrint(f, print);
        if (!print)
            return;
        decide(f);
        const double h = f.printHeight(r, width());
        const double top = r.page.pageSize().height() - r.page.margins.bottom() - std::max(h, f.height);
        accumulate(f);
        draw(f, top, h);
        if (f.afterPrint)
            f.afterPrint(f);
    }

    void newPage()
    {
        finishPage(false);
        startPage();
    }

    QString keyAt(Group& g, db::Query& q, int row)
    {
        if (g.expression)
            return g.expression(r);
        const db::Field* f = q.findField(g.fieldName);
        if (!f)
            throw db::Error(QStringLiteral("Campo %1 do grupo %2 não existe no relatório.").arg(g.fieldName, g.name));
        const db::Cell& c = row < 0 ? q.currentCell(f->index()) : q.cellAt(row, f->index());
        return c ? QString::fromUtf8(*c) : QString(QChar(0)); // null apart from the empty text
    }

    void printDetail()
    {
        ++r.m_detailCount;
        if (r.m_detail)
            printBand(*r.m_detail);
    }

    void run()
    {
        r.m_document = Document{};
        r.m_document.title = r.reportTitle;
        r.m_numbering = PageNumbering{};
        r.m_detailCount = 0;
        r.m_runTime = r.printTime.isValid() ? r.printTime : QDateTime::currentDateTime();
        for (auto& a : r.m_aggregates)
            a->clear();
        for (auto& g : r.m_groups)
            g->m_open = false;
        headerPrinted.assign(r.m_groups.size(), false);

        db::Query* ds = r.dataSet;
        if (ds && !ds->active())
            ds->open();
        if (ds && ds->isEmpty() && !r.printIfEmpty)
            return;

        startPage();
        if (!ds) {
            printDetail();
        } else {
            const int saved = ds->recNo();
            const int n = ds->recordCount();
            const bool peekByScroll = std::any_of(r.m_groups.begin(), r.m_groups.end(),
                                                  [](const auto& g) { return bool(g->expression); });
            if (n > 0)
                ds->first();
            for (int rec = 1; rec <= n; ++rec) {
                if (ds->recNo() != rec)
                    ds->setRecNo(rec);
                for (size_t i = 0; i < r.m_groups.size(); ++i) {
                    Group& g = *r.m_groups[i];
                    if (g.m_open)
                        continue;
                    g.m_key = keyAt(g, *ds, -1);
                    g.m_open = true;
                    headerPrinted[i] = false;
                    resetAggregates(Aggregate::Reset::Group, &g);
                    // A group's new page comes with a change of its value, not with its first value.
                    printBand(g.header(), true, g.keepTogether && r.m_detail ? measure(*r.m_detail) : 0, rec > 1);
                    headerPrinted[i] = true;
                }
                printDetail();
                // Groups that end with this record: the first whose value changes, and all inside it.
                size_t closeFrom = r.m_groups.size();
                if (rec == n) {
                    closeFrom = 0;
                } else if (!r.m_groups.empty()) {
                    if (peekByScroll)
                        ds->setRecNo(rec + 1);
                    for (size_t i = 0; i < r.m_groups.size(); ++i) {
                        Group& g = *r.m_groups[i];
                        if (keyAt(g, *ds, peekByScroll ? -1 : rec) != g.m_key) {
                            closeFrom = i;
                            break;
                        }
                    }
                    if (peekByScroll)
                        ds->setRecNo(rec);
                }
                for (size_t i = r.m_groups.size(); i-- > closeFrom;) {
                    Group& g = *r.m_groups[i];
                    printBand(g.footer());
                    g.m_open = false;
                }
            }
            if (saved >= 1 && saved <= ds->recordCount() && ds->recNo() != saved)
                ds->setRecNo(saved);
        }
        if (r.m_summary)
            printBand(*r.m_summary);
        finishPage(true);

        const QString count = QString::number(r.m_document.pageCount());
        for (Page& p : r.m_document.pages)
            for (PageItem& item : p.items)
                if (item.kind == PageItem::Kind::Text && item.text.contains(QChar(pageCountMark)))
                    item.text.replace(QChar(pageCountMark), count);
    }
};

// ---------------------------------------------------------------------------------------------
// Report

Report::Report() = default;
Report::~Report() = default;

Band& Report::band(std::unique_ptr<Band>& slot, BandType type, const char* n)
{
    if (!slot) {
        slot = std::make_unique<Band>(type, QString::fromLatin1(n));
        if (type == BandType::Summary || type == BandType::Title)
            slot->height = 0;
    }
    return *slot;
}

Band& Report::title() { return band(m_title, BandType::Title, "TitleBand"); }
Band& Report::pageHeader() { return band(m_pageHeader, BandType::PageHeader, "PageHeaderBand"); }
Band& Report::columnHeader() { return band(m_columnHeader, BandType::ColumnHeader, "ColumnHeaderBand"); }
Band& Report::detail() { return band(m_detail, BandType::Detail, "DetailBand"); }
Band& Report::summary() { return band(m_summary, BandType::Summary, "SummaryBand"); }
Band& Report::pageFooter() { return band(m_pageFooter, BandType::PageFooter, "PageFooterBand"); }

bool Report::hasBand(BandType type) const
{
    switch (type) {
    case BandType::Title: return m_title != nullptr;
    case BandType::PageHeader: return m_pageHeader != nullptr;
    case BandType::ColumnHeader: return m_columnHeader != nullptr;
    case BandType::Detail: return m_detail != nullptr;
    case BandType::Summary: return m_summary != nullptr;
    case BandType::PageFooter: return m_pageFooter != nullptr;
    case BandType::GroupHeader:
    case BandType::GroupFooter: return !m_groups.empty();
    default: return false;
    }
}

Group& Report::addGroup(const QString& n)
{
    m_groups.push_back(std::make_unique<Group>(n));
    return *m_groups.back();
}

Group* Report::group(const QString& n) const
{
    for (const auto& g : m_groups)
        if (g->name.compare(n, Qt::CaseInsensitive) == 0)
            return g.get();
    return nullptr;
}

Aggregate& Report::addAggregate(const QString& n, Aggregate::Function f, Band& b, std::function<double(Report&)> v)
{
    m_aggregates.push_back(std::make_unique<Aggregate>(n, f, b, std::move(v)));
    return *m_aggregates.back();
}

Aggregate& Report::addSum(const QString& n, Band& b, const QString& fieldName, db::Query* ds)
{
    return addAggregate(n, Aggregate::Function::Sum, b, [ds, fieldName](Report& rep) {
        db::Query* q = ds ? ds : rep.dataSet;
        if (!q)
            return 0.0;
        const db::Field* f = q->findField(fieldName);
        return f ? f->asFloat() : 0.0;
    });
}

Aggregate* Report::aggregate(const QString& n) const
{
    for (const auto& a : m_aggregates)
        if (a->name.compare(n, Qt::CaseInsensitive) == 0)
            return a.get();
    return nullptr;
}

std::vector<Band*> Report::allBands() const
{
    std::vector<Band*> out;
    std::function<void(Band*)> addWithSubs = [&](Band* b) {
        if (!b)
            return;
        out.push_back(b);
        for (const auto& sd : b->subDetails()) {
            if (sd->hasHeader())
                addWithSubs(&sd->header());
            addWithSubs(&sd->detail());
            if (sd->hasFooter())
                addWithSubs(&sd->footer());
        }
    };
    addWithSubs(m_title.get());
    addWithSubs(m_pageHeader.get());
    addWithSubs(m_columnHeader.get());
    for (const auto& g : m_groups)
        addWithSubs(&g->header());
    addWithSubs(m_detail.get());
    for (const auto& g : m_groups)
        addWithSubs(&g->footer());
    addWithSubs(m_summary.get());
    addWithSubs(m_pageFooter.get());
    return out;
}

Element* Report::findElement(const QString& n) const
{
    for (Band* b : allBands())
        if (Element* e = b->find(n))
            return e;
    return nullptr;
}

double Report::spaceLeft() const { return m_run ? m_run->bottom - m_run->y : 0.0; }

const Document& Report::generate()
{
    Run run(*this);
    m_run = &run;
    m_generated = false;
    struct Clear {
        Run*& slot;
        ~Clear() { slot = nullptr; }
    } clear{m_run};
    if (beforeGenerate)
        beforeGenerate(*this);
    run.run();
    m_generated = true;
    if (afterGenerate)
        afterGenerate(*this);
    return m_document;
}

void Report::exportPdf(const QString& path)
{
    if (!m_generated)
        generate();
    writePdf(m_document, path);
}

void Report::print(QPrinter& printer)
{
    if (!m_generated)
        generate();
    printDocument(m_document, printer);
}

} // namespace report
