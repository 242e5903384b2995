/*
 * Shows the records of a db::Query in a table, with optional caption bands, check box cells,
 * column filters and a footer of summaries. The model holds rows, columns, sort and filter; the
 * view, header, footer and filter panel read them through the grid they point to, so they must not
 * outlive it. A move in the view goes through onCurrentChanged to the model, and a change in the
 * data set comes back through syncCurrent; m_syncing and the model's isChanging keep the two from
 * echoing each other. Text typed in a cell reaches the record through an updater registered on the
 * query. Failures in sorting, filtering, moving or summing end in reportError.
 */
#include "grid/DbGrid.h"

#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "dialogs/Wait.h"
#include "grid/DataSetModel.h"
#include "grid/Format.h"

#include <QApplication>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <climits>
#include <memory>
#include <utility>

namespace grid {

namespace {

// Shared by all grids. A local static is built on first use, so a handler can be set even during
// the start-up of another unit, and the returned reference is what setErrorHandler assigns
// through.
DbGrid::ErrorHandler& errorHandler()
{
    static DbGrid::ErrorHandler handler;
    return handler;
}

DbGrid::TextSource& textSource()
{
    static DbGrid::TextSource source;
    return source;
}

// A null query counts as not editing. A record being inserted counts too, so Enter and Esc work on
// a new record as on a changed one.
bool isEditing(db::Query* q)
{
    return q && (q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert);
}

// Check boxes drawn in the middle of the cell; a click anywhere in the cell (or Space) toggles.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class picks the editor for the value's type; only line edits get the alignment, the
    // mask and the link that starts an edit. Other editors pass through as they are.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask);
            // The index hands out a const model, while beginEdit changes it. The cast is
            // unchecked, so the view must stay directly on a DataSetModel: a proxy model in
            // between would break this and paint().
            auto* model = const_cast<DataSetModel*>(static_cast<const DataSetModel*>(index.model()));
            if (const db::Field* f = model->fieldOf(index.column()); f && !f->editMask.isEmpty())
                e->setInputMask(inputMaskOf(f->editMask));
            // Typing in a cell puts the record into edit, as typing in a data-aware edit does.
            const QPersistentModelIndex cell(index);
            // textEdited fires for the user's typing but not for setText, so merely opening the
            // editor leaves the record alone. The persistent index follows the row if others come
            // or go meanwhile, and the editor as context ends the link when it is deleted.
            QObject::connect(e, &QLineEdit::textEdited, e, [model, cell] {
                if (cell.isValid())
                    model->beginEdit(cell.row());
            });
        }
        return w;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // A mask left as it opened holds only its literals: that is no value.
        auto* e = qobject_cast<QLineEdit*>(editor);
        if (e && !e->inputMask().isEmpty()) {
            // A scratch edit with the same mask shows what an untouched one returns. With the mask
            // 99/99 both give "/", so an empty text is stored; with 12/05 typed they differ and
            // the text is stored as shown.
            QLineEdit vazio;
            vazio.setInputMask(e->inputMask());
            model->setData(index, e->text() == vazio.text() ? QString() : e->text(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    // Rows not yet read get a placeholder, cells without a check state go to the base class, and
    // check boxes are drawn in two passes: the empty cell first, then the box in its centre.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* model = static_cast<const DataSetModel*>(index.model());
        if (!model->rowAtHand(index.row())) {
            // Its page is read once the paint (or the statement running) is over.
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            // initStyleOption may have asked for a check box; the placeholder must show none,
            // since the value is not known yet.
            opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
            opt.text = QStringLiteral("…");
            opt.displayAlignment = Qt::AlignCenter;
            opt.palette.setColor(QPalette::Text, opt.palette.color(QPalette::Disabled, QPalette::Text));
            // The option may carry no widget; the application's style then stands in.
            const QWidget* widget = option.widget;
            (widget ? widget->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            return;
        }
        if (!index.data(Qt::CheckStateRole).isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // Read before the option is stripped: the first pass draws only background, selection and
        // focus, and the state is needed again for the box.
        const Qt::CheckState state = opt.checkState;
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        // Starts from the untouched option so that the style measures a cell holding just an
        // indicator. Only the size of that rectangle matters, because its centre is moved to the
        // cell's centre.
        QStyleOptionViewItem check = option;
        check.features |= QStyleOptionViewItem::HasCheckIndicator;
        QRect r = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &check, widget);
        r.moveCenter(option.rect.center());
        check.rect = r;
        // The first pass has already shown the focus, so the box must not draw it again.
        check.state = option.state & ~QStyle::State_HasFocus;
        check.state |= state == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        // A box the user cannot change looks disabled, in line with editorEvent, which refuses to
        // toggle it.
        if (!(index.flags() & Qt::ItemIsUserCheckable))
            check.state &= ~QStyle::State_Enabled;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
    }

    // The result tells the view whether the event was used up. Returning true also keeps the view
    // from opening an editor for it.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (!index.data(Qt::CheckStateRole).isValid())
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        const bool editable = (index.flags() & Qt::ItemIsUserCheckable) && (index.flags() & Qt::ItemIsEnabled);
        bool toggle = false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // Acting on the release and not on the press makes one click toggle once, and only if
            // the button comes up inside the cell.
            toggle = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
                && option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonDblClick:
            return true; // no editor over a check box
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            toggle = key == Qt::Key_Space || key == Qt::Key_Select;
            // Other keys are left to the view, which needs them for moving about and searching.
            if (!toggle)
                return false;
            break;
        }
        default:
            return false;
        }
        // A click or Space on a box that cannot be changed returns true without writing: it is
        // swallowed. An event that asked for no toggle returns false and goes on to the view.
        if (!toggle || !editable)
            return toggle;
        // Anything but Checked, a partial state included, becomes Checked.
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

} // namespace

// ---- internal widgets ------------------------------------------------------------------------

class GridView : public QTableView {
public:
    explicit GridView(DbGrid* grid) : QTableView(grid), m_grid(grid) {}

    bool isEditingCell() const { return state() == EditingState; }

    // Writes an open cell editor's text into the record it edits (before the data set posts).
    void commitCellEditor()
    {
        // m_committing stops a second pass if writing the cell leads back here through the record
        // updater.
        if (state() != EditingState || m_committing)
            return;
        const QModelIndex cur = currentIndex();
        auto* model = static_cast<DataSetModel*>(this->model());
        if (!cur.isValid() || cur.row() != model->currentViewRow())
            return; // an editor of another record: moving there would post again
        m_committing = true;
        // Only direct children are editors; the parts inside a compound editor must not be
        // committed on their own.
        for (QWidget* w : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) // closed editors linger hidden until deleted
                commitData(w);
        m_committing = false;
    }

    // Closes an open cell editor without taking its text (the grid became read-only).
    void cancelCellEditor()
    {
        if (state() != EditingState)
            return;
        // The grid opens no persistent editors: every widget on the viewport is a cell editor.
        for (QWidget* w : viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                closeEditor(w, QAbstractItemDelegate::RevertModelCache);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The guard has to be a named local: it lives until the base class has finished drawing,
        // so every model call made by the cells falls within it.
        const db::Connection::Painting painting;
        QTableView::paintEvent(e);
    }

    bool event(QEvent* e) override
    {
        // Esc cancels a pending edit of the record before a window shortcut closes the window.
        if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape
            && state() != EditingState && isEditing(m_grid->dataSet())) {
            // Accepting the override makes Qt deliver the key as an ordinary key press, which
            // keyPressEvent then turns into a cancel. Nothing is cancelled here.
            e->accept();
            return true;
        }
        return QTableView::event(e);
    }

    // Enter saves and Esc drops the pending record, but only while no cell editor is open: an open
    // editor uses these keys for its own text first. With no pending edit both keep their usual
    // meaning in a table.
    void keyPressEvent(QKeyEvent* e) override
    {
        db::Query* q = m_grid->dataSet();
        if (state() != EditingState && isEditing(q)) {
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
                m_grid->model()->submit();
                e->accept();
                return;
            }
            if (e->key() == Qt::Key_Escape) {
                // An exception must not leave a Qt event handler, so a failed cancel is reported
                // here.
                try {
                    q->cancel();
                } catch (...) {
                    DbGrid::reportError(m_grid, std::current_exception());
                }
                e->accept();
                return;
            }
        }
        QTableView::keyPressEvent(e);
    }

private:
    DbGrid* m_grid;
    // True while commitCellEditor is writing.
    bool m_committing = false;
};

// Horizontal header that draws the band captions in a row above the column captions.
class BandHeader : public QHeaderView {
public:
    explicit BandHeader(DbGrid* grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {}

    // Zero means there is no band row. Size, painting and mouse handling all go by this value, so
    // a header without bands behaves like a plain one.
    int bandHeight() const
    {
        if (m_grid->gridStyle() != GridStyle::BandedTableView || m_grid->bands().empty())
            return 0;
        return fontMetrics().height() + 8;
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        // The band row is added on top of the normal height: with a font 15 pixels high, a 22
        // pixel header becomes 22 + 23 = 45.
        s.rheight() += bandHeight();
        return s;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        // Captions are drawn in what remains below the band row; the top strip is filled later in
        // paintEvent.
        QHeaderView::paintSection(painter, rect.adjusted(0, bandHeight(), 0, 0), logicalIndex);
    }

    void paintEvent(QPaintEvent* e) override
    {
        // The base class goes first because the bands are painted over the strip it leaves.
        QHeaderView::paintEvent(e);
        const int h = bandHeight();
        if (h == 0)
            return;
        QPainter p(viewport());
        const std::vector<Column>& cols = m_grid->columns();
        // Draws one cell of the strip as a header section in the widget's style, so bands match
        // the captions under them.
        auto paintCell = [&](int left, int right, const QString& text) {
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = QRect(left, 0, right - left, h);
            opt.text = text;
            opt.textAlignment = Qt::AlignCenter;
            opt.position = QStyleOptionHeader::Middle;
            opt.state |= QStyle::State_Raised;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        };
        const std::vector<Band>& bands = m_grid->bands();
        // A band reaches from the left edge of its first visible column to the right edge of its
        // last: columns at 0 to 80 and 80 to 200 give a caption from 0 to 200. Whatever lies
        // between is covered too, so the columns of a band need to stand side by side.
        for (size_t b = 0; b < bands.size(); ++b) {
            int left = INT_MAX, right = INT_MIN;
            for (int c = 0; c < count(); ++c) {
                if (isSectionHidden(c) || c >= static_cast<int>(cols.size()) || cols[static_cast<size_t>(c)].band != static_cast<int>(b))
                    continue;
                left = std::min(left, sectionViewportPosition(c));
                right = std::max(right, sectionViewportPosition(c) + sectionSize(c));
            }
            // A band with no visible column still has its starting values, left far above right,
            // and is skipped.
            if (left < right)
                paintCell(left, right, bands[b].caption);
        }
        // Visible columns outside any band get a blank cell, so the strip has no holes.
        for (int c = 0; c < count(); ++c) {
            if (isSectionHidden(c))
                continue;
            // The header may briefly have more sections than there are columns; those count as
            // having no band.
            const int band = c < static_cast<int>(cols.size()) ? cols[static_cast<size_t>(c)].band : -1;
            if (band < 0 || band >= static_cast<int>(bands.size()))
                paintCell(sectionViewportPosition(c), sectionViewportPosition(c) + sectionSize(c), {});
        }
    }

    // Presses on the band row are swallowed, here and in the two handlers below, so they neither
    // select a column nor sort nor start a resize.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->position().y() < bandHeight())
            return e->accept();
        QHeaderView::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->position().y() < bandHeight())
            return e->accept();
        QHeaderView::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->position().y() < bandHeight())
            return e->accept();
        QHeaderView::mouseDoubleClickEvent(e);
    }

private:
    DbGrid* m_grid;
};

// The footer row: each column's summary under the column.
class FooterBar : public QWidget {
public:
    explicit FooterBar(DbGrid* grid) : QWidget(grid), m_grid(grid)
    {
        // The height is fixed by the font while the width follows the layout, so the 100 in
        // sizeHint is only nominal.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {100, fontMetrics().height() + 8}; }

    // The texts again, read once no statement runs (never in the paint: the sums of rows fetched
    // on demand are the database's), then painted.
    void refresh()
    {
        // Many changes in a row lead to a single read: exchange returns the earlier value, so only
        // the first call queues the work.
        if (std::exchange(m_queued, true))
            return;
        dialogs::Wait::later(this, [this] {
            // Cleared before the reading, so a refresh asked for while the sums are read queues
            // another round and is not lost.
            m_queued = false;
            // Gathered apart and moved over only when complete: if one sum fails, the bar goes on
            // showing the previous texts.
            std::vector<QString> texts;
            const std::vector<Column>& cols = m_grid->columns();
            try {
                // Columns without a summary add an empty text, which keeps the position in the
                // list equal to the column number.
                for (int c = 0; c < static_cast<int>(cols.size()); ++c)
                    texts.push_back(cols[static_cast<size_t>(c)].footer == Summary::None ? QString() : m_grid->footerText(c));
            } catch (...) {
                DbGrid::reportError(m_grid, std::current_exception());
                return;
            }
            m_texts = std::move(texts);
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QTableView* view = m_grid->view();
        QHeaderView* header = view->horizontalHeader();
        // Where the table's viewport begins, in the footer's own coordinates; both are mapped to
        // the grid, their common parent. If the viewport starts at 17 and the footer at 0, a
        // column at viewport position 40 is drawn at 57.
        const QPoint origin = view->viewport()->mapTo(m_grid, QPoint(0, 0)) - mapTo(m_grid, QPoint(0, 0));
        const int viewportWidth = view->viewport()->width();
        p.fillRect(rect(), palette().window());
        // Columns partly scrolled out must not paint over the space below the row headers or the
        // vertical scroll bar.
        p.setClipRect(QRect(origin.x(), 0, viewportWidth, height()));
        const std::vector<Column>& cols = m_grid->columns();
        for (int c = 0; c < header->count() && c < static_cast<int>(cols.size()); ++c) {
            if (header->isSectionHidden(c))
                continue;
            const QRect cell(origin.x() + header->sectionViewportPosition(c), 1, header->sectionSize(c), height() - 2);
            p.setPen(palette().color(QPalette::Mid));
            // A one pixel pen draws a rectangle one pixel wider and higher than its size, hence
            // the -1 to stay inside the cell.
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            const Column& col = cols[static_cast<size_t>(c)];
            if (col.footer == Summary::None)
                continue;
            // Until the queued read has run there may be fewer texts than columns; those cells
            // stay empty.
            const QString text = static_cast<size_t>(c) < m_texts.size() ? m_texts[static_cast<size_t>(c)] : QString();
            const db::Field* field = m_grid->model()->fieldOf(c);
            // Min and Max take the type of their field, so a smallest name stands left and a
            // smallest price right. The other summaries are numbers whatever the field holds.
            const bool number = (col.footer != Summary::Min && col.footer != Summary::Max)
                || (field && db::isNumericType(field->dataType()));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft), text);
        }
    }

private:
    DbGrid* m_grid;
    std::vector<QString> m_texts; // each column's, as last read
    bool m_queued = false;
};

// A column's filter menu: an edit for the value sought, the values of the rows the other
// columns' filters let through (those holding what is typed, read again as the clerk types),
// and a line saying when they are only the first ones.
class FilterPanel : public QWidget {
public:
    FilterPanel(DbGrid* grid, int column, QMenu* menu) : QWidget(menu), m_grid(grid), m_column(column), m_menu(menu)
    {
        setObjectName(QStringLiteral("filterPanel"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(3);
        m_edit = new QLineEdit(this);
        m_edit->setObjectName(QStringLiteral("filterEdit"));
        m_edit->setPlaceholderText(DbGrid::text(QStringLiteral("scxGridFilterTypeHint"), QStringLiteral("Digite o valor procurado")));
        m_edit->setClearButtonEnabled(true);
        m_list = new QListWidget(this);
        m_list->setObjectName(QStringLiteral("filterValues"));
        m_list->setUniformItemSizes(true);
        m_partial = new QLabel(this);
        m_partial->setObjectName(QStringLiteral("filterPartial"));
        m_partial->hide();
        layout->addWidget(m_edit);
        layout->addWidget(m_list);
        layout->addWidget(m_partial);
        setFocusProxy(m_edit);
        // What is typed is looked for once the clerk pauses, not at every key.
        m_delay.setSingleShot(true);
        m_delay.setInterval(250);
        connect(&m_delay, &QTimer::timeout, this, [this] { reload(); });
        // Each change restarts the 250 ms, so a quickly typed word causes one read after its last
        // letter.
        connect(m_edit, &QLineEdit::textChanged, this, [this] { m_delay.start(); });
        // Enter filters by the typed text itself as a single value, whether or not the list shows
        // it. On an empty edit it does nothing.
        connect(m_edit, &QLineEdit::returnPressed, this, [this] {
            if (!m_edit->text().isEmpty())
                choose(QStringList{m_edit->text()});
        });
        connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { choose(i); });
        connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { choose(i); });
        m_edit->installEventFilter(this);
        // The values are read before fitScreen measures them. The size is then kept, so typing
        // does not make the menu jump.
        reload();
        fitScreen();
    }

    // The values again, for what the edit holds now.
    void reload()
    {
        // The text is about to be read, so a pending timer would only repeat the work.
        m_delay.stop();
        DataSetModel* model = m_grid->model();
        const QString field = m_grid->columns().at(static_cast<size_t>(m_column)).fieldName;
        const QStringList current = model->filterValues(field);
        // Stays empty if the read fails: the list then offers at most the entry for all values,
        // and the menu remains usable.
        DataSetModel::ValuePage page;
        try {
            page = model->valuePage(m_column, m_edit->text(), model->menuValues);
        } catch (...) {
            DbGrid::reportError(m_grid, std::current_exception());
        }
        m_list->clear();
        // The caption is only for display. The values kept under UserRole are what setFilter
        // receives, so a blank value can be shown by a readable name, and an empty list stands for
        // no filter.
        auto add = [&](const QString& caption, const QVariant& values, bool checked) {
            auto* item = new QListWidgetItem(caption, m_list);
            item->setData(Qt::UserRole, values);
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        };
        // The entry that lifts the filter appears only while nothing is typed, since a typed text
        // narrows the list to matches.
        if (m_edit->text().isEmpty())
            add(DbGrid::text(QStringLiteral("scxGridFilterAll"), QStringLiteral("(Todos)")), QStringList(), current.isEmpty());
        // A value is ticked only when it is the whole filter: with A and B both in force, neither
        // is ticked, nor is the entry for all.
        for (const QString& v : page.texts)
            add(v.isEmpty() ? DbGrid::text(QStringLiteral("scxGridFilterBlanks"), QStringLiteral("(Vazios)")) : v,
                QStringList{v}, current == QStringList{v});
        m_partial->setText(DbGrid::text(QStringLiteral("scxGridFilterPartial"), QStringLiteral("Exibindo os primeiros %1 valores"))
                               .arg(model->menuValues));
        m_partial->setVisible(page.more);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Down from the edit goes to the values.
        if (watched == m_edit && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down
            && m_list->count() > 0) {
            m_list->setFocus();
            m_list->setCurrentRow(0);
            return true;
        }
        return QWidget::eventFilter(watched, e);
    }

    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        // The focus is set when control returns to the event loop, after the popup has finished
        // showing. The edit is the timer's context, so nothing runs if it has been deleted by
        // then.
        QTimer::singleShot(0, m_edit, [e = m_edit] { e->setFocus(Qt::PopupFocusReason); });
    }

private:
    // The list scrolls within the screen the grid is on; it keeps its size while the clerk types.
    void fitScreen()
    {
        const QScreen* screen = m_grid->screen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        // An empty list gives no row height (-1), so the font's height serves as the minimum.
        const int row = std::max(m_list->sizeHintForRow(0), fontMetrics().height() + 4);
        const int frame = 2 * m_list->frameWidth();
        // Room for at least 8 rows, and at most half the screen. With rows of 20 and a frame of 2,
        // three values give 162; 200 values would want 4002 and get 520 on a screen with 1040
        // available.
        const int wanted = std::max(m_list->count(), 8) * row + frame;
        m_list->setFixedHeight(std::min(wanted, available.height() / 2));
        const int width = std::max(m_list->sizeHintForColumn(0) + m_list->verticalScrollBar()->sizeHint().width() + frame,
                                   fontMetrics().horizontalAdvance(m_partial->text()) + 16);
        // clamp needs its lower bound not above its upper one. On a screen 600 wide a third is
        // 200, and the inner max lifts the upper bound to 220.
        setFixedWidth(std::clamp(width, 220, std::max(220, available.width() / 3)));
    }

    void choose(QListWidgetItem* item)
    {
        if (item)
            choose(item->data(Qt::UserRole).toStringList());
    }
    void choose(const QStringList& values)
    {
        // A click may also activate the item: the filter is set once.
        if (std::exchange(m_chosen, true))
            return;
        // The menu closes first so it does not stand over the grid while the rows are read. If it
        // was opened with exec, that call returns only after this function has, so the panel is
        // still alive for the next line.
        m_menu->close();
        m_grid->setFilter(m_column, values);
    }

    DbGrid* m_grid;
    int m_column;
    QMenu* m_menu;
    QLineEdit* m_edit;
    QListWidget* m_list;
    QLabel* m_partial;
    QTimer m_delay;
    bool m_chosen = false;
};

// ---- DbGrid ------------------------------------------------------------------------------------

DbGrid::DbGrid(QWidget* parent, GridStyle style) : QFrame(parent) { init(style); }

DbGrid::DbGrid(GridStyle style, const QString& objectName, QWidget* parent) : QFrame(parent)
{
    // Named before init builds anything.
    setObjectName(objectName);
    init(style);
}

// The order matters. Style and model come first because the view, header and footer ask the grid
// for them; setReadOnly and updateStyle need the widgets in place; the connections come last, so
// building the grid does not trigger them.
void DbGrid::init(GridStyle style)
{
    m_style = style;
    m_model = new DataSetModel(this);
    m_model->errorHandler = [this](std::exception_ptr e) { reportError(this, e); };
    m_view = new GridView(this);
    m_view->setObjectName(QStringLiteral("qt_grid_view"));
    m_header = new BandHeader(this);
    m_view->setHorizontalHeader(m_header);
    // A header supplied by the program starts out not clickable, unlike the one a table makes for
    // itself; without this sectionClicked would not be emitted.
    m_header->setSectionsClickable(true);
    m_header->setHighlightSections(false);
    // Logical and visual order stay the same, which moveToNextColumn relies on when it steps
    // through column numbers.
    m_header->setSectionsMovable(false);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->setItemDelegate(new GridDelegate(m_view));
    // This creates the selection model, so the disconnect below and the currentChanged link
    // further down must follow it. Setting a model again would replace the selection model and
    // undo both.
    m_view->setModel(m_model);
    // Qt submits the model whenever the current row changes, also when we follow the data set:
    // a record being inserted would be posted at once. Moving to another record posts by itself.
    QObject::disconnect(m_view->selectionModel(), SIGNAL(currentRowChanged(QModelIndex,QModelIndex)), m_model,
                        SLOT(submit()));
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_footer = new FooterBar(this);
    // The filter bar: what the rows are narrowed to, and a button that shows them all again.
    m_filterBar = new QFrame(this);
    m_filterBar->setObjectName(QStringLiteral("filterBar"));
    m_filterBar->setFrameShape(QFrame::StyledPanel);
    auto* filterLayout = new QHBoxLayout(m_filterBar);
    filterLayout->setContentsMargins(4, 1, 4, 1);
    m_clearFilter = new QToolButton(m_filterBar);
    m_clearFilter->setObjectName(QStringLiteral("clearFilter"));
    m_clearFilter->setText(QStringLiteral("X"));
    m_clearFilter->setToolTip(text(QStringLiteral("scxGridFilterClearHint"), QStringLiteral("Limpar filtro")));
    m_clearFilter->setAutoRaise(true);
    m_filterLabel = new QLabel(m_filterBar);
    m_filterLabel->setObjectName(QStringLiteral("filterText"));
    filterLayout->addWidget(m_clearFilter);
    filterLayout->addWidget(m_filterLabel, 1);
    m_filterBar->hide();
    connect(m_clearFilter, &QToolButton::clicked, this, [this] { clearFilter(); });
    m_header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_header, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const int c = m_header->logicalIndexAt(at);
        // A click beyond the last column gives -1.
        if (c < 0 || c >= columnCount())
            return;
        // The grid is the menu's parent, so without this owner each right click would leave a menu
        // and its value list behind until the grid goes.
        std::unique_ptr<QMenu> menu(filterMenu(c));
        menu->exec(m_header->mapToGlobal(at));
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_filterBar);
    layout->addWidget(m_footer);
    setFocusProxy(m_view);
    // Called for its effect on the view: the edit triggers are set along with the model's flag, so
    // both start in agreement.
    setReadOnly(false);
    updateStyle();

    connect(m_model, &DataSetModel::dataSetChanged, this, [this] {
        syncCurrent();
        updateFooter();
    });
    // Reading the rows again (a filter, a sort, marks written by a statement, a refresh) keeps
    // the columns in view and the current column: the view alone would go back to the first
    // column, then scroll to wherever the current cell is. The position is held until the clerk
    // moves: the scroll bar's range settles later (the rows' scroll bar comes or goes), and a
    // refresh reads no rows in between.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // A second reset before the clerk moves must not replace the first position, because the
        // bar may be at a passing value by then.
        if (m_keptScroll < 0)
            m_keptScroll = m_view->horizontalScrollBar()->value();
        if (currentColumn() >= 0)
            m_keptColumn = currentColumn();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // Widths are applied first, since the layout below works out the scroll range from them
        // and the position can only return within that range.
        applyColumns();
        updateFilterBar();
        // The columns themselves may have been replaced, so the kept one may no longer exist.
        if (m_keptColumn >= 0 && m_keptColumn < columnCount())
            m_lastColumn = m_keptColumn;
        m_view->doItemsLayout(); // the scroll bar's range, for the position to come back to
        restoreScroll();
    });
    // A scroll bar cuts a value to its range. With 300 held and a range of 0 to 200 it stops at
    // 200; when the range grows to 400 this brings it to 300.
    connect(m_view->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { restoreScroll(); });
    // Emitted for the user's own scrolling but not for setValue, so restoring the position does
    // not release it.
    connect(m_view->horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] { m_keptScroll = -1; });
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { updateFooter(); });
    connect(m_model, &DataSetModel::rowsRead, m_view->viewport(), [this] { m_view->viewport()->update(); });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur, const QModelIndex& prev) {
                onCurrentChanged(cur.row(), prev.row(), cur.column(), prev.column());
            });
    connect(m_header, &QHeaderView::sectionClicked, this, [this](int c) { onHeaderClicked(c); });
    connect(m_header, &QHeaderView::sectionResized, this, [this](int c, int, int size) {
        // Only a drag by the user becomes the column's stored width. Sizes set by the grid itself
        // come with m_applying set and must not overwrite it.
        if (!m_applying && c < columnCount())
            m_model->column(c).width = size;
        m_footer->update();
    });
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, [this] { m_footer->update(); });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit cellDoubleClicked(i.row(), i.column()); });
}

DbGrid::~DbGrid()
{
    // Leave the data set before the model goes: it must not call us while we are half destroyed.
    setDataSet(nullptr);
    // The table, its header and the footer ask the grid for its bands and columns: they go
    // while it is still a DbGrid.
    disconnect(m_model, nullptr, this, nullptr);
    // Left to the base class, the children would be deleted after the DbGrid part is gone, while
    // they can still call into it.
    delete m_view;
    delete m_footer;
    m_view = nullptr;
    m_footer = nullptr;
}

// The updater captures this grid, so it must be off the query before the grid dies; passing null
// does that, and the destructor relies on it.
void DbGrid::setDataSet(db::Query* query)
{
    // Setting the same query again changes nothing. Null always goes through, so it can be used to
    // detach.
    if (query && query == m_model->dataSet())
        return;
    // Must run before the model takes the new query, because the old one is known only through the
    // model.
    if (db::Query* old = m_model->dataSet(); old && m_updater)
        old->removeRecordUpdater(m_updater);
    // Zero stands for no updater registered.
    m_updater = 0;
    m_model->setDataSet(query);
    // What is typed in a cell reaches the record before the data set saves it.
    if (query)
        m_updater = query->addRecordUpdater([this] { m_view->commitCellEditor(); });
}
db::Query* DbGrid::dataSet() const { return m_model->dataSet(); }

void DbGrid::setColumns(std::vector<Column> columns)
{
    m_model->setColumns(std::move(columns));
}

const std::vector<Column>& DbGrid::columns() const { return m_model->columns(); }
// Gives direct access to the stored settings. setColumnVisible and setColumnWidth also bring the
// header and view up to date.
Column& DbGrid::column(int index) { return m_model->column(index); }
int DbGrid::columnCount() const { return static_cast<int>(m_model->columns().size()); }
int DbGrid::findColumn(const QString& fieldName) const { return m_model->findColumn(fieldName); }

// The setting is stored as well as applied, because applyColumns sets the columns up from it after
// each reset. The header is repainted since a band may have become shorter, longer or empty.
void DbGrid::setColumnVisible(int c, bool visible)
{
    m_model->column(c).visible = visible;
    m_view->setColumnHidden(c, !visible);
    fitColumns();
    m_header->viewport()->update();
}

void DbGrid::setColumnWidth(int c, int width)
{
    m_model->column(c).width = width;
    // The wanted width is already stored, so the resize signal must not write it back. In a fitted
    // grid the width is just this column's weight, and fitColumns then gives it its share.
    m_applying = true;
    m_header->resizeSection(c, width);
    m_applying = false;
    fitColumns();
}

void DbGrid::setBands(std::vector<Band> bands)
{
    m_bands = std::move(bands);
    updateStyle();
}

void DbGrid::setGridStyle(GridStyle style)
{
    m_style = style;
    updateStyle();
}

// The plain style has a narrow row header for the record mark and no alternating colours; the
// other styles are the reverse.
void DbGrid::updateStyle()
{
    const bool plain = m_style == GridStyle::Plain;
    m_model->rowIndicator = plain;
    m_view->verticalHeader()->setVisible(plain);
    if (plain) {
        m_view->verticalHeader()->setFixedWidth(16);
        m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    m_view->setAlternatingRowColors(!plain);
    // The band row changes the header's height: lay the view out again.
    m_header->updateGeometry();
    m_view->doItemsLayout();
    m_header->viewport()->update();
}

void DbGrid::setReadOnly(bool readOnly)
{
    m_model->setReadOnly(readOnly);
    m_view->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                     : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                         | QAbstractItemView::AnyKeyPressed);
    // Changing the triggers prevents new editors but leaves an open one, which is closed here and
    // its text dropped.
    if (readOnly)
        m_view->cancelCellEditor();
    m_view->viewport()->update();
}

bool DbGrid::isReadOnly() const { return m_model->isReadOnly(); }

void DbGrid::setClientSort(bool on)
{
    m_clientSort = on;
    // Turning client sorting off does not reorder the rows, so an arrow already shown stays.
    m_header->setSortIndicatorShown(on || m_header->isSortIndicatorShown());
}

void DbGrid::sortByColumn(int column, Qt::SortOrder order)
{
    try {
        // Ends with the try block. If sorting fails, it is gone before the error is reported.
        dialogs::Wait espera(QStringLiteral("Ordenando as linhas..."), window());
        m_model->sort(column, order);
        setSortIndicator(column, order);
    } catch (...) {
        // The header may already have turned its arrow for the click, so it is set back from what
        // the model holds.
        setSortIndicator(m_model->sortColumn(), m_model->sortOrder()); // the order the rows kept
        reportError(this, std::current_exception());
    }
}

void DbGrid::clearSort()
{
    m_model->clearSort();
    setSortIndicator(-1, Qt::AscendingOrder);
}

// Marks at most one column as sorted; -1 clears them all and hides the arrow. The marks are kept
// in the columns so that applyColumns can show the arrow again after a reset.
void DbGrid::setSortIndicator(int column, Qt::SortOrder order)
{
    for (int c = 0; c < columnCount(); ++c) {
        m_model->column(c).sorted = c == column;
        if (c == column)
            m_model->column(c).sortOrder = order;
    }
    m_header->setSortIndicatorShown(column >= 0);
    m_header->setSortIndicator(column, order);
}

void DbGrid::setFooterVisible(bool visible)
{
    // 1 shows the footer, 0 hides it, and a negative mode lets updateFooter decide by whether a
    // column has a summary.
    m_footerMode = visible ? 1 : 0;
    updateFooter();
}

// Asks whether it was hidden on purpose; isVisible would say no whenever the window itself is not
// on screen.
bool DbGrid::isFooterVisible() const { return !m_footer->isHidden(); }

QString DbGrid::footerText(int column) const { return m_model->summaryText(column); }

void DbGrid::updateFooter()
{
    bool show = m_footerMode == 1;
    if (m_footerMode < 0)
        for (const Column& c : columns())
            show = show || c.footer != Summary::None;
    m_footer->setVisible(show);
    // The sums can cost a statement, so they are read only for a footer that is shown.
    if (show)
        m_footer->refresh();
}

void DbGrid::setColumnsFitWidth(bool fit)
{
    m_fit = fit;
    // The user can still drag columns; the shares are worked out again at the next resize of the
    // grid.
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    fitColumns();
}

// Shares the viewport's width out in proportion to the stored widths. With 600 available, widths
// of 100 and 200 become 100 * 600 / 300 = 200 and 400. The stored widths stay as they were, so
// repeated resizing does not build up rounding errors.
void DbGrid::fitColumns()
{
    if (!m_fit)
        return;
    const int available = m_view->viewport()->width();
    int total = 0;
    // Hidden columns take no share, and a width of zero counts as 1 so that the column still gets
    // one.
    for (int c = 0; c < columnCount(); ++c)
        if (!m_view->isColumnHidden(c))
            total += std::max(columns()[static_cast<size_t>(c)].width, 1);
    if (total <= 0 || available <= 0)
        return;
    m_applying = true;
    int used = 0, last = -1;
    for (int c = 0; c < columnCount(); ++c) {
        if (m_view->isColumnHidden(c))
            continue;
        const Column& col = columns()[static_cast<size_t>(c)];
        // Multiplied before dividing, as whole numbers would otherwise lose the fraction. A
        // minimum width can push the sum past the available space; nothing is taken back then and
        // the table scrolls.
        const int w = std::max(col.minWidth, std::max(col.width, 1) * available / total);
        m_header->resizeSection(c, w);
        used += w;
        last = c;
    }
    // Rounding down leaves a few pixels over: three equal columns in 400 get 133 each, and the
    // last becomes 134.
    if (last >= 0 && used < available)
        m_header->resizeSection(last, m_header->sectionSize(last) + available - used);
    m_applying = false;
}

int DbGrid::readableWidth(int c) const
{
    const Column& col = columns()[static_cast<size_t>(c)];
    // Fitted grids share out the window's width; only the others widen.
    if (m_fit || !col.visible)
        return col.width;
    // The designed widths were made for another font: a column is at least as wide as its
    // caption and as the values of the first rows (a long text only up to a limit, then cut).
    // Of rows fetched on demand, only those at hand count: the layout reads no rows.
    constexpr int kPadding = 12, kSortMark = 14, kRows = 200, kTextLimit = 360;
    const QFontMetrics header(m_header->font());
    // Room for the sort arrow is kept even when none is shown, so sorting does not cut the
    // caption.
    int w = std::max(col.width, header.horizontalAdvance(col.caption) + kPadding + kSortMark);
    // The content of a check box column has a fixed size, so its values need no measuring.
    if (col.checkBox)
        return w;
    const QFontMetrics cell(m_view->font());
    const int rows = std::min(m_model->rowCount(), kRows);
    int values = 0;
    for (int r = 0; r < rows; ++r)
        if (m_model->rowAtHand(r))
            values = std::max(values, cell.horizontalAdvance(m_model->displayText(r, c)) + kPadding);
    if (col.footer != Summary::None)
        values = std::max(values, cell.horizontalAdvance(footerText(c)) + kPadding);
    // The limit holds for the values only, not for the designed width. Designed at 80 with a
    // widest value of 412, a column gets 360; designed at 500 it stays at 500.
    return std::max(w, std::min(values, kTextLimit));
}

void DbGrid::applyColumns()
{
    // The widths set here include room for captions and values and must not be stored as if the
    // user had dragged them.
    m_applying = true;
    const std::vector<Column>& cols = columns();
    for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
        const Column& col = cols[static_cast<size_t>(c)];
        m_view->setColumnHidden(c, !col.visible);
        m_header->resizeSection(c, std::max(readableWidth(c), col.minWidth));
    }
    int sorted = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    for (int c = 0; c < static_cast<int>(cols.size()); ++c)
        if (cols[static_cast<size_t>(c)].sorted) {
            sorted = c;
            order = cols[static_cast<size_t>(c)].sortOrder;
        }
    // A sort in force in the model overrides the marks on the columns, which count only when the
    // model has none. If several columns are marked, the last one wins.
    if (m_model->sortColumn() >= 0) {
        sorted = m_model->sortColumn();
        order = m_model->sortOrder();
    }
    m_header->setSortIndicatorShown(sorted >= 0 || m_clientSort);
    m_header->setSortIndicator(sorted, order);
    m_applying = false;
    // A fitted grid now replaces the widths just set by its shares. fitColumns handles m_applying
    // itself, so the flag is cleared first.
    fitColumns();
    updateFooter();
    m_header->viewport()->update();
}

void DbGrid::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fitColumns();
}

QTableView* DbGrid::view() const { return m_view; }

int DbGrid::rowCount() const { return m_model->rowCount(); }
QString DbGrid::cellText(int row, int column) const { return m_model->displayText(row, column); }
bool DbGrid::isChecked(int row, int column) const { return m_model->isChecked(row, column); }

int DbGrid::currentRow() const { return m_view->currentIndex().row(); }

// Without a current cell, as in an empty grid, the last column used is given, so the column
// outlives the rows.
int DbGrid::currentColumn() const
{
    const QModelIndex i = m_view->currentIndex();
    return i.isValid() ? i.column() : m_lastColumn;
}

void DbGrid::setCurrentColumn(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    m_lastColumn = column;
    // The view may have no current cell although the data set is on a record; that record's row is
    // then used.
    const int row = currentRow() >= 0 ? currentRow() : m_model->currentViewRow();
    if (row < 0) {
        // With no row there is no cell to select and so no signal from the view; listeners are
        // told here. Otherwise the signal comes from onCurrentChanged.
        emit currentColumnChanged(column);
        return;
    }
    m_view->selectionModel()->setCurrentIndex(m_model->index(row, column),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void DbGrid::moveToNextColumn()
{
    const int n = columnCount();
    if (n == 0)
        return;
    const int from = std::max(currentColumn(), -1);
    // Wraps round: with 4 columns and column 3 current, step 1 gives 4 % 4 = 0. The last step
    // returns to the start, so a lone visible column is chosen again; with all hidden nothing
    // happens.
    for (int step = 1; step <= n; ++step) {
        const int c = (from + step) % n;
        if (!m_view->isColumnHidden(c)) {
            setCurrentColumn(c);
            return;
        }
    }
}

// Brings the view's current cell to the data set's record. It does nothing when the row already
// agrees, which also ends the exchange with onCurrentChanged.
void DbGrid::syncCurrent()
{
    const int row = m_model->currentViewRow();
    const QModelIndex cur = m_view->currentIndex();
    if (row < 0) {
        // Without a row in view the current cell is cleared only when the table is empty;
        // otherwise it stays where it was.
        if (cur.isValid() && m_model->rowCount() == 0) {
            m_syncing = true;
            m_view->selectionModel()->clearCurrentIndex();
            m_syncing = false;
        }
        return;
    }
    if (cur.isValid() && cur.row() == row)
        return;
    int column = cur.isValid() ? cur.column() : m_lastColumn;
    // A hidden or missing column cannot hold the current cell, so the first visible one is taken.
    // The search stops at the last column even if all are hidden, and with no columns at all the
    // check below returns.
    if (column < 0 || column >= columnCount() || m_view->isColumnHidden(column)) {
        column = 0;
        while (column < columnCount() - 1 && m_view->isColumnHidden(column))
            ++column;
    }
    if (column >= columnCount())
        return;
    // Following the data set to another row moves the view up or down only.
    QScrollBar* sideways = m_view->horizontalScrollBar();
    // A position held across a reset comes before the bar's present value, which may still be
    // settling.
    const int position = m_keptScroll >= 0 ? m_keptScroll : sideways->value();
    m_syncing = true;
    m_view->selectionModel()->setCurrentIndex(m_model->index(row, column),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_syncing = false;
    // Setting the current cell may have scrolled sideways to show it; this takes that back.
    sideways->setValue(position);
}

void DbGrid::restoreScroll()
{
    // A negative value means nothing is held.
    if (m_keptScroll >= 0)
        m_view->horizontalScrollBar()->setValue(m_keptScroll);
}

void DbGrid::onCurrentChanged(int row, int previousRow, int column, int previousColumn)
{
    if (!m_syncing && !m_model->isChanging())
        m_keptScroll = -1; // the clerk's move: the view shows the cell

    // Recorded whoever made the move, so the column is known later when no cell is current.
    if (column >= 0)
        m_lastColumn = column;
    if (column != previousColumn && column >= 0)
        emit currentColumnChanged(column);
    // While the model reports a change the view moves its current row by itself: not the user's.
    if (m_syncing || m_model->isChanging() || row < 0 || row == m_model->currentViewRow())
        return;
    Q_UNUSED(previousRow);
    try {
        m_model->moveTo(row);
    } catch (...) {
        // The move failed, so the data set may still be on its old record. The view goes back to
        // it before the message appears, leaving the clerk on the right row.
        syncCurrent();
        reportError(this, std::current_exception());
        return;
    }
    // The data set may have landed on another row than the one asked for, so the view follows it
    // once more.
    syncCurrent();
}

void DbGrid::onHeaderClicked(int column)
{
    setCurrentColumn(column);
    if (m_clientSort) {
        // The first click on a column sorts upwards, the next downwards, then upwards again;
        // another column starts upwards.
        const Qt::SortOrder order = m_model->sortColumn() == column && m_model->sortOrder() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
        sortByColumn(column, order);
    }
    // Sent whether or not the grid sorts, and after the sort, so a listener finds the rows in
    // their new order.
    emit titleClicked(column);
}

void DbGrid::setFilter(int column, const QStringList& values)
{
    if (column < 0 || column >= columnCount())
        return;
    try {
        dialogs::Wait espera(QStringLiteral("Filtrando as linhas..."), window());
        // The filter is kept by field name and not by column number. An empty list of values is
        // what the menu's entry for all rows sends.
        m_model->setFilter(m_model->columns()[static_cast<size_t>(column)].fieldName, values);
    } catch (...) {
        reportError(this, std::current_exception());
    }
    // Runs after a failure as well, so the bar tells what the model really holds.
    updateFilterBar();
}

void DbGrid::clearFilter()
{
    m_model->clearFilter();
    updateFilterBar();
}

bool DbGrid::isFiltered() const { return m_model->isFiltered(); }

// Builds a sentence such as "City = Rome ou Paris e Status = (Vazios)" from the built-in words.
// Columns without a caption go by field name, and a filtered field that has no column is left out,
// though it still narrows the rows.
QString DbGrid::filterText() const
{
    QStringList parts;
    for (const QString& field : m_model->filterFields()) {
        const int c = findColumn(field);
        if (c < 0)
            continue;
        const Column& col = columns()[static_cast<size_t>(c)];
        QStringList values;
        for (const QString& v : m_model->filterValues(field))
            values << (v.isEmpty() ? text(QStringLiteral("scxGridFilterBlanks"), QStringLiteral("(Vazios)")) : v);
        const QString caption = col.caption.trimmed().isEmpty() ? col.fieldName : col.caption;
        parts << caption + QStringLiteral(" = ") + values.join(text(QStringLiteral("scxGridFilterOr"), QStringLiteral(" ou ")));
    }
    return parts.join(text(QStringLiteral("scxGridFilterAnd"), QStringLiteral(" e ")));
}

// Building the menu already reads the first values, so it may take a statement. The column must
// exist, because the panel looks it up with a checked access that throws. The caller may delete
// the menu when done; otherwise it lives as long as the grid.
QMenu* DbGrid::filterMenu(int column)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("filterMenu"));
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(new FilterPanel(this, column, menu));
    menu->addAction(action);
    return menu;
}

void DbGrid::updateFilterBar()
{
    m_filterLabel->setText(text(QStringLiteral("scxGridFilterCaption"), QStringLiteral("Filtro: ")) + filterText());
    m_filterBar->setVisible(isFiltered());
}

// The widget itself counts, so a grid finds itself and a cell editor finds its grid. The search
// ends at the first window, so a dialog that has a grid further up among its parents is not taken
// as being inside it.
DbGrid* DbGrid::containing(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* g = qobject_cast<DbGrid*>(w))
            return g;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void DbGrid::setErrorHandler(ErrorHandler handler) { errorHandler() = std::move(handler); }

// Some texts, such as the hint of the clear button, are read once when a grid is built, so the
// source should be set before the first grid.
void DbGrid::setTextSource(TextSource source) { textSource() = std::move(source); }

QString DbGrid::text(const QString& key, const QString& builtIn)
{
    return textSource() ? textSource()(key, builtIn) : builtIn;
}

// An installed handler receives every error, db::Abort included. Without one, Abort passes in
// silence and the rest are shown in a dialog.
void DbGrid::reportError(QWidget* grid, std::exception_ptr error)
{
    if (errorHandler()) {
        errorHandler()(grid, error);
        return;
    }
    try {
        // Throwing it again is the way to learn its type from the pointer. The pointer must not be
        // empty, as that would be undefined.
        std::rethrow_exception(error);
    } catch (const db::Abort&) {
    } catch (const std::exception& e) {
        dialogs::error(QString::fromUtf8(e.what()), grid);
    } catch (...) {
        dialogs::error(QStringLiteral("Erro desconhecido"), grid);
    }
}

} // namespace grid
