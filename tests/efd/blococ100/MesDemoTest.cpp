// The C100 family on demo months as a whole:
//  * August 2026 of company 3 (database/demo/160_efd_c100_agosto_2026.sql): a third-party
//    purchase under ICMS ST, a purchase whose items mix the special regime with ordinary rows,
//    an exit of a material without a product, two FUNDERSUL exits in a row and a sale of fuels
//    under single-phase ICMS; every expected line worked out by hand from those rows;
//  * every file here: one C100 line per document, item numbers that restart per document,
//    analytic lines that hold exactly the ICMS base and value of their items, and the exits'
//    analytic ICMS equal to the debits of the month's apportionment summary.

#include "SqlCatalog.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "efd/current/Run019.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using fiscaltest::TestDatabase;

QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

QString recordOf(const QString& l) { return l.section(u'|', 1, 1); }

QStringList fieldsOf(const QString& l)
{
    QStringList f = l.split(u'|');
    return f.mid(1, f.size() - 2);
}

// An amount of the file ("1234,50") in cents.
qint64 centavos(const QString& amount)
{
    bool ok = false;
    const qint64 c = QString(amount).remove(u',').toLongLong(&ok);
    EXPECT_TRUE(ok) << amount.toStdString();
    return c;
}

const QStringList kFamily{"C100", "C101", "C110", "C113", "C114", "C115", "C116", "C120", "C130",
                          "C140", "C141", "C160", "C170", "C172", "C190", "C191", "C195", "C197"};

// A C170 line of the items here: no discount, IPI, account or ISS; PIS and COFINS of one CST.
QString c170(const char* num, const char* item, const char* descr, const char* qtd, const char* unid, const char* vl,
             const char* cst, const char* cfop, const char* bc, const char* aliq, const char* icms, const char* bcSt,
             const char* aliqSt, const char* st, const char* cstIpi, const char* cstPis, const char* bcPis,
             const char* aliqPis, const char* pis, const char* aliqCofins, const char* cofins)
{
    return line({"C170", num, item, descr, qtd, unid, vl, "0,00", "0", cst, cfop, cfop, bc, aliq, icms, bcSt, aliqSt, st,
                 "0", cstIpi, "", "", "", "0,00", cstPis, bcPis, aliqPis, "", "", pis, cstPis, bcPis, aliqCofins, "", "",
                 cofins, "", "0,00"});
}

class MesDemoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "  data_final, atividade_preponderante, nome_contador, cpf_contador, crc_contador) values "
            "(9311, 3, 'P', 2026, 8, date '2026-08-01', date '2026-08-31', 1, 'ANA CONTADORA', '71520394888', 'MS1234'), "
            "(9312, 3, 'P', 2025, 3, date '2025-03-01', date '2025-03-31', 1, 'ANA CONTADORA', '71520394888', 'MS1234'), "
            "(9313, 1, 'P', 2025, 6, date '2025-06-01', date '2025-06-30', 1, 'ANA CONTADORA', '71520394888', 'MS1234')"));
    }

    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect();
    }

    QStringList run(int empresa, int idApuracao, const QDate& d1, const QDate& d2)
    {
        const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(idApuracao));
        efd::Run019(*conn, empresa, idApuracao, d1, d2, path, {}).execute();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    QString chave(int idNota)
    {
        return conn->selectValue(QStringLiteral("select chave_acesso from tresk_nfe.nota_fiscal where id_nota_fiscal = :id"),
                                 {{QStringLiteral("id"), idNota}})
            .toString();
    }

    static QStringList family(const QStringList& lines)
    {
        QStringList out;
        for (const QString& l : lines)
            if (kFamily.contains(recordOf(l)))
                out << l;
        return out;
    }

    std::unique_ptr<db::Connection> conn;
    QTemporaryDir dir;
};

TEST_F(MesDemoTest, AugustOfCompanyThree)
{
    const QStringList lines = run(3, 9311, QDate(2026, 8, 1), QDate(2026, 8, 31));
    const QStringList expected{
        // 160101: the supplier withheld the ST: 700.00 x 17% - 35.00 = 84.00, in the total.
        line({"C100", "0", "1", "102", "55", "00", "1", "52210", chave(160101), "03082026", "04082026", "584,00", "1",
              "0,00", "0", "584,00", "9", "0,00", "0", "0,00", "500,00", "35,00", "700,00", "84,00", "0,00", "8,25",
              "38,00", "0", "0"}),
        c170("1", "10070", "REFRIGERANTE COLA 2L", "100,00000", "UN", "500,00", "010", "2403", "500,00", "7,00", "35,00",
             "700,00", "17,00", "84,00", "49", "50", "500,00", "1,6500", "8,25", "7,6000", "38,00"),
        line({"C190", "010", "2403", "7,00", "584,00", "500,00", "35,00", "700,00", "84,00", "0,00", "0,00", ""}),
        // 160102: one line although only its sugar is under the special regime.
        line({"C100", "0", "1", "108", "55", "00", "1", "7790", chave(160102), "06082026", "07082026", "300,00", "1",
              "0,00", "0", "300,00", "9", "0,00", "0", "0,00", "100,00", "17,00", "0,00", "0,00", "0,00", "4,95",
              "22,80", "0", "0"}),
        c170("1", "10050", "ACUCAR CRISTAL 2KG", "20,00000", "PC", "200,00", "090", "1102", "0,00", "0,00", "0,00", "", "",
             "0,00", "49", "50", "200,00", "1,6500", "3,30", "7,6000", "15,20"),
        c170("2", "10020", "FEIJAO CARIOCA PANTANAL 1KG", "10,00000", "PC", "100,00", "000", "1102", "100,00", "17,00",
             "17,00", "", "", "0,00", "49", "50", "100,00", "1,6500", "1,65", "7,6000", "7,60"),
        line({"C190", "000", "1102", "17,00", "100,00", "100,00", "17,00", "0,00", "0,00", "0,00", "0,00", ""}),
        line({"C190", "090", "1102", "0,00", "200,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", ""}),
        line({"C195", "160121", "ICMS desonerado conforme regime especial - Termo de Acordo 1234/2026."}),

        // 160001: the paper has no product: its item code is the one 0200 lists, "M" + material.
        line({"C100", "1", "0", "201", "55", "00", "1", "8001", chave(160001), "05082026", "05082026", "300,00", "1",
              "0,00", "0", "300,00", "9", "0,00", "0", "0,00", "300,00", "51,00", "0,00", "0,00", "0,00", "4,96",
              "22,80", "0", "0"}),
        c170("1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "10,00000", "PC", "250,00", "000", "5102", "250,00", "17,00",
             "42,50", "", "", "0,00", "53", "01", "250,00", "1,6500", "4,13", "7,6000", "19,00"),
        c170("2", "M2001", "Papel sulfite A4 75 g", "2,00000", "RS", "50,00", "000", "5102", "50,00", "17,00", "8,50", "",
             "", "0,00", "53", "01", "50,00", "1,6500", "0,83", "7,6000", "3,80"),
        line({"C190", "000", "5102", "17,00", "300,00", "300,00", "51,00", "0,00", "0,00", "0,00", "0,00", ""}),
        // 160002 and 160003: each document gets its own FUNDERSUL adjustment under its
        // observation, the second one too.
        line({"C100", "1", "0", "201", "55", "00", "1", "8002", chave(160002), "10082026", "10082026", "800,00", "1",
              "0,00", "0", "800,00", "9", "0,00", "0", "0,00", "800,00", "136,00", "0,00", "0,00", "0,00", "13,20",
              "60,80", "0", "0"}),
        c170("1", "10020", "FEIJAO CARIOCA PANTANAL 1KG", "100,00000", "PC", "800,00", "000", "5102", "800,00", "17,00",
             "136,00", "", "", "0,00", "53", "01", "800,00", "1,6500", "13,20", "7,6000", "60,80"),
        line({"C190", "000", "5102", "17,00", "800,00", "800,00", "136,00", "0,00", "0,00", "0,00", "0,00", ""}),
        line({"C195", "160022", "Recolhimento da contribuição destinada ao FUNDERSUL"}),
        line({"C197", "MS70000002", "", "10020", "0,00", "0,00", "4,00", "0,00"}),
        line({"C100", "1", "0", "201", "55", "00", "1", "8003", chave(160003), "11082026", "11082026", "1000,00", "1",
              "0,00", "0", "1000,00", "9", "0,00", "0", "0,00", "1000,00", "170,00", "0,00", "0,00", "0,00", "16,50",
              "76,00", "0", "0"}),
        c170("1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "40,00000", "PC", "1000,00", "000", "5102", "1000,00", "17,00",
             "170,00", "", "", "0,00", "53", "01", "1000,00", "1,6500", "16,50", "7,6000", "76,00"),
        line({"C190", "000", "5102", "17,00", "1000,00", "1000,00", "170,00", "0,00", "0,00", "0,00", "0,00", ""}),
        line({"C195", "160023", "Recolhimento da contribuição destinada ao FUNDERSUL"}),
        line({"C197", "MS70000002", "", "10010", "0,00", "0,00", "5,00", "0,00"}),
        // 160004: single-phase fuels. No ICMS base anywhere; the deferred ICMS of the blended
        // diesel (053) stays ICMS, the gasoline's own single-phase ICMS (002) is declared as ST.
        line({"C100", "1", "0", "201", "55", "00", "1", "8004", chave(160004), "12082026", "12082026", "6650,00", "1",
              "0,00", "0", "6650,00", "9", "0,00", "0", "0,00", "0,00", "140,00", "0,00", "137,00", "0,00", "0,00",
              "0,00", "0", "0"}),
        c170("1", "16010", "OLEO DIESEL B S10", "1000,00000", "LT", "6000,00", "053", "5656", "0,00", "14,00", "140,00",
             "0,00", "", "0,00", "53", "04", "0,00", "0,0000", "0,00", "0,0000", "0,00"),
        c170("2", "16020", "GASOLINA C COMUM", "100,00000", "LT", "650,00", "002", "5656", "0,00", "20,00", "137,00", "0,00",
             "", "0,00", "53", "04", "0,00", "0,0000", "0,00", "0,0000", "0,00"),
        line({"C190", "002", "5656", "20,00", "650,00", "0,00", "0,00", "0,00", "137,00", "0,00", "0,00", ""}),
        line({"C190", "053", "5656", "14,00", "6000,00", "0,00", "140,00", "0,00", "0,00", "0,00", "0,00", ""}),
    };
    EXPECT_EQ(family(lines), expected);

    // Every item code of C170 is an item of 0200.
    QSet<QString> itens;
    for (const QString& l : lines)
        if (recordOf(l) == QLatin1String("0200"))
            itens << fieldsOf(l).value(1);
    for (const QString& l : lines)
        if (recordOf(l) == QLatin1String("C170")) {
            EXPECT_TRUE(itens.contains(fieldsOf(l).value(2))) << l.toStdString();
        }
    EXPECT_TRUE(itens.contains(QStringLiteral("M2001")));
}

// The shape every file must have, on the hand-made months and on a generated month of the
// head office (whose group brings in the documents of its sister company).
TEST_F(MesDemoTest, EachDocumentOnceWithItsAnalyticLinesSummingItsItems)
{
    struct Mes {
        int empresa, id;
        QDate inicio;
    } meses[] = {{3, 9311, QDate(2026, 8, 1)}, {3, 9312, QDate(2025, 3, 1)}, {1, 9313, QDate(2025, 6, 1)}};
    // Single-phase CSTs: their analytic ICMS follows the single-phase rules, not the items'.
    const QStringList monofasicos{"002", "015", "053", "061"};
    for (const Mes& m : meses) {
        SCOPED_TRACE(m.id);
        const QStringList lines = run(m.empresa, m.id, m.inicio, m.inicio.addMonths(1).addDays(-1));
        QSet<QString> documentos;
        int c100 = 0;
        QString documento;
        int ultimoItem = 0;
        QMap<QString, QPair<qint64, qint64>> itens, analiticos; // per CST|CFOP|rate: base, ICMS
        auto confere = [&] {
            for (auto it = analiticos.constBegin(); it != analiticos.constEnd(); ++it)
                if (!monofasicos.contains(it.key().section(u'|', 0, 0)) && ultimoItem > 0) {
                    EXPECT_EQ(itens.value(it.key()), it.value()) << documento.toStdString() << " " << it.key().toStdString();
                }
            if (ultimoItem > 0) {
                EXPECT_EQ(QSet<QString>(itens.keyBegin(), itens.keyEnd()),
                          QSet<QString>(analiticos.keyBegin(), analiticos.keyEnd()))
                    << documento.toStdString();
            }
            itens.clear();
            analiticos.clear();
        };
        for (const QString& l : lines) {
            const QString r = recordOf(l);
            const QStringList f = fieldsOf(l);
            if (r == QLatin1String("C100")) {
                confere();
                ++c100;
                documento = QStringList{f[1], f[2], f[3], f[4], f[6], f[7], f[8]}.join(u'/');
                EXPECT_FALSE(documentos.contains(documento)) << "twice: " << documento.toStdString();
                documentos << documento;
                ultimoItem = 0;
            } else if (r == QLatin1String("C170")) {
                EXPECT_EQ(f[1].toInt(), ++ultimoItem) << documento.toStdString();
                auto& s = itens[f[9] + u'|' + f[10] + u'|' + f[13]];
                s.first += centavos(f[12]);
                s.second += centavos(f[14]);
            } else if (r == QLatin1String("C190")) {
                const QString chave = f[1] + u'|' + f[2] + u'|' + f[3];
                EXPECT_FALSE(analiticos.contains(chave)) << documento.toStdString() << " " << chave.toStdString();
                analiticos[chave] = {centavos(f[5]), centavos(f[6])};
            } else if (r == QLatin1String("C191")) {
                EXPECT_FALSE(analiticos.isEmpty()) << "C191 outside a C190: " << documento.toStdString();
            }
        }
        confere();
        EXPECT_GT(c100, 5);
    }
}

// The month computed by the packages first: the ICMS of the exits' analytic lines is the debit
// of the apportionment summary.
TEST_F(MesDemoTest, ExitAnalyticIcmsIsTheSummaryDebit)
{
    struct Caso {
        int id;
        QDate inicio;
        const char* debito;
    } casos[] = {
        {9311, QDate(2026, 8, 1), "497.00"}, // 51.00 + 136.00 + 170.00 + 140.00 (the diesel's deferred ICMS)
        {9312, QDate(2025, 3, 1), "312.90"}, // 69.70 + 120 + 36 + 60 + 5.10 + 13.60 + 8.50
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const QDate fim = c.inicio.addMonths(1).addDays(-1);
        conn->exec(QStringLiteral("call pkg_apuracao_icms.gerar_apuracao_icms(:p_codigo_empresa, :p_data_inicio,"
                                  " :p_data_final, :p_id_apuracao_icms, :p_id_apuracao_parcial, :p_consolidar_empresa_cnpj)"),
                   {{QStringLiteral("p_codigo_empresa"), 3.0},
                    {QStringLiteral("p_data_inicio"), c.inicio},
                    {QStringLiteral("p_data_final"), fim},
                    {QStringLiteral("p_id_apuracao_icms"), double(c.id)},
                    {QStringLiteral("p_id_apuracao_parcial"), 0.0},
                    {QStringLiteral("p_consolidar_empresa_cnpj"), 1.0}});
        db::Query resumo(*conn, fiscal::sqlText(QStringLiteral("apportionment/QryResumo.sql")));
        resumo.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(3);
        resumo.paramByName(QStringLiteral("ID_APURACAO")).setAsInteger(c.id);
        resumo.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(c.inicio);
        resumo.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(fim);
        resumo.open();
        const QString debito = resumo.fieldByName(QStringLiteral("valor_imposto_icms_debito")).rawText();
        EXPECT_EQ(QString::number(debito.toDouble(), 'f', 2), QLatin1String(c.debito));

        qint64 saidas = 0;
        bool saida = false;
        for (const QString& l : run(3, c.id, c.inicio, fim)) {
            const QStringList f = fieldsOf(l);
            if (recordOf(l) == QLatin1String("C100"))
                saida = f[1] == QLatin1String("1");
            else if (recordOf(l) == QLatin1String("C190") && saida)
                saidas += centavos(f[6]);
        }
        EXPECT_EQ(saidas, qRound64(debito.toDouble() * 100));
    }
}

} // namespace
