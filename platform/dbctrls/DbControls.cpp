#include "dbctrls/DbControls.h"

#include "grid/DataSetModel.h"
#include "grid/Format.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QToolTip>

namespace dbctrls {

// ---- FieldLink ------------------------------------------------------------------------------

FieldLink::~FieldLink() { unbind(); }

void FieldLink::bind(db::Query* dataSet, const QString& fieldName, std::function<void()> load, std::function<void()> store)
{
    unbind();
    m_ds = dataSet;
    m_field = fieldName;
    m_load = std::move(load);
    if (!m_ds)
        return;
    m_alive = m_ds->lifetime();
    m_listener = m_ds->addListener([this](db::Query&) {
        if (m_loading)
            return;
        m_loading = true;
        m_load();
        m_loading = false;
    });
    if (store)
        m_updater = m_ds->addRecordUpdater(std::move(store));
    m_loading = true;
    m_load();
    m_loading = false;
}

void FieldLink::unbind()
{
    if (m_ds && !m_alive.expired()) {
        m_ds->removeListener(m_listener);
        if (m_updater)
            m_ds->removeRecordUpdater(m_updater);
    }
    m_ds = nullptr;
    m_alive.reset();
    m_listener = m_updater = 0;
}

db::Field* FieldLink::field() const
{
    return (m_ds && m_ds->active()) ? m_ds->findField(m_field) : nullptr;
}

bool FieldLink::editing() const
{
    return m_ds && (m_ds->state() == db::DataSetState::Edit || m_ds->state() == db::DataSetState::Insert);
}

bool FieldLink::canModify() const { return !readOnly && m_ds && m_ds->active() && field(); }

bool FieldLink::beginEdit()
{
    if (!canModify())
        return false;
    if (!editing())
        m_ds->edit();
    return editing();
}

QString editText(const db::Field& f)
{
    if (f.isNull())
        return {};
    switch (f.dataType()) {
    case db::FieldType::Date:
    case db::FieldType::DateTime: return f.asString();
    default: return f.asString();
    }
}

// ---- DbEdit ---------------------------------------------------------------------------------

DbEdit::DbEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        // Dirty first: entering edit state reloads every control of the record, this one too.
        m_dirty = true;
        if (!m_link.beginEdit()) {
            m_dirty = false;
            load();
        }
    });
}

void DbEdit::setDataField(db::Query* dataSet, const QString& fieldName)
{
    m_link.bind(dataSet, fieldName, [this] { load(); }, [this] { commit(); });
}

void DbEdit::setDbReadOnly(bool ro)
{
    m_link.readOnly = ro;
    setReadOnly(ro);
}

void DbEdit::load()
{
    if (m_dirty && m_link.editing())
        return; // keep what the user is typing
    m_dirty = false;
    db::Field* f = m_link.field();
    // The field's edit mask is the control's, as the field has it now (set after the data set opens).
    const QString mask = f ? grid::inputMaskOf(f->editMask) : QString();
    if (mask != inputMask())
        setInputMask(mask);
    const QString text = f ? editText(*f) : QString();
    if (text != this->text())
        setText(text);
}

void DbEdit::commit()
{
    if (!m_dirty || m_link.loading())
        return;
    m_dirty = false;
    db::Field* f = m_link.field();
    if (!f || !m_link.editing())
        return;
    // A mask left as it opened holds only its literals: that is no value.
    if (!inputMask().isEmpty()) {
        QLineEdit vazio;
        vazio.setInputMask(inputMask());
        if (text() == vazio.text()) {
            f->clear();
            return;
        }
    }
    try {
        f->setValue(grid::typedFieldValue(text(), f->dataType()));
    } catch (...) {
        // A refused text stays what the user typed, still to be stored: the next commit (a
        // save's among them) tries it again instead of storing the field's old value.
        m_dirty = true;
        throw;
    }
}

void DbEdit::discard()
{
    m_dirty = false;
    load();
}

void discardPending(QWidget* window)
{
    if (!window)
        return;
    for (DbEdit* e : window->findChildren<DbEdit*>())
        if (e->pending())
            e->discard();
    for (DbMemo* m : window->findChildren<DbMemo*>())
        if (m->pending())
            m->discard();
}

void DbEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    commit();
    if (onExit)
        onExit(*this);
}

void DbEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && m_dirty) {
        m_dirty = false;
        load();
    }
    QLineEdit::keyPressEvent(e);
}

// ---- DbCheckBox -----------------------------------------------------------------------------

DbCheckBox::DbCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_link.loading())
            return;
        if (!m_link.beginEdit()) {
            load();
            return;
        }
        m_link.field()->setValue(checked ? valueChecked : valueUnchecked);
    });
}

void DbCheckBox::setDataField(db::Query* dataSet, const QString& fieldName)
{
    m_link.bind(dataSet, fieldName, [this] { load(); }, {});
}

void DbCheckBox::load()
{
    db::Field* f = m_link.field();
    const bool checked = f && !f->isNull() && f->asString() == valueChecked.toString();
    QSignalBlocker block(this);
    setChecked(checked);
}

// ---- ReadableComboBox -----------------------------------------------------------------------

bool ReadableComboBox::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString t = currentText();
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        const QRect texto = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        if (!t.isEmpty() && fontMetrics().horizontalAdvance(t) > texto.width()) {
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), t, this);
            return true;
        }
    }
    return QComboBox::event(e);
}

// ---- DbComboBox -----------------------------------------------------------------------------

DbComboBox::DbComboBox(QWidget* parent) : ReadableComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_link.loading())
            return;
        if (!m_link.beginEdit()) {
            load();
            return;
        }
        const QString v = index < values.size() ? values[index] : itemText(index);
        m_link.field()->setAsString(v);
    });
}

void DbComboBox::setDataField(db::Query* dataSet, const QString& fieldName)
{
    m_link.bind(dataSet, fieldName, [this] { load(); }, {});
}

void DbComboBox::load()
{
    db::Field* f = m_link.field();
    const QString v = f ? f->asString() : QString();
    int index = values.isEmpty() ? findText(v) : static_cast<int>(values.indexOf(v));
    QSignalBlocker block(this);
    setCurrentIndex(index);
}

// ---- DbLookupCombo --------------------------------------------------------------------------

DbLookupCombo::DbLookupCombo(QWidget* parent) : ReadableComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int index) { chosen(index); });
}

void DbLookupCombo::setListSource(db::Query* list, const QString& keyField, const QString& listField)
{
    if (m_list)
        m_list->removeListener(m_listListener);
    m_list = list;
    m_keyField = keyField;
    m_listField = listField;
    if (m_list)
        m_listListener = m_list->addListener([this](db::Query&) {
            if (!m_filling)
                reload();
        });
    reload();
}

void DbLookupCombo::reload()
{
    if (!m_list || m_filling)
        return;
    m_filling = true;
    const QVariant current = keyValue();
    QSignalBlocker block(this);
    clear();
    if (m_list->active()) {
        db::Field* key = m_list->findField(m_keyField);
        db::Field* text = m_list->findField(m_listField);
        const int keyIndex = key ? key->index() : -1;
        const int textIndex = text ? text->index() : -1;
        for (int r = 0; r < m_list->recordCount(); ++r) {
            const db::Cell& k = m_list->cellAt(r, keyIndex);
            const db::Cell& t = m_list->cellAt(r, textIndex);
            addItem(db::cellDisplayText(t, text ? text->dataType() : db::FieldType::String),
                    db::cellToVariant(k, key ? key->dataType() : db::FieldType::String));
        }
        if (m_link.dataSet())
            load();
        else if (key && !m_list->isEmpty())
            setCurrentIndex(m_list->recNo() - 1);
        else
            setCurrentIndex(current.isValid() ? findData(current) : -1);
    }
    m_filling = false;
}

void DbLookupCombo::setDataField(db::Query* dataSet, const QString& fieldName)
{
    m_link.bind(dataSet, fieldName, [this] { load(); }, {});
}

QVariant DbLookupCombo::keyValue() const { return currentIndex() < 0 ? QVariant() : currentData(); }

void DbLookupCombo::setKeyValue(const QVariant& key)
{
    int found = -1;
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toString() == key.toString()) {
            found = i;
            break;
        }
    setCurrentIndex(found);
    if (!m_link.dataSet() && m_list && found >= 0 && m_list->recNo() != found + 1) {
        m_filling = true;
        m_list->setRecNo(found + 1);
        m_filling = false;
    }
}

void DbLookupCombo::load()
{
    db::Field* f = m_link.field();
    QSignalBlocker block(this);
    int found = -1;
    if (f && !f->isNull())
        for (int i = 0; i < count(); ++i)
            if (itemData(i).toString() == f->value().toString()) {
                found = i;
                break;
            }
    setCurrentIndex(found);
}

void DbLookupCombo::chosen(int index)
{
    if (m_link.dataSet()) {
        if (m_link.loading())
            return;
        if (!m_link.beginEdit()) {
            load();
            return;
        }
        m_link.field()->setValue(index < 0 ? QVariant() : itemData(index));
        return;
    }
    if (m_list && index >= 0 && m_list->recNo() != index + 1) {
        m_filling = true;
        try {
            m_list->setRecNo(index + 1);
        } catch (...) {
            m_filling = false;
            throw;
        }
        m_filling = false;
    }
}

// ---- DbMemo ---------------------------------------------------------------------------------

DbMemo::DbMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_link.loading())
            return;
        m_dirty = true;
        if (!m_link.beginEdit())
            m_dirty = false;
    });
}

void DbMemo::setDataField(db::Query* dataSet, const QString& fieldName)
{
    m_link.bind(dataSet, fieldName, [this] { load(); }, [this] { commit(); });
}

void DbMemo::load()
{
    if (m_dirty && m_link.editing())
        return;
    m_dirty = false;
    db::Field* f = m_link.field();
    const QString text = f ? f->asString() : QString();
    if (text != toPlainText())
        setPlainText(text);
}

void DbMemo::commit()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    if (db::Field* f = m_link.field(); f && m_link.editing())
        f->setAsString(toPlainText());
}

void DbMemo::discard()
{
    m_dirty = false;
    load();
}

void DbMemo::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    commit();
}

// ---- DbText ---------------------------------------------------------------------------------

DbText::DbText(QWidget* parent) : QLabel(parent) {}

void DbText::setDataField(db::Query* dataSet, const QString& fieldName)
{
    m_link.bind(dataSet, fieldName, [this] {
        db::Field* f = m_link.field();
        setText(f ? f->asString() : QString());
    }, {});
}

void dropExitHandlers(QWidget* window)
{
    for (DbEdit* e : window->findChildren<DbEdit*>())
        e->onExit = nullptr;
}

} // namespace dbctrls
