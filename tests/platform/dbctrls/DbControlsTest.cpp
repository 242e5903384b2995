/*
 * Drives data-bound Qt controls with simulated keys, clicks and focus changes against a two-row
 * query, then checks both what the control shows and what the data set holds. Moving the data set
 * refreshes the controls. In the other direction typed text waits in the edit until a commit,
 * which leaving the edit or posting the row also brings about, and a number that cannot be read is
 * refused there with an exception. Two tests need no database: one destroys a window with a
 * focused edit, the other checks long combo box entries.
 */
#include "NumerosDigitados.h"
#include "TestDatabase.h"
#include "dbctrls/DbControls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

class DbControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
        // Row 1 has a value in each column, while row 2 has a null date and a null number, so one
        // next() shows how controls display nulls.
        rows = std::make_unique<db::Query>(
            *conn, QStringLiteral("select * from (values (1, 'Um', 1, 'E', date '2025-01-31', 10.5::numeric), "
                                  "(2, 'Dois', 0, 'OU', null::date, null::numeric)) v(id, nome, flag, conector, data, valor)"));
        // Set before open(). The tests post rows that come from a values list with no table behind
        // it, and read the posted values back from the data set.
        rows->cachedUpdates = true;
        rows->open();
        window.resize(300, 200);
        // The layout installs itself on the window, which is what makes window.layout() usable in
        // the tests.
        new QVBoxLayout(&window);
    }
    // Members are destroyed in reverse order, so the window and its child controls go first, while
    // the query and the connection they are bound to still exist. Keep window declared last.
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::Query> rows;
    QWidget window;
};

TEST_F(DbControls, EditShowsTheRecordAndTypingEditsTheDataSet)
{
    auto* nome = new dbctrls::DbEdit(&window);
    auto* data = new dbctrls::DbEdit(&window);
    auto* valor = new dbctrls::DbEdit(&window);
    window.layout()->addWidget(nome);
    window.layout()->addWidget(data);
    window.layout()->addWidget(valor);
    // The column is called nome; the upper-case spelling must find it too.
    nome->setDataField(rows.get(), QStringLiteral("NOME"));
    data->setDataField(rows.get(), QStringLiteral("data"));
    valor->setDataField(rows.get(), QStringLiteral("valor"));
    EXPECT_EQ(nome->text(), QStringLiteral("Um"));
    EXPECT_EQ(data->text(), QStringLiteral("31/01/2025"));
    EXPECT_EQ(valor->text(), QStringLiteral("10,5"));
    rows->next();
    EXPECT_EQ(nome->text(), QStringLiteral("Dois"));
    EXPECT_EQ(data->text(), QString());

    int exits = 0;
    nome->onExit = [&](dbctrls::DbEdit&) { ++exits; };
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus changes reach the edits when the window is active, and the exit handler below depends
    // on them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    nome->setFocus();
    QTest::keyClicks(nome, QStringLiteral("X"));
    // The first key already puts the data set in Edit, before the text is stored in the field.
    EXPECT_EQ(rows->state(), db::DataSetState::Edit);
    valor->setFocus();        // leaving the edit stores the text and runs its exit handler
    QTest::keyClicks(valor, QStringLiteral("7,25"));
    rows->post();             // a post takes the text of the focused edit too
    EXPECT_EQ(rows->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("DoisX"));
    // Row 2 has a null valor, so the typed "7,25" is the whole text; the field holds it with a
    // decimal point.
    EXPECT_EQ(rows->fieldByName(QStringLiteral("valor")).rawText(), QStringLiteral("7.25"));
    EXPECT_EQ(exits, 1);
}

TEST_F(DbControls, ANumberTypedAsTheWindowsShowAmountsIsTaken)
{
    auto* valor = new dbctrls::DbEdit(&window);
    auto* id = new dbctrls::DbEdit(&window);
    window.layout()->addWidget(valor);
    window.layout()->addWidget(id);
    valor->setDataField(rows.get(), QStringLiteral("valor"));
    id->setDataField(rows.get(), QStringLiteral("id"));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // With a comma present, points must group thousands: "1.234,56" is 1234.56, but "1.23,4" has a
    // group of two digits and is refused. Without a comma, "1.234" reads as 1234 and "1234.56" as
    // a decimal. The integer field id takes "2.001" and refuses "2,5".
    struct Caso {
        dbctrls::DbEdit* edit;
        const char* digitado;
        const char* guardado; // empty: refused
    } casos[] = {
        {valor, "1.234,56", "1234.56"}, {valor, "1.234", "1234"}, {valor, "1234.56", "1234.56"},
        {valor, "1.23,4", ""},          {id, "2.001", "2001"},    {id, "2,5", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        // Going back to row 1 here and cancelling at the end keeps a value stored by one case out
        // of the next.
        rows->first();
        rows->edit();
        c.edit->setFocus();
        c.edit->selectAll();
        QTest::keyClicks(c.edit, QString::fromLatin1(c.digitado));
        const QString campo = c.edit == valor ? QStringLiteral("valor") : QStringLiteral("id");
        // Read after typing but before the commit, so the comparison below shows that a refused
        // commit leaves the field as it was.
        const QString antes = rows->fieldByName(campo).rawText();
        bool recusado = false;
        try {
            c.edit->commit();
        } catch (const std::exception&) {
            recusado = true;
        }
        if (*c.guardado) {
            EXPECT_FALSE(recusado);
            EXPECT_EQ(rows->fieldByName(campo).rawText(), QString::fromLatin1(c.guardado));
        } else {
            EXPECT_TRUE(recusado);
            EXPECT_EQ(rows->fieldByName(campo).rawText(), antes);
            EXPECT_TRUE(c.edit->pending()); // the text stays as typed
            // Dropping the refused text brings back the field's own value, so the next case starts
            // with nothing pending.
            c.edit->discard();
            EXPECT_FALSE(c.edit->pending());
            EXPECT_EQ(c.edit->text(), dbctrls::editText(rows->fieldByName(campo)));
        }
        rows->cancel();
    }
    // The texts every numeric input of the module reads alike; an emptied edit empties the field.
    for (const fiscaltest::NumeroDigitado& c : fiscaltest::kNumerosDigitados) {
        SCOPED_TRACE(c.digitado);
        rows->first();
        rows->edit();
        valor->setFocus();
        valor->selectAll();
        // Emptying the edit with a real key counts as typing even when digitado is empty and
        // keyClicks sends nothing.
        QTest::keyClick(valor, Qt::Key_Backspace);
        QTest::keyClicks(valor, QString::fromLatin1(c.digitado));
        bool recusado = false;
        try {
            valor->commit();
        } catch (const std::exception&) {
            recusado = true;
        }
        const db::Field& campo = rows->fieldByName(QStringLiteral("valor"));
        // The table has three outcomes: a null valor means the text is refused, an empty one means
        // the field becomes null, and other values are the raw text expected in the field.
        EXPECT_EQ(recusado, c.valor == nullptr);
        if (c.valor && !*c.valor) {
            EXPECT_TRUE(campo.isNull()) << campo.rawText().toStdString();
        } else if (c.valor) {
            EXPECT_EQ(campo.rawText(), QString::fromLatin1(c.valor));
        }
        valor->discard();
        rows->cancel();
    }
}

// A window going away with an edit focused: its exit handler, which reaches the window, does not
// run on the half-destroyed window.
TEST(DbControlsWindow, AWindowGoingAwayRunsNoExitHandlerOfItsFocusedEdit)
{
    struct Janela : QWidget {
        // Has to run in this destructor body, where saidas still exists. The child edits are
        // deleted later, in the QWidget destructor, when the Janela part is already gone.
        ~Janela() override { dbctrls::dropExitHandlers(this); }
        int saidas = 0;
    };
    auto* janela = new Janela;
    janela->setLayout(new QVBoxLayout);
    auto* a = new dbctrls::DbEdit(janela);
    auto* b = new dbctrls::DbEdit(janela);
    janela->layout()->addWidget(a);
    janela->layout()->addWidget(b);
    a->onExit = [janela](dbctrls::DbEdit&) { ++janela->saidas; };
    janela->show();
    QApplication::setActiveWindow(janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    a->setFocus();
    b->setFocus();
    EXPECT_EQ(janela->saidas, 1); // leaving it runs the handler
    int depois = 0;
    // The new handler counts in a local variable that outlives the window, so the count can still
    // be read after the delete.
    a->onExit = [&depois](dbctrls::DbEdit&) { ++depois; };
    a->setFocus();
    delete janela;
    EXPECT_EQ(depois, 0);
}

TEST_F(DbControls, ReadOnlyEditLeavesTheRecordAlone)
{
    auto* nome = new dbctrls::DbEdit(&window);
    window.layout()->addWidget(nome);
    nome->setDataField(rows.get(), QStringLiteral("nome"));
    nome->setDbReadOnly(true);
    window.show();
    nome->setFocus();
    QTest::keyClicks(nome, QStringLiteral("X"));
    // The keys must neither change the text nor move the data set out of Browse.
    EXPECT_EQ(rows->state(), db::DataSetState::Browse);
    EXPECT_EQ(nome->text(), QStringLiteral("Um"));
}

TEST_F(DbControls, CheckBoxComboAndLookupStoreTheirValues)
{
    auto* flag = new dbctrls::DbCheckBox(QStringLiteral("Flag"), &window);
    flag->setDataField(rows.get(), QStringLiteral("flag"));
    EXPECT_TRUE(flag->isChecked());
    // One click turns the stored 1 into 0 in the field at once; the post that follows closes the
    // edit before the move to row 2.
    flag->click();
    EXPECT_EQ(rows->fieldByName(QStringLiteral("flag")).asInteger(), 0);
    rows->post();

    auto* conector = new dbctrls::DbComboBox(&window);
    conector->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    conector->setDataField(rows.get(), QStringLiteral("conector"));
    EXPECT_EQ(conector->currentText(), QStringLiteral("E"));
    rows->next();
    EXPECT_EQ(conector->currentText(), QStringLiteral("OU"));

    db::Query list(*conn, QStringLiteral("select * from (values (1, 'Empresa Um'), (2, 'Empresa Dois')) e(codigo, nome)"));
    list.open();
    auto* lookup = new dbctrls::DbLookupCombo(&window);
    lookup->setListSource(&list, QStringLiteral("codigo"), QStringLiteral("nome"));
    ASSERT_EQ(lookup->count(), 2);
    // With no data field the combo shows the list's current row, which is the first one after
    // open().
    EXPECT_EQ(lookup->currentText(), QStringLiteral("Empresa Um"));
    lookup->setKeyValue(2); // without a data field, choosing moves the list
    EXPECT_EQ(list.recNo(), 2);
    EXPECT_EQ(lookup->keyValue().toInt(), 2);

    auto* bound = new dbctrls::DbLookupCombo(&window);
    bound->setListSource(&list, QStringLiteral("codigo"), QStringLiteral("nome"));
    bound->setDataField(rows.get(), QStringLiteral("id"));
    EXPECT_EQ(bound->currentText(), QStringLiteral("Empresa Dois")); // row 2 has id 2
    // QComboBox emits activated on a user's choice and not on setCurrentIndex, so the signal is
    // raised by hand. Index 0 is the entry with codigo 1, and that key goes into id.
    emit bound->activated(0);
    EXPECT_EQ(rows->fieldByName(QStringLiteral("id")).asInteger(), 1);
}

// An entry longer than its box reads whole in the list and in the box's tip (none when it fits).
TEST(ReadableComboBox, ALongEntryReadsWholeInTheListAndTheTip)
{
    const QString longo = QStringLiteral("(999) - ICMS da substituição tributária pelas saídas para outro Estado");
    dbctrls::DbComboBox combo;
    combo.addItems({QStringLiteral("(000) - ICMS"), longo});
    // Too narrow for the long entry but wide enough for "(000) - ICMS", which gives one case with
    // a tip and one without.
    combo.resize(140, combo.sizeHint().height());
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    combo.setCurrentIndex(1);
    combo.showPopup();
    // Lets the popup finish its pending layout and show events before its width is measured.
    QApplication::processEvents();
    EXPECT_GT(combo.view()->width(), combo.view()->fontMetrics().horizontalAdvance(longo));
    combo.hidePopup();

    // Hides an earlier tip first so that its text cannot be taken for the new one. A help event
    // left unaccepted means the box has no tip, reported here as an empty string.
    auto dica = [&] {
        QToolTip::hideText();
        QHelpEvent e(QEvent::ToolTip, QPoint(10, 5), combo.mapToGlobal(QPoint(10, 5)));
        QApplication::sendEvent(&combo, &e);
        return e.isAccepted() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(dica(), longo);
    combo.setCurrentIndex(0);
    EXPECT_EQ(dica(), QString());
}

} // namespace
