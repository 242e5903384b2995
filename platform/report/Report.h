#pragma once

#include "report/Elements.h"
#include "report/Page.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;

namespace db {
class Query;
}

namespace report {

class Report;
class SubDetail;

enum class BandType { Title, PageHeader, ColumnHeader, GroupHeader, Detail, SubDetailHeader, SubDetail,
                      SubDetailFooter, GroupFooter, Summary, PageFooter };

// A horizontal strip of the report, as wide as the page's content, printed whole on one page.
class Band {
public:
    Band(BandType type, QString name);
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    const BandType type;
    QString name;
    double height = 20;
    bool visible = true;
    // Starts a new page unless the page holds nothing but its header bands (the title is
    // content); a group header only when the group's value changes.
    bool forceNewPage = false;
    bool printOnFirstPage = true;  // page header and footer
    bool printOnLastPage = true;   // page footer
    Frame frame;
    QColor background;             // invalid: none

    // Runs before the band prints (after the current record is in place); clearing `print`
    // leaves the band out this time.
    std::function<void(Band& band, bool& print)> beforePrint;
    std::function<void(Band& band)> afterPrint;

    template <class E> E& add(const QString& elementName)
    {
        auto e = std::make_unique<E>(elementName);
        E& ref = *e;
        m_elements.push_back(std::move(e));
        return ref;
    }
    Label& addLabel(const QString& elementName, const QString& caption, double left, double top, double width = 0,
                    double height = 17);
    DBText& addField(const QString& elementName, const QString& fieldName, double left, double top, double width,
                     double height = 17);
    void remove(Element* element);
    Element* find(const QString& elementName) const;
    template <class E> E* findAs(const QString& elementName) const { return dynamic_cast<E*>(find(elementName)); }
    const std::vector<std::unique_ptr<Element>>& elements() const { return m_elements; }

    // A list over another data set printed right after this band, once per print of the band.
    SubDetail& addSubDetail(const QString& subName, db::Query* dataSet);
    const std::vector<std::unique_ptr<SubDetail>>& subDetails() const { return m_subDetails; }

    // Height when printed now: the design height, or more for stretching elements.
    double printHeight(Report& report, double bandWidth);

private:
    friend class Report;
    std::vector<std::unique_ptr<Element>> m_elements;
    std::vector<std::unique_ptr<SubDetail>> m_subDetails;
    std::vector<char> m_printing; // elements printing this time (decided once per print)
};

// A break in the report's data on a field value or an expression: a header when a new value
// starts, a footer after its last record.
class Group {
public:
    explicit Group(QString name);
    QString name;
    QString fieldName;                            // break on this field of the report's data set
    std::function<QString(Report&)> expression;   // or on this value
    bool keepTogether = false;                    // header never ends a page: kept with its first detail
    bool reprintHeaderOnNewPage = false;          // header again at the top of a page inside the group
    Band& header() { return *m_header; }
    Band& footer() { return *m_footer; }
    QString currentValue() const { return m_key; } // value of the group being printed

private:
    friend class Report;
    std::unique_ptr<Band> m_header, m_footer;
    QString m_key;
    bool m_open = false;
};

// A detail list over its own data set, printed after a band of the report (header, one detail
// per record, footer). `beforePrint` runs first and may reopen the data set for the current
// master record; an inactive data set is opened.
class SubDetail {
public:
    SubDetail(QString name, db::Query* dataSet);
    QString name;
    db::Query* dataSet;
    bool printIfEmpty = false; // header and footer also without records
    std::function<void(SubDetail&)> beforePrint;
    Band& header();
    Band& detail() { return *m_detail; }
    Band& footer();
    bool hasHeader() const { return m_header != nullptr; }
    bool hasFooter() const { return m_footer != nullptr; }

private:
    std::unique_ptr<Band> m_header, m_detail, m_footer;
};

// A running total over the prints of one band (usually the detail), restarted per report, per
// page, per group or per sub-detail list.
class Aggregate {
public:
    enum class Function { Sum, Count, Min, Max, Average };
    enum class Reset { Report, Page, Group, SubDetail };
    Aggregate(QString name, Function function, Band& band, std::function<double(Report&)> value);

    QString name;
    Function function;
    Band* band;
    std::function<double(Report&)> value;
    Reset reset = Reset::Report;
    Group* resetGroup = nullptr;
    SubDetail* resetSubDetail = nullptr;

    void resetWith(Group& g)
    {
        reset = Reset::Group;
        resetGroup = &g;
    }
    void resetWith(SubDetail& s)
    {
        reset = Reset::SubDetail;
        resetSubDetail = &s;
    }
    void resetEachPage() { reset = Reset::Page; }

    double result() const;
    long long count() const { return m_count; }
    void clear();
    void add(double v);

private:
    long double m_sum = 0;
    double m_min = 0, m_max = 0;
    long long m_count = 0;
};

// Numbers of a page; the report's `numberPage` hook may change them as each page starts
// (a book that ends after so many sheets goes on in the next book).
struct PageNumbering {
    int absolute = 0; // 1 for the report's first page
    int page = 0;     // printed page (or sheet) number
    int book = 0;
};

// A banded report over a data set: title, page header, column header, groups, detail with its
// sub-details, summary and page footer. generate() lays the pages out once; the preview, PDF
// export and printing draw those pages.
class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString objectName;
    QString reportTitle;
    PageSetup page;
    db::Query* dataSet = nullptr;  // none: the detail prints once
    bool printIfEmpty = true;      // title, summary and page bands also without records
    QDateTime printTime;           // shown by the date and time data; invalid: when generation starts
    int firstPageNumber = 1;       // number of the first page (a book's first sheet)
    int firstBookNumber = 1;
    std::function<void(Report&, PageNumbering&)> numberPage;

    // Report events: before and after the pages are laid out.
    std::function<void(Report&)> beforeGenerate;
    std::function<void(Report&)> afterGenerate;

    Band& title();
    Band& pageHeader();
    Band& columnHeader();
    Band& detail();
    Band& summary();
    Band& pageFooter();
    bool hasBand(BandType type) const;

    // Groups from the outermost to the innermost.
    Group& addGroup(const QString& name);
    Group* group(const QString& name) const;
    const std::vector<std::unique_ptr<Group>>& groups() const { return m_groups; }

    Aggregate& addAggregate(const QString& name, Aggregate::Function function, Band& band,
                            std::function<double(Report&)> value);
    // Sum of a field of the data set that feeds `band`.
    Aggregate& addSum(const QString& name, Band& band, const QString& fieldName, db::Query* dataSet = nullptr);
    Aggregate* aggregate(const QString& name) const;

    // The element of any band with this name.
    Element* findElement(const QString& name) const;
    template <class E> E* findAs(const QString& name) const { return dynamic_cast<E*>(findElement(name)); }

    // Lays out all pages (again); the data set is left on the record it was on.
    const Document& generate();
    bool generated() const { return m_generated; }
    const Document& document() const { return m_document; }
    // Generates when not yet done, then writes or prints.
    void exportPdf(const QString& path);
    void print(QPrinter& printer);

    // While generating (and afterwards: the last page's values).
    int absolutePageNumber() const { return m_numbering.absolute; }
    int pageNumber() const { return m_numbering.page; }
    int bookNumber() const { return m_numbering.book; }
    int pageCount() const { return m_document.pageCount(); }
    int detailCount() const { return m_detailCount; } // details printed so far
    QDateTime runTime() const { return m_runTime; }
    // Space left on the current page above the page footer, in units.
    double spaceLeft() const;

private:
    struct Run;
    Band& band(std::unique_ptr<Band>& slot, BandType type, const char* name);
    std::vector<Band*> allBands() const;

    std::unique_ptr<Band> m_title, m_pageHeader, m_columnHeader, m_detail, m_summary, m_pageFooter;
    std::vector<std::unique_ptr<Group>> m_groups;
    std::vector<std::unique_ptr<Aggregate>> m_aggregates;
    Document m_document;
    PageNumbering m_numbering;
    QDateTime m_runTime;
    int m_detailCount = 0;
    bool m_generated = false;
    Run* m_run = nullptr;
};

} // namespace report
