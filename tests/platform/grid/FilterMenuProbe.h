#pragma once

#include "grid/DbGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <memory>

namespace fiscaltest {

// A column's filter menu as the clerk sees it: the edit, the values listed, the line saying
// they are only part.
struct FilterMenuProbe {
    FilterMenuProbe(grid::DbGrid* g, int column) : menu(g->filterMenu(column))
    {
        edit = menu->findChild<QLineEdit*>(QStringLiteral("filterEdit"));
        list = menu->findChild<QListWidget*>(QStringLiteral("filterValues"));
        partial = menu->findChild<QLabel*>(QStringLiteral("filterPartial"));
    }
    bool complete() const { return edit && list && partial; }
    QStringList texts() const
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    bool sayingPart() const { return !partial->isHidden(); }
    // Types into a fresh menu's edit and waits for the values read for it ("(Todos)" goes).
    bool type(const QString& text)
    {
        QTest::keyClicks(edit, text);
        return QTest::qWaitFor([this] { return list->count() == 0 || list->item(0)->data(Qt::UserRole).toStringList() != QStringList(); }, 3000);
    }
    void choose(int row)
    {
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Return);
    }
    void enter() { QTest::keyClick(edit, Qt::Key_Return); }

    std::unique_ptr<QMenu> menu;
    QLineEdit* edit = nullptr;
    QListWidget* list = nullptr;
    QLabel* partial = nullptr;
};

} // namespace fiscaltest
