#include "report/Viewer.h"

#include "report/Report.h"

#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>

namespace report {

Viewer::Viewer(QWidget* parent) : QScrollArea(parent), m_canvas(new QLabel)
{
    m_canvas->setObjectName(QStringLiteral("ViewerPage"));
    m_canvas->setAlignment(Qt::AlignCenter);
    m_canvas->setBackgroundRole(QPalette::Dark);
    setBackgroundRole(QPalette::Dark);
    setWidget(m_canvas);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

Viewer::~Viewer() = default;

void Viewer::setReport(Report* report)
{
    m_report = report;
    m_fresh = false;
    m_page = 0;
    m_image = QImage();
    m_canvas->clear();
}

bool Viewer::generated() const { return m_report && m_fresh && m_report->generated(); }

void Viewer::generateAll()
{
    if (!m_report)
        return;
    if (!generated()) {
        setStatus(QStringLiteral("Gerando páginas..."));
        m_report->generate();
        m_fresh = true;
    }
    if (m_page == 0 && pageCount() > 0)
        showPage(1);
    else if (pageCount() == 0)
        setStatus(QStringLiteral("Nenhuma página"));
}

int Viewer::pageCount() const { return generated() ? m_report->document().pageCount() : 0; }

void Viewer::firstPage() { gotoPage(1); }
void Viewer::priorPage() { gotoPage(m_page - 1); }
void Viewer::nextPage() { gotoPage(m_page + 1); }
void Viewer::lastPage() { gotoPage(pageCount()); }

void Viewer::gotoPage(int page)
{
    generateAll();
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 1, pageCount());
    if (page != m_page)
        showPage(page);
    else
        emit pageChanged(m_page); // the edit that asked shows the page it got
}

const Page* Viewer::shownPage() const
{
    if (m_page < 1 || m_page > pageCount())
        return nullptr;
    return &m_report->document().pages[static_cast<size_t>(m_page - 1)];
}

double Viewer::zoomFactor() const
{
    const Page* p = shownPage();
    const QSizeF size = p ? p->size() : PageSetup().pageSize();
    const QSize view = viewport()->size();
    const double margin = 16; // room around the page
    switch (m_mode) {
    case ZoomMode::PageWidth: {
        // Leave room for the vertical scroll bar, which a page-width page always needs.
        const double w = view.width() - margin - (verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width());
        return std::max(0.05, w / size.width());
    }
    case ZoomMode::WholePage:
        return std::max(0.05, std::min((view.width() - margin) / size.width(), (view.height() - margin) / size.height()));
    case ZoomMode::Percentage: return m_percent / 100.0;
    }
    return 1.0;
}

void Viewer::setZoomMode(ZoomMode mode)
{
    m_mode = mode;
    if (mode == ZoomMode::PageWidth)
        m_percent = 100;
    rerender();
}

void Viewer::setZoomPercentage(int percent)
{
    m_mode = ZoomMode::Percentage;
    m_percent = std::max(1, percent);
    rerender();
}

void Viewer::showPage(int page)
{
    m_page = page;
    rerender();
    scrollToTop(); // a new page is read from its top
    emit pageChanged(m_page);
    setStatus(QStringLiteral("Página %1 de %2").arg(m_page).arg(pageCount()));
}

void Viewer::rerender()
{
    const Page* p = shownPage();
    if (!p)
        return;
    const int v = verticalScrollBar()->value();
    m_image = renderPageImage(*p, zoomFactor());
    m_canvas->setPixmap(QPixmap::fromImage(m_image));
    m_canvas->resize(m_image.size() + QSize(16, 16));
    verticalScrollBar()->setValue(v);
}

void Viewer::setStatus(const QString& status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(m_status);
}

void Viewer::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (m_mode != ZoomMode::Percentage)
        rerender();
}

void Viewer::scrollSteps(int dx, int dy)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx * horizontalScrollBar()->singleStep());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy * verticalScrollBar()->singleStep());
}

void Viewer::scrollToTop() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }
void Viewer::scrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }
bool Viewer::atTop() const { return verticalScrollBar()->value() <= verticalScrollBar()->minimum(); }
bool Viewer::atBottom() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }

void Viewer::print()
{
    generateAll();
    if (pageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    printTo(printer);
}

void Viewer::printTo(QPrinter& printer)
{
    generateAll();
    if (m_report)
        printDocument(m_report->document(), printer);
}

} // namespace report
