#pragma once

#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>
#include <memory>

namespace dbctrls {

// The link of one control to one field of a data set: the control shows the field of the
// current record, and what the user enters goes into the record (putting the data set into
// edit state first, as data-aware controls do).
class FieldLink {
public:
    FieldLink() = default;
    ~FieldLink();
    FieldLink(const FieldLink&) = delete;
    FieldLink& operator=(const FieldLink&) = delete;

    void bind(db::Query* dataSet, const QString& fieldName, std::function<void()> load, std::function<void()> store);
    void unbind();
    db::Query* dataSet() const { return m_alive.expired() ? nullptr : m_ds; }
    const QString& fieldName() const { return m_field; }
    db::Field* field() const;
    bool canModify() const;
    // Puts the data set into edit state for a change the user makes; false when it cannot.
    bool beginEdit();
    bool editing() const;
    bool readOnly = false;
    bool loading() const { return m_loading; }

private:
    db::Query* m_ds = nullptr;
    std::weak_ptr<const void> m_alive;
    QString m_field;
    int m_listener = 0;
    int m_updater = 0;
    std::function<void()> m_load;
    bool m_loading = false;
};

// A one-line edit bound to a field (text, number or date as the module writes them).
class DbEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DbEdit(QWidget* parent = nullptr);
    void setDataField(db::Query* dataSet, const QString& fieldName);
    FieldLink& link() { return m_link; }
    void setDbReadOnly(bool ro);
    // Writes the text into the field now (what leaving the control does). A number is read with
    // the separators the windows show amounts with (grid::typedFieldValue).
    void commit();
    // Whether typed text is still to go into the field (a refused value stays so).
    bool pending() const { return m_dirty; }
    // Drops the typed text: the control shows the field again.
    void discard();
    // The exit handler of the control (runs after the text went into the field).
    std::function<void(DbEdit&)> onExit;

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void load();
    FieldLink m_link;
    bool m_dirty = false;
};

// A check box bound to a field, with the values stored for checked and unchecked.
class DbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DbCheckBox(const QString& text = {}, QWidget* parent = nullptr);
    void setDataField(db::Query* dataSet, const QString& fieldName);
    QVariant valueChecked = 1;
    QVariant valueUnchecked = 0;
    FieldLink& link() { return m_link; }

private:
    void load();
    FieldLink m_link;
};

// A combo box of fixed texts bound to a text field.
// A combo box whose chosen text reads whole however narrow the box: its tip shows the text the
// box cuts (the list already opens as wide as its longest entry).
class ReadableComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    bool event(QEvent* e) override;
};

class DbComboBox : public ReadableComboBox {
    Q_OBJECT
public:
    explicit DbComboBox(QWidget* parent = nullptr);
    void setDataField(db::Query* dataSet, const QString& fieldName);
    // Stored values per item, when they differ from the item texts.
    QStringList values;
    FieldLink& link() { return m_link; }

private:
    void load();
    FieldLink m_link;
};

// A combo box over the rows of a list data set: shows listField, stands for keyField. Bound to
// a data field it stores the key there; without one, choosing an entry moves the list data set.
class DbLookupCombo : public ReadableComboBox {
    Q_OBJECT
public:
    explicit DbLookupCombo(QWidget* parent = nullptr);
    void setListSource(db::Query* list, const QString& keyField, const QString& listField);
    void setDataField(db::Query* dataSet, const QString& fieldName);
    QVariant keyValue() const;
    void setKeyValue(const QVariant& key);
    // Rebuilds the entries from the list data set.
    void reload();
    FieldLink& link() { return m_link; }

private:
    void load();
    void chosen(int index);
    db::Query* m_list = nullptr;
    QString m_keyField, m_listField;
    int m_listListener = 0;
    FieldLink m_link;
    bool m_filling = false;
};

// A multi-line edit bound to a text field.
class DbMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DbMemo(QWidget* parent = nullptr);
    void setDataField(db::Query* dataSet, const QString& fieldName);
    void commit();
    bool pending() const { return m_dirty; }
    void discard();
    FieldLink& link() { return m_link; }

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void load();
    FieldLink m_link;
    bool m_dirty = false;
};

// A label showing a field.
class DbText : public QLabel {
    Q_OBJECT
public:
    explicit DbText(QWidget* parent = nullptr);
    void setDataField(db::Query* dataSet, const QString& fieldName);

private:
    FieldLink m_link;
};

// Text of a field for an edit: dates "dd/mm/yyyy", numbers with the decimal comma.
QString editText(const db::Field& f);

// Drops the text typed and not yet stored in every data edit and memo of a window.
void discardPending(QWidget* window);

// For a window's destructor: the edit holding the focus loses it as the widgets go, and its exit
// handler would reach the window half destroyed.
void dropExitHandlers(QWidget* window);

} // namespace dbctrls
