// Blocks C and D of the files of layouts 013, 011 and 010 for the month of fixture.sql
// (company 97, September 2026). Every expected line is worked out by hand from those rows.

#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "dialogs/Dialogs.h"
#include "efd/layouts010/Run010.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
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

QString line(QStringList fields)
{
    return u'|' + fields.join(u'|') + u'|';
}

// A record line of n fields whose first ones are given and the rest empty.
QString linha(QStringList fields, int n)
{
    while (fields.size() < n)
        fields << QString();
    return line(fields);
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
    qsizetype first = -1;
    for (qsizetype i = 0; i < lines.size() && first < 0; ++i)
        if (lines[i].startsWith(u'|' + letra + QStringLiteral("001|")))
            first = i;
    qsizetype last = first;
    while (last >= 0 && last < lines.size() && !lines[last].startsWith(u'|' + letra + QStringLiteral("990|")))
        ++last;
    if (first < 0 || last >= lines.size())
        return {};
    return lines.mid(first, last - first + 1);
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

const QString kChave9001 = QStringLiteral("50260922333444000181550010000090011970000010");
const QString kChave9002 = QStringLiteral("50260922333444000181550010000090021970000025");
const QString kChave4502 = QStringLiteral("52260936789053000180550010000045021970000046");
const QString kChave9004 = QStringLiteral("50260922333444000181550010000090041970000050");
const QString kChave5001 = QStringLiteral("50260922333444000181599000970010050011050015");
const QString kChave5002 = QStringLiteral("50260922333444000181599000970010050021050020");
const QString kChave3101 = QStringLiteral("50260922333444000181570010000031011970000318");

class BlocosCD010 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            QFile fixture(QStringLiteral(LAYOUTS010_CD_FIXTURE));
            if (!fixture.open(QIODevice::ReadOnly))
                throw std::runtime_error("fixture.sql not found");
            fiscaltest::adminExec(QString::fromUtf8(fixture.readAll()));

            fiscal::startUp();
            PGconn* host = TestDatabase::instance().rawHandle();
            fiscal::DBSync(host);
            dialogs::RecordingService dialogs;
            auto conn = TestDatabase::instance().connect();
            QTemporaryDir dir;
            // 010 first: it neither empties nor fills key 16.
            for (int leiaute : {10, 11, 13}) {
                const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(leiaute));
                efd::Opcoes010 opcoes;
                opcoes.leiaute = leiaute;
                efd::Run010(*conn, 97, 9701, QDate(2026, 9, 1), QDate(2026, 9, 30), path, opcoes).execute();
                s_arquivos[leiaute] = linesOf(path);
                // What the pre-checks left for the inconsistency report of this run.
                for (int chave : {12, 16})
                    s_chaves[leiaute][chave] =
                        conn->selectValue(QStringLiteral("select string_agg(cast(numero as text), ',' order by numero) "
                                                         "from tresk.clausula_in where chave = :chave"),
                                          {{QStringLiteral("chave"), chave}})
                            .toString();
            }
            // Company 98, of profile B, in layout 013.
            const QString mercado = dir.filePath(QStringLiteral("EFD-98.txt"));
            efd::Run010(*conn, 98, 9801, QDate(2026, 9, 1), QDate(2026, 9, 30), mercado, {}).execute();
            s_mercado = linesOf(mercado);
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
    static const QStringList& arquivo(int leiaute) { return s_arquivos[leiaute]; }

    static inline std::map<int, QStringList> s_arquivos;
    static inline std::map<int, std::map<int, QString>> s_chaves;
    static inline QStringList s_mercado;
    static inline QString s_falha;
};

// Layout 013, in file order: entries 4501 and 4502, exits 9001, 9002 (cancelled), 9004 and 501,
// the voided number 9003, the printer day, the electricity bill, the SAT coupons.
TEST_F(BlocosCD010, BlocoCDoLeiaute013)
{
    const QString c0 = QStringLiteral("0,00");
    const QStringList esperado{
        line({"C001", "0"}),
        // Model 01 entry, entered the day after its issue; freight modality 1 written as it is.
        line({"C100", "0", "1", "108", "01", "00", "2", "4501", "", "02092026", "03092026", "200,00", "1", c0, "0",
              "200,00", "1", c0, "0", c0, "200,00", "34,00", c0, c0, c0, "1,01", "15,20", "0", "0"}),
        // The import: PIS 1,005 truncated here, rounded in the item and in C100.
        line({"C120", "0", "2612345678", "1,00", "15,20", ""}),
        // The first title by key is the later one: its instalment is the second of the note.
        line({"C140", "1", "00", "Duplicata", "4501/2", "1", "100,00"}),
        line({"C141", "2", "03112026", "100,00"}),
        line({"C170", "1", "M2006", "Servico de transporte de cargas", "10,00000", "SV", "200,00", c0, "0", "000",
              "1556", "1556", "200,00", "17,00", "34,00", c0, "", c0, "0", "", "", "", "", "", "01", "200,00", "1,6500",
              "", "", "1,01", "01", "200,00", "7,6000", "", "", "15,20", "1.1.03.001", c0}),
        line({"C190", "000", "1556", "17,00", "200,00", "200,00", "34,00", c0, "0,00", c0, "0,00", ""}),
        line({"C195", "700003", "Diferencial de alíquota de material de uso e consumo"}),
        // The differential goes to "other values" in this layout.
        line({"C197", "MS70000001", "", "M2006", "200,00", "5,00", c0, "10,00"}),
        line({"C100", "0", "1", "106", "55", "00", "1", "4502", kChave4502, "07092026", "08092026", "200,00", "1", c0,
              "0", "200,00", "9", c0, "0", c0, "200,00", "14,00", c0, c0, c0, "3,30", "15,20", "0", "0"}),
        line({"C170", "1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "10,00000", "PC", "200,00", c0, "0", "000", "2102",
              "2102", "200,00", "7,00", "14,00", c0, "", c0, "0", "", "", "", "", "", "01", "200,00", "1,6500", "", "",
              "3,30", "01", "200,00", "7,6000", "", "", "15,20", "", c0}),
        line({"C190", "000", "2102", "7,00", "200,00", "200,00", "14,00", c0, "0,00", c0, "0,00", ""}),
        // The adjustments follow the document's first observation only; the category has no code.
        line({"C195", "700004", "Compra interestadual para revenda"}),
        line({"C197", "", "", "10010", "200,00", "10,00", c0, "20,00"}),
        line({"C195", "700005", "Mercadoria para revenda"}),
        // Exit to a consumer of Rio de Janeiro: freight 10,00 in the document and in the first item.
        line({"C100", "1", "0", "304", "55", "00", "1", "9001", kChave9001, "10092026", "10092026", "187,22", "1", c0,
              "0", "177,22", "0", "10,00", "0", c0, "177,22", "18,76", c0, c0, c0, "2,93", "13,47", "0", "0"}),
        line({"C101", "2,00", "8,00", c0}),
        line({"C110", "970001", "Venda a consumidor final  de outro estado"}),
        line({"C170", "1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "4,00000", "PC", "110,00", c0, "0", "000", "6102",
              "6102", "100,00", "12,00", "12,00", c0, "", c0, "0", "", "", "", "", "", "01", "100,00", "1,6500", "", "",
              "1,65", "01", "100,00", "7,6000", "", "", "7,60", "", c0}),
        line({"C170", "2", "10020", "FEIJAO CARIOCA PANTANAL 1KG", "2,71800", "PC", "27,18", c0, "0", "000", "6102",
              "6102", "27,18", "12,00", "3,26", c0, "", c0, "0", "", "", "", "", "", "01", "27,18", "1,6500", "", "",
              "0,45", "01", "27,18", "7,6000", "", "", "2,07", "", c0}),
        // 0,0004 units are no item; the next one takes number 3.
        line({"C170", "3", "10080", "CERVEJA PILSEN LATA 350ML", "1,00000", "UN", "50,00", c0, "0", "000", "6102",
              "6102", "50,00", "7,00", "3,50", c0, "", c0, "0", "", "", "", "", "", "01", "50,00", "1,6500", "", "",
              "0,83", "01", "50,00", "7,6000", "", "", "3,80", "", c0}),
        line({"C190", "000", "6102", "7,00", "50,00", "50,00", "3,50", c0, "0,00", c0, "0,00", ""}),
        line({"C190", "000", "6102", "12,00", "137,22", "127,22", "15,26", c0, "0,00", c0, "0,00", ""}),
        line({"C195", "700001", "DIFAL recolhido por GNRE"}),
        // Cancelled: its key stays, its observations go.
        linha({"C100", "1", "0", "", "55", "02", "1", "9002", kChave9002}, 29),
        // Situation 08 keeps its amounts in this layout.
        line({"C100", "1", "0", "201", "55", "08", "1", "9004", kChave9004, "12092026", "12092026", "30,00", "1", c0,
              "0", "30,00", "9", c0, "0", c0, "30,00", "5,10", c0, c0, c0, "0,50", "2,28", "0", "0"}),
        line({"C170", "1", "10020", "FEIJAO CARIOCA PANTANAL 1KG", "1,00000", "PC", "30,00", c0, "0", "000", "5102",
              "5102", "30,00", "17,00", "5,10", c0, "", c0, "0", "", "", "", "", "", "01", "30,00", "1,6500", "", "",
              "0,50", "01", "30,00", "7,6000", "", "", "2,28", "", c0}),
        line({"C190", "000", "5102", "17,00", "30,00", "30,00", "5,10", c0, "0,00", c0, "0,00", ""}),
        // Model 01: the ISSQN withheld (plain numbers), the receivable title, the vehicle and
        // volumes, and the zero ISSQN of each item.
        line({"C100", "1", "0", "201", "01", "00", "3", "501", "", "18092026", "18092026", "50,00", "1", c0, "0",
              "50,00", "9", c0, "0", c0, "50,00", "8,50", c0, c0, c0, "0,83", "3,80", "0", "0"}),
        linha({"C130", "50", "50", "2,5"}, 8),
        line({"C140", "0", "00", "Duplicata", "501/1", "1", "50,00"}),
        line({"C141", "1", "18102026", "50,00"}),
        line({"C160", "201", "HTZ4B21", "3", "120,50", "118,25", "MS"}),
        line({"C170", "1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "2,00000", "PC", "50,00", c0, "0", "000", "5102",
              "5102", "50,00", "17,00", "8,50", c0, "", c0, "0", "", "", "", "", "", "01", "50,00", "1,6500", "", "",
              "0,83", "01", "50,00", "7,6000", "", "", "3,80", "", c0}),
        line({"C172", "0", "0", "0"}),
        line({"C190", "000", "5102", "17,00", "50,00", "50,00", "8,50", c0, "0,00", c0, "0,00", ""}),
        linha({"C100", "1", "0", "", "55", "05", "1", "9003"}, 29),
        line({"C400", "2D", "IMPRESSORA FISCAL TE", "BE0912101000112233445", "000"}),
        line({"C405", "15092026", "1", "301", "20", "50000,00", "57,59"}),
        line({"C410", "0,79", "3,66"}),
        line({"C420", "01T1700", "48,10", "1", "1 - Tributado ICMS 17,00%"}),
        line({"C420", "Can-T", "9,49", "", ""}),
        line({"C460", "2D", "00", "11", "15092026", "48,10", "0,79", "3,66", "", ""}),
        line({"C470", "10010", "2,000", "000", "PC", "48,10", "000", "5102", "17,00", "0,79", "3,66"}),
        linha({"C460", "2D", "02", "12"}, 10),
        line({"C490", "000", "5102", "17,00", "48,10", "48,10", "8,18", ""}),
        line({"C500", "0", "1", "110", "06", "00", "1", "", "", "20260901", "20092026", "22092026", "800,00", c0,
              "800,00", "0", "0", c0, "800,00", "136,00", "0", "0", "", c0, c0, "3", "08"}),
        line({"C590", "000", "1253", "17,00", "800,00", "800,00", "136,00", c0, c0, c0, ""}),
        line({"C800", "59", "00", "5001", "16092026", "24,05", "0,40", "1,83", "", "900097001", kChave5001, c0, "24,05",
              c0, "4,09", "0", "0"}),
        line({"C850", "000", "5102", "17,00", "24,05", "24,05", "4,09", ""}),
        // Cancelled in its electronic situation: date, amounts and ST zeros empty, no analytic line.
        linha({"C800", "59", "02", "5002", "", "", "", "", "", "900097001", kChave5002}, 17),
        line({"C990", "52"}),
    };
    EXPECT_EQ(bloco(arquivo(13), QStringLiteral("C")), esperado);
}

// Layout 010: the freight modality mapped, situation 08 without amounts, every item moving stock
// without account, 37 item fields, no adjustment lines, no blanking by the electronic situation.
TEST_F(BlocosCD010, BlocoCDoLeiaute010)
{
    const QStringList c = bloco(arquivo(10), QStringLiteral("C"));
    ASSERT_EQ(c.size(), 50) << c.join(u'\n').toStdString();
    const QString c0 = QStringLiteral("0,00");
    const struct {
        int linha;
        QString esperada;
    } casos[] = {
        {1, line({"C100", "0", "1", "108", "01", "00", "2", "4501", "", "02092026", "03092026", "200,00", "1", c0, "0",
                  "200,00", "2", c0, "0", c0, "200,00", "34,00", c0, c0, c0, "1,01", "15,20", "0", "0"})},
        {5, line({"C170", "1", "M2006", "Servico de transporte de cargas", "10,00000", "SV", "200,00", c0, "1", "000",
                  "1556", "1556", "200,00", "17,00", "34,00", c0, "", c0, "0", "", "", "", "", "", "01", "200,00",
                  "1,6500", "", "", "1,01", "01", "200,00", "7,6000", "", "", "15,20", ""})},
        {7, line({"C195", "700003", "Diferencial de alíquota de material de uso e consumo"})},
        {8, line({"C100", "0", "1", "106", "55", "00", "1", "4502", kChave4502, "07092026", "08092026", "200,00", "1",
                  c0, "0", "200,00", "9", c0, "0", c0, "200,00", "14,00", c0, c0, c0, "3,30", "15,20", "0", "0"})},
        {11, line({"C195", "700004", "Compra interestadual para revenda"})},
        {12, line({"C195", "700005", "Mercadoria para revenda"})},
        {13, line({"C100", "1", "0", "304", "55", "00", "1", "9001", kChave9001, "10092026", "10092026", "187,22", "1",
                   c0, "0", "177,22", "1", "10,00", "0", c0, "177,22", "18,76", c0, c0, c0, "2,93", "13,47", "0", "0"})},
        {14, line({"C101", "2,00", "8,00", c0})},
        // The line break of the observation never splits the record.
        {15, line({"C110", "970001", "Venda a consumidor final  de outro estado"})},
        // Situation 08: participant, key and issue date only.
        {23, linha({"C100", "1", "0", "201", "55", "08", "1", "9004", kChave9004, "12092026"}, 29)},
        // A cancelled coupon keeps its zero ST amounts in this layout.
        {48, line({"C800", "59", "02", "5002", "", "", "", "", "", "900097001", kChave5002, "", "", "", "", "0", "0"})},
        {49, line({"C990", "50"})},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(c.value(caso.linha), caso.esperada) << caso.linha;
    for (const QString& l : c)
        EXPECT_FALSE(l.startsWith(QStringLiteral("|C197|"))) << l.toStdString();
}

// Layout 011: entries keep their freight modality, other exits map it; every observation of a
// document gets the document's adjustments, with the differential as the ICMS amount.
TEST_F(BlocosCD010, BlocoCDoLeiaute011)
{
    const QStringList c = bloco(arquivo(11), QStringLiteral("C"));
    const QString c0 = QStringLiteral("0,00");
    const QString c197 = line({"C197", "", "", "10010", "200,00", "10,00", "20,00", c0});
    const QStringList doDocumento4502{line({"C195", "700004", "Compra interestadual para revenda"}), c197,
                                      line({"C195", "700005", "Mercadoria para revenda"}), c197};
    const qsizetype i = c.indexOf(doDocumento4502.first());
    ASSERT_GE(i, 0) << c.join(u'\n').toStdString();
    EXPECT_EQ(c.mid(i, 4), doDocumento4502);
    EXPECT_TRUE(c.contains(line({"C197", "MS70000001", "", "M2006", "200,00", "5,00", "10,00", c0})));
    EXPECT_EQ(c.value(1).split(u'|').value(17), QStringLiteral("1"));  // entry 4501, modality 1
    const qsizetype saida = c.indexOf(QRegularExpression(QStringLiteral("\\|C100\\|1\\|0\\|304\\|.*")));
    ASSERT_GE(saida, 0);
    EXPECT_EQ(c[saida].split(u'|').value(17), QStringLiteral("1")); // exit 9001, modality 0
    EXPECT_EQ(c.last(), line({"C990", "53"}));
}

// Block D: the CT-e with its analytic line and observation, then the voided number; from 012
// the account and the two municipalities, before it 23 fields.
TEST_F(BlocosCD010, BlocoD)
{
    const QString c0 = QStringLiteral("0,00");
    const QStringList comum{"D100", "1", "0", "201", "57", "00", "1", "", "3101", kChave3101, "25092026", "25092026",
                            "0", "", "500,00", c0, "1", "500,00", "500,00", "60,00", c0, ""};
    const QString d190 = line({"D190", "000", "5353", "12,00", "500,00", "500,00", "60,00", c0, ""});
    const QString d195 = line({"D195", "700031", "Frete CIF conforme contrato 2026/09"});
    const QStringList esperado013{line({"D001", "0"}),
                                  line(comum + QStringList{"3.1.01.002", "5002704", "5003702"}),
                                  d190,
                                  d195,
                                  linha({"D100", "1", "0", "", "57", "05", "1", "", "3105"}, 25),
                                  line({"D990", "6"})};
    const QStringList esperado010{line({"D001", "0"}),
                                  line(comum + QStringList{""}),
                                  d190,
                                  d195,
                                  linha({"D100", "1", "0", "", "57", "05", "1", "", "3105"}, 23),
                                  line({"D990", "6"})};
    EXPECT_EQ(bloco(arquivo(13), QStringLiteral("D")), esperado013);
    EXPECT_EQ(bloco(arquivo(10), QStringLiteral("D")), esperado010);
}

// A company of profile B declares its SAT coupons per equipment and day: the cancelled ones form
// a line of their own without date, and the day's analytic lines, of every situation, follow
// both. It has no transport or communication document: block D is empty.
TEST_F(BlocosCD010, CuponsDoPerfilBeBlocoDVazio)
{
    const QString c890 = line({"C890", "000", "5102", "17,00", "24,05", "24,05", "4,09", ""});
    const QStringList esperado{line({"C001", "0"}),
                               line({"C860", "59", "900098001", "17092026", "6001", "6001"}),
                               c890,
                               line({"C860", "59", "900098001", "", "6002", "6002"}),
                               c890,
                               line({"C990", "6"})};
    EXPECT_EQ(bloco(s_mercado, QStringLiteral("C")), esperado);
    EXPECT_EQ(bloco(s_mercado, QStringLiteral("D")), (QStringList{line({"D001", "1"}), line({"D990", "2"})}));
}

// Block 9 lists every record type of blocks C and D that has lines, with its count, and none of
// those that had none.
TEST_F(BlocosCD010, ContagensDosBlocosCeD)
{
    const QMap<QString, QString> n = contagens(arquivo(13));
    const std::map<QString, QString> esperadas{
        {"C001", "1"}, {"C100", "7"}, {"C101", "1"}, {"C110", "1"}, {"C120", "1"}, {"C130", "1"}, {"C140", "2"},
        {"C141", "2"}, {"C160", "1"}, {"C170", "7"}, {"C172", "1"}, {"C190", "6"}, {"C195", "4"}, {"C197", "2"}, {"C400", "1"}, {"C405", "1"}, {"C410", "1"},
        {"C420", "2"}, {"C460", "2"}, {"C470", "1"}, {"C490", "1"}, {"C500", "1"}, {"C590", "1"}, {"C800", "2"},
        {"C850", "1"}, {"C990", "1"},
        {"D001", "1"}, {"D100", "2"}, {"D190", "1"}, {"D195", "1"}, {"D990", "1"}};
    for (const auto& [code, count] : esperadas)
        EXPECT_EQ(n.value(code), count) << code.toStdString();
    for (const char* ausente : {"C113", "C114", "C115", "C116", "C191", "C510", "C860", "C890", "D101", "D110", "D120", "D130", "D160", "D162", "D500", "D510", "D590"})
        EXPECT_FALSE(n.contains(QString::fromLatin1(ausente))) << ausente;
    EXPECT_EQ(contagens(arquivo(10)).value(QStringLiteral("C197")), QString());
    EXPECT_EQ(contagens(arquivo(11)).value(QStringLiteral("C197")), QStringLiteral("3"));
}

// A participant of several documents is listed as its first document of the month names it:
// customer 201 by its register's CNPJ (exit 9004), not by the other one that CT-e 3101 gives.
TEST_F(BlocosCD010, ParticipanteDoPrimeiroDocumento)
{
    auto conn = TestDatabase::instance().connect();
    const QString cnpj = conn->selectValue(QStringLiteral("select translate(cpf_cnpj, '.-/', '') from tresk_ven.entidade "
                                                         "where id_entidade = 201"))
                             .toString();
    ASSERT_FALSE(cnpj.isEmpty());
    ASSERT_NE(cnpj, QStringLiteral("11222333000181"));
    for (int leiaute : {10, 11, 13}) {
        QStringList cliente;
        for (const QString& l : arquivo(leiaute))
            if (l.startsWith(QStringLiteral("|0150|201|")))
                cliente << l;
        ASSERT_EQ(cliente.size(), 1) << leiaute;
        EXPECT_EQ(cliente[0].section(u'|', 5, 5).toStdString(), cnpj.toStdString()) << leiaute;
    }
}

// The pre-checks: the coupon of a series no printer is set up with (key 12, every layout), the
// entry with a differential whose category has no adjustment code, once per observation (key
// 16, from 011).
TEST_F(BlocosCD010, PreVerificacoes)
{
    EXPECT_EQ(s_chaves[13][12], QStringLiteral("970013"));
    EXPECT_EQ(s_chaves[10][12], QStringLiteral("970013"));
    EXPECT_EQ(s_chaves[13][16], QStringLiteral("970004,970004"));
    EXPECT_EQ(s_chaves[11][16], QStringLiteral("970004,970004"));
    EXPECT_EQ(s_chaves[10][16], QString());
}

} // namespace
