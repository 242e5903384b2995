#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace fiscaltest {

// Arms a timer that waits for the next modal window, hands it to `inspect` and closes it,
// so a test can call code that runs a modal loop.
void whenModalShown(std::function<void(QWidget*)> inspect = {}, int timeoutMs = 5000);

// Waits for the next modal window other than the one active now (a test arms it inside another
// window's modal loop), hands it to `inspect` and closes it unless `inspect` already did, so a
// window the test confirmed keeps its result.
// True while the module's connection runs a statement: a modal shown then is acted on after it.
extern std::function<bool()> modalBusy;
void whenNextModalShown(std::function<void(QWidget*)> inspect, int timeoutMs = 5000);

// Hands `window` to `inspect` each time it shows again from now on (code that runs the same
// dialog again shows the same object), with how many times it has; `inspect` closes it or the
// window stays open.
void whenShownAgain(QWidget* window, std::function<void(QWidget*, int)> inspect);

// The visible top-level window with this object name, or null.
QWidget* visibleWindow(const QString& objectName);

// Every row of a data grid as shown, its cells joined by "|", the grid's rows in their order.
template <class Grid> QStringList shownRows(const Grid& g)
{
    QStringList out;
    for (int r = 0; r < g.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.columnCount(); ++c)
            cells << g.cellText(r, c);
        out << cells.join(u'|');
    }
    return out;
}

} // namespace fiscaltest
