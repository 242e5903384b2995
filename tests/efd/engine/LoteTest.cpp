// A child query read ahead for a whole loop answers each parent with exactly the rows its own
// query gives, and declines what it cannot answer, so that the caller runs that one alone.
#include "SqlCatalog.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "efd/engine/Generator.h"
#include "efd/engine/Lote.h"
#include "efd/layouts010/Run010.h"

#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

const QString kNota = QStringLiteral("ID_NOTA_FISCAL");
const QString kItem = QStringLiteral("ID_ITEM_NOTA");

// The rows as texts, the query's own columns only (a batch adds its keys after them).
QString linha(db::Query& q, int colunas)
{
    QStringList campos;
    for (int i = 0; i < colunas; ++i)
        campos << (q.field(i).isNull() ? QStringLiteral("<null>") : q.field(i).rawText());
    return campos.join(u'|');
}

QStringList sozinha(efd::Generator& g, const QString& name, const QVariantMap& extra, int* colunas = nullptr)
{
    db::Query& q = g.open(name, extra);
    if (colunas)
        *colunas = q.fieldCount();
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        out << linha(q, q.fieldCount());
    q.close();
    return out;
}

QStringList doLote(efd::Lote& l, int colunas)
{
    QStringList out;
    for (; l.linhaAtual(); l.q().next())
        out << linha(l.q(), colunas);
    return out;
}

class LoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect();
        // Exits of the demo with more than one item line; while the test runs the first is a
        // model 01 note, whose items also have ISSQN lines (C172).
        db::Query q(*conn, QStringLiteral(
                               "select id_nota_fiscal from tresk_fis.v_nota_saida_icms s "
                               "where s.cod_sit not in ('02', '03', '04', '05') and s.geraregistroitem = 1 and trim(s.modelo) = '55' "
                               "group by 1 having count(*) > 1 order by 1 limit 3"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            notas << q.field(0).value();
        ASSERT_EQ(notas.size(), 3);
        modelo(notas[0], QStringLiteral("01"));
    }
    void TearDown() override
    {
        if (!notas.isEmpty())
            modelo(notas[0], QStringLiteral("55"));
    }
    static void modelo(const QVariant& nota, const QString& codigo)
    {
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.nota_fiscal set id_modelo_documento_efd = "
                                             "(select id_modelo_documento_efd from tresk_fis.modelo_documento_efd "
                                             "where codigo = '%1') where id_nota_fiscal = %2")
                                  .arg(codigo, nota.toString()));
    }
    // The items (C170) of each of the three documents as their query alone gives them, read by a
    // layout 013 run, which the test goes on with.
    efd::Generator& leItensSozinhos()
    {
        gerador = std::make_unique<efd::Generator>(*conn, efd::pastasDoLeiaute010(13));
        deA = sozinha(*gerador, c170, {{kNota, notas[0]}}, &colunas);
        deB = sozinha(*gerador, c170, {{kNota, notas[1]}});
        deC = sozinha(*gerador, c170, {{kNota, notas[2]}});
        return *gerador;
    }
    const QString c170 = QStringLiteral("Q_RegistroC170");
    std::unique_ptr<efd::Generator> gerador;
    QStringList deA, deB, deC;
    int colunas = 0;
    std::unique_ptr<db::Connection> conn;
    QVariantList notas;
};

TEST_F(LoteTest, EachDocumentGetsItsOwnRowsAndWhatItCannotAnswerRunsAlone)
{
    efd::Generator& g = leItensSozinhos();
    const QVariant a = notas[0], b = notas[1], c = notas[2];
    ASSERT_GT(deA.size(), 1);

    // The loop's parents: a document twice, one the loop skips, and one that has no document.
    std::unique_ptr<efd::Lote> l = efd::Lote::porValores(g, c170, kNota, {a, b, a, 0, c});
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->serve({{kNota, a}}));
    EXPECT_EQ(doLote(*l, colunas), deA);
    // The same document asked again is the next parent of that value.
    ASSERT_TRUE(l->serve({{kNota, a}}));
    EXPECT_EQ(doLote(*l, colunas), deA);
    ASSERT_TRUE(l->serve({{kNota, 0}}));
    EXPECT_TRUE(doLote(*l, colunas).isEmpty());
    ASSERT_TRUE(l->serve({{kNota, c}}));
    EXPECT_EQ(doLote(*l, colunas), deC);
    // Behind the stream, another parameter, or a value of no parent: the caller runs it alone.
    EXPECT_FALSE(l->serve({{kNota, b}}));
    EXPECT_FALSE(l->serve({{kNota, a}, {QStringLiteral("CHAVE_TITULO"), 0}}));
    EXPECT_FALSE(l->serve({{kNota, 1}}));
    EXPECT_FALSE(deB.isEmpty() || deC.isEmpty());
}

TEST_F(LoteTest, ChildrenOfABatchFollowTheirParentRow)
{
    efd::Generator g(*conn, efd::pastasDoLeiaute010(13));
    const QString c172 = QStringLiteral("Q_RegistroC172");
    int colunas170 = 0, colunas172 = 0;
    sozinha(g, c170, {{kNota, notas[0]}}, &colunas170);
    std::unique_ptr<efd::Lote> itens = efd::Lote::porValores(g, c170, kNota, notas);
    ASSERT_TRUE(itens);
    std::unique_ptr<efd::Lote> issqn = efd::Lote::porPai(g, c172, *itens, {{kItem, kItem}});
    ASSERT_TRUE(issqn);
    int comIssqn = 0;
    for (const QVariant& nota : notas) {
        ASSERT_TRUE(itens->serve({{kNota, nota}}));
        for (; itens->linhaAtual(); itens->q().next()) {
            const QVariant item = itens->q()[kItem].value();
            const QStringList esperado = sozinha(g, c172, {{kItem, item}}, &colunas172);
            comIssqn += esperado.isEmpty() ? 0 : 1;
            // Another item than the parent's current one is not this batch's to answer.
            EXPECT_FALSE(issqn->serve({{kItem, item.toLongLong() + 1}}));
            ASSERT_TRUE(issqn->serve({{kItem, item}}));
            EXPECT_EQ(doLote(*issqn, colunas172), esperado) << item.toString().toStdString();
        }
    }
    EXPECT_GT(comIssqn, 0);
}

// C141 read for every document by its title's key (C140's, 0 without a title): under each key
// the instalments of that title alone, as its own query gives them.
TEST_F(LoteTest, InstalmentsFollowTheFirstTitleOfEachDocument)
{
    // Two titles of the first document (a model 01 note while the test runs): the key picks one.
    const QVariant comTitulo = notas[0];
    struct Volta {
        ~Volta()
        {
            fiscaltest::adminExec(QStringLiteral("delete from tresk_fin.relacionamento_titulo_receber "
                                                 "where sequencial_titulo_receber in (990001, 990002)"));
            fiscaltest::adminExec(QStringLiteral("delete from tresk_fin.titulo_receber "
                                                 "where sequencial_titulo_receber in (990001, 990002)"));
        }
    } volta;
    fiscaltest::adminExec(QStringLiteral("insert into tresk_fin.titulo_receber (sequencial_titulo_receber, data_vencimento, valor) "
                                         "values (990001, date '2026-02-10', 10.5), (990002, date '2026-03-10', 20)"));
    fiscaltest::adminExec(QStringLiteral("insert into tresk_fin.relacionamento_titulo_receber "
                                         "select distinct s.sequencial_nota, t.k from tresk_fis.v_nota_saida_icms s, "
                                         "(values (990001), (990002)) t(k) where s.id_nota_fiscal = %1")
                              .arg(comTitulo.toString()));
    efd::Generator g(*conn, efd::pastasDoLeiaute010(10));
    const QString c140 = QStringLiteral("Q_RegistroC140"), c141 = QStringLiteral("Q_RegistroC141");
    db::Query& titulos = g.open(c140, {{kNota, comTitulo}});
    ASSERT_FALSE(titulos.isEmpty());
    const QVariant chave = titulos[QStringLiteral("CHAVE")].value();
    titulos.close();

    const QVariantList documentos{comTitulo, notas[1]};
    const QVariantList chaves = efd::chavesDosTitulos(g, documentos);
    ASSERT_EQ(chaves, (QVariantList{chave, QVariant(0)}));
    int colunas = 0;
    const QStringList parcelas = sozinha(g, c141, {{kNota, comTitulo}, {QStringLiteral("CHAVE_TITULO"), chave}}, &colunas);
    std::unique_ptr<efd::Lote> l = efd::Lote::porTuplas(g, c141, {kNota, QStringLiteral("CHAVE_TITULO")},
                             {{documentos[0], chaves[0]}, {documentos[1], chaves[1]}});
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->serve({{kNota, comTitulo}, {QStringLiteral("CHAVE_TITULO"), chave}}));
    EXPECT_EQ(doLote(*l, colunas), parcelas);
    EXPECT_EQ(parcelas.size(), 1);
    ASSERT_TRUE(l->serve({{kNota, notas[1]}, {QStringLiteral("CHAVE_TITULO"), 0}}));
    EXPECT_TRUE(doLote(*l, colunas).isEmpty());
}

// The runs that pick a row's fields by name read a child through the batch as they would read it
// alone: every row of each document or its first (none for a document without rows), and a
// document the batch has not read is asked on its own.
TEST_F(LoteTest, RunsThatPickFieldsReadEachDocumentsRowsFromTheBatch)
{
    efd::Generator& g = leItensSozinhos();
    const QVariant a = notas[0], b = notas[1], c = notas[2];
    ASSERT_GT(deA.size(), 1);
    ASSERT_FALSE(deB.isEmpty() || deC.isEmpty());

    ASSERT_TRUE(g.antecipa(c170, kNota, {a, 0, c}));
    const auto linhas = [&](const QVariant& nota) {
        QStringList out;
        g.linhas(c170, {{kNota, nota}}, [&](db::Query& q) { out << linha(q, colunas); });
        return out;
    };
    EXPECT_EQ(linhas(a), deA);
    EXPECT_EQ(g.primeiraLinha(c170, {{kNota, 0}}), nullptr);
    EXPECT_EQ(linhas(b), deB); // not read ahead: asked alone
    db::Query* primeira = g.primeiraLinha(c170, {{kNota, c}});
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(linha(*primeira, colunas), deC.value(0));
    g.encerraAntecipadas();
}

// A run that reads the period's documents from its own picture of the views gives that text to
// its batches too: a batch of the rewritten query answers each document as the rewritten query
// alone does, not as the views would.
TEST_F(LoteTest, ABatchReadsTheQueryAsTheRunRewritesIt)
{
    const QString c170 = QStringLiteral("Q_RegistroC170");
    const QVariant a = notas[0], b = notas[1];
    // The picture: the two documents' exit rows, the first one's quantities other than the views'.
    conn->exec(QStringLiteral("CREATE TEMP TABLE efd_nota_saida AS SELECT * FROM tresk_fis.v_nota_saida_icms "
                              "WHERE id_nota_fiscal IN (%1, %2)").arg(a.toString(), b.toString()));
    conn->exec(QStringLiteral("CREATE TEMP TABLE efd_nota_entrada AS SELECT * FROM tresk_fis.v_nota_entrada_icms WHERE false"));
    conn->exec(QStringLiteral("UPDATE pg_temp.efd_nota_saida SET quantidade = quantidade + 1 WHERE id_nota_fiscal = %1")
                   .arg(a.toString()));
    struct Volta {
        db::Connection& c;
        ~Volta() { c.exec(QStringLiteral("DROP TABLE IF EXISTS pg_temp.efd_nota_saida, pg_temp.efd_nota_entrada")); }
    } volta{*conn};

    efd::Generator vistas(*conn, efd::pastasDoLeiaute010(13));
    efd::Generator g(*conn, efd::pastasDoLeiaute010(13));
    g.setSqlRewrite(efd::Run010::leSnapshot);
    int colunas = 0;
    const QStringList deA = sozinha(g, c170, {{kNota, a}}, &colunas);
    const QStringList deB = sozinha(g, c170, {{kNota, b}});
    ASSERT_FALSE(deA.isEmpty());
    EXPECT_NE(deA, sozinha(vistas, c170, {{kNota, a}}));
    EXPECT_EQ(deB, sozinha(vistas, c170, {{kNota, b}}));

    std::unique_ptr<efd::Lote> l = efd::Lote::porValores(g, c170, kNota, {a, b});
    ASSERT_TRUE(l);
    ASSERT_TRUE(l->serve({{kNota, a}}));
    EXPECT_EQ(doLote(*l, colunas), deA);
    ASSERT_TRUE(l->serve({{kNota, b}}));
    EXPECT_EQ(doLote(*l, colunas), deB);
    l.reset();

    // The documents C113 refers to may lie outside the period: it keeps reading the views.
    const QString c113 = fiscal::sqlFromLayers(efd::pastasDoLeiaute010(13), QStringLiteral("Q_RegistroC113"));
    EXPECT_EQ(efd::Run010::leSnapshot(QStringLiteral("Q_RegistroC113"), c113), c113);
}

} // namespace

namespace {

// A value as the server reads it bound alone, "<null>" for a null.
QString sozinho(db::Connection& c, const QVariant& v)
{
    const db::Result r = c.exec(QStringLiteral("select cast(:v as text)"), {{QStringLiteral("v"), v}});
    return r.isNull(0, 0) ? QStringLiteral("<null>") : r.text(0, 0);
}

} // namespace

// Many calls' values in one array per parameter reach the statement as each would bound alone:
// quotes, backslashes, braces, commas and the word NULL as written, an empty text null, and as
// texts a column of nulls only is still text (a text function takes it).
TEST(LoteArraysTest, EachValueReadsAsItsOwnParameterWould)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const QList<QVariantList> tuplas{
        {QStringLiteral("Bar \"do Zé\", Ltda"), QVariant()},
        {QStringLiteral("C:\\dados\\{a,b}"), QString()},
        {QStringLiteral("NULL"), QVariant()},
        {QString(), QVariant()},
    };
    QStringList arrays, colunas;
    QVariantMap valores;
    ASSERT_TRUE(efd::emArrays(2, tuplas, arrays, colunas, valores, true));
    const db::Result r = conn->exec(QStringLiteral("select d.%1, substr(d.%2, 1, 3) from unnest(%3) with ordinality "
                                                   "d(%1, %2, efd_ordem) order by d.efd_ordem")
                                        .arg(colunas[0], colunas[1], arrays.join(QStringLiteral(", "))),
                                    valores);
    ASSERT_EQ(r.rows(), tuplas.size());
    for (int i = 0; i < r.rows(); ++i) {
        EXPECT_EQ(r.isNull(i, 0) ? QStringLiteral("<null>") : r.text(i, 0), sozinho(*conn, tuplas[i][0])) << i;
        EXPECT_TRUE(r.isNull(i, 1)) << i;
    }
    // Without the texts' rule a column of nulls only is typed as a number, and a number among
    // texts cannot go in a text array.
    QStringList a2, c2;
    QVariantMap v2;
    ASSERT_TRUE(efd::emArrays(2, tuplas, a2, c2, v2));
    EXPECT_TRUE(a2[1].endsWith(QLatin1String("int4[])")));
    EXPECT_FALSE(efd::emArrays(1, {{QStringLiteral("a")}, {42}}, a2, c2, v2, true));
}
