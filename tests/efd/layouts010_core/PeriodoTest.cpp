// The period-wide C130, C170, C172, C190 and C191 of layouts 010 to 016 give, for every document
// of the layout's C100 list and in the list's order, exactly the rows of the layout's
// per-document queries (C172 for each item of C170, C191 for each C190 line), as the run reads
// them from the period's snapshot; the documents C110, C113 and C195 are asked for hold every
// one they have rows for. Checked on demo months, one exit item changed so that the layouts'
// rules show: amounts of three decimals (016 rounds them, the others cut them), an account
// (written from 013 on) and an NFC-e among the exits; the items of the August documents carry a
// poverty fund (two of an exit at two rates), two of its exits withholdings and one an observation.

#include "../LinhasDoPeriodo.h"
#include "SqlCatalog.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "efd/engine/PeriodSnapshot.h"
#include "efd/layouts010/Run010.h"

#include <QDate>
#include <gtest/gtest.h>

#include <functional>

namespace {

using fiscaltest::TestDatabase;

// A query of the layout as its run sends it.
QString sqlDe(int leiaute, const QString& name)
{
    return efd::Run010::leSnapshot(name, fiscal::sqlFromLayers(efd::pastasDoLeiaute010(leiaute), name));
}

// The rows of both forms of a family for the month, each after its document's place in the list.
struct Linhas {
    QStringList periodo, porDocumento;
};

// The layout's query `name` run for each document of the list in its order, `cada` given the
// document's place and the query open on its rows.
void porDocumento(db::Connection& conn, int leiaute, const QString& name,
                  const std::function<void(const QString&, db::Query&)>& cada)
{
    db::Query docs(conn, QStringLiteral("select efd_ordem, id_nota_fiscal from pg_temp.efd_c100 order by efd_ordem"));
    docs.open();
    db::Query um(conn, sqlDe(leiaute, name));
    um.prepared = true;
    for (docs.first(); !docs.eof(); docs.next()) {
        um.close();
        um.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(docs.field(1).value());
        um.open();
        cada(docs.field(0).rawText(), um);
    }
}

// A family asked once per document.
Linhas linhasDe(db::Connection& conn, int leiaute, const QString& name)
{
    Linhas l;
    porDocumento(conn, leiaute, name, [&](const QString& ordem, db::Query& um) {
        for (um.first(); !um.eof(); um.next())
            l.porDocumento << ordem + u'>' + efdtest::linhaSemOrdem(um);
    });
    db::Query todos(conn, sqlDe(leiaute, name + QStringLiteral("Periodo")));
    todos.fetchRows = 7; // several blocks
    todos.open();
    for (todos.first(); !todos.eof(); todos.next())
        l.periodo << todos[QStringLiteral("efd_ordem")].rawText() + u'>' + efdtest::linhaSemOrdem(todos);
    return l;
}

// C172 as the loop asks it, under each item of C170 (the items as "place>id" keys): the
// per-item query's first row, and the stream's row of that item.
Linhas linhasC172(db::Connection& conn, int leiaute, const QStringList& itens)
{
    Linhas l;
    db::Query um(conn, sqlDe(leiaute, QStringLiteral("Q_RegistroC172")));
    um.prepared = true;
    for (const QString& item : itens) {
        um.close();
        um.paramByName(QStringLiteral("ID_ITEM_NOTA")).setValue(item.section(u'>', 1));
        um.open();
        if (!um.isEmpty())
            l.porDocumento << item + u'>' + efdtest::linhaSemOrdem(um);
    }
    db::Query todos(conn, sqlDe(leiaute, QStringLiteral("Q_RegistroC172Periodo")));
    todos.open();
    for (todos.first(); !todos.eof(); todos.next()) {
        const QString item = todos[QStringLiteral("efd_ordem")].rawText() + u'>' + todos[QStringLiteral("id_item_nota")].rawText();
        if (itens.contains(item)) // the stream holds every model 01 exit item
            l.periodo << item + u'>' + efdtest::linhaSemOrdem(todos).section(u'|', 0, 3);
    }
    return l;
}

// C191 as the loop asks it, under each line of the run's numbered C190 list (pg_temp.efd_c190,
// made here as the run makes it): the per-line query with the line's group, and the stream's rows
// of that line ("line>" keys).
Linhas linhasC191(db::Connection& conn, int leiaute)
{
    conn.exec(QStringLiteral("DROP TABLE IF EXISTS pg_temp.efd_c190"));
    conn.exec(QStringLiteral("CREATE TEMP TABLE efd_c190 AS SELECT q.*, row_number() over () efd_linha FROM (\n")
              + sqlDe(leiaute, QStringLiteral("Q_RegistroC190Periodo")) + QStringLiteral("\n) q"));
    Linhas l;
    db::Query grupos(conn, QStringLiteral("select g.efd_linha, d.id_nota_fiscal, g.grupo_cst_icms, g.grupo_cfop, g.grupo_aliquota_icms "
                                          "from pg_temp.efd_c190 g join pg_temp.efd_c100 d on d.efd_ordem = g.efd_ordem "
                                          "order by g.efd_linha"));
    grupos.open();
    db::Query um(conn, sqlDe(leiaute, QStringLiteral("Q_RegistroC191")));
    um.prepared = true;
    const auto texto = [](const db::Field& f) { return f.isNull() ? QVariant() : QVariant(f.rawText()); };
    for (grupos.first(); !grupos.eof(); grupos.next()) {
        um.close();
        um.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(grupos.field(1).value());
        um.paramByName(QStringLiteral("CST_ICMS")).setValue(texto(grupos.field(2)));
        um.paramByName(QStringLiteral("CFOP")).setValue(texto(grupos.field(3)));
        um.paramByName(QStringLiteral("ALIQUOTA_ICMS")).setValue(texto(grupos.field(4)));
        um.open();
        for (um.first(); !um.eof(); um.next())
            l.porDocumento << grupos.field(0).rawText() + u'>' + efdtest::linhaSemOrdem(um);
    }
    db::Query todos(conn, sqlDe(leiaute, QStringLiteral("Q_RegistroC191Periodo")));
    todos.open();
    for (todos.first(); !todos.eof(); todos.next())
        l.periodo << todos[QStringLiteral("efd_linha")].rawText() + u'>' + efdtest::linhaSemOrdem(todos).section(u'|', 0, 4);
    return l;
}

// The places in the C100 list of the documents whose own query `name` has rows, and of those
// that the list query `pedidos` names (those the run asks it for).
Linhas documentosPedidos(db::Connection& conn, int leiaute, const QString& name, const QString& pedidos)
{
    Linhas l;
    porDocumento(conn, leiaute, name, [&](const QString& ordem, db::Query& um) {
        if (!um.isEmpty())
            l.porDocumento << ordem;
    });
    db::Query lista(conn, sqlDe(leiaute, pedidos));
    lista.open();
    for (lista.first(); !lista.eof(); lista.next())
        l.periodo << lista.field(0).rawText();
    return l;
}

TEST(PeriodoTest, PeriodWideFamiliesAreTheLayoutsPerDocumentRows)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->startTransaction(); // the demo item changes for this test alone
    conn->exec(QStringLiteral("update tresk_nfe.item_nota set base_calculo_icms = 800.005, valor_icms = 96.006, "
                              "cod_cta_item = 'CTA9' where id_item_nota = 1600021"));
    // An NFC-e, whose items no layout here writes.
    conn->exec(QStringLiteral("update tresk_nfe.nota_fiscal set id_modelo_documento_efd = "
                              "(select id_modelo_documento_efd from tresk_fis.modelo_documento_efd where codigo = '65') "
                              "where id_nota_fiscal = 160001"));
    // A poverty fund on every item of the August month's documents, of a few CSTs and rates.
    conn->exec(QStringLiteral("update tresk_nfe.item_nota i set valor_combate_pobreza = 1.005 + i.numero_item from tresk_nfe.nota_fiscal n "
                              "where n.id_nota_fiscal = i.id_nota_fiscal and n.codigo_empresa = 3 "
                              "and n.data_emissao between '2026-07-25' and '2026-08-31'"));
    // Withholdings of two August exits: ISSQN and IRRF of one, social security of the other (of two
    // items: its row counts once), and a tax C130 does not sum.
    conn->exec(QStringLiteral("insert into tresk_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, base_calculo, imposto_debitado) "
                              "select ns.sequencial_nota_saida, t.tipo, t.base, t.valor "
                              "from tresk_mat.nota_saida ns "
                              "join (values (160002, 11, 100.00, 5.00), (160002, 5, 100.00, 1.50), (160002, 1, 100.00, 18.00), "
                              "(160004, 6, 80.00, 8.80)) t(nota, tipo, base, valor) on t.nota = ns.id_nota_fiscal"));
    // Observations on an August exit and on an entry of March 2025 (C110 lines).
    conn->exec(QStringLiteral("update tresk_nfe.nota_fiscal set informacoes_adicionais_fisco = 'Mercadoria conferida' "
                              "where id_nota_fiscal in (160002, 1000123)"));
    // Two items of an exit of one CST and CFOP at two rates: two C190 lines, each its own C191.
    conn->exec(QStringLiteral("update tresk_nfe.item_nota set cst_icms = 0 where id_nota_fiscal = 160004"));
    struct Month {
        int empresa;
        QDate inicio;
    } months[] = {{3, QDate(2026, 8, 1)}, {1, QDate(2025, 3, 1)}, {4, QDate(2024, 12, 1)}};
    // The changed item's base, ICMS and account (fields 13, 15 and 37 of the line) by layout.
    const struct {
        int leiaute;
        const char* base;
        const char* icms;
        const char* conta;
    } casos[] = {{10, "800,00", "96,00", " "}, {11, "800,00", "96,00", " "}, {13, "800,00", "96,00", "CTA9"},
                 {16, "800,01", "96,01", "CTA9"}};
    for (const auto& caso : casos)
        for (const Month& m : months) {
            SCOPED_TRACE(testing::Message() << "layout " << caso.leiaute << ", company " << m.empresa);
            const QDate fim = m.inicio.addMonths(1).addDays(-1);
            efd::takePeriodSnapshot(*conn, m.empresa, m.inicio, fim);
            EXPECT_GT(efdtest::listaC100(*conn, sqlDe(caso.leiaute, QStringLiteral("Q_RegistroC100")), m.empresa, m.inicio), 5);

            const Linhas itens = linhasDe(*conn, caso.leiaute, QStringLiteral("Q_RegistroC170"));
            EXPECT_FALSE(itens.porDocumento.isEmpty());
            EXPECT_EQ(itens.periodo, itens.porDocumento);
            const Linhas retencoes = linhasDe(*conn, caso.leiaute, QStringLiteral("Q_RegistroC130"));
            EXPECT_EQ(retencoes.periodo, retencoes.porDocumento);
            if (m.empresa == 3) {
                EXPECT_EQ(retencoes.porDocumento.size(), 2);
            }
            const Linhas analiticos = linhasDe(*conn, caso.leiaute, QStringLiteral("Q_RegistroC190"));
            EXPECT_FALSE(analiticos.porDocumento.isEmpty());
            EXPECT_EQ(analiticos.periodo, analiticos.porDocumento);
            QStringList chaves;
            for (const QString& linha : itens.periodo)
                chaves << linha.section(u'>', 0, 0) + u'>' + linha.section(u'|', -1);
            const Linhas issqn = linhasC172(*conn, caso.leiaute, chaves);
            EXPECT_EQ(issqn.periodo, issqn.porDocumento);
            // Every document with C110, C113 or C195 rows is asked (a return note of March 2025
            // has the first two, three exits of August 2026 the last); the month's others are not.
            const int documentos = conn->selectValue(QStringLiteral("select count(*) from pg_temp.efd_c100")).toInt();
            const struct {
                const char* familia;
                const char* pedidos;
                int empresa; // whose month has rows
            } pedidos[] = {{"Q_RegistroC110", "Q_ObservadosC110", 1},
                           {"Q_RegistroC113", "Q_ReferentesC113", 1},
                           {"Q_RegistroC195", "Q_ObservadosC195", 3}};
            for (const auto& p : pedidos) {
                SCOPED_TRACE(p.familia);
                const Linhas l = documentosPedidos(*conn, caso.leiaute, QString::fromLatin1(p.familia), QString::fromLatin1(p.pedidos));
                for (const QString& documento : l.porDocumento)
                    EXPECT_TRUE(l.periodo.contains(documento)) << documento.toStdString();
                EXPECT_LT(l.periodo.size(), documentos);
                if (m.empresa == p.empresa) {
                    EXPECT_FALSE(l.porDocumento.isEmpty());
                }
            }
            if (caso.leiaute >= 13) {
                const Linhas fundos = linhasC191(*conn, caso.leiaute);
                EXPECT_EQ(fundos.periodo, fundos.porDocumento);
                if (m.empresa == 3) {
                    EXPECT_GT(fundos.porDocumento.size(), 3);
                }
            }
            if (m.empresa != 3)
                continue;
            QString item;
            for (const QString& linha : itens.periodo)
                if (linha.endsWith(QLatin1String("|1600021")))
                    item = linha;
            const QStringList f = item.split(u'|');
            ASSERT_GT(f.size(), 37) << item.toStdString();
            EXPECT_EQ(f[12], QLatin1String(caso.base));
            EXPECT_EQ(f[14], QLatin1String(caso.icms));
            EXPECT_EQ(f[36], QLatin1String(caso.conta));
        }
    conn->rollback();
}

} // namespace
