/*
 * Exercises the list window through a small subclass, Lista, that shows the table bases_probe in a
 * grid. Most tests follow one path: criteria rows are written into the window's
 * Q_Criterio_Filtro2, the filter button opens a modal window, a callback armed beforehand works
 * that window, and the test then reads the SQL text, its parameters and the ids that come back.
 * Comment lines inside the SQL mark where the WHERE and ORDER BY parts go, so the expected text is
 * compared line by line. The remaining tests cover button rights, header sorting, print titles by
 * language, and the plain TFilter5 dialog.
 */
#include "BasesFixture.h"

#include "GlobalRoutines.h"
#include "forms/EntryGrid5.h"
#include "forms/Filter5.h"
#include "forms/FiltroGlobal2.h"
#include "grid/DbGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <array>

namespace {

using basestest::Bases;
using fiscaltest::whenModalShown;

// The tests address this list by index: 0 is the select, 1 the WHERE marker, 2 the ORDER BY
// marker, 3 the sort itself. The select is wrapped as a subquery named t, so a WHERE added after
// it can use the plain column names whatever the inner query contains. To the database the markers
// are just SQL comments.
const QStringList kBase = {QStringLiteral("select * from (select id, nome, valor, data from bases_probe) t"),
                           QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                           QStringLiteral("ORDER BY \"id\"")};

// A list window over bases_probe whose listing is only recorded.
class Lista : public fiscal::TF_EntryGrid5 {
public:
    // Builds the window without opening the query; the rows are there once the window has been
    // shown. A test that needs another query, or a parameter set first, therefore does so between
    // construction and show().
    explicit Lista(const QStringList& sql = kBase)
    {
        setWindowTitle(QStringLiteral("Lista de Teste"));
        // Joined with line feeds, which sqlLines() splits on again, so a test can compare the
        // query as a list of lines.
        MainTable->setSql(sql.join(u'\n'));
        grade = new grid::DbGrid(grid::GridStyle::TableView, QStringLiteral("cxGrid1DBTableView1"), clientArea());
        // The position in this vector is the column number the sorting tests click: 0 id, 1 nome,
        // 2 valor, 3 data.
        std::vector<grid::Column> cols(4);
        const char* fields[] = {"id", "nome", "valor", "data"};
        const char* captions[] = {"Código", "Nome", "Valor", "Data"};
        for (int i = 0; i < 4; ++i) {
            cols[static_cast<size_t>(i)].fieldName = QString::fromLatin1(fields[i]);
            // The captions hold accented letters and need UTF-8, while the field names are plain
            // ASCII.
            cols[static_cast<size_t>(i)].caption = QString::fromUtf8(captions[i]);
        }
        cols[1].width = 180;
        cols[2].displayFormat = QStringLiteral(",0.00");
        cols[2].footer = grid::Summary::Sum;
        cols[2].footerFormat = QStringLiteral(",0.00");
        cols[0].footer = grid::Summary::Count;
        cols[0].footerFormat = QStringLiteral("Total:,0");
        grade->setColumns(cols);
        grade->setDataSet(MainTable);
        grade->setReadOnly(true);
        clientLayout()->addWidget(grade);
        // Printing picks its grid up from this pointer; PrintWithoutAGridDoesNothing sets it to
        // null to show the difference.
        cxGridTV = grade;
        // Connects the header clicks that HeaderClicksSortTheQueryBySql sends with the mouse.
        ligaCliqueTitulo(grade);
    }
    // Walks the open query from the first row to the end and returns the ids as text in result
    // order, so one comparison checks both which rows came back and how they are sorted. The
    // cursor is left at the end.
    QStringList ids()
    {
        QStringList out;
        for (MainTable->first(); !MainTable->eof(); MainTable->next())
            out << MainTable->fieldByName(QStringLiteral("id")).asString();
        return out;
    }
    QStringList sqlLines() const { return MainTable->sql().split(u'\n'); }
    grid::DbGrid* grade;
    QStringList listed;

protected:
    // Stands in for the real listing: it records the title and checks that the window's own grid
    // was handed over. The length of listed is thus the number of times printing was reached.
    void ImprimeListagem(grid::DbGrid& g, const QString& titulo) override
    {
        listed << titulo;
        EXPECT_EQ(&g, grade);
    }
};

using Criterio = std::array<const char*, 5>; // conector, campo, operador, valor1, valor2

// Replaces the criteria rows of q with the given ones. Closing and opening drops what an earlier
// call left, which is why an empty list clears the filter. Because a new row lands before the
// current one, the list is inserted backwards: for A, B it puts in B, then A ahead of it, and the
// set reads A, B.
void criterios(db::Query& q, const std::vector<Criterio>& rows)
{
    q.close();
    q.open();
    // Same order as the five strings of a Criterio; the loop below pairs them by index.
    static const char* const fields[] = {"conector", "campo", "operador", "valor1", "valor2"};
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) { // a new row goes in at the cursor
        q.first();
        q.insert();
        for (int i = 0; i < 5; ++i)
            q.fieldByName(QString::fromLatin1(fields[i])).setAsString(QString::fromUtf8((*it)[static_cast<size_t>(i)]));
        q.post();
    }
}

// Runs the filter of a list window, confirming the criteria rows it was given.
void filtra(Lista& w)
{
    // Armed before the click, because the modal window runs its own event loop inside click().
    // When click() returns the window has closed, so callers can check the result straight away.
    whenModalShown([](QWidget* d) {
        auto* f = qobject_cast<fiscal::TF_FiltroGlobal2*>(d);
        ASSERT_NE(f, nullptr);
        f->B_OK->click();
    });
    w.B_Filtro->click();
}

class EntryGrid5 : public Bases {
protected:
    // Waits until the window is really on screen, since focus, key and mouse events need that. The
    // ASSERT leaves just this helper; the calling test carries on with the failure recorded.
    void show(Lista& w)
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};

// One combination of rights and data, with the expected state of the four buttons. The first three
// numbers take a right away when they are 1. In these cases novo follows the insert right alone,
// altera and print follow the presence of rows, and exclui needs both a row and the delete right.
struct BotoesCase {
    const char* name;
    int noInsert, noUpdate, noDelete;
    bool rows;
    bool novo, altera, exclui, print;
};

class Botoes : public EntryGrid5, public ::testing::WithParamInterface<BotoesCase> {};

TEST_P(Botoes, FollowRightsAndRows)
{
    const BotoesCase& c = GetParam();
    rights(c.noInsert, c.noUpdate, c.noDelete);
    // "where false" gives an open query that has its fields but no rows, so the empty cases test
    // missing rows and not a missing query.
    Lista w(c.rows ? kBase : QStringList{QStringLiteral("select * from bases_probe where false")});
    show(w);
    EXPECT_EQ(w.B_Novo->isEnabled(), c.novo);
    EXPECT_EQ(w.B_Altera->isEnabled(), c.altera);
    EXPECT_EQ(w.B_Exclui->isEnabled(), c.exclui);
    EXPECT_EQ(w.B_Print->isEnabled(), c.print);
    // The menu actions must agree with the buttons, as the same commands can be reached through
    // either.
    EXPECT_EQ(w.Novo1->isEnabled(), c.novo);
    EXPECT_EQ(w.Altera1->isEnabled(), c.altera);
    EXPECT_EQ(w.Exclui1->isEnabled(), c.exclui);
    EXPECT_EQ(w.Imprime1->isEnabled(), c.print);
    EXPECT_FALSE(w.B_Pesquisa_Principal->isVisible());
    EXPECT_TRUE(fiscal::LogAuditoriaAtivo);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// NoUpdateRows expects altera to stay on: lacking the update right does not switch that button
// off. NoInsertEmpty is the case where everything is off, novo for want of the right and the
// others for want of a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, Botoes,
    ::testing::Values(BotoesCase{"AllRightsRows", 0, 0, 0, true, true, true, true, true},
                      BotoesCase{"AllRightsEmpty", 0, 0, 0, false, true, false, false, false},
                      BotoesCase{"NoInsertEmpty", 1, 0, 0, false, false, false, false, false},
                      BotoesCase{"NoDeleteRows", 0, 0, 1, true, true, true, false, true},
                      BotoesCase{"NoUpdateRows", 0, 1, 0, true, true, true, true, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EntryGrid5, AHiddenDeleteButtonStaysOffWithoutTheRight)
{
    rights(0, 0, 1);
    Lista w;
    // Hidden before the window is shown, so the state of the delete action has to come from the
    // right and not from whether its button can be seen.
    w.B_Exclui->hide();
    show(w);
    EXPECT_FALSE(w.Exclui1->isEnabled());
    w.MainTable->close();
    w.MainTable->open(); // after-open sets the buttons again
    EXPECT_FALSE(w.Exclui1->isEnabled());
    EXPECT_TRUE(w.Altera1->isEnabled());
}

// One criterion with the SQL line, the bound values and the ids it must lead to. The ids are
// joined with commas in id order, as kBase sorts them; an empty string means no row matches.
struct FiltroCase {
    const char* name;
    Criterio criterio;
    const char* condicao;      // the condition line
    std::vector<QVariant> valores; // FILTRO_1, FILTRO_2, ...
    const char* ids;
};

class Filtro : public EntryGrid5, public ::testing::WithParamInterface<FiltroCase> {};

TEST_P(Filtro, EachOperatorBetweenTheMarkersWithItsValuesBound)
{
    const FiltroCase& c = GetParam();
    Lista w;
    show(w);
    // A single row, so its conector "E" must not appear in the SQL: a connector is written from
    // the second condition on.
    criterios(*w.Q_Criterio_Filtro2, {c.criterio});
    filtra(w);
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_EQ(w.sqlLines(), (QStringList{kBase[0], kBase[1], QStringLiteral("WHERE "), QString::fromUtf8(c.condicao),
                                         kBase[2], kBase[3]}));
    // Values travel as parameters numbered from 1, so index i belongs to FILTRO_(i+1). For
    // "Dentro" that means three parameters holding 1, 3 and 5.
    for (size_t i = 0; i < c.valores.size(); ++i) {
        const db::Param* p = w.MainTable->findParam(QStringLiteral("FILTRO_%1").arg(i + 1));
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->value(), c.valores[i]) << i;
    }
    // One past the last value must not exist. For "Nulo", which binds nothing, this checks that
    // there is no FILTRO_1 at all.
    EXPECT_EQ(w.MainTable->findParam(QStringLiteral("FILTRO_%1").arg(c.valores.size() + 1)), nullptr);
    EXPECT_EQ(w.ids().join(u','), QString::fromUtf8(c.ids));
    EXPECT_EQ(w.Q_Criterio_Filtro2->recordCount(), 1); // offered again next time
}

// The expected values also fix how typed text is cleaned. " Beta " loses its outer spaces; "10,5"
// becomes 10.5 and "1.010,5" becomes 1010.5; the list "1, 3,'5'" is split at the commas, losing
// spaces and quotes. Date criteria bind real dates, the others text. "Diferente" returns 1,3,5
// without row 4, because its nome is null and a comparison with null is not true in SQL.
INSTANTIATE_TEST_SUITE_P(
    Operators, Filtro,
    ::testing::Values(
        FiltroCase{"Igual", {"E", "nome", "IGUAL", " Beta ", ""}, "  \"nome\" = :FILTRO_1", {QStringLiteral("Beta")}, "2"},
        FiltroCase{"Diferente", {"E", "nome", "DIFERENTE", "Beta", ""}, "  \"nome\" <> :FILTRO_1", {QStringLiteral("Beta")},
                   "1,3,5"},
        FiltroCase{"Contendo", {"E", "nome", "CONTENDO", "lfa", ""}, "  \"nome\" LIKE :FILTRO_1 ESCAPE ''", {QStringLiteral("%lfa%")},
                   "1,5"},
        FiltroCase{"Iniciado", {"E", "nome", "INICIADO", "Al", ""}, "  \"nome\" LIKE :FILTRO_1 ESCAPE ''", {QStringLiteral("Al%")},
                   "1,5"},
        FiltroCase{"Finalizado", {"E", "nome", "FINALIZADO", "ma", ""}, "  \"nome\" LIKE :FILTRO_1 ESCAPE ''",
                   {QStringLiteral("%ma")}, "3"},
        FiltroCase{"Maior", {"E", "valor", "MAIOR", "20", ""}, "  \"valor\" > :FILTRO_1", {QStringLiteral("20")}, "3"},
        FiltroCase{"MaiorIgual", {"E", "valor", "MAIOR IGUAL", "20", ""}, "  \"valor\" >= :FILTRO_1",
                   {QStringLiteral("20")}, "2,3"},
        // numbers typed with the decimal comma
        FiltroCase{"Menor", {"E", "valor", "MENOR", "10,5", ""}, "  \"valor\" < :FILTRO_1", {QStringLiteral("10.5")}, "5"},
        FiltroCase{"MenorIgual", {"E", "valor", "MENOR IGUAL", "1.010,5", ""}, "  \"valor\" <= :FILTRO_1",
                   {QStringLiteral("1010.5")}, "1,2,3,5"},
        FiltroCase{"EntreDatas", {"E", "data", "ENTRE", "01/01/2026", "31/01/2026"},
                   "  \"data\" BETWEEN :FILTRO_1 AND :FILTRO_2", {QDate(2026, 1, 1), QDate(2026, 1, 31)}, "1,5"},
        FiltroCase{"Dentro", {"E", "id", "DENTRO", "1, 3,'5'", ""}, "  \"id\" IN (:FILTRO_1, :FILTRO_2, :FILTRO_3)",
                   {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}, "1,3,5"},
        FiltroCase{"Nulo", {"E", "nome", "NULO", "", ""}, "  \"nome\" IS NULL ", {}, "4"},
        // a pattern on a number looks at its text
        FiltroCase{"ContendoNumero", {"E", "valor", "CONTENDO", "0,5", ""}, "  \"valor\"::text LIKE :FILTRO_1 ESCAPE ''",
                   {QStringLiteral("%0.5%")}, "1"},
        // typed as every number is: "30.25" is thirty and a quarter, "1.000" a thousand
        FiltroCase{"IgualNumeroComPonto", {"E", "valor", "IGUAL", "30.25", ""}, "  \"valor\" = :FILTRO_1",
                   {QStringLiteral("30.25")}, "3"},
        FiltroCase{"MenorMilhar", {"E", "valor", "MENOR", "1.000", ""}, "  \"valor\" < :FILTRO_1",
                   {QStringLiteral("1000")}, "1,2,3,5"},
        // the field as the criterion names it, written as the data set spells it
        FiltroCase{"CampoSemCaixa", {"E", "NOME", "IGUAL", "Gama", ""}, "  \"nome\" = :FILTRO_1", {QStringLiteral("Gama")},
                   "3"},
        // a quote in a value is just text
        FiltroCase{"Aspas", {"E", "nome", "IGUAL", "x' or '1'='1", ""}, "  \"nome\" = :FILTRO_1",
                   {QStringLiteral("x' or '1'='1")}, ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EntryGrid5, TwoRowsWithOrKeepTheOrderByAfterThem)
{
    Lista w;
    show(w);
    // The second row's "OU" is what becomes OR in front of its condition; the "E" of the first row
    // leaves no trace.
    criterios(*w.Q_Criterio_Filtro2, {{"E", "nome", "IGUAL", "Gama", ""}, {"OU", "nome", "CONTENDO", "lfa", ""}});
    filtra(w);
    EXPECT_EQ(w.sqlLines(), (QStringList{kBase[0], kBase[1], QStringLiteral("WHERE "),
                                         QStringLiteral("  \"nome\" = :FILTRO_1"),
                                         QStringLiteral("OR  \"nome\" LIKE :FILTRO_2 ESCAPE ''"), kBase[2], kBase[3]}));
    // Numbering runs on across the rows, so the second condition binds FILTRO_2.
    EXPECT_EQ(w.MainTable->paramByName(QStringLiteral("FILTRO_2")).value(), QVariant(QStringLiteral("%lfa%")));
    EXPECT_EQ(w.ids(), (QStringList{"1", "3", "5"}));

    // Run again with AND: the earlier filter is replaced, not added to.
    criterios(*w.Q_Criterio_Filtro2, {{"E", "nome", "INICIADO", "Alfa", ""}, {"E", "valor", "MAIOR", "6", ""}});
    filtra(w);
    EXPECT_EQ(w.sqlLines(), (QStringList{kBase[0], kBase[1], QStringLiteral("WHERE "),
                                         QStringLiteral("  \"nome\" LIKE :FILTRO_1 ESCAPE ''"),
                                         QStringLiteral("AND  \"valor\" > :FILTRO_2"), kBase[2], kBase[3]}));
    EXPECT_EQ(w.ids(), QStringList{QStringLiteral("1")});

    // No criteria rows: the filter goes, the query shows every row again.
    criterios(*w.Q_Criterio_Filtro2, {});
    filtra(w);
    // The WHERE marker goes together with the filter, leaving three lines. Code that looks for the
    // marker later has to cope with its absence.
    EXPECT_EQ(w.sqlLines(), (QStringList{kBase[0], kBase[2], kBase[3]}));
    EXPECT_EQ(w.ids(), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(rec.shown.empty());
}

// The query has a parameter of its own, :excluido, whose value must outlive the rewriting of the
// SQL text. The prefix "Al" matches rows 1 and 5; with excluido still 5 only row 1 is left, so a
// lost value would show in the ids.
TEST_F(EntryGrid5, TheFilterKeepsTheQuerysOwnParameters)
{
    Lista w({QStringLiteral("select * from (select id, nome, valor, data from bases_probe where id <> :excluido) t"),
             QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
             QStringLiteral("ORDER BY \"id\"")});
    // Set before show(), since the query is open from then on and needs the value.
    w.MainTable->paramByName(QStringLiteral("excluido")).setAsInteger(5);
    show(w);
    criterios(*w.Q_Criterio_Filtro2, {{"E", "nome", "INICIADO", "Al", ""}});
    filtra(w);
    EXPECT_EQ(w.ids(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(w.MainTable->paramByName(QStringLiteral("excluido")).value().toLongLong(), 5);
}

TEST_F(EntryGrid5, ACriterionOutsideTheQuerysFieldsIsRefused)
{
    Lista w;
    show(w);
    // In turn: a field name that closes its quotes and adds SQL, an expression in place of a
    // field, an empty field, an unknown operator, and an unknown connector. In the last one the
    // first row is valid, which shows that one bad row refuses the whole filter.
    const std::vector<Criterio> bad[] = {
        {{"E", "nome\" = 'x' or \"id", "IGUAL", "1", ""}},
        {{"E", "upper(nome)", "IGUAL", "ALFA", ""}},
        {{"E", "", "IGUAL", "1", ""}},
        {{"E", "nome", "PARECIDO", "1", ""}},
        {{"E", "nome", "IGUAL", "Alfa", ""}, {"XOR", "id", "IGUAL", "1", ""}},
    };
    for (const auto& rows : bad) {
        // The recorder keeps adding messages, so it is emptied to let the size check below count
        // this round alone.
        rec.shown.clear();
        criterios(*w.Q_Criterio_Filtro2, rows);
        filtra(w);
        ASSERT_EQ(rec.shown.size(), 1u);
        EXPECT_EQ(rec.shown[0].text, QStringLiteral("Erro no Critério de Seleção!"));
        EXPECT_EQ(rec.shown[0].kind, dialogs::Kind::Error);
        EXPECT_EQ(rec.shown[0].caption, QStringLiteral("Erro"));
        // A refusal must leave the list as it was: same text, still open, with its five rows.
        EXPECT_EQ(w.sqlLines(), kBase);
        EXPECT_TRUE(w.MainTable->active());
        EXPECT_EQ(w.MainTable->recordCount(), 5);
    }
}

TEST_F(EntryGrid5, AnInvalidDateEndsTheFilterWithItsMessage)
{
    Lista w;
    show(w);
    // A day out of range, an empty value, another date layout and a plain word. Comparing with a
    // list of one text also shows that the general criterion error does not follow the date
    // message.
    for (const char* date : {"32/01/2026", "", "2026-01-10", "hoje"}) {
        rec.shown.clear();
        criterios(*w.Q_Criterio_Filtro2, {{"E", "data", "IGUAL", date, ""}});
        filtra(w);
        EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA")}) << date;
        EXPECT_EQ(w.sqlLines(), kBase);
    }
    // Day and month may have a single digit and the day comes first: this is 1 February. Rows 1
    // and 5, which the January range of "EntreDatas" finds, must stay out.
    criterios(*w.Q_Criterio_Filtro2, {{"E", "data", "MAIOR", "1/2/2026", ""}});
    filtra(w);
    EXPECT_EQ(w.ids(), (QStringList{"2", "3"}));
}

// A backslash in a pattern is an ordinary character, as the search window takes it: a folder
// name is found where it is stored.
TEST_F(EntryGrid5, ABackslashInAPatternIsACharacter)
{
    // The two names differ by the backslash alone, doubled here for C++. If LIKE took it as an
    // escape, \D would mean a plain D and the pattern would find row 81 in place of row 80.
    fiscal::database().exec(QStringLiteral("insert into bases_probe (id, nome) values (80, 'Pasta C:\\Dados\\2026'), "
                                           "(81, 'Pasta C:Dados')"));
    Lista w;
    show(w);
    const std::pair<const char*, const char*> casos[] = {
        {"CONTENDO", "C:\\Dados"}, {"INICIADO", "Pasta C:\\Dados"}, {"FINALIZADO", "C:\\Dados\\2026"}};
    for (const auto& [operador, valor] : casos) {
        SCOPED_TRACE(operador);
        criterios(*w.Q_Criterio_Filtro2, {{"E", "nome", operador, valor, ""}});
        filtra(w);
        EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
        EXPECT_EQ(w.ids(), QStringList{QStringLiteral("80")});
    }
}

TEST_F(EntryGrid5, AFailingTestQueryLeavesTheQueryAndTheTransactionAsTheyWere)
{
    Lista w;
    show(w);
    // The row inserted here is not committed, so it is visible just as long as this transaction
    // lives.
    fiscal::database().startTransaction();
    fiscal::database().exec(QStringLiteral("insert into bases_probe (id, nome) values (70, 'pendente')"));
    // "abc" passes the checks on field and operator and fails when it is compared with a numeric
    // column.
    criterios(*w.Q_Criterio_Filtro2, {{"E", "valor", "MAIOR", "abc", ""}});
    filtra(w);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Erro no Critério de Seleção!")});
    EXPECT_EQ(w.sqlLines(), kBase);
    // In PostgreSQL a failed statement normally blocks its transaction until a rollback. Reading
    // the pending row here proves that the failure was kept apart from the caller's transaction
    // and that its work survived.
    ASSERT_TRUE(fiscal::database().inTransaction());
    EXPECT_EQ(fiscal::database().selectValue(QStringLiteral("select count(*) from bases_probe where id = 70")).toInt(), 1);
    // Takes the pending row 70 away again.
    fiscal::database().rollback();
}

TEST_F(EntryGrid5, CancelLeavesEverythingAndTheRowsAreOfferedAgain)
{
    Lista w;
    show(w);
    criterios(*w.Q_Criterio_Filtro2, {{"E", "nome", "IGUAL", "Beta", ""}});
    filtra(w);
    int rows = 0;
    QString valor;
    // The window's content is read while it is open and checked after it has closed.
    whenModalShown([&](QWidget* d) {
        auto* f = qobject_cast<fiscal::TF_FiltroGlobal2*>(d);
        rows = static_cast<int>(f->linhas().size());
        if (rows > 0)
            valor = f->linhas()[0].DBEdit1->text();
        // Deleting the row before cancelling makes the window's criteria differ from the caller's,
        // so the count of 1 at the end shows that the change was dropped.
        f->DBNavigator1_Delete->click();
        f->B_Cancela->click();
    });
    w.B_Filtro->click();
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(valor, QStringLiteral("Beta"));
    EXPECT_EQ(w.ids(), QStringList{QStringLiteral("2")});
    EXPECT_EQ(w.Q_Criterio_Filtro2->recordCount(), 1); // not copied back on cancel
}

TEST_F(EntryGrid5, CriteriaRowsOfTheFilterWindow)
{
    Lista w;
    show(w);
    criterios(*w.Q_Criterio_Filtro2, {});
    // Filled in while the filter window is open, step by step, and checked once it has closed.
    struct {
        QString conector, campo, operador;
        bool valor1ReadOnly = false, valor2ReadOnly = false;
        QString v1AfterNulo, v2AfterIgual;
        bool v1ReadOnlyNulo = false, v2EditableEntre = false;
        int rows = 0;
    } s;
    whenModalShown([&](QWidget* d) {
        auto* f = qobject_cast<fiscal::TF_FiltroGlobal2*>(d);
        // Inserting into an empty set gives a row with defaults: connector E, the query's first
        // field and the operator IGUAL, which takes one value and so locks the second field.
        f->DBNavigator1_Insert->click();
        ASSERT_EQ(f->linhas().size(), 1u);
        const auto& l = f->linhas()[0];
        s.conector = l.DBComboBox3->currentText();
        s.campo = l.DBComboBox1->currentText();
        s.operador = l.DBComboBox2->currentText();
        s.valor1ReadOnly = l.DBEdit1->isReadOnly();
        s.valor2ReadOnly = l.DBEdit2->isReadOnly();
        QTest::keyClicks(l.DBEdit1, QStringLiteral("10"));
        // ENTRE needs two values and unlocks the second field. Going back to IGUAL must empty it
        // again, or the "20" typed in between would stay behind in the criterion.
        l.DBComboBox2->setCurrentText(QStringLiteral("ENTRE"));
        s.v2EditableEntre = !l.DBEdit2->isReadOnly();
        QTest::keyClicks(l.DBEdit2, QStringLiteral("20"));
        l.DBComboBox2->setCurrentText(QStringLiteral("IGUAL"));
        s.v2AfterIgual = f->Q_Criterio->fieldByName(QStringLiteral("valor2")).asString();
        l.DBComboBox2->setCurrentText(QStringLiteral("NULO"));
        // The stored value and the text on screen are joined, so a single check for empty covers
        // both. NULO takes no value: the "10" typed earlier has to vanish and the field to lock.
        s.v1AfterNulo = f->Q_Criterio->fieldByName(QStringLiteral("valor1")).asString() + l.DBEdit1->text();
        s.v1ReadOnlyNulo = l.DBEdit1->isReadOnly();
        l.DBComboBox1->setCurrentText(QStringLiteral("nome"));
        // Leaving NULO unlocks the first value, otherwise the keys sent next would not arrive.
        l.DBComboBox2->setCurrentText(QStringLiteral("INICIADO"));
        QTest::keyClicks(l.DBEdit1, QStringLiteral("Ga"));
        f->DBNavigator1_Insert->click(); // a second row, taken away again
        s.rows = static_cast<int>(f->linhas().size());
        // Removes the row just inserted, which is the current one; the criterion on nome stays and
        // is the one OK applies.
        f->DBNavigator1_Delete->click();
        f->B_OK->click();
    });
    w.B_Filtro->click();
    EXPECT_EQ(s.conector, QStringLiteral("E"));
    EXPECT_EQ(s.campo, QStringLiteral("id")); // the query's first field
    EXPECT_EQ(s.operador, QStringLiteral("IGUAL"));
    EXPECT_FALSE(s.valor1ReadOnly);
    EXPECT_TRUE(s.valor2ReadOnly);
    EXPECT_TRUE(s.v2EditableEntre);
    EXPECT_EQ(s.v2AfterIgual, QString());
    EXPECT_EQ(s.v1AfterNulo, QString());
    EXPECT_TRUE(s.v1ReadOnlyNulo);
    EXPECT_EQ(s.rows, 2);
    EXPECT_EQ(w.sqlLines()[3], QStringLiteral("  \"nome\" LIKE :FILTRO_1 ESCAPE ''"));
    EXPECT_EQ(w.ids(), QStringList{QStringLiteral("3")});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A text with a NUL cannot be a criterion: the paste is refused with the error window, and the
// value field shows again what the criterion holds, which OK then filters on.
TEST_F(EntryGrid5, ANulPastedIntoAValueIsRefusedAndTheFieldShowsTheCriterion)
{
    Lista w(kBase);
    show(w);
    criterios(*w.Q_Criterio_Filtro2, {{"E", "nome", "IGUAL", "Gama", ""}});
    QString mostrado, guardado;
    QStringList erros;
    whenModalShown([&](QWidget* d) {
        auto* f = qobject_cast<fiscal::TF_FiltroGlobal2*>(d);
        ASSERT_EQ(f->linhas().size(), 1u);
        QLineEdit* valor = f->linhas()[0].DBEdit1;
        valor->setFocus();
        // With the whole text selected, an accepted paste would replace "Gama" completely, so any
        // remnant of it would be noticed.
        valor->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("Be") + QChar(0) + QStringLiteral("ta"));
        valor->paste();
        // The expected error is moved out of errors, which lets the last line of the test demand
        // that nothing else went wrong.
        erros = errors;
        errors.clear();
        mostrado = valor->text();
        guardado = f->Q_Criterio->fieldByName(QStringLiteral("valor1")).asString();
        f->B_OK->click();
    });
    w.B_Filtro->click();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("(NUL)"))) << erros[0].toStdString();
    EXPECT_EQ(mostrado, QStringLiteral("Gama"));
    EXPECT_EQ(guardado, QStringLiteral("Gama"));
    EXPECT_EQ(w.ids(), QStringList{QStringLiteral("3")});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(EntryGrid5, HeaderClicksSortTheQueryBySql)
{
    // Starts without an ORDER BY marker, so the first sort has to add it.
    Lista w({QStringLiteral("select * from (select id, nome, valor, data from bases_probe) t"),
             QStringLiteral("/* Clausula WHERE */")});
    show(w);
    // Two calls in a row: the second replaces the sort of the first, leaving nome as the single
    // key. Called directly, CliqueTitulo writes the column without a direction.
    w.CliqueTitulo(w.grade, 2);
    w.CliqueTitulo(w.grade, 1);
    EXPECT_EQ(w.sqlLines(), (QStringList{QStringLiteral("select * from (select id, nome, valor, data from bases_probe) t"),
                                         QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                         QStringLiteral("ORDER BY \"nome\"")}));
    // Row 4 has a null nome, and PostgreSQL puts nulls last in ascending order.
    EXPECT_EQ(w.ids(), (QStringList{"1", "5", "2", "3", "4"}));

    // The table view: by its current column, ascending, then descending.
    QHeaderView* header = w.grade->view()->horizontalHeader();
    // Clicks the middle of a header section, away from the edges where the mouse would resize the
    // column. The viewport position takes horizontal scrolling into account.
    auto click = [&](int column) {
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    };
    click(2);
    EXPECT_EQ(w.sqlLines().last(), QStringLiteral("ORDER BY \"valor\" ASC"));
    EXPECT_EQ(w.ids(), (QStringList{"5", "1", "2", "3", "4"}));
    // A second click on the same column turns the order round; clicking another column, as below,
    // starts again with ASC.
    click(2);
    EXPECT_EQ(w.sqlLines().last(), QStringLiteral("ORDER BY \"valor\" DESC"));
    EXPECT_EQ(w.ids(), (QStringList{"4", "3", "2", "1", "5"}));
    click(0);
    EXPECT_EQ(w.sqlLines().last(), QStringLiteral("ORDER BY \"id\" ASC"));
    // After five sorts each marker is still there once: rewriting reuses the marker lines and does
    // not pile them up.
    EXPECT_EQ(w.sqlLines().count(QStringLiteral("/* Clausula ORDER BY */")), 1);
    EXPECT_EQ(w.sqlLines().count(QStringLiteral("/* Clausula WHERE */")), 1);

    // Without markers the WHERE marker comes first.
    Lista bare({QStringLiteral("select * from bases_probe")});
    show(bare);
    bare.CliqueTitulo(bare.grade, 0);
    EXPECT_EQ(bare.sqlLines(), (QStringList{QStringLiteral("select * from bases_probe"), QStringLiteral("/* Clausula WHERE */"),
                                            QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"id\"")}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The texts expected for one language number. The titulo is the complete print title, a translated
// word joined to the window's own caption.
struct ListagemCase {
    int language;
    const char* titulo;
    const char* novo;
    const char* localiza;
    const char* erro;
    const char* informacao;
};

class Listagem : public EntryGrid5, public ::testing::WithParamInterface<ListagemCase> {};

TEST_P(Listagem, TitleCaptionsAndMessageCaptionsInTheActiveLanguage)
{
    const ListagemCase& c = GetParam();
    // Chosen before the window is built, so this covers a window that starts in the language and
    // not a switch while it is open.
    fiscal::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(c.language);
    Lista w;
    show(w);
    w.B_Print->click();
    EXPECT_EQ(w.listed, QStringList{QString::fromUtf8(c.titulo)});
    EXPECT_EQ(w.B_Novo->text(), QString::fromUtf8(c.novo));
    EXPECT_EQ(w.B_Localiza->text(), QString::fromUtf8(c.localiza));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lista de Teste")); // the subclass's caption stays
    EXPECT_EQ(w.TituloMensagem(dialogs::Kind::Error), QString::fromUtf8(c.erro));
    EXPECT_EQ(w.TituloMensagem(dialogs::Kind::Information), QString::fromUtf8(c.informacao));
    // A field the query does not have forces the error message, which shows that the filter's
    // dialogs take the translated caption too.
    criterios(*w.Q_Criterio_Filtro2, {{"E", "inexistente", "IGUAL", "1", ""}});
    filtra(w);
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_EQ(rec.shown[0].caption, QString::fromUtf8(c.erro));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Listagem,
    ::testing::Values(ListagemCase{1, "Listagem Lista de Teste", "&Novo", "&Localiza", "Erro", "Informação"},
                      ListagemCase{2, "ListadoLista de Teste", "&Nuevo", "En&contra", "Error", "Informacíon"},
                      ListagemCase{3, "ReportLista de Teste", "&New", "&Find", "Error", "Information"}),
    [](const auto& p) { return std::to_string(p.param.language); });

TEST_F(EntryGrid5, PrintWithoutAGridDoesNothing)
{
    Lista w;
    // The constructor of Lista has set this pointer, so it is cleared to get a window without a
    // grid.
    w.cxGridTV = nullptr;
    show(w);
    w.Imprime1->trigger();
    EXPECT_TRUE(w.listed.isEmpty());
    w.cxGridBandTV = w.grade; // any of the three
    w.Imprime1->trigger();
    EXPECT_EQ(w.listed.size(), 1);
}

TEST_F(EntryGrid5, TheTestQueryHasTheNewTextAndFetchesNothing)
{
    Lista w;
    show(w);
    // Uses the filter window directly, as its test query can be examined only while the object
    // lives. The criteria go into its own Q_Criterio, not into the list's set.
    fiscal::TF_FiltroGlobal2 f(&w);
    criterios(*f.Q_Criterio, {{"E", "nome", "IGUAL", "Beta", ""}, {"OU", "valor", "MAIOR", "1", ""}});
    whenModalShown([&](QWidget*) { f.B_OK->click(); });
    f.Filtro(w.MainTable);
    ASSERT_TRUE(f.OK);
    ASSERT_NE(f.QryTeste, nullptr);
    // The test query carries the real conditions, so the server checks names and types, but not
    // the sort. AND binds tighter than OR, so "1 = 0" holds back just the last condition here; it
    // is LIMIT 0 that guarantees an empty result.
    EXPECT_EQ(f.QryTeste->sql().split(u'\n'),
              (QStringList{kBase[0], kBase[1], QStringLiteral("WHERE "), QStringLiteral("  \"nome\" = :FILTRO_1"),
                           QStringLiteral("OR  \"valor\" > :FILTRO_2"), QStringLiteral("AND 1 = 0"),
                           QStringLiteral("LIMIT 0")}));
    EXPECT_FALSE(f.QryTeste->active());
    EXPECT_TRUE(f.ParametersValues.isEmpty());
    EXPECT_EQ(f.CampoDefault, QStringLiteral("id"));
    EXPECT_EQ(f.Campos, (QStringList{"id", "nome", "valor", "data"}));

    criterios(*f.Q_Criterio, {});
    whenModalShown([&](QWidget*) { f.B_OK->click(); });
    f.Filtro(w.MainTable);
    // Without criteria there is no condition to extend, so the impossible one becomes the WHERE
    // clause itself.
    EXPECT_EQ(f.QryTeste->sql().split(u'\n'), (QStringList{kBase[0], QStringLiteral("WHERE 1 = 0"), QStringLiteral("LIMIT 0")}));
}

// Return must move the focus from the first field to the second without closing the dialog.
// SpeedButton2 ends it with mrOk and a true result, SpeedButton1 with mrCancel and false; the same
// object is run twice.
TEST_F(EntryGrid5, Filter5ClosesWithItsButtonsAndWalksWithEnter)
{
    fiscal::TFilter5 f;
    auto* a = new QLineEdit(f.clientArea());
    auto* b = new QLineEdit(f.clientArea());
    f.clientLayout()->addWidget(a);
    f.clientLayout()->addWidget(b);
    bool moved = false;
    whenModalShown([&](QWidget*) {
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        // Read inside the callback, because the focus leaves these fields when the dialog closes.
        moved = QApplication::focusWidget() == b;
        f.SpeedButton2->click();
    });
    EXPECT_TRUE(f.executa());
    EXPECT_TRUE(moved);
    EXPECT_EQ(f.ModalResult, fiscal::mrOk);
    whenModalShown([&](QWidget*) { f.SpeedButton1->click(); });
    EXPECT_FALSE(f.executa());
    EXPECT_EQ(f.ModalResult, fiscal::mrCancel);
}

// Writes three pictures, the list, the filter window and the filtered list, into the directory
// named by FISCAL_SCREENSHOT_DIR. Without that variable the test is skipped.
TEST_F(EntryGrid5, Screenshot)
{
    const QString dir = qEnvironmentVariable("FISCAL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "FISCAL_SCREENSHOT_DIR not set";
    Lista w;
    w.resize(640, 360);
    show(w);
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QDir(dir).filePath(QStringLiteral("lista.png"))));
    criterios(*w.Q_Criterio_Filtro2, {{"E", "nome", "INICIADO", "Al", ""}, {"OU", "data", "ENTRE", "01/02/2026", "31/03/2026"}});
    whenModalShown([&](QWidget* d) {
        QApplication::processEvents();
        EXPECT_TRUE(d->grab().save(QDir(dir).filePath(QStringLiteral("filtro.png"))));
        qobject_cast<fiscal::TF_FiltroGlobal2*>(d)->B_OK->click();
    });
    w.B_Filtro->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QDir(dir).filePath(QStringLiteral("lista-filtrada.png"))));
}

} // namespace
