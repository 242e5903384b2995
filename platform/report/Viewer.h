#pragma once

#include "report/Page.h"

#include <QImage>
#include <QScrollArea>

class QLabel;
class QPrinter;

namespace report {

class Report;

// The on-screen view of a report's pages: one page at a time, zoomed to the page width, the
// whole page or a percentage, scrolled in steps.
class Viewer : public QScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { PageWidth, WholePage, Percentage };

    explicit Viewer(QWidget* parent = nullptr);
    ~Viewer() override;

    // Attaches a report; its pages are laid out again on first need (see generateAll).
    void setReport(Report* report);
    Report* report() const { return m_report; }
    // Lays out every page of the attached report (once) and shows the first page if none is shown.
    void generateAll();
    bool generated() const;

    int pageCount() const;
    int absolutePageNo() const { return m_page; } // 1-based; 0 when nothing is shown
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    void gotoPage(int page); // clamped to the existing pages

    void setZoomMode(ZoomMode mode);
    void setZoomPercentage(int percent); // also sets the Percentage mode
    ZoomMode zoomMode() const { return m_mode; }
    int zoomPercentage() const { return m_percent; }
    double zoomFactor() const; // effective scale of the shown page (1.0 = real size)

    QString status() const { return m_status; }

    // Scrolling of the shown page, in the scroll bars' single steps.
    void scrollSteps(int dx, int dy);
    void scrollToTop();
    void scrollToBottom();
    bool atTop() const;
    bool atBottom() const;

    // Printer dialog, then the pages to the chosen printer.
    void print();
    void printTo(QPrinter& printer);

    // What is on screen now (tests and the image cache).
    const Page* shownPage() const;
    const QImage& shownImage() const { return m_image; }

signals:
    void pageChanged(int absolutePage);
    void statusChanged(const QString& status);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int page);
    void rerender();
    void setStatus(const QString& status);

    Report* m_report = nullptr;
    bool m_fresh = false; // the report's pages were laid out since it was attached
    QLabel* m_canvas;
    QImage m_image;
    int m_page = 0;
    ZoomMode m_mode = ZoomMode::PageWidth;
    int m_percent = 100;
    QString m_status;
};

} // namespace report
