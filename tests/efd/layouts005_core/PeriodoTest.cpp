// The period-wide forms of C170, C172 and C190 of layouts 005 to 009 give, for every document of
// the period's C100 list and in the list's order, exactly the rows that the per-document (or
// per-item) query gives for it alone. On demo months with entries, exits, cancelled documents and
// NFC-e. While the test runs one exit is made a model 01 note, so that its items have C172 rows,
// and another an NFC-e whose items the category declares (from 008 on they have no C170 lines).
#include "TestDatabase.h"
#include "db/Query.h"
#include "efd/engine/Consultas.h"
#include "efd/engine/Fila.h"
#include "efd/engine/Generator.h"
#include "efd/engine/Lote.h"
#include "efd/engine/PeriodSnapshot.h"
#include "efd/layouts005/Run005.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

const QString kItem = QStringLiteral("ID_ITEM_NOTA");

// The first `colunas` values of the current row (a period form adds its keys after the
// per-document query's columns).
QString linha(db::Query& q, int colunas)
{
    QStringList campos;
    for (int i = 0; i < colunas; ++i)
        campos << (q.field(i).isNull() ? QStringLiteral("<null>") : q.field(i).rawText());
    return campos.join(u'|');
}

class Periodo005 : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect();
        db::Query q(*conn, QStringLiteral("select min(s.id_nota_fiscal), max(s.id_nota_fiscal) from tresk_fis.v_nota_saida_icms s "
                                          "where s.codigo_empresa = 1 and s.data_emissao between '2025-03-01' and '2025-03-31' "
                                          "and s.cod_sit = '00' and s.geraregistroitem = 1 and trim(s.modelo) = '55'"));
        q.open();
        ASSERT_FALSE(q.field(0).isNull());
        ASSERT_NE(q.field(0).rawText(), q.field(1).rawText());
        nota01 = q.field(0).value();
        nota65 = q.field(1).value();
        modelo(nota01, QStringLiteral("01"));
        modelo(nota65, QStringLiteral("65"));
    }
    void TearDown() override
    {
        for (const QVariant& nota : {nota01, nota65})
            if (nota.isValid())
                modelo(nota, QStringLiteral("55"));
    }
    static void modelo(const QVariant& nota, const QString& codigo)
    {
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.nota_fiscal set id_modelo_documento_efd = "
                                             "(select id_modelo_documento_efd from tresk_fis.modelo_documento_efd "
                                             "where codigo = '%1') where id_nota_fiscal = %2")
                                  .arg(codigo, nota.toString()));
    }
    std::unique_ptr<db::Connection> conn;
    QVariant nota01, nota65;
};

TEST_F(Periodo005, PeriodWideRowsAreThePerDocumentRowsInListOrder)
{
    struct Mes {
        int empresa;
        QDate inicio;
    } meses[] = {{1, QDate(2025, 3, 1)}, {3, QDate(2025, 3, 1)}, {4, QDate(2024, 12, 1)}};
    int itens01 = 0; // items of model 01 exits, each with its C172 row
    for (int leiaute : {5, 7, 9}) {
        for (const Mes& m : meses) {
            SCOPED_TRACE(QStringLiteral("layout %1, company %2").arg(leiaute).arg(m.empresa).toStdString());
            const QDate fim = m.inicio.addMonths(1).addDays(-1);
            efd::Generator g(*conn, efd::pastasDoLeiaute005(leiaute));
            g.setSqlRewrite([leiaute](const QString& name, const QString& sql) {
                return efd::Run005::leSnapshot(leiaute, name, sql);
            });
            g.setParam(QStringLiteral("codigo_empresa"), m.empresa);
            g.setParam(QStringLiteral("data_inicial"), m.inicio);
            g.setParam(QStringLiteral("data_final"), fim);
            efd::takePeriodSnapshot(*conn, m.empresa, m.inicio, fim, g.folders());
            ASSERT_GT(efd::criaListaC100(g, g.sqlOf(efd::kC100)), 5);

            db::Query docs(*conn, QStringLiteral("select id_nota_fiscal, efd_ordem, cod_mod from pg_temp.efd_c100 order by efd_ordem"));
            docs.open();
            QStringList esperadas[3], obtidas[3]; // C170, C190, C172
            int colunas[2] = {0, 0};
            for (docs.first(); !docs.eof(); docs.next()) {
                const QString ordem = docs.field(1).rawText();
                const QVariant id = docs.field(0).isNull() ? QVariant(0) : docs.field(0).value();
                const bool doModelo01 = docs.field(2).rawText() == QLatin1String("01");
                for (int r = 0; r < 2; ++r) {
                    db::Query& uma = g.open(r == 0 ? QStringLiteral("Q_RegistroC170") : QStringLiteral("Q_RegistroC190"),
                                            {{efd::kIdNota, id}});
                    colunas[r] = uma.fieldCount();
                    for (uma.first(); !uma.eof(); uma.next()) {
                        esperadas[r] << ordem + u'>' + linha(uma, colunas[r]);
                        if (r == 0 && doModelo01)
                            esperadas[2] << ordem + u'>' + uma[kItem].rawText();
                    }
                    uma.close();
                }
            }
            for (QString& item : esperadas[2]) {
                db::Query& issqn = g.open(QStringLiteral("Q_RegistroC172"), {{kItem, item.section(u'>', 1)}});
                ASSERT_FALSE(issqn.isEmpty()) << item.toStdString(); // the loop's walk counts on it
                item += u'>' + linha(issqn, issqn.fieldCount());
                issqn.close();
                ++itens01;
            }
            const QString periodo[] = {QStringLiteral("Q_RegistroC170Periodo"), QStringLiteral("Q_RegistroC190Periodo"),
                                       QStringLiteral("Q_RegistroC172Periodo")};
            for (int r = 0; r < 3; ++r) {
                db::Query& todas = g.open(periodo[r]);
                for (todas.first(); !todas.eof(); todas.next()) {
                    const QString ordem = todas[QStringLiteral("efd_ordem")].rawText();
                    if (r < 2)
                        obtidas[r] << ordem + u'>' + linha(todas, colunas[r]);
                    else if (const QString item = ordem + u'>' + todas[kItem].rawText();
                             esperadas[2].contains(item + u'>' + linha(todas, 4)))
                        obtidas[2] << item + u'>' + linha(todas, 4);
                }
                todas.close();
                EXPECT_EQ(obtidas[r], esperadas[r]) << periodo[r].toStdString();
            }
            EXPECT_FALSE(esperadas[0].isEmpty());
            EXPECT_FALSE(esperadas[1].isEmpty());
        }
    }
    EXPECT_GT(itens01, 0) << "no model 01 exit with items";
}

} // namespace
