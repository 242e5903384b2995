// The period-wide forms of the C100 family's hot queries (Q_Registro*Periodo) give, for every
// document of the period's C100 list and in the list's order, exactly the rows that the
// per-document query gives for that document alone. Checked on demo months of every company,
// each with entries and exits, cancelled documents, NFC-e, observations and ST items.

#include "SqlCatalog.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "efd/engine/PeriodSnapshot.h"

#include <QDate>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

QString rowText(db::Query& q)
{
    QStringList cells;
    for (int c = 0; c < q.fieldCount(); ++c)
        if (q.field(c).fieldName().compare(QLatin1String("efd_ordem"), Qt::CaseInsensitive) != 0
            && q.field(c).fieldName().compare(QLatin1String("efd_linha"), Qt::CaseInsensitive) != 0)
            cells << (q.field(c).isNull() ? QStringLiteral("<null>") : q.field(c).rawText());
    return cells.join(u'|');
}

// The period's C100 list of a company, as the run keeps it in pg_temp.efd_c100, over the
// period's snapshot of the document views that the run takes first; its size.
int listaC100(db::Connection* conn, int empresa, const QDate& inicio)
{
    efd::takePeriodSnapshot(*conn, empresa, inicio, inicio.addMonths(1).addDays(-1));
    conn->exec(QStringLiteral("DROP TABLE IF EXISTS pg_temp.efd_c100"));
    db::Query lista(*conn, QStringLiteral("CREATE TEMP TABLE efd_c100 AS SELECT q.*, row_number() over () efd_ordem "
                                          "FROM (\n")
                               + fiscal::sqlText(QStringLiteral("efd/current/019/Q_RegistroC100.sql"))
                               + QStringLiteral("\n) q"));
    lista.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(empresa);
    lista.paramByName(QStringLiteral("data_inicial")).setAsDate(inicio);
    lista.paramByName(QStringLiteral("data_final")).setAsDate(inicio.addMonths(1).addDays(-1));
    return lista.execSql();
}

// C197 under the C195 lines that ask for it (a document's first line and every later one of a
// CAT 66 or energy adjustment), for the C100 list in pg_temp.efd_c100: the period form's rows
// and the per-document query's, each after its C195 line's number.
std::pair<QStringList, QStringList> linhasC197(db::Connection* conn)
{
    conn->exec(QStringLiteral("DROP TABLE IF EXISTS pg_temp.efd_c195"));
    conn->exec(QStringLiteral("CREATE TEMP TABLE efd_c195 AS SELECT q.*, row_number() over () efd_linha FROM (\n")
               + fiscal::sqlText(QStringLiteral("efd/current/019/Q_RegistroC195Periodo.sql")) + QStringLiteral("\n) q"));
    db::Query linhas(*conn, QStringLiteral("select * from pg_temp.efd_c195 order by efd_linha"));
    linhas.open();
    db::Query ajustes(*conn, fiscal::sqlText(QStringLiteral("efd/current/019/Q_RegistroC197.sql")));
    ajustes.prepared = true;
    QStringList esperadas;
    QString anterior;
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        const QString ordem = linhas[QStringLiteral("efd_ordem")].rawText();
        const bool primeira = ordem != anterior;
        anterior = ordem;
        if (!primeira && linhas[QStringLiteral("id_observacao_fiscal_ajuste")].asFloat() <= 0)
            continue;
        ajustes.close();
        ajustes.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(linhas[QStringLiteral("id_nota_fiscal")].value());
        ajustes.paramByName(QStringLiteral("ID_OBSERVACAO_LIVRO"))
            .setValue(linhas[QStringLiteral("id_observacao_fiscal_ajuste")].value());
        ajustes.paramByName(QStringLiteral("GERA_CREDITO_PRESUMIDO_C197")).setAsInteger(1);
        ajustes.paramByName(QStringLiteral("GERA_PRESUMIDO_SAIDAS_C197")).setAsInteger(1);
        ajustes.open();
        for (ajustes.first(); !ajustes.eof(); ajustes.next())
            esperadas << linhas[QStringLiteral("efd_linha")].rawText() + u'>' + rowText(ajustes);
    }
    db::Query periodo(*conn, fiscal::sqlText(QStringLiteral("efd/current/019/Q_RegistroC197Periodo.sql")));
    periodo.paramByName(QStringLiteral("GERA_CREDITO_PRESUMIDO_C197")).setAsInteger(1);
    periodo.paramByName(QStringLiteral("GERA_PRESUMIDO_SAIDAS_C197")).setAsInteger(1);
    periodo.open();
    QStringList obtidas;
    for (periodo.first(); !periodo.eof(); periodo.next())
        obtidas << periodo[QStringLiteral("efd_linha")].rawText() + u'>' + rowText(periodo);
    return {obtidas, esperadas};
}

TEST(PeriodoTest, PeriodWideRowsAreThePerDocumentRowsInListOrder)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    struct Month {
        int empresa;
        QDate inicio;
    } months[] = {{1, QDate(2025, 3, 1)}, {3, QDate(2025, 3, 1)}, {4, QDate(2024, 12, 1)}, {2, QDate(2025, 6, 1)},
                  {3, QDate(2026, 8, 1)}};
    const char* records[] = {"C101", "C110", "C113", "C114", "C115", "C116", "C120", "C130",
                             "C140", "C160", "C170", "C190", "C195"};
    QSet<QString> seen; // families with rows in some month
    for (const Month& m : months) {
        ASSERT_GT(listaC100(conn.get(), m.empresa, m.inicio), 5) << m.empresa;

        db::Query docs(*conn, QStringLiteral("select id_nota_fiscal from pg_temp.efd_c100 order by efd_ordem"));
        docs.open();
        for (const char* r : records) {
            const QString rec = QString::fromLatin1(r);
            db::Query one(*conn, fiscal::sqlText(QStringLiteral("efd/current/019/Q_Registro%1.sql").arg(rec)));
            one.prepared = true;
            QStringList expected;
            for (docs.first(); !docs.eof(); docs.next()) {
                one.close();
                one.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(docs.field(0).value());
                one.open();
                for (one.first(); !one.eof(); one.next())
                    expected << rowText(one);
            }
            db::Query all(*conn, fiscal::sqlText(QStringLiteral("efd/current/019/Q_Registro%1Periodo.sql").arg(rec)));
            all.fetchRows = 7; // several blocks
            all.open();
            QStringList got;
            for (all.first(); !all.eof(); all.next())
                got << rowText(all);
            EXPECT_EQ(got, expected) << rec.toStdString() << " of company " << m.empresa;
            if (!expected.isEmpty())
                seen << rec;
        }

        // C141 lists every title's instalments; the run keeps those of the title C140 names.
        db::Query titulos(*conn, fiscal::sqlText(QStringLiteral("efd/current/019/Q_RegistroC140Periodo.sql")));
        titulos.open();
        QSet<QString> pares; // efd_ordem|chave
        for (titulos.first(); !titulos.eof(); titulos.next())
            pares << titulos[QStringLiteral("efd_ordem")].rawText() + u'|' + titulos[QStringLiteral("chave")].rawText();
        db::Query uma(*conn, fiscal::sqlText(QStringLiteral("efd/current/019/Q_RegistroC141.sql")));
        db::Query lista2(*conn, QStringLiteral("select efd_ordem, id_nota_fiscal, data_documento from pg_temp.efd_c100 "
                                               "order by efd_ordem"));
        lista2.open();
        QStringList expected;
        for (titulos.first(); !titulos.eof(); titulos.next()) {
            lista2.locate(QStringLiteral("efd_ordem"), titulos[QStringLiteral("efd_ordem")].value());
            uma.close();
            uma.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(lista2[QStringLiteral("id_nota_fiscal")].value());
            uma.paramByName(QStringLiteral("data_doc")).setValue(lista2[QStringLiteral("data_documento")].value());
            uma.paramByName(QStringLiteral("CHAVE_TITULO")).setValue(titulos[QStringLiteral("chave")].value());
            uma.open();
            for (uma.first(); !uma.eof(); uma.next())
                expected << rowText(uma);
        }
        db::Query todas(*conn, fiscal::sqlText(QStringLiteral("efd/current/019/Q_RegistroC141Periodo.sql")));
        todas.open();
        QStringList got;
        for (todas.first(); !todas.eof(); todas.next())
            if (pares.contains(todas[QStringLiteral("efd_ordem")].rawText() + u'|' + todas[QStringLiteral("chave_titulo")].rawText()))
                got << rowText(todas);
        EXPECT_EQ(got, expected) << "C141 of company " << m.empresa;
        if (!expected.isEmpty())
            seen << QStringLiteral("C141");

        // C197 under the C195 lines that ask for it.
        const auto [obtidas, esperadas] = linhasC197(conn.get());
        EXPECT_EQ(obtidas, esperadas) << "C197 of company " << m.empresa;
        if (!esperadas.isEmpty())
            seen << QStringLiteral("C197");
    }
    // The demo has no model 01/04 documents: FixtureMonthOfComplements writes C120, C140, C141,
    // C160 and C172 through the run by hand.
    for (const char* r : {"C101", "C110", "C113", "C170", "C190", "C195", "C197"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(r))) << r << ": no demo month has rows";
}

// The presumed credits and ICMS reliefs of items, which no demo document carries, on the demo's
// August 2026 of company 3 (two exits with FUNDERSUL, an entry, each with an observation): per
// adjustment code, rate and C195 line, the summed base and amount, cut to two decimals.
TEST(PeriodoTest, PresumedCreditsAndReliefsOfTheItems)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->startTransaction(); // the demo rows change for this test alone
    conn->exec(QStringLiteral(R"SQL(
update tresk_nfe.item_nota i
   set cod_ajuste_icms_desonerado = x.cod_deson, base_calculo_desoneracao_icms = x.base_deson,
       aliquota_desoneracao_icms = x.aliq_deson, valor_desoneracao_icms = x.valor_deson,
       cod_ajuste_credito_presumido = x.cod_pres, cod_ajuste_difal = x.cod_difal,
       base_credito_presumido = x.base_pres, aliquota_credito_presumido = x.aliq_pres,
       valor_credito_presumido = x.valor_pres
  from (values
        -- the entry: relief of both items under one code and rate, presumed credit of the second
        (1601021, 'MS10000090', 200.00, 17.00, 34.00, null, null, null, null, null),
        (1601022, 'MS10000090', 100.00, 17.00, 17.005, null, 'MS20000010', 100.00, 2.00, 2.00),
        -- the exits: relief and presumed credit of the first, presumed credit of the second
        (1600021, 'MS10000020', 800.00, 12.00, 96.00, 'MS20000001', null, 800.00, 3.00, 24.00),
        (1600031, null, null, null, null, 'MS20000001', null, 1000.00, 3.00, 30.009)
       ) x(id, cod_deson, base_deson, aliq_deson, valor_deson, cod_pres, cod_difal, base_pres, aliq_pres, valor_pres)
 where i.id_item_nota = x.id
)SQL"));
    ASSERT_GT(listaC100(conn.get(), 3, QDate(2026, 8, 1)), 5);
    const auto [obtidas, esperadas] = linhasC197(conn.get());
    EXPECT_EQ(obtidas, esperadas);
    QStringList semLinha; // the rows without their C195 line's number
    for (const QString& l : obtidas)
        semLinha << l.section(u'>', 1);
    for (const char* l : {"C197|MS10000090|ICMS DESONERADO| |300,00|17,00|51,00|0,00",
                          "C197|MS20000010|CRÉDITO PRESUMIDO| |100,00|2,00|2,00|0,00",
                          "C197|MS10000020|ICMS DESONERADO| |800,00|12,00|96,00|0,00",
                          "C197|MS20000001|CRÉDITO PRESUMIDO| |800,00|3,00|24,00|0,00",
                          "C197|MS20000001|CRÉDITO PRESUMIDO| |1000,00|3,00|30,00|0,00"})
        EXPECT_EQ(semLinha.count(QString::fromUtf8(l)), 1) << l << "\n" << semLinha.join(u'\n').toStdString();
    conn->rollback();
}

} // namespace
