// Block B, the fiscal-printer, utility-bill and electronic-coupon families of block C, and block D
// of the layout-019 file. The runs are those of fixture.sql (April 2026: companies 81 and 82 one
// taxpayer of profile A, company 83 another one of profile B) and of the demo month of company 1
// (May 2025, database/demo/080_ecf_cupom_telecomunicacao.sql). Every expected line is worked out
// by hand from those rows.

#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "dialogs/Dialogs.h"
#include "efd/current/Run019.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "\n  " << list.join(QStringLiteral("\n  ")).toStdString();
}
QT_END_NAMESPACE

namespace {

using fiscaltest::TestDatabase;

QString line(const QStringList& fields)
{
    return u'|' + fields.join(u'|') + u'|';
}

QStringList linesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last CR LF
    return lines;
}

// The lines of a block, from its X001 to its X990.
QStringList bloco(const QStringList& lines, const QString& letra)
{
    const qsizetype first = lines.indexOf(line({letra + QStringLiteral("001"), QStringLiteral("0")})) >= 0
                                ? lines.indexOf(line({letra + QStringLiteral("001"), QStringLiteral("0")}))
                                : lines.indexOf(line({letra + QStringLiteral("001"), QStringLiteral("1")}));
    qsizetype last = first;
    while (last >= 0 && last < lines.size() && !lines[last].startsWith(u'|' + letra + QStringLiteral("990|")))
        ++last;
    if (first < 0 || last >= lines.size())
        return {};
    return lines.mid(first, last - first + 1);
}

// Lines whose record code starts with one of the prefixes.
QStringList registros(const QStringList& lines, const QStringList& prefixos)
{
    QStringList out;
    for (const QString& l : lines)
        for (const QString& p : prefixos)
            if (l.startsWith(u'|' + p)) {
                out << l;
                break;
            }
    return out;
}

// The 9900 lines as record code -> count; a code listed twice shows as "twice".
QMap<QString, QString> contagens(const QStringList& lines)
{
    QMap<QString, QString> out;
    for (const QString& l : lines) {
        const QStringList f = l.split(u'|');
        if (f.size() == 5 && f[1] == QLatin1String("9900"))
            out[f[2]] = out.contains(f[2]) ? QStringLiteral("twice") : f[3];
    }
    return out;
}

struct Geracao {
    int empresa;
    int apuracao;
    QDate inicio;
    QDate fim;
};

const Geracao kPantanal{81, 8101, QDate(2026, 4, 1), QDate(2026, 4, 30)};
const Geracao kMercado{83, 8301, QDate(2026, 4, 1), QDate(2026, 4, 30)};
const Geracao kDemo{1, 8501, QDate(2025, 5, 1), QDate(2025, 5, 31)};

class BlocosBCD : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            QFile fixture(QStringLiteral(BLOCOCD_FIXTURE));
            if (!fixture.open(QIODevice::ReadOnly))
                throw std::runtime_error("fixture.sql not found");
            fiscaltest::adminExec(QString::fromUtf8(fixture.readAll()));
            fiscaltest::adminExec(QStringLiteral(
                "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
                "data_final, atividade_preponderante, nome_contador, cpf_contador, crc_contador) values "
                "(8501, 1, 'P', 2025, 5, date '2025-05-01', date '2025-05-31', 1, 'JOSE DA SILVA', '52998224725', "
                "'MS012345O1')"));

            fiscal::startUp();
            PGconn* host = TestDatabase::instance().rawHandle();
            fiscal::DBSync(host);
            dialogs::RecordingService dialogs;
            auto conn = TestDatabase::instance().connect();
            QTemporaryDir dir;
            for (const Geracao& g : {kPantanal, kMercado, kDemo}) {
                const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(g.empresa));
                efd::Run019(*conn, g.empresa, g.apuracao, g.inicio, g.fim, path, {}).execute();
                s_arquivos[g.empresa] = linesOf(path);
            }
            fiscal::database().detach();
            PQfinish(host);
        } catch (const std::exception& e) {
            s_falha = QString::fromUtf8(e.what());
        }
    }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        ASSERT_TRUE(s_falha.isEmpty()) << s_falha.toStdString();
    }
    static const QStringList& arquivo(const Geracao& g) { return s_arquivos[g.empresa]; }

    static inline std::map<int, QStringList> s_arquivos;
    static inline QString s_falha;
};

// Block C of companies 81 and 82 without its closer: no C100 document in the month, so only the
// printer, utility-bill and coupon families.
QStringList blocoCPantanal()
{
    const QString c0 = QStringLiteral("0,00");
    const QString icms17 = QStringLiteral("1 - Tributado ICMS 17,00%");
    QStringList c500e{"C500", "0", "1", "110", "06", "00", "1", "", "", "2604001", "20042026", "22042026", "1440,00",
                      c0, "1440,00", "0", "0", c0, "1350,00", "229,50", "0", "0", "820101", c0, c0, "3", "08"};
    QStringList c500s{"C500", "1", "0", "201", "06", "00", "1", "", "", "1001", "15042026", "15042026", "255,00", c0,
                      "255,00", "0", "0", c0, "255,00", "43,35", "0", "0", "", "4,21", "19,38", "1", "03", "", "", "",
                      "1", "5003702"};
    while (c500e.size() < 40)
        c500e << QString();
    while (c500s.size() < 40)
        c500s << QString();
    return {
        line({"C001", "0"}),
        // Printer 8101 (model 2B; its model text cut to 20 characters, its serial number to 21, its
        // cash-register number to 3). Three reductions on 03/04: each takes the coupons after the
        // one before it, so coupon 15 is only under COO 20.
        line({"C400", "2B", "IMPRESSORA FISCAL IF", "BE0912101000112233445", "001"}),
        line({"C405", "03042026", "1", "501", "20", "150000,00", "48,10"}),
        line({"C410", "0,79", "3,66"}),
        line({"C420", "01T1700", "48,10", "1", icms17}),
        line({"C460", "2D", "00", "15", "03042026", "48,10", "0,79", "3,66", "", ""}),
        line({"C470", "10010", "2,000", "000", "PC", "48,10", "000", "5102", "17,00", "0,79", "3,66"}),
        line({"C490", "000", "5102", "17,00", "48,10", "48,10", "8,18", ""}),
        line({"C405", "03042026", "1", "502", "40", "150030,29", "30,29"}),
        line({"C410", "0,50", "2,30"}),
        line({"C420", "01T1700", "19,37", "1", icms17}),
        line({"C420", "F1", "10,92", "", ""}), // two totaliser rows of F1 summed
        line({"C460", "2D", "00", "25", "03042026", "30,29", "0,50", "2,30", "", ""}),
        line({"C470", "10040", "1,000", "000", "PC", "19,37", "000", "5102", "17,00", "0,32", "1,47"}),
        line({"C470", "10080", "3,000", "000", "UN", "10,92", "060", "5405", c0, "0,18", "0,83"}),
        line({"C490", "000", "5102", "17,00", "19,37", "19,37", "3,29", ""}),
        line({"C490", "060", "5405", c0, "10,92", c0, c0, ""}),
        line({"C405", "03042026", "1", "503", "60", "150042,38", "21,58"}),
        line({"C410", "0,20", "0,92"}),
        line({"C420", "01T1700", "12,09", "1", icms17}),
        line({"C420", "Can-T", "9,49", "", ""}),
        line({"C460", "2D", "00", "45", "03042026", "12,09", "0,20", "0,92", "", ""}),
        line({"C470", "10020", "1,500", "000", "PC", "12,09", "000", "5102", "17,00", "0,20", "0,92"}),
        // the cancelled coupon: number and situation only, no item, no analytic line
        line({"C460", "2D", "02", "47", "", "", "", "", "", ""}),
        line({"C490", "000", "5102", "17,00", "12,09", "12,09", "2,06", ""}),
        // Printer 8102 of company 82: no model (2D), named by its coupon; no sale on 07/04.
        line({"C400", "2D", "IF 2100 FB", "EP0811000000456", "2"}),
        line({"C405", "06042026", "2", "88", "10", "5000,00", "10,92"}),
        line({"C410", "0,18", "0,83"}),
        line({"C420", "01T1700", "10,92", "1", icms17}),
        line({"C460", "2D", "00", "8", "06042026", "10,92", "0,18", "0,83", "", ""}),
        line({"C470", "10060", "4,000", "000", "UN", "10,92", "000", "5102", "17,00", "0,18", "0,83"}),
        line({"C490", "000", "5102", "17,00", "10,92", "10,92", "1,86", ""}),
        line({"C405", "07042026", "2", "89", "11", "5010,92", c0}),
        line({"C410", "", ""}),
        // Electricity bought by company 82 (connection 3, voltage group 08) and sold by company 81;
        // the cancelled bill and the bill of company 83 are not there.
        line(c500e),
        line({"C590", "000", "1253", "17,00", "1350,00", "1350,00", "229,50", c0, c0, c0, ""}),
        line({"C590", "090", "1253", c0, "90,00", c0, c0, c0, c0, c0, ""}),
        line(c500s),
        line({"C510", "1", "80050", "0601", "300,000", "KWH", "255,00", c0, "000", "5253", "255,00", "17,00", "43,35", c0,
              "", c0, "0", "201", "4,21", "19,38", ""}),
        line({"C590", "000", "5253", "17,00", "255,00", "255,00", "43,35", c0, c0, c0, ""}),
        // CF-e SAT of the profile-A company: the coupon with its discount and observation (CR LF
        // as blanks), the cancelled one with its key and equipment only.
        line({"C800", "59", "00", "1201", "10042026", "23,05", "0,38", "1,75", "", "900004019",
              "50260411222333000181599000040190012012012016", "1,00", "24,05", c0, "3,92", "0", "0"}),
        line({"C850", "000", "5102", "17,00", "23,05", "23,05", "3,92", ""}),
        line({"C855", "130001", "Tributos aproximados:  R$ 5,10"}),
        line({"C800", "59", "02", "1202", "", "", "", "", "", "900004019", "50260411222333000181599000040190012022012027",
              "", "", "", "", "", ""}),
    };
}

QStringList blocoDPantanal()
{
    const QString c0 = QStringLiteral("0,00");
    const QString chave3001 = QStringLiteral("50260411222333000181570010000030011000030016");
    const QString chave3002 = QStringLiteral("50260411222333000181570010000030021000030021");
    const QString fundersul = line({"D197", "MS70000002", "", "M2006", c0, c0, "4,00", c0});
    QStringList cancelado{"D100", "1", "0", "", "57", "02", "1", "", "3002", chave3002};
    while (cancelado.size() < 25)
        cancelado << QString();
    return {
        line({"D001", "0"}),
        // The CT-e 3001 to a consumer in Rio de Janeiro substitutes 3002; its interstate shares,
        // its FUNDERSUL once (under the first observation) and the CAT 66 adjustment under its
        // own one. The voided number 3003 is not listed.
        line({"D100", "1", "0", "304", "57", "00", "1", "", "3001", chave3001, "08042026", "08042026", "3", chave3002,
              "800,00", c0, "1", "800,00", "800,00", "96,00", c0, "", "3.1.01.002", "5002704", "3304557"}),
        line({"D101", "16,00", "64,00", c0}),
        line({"D190", "000", "6357", "12,00", "800,00", "800,00", "96,00", c0, ""}),
        line({"D195", "140001", "Frete conforme contrato 2026/15"}),
        fundersul,
        line({"D195", "140002", "Portaria CAT 66/2018: ajuste do ICMS da prestação"}),
        line({"D197", "SP10090718", "Crédito outorgado na prestação de transporte", "", "800,00", "12,00", "96,00", c0}),
        // cancelled: its key stays, nothing after it
        line(cancelado),
        // The road freight bill of company 82 (its series keeps its inner blank): its freight, sender
        // and recipient, and the sale it carries; origin the company's city, destination the customer's.
        line({"D100", "1", "0", "204", "08", "00", "U 1", "", "5501", "", "02042026", "02042026", "", "", "150,00", c0, "2",
              "150,00", "150,00", "18,00", c0, "", "", "5002704", "4106902"}),
        line({"D130", "", "", "1", "5003207", "4106902", "HTZ4B21", "150,00", "2,50", "3,00", "12,40", c0, "150,00", "MS"}),
        line({"D160", "", "58901275000186", "284123765", "5003207", "60578942000183", "1023654705", "4106902"}),
        line({"D162", "55", "1", "77001", "31032026", "1500,00", "1500,00", "12", "300,50", "290,25"}),
        line({"D190", "000", "6353", "12,00", "150,00", "150,00", "18,00", c0, ""}),
        // The CT-e received: reduction of base over 100000,00 and the rate difference owed.
        line({"D100", "0", "1", "109", "57", "00", "1", "", "88001", "50260469012386000158570010000880011000880010",
              "14042026", "15042026", "0", "", "250000,00", c0, "9", "250000,00", "100000,00", "12000,00", c0, "", "",
              "5002704", "5003702"}),
        line({"D190", "020", "1353", "12,00", "250000,00", "100000,00", "12000,00", "150000,00", ""}),
        line({"D195", "140003", "Frete de material de uso e consumo"}),
        line({"D197", "MS70000001", "", "M2006", "250000,00", "5,00", "12500,00", c0}),
        // The telephone bill with two accounts is one document (the greatest account); its series
        // loses its blanks. The service of company 82 lists its item.
        line({"D500", "0", "1", "8901", "22", "00", "A1", "", "450012", "05042026", "07042026", "150,00", c0, "150,00", "0",
              "0", "0", "150,00", "25,50", "", "2,48", "11,40", "3.2.01.005", "1"}),
        line({"D590", "000", "1303", "17,00", "150,00", "150,00", "25,50", c0, c0, c0, ""}),
        line({"D500", "1", "0", "201", "21", "00", "1", "", "1201", "09042026", "09042026", "300,00", c0, "300,00", "0", "0",
              "0", "300,00", "51,00", "", "4,95", "22,80", "", "1"}),
        line({"D510", "1", "90021", "0104", "1,000", "SV", "300,00", c0, "000", "5303", "300,00", "17,00", "51,00", c0, c0,
              "0", "201", "4,95", "22,80", ""}),
        line({"D590", "000", "5303", "17,00", "300,00", "300,00", "51,00", c0, c0, c0, ""}),
    };
}

TEST_F(BlocosBCD, BlockBIsAlwaysWithoutData)
{
    for (const Geracao& g : {kPantanal, kMercado, kDemo})
        EXPECT_EQ(bloco(arquivo(g), QStringLiteral("B")), (QStringList{line({"B001", "1"}), line({"B990", "2"})}))
            << g.empresa;
}

TEST_F(BlocosBCD, PrinterUtilityBillAndCouponFamiliesOfAProfileAGroup)
{
    QStringList esperado = blocoCPantanal();
    esperado << line({"C990", QString::number(esperado.size() + 1)});
    EXPECT_EQ(bloco(arquivo(kPantanal), QStringLiteral("C")), esperado);
}

TEST_F(BlocosBCD, DailySummariesOfSatEquipmentsOfAProfileBCompany)
{
    const QString c0 = QStringLiteral("0,00");
    QStringList esperado{
        // Nothing of the printer that shares its series, nor of its own electricity bill: C860 only.
        line({"C001", "0"}),
        // The cancelled coupon 503 lies in its equipment's range; 99 comes before 100.
        line({"C860", "59", "900001111", "12042026", "501", "503"}),
        line({"C890", "000", "5102", "17,00", "24,05", "24,05", "4,09", ""}),
        line({"C890", "060", "5405", c0, "7,28", c0, c0, ""}),
        // Each equipment lists the observations of its own coupons (the cancelled one's left
        // out), so every observation of the day is declared once.
        line({"C895", "330001", "Troca em até 30 dias"}),
        line({"C895", "330003", "Pedido 4471"}),
    };
    esperado << line({"C860", "59", "900002222", "12042026", "99", "100"})
             << line({"C890", "000", "5102", "17,00", "24,83", "24,83", "4,22", ""})
             << line({"C895", "330002", "Troca em até 30 dias"});
    esperado << line({"C990", QString::number(esperado.size() + 1)});
    EXPECT_EQ(bloco(arquivo(kMercado), QStringLiteral("C")), esperado);
}

TEST_F(BlocosBCD, TransportAndCommunicationDocuments)
{
    QStringList esperado = blocoDPantanal();
    esperado << line({"D990", QString::number(esperado.size() + 1)});
    EXPECT_EQ(bloco(arquivo(kPantanal), QStringLiteral("D")), esperado);

    // A profile-B company does not list its own communication services.
    EXPECT_EQ(bloco(arquivo(kMercado), QStringLiteral("D")), (QStringList{line({"D001", "1"}), line({"D990", "2"})}));
}

// Two Z reductions of one printer on one day (COO 100 and 200): the first takes the coupon
// below 100, the second those above 100, each coupon listed once; the printer has no model.
TEST_F(BlocosBCD, TwoReductionsOfADaySplitItsCouponsByCoo)
{
    auto conn = TestDatabase::instance().connect();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("C.txt"));
    efd::Run019 run(*conn, 84, 0, QDate(2026, 4, 1), QDate(2026, 4, 30), path, {});
    run.file().open(path);
    efd::blocoC400(run);
    run.file().close();
    const auto cupom = [](const char* numero) {
        return line({"C460", "2D", "00", numero, "20042026", "24,05", "0,40", "1,83", "", ""});
    };
    const QString item = line({"C470", "10010", "1,000", "000", "PC", "24,05", "000", "5102", "17,00", "0,40", "1,83"});
    EXPECT_EQ(linesOf(path), (QStringList{
                                 line({"C400", "2D", "IF 84", "SN8401", "1"}),
                                 line({"C405", "20042026", "1", "11", "100", "1000,00", "24,05"}),
                                 line({"C410", "0,40", "1,83"}),
                                 cupom("99"), item,
                                 line({"C490", "000", "5102", "17,00", "24,05", "24,05", "4,09", ""}),
                                 line({"C405", "20042026", "1", "12", "200", "1072,15", "72,15"}),
                                 line({"C410", "1,20", "5,49"}),
                                 cupom("101"), item, cupom("150"), item, cupom("250"), item,
                                 line({"C490", "000", "5102", "17,00", "72,15", "72,15", "12,27", ""}),
                             }));
}

// The issued transport and communication services of the demo's June 2026 (company 1,
// database/demo/180_efd_transporte_ciap_cartoes.sql): the CT-e with its cities and observation,
// its voided number left out, the road freight bill with its freight, sender, recipient and the
// sale it carries, and the communication service with its item.
TEST_F(BlocosBCD, DemoIssuedTransportAndCommunicationServices)
{
    auto conn = TestDatabase::instance().connect();
    const QString chave = conn->selectValue(QStringLiteral("select chave_acesso from tresk_nfe.nota_fiscal "
                                                           "where id_nota_fiscal = 180001"))
                              .toString();
    ASSERT_EQ(chave.size(), 44);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("D.txt"));
    efd::Run019 run(*conn, 1, 0, QDate(2026, 6, 1), QDate(2026, 6, 30), path, {});
    run.file().open(path);
    efd::blocoD(run);
    run.file().close();
    const QString c0 = QStringLiteral("0,00");
    QStringList esperado{
        line({"D001", "0"}),
        line({"D100", "1", "0", "201", "57", "00", "1", "", "5101", chave, "10062026", "10062026", "0", "", "850,00", c0,
              "1", "850,00", "850,00", "102,00", c0, "", "", "5002704", "5003702"}),
        line({"D190", "000", "5353", "12,00", "850,00", "850,00", "102,00", "0,00", ""}),
        line({"D195", "180101", "Transporte de mercadorias em veículo próprio conforme pedido 2026/061"}),
        // the freight bill after the CT-e (text order of the numbers); it has no key, so no CT-e type
        line({"D100", "1", "0", "201", "08", "00", "1", "", "801", "", "12062026", "12062026", "", "", "180,00", c0, "2",
              "180,00", "180,00", "21,60", c0, "", "", "5002704", "5003702"}),
        line({"D130", "", "", "2", "5002704", "5003702", "QAB2C34", "180,00", c0, c0, c0, c0, "180,00", "MS"}),
        line({"D160", "", "27486319000125", "283479159", "5002704", "37245619000176", "283671246", "5003702"}),
        line({"D162", "55", "1", "8101", "12062026", "1500,00", "1500,00", "6", "306,00", "300,00"}),
        line({"D190", "000", "5353", "12,00", "180,00", "180,00", "21,60", "0,00", ""}),
        line({"D500", "1", "0", "302", "21", "00", "1", "", "1201", "15062026", "15062026", "300,00", c0, "300,00", "0", "0",
              "0", "300,00", "51,00", "", "4,95", "22,80", "", "1"}),
        line({"D510", "1", "90031", "0104", "1,000", "SV", "300,00", c0, "000", "5307", "300,00", "17,00", "51,00", c0, c0,
              "0", "302", "4,95", "22,80", ""}),
        line({"D590", "000", "5307", "17,00", "300,00", "300,00", "51,00", c0, c0, c0, ""}),
    };
    esperado << line({"D990", QString::number(esperado.size() + 1)});
    EXPECT_EQ(linesOf(path), esperado);
}

// Records D160 of 020 and 021 write the sender's and the recipient's CNPJ with letters whole and
// in upper case (fields 03 and 06 take 14 characters), as record 0000 does. A recipient's CNPJ
// typed with a wrong check digit is no CNPJ: its field is left blank, not written as its digits.
TEST_F(BlocosBCD, FreightSenderAndRecipientWithLettersIn020And021)
{
    auto conn = TestDatabase::instance().connect();
    struct Restaura {
        ~Restaura()
        {
            fiscaltest::adminExec(QStringLiteral(
                "update tresk_ven.entidade e set cpf_cnpj = o.cpf_cnpj from public.d160_original o"
                " where o.id_entidade = e.id_entidade;"
                "drop table public.d160_original"));
        }
    };
    fiscaltest::adminExec(QStringLiteral(
        "create table public.d160_original as select id_entidade, cpf_cnpj from tresk_ven.entidade"
        " where id_entidade in (181, 201);"
        "update tresk_ven.entidade set cpf_cnpj = '31.ab7.465/0001-05' where id_entidade = 181"));
    const Restaura restaura;
    QTemporaryDir dir;
    const auto d160 = [&](int leiaute) {
        const QString path = dir.filePath(QStringLiteral("D-%1.txt").arg(leiaute));
        efd::Opcoes019 o;
        o.leiaute = leiaute;
        efd::Run019 run(*conn, 1, 0, QDate(2026, 6, 1), QDate(2026, 6, 30), path, o);
        run.file().open(path);
        efd::blocoD(run);
        run.file().close();
        return registros(linesOf(path), {QStringLiteral("D160|")});
    };
    for (const auto& [destinatario, campo] : {std::pair{"ci.12a.p34/0001-28", "CI12AP34000128"},
                                              std::pair{"CI.12A.P34/0001-29", ""}}) {
        fiscaltest::adminExec(
            QStringLiteral("update tresk_ven.entidade set cpf_cnpj = '%1' where id_entidade = 201").arg(QLatin1String(destinatario)));
        for (int leiaute : {20, 21}) {
            SCOPED_TRACE(testing::Message() << "layout " << leiaute << ", recipient " << destinatario);
            EXPECT_EQ(d160(leiaute), QStringList{line({"D160", "", "31AB7465000105", "283479159", "5002704",
                                                       QLatin1String(campo), "283671246", "5003702"})});
        }
    }
}

// IND_FRT of D100 from the document's freight mode (CT-e 3001 of company 81 with each mode).
TEST_F(BlocosBCD, FreightModeOfTransportDocuments)
{
    struct Caso {
        int modalidade;
        const char* indFrt;
    } casos[] = {{0, "1"}, {1, "2"}, {2, "0"}, {9, "9"}};
    auto conn = TestDatabase::instance().connect();
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.nota_fiscal set modalidade_frete = %1 "
                                             "where id_nota_fiscal = 810301")
                                  .arg(c.modalidade));
        const QString path = dir.filePath(QStringLiteral("D.txt"));
        efd::Run019 run(*conn, kPantanal.empresa, kPantanal.apuracao, kPantanal.inicio, kPantanal.fim, path, {});
        run.file().open(path);
        efd::blocoD(run);
        run.file().close();
        const QStringList d100 = registros(linesOf(path), {QStringLiteral("D100|1|0|304|57|00|1||3001|")});
        ASSERT_EQ(d100.size(), 1) << c.modalidade;
        EXPECT_EQ(d100[0].split(u'|').value(17), QString::fromLatin1(c.indFrt)) << c.modalidade;
    }
    fiscaltest::adminExec(QStringLiteral("update tresk_nfe.nota_fiscal set modalidade_frete = 0 where id_nota_fiscal = 810301"));
}

// A transport exit whose item no other document names: its D197 line names the item, 0200 lists
// it and 0190 declares its unit, in every layout of the run (014 takes the exit's D197 line for
// its FUNDERSUL).
TEST_F(BlocosBCD, UnitOfAnExitItemOfD197IsDeclared)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_mat.unidade_medida (codigo_unidade_medida, descricao) values ('VG', 'Viagem');"
        "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia)"
        " values (8190, 'Frete de transferencia', 'M', 'VG', 4);"
        "update tresk_nfe.item_nota set codigo_material = 8190, unidade_medida = 'VG' where id_item_nota = 8103011"));
    auto conn = TestDatabase::instance().connect();
    dialogs::RecordingService dialogs;
    QTemporaryDir dir;
    for (int leiaute : {14, 15, 17, 19}) {
        SCOPED_TRACE(leiaute);
        const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(leiaute));
        efd::Opcoes019 o;
        o.leiaute = leiaute;
        efd::Run019(*conn, kPantanal.empresa, kPantanal.apuracao, kPantanal.inicio, kPantanal.fim, path, o).execute();
        const QStringList linhas = linesOf(path);
        const QStringList item = registros(linhas, {QStringLiteral("0200|M8190|")});
        ASSERT_EQ(item.size(), 1) << dialogs.texts().join(u'|').toStdString();
        EXPECT_EQ(item[0].split(u'|').value(6), QStringLiteral("VG"));
        EXPECT_EQ(registros(linhas, {QStringLiteral("0190|VG|")}), QStringList{line({"0190", "VG", "Viagem"})});
    }
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.item_nota set codigo_material = 2006, unidade_medida = m.codigo_unidade_medida"
        "  from tresk_mat.material m where m.codigo_material = 2006 and id_item_nota = 8103011;"
        "delete from tresk_mat.material where codigo_material = 8190;"
        "delete from tresk_mat.unidade_medida where codigo_unidade_medida = 'VG'"));
}

// Each record type of these blocks has one 9900 line with its count, and none when it wrote none.
TEST_F(BlocosBCD, RecordCountsInBlock9)
{
    struct Caso {
        Geracao geracao;
        QMap<QString, QString> contagens;
        QStringList ausentes;
    } casos[] = {
        {kPantanal,
         {{"B001", "1"}, {"B990", "1"}, {"C001", "1"}, {"C400", "2"}, {"C405", "5"}, {"C410", "5"}, {"C420", "6"},
          {"C460", "5"}, {"C470", "5"}, {"C490", "5"}, {"C500", "2"}, {"C510", "1"}, {"C590", "3"}, {"C800", "2"},
          {"C850", "1"}, {"C855", "1"}, {"C990", "1"}, {"D001", "1"}, {"D100", "4"}, {"D101", "1"}, {"D130", "1"},
          {"D160", "1"}, {"D162", "1"}, {"D190", "3"}, {"D195", "3"}, {"D197", "3"}, {"D500", "2"}, {"D510", "1"},
          {"D590", "2"}, {"D990", "1"}},
         {"C860", "C890", "C895", "D110", "D120"}},
        {kMercado,
         {{"B001", "1"}, {"B990", "1"}, {"C001", "1"}, {"C860", "2"}, {"C890", "3"}, {"C895", "3"}, {"C990", "1"},
          {"D001", "1"}, {"D990", "1"}},
         {"C400", "C405", "C410", "C500", "C800", "D100", "D101", "D190", "D500", "D510", "D590"}},
    };
    for (const Caso& c : casos) {
        const QMap<QString, QString> noArquivo = contagens(arquivo(c.geracao));
        for (auto it = c.contagens.constBegin(); it != c.contagens.constEnd(); ++it)
            EXPECT_EQ(noArquivo.value(it.key()), it.value()) << c.geracao.empresa << " " << it.key().toStdString();
        for (const QString& r : c.ausentes)
            EXPECT_FALSE(noArquivo.contains(r)) << c.geracao.empresa << " " << r.toStdString();
    }
}

// The demo month of company 1: printer 1 with its Z reduction, the SAT coupons and the telephone
// bill of database/demo/080_ecf_cupom_telecomunicacao.sql (the other records of the month come
// from the generated documents).
TEST_F(BlocosBCD, DemoMonthOfThePrinterCouponsAndTelephoneBill)
{
    const QString c0 = QStringLiteral("0,00");
    const QStringList c = bloco(arquivo(kDemo), QStringLiteral("C"));
    ASSERT_FALSE(c.isEmpty());
    EXPECT_EQ(c.first(), line({"C001", "0"}));
    EXPECT_EQ(registros(c, {QStringLiteral("C4"), QStringLiteral("C8")}),
              (QStringList{
                  line({"C400", "2D", "IF 3000 FI", "DM0118MS000000123456", "001"}),
                  line({"C405", "12052025", "1", "412", "318", "386412,55", "63,57"}),
                  line({"C410", "1,05", "4,83"}),
                  line({"C420", "01T1700", "56,29", "1", "1 - Tributado ICMS 17,00%"}),
                  line({"C420", "F1", "7,28", "", ""}),
                  line({"C460", "2D", "00", "316", "12052025", "55,38", "0,91", "4,21", "", ""}),
                  line({"C470", "10010", "2,000", "000", "PC", "48,10", "000", "5102", "17,00", "0,79", "3,66"}),
                  line({"C470", "10080", "2,000", "000", "UN", "7,28", "060", "5405", c0, "0,12", "0,55"}),
                  line({"C460", "2D", "00", "317", "12052025", "8,19", "0,14", "0,62", "", ""}),
                  line({"C470", "10060", "3,000", "000", "UN", "8,19", "000", "5102", "17,00", "0,14", "0,62"}),
                  line({"C490", "000", "5102", "17,00", "56,29", "56,29", "9,57", ""}),
                  line({"C490", "060", "5405", c0, "7,28", c0, c0, ""}),
                  line({"C800", "59", "00", "4501", "14052025", "38,74", "0,64", "2,94", "", "900012345",
                        "50250527486319000125599000123450045011045012", c0, "38,74", c0, "6,59", "0", "0"}),
                  line({"C850", "000", "5102", "17,00", "38,74", "38,74", "6,59", ""}),
                  line({"C855", "080101", "Tributos aproximados: R$ 9,12 (Lei 12.741/2012)"}),
                  line({"C800", "59", "00", "4502", "14052025", "7,02", "0,12", "0,53", "", "900012345",
                        "50250527486319000125599000123450045021045023", c0, "7,02", c0, "1,19", "0", "0"}),
                  line({"C850", "000", "5102", "17,00", "7,02", "7,02", "1,19", ""}),
              }));
    EXPECT_EQ(c.last(), line({"C990", QString::number(c.size())}));

    const QStringList d = bloco(arquivo(kDemo), QStringLiteral("D"));
    ASSERT_FALSE(d.isEmpty());
    EXPECT_EQ(d.first(), line({"D001", "0"}));
    EXPECT_EQ(registros(d, {QStringLiteral("D5")}),
              (QStringList{
                  line({"D500", "0", "1", "112", "22", "00", "1", "", "2250514", "10052025", "12052025", "389,90", c0,
                        "389,90", "0", "0", "0", "389,90", "66,28", "", c0, c0, "3.2.01.004", "1"}),
                  line({"D590", "000", "1303", "17,00", "389,90", "389,90", "66,28", c0, c0, c0, ""}),
              }));
    EXPECT_EQ(d.last(), line({"D990", QString::number(d.size())}));
}

} // namespace
