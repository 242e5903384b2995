#include "DataModule.h"
#include "ModalHelper.h"
#include "ModuleApplication.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "forms/Erro.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DbGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;
using searchtest::quandoModal;

// Six people: a quote, a backslash, accents and two on the same date.
const QString Pessoas = QStringLiteral(
    "select codigo, nome, data from (values "
    "(1, 'Ana Souza', date '2025-01-05'), (2, 'ANAstácio Lima', date '2025-02-10'), (3, 'Bruna', date '2024-12-31'), "
    "(4, 'O''Brien', date '2025-03-15'), (5, 'Mariana', date '2025-01-05'), (6, 'C:\\Dados', date '2024-11-30')"
    ") v(codigo, nome, data)");

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
        // The windows live for the whole module: start every test from the same options.
        fiscal::F_PesquisaGlobal5->RadioMaiuscula->setChecked(true);
        fiscal::F_PesquisaGlobal5->Word_Search->clear();
    }
    void TearDown() override
    {
        if (fiscal::DataModule_Library)
            fiscal::database().detach();
        if (host)
            PQfinish(host);
    }

    static std::vector<int> codigos(db::Query& q, const QString& campo = QStringLiteral("codigo"))
    {
        std::vector<int> out;
        const int atual = q.recNo();
        for (q.first(); !q.eof(); q.next())
            out.push_back(static_cast<int>(q.fieldByName(campo).asInteger()));
        q.setRecNo(atual);
        return out;
    }

    static void escolheCaso(fiscal::TF_PesquisaGlobal5* w, const QString& caso)
    {
        if (caso == QLatin1String("M"))
            w->RadioMaiuscula->setChecked(true);
        else if (caso == QLatin1String("m"))
            w->RadioMinuscula->setChecked(true);
        else
            w->RadioIdentico->setChecked(true);
    }

    PGconn* host = nullptr;
};

struct CasoOperador {
    const char* operador;
    const char* caso; // M upper, m lower, I as typed
    const char* campo;
    const char* palavra;
    const char* filtro; // the filter line
    const char* valor;  // the value bound
    std::vector<int> codigos;
};

TEST_F(SearchTest, EveryOperatorFiltersWithTheWordBound)
{
    const CasoOperador casos[] = {
        {"Iniciado", "M", "nome", "ana", R"(WHERE Upper("nome") LIKE :PALAVRA_PESQUISA ESCAPE '')", "ANA%", {1, 2}},
        {"Finalizado", "M", "nome", " na ", R"(WHERE Upper("nome") LIKE :PALAVRA_PESQUISA ESCAPE '')", "%NA", {3, 5}},
        {"Contendo", "m", "nome", "AN", R"(WHERE Lower("nome") LIKE :PALAVRA_PESQUISA ESCAPE '')", "%an%", {1, 2, 5}},
        {"=", "I", "nome", "Bruna", R"(WHERE "nome" = :PALAVRA_PESQUISA)", "Bruna", {3}},
        {"<", "I", "codigo", "3", R"(WHERE "codigo" < :PALAVRA_PESQUISA)", "3", {1, 2}},
        // upper-cased, a number compares as the text the grid shows
        {"<=", "M", "codigo", "3", R"(WHERE Upper(replace(trim_scale("codigo")::text, '.', ',')) <= :PALAVRA_PESQUISA)", "3",
         {1, 2, 3}},
        // as typed, in the column's own type: a date read day first
        {">", "I", "data", "04/01/2025", R"(WHERE "data" > :PALAVRA_PESQUISA)", "04/01/2025", {1, 2, 4, 5}},
        {">=", "I", "codigo", "5", R"(WHERE "codigo" >= :PALAVRA_PESQUISA)", "5", {5, 6}},
        {"<>", "M", "nome", "bruna", R"(WHERE Upper("nome") <> :PALAVRA_PESQUISA)", "BRUNA", {1, 2, 4, 5, 6}},
        {"Contendo", "M", "nome", "o'b", R"(WHERE Upper("nome") LIKE :PALAVRA_PESQUISA ESCAPE '')", "%O'B%", {4}},
        // a backslash is a character, not LIKE's escape
        {"Iniciado", "M", "nome", "c:\\", R"(WHERE Upper("nome") LIKE :PALAVRA_PESQUISA ESCAPE '')", "C:\\%", {6}},
        {"Finalizado", "m", "data", "/2024",
         R"(WHERE Lower(to_char("data", 'DD/MM/YYYY')) LIKE :PALAVRA_PESQUISA ESCAPE '')", "%/2024", {3, 6}},
        {"Contendo", "I", "codigo", "1", R"(WHERE replace(trim_scale("codigo")::text, '.', ',') LIKE :PALAVRA_PESQUISA ESCAPE '')",
         "%1%", {1}},
        {"Contendo", "M", "nome", "xyz", R"(WHERE Upper("nome") LIKE :PALAVRA_PESQUISA ESCAPE '')", "%XYZ%", {}},
    };
    auto* w = fiscal::F_PesquisaGlobal5;
    for (const CasoOperador& c : casos) {
        SCOPED_TRACE(std::string(c.operador) + " " + c.caso + " " + c.campo + " [" + c.palavra + "]");
        QStringList linhas;
        QVariant valor;
        std::vector<int> vistos;
        bool fechou = false;
        quandoModal([&](QWidget*) {
            w->ComboBox1->setCurrentText(QString::fromUtf8(c.campo));
            w->ComboBox2->setCurrentText(QString::fromUtf8(c.operador));
            escolheCaso(w, QString::fromLatin1(c.caso));
            w->Word_Search->setText(QString::fromUtf8(c.palavra));
            w->B_Localiza->click();
            linhas = w->linhasSql();
            valor = w->Query().paramByName(fiscal::TF_PesquisaGlobal5::ParametroPalavra).value();
            vistos = codigos(w->Query());
            fechou = !w->isVisible();
        });
        const QVariant r = w->Open(Pessoas, 1, 2, 3, fiscal::pgWordSearch);
        ASSERT_EQ(linhas.size(), 6) << linhas.join(u'\n').toStdString();
        EXPECT_EQ(linhas[3], fiscal::TF_PesquisaGlobal5::MarcaWhere);
        EXPECT_EQ(linhas[4].toStdString(), c.filtro);
        EXPECT_EQ(linhas[5], fiscal::TF_PesquisaGlobal5::MarcaOrderBy);
        EXPECT_EQ(valor.toString().toStdString(), c.valor);
        EXPECT_FALSE(linhas[4].contains(QString::fromUtf8(c.palavra).trimmed(), Qt::CaseInsensitive))
            << "the word went into the SQL text";
        EXPECT_EQ(vistos, c.codigos);
        if (c.codigos.size() == 1) {
            // one row: chosen at once
            EXPECT_TRUE(fechou);
            EXPECT_EQ(r, QVariant(qlonglong(c.codigos[0])));
        } else {
            EXPECT_FALSE(fechou);
            EXPECT_FALSE(r.isValid());
        }
        EXPECT_FALSE(w->Query().active()) << "closed between searches";
    }
}

TEST_F(SearchTest, PredicadoTable)
{
    using P = fiscal::TF_PesquisaGlobal5;
    struct Linha {
        const char* operador;
        const char* sql;
        const char* valor;
    } linhas[] = {
        {"Contendo", "LIKE :PALAVRA_PESQUISA ESCAPE ''", "%a'b%"}, {"Iniciado", "LIKE :PALAVRA_PESQUISA ESCAPE ''", "a'b%"},
        {"Finalizado", "LIKE :PALAVRA_PESQUISA ESCAPE ''", "%a'b"}, {"=", "= :PALAVRA_PESQUISA", "a'b"},
        {"<", "< :PALAVRA_PESQUISA", "a'b"},   {"<=", "<= :PALAVRA_PESQUISA", "a'b"},
        {">", "> :PALAVRA_PESQUISA", "a'b"},   {">=", ">= :PALAVRA_PESQUISA", "a'b"},
        {"<>", "<> :PALAVRA_PESQUISA", "a'b"},
    };
    for (const Linha& l : linhas) {
        const P::Comparacao c = P::Predicado(QString::fromLatin1(l.operador), QStringLiteral("a'b"));
        EXPECT_EQ(c.sql.toStdString(), l.sql) << l.operador;
        EXPECT_EQ(c.valor.toStdString(), l.valor) << l.operador;
    }
    EXPECT_EQ(fiscal::F_PesquisaGlobal5->operadores(),
              (QStringList{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}));
}

// A grid filter belongs to the search it narrowed: a new search, or the window opened again over
// the same text, starts with every row, and the single row a search finds is picked as shown.
TEST_F(SearchTest, ANewSearchStartsWithoutTheGridFilterOfTheLast)
{
    auto* w = fiscal::F_PesquisaGlobal5;
    const int nome = 1;
    bool filtradaNaEscolha = true;
    int linhasNaEscolha = 0;
    quandoModal([&](QWidget*) {
        w->Word_Search->setText(QStringLiteral("an"));
        w->B_Localiza->click();
        ASSERT_EQ(w->DBGrid1->rowCount(), 3);
        w->DBGrid1->setFilter(nome, {QStringLiteral("Mariana")});
        ASSERT_EQ(w->DBGrid1->rowCount(), 1);
        // Bruna alone: the filter above would hide her
        w->Word_Search->setText(QStringLiteral("bruna"));
        w->B_Localiza->click();
        filtradaNaEscolha = w->DBGrid1->isFiltered();
        linhasNaEscolha = w->DBGrid1->rowCount();
    });
    EXPECT_EQ(w->Open(Pessoas, 1, 2, 3, fiscal::pgWordSearch), QVariant(qlonglong(3)));
    EXPECT_FALSE(filtradaNaEscolha);
    EXPECT_EQ(linhasNaEscolha, 1);

    // The same text twice: the clerk's filter of the first search is gone in the second.
    quandoModal([&](QWidget*) {
        w->DBGrid1->setFilter(nome, {QStringLiteral("Bruna")});
        w->B_Cancela->click();
    });
    w->Open(Pessoas, 1, 2, 3, fiscal::pgSingle);
    bool filtrada = true;
    int linhas = 0;
    quandoModal([&](QWidget*) {
        filtrada = w->DBGrid1->isFiltered();
        linhas = w->DBGrid1->rowCount();
        w->B_Cancela->click();
    });
    w->Open(Pessoas, 1, 2, 3, fiscal::pgSingle);
    EXPECT_FALSE(filtrada);
    EXPECT_EQ(linhas, 6);
}

TEST_F(SearchTest, ResultFieldCountsFromOneAndEnterConfirms)
{
    auto* w = fiscal::F_PesquisaGlobal5;
    struct Caso {
        int resultField;
        QVariant esperado;
    } casos[] = {{1, qlonglong(3)}, {2, QStringLiteral("Bruna")}, {3, QDate(2024, 12, 31)}};
    for (const Caso& c : casos) {
        quandoModal([&](QWidget*) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(w)); // window shortcuts need the active window
            w->Query().setRecNo(3);
            w->DBGrid1->view()->setFocus();
            QTest::keyClick(w->DBGrid1->view(), Qt::Key_Return); // OK1
        });
        EXPECT_EQ(w->Open(Pessoas, c.resultField, 2, 3, fiscal::pgSingle), c.esperado) << c.resultField;
    }
}

TEST_F(SearchTest, CancelReturnsNullAndEmptyGridConfirmsNull)
{
    auto* w = fiscal::F_PesquisaGlobal5;
    quandoModal([&](QWidget*) { w->B_Cancela->click(); });
    QVariant r = w->Open(Pessoas, 1, 2, 3, fiscal::pgWordSearch);
    EXPECT_FALSE(r.isValid());
    EXPECT_TRUE(r.isNull());

    quandoModal([&](QWidget*) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_Escape); // Cancela1
    });
    EXPECT_FALSE(w->Open(Pessoas, 1, 2, 3, fiscal::pgWordSearch).isValid());

    quandoModal([&](QWidget*) { w->B_OK->click(); });
    r = w->Open(Pessoas + QStringLiteral(" where false"), 1, 2, 3, fiscal::pgWordSearch);
    EXPECT_FALSE(r.isValid()) << "the empty current row gives Null";
}

TEST_F(SearchTest, WordEditSearchesOnEnterAndF3)
{
    auto* w = fiscal::F_PesquisaGlobal5;
    bool localizaSemPalavra = true, localizaComPalavra = false, aberta = false;
    std::vector<int> porEnter, porF3;
    quandoModal([&](QWidget*) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->Word_Search->clear();
        localizaSemPalavra = w->B_Localiza->isEnabled();
        QTest::keyClicks(w->Word_Search, QStringLiteral("an"));
        localizaComPalavra = w->B_Localiza->isEnabled();
        QTest::keyClick(w->Word_Search, Qt::Key_Return); // searches, does not confirm
        aberta = w->isVisible();
        porEnter = codigos(w->Query());
        w->Word_Search->setText(QStringLiteral("ana"));
        w->ComboBox2->setCurrentText(QStringLiteral("Iniciado"));
        QTest::keyClick(w, Qt::Key_F3);
        porF3 = codigos(w->Query());
    });
    EXPECT_FALSE(w->Open(Pessoas, 1, 2, 3, fiscal::pgWordSearch).isValid());
    EXPECT_FALSE(localizaSemPalavra);
    EXPECT_TRUE(localizaComPalavra);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(porEnter, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(porF3, (std::vector<int>{1, 2}));
}

TEST_F(SearchTest, SingleStyleHidesTheFilter)
{
    auto* w = fiscal::F_PesquisaGlobal5;
    bool painel = true, localiza = true, pesquisar = true, gradeFocada = false;
    quandoModal([&](QWidget*) {
        painel = w->Panel1->isVisible();
        localiza = w->B_Localiza->isVisible();
        pesquisar = w->Pesquisar1->isEnabled();
        gradeFocada = w->focusWidget() == w->DBGrid1->view(); // the window's focus, active or not
    });
    w->Open(Pessoas, 1, 2, 3, fiscal::pgSingle);
    EXPECT_FALSE(painel);
    EXPECT_FALSE(localiza);
    EXPECT_FALSE(pesquisar);
    EXPECT_TRUE(gradeFocada);
}

TEST_F(SearchTest, RowidIsHiddenAndMissingFromTheColumnList)
{
    auto* w = fiscal::F_PesquisaGlobal5;
    QStringList campos;
    QString preSelecionado;
    bool rowidVisivel = true;
    int colunaRowid = -2;
    quandoModal([&](QWidget*) {
        for (int i = 0; i < w->ComboBox1->count(); ++i)
            campos << w->ComboBox1->itemText(i);
        preSelecionado = w->ComboBox1->currentText();
        colunaRowid = w->DBGrid1->findColumn(QStringLiteral("rowid"));
        rowidVisivel = colunaRowid >= 0 && !w->DBGrid1->view()->isColumnHidden(colunaRowid);
    });
    // DefaultField 3 counts ROWID: the third field of the query, "nome"
    w->Open(QStringLiteral("select codigo * 10 rowid, codigo, nome from (") + Pessoas + QStringLiteral(") p"), 1, 3, 3,
            fiscal::pgWordSearch);
    EXPECT_EQ(campos, (QStringList{"codigo", "nome"}));
    EXPECT_EQ(preSelecionado, QStringLiteral("nome"));
    EXPECT_EQ(colunaRowid, 0);
    EXPECT_FALSE(rowidVisivel);
}

TEST_F(SearchTest, TitleClicksKeepOneOrderByAndTheFilter)
{
    auto* w = fiscal::F_PesquisaGlobal5;
    QStringList linhas;
    std::vector<int> ordem;
    QVariant valor;
    quandoModal([&](QWidget*) {
        w->ComboBox2->setCurrentText(QStringLiteral("Contendo"));
        w->Word_Search->setText(QStringLiteral("a"));
        w->B_Localiza->click();
        emit w->DBGrid1->titleClicked(1); // nome
        emit w->DBGrid1->titleClicked(2); // data
        linhas = w->linhasSql();
        ordem = codigos(w->Query());
        valor = w->Query().paramByName(fiscal::TF_PesquisaGlobal5::ParametroPalavra).value();
    });
    w->Open(Pessoas, 1, 2, 3, fiscal::pgWordSearch, QStringLiteral("nome"));
    EXPECT_EQ(linhas.filter(QStringLiteral("ORDER BY \"")).size(), 1) << linhas.join(u'\n').toStdString();
    EXPECT_EQ(linhas.last(), QStringLiteral("ORDER BY \"data\""));
    EXPECT_EQ(linhas.filter(fiscal::TF_PesquisaGlobal5::MarcaOrderBy).size(), 1);
    EXPECT_EQ(valor.toString(), QStringLiteral("%A%"));
    // containing "A" upper-cased (O'Brien out), by date: C:\Dados, Bruna, Ana and Mariana, Anastácio
    ASSERT_EQ(ordem.size(), 5u);
    EXPECT_EQ(ordem.front(), 6);
    EXPECT_EQ(ordem[1], 3);
    EXPECT_EQ(ordem.back(), 2);
}

TEST_F(SearchTest, InitialOrderField)
{
    auto* w = fiscal::F_PesquisaGlobal5;
    QStringList linhas;
    std::vector<int> ordem;
    quandoModal([&](QWidget*) {
        linhas = w->linhasSql();
        ordem = codigos(w->Query());
    });
    w->Open(Pessoas, 1, 2, 3, fiscal::pgWordSearch, QStringLiteral("  data "));
    EXPECT_EQ(linhas, (QStringList{"SELECT * FROM (", Pessoas, ") PESQUISA", "/* Clausula WHERE */",
                                   "/* Clausula ORDER BY */", "ORDER BY \"data\""}));
    EXPECT_EQ(ordem.front(), 6);
    EXPECT_EQ(ordem.back(), 4);
}

TEST_F(SearchTest, ErrorsOfTheSqlRaiseBeforeTheWindowShows)
{
    bool mostrou = false;
    quandoModal([&](QWidget* w) { mostrou = w == fiscal::F_PesquisaGlobal5; }, 300);
    EXPECT_THROW(fiscal::F_PesquisaGlobal5->Open(QStringLiteral("select nao_existe from tresk.config_tresk"), 1, 1, 3,
                                                 fiscal::pgWordSearch),
                 db::Error);
    QTest::qWait(400);
    EXPECT_FALSE(mostrou);
}

TEST_F(SearchTest, AWordThatIsNoNumberReachesTheErrorWindow)
{
    // "=" as typed on a number column: the database refuses the text, the window stays
    auto* w = fiscal::F_PesquisaGlobal5;
    QString memo;
    bool aberta = false;
    quandoModal([&](QWidget*) {
        w->ComboBox1->setCurrentText(QStringLiteral("codigo"));
        w->ComboBox2->setCurrentText(QStringLiteral("="));
        w->RadioIdentico->setChecked(true);
        w->Word_Search->setText(QStringLiteral("abc"));
        quandoModal([&](QWidget* erro) {
            if (erro == fiscal::F_Erro)
                memo = fiscal::F_Erro->Memo1->toPlainText();
        });
        w->B_Localiza->click();
        aberta = w->isVisible();
    });
    w->Open(Pessoas, 1, 2, 3, fiscal::pgWordSearch);
    w->RadioMaiuscula->setChecked(true);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(memo, QStringLiteral("Valor numérico inválido: abc."));
}

TEST_F(SearchTest, GlobalSearch2)
{
    auto* w = fiscal::F_PesquisaGlobal2;
    EXPECT_EQ(w->operadores(), (QStringList{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
    bool pesquisaHabilitada = false, aberta = false, rowidVisivel = false;
    QString operador;
    std::vector<int> vistos;
    quandoModal([&](QWidget*) {
        w->Word_Search->clear();
        pesquisaHabilitada = w->B_Pesquisa->isEnabled() && w->B_Pesquisa->objectName() == QLatin1String("B_Pesquisa");
        operador = w->ComboBox2->currentText();
        const int c = w->DBGrid1->findColumn(QStringLiteral("rowid"));
        rowidVisivel = c >= 0 && !w->DBGrid1->view()->isColumnHidden(c);
        w->Word_Search->setText(QStringLiteral("bru"));
        w->B_Pesquisa->click();
        aberta = w->isVisible(); // one row, but no automatic choice
        vistos = codigos(w->Query());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->DBGrid1->view()->setFocus();
        QTest::keyClick(w->DBGrid1->view(), Qt::Key_Return);
    });
    const QVariant r = w->Open(QStringLiteral("select codigo rowid, codigo, nome from (") + Pessoas + QStringLiteral(") p"), 2,
                               3, 1, fiscal::pgWordSearch);
    EXPECT_TRUE(pesquisaHabilitada);
    EXPECT_EQ(operador, QStringLiteral("Contendo"));
    EXPECT_TRUE(rowidVisivel);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(vistos, std::vector<int>{3});
    EXPECT_EQ(r, QVariant(qlonglong(3)));
}

TEST_F(SearchTest, OlderSearchBindsWordSearchAndReturnsTheRow)
{
    auto* w = fiscal::F_PesquisaGlobal;
    w->Query().setSql(QStringLiteral("select * from (") + Pessoas + QStringLiteral(") p where upper(nome) like :WordSearch"));
    w->ResultField = 1; // counted from 0: nome
    w->WordSearch = true;
    std::vector<int> todos, iniciados;
    QVariant valor;
    quandoModal([&](QWidget*) {
        todos = codigos(w->Query());
        w->RadioIniciado->setChecked(true);
        w->Word_Search->setText(QStringLiteral(" ana "));
        w->B_Pesquisa->click();
        valor = w->Query().paramByName(QStringLiteral("WordSearch")).value();
        iniciados = codigos(w->Query());
        w->Query().last();
        w->B_OK->click();
    });
    const QVariant r = w->Open();
    EXPECT_EQ(todos.size(), 6u) << "the first opening lists every row";
    EXPECT_EQ(valor.toString(), QStringLiteral("ANA%"));
    EXPECT_EQ(iniciados, (std::vector<int>{1, 2}));
    EXPECT_EQ(r, QVariant(QStringLiteral("ANAstácio Lima")));
    EXPECT_EQ(w->GetResults(1), QVariant(qlonglong(2)));
    EXPECT_EQ(w->GetResults(3), QVariant(QDate(2025, 2, 10)));
    EXPECT_FALSE(w->GetResults(4).isValid());

    quandoModal([&](QWidget*) { w->B_Cancela->click(); });
    EXPECT_FALSE(w->Open().isValid());
}

TEST(OlderSearchTitleSort, AlternatesAscendingAndDescending)
{
    using fiscal::TF_PesquisaGlobal;
    const QString base = QStringLiteral("select * from t where a = :WordSearch");
    const QString asc = TF_PesquisaGlobal::TextoOrdenado(base, QStringLiteral("nome"));
    EXPECT_EQ(asc, QStringLiteral("select * from t  where a = :WordSearch order by \"nome\" ASC /* ORDER ASC */"));
    // the part before "where" keeps the blank in front of it, so blanks pile up there
    const QString desc = TF_PesquisaGlobal::TextoOrdenado(asc, QStringLiteral("nome"));
    EXPECT_EQ(desc, QStringLiteral("select * from t   where a = :WordSearch order by \"nome\" DESC /* ORDER DESC */"));
    const QString asc2 = TF_PesquisaGlobal::TextoOrdenado(desc, QStringLiteral("nome"));
    EXPECT_TRUE(asc2.endsWith(QStringLiteral(" where a = :WordSearch order by \"nome\" ASC /* ORDER ASC */")))
        << asc2.toStdString();
    EXPECT_EQ(asc2.count(QStringLiteral("order by")), 1);
    // another column starts ascending; no condition, no where
    EXPECT_EQ(TF_PesquisaGlobal::TextoOrdenado(QStringLiteral("select * from t ORDER BY x"), QStringLiteral("data")),
              QStringLiteral("select * from t  order by \"data\" ASC /* ORDER ASC */"));
}

TEST_F(SearchTest, OlderSearchTitleSortFailureRestoresTheText)
{
    auto* w = fiscal::F_PesquisaGlobal;
    // an order after LIMIT is a syntax error: the old text comes back
    const QString sql = QStringLiteral("select * from (") + Pessoas + QStringLiteral(") p where nome like :WordSearch limit 3");
    w->Query().setSql(sql);
    w->WordSearch = false;
    dialogs::RecordingService dialogs;
    QString depois;
    bool aberta = false;
    quandoModal([&](QWidget*) {
        emit w->DBGrid1->titleClicked(1);
        depois = w->Query().sql();
        aberta = w->Query().active();
    });
    w->Open();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Erro no filtro!")});
    EXPECT_EQ(depois, sql);
    EXPECT_TRUE(aberta);
}

// ---- multi-select --------------------------------------------------------------------------

const QString Produtos = QStringLiteral(
    "select 0 sel, codigo, descricao, ativo from (values (10, 'Parafuso', 1), (20, 'Porca', 1), (30, 'Arruela', 0), "
    "(40, 'Prego', 1)) v(codigo, descricao, ativo)");

TEST_F(SearchTest, MultiSelectReturnsTheSelectedValues)
{
    auto* w = fiscal::F_PesquisaGlobal5Report;
    w->parametrosPesquisa.Sql = Produtos;
    w->parametrosPesquisa.utilizaMultiplasSelecao = true;
    w->parametrosPesquisa.ResultField = 1; // from 0: codigo
    std::vector<int> ativos, todos;
    QStringList combo;
    bool painelAtivo = false, painelMultipla = false, arruelaVermelha = false;
    quandoModal([&](QWidget*) {
        QTest::qWait(50); // the search the window runs when shown
        ativos = codigos(w->Query());
        w->chkInativos->click(); // both: every row
        todos = codigos(w->Query());
        for (int i = 0; i < w->ComboBox1->count(); ++i)
            combo << w->ComboBox1->itemText(i);
        painelAtivo = w->pnlAtivo->isVisible();
        painelMultipla = w->pnlMultiplasSelecao->isVisible();
        arruelaVermelha = w->linhaInativa(2);
        w->b_SelecionarTodos->click();
        w->grab().save(QDir::current().absoluteFilePath(QStringLiteral("pesquisa_global5report.png")));
        w->Query().setRecNo(2);
        w->b_InverterSelecao->click(); // all off ...
        w->Query().first();
        w->Query().edit();
        w->Query().fieldByName(QStringLiteral("sel")).setAsInteger(1);
        w->Query().post();
        w->Query().setRecNo(3);
        w->Query().edit();
        w->Query().fieldByName(QStringLiteral("sel")).setAsInteger(1);
        w->Query().post();
        w->B_OK->click();
    });
    const std::optional<QStringList> r = w->Open();
    EXPECT_EQ(ativos, (std::vector<int>{10, 20, 40}));
    EXPECT_EQ(todos, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(combo, (QStringList{"codigo", "descricao"}));
    EXPECT_TRUE(painelAtivo);
    EXPECT_TRUE(painelMultipla);
    EXPECT_TRUE(arruelaVermelha);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, (QStringList{"10", "30"}));
    EXPECT_FALSE(w->parametrosPesquisa.utilizaMultiplasSelecao) << "defaults again after Open";
    EXPECT_TRUE(w->parametrosPesquisa.Sql.isEmpty());
}

TEST_F(SearchTest, MultiSelectSingleRowCancelAndNoSituation)
{
    auto* w = fiscal::F_PesquisaGlobal5Report;
    // a filter that finds one row chooses it: every field of it
    w->parametrosPesquisa.Sql = Produtos;
    w->parametrosPesquisa.utilizaMultiplasSelecao = true;
    quandoModal([&](QWidget*) {
        QTest::qWait(50);
        w->Word_Search->setText(QStringLiteral("porca"));
        w->B_Localiza->click();
    });
    std::optional<QStringList> r = w->Open();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, (QStringList{"0", "20", "Porca", "1"}));

    w->parametrosPesquisa.Sql = Produtos;
    w->Word_Search->clear(); // the word stays in the window between searches
    dialogs::RecordingService dialogs;
    quandoModal([&](QWidget*) {
        QTest::qWait(50);
        w->chkAtivos->click(); // neither box
        w->B_Cancela->click();
    });
    r = w->Open();
    EXPECT_FALSE(r.has_value());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !")});

    // without multiple selection: the current row, every field
    w->parametrosPesquisa.Sql = QStringLiteral("select codigo, descricao from (values (10, 'Parafuso'), (20, 'Porca')) v(codigo, descricao)");
    quandoModal([&](QWidget*) {
        QTest::qWait(50);
        w->Query().setRecNo(2);
        w->B_OK->click();
    });
    r = w->Open();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, (QStringList{"20", "Porca"}));
}

TEST_F(SearchTest, MultiSelectErrorsAreReportedNotSwallowed)
{
    auto* w = fiscal::F_PesquisaGlobal5Report;
    w->parametrosPesquisa.Sql = QStringLiteral("select nao_existe from tresk.config_tresk");
    w->parametrosPesquisa.utilizaMultiplasSelecao = true;
    EXPECT_THROW(w->Open(), db::Error);
    EXPECT_FALSE(w->parametrosPesquisa.utilizaMultiplasSelecao);

    // through a window's handler the error window shows it
    w->parametrosPesquisa.Sql = QStringLiteral("select nao_existe from tresk.config_tresk");
    QString memo;
    quandoModal([&](QWidget* j) {
        if (j == fiscal::F_Erro)
            memo = fiscal::F_Erro->sMensagemTecnica;
    });
    fiscal::guarded(nullptr, [w] { w->Open(); });
    EXPECT_TRUE(memo.contains(QStringLiteral("nao_existe"))) << memo.toStdString();
}

TEST_F(SearchTest, SearchWindowPicture)
{
    auto* w = fiscal::F_PesquisaGlobal5;
    const QString arquivo = QDir::current().absoluteFilePath(QStringLiteral("pesquisa_global5.png"));
    bool salvou = false;
    quandoModal([&](QWidget*) {
        w->Word_Search->setText(QStringLiteral("an"));
        w->B_Localiza->click();
        QTest::qWait(50);
        salvou = w->grab().save(arquivo);
    });
    w->Open(Pessoas, 1, 2, 3, fiscal::pgWordSearch);
    EXPECT_TRUE(salvou) << arquivo.toStdString();
    std::printf("search window picture: %s\n", qPrintable(arquivo));
}

} // namespace
