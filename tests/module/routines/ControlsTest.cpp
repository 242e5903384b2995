#include "GlobalRoutines.h"
#include "RoutinesFixture.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

using routinestest::RoutinesTest;

// ---- HabilitaControles ----------------------------------------------------------------------

// A record window's body: editors directly on it, in plain containers and on a tab page.
struct Window {
    QWidget root;
    QLineEdit* edit = new QLineEdit(&root);
    QPlainTextEdit* memo = new QPlainTextEdit(&root);
    QTextEdit* rich = new QTextEdit(&root);
    QPushButton* button = new QPushButton(&root);
    QToolButton* tool = new QToolButton(&root);
    QCheckBox* check = new QCheckBox(&root);
    QRadioButton* radio = new QRadioButton(&root);
    QGroupBox* radioGroup = new QGroupBox(&root);
    QRadioButton* option1 = new QRadioButton(radioGroup);
    QRadioButton* option2 = new QRadioButton(radioGroup);
    QDateEdit* date = new QDateEdit(&root);
    QComboBox* combo = new QComboBox(&root);
    QSpinBox* spin = new QSpinBox(&root);
    QTableView* table = new QTableView(&root);
    QTreeView* tree = new QTreeView(&root);
    QLabel* label = new QLabel(&root);
    QListView* list = new QListView(&root);
    QGroupBox* box = new QGroupBox(&root); // a plain container
    QLineEdit* boxEdit = new QLineEdit(box);
    QRadioButton* boxRadio = new QRadioButton(box);
    QFrame* frame = new QFrame(&root);
    QWidget* inner = new QWidget(frame);
    QLineEdit* deepEdit = new QLineEdit(inner);
    QCheckBox* deepCheck = new QCheckBox(inner);
    QTabWidget* tabs = new QTabWidget(&root);
    QWidget* page = new QWidget;
    QSpinBox* pageSpin = new QSpinBox(page);
    QLineEdit* pageEdit = new QLineEdit(page);

    Window()
    {
        combo->setEditable(true);
        tabs->addTab(page, QStringLiteral("Página"));
        tabs->addTab(new QWidget, QStringLiteral("Outra"));
    }
};

TEST(EnableControls, TextEditorsLockAsReadOnlyTheOthersAsDisabled)
{
    Window w;
    for (bool enable : {false, true}) {
        SCOPED_TRACE(enable ? "enable" : "lock");
        fiscal::HabilitaControles(&w.root, enable);
        for (QWidget* e : std::initializer_list<QWidget*>{w.edit, w.memo, w.rich, w.boxEdit, w.deepEdit, w.pageEdit})
            EXPECT_TRUE(e->isEnabled()) << e->metaObject()->className();
        EXPECT_EQ(w.edit->isReadOnly(), !enable);
        EXPECT_EQ(w.memo->isReadOnly(), !enable);
        EXPECT_EQ(w.rich->isReadOnly(), !enable);
        EXPECT_EQ(w.boxEdit->isReadOnly(), !enable);
        EXPECT_EQ(w.deepEdit->isReadOnly(), !enable);
        EXPECT_EQ(w.pageEdit->isReadOnly(), !enable);
        for (QWidget* d : std::initializer_list<QWidget*>{w.button, w.tool, w.check, w.radio, w.radioGroup, w.date,
                                                          w.combo, w.spin, w.table, w.tree, w.boxRadio, w.deepCheck,
                                                          w.pageSpin})
            EXPECT_EQ(d->isEnabled(), enable) << d->metaObject()->className();
        EXPECT_EQ(w.option1->isEnabled(), enable) << "inside the disabled radio group";
        // Untouched: labels, lists, plain containers, tabs, and a combo box's own editor.
        for (QWidget* s : std::initializer_list<QWidget*>{w.label, w.list, w.box, w.frame, w.inner, w.tabs})
            EXPECT_TRUE(s->isEnabled()) << s->metaObject()->className();
        ASSERT_NE(w.combo->lineEdit(), nullptr);
        EXPECT_FALSE(w.combo->lineEdit()->isReadOnly());
    }
}

TEST(EnableControls, EnablingMakesEditableWhatWasReadOnly)
{
    Window w;
    w.edit->setReadOnly(true);
    w.button->setEnabled(false);
    fiscal::HabilitaControles(&w.root, true);
    EXPECT_FALSE(w.edit->isReadOnly());
    EXPECT_TRUE(w.button->isEnabled());
    fiscal::HabilitaControles(nullptr, true); // nothing to do
}

// ---- RegistroAlterado -----------------------------------------------------------------------

class ChangedRecordTest : public RoutinesTest {
protected:
    void openQuery(const QString& where = QStringLiteral("true"))
    {
        q = std::make_unique<db::Query>(
            db(), QStringLiteral("select cast('abc' as varchar(10)) texto, 1.5::numeric valor, null::date dia, "
                                 "'\\x0102'::bytea foto where ")
                      + where);
        q->open();
    }
    std::unique_ptr<db::Query> q;
};

TEST_F(ChangedRecordTest, NoQueryClosedOrEmpty)
{
    EXPECT_FALSE(fiscal::RegistroAlterado(nullptr));
    openQuery();
    q->close();
    EXPECT_FALSE(fiscal::RegistroAlterado(q.get()));
    openQuery(QStringLiteral("false"));
    EXPECT_FALSE(fiscal::RegistroAlterado(q.get()));
}

TEST_F(ChangedRecordTest, BrowseStateShowsNoChange)
{
    openQuery();
    EXPECT_FALSE(fiscal::RegistroAlterado(q.get()));
}

TEST_F(ChangedRecordTest, InsertStateCountsNonNullFields)
{
    openQuery();
    q->insert();
    EXPECT_FALSE(fiscal::RegistroAlterado(q.get())) << "all fields null";
    q->fieldByName(QStringLiteral("dia")).setAsDate(QDate(2024, 1, 31));
    EXPECT_TRUE(fiscal::RegistroAlterado(q.get()));
    q->cancel();

    openQuery(QStringLiteral("false"));
    q->insert();
    EXPECT_FALSE(fiscal::RegistroAlterado(q.get()));
    q->fieldByName(QStringLiteral("texto")).setAsString(QStringLiteral("x"));
    EXPECT_TRUE(fiscal::RegistroAlterado(q.get())) << "a new record on an empty data set";
}

TEST_F(ChangedRecordTest, EditStateComparesTheTextsOfNewAndOldValues)
{
    struct Case {
        const char* field;
        QVariant value;
        bool changed;
    } cases[] = {
        {"texto", QStringLiteral("abc"), false},
        {"texto", QStringLiteral("abc "), true}, // a trailing blank is a change
        {"texto", QStringLiteral("ABC"), true},
        {"valor", QStringLiteral("1,50"), false}, // the same text "1,5"
        {"valor", 1.5, false},
        {"valor", 1.6, true},
        {"dia", QVariant(), false},
        {"dia", QDate(2024, 1, 31), true},
    };
    openQuery();
    for (const Case& c : cases) {
        q->edit();
        q->fieldByName(QString::fromLatin1(c.field)).setValue(c.value);
        EXPECT_EQ(fiscal::RegistroAlterado(q.get()), c.changed) << c.field << " " << c.value.toString().toStdString();
        q->cancel();
    }
}

TEST_F(ChangedRecordTest, ABlobCountsByItsModifiedFlag)
{
    openQuery();
    q->edit();
    EXPECT_FALSE(fiscal::RegistroAlterado(q.get()));
    q->fieldByName(QStringLiteral("foto")).setAsBytes(QByteArray("\x01\x02", 2)); // the same bytes
    EXPECT_TRUE(fiscal::RegistroAlterado(q.get()));
    q->cancel();

    q->insert();
    q->fieldByName(QStringLiteral("foto")).clear(); // still null, but written
    EXPECT_TRUE(fiscal::RegistroAlterado(q.get()));
    q->cancel();
}

} // namespace
