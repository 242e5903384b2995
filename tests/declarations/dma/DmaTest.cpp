// The DMA file of the March 2027 month of fixture.sql: every record split at the positions of
// its layout and compared field by field with values worked out by hand from the fixture rows;
// the file's bytes (Windows-1252, CR LF); failures; the CFOP code tables and field forms.

#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "declarations/dma/ExportacaoDMA.h"
#include "dialogs/Dialogs.h"
#include "ie/InscricaoEstadual.h"

#include "../EmpresaSemDados.h"
#include "../MesesDemo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "[" << list.join(QStringLiteral("|")).toStdString() << "]";
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using fiscaltest::TestDatabase;

// Field widths of each record type, as laid out in the file (the 16-character head as its four
// parts: type, year, month, registration).
const std::map<QString, std::vector<int>>& layouts()
{
    static const std::map<QString, std::vector<int>> l = {
        {"00", {2, 5, 1, 11, 35, 4}},
        {"01", {2, 4, 2, 8, 1, 1, 1, 1, 8, 50, 5, 7, 2, 1}},
        {"08", {2, 4, 2, 8, 2, 12, 12, 12, 12, 12}},
        {"09", {2, 4, 2, 8, 2, 12, 12, 12, 12, 12, 12}},
        {"10", {2, 4, 2, 8, 1, 1, 2, 12, 12, 12, 12}},
        {"11", {2, 4, 2, 8, 1, 1, 2, 12, 12, 12, 12}},
        {"13", {2, 4, 2, 8, 1, 12, 12, 12, 12, 12, 11, 12}},
        {"14", {2, 4, 2, 8, 12, 12, 12, 12, 12, 12, 12}},
        {"15", {2, 4, 2, 8, 12, 12, 12, 12, 12, 12, 12}},
        {"16", {2, 4, 2, 8, 12, 12, 12, 12, 12, 12}},
        {"17", {2, 4, 2, 8, 6, 7, 11, 12, 12, 12, 12, 12}},
        {"21", {2, 4, 2, 8, 7, 2, 35, 3, 30, 2}},
        {"22", {2, 4, 2, 8, 16, 9, 16, 8, 5, 30}},
        {"99", {2, 5}},
    };
    return l;
}

// A line cut into its fields; a line longer or shorter than its layout gets a marker field.
QStringList campos(const QString& linha)
{
    const auto it = layouts().find(linha.left(2));
    if (it == layouts().end())
        return {QStringLiteral("<unknown record>"), linha};
    QStringList out;
    int pos = 0;
    for (int w : it->second) {
        out << linha.mid(pos, w);
        pos += w;
    }
    if (linha.size() != pos)
        out << QStringLiteral("<length %1, layout %2>").arg(linha.size()).arg(pos);
    return out;
}

QString pad(const QString& s, int w) { return s.leftJustified(w, u' ', true); }

const QString z12 = QStringLiteral("000000000000");

QStringList head(const char* tipo) { return {QString::fromLatin1(tipo), "2027", "03", "12345678"}; }
// A record of the fixture's registration: its head and the fields after it.
QStringList reg(const char* tipo, const QStringList& resto) { return head(tipo) + resto; }

struct Arquivo {
    QByteArray bytes;
    QStringList linhas; // without their CR LF, decoded as Windows-1252 (Latin-1 for these texts)
    std::vector<QStringList> registros(const QString& tipo) const
    {
        std::vector<QStringList> out;
        for (const QString& l : linhas)
            if (l.startsWith(tipo))
                out.push_back(campos(l));
        return out;
    }
};

const char* kLimpa = R"(
delete from tresk_nfe.item_nota where id_nota_fiscal between 960001 and 960199;
delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 960001 and 960199;
delete from tresk_fis.apuracao_icms_item where id_apuracao_icms in (96101, 96201);
delete from tresk_fis.apuracao_icms where id_apuracao_icms in (96101, 96201);
delete from tresk_fis.historico_icms where id_historico_icms between 9601 and 9603;
delete from tresk_fis.configuracao_exercicio where codigo_empresa between 961 and 964;
delete from tresk_pec.parametros where codigo_empresa between 961 and 964;
delete from tresk_fis.filial where codigo_empresa between 961 and 964;
delete from tresk_fis.empresa where codigo_empresa between 961 and 964;
delete from tresk_mat.categoria_nota_entrada where sequencial_categoria_entrada in (961, 962);
delete from tresk_ven.categoria_pedido where sequencial_categoria_pedido in (961, 962);
delete from tresk_fin.cep where cep in ('40015970', '41820021', '47800000');
delete from tresk_fin.cidade where id_cidade in (961, 962);
)";

class Dma : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            QFile fixture(QStringLiteral(DMA_FIXTURE));
            if (!fixture.open(QIODevice::ReadOnly))
                throw std::runtime_error("fixture.sql not found");
            fiscaltest::adminExec(QString::fromLatin1(kLimpa));
            fiscaltest::adminExec(QString::fromUtf8(fixture.readAll()));
            fiscal::startUp();
            s_host = TestDatabase::instance().rawHandle();
            fiscal::DBSync(s_host);
        } catch (const std::exception& e) {
            s_falha = QString::fromUtf8(e.what());
        }
    }
    static void TearDownTestSuite()
    {
        if (!s_host)
            return;
        fiscal::database().detach();
        PQfinish(s_host);
        s_host = nullptr;
        fiscaltest::adminExec(QString::fromLatin1(kLimpa));
    }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        ASSERT_TRUE(s_falha.isEmpty()) << s_falha.toStdString();
        ASSERT_TRUE(m_dir.isValid());
    }

    // Runs the generator as the period detail window does and reads the file back.
    Arquivo gera(int empresa, int apuracao, std::vector<dialogs::Shown>* mostrados = nullptr)
    {
        const QString caminho = m_dir.filePath(QStringLiteral("DMA-%1.txt").arg(empresa));
        dialogs::RecordingService dialogs;
        {
            fiscal::TF_ExportacaoDMA dma(nullptr, empresa, apuracao, QDate(2027, 3, 1), QDate(2027, 3, 31),
                                         QStringLiteral("  %1  ").arg(caminho));
            dma.GerarArquivo();
        }
        if (mostrados)
            *mostrados = dialogs.shown;
        Arquivo a;
        QFile f(caminho);
        if (f.open(QIODevice::ReadOnly))
            a.bytes = f.readAll();
        a.linhas = QString::fromLatin1(a.bytes).split(QStringLiteral("\r\n"));
        if (!a.linhas.isEmpty() && a.linhas.last().isEmpty())
            a.linhas.removeLast();
        return a;
    }

    QTemporaryDir m_dir;
    static inline PGconn* s_host = nullptr;
    static inline QString s_falha;
};

TEST(DmaLayouts, PositionsOfEveryRecord)
{
    // Start positions of the fields after the head, as the layout numbers them.
    const std::map<QString, std::vector<int>> inicios = {
        {"00", {1, 3, 8, 9, 20, 55}},
        {"01", {17, 18, 19, 20, 21, 29, 79, 84, 91, 93}},
        {"08", {17, 19, 31, 43, 55, 67}},
        {"09", {17, 19, 31, 43, 55, 67, 79}},
        {"10", {17, 18, 19, 21, 33, 45, 57}},
        {"11", {17, 18, 19, 21, 33, 45, 57}},
        {"13", {17, 18, 30, 42, 54, 66, 78, 89}},
        {"14", {17, 29, 41, 53, 65, 77, 89}},
        {"15", {17, 29, 41, 53, 65, 77, 89}},
        {"16", {17, 29, 41, 53, 65, 77}},
        {"17", {17, 23, 30, 41, 53, 65, 77, 89}},
        {"21", {17, 24, 26, 61, 64, 94}},
        {"22", {17, 33, 42, 58, 66, 71}},
    };
    for (const auto& [tipo, esperado] : inicios) {
        const std::vector<int>& w = layouts().at(tipo);
        std::vector<int> pos;
        int p = 1;
        for (size_t i = 0; i < w.size(); ++i) {
            if (tipo == "00" || i >= 4)
                pos.push_back(p);
            p += w[i];
        }
        EXPECT_EQ(pos, esperado) << tipo.toStdString();
    }
}

TEST_F(Dma, FileOfTheHeadOffice)
{
    std::vector<dialogs::Shown> mostrados;
    const Arquivo a = gera(961, 96101, &mostrados);
    ASSERT_FALSE(a.linhas.isEmpty());

    // Record order, and record 99 last with the count of record 01.
    QStringList tipos;
    for (const QString& l : a.linhas)
        tipos << l.left(2);
    EXPECT_EQ(tipos, QStringList({"00", "01", "08", "08", "08", "09", "10", "10", "10", "10", "10", "10", "11", "11",
                                  "11", "11", "11", "13", "13", "14", "15", "16", "17", "21", "22", "99"}));

    // 00: the declaring company 961's configuration 9601 (it covers March through the month of its
    // final day; 9603 has the higher id but ends in 2026).
    const QString maria = pad(QStringLiteral("MARIA DAS GRAÇAS SANTOS"), 35);
    EXPECT_EQ(a.registros("00").at(0), QStringList({"00", "DMA  ", "O", "52998224725", maria, "2000"}));

    // 01: the declaring set without the branch 962, one line for the registration that 961 and 963
    // share (961, the period's company); the name cut to 50; Salvador 2927408.
    const auto r01 = a.registros("01");
    ASSERT_EQ(r01.size(), 1u);
    const QStringList fim01{"27408", "1511301", "51", "N"};
    EXPECT_EQ(r01[0], reg("01", QStringList{"N", "N", "N", "N", "01032027",
                                               "ATACADÃO RECÔNCAVO DISTRIBUIDORA DE ALIMENTOS E BE"} + fim01));

    // 08: other states only (Bahia, abroad and no state stay out); the isenta category counts here.
    // GO: 800 under the livestock rule (base 0, item value as "other") + the return 100 with its base.
    const auto r08 = a.registros("08");
    ASSERT_EQ(r08.size(), 3u);
    EXPECT_EQ(r08[0], reg("08", QStringList{"GO", "000000090000", "000000010000", "000000080000", z12, z12}));
    EXPECT_EQ(r08[1], reg("08", QStringList{"PR", "000000004000", z12, "000000004000", z12, z12}));
    // SP: 1000 + ST 30 and the asset 500 (other 500), ST base 200; April and cancelled ones out.
    EXPECT_EQ(r08[2], reg("08", QStringList{"SP", "000000153000", "000000100000", "000000050000", z12,
                                               "000000020000"}));

    // 09: MG 718 + 35 (no other state: SP's exit has the isenta category, company 964 is not in).
    const auto r09 = a.registros("09");
    ASSERT_EQ(r09.size(), 1u);
    EXPECT_EQ(r09[0], reg("09", QStringList{"MG", "000000075300", z12, "000000070000", z12, "000000003500",
                                               "000000010000"}));

    // 10: the livestock entry within Bahia keeps only its accounting value; the entry without a
    // state counts as another state; 963's livestock entry from abroad keeps its base.
    const auto r10 = a.registros("10");
    ASSERT_EQ(r10.size(), 6u);
    EXPECT_EQ(r10[0], reg("10", QStringList{"E", "0", "01", "000000200000", z12, z12, z12}));
    EXPECT_EQ(r10[1], reg("10", QStringList{"E", "0", "09", "000000006000", z12, z12, "000000006000"}));
    EXPECT_EQ(r10[2], reg("10", QStringList{"E", "1", "01", "000000193000", "000000110000", z12, z12}));
    EXPECT_EQ(r10[3], reg("10", QStringList{"E", "1", "07", "000000050000", z12, z12, "000000050000"}));
    EXPECT_EQ(r10[4], reg("10", QStringList{"E", "1", "08", "000000012000", z12, z12, "000000012000"}));
    EXPECT_EQ(r10[5], reg("10", QStringList{"E", "2", "01", "000000300000", "000000300000", z12, z12}));

    // 11: one line per registration and detail, 961's and its branch 962's sales together
    // (1500 + 500); the exit without a state counts as Bahia; 7949 is "04".
    const auto r11 = a.registros("11");
    ASSERT_EQ(r11.size(), 5u);
    EXPECT_EQ(r11[0], reg("11", QStringList{"S", "0", "01", "000000200000", "000000200000", z12, z12}));
    EXPECT_EQ(r11[1], reg("11", QStringList{"S", "0", "07", "000000009000", z12, z12, "000000009000"}));
    EXPECT_EQ(r11[2], reg("11", QStringList{"S", "1", "01", "000000071800", "000000070000", z12, z12}));
    EXPECT_EQ(r11[3], reg("11", QStringList{"S", "1", "07", "000000003500", z12, z12, "000000003500"}));
    EXPECT_EQ(r11[4], reg("11", QStringList{"S", "2", "04", "000000025000", z12, "000000025000", z12}));

    // 13: exits first; "others" eleven wide: exits 250 (7949) + 90 (5949) + 35 (6949); entries
    // 60 (1949); assets 500 (2551), use 120 (1556).
    const auto r13 = a.registros("13");
    ASSERT_EQ(r13.size(), 2u);
    EXPECT_EQ(r13[0], reg("13", QStringList{"S", z12, z12, z12, z12, z12, "00000037500", "000000037500"}));
    EXPECT_EQ(r13[1], reg("13", QStringList{"E", "000000050000", "000000012000", z12, z12, z12, "00000006000",
                                               "000000068000"}));

    // 14: other debits 100 + 50,25 (the reversal 30 out), other credits 70,10; a null as zero.
    EXPECT_EQ(a.registros("14").at(0), reg("14", QStringList{"000000123456", "000000015025", "000000001000",
                                                                "000000078901", "000000007010", "000000002050", z12}));
    EXPECT_EQ(a.registros("15").at(0), reg("15", QStringList{"000000000500", "000000040005", "000000126456",
                                                                "000000081951", "000000044505", z12, z12}));
    EXPECT_EQ(a.registros("16").at(0), reg("16", QStringList{"000000003000", "000000001800", z12, z12, z12, z12}));

    const auto r17 = a.registros("17");
    ASSERT_EQ(r17.size(), 1u);
    for (const QStringList& r : r17)
        EXPECT_EQ(r, reg("17", QStringList{"000000", "0000000", "00000000000", z12, z12, z12, z12, z12}));

    EXPECT_EQ(a.registros("21").at(0), reg("21", QStringList{"BA12345", "BA", maria, "   ",
                                                                pad("AVENIDA TANCREDO NEVES", 30), "BA"}));
    EXPECT_EQ(a.registros("22").at(0), reg("22", QStringList{"CAMINHO DAS ÁRVO", pad("1632", 9),
                                                                pad("7133415500", 16), "41820021", "3849 ",
                                                                pad("Salvador", 30)}));
    EXPECT_EQ(a.linhas.last(), QStringLiteral("9900001"));

    // Bytes: Windows-1252 (Ç 0xC7, Ã 0xC3; not their UTF-8 pairs), every line ended by CR LF.
    EXPECT_TRUE(a.bytes.contains("GRA\xC7" "AS"));
    EXPECT_TRUE(a.bytes.contains("ATACAD\xC3" "O"));
    EXPECT_FALSE(a.bytes.contains("\xC3\x87"));
    EXPECT_FALSE(a.bytes.contains("\xC3\x83"));
    EXPECT_TRUE(a.bytes.endsWith("\r\n"));
    EXPECT_EQ(a.bytes.count("\n"), a.bytes.count("\r\n"));
    EXPECT_EQ(a.bytes.count("\r"), a.linhas.size());

    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].kind, dialogs::Kind::Information);
    EXPECT_EQ(mostrados[0].text, QStringLiteral("Processamento Concluído!"));
}

// The branch's own period: the declaring set takes the branch in, one line for the registration
// it shares with 961 and 963, and the accountant is the head office's (the branch's own
// configuration 9605 is not taken).
TEST_F(Dma, FileOfTheBranch)
{
    const Arquivo a = gera(962, 96201);
    const auto r01 = a.registros("01");
    ASSERT_EQ(r01.size(), 1u);
    EXPECT_EQ(r01[0].at(9), pad(QStringLiteral("ATACADÃO RECÔNCAVO - FILIAL BARREIRAS"), 50));
    EXPECT_EQ(r01[0].at(10), QStringLiteral("03201")); // Barreiras 2903201, digits 3 to 7
    EXPECT_EQ(a.registros("17").size(), 1u);
    EXPECT_EQ(a.registros("00").at(0).at(4), pad(QStringLiteral("MARIA DAS GRAÇAS SANTOS"), 35));
    EXPECT_EQ(a.registros("21").at(0).at(4), QStringLiteral("BA12345"));
    EXPECT_EQ(a.registros("22").at(0).at(4), QStringLiteral("CAMINHO DAS ÁRVO"));
    EXPECT_EQ(a.registros("14").at(0), reg("14", QStringList{z12, z12, z12, z12, z12, z12, z12}));
    // The documents are the group's whoever's period it is.
    EXPECT_EQ(a.registros("11").size(), 5u);
    EXPECT_EQ(a.linhas.last(), QStringLiteral("9900001"));
}

// The branch's period when the branch has no postal code: the registration it shares with 961
// and 963 still declares, through the code that has one (961, whose Salvador and name the line
// carries), and record 99 counts that line.
TEST_F(Dma, PeriodCompanyWithoutPostalCodeDeclaresThroughAnotherCode)
{
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set cep = null where codigo_empresa = 962"));
    const Arquivo a = gera(962, 96201);
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set cep = '47800000' where codigo_empresa = 962"));
    const auto r01 = a.registros("01");
    ASSERT_EQ(r01.size(), 1u);
    EXPECT_EQ(r01[0].at(3), QStringLiteral("12345678"));
    EXPECT_EQ(r01[0].at(9), pad(QStringLiteral("ATACADÃO RECÔNCAVO DISTRIBUIDORA DE ALIMENTOS E BEBIDAS LTDA"), 50));
    EXPECT_EQ(r01[0].at(10), QStringLiteral("27408")); // Salvador 2927408
    EXPECT_EQ(a.registros("17").size(), 1u);
    EXPECT_EQ(a.linhas.last(), QStringLiteral("9900001"));
}

TEST_F(Dma, FailureLeavesNoFileAndNoMessage)
{
    dialogs::RecordingService dialogs;
    // A query that fails after the file was opened (no month 13): the earlier file stays as it was.
    const QString caminho = m_dir.filePath(QStringLiteral("DMA-falha.txt"));
    {
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("old\r\n");
    }
    fiscal::TF_ExportacaoDMA dma(nullptr, 961, 96101, QDate(2027, 3, 1), QDate(2027, 3, 31), caminho);
    dma.v_Mes = 13;
    EXPECT_ANY_THROW(dma.GerarArquivo());
    {
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
        EXPECT_EQ(antigo.readAll(), QByteArray("old\r\n"));
    }

    // A file that cannot be created.
    fiscal::TF_ExportacaoDMA semPasta(nullptr, 961, 96101, QDate(2027, 3, 1), QDate(2027, 3, 31),
                                      m_dir.filePath(QStringLiteral("nao-existe/DMA.txt")));
    EXPECT_ANY_THROW(semPasta.GerarArquivo());
    EXPECT_TRUE(dialogs.shown.empty());

    // The connection is still usable afterwards.
    EXPECT_NO_THROW(gera(961, 96101));
    // The run's copies of the month's documents do not stay in the window's session.
    EXPECT_FALSE(fiscal::database()
                     .selectValue(QStringLiteral("select to_regclass('pg_temp.efd_nota_saida') is not null "
                                                 "or to_regclass('pg_temp.efd_nota_entrada') is not null"))
                     .toBool());
}

// The CFOP code tables and the field forms, straight from the database functions the records use.
// Every month of the demo companies with documents: no line twice, and one record 10 or 11 per
// registration, detail and operation code.
TEST_F(Dma, EveryDemoMonthWithoutRepeatedLines)
{
    const QString caminho = m_dir.filePath(QStringLiteral("DMA-demo.txt"));
    int arquivos = 0;
    for (const auto& [empresa, inicio] : declaracoestest::mesesDemo()) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(empresa).arg(inicio.toString(Qt::ISODate)).toStdString());
        QFile::remove(caminho);
        {
            dialogs::RecordingService dialogs;
            fiscal::TF_ExportacaoDMA dma(nullptr, empresa, 0, inicio, inicio.addMonths(1).addDays(-1), caminho);
            dma.GerarArquivo();
        }
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++arquivos;
        std::map<QString, int> vistas;
        for (const QString& l : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            EXPECT_EQ(++vistas[l], 1) << l.toStdString();
            if (l.startsWith(QLatin1String("10")) || l.startsWith(QLatin1String("11"))) {
                EXPECT_EQ(++vistas[l.left(20)], 1) << l.toStdString();
            }
        }
    }
    EXPECT_GT(arquivos, 10);
}

// A company of Bahia whose rows leave every optional column empty but its postal code (the
// declaring set takes only companies with one): every line keeps its record's length.
TEST_F(Dma, EmptyColumnsKeepEveryRecordsLength)
{
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(981) +
                          declaracoestest::empresaSemDados(981, QStringLiteral("BA"), QDate(2027, 3, 1)) +
                          QStringLiteral("update tresk_fis.empresa set cep = '41820000' where codigo_empresa = 981;"));
    const Arquivo a = gera(981, 98101);
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(981));
    ASSERT_FALSE(a.linhas.isEmpty());
    QStringList tipos;
    for (const QString& l : a.linhas) {
        const QStringList c = campos(l);
        EXPECT_FALSE(c.first().startsWith(u'<') || c.last().startsWith(u'<')) << c.join(u'|').toStdString();
        tipos << l.left(2);
    }
    for (const char* t : {"00", "01", "10", "11", "14", "15", "99"})
        EXPECT_TRUE(tipos.contains(QLatin1String(t))) << t << ": " << tipos.join(u' ').toStdString();
}

// The file covers the month of its first day, whatever day the period ends: an exit issued on
// the month's last day and an entry issued in February and entered then both count, though the
// period given ends on the 15th.
TEST_F(Dma, LastDayOfTheMonthCountsWhateverThePeriodsEnd)
{
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(986) +
                          declaracoestest::empresaSemDados(986, QStringLiteral("BA"), QDate(2027, 3, 1)) + QStringLiteral(R"(
insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
       serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, uf_dest)
values (986005, 986, 1, 0, 4, '1', 5, date '2027-03-31', null, 'A', 986, 'BA'),
       (986006, 986, 0, 1, 4, '1', 6, date '2027-02-27', date '2027-03-31', 'A', 986, 'BA');
insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_natureza_operacao, quantidade,
       valor_unitario, total_item, base_calculo_icms)
values (986005, 986005, 1, 5102, 1, 700, 700, 700), (986006, 986006, 1, 1102, 1, 400, 400, 400);
)"));
    const QString caminho = m_dir.filePath(QStringLiteral("DMA-986.txt"));
    {
        dialogs::RecordingService dialogs;
        fiscal::TF_ExportacaoDMA dma(nullptr, 986, 98601, QDate(2027, 3, 1), QDate(2027, 3, 15), caminho);
        dma.GerarArquivo();
    }
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(986));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList detalhes;
    for (const QString& l : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (l.startsWith(QLatin1String("10")) || l.startsWith(QLatin1String("11")))
            detalhes << campos(l).mid(4).join(u'|');
    // Bahia's sales and purchases (detail 0, code 01); the company's own rows of the 1st have no amounts.
    EXPECT_TRUE(detalhes.contains(QStringLiteral("E|0|01|000000040000|000000040000|000000000000|000000000000")))
        << detalhes.join(u' ').toStdString();
    EXPECT_TRUE(detalhes.contains(QStringLiteral("S|0|01|000000070000|000000070000|000000000000|000000000000")))
        << detalhes.join(u' ').toStdString();
}

// The demo's Bahia company (period 2201, November 2025): every record head carries its whole
// registration, a valid one of the state's eight-digit form.
TEST_F(Dma, DemoBahiaCompanyKeepsItsWholeRegistration)
{
    const QString inscricao =
        fiscal::database().selectValue(QStringLiteral("select inscricao_estadual from tresk_fis.empresa "
                                                      "where codigo_empresa = 22")).toString();
    EXPECT_EQ(ie::consisteInscricaoEstadual(inscricao.toStdString(), "BA"), 0) << inscricao.toStdString();
    const QString caminho = m_dir.filePath(QStringLiteral("DMA-2201.txt"));
    {
        dialogs::RecordingService dialogs;
        fiscal::TF_ExportacaoDMA dma(nullptr, 22, 2201, QDate(2025, 11, 1), QDate(2025, 11, 30), caminho);
        dma.GerarArquivo();
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int cabecas = 0;
    for (const QString& l : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (l.startsWith(QLatin1String("00")) || l.startsWith(QLatin1String("99")))
            continue;
        EXPECT_EQ(l.mid(8, 8), inscricao) << l.toStdString();
        ++cabecas;
    }
    EXPECT_GT(cabecas, 5);
}

TEST_F(Dma, CodeTablesAndFieldForms)
{
    struct Caso {
        const char* expr;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        // entries, 1nnn and 2nnn
        {"dma_detalhe_entrada(1101)", "01"}, {"dma_detalhe_entrada(2126)", "01"}, {"dma_detalhe_entrada(1501)", "01"},
        {"dma_detalhe_entrada(1123)", "09"}, {"dma_detalhe_entrada(1151)", "02"}, {"dma_detalhe_entrada(2409)", "02"},
        {"dma_detalhe_entrada(1201)", "03"}, {"dma_detalhe_entrada(2209)", "03"}, {"dma_detalhe_entrada(1410)", "03"},
        {"dma_detalhe_entrada(2504)", "03"}, {"dma_detalhe_entrada(1251)", "04"}, {"dma_detalhe_entrada(2257)", "04"},
        {"dma_detalhe_entrada(1258)", "09"}, {"dma_detalhe_entrada(1301)", "05"}, {"dma_detalhe_entrada(2306)", "05"},
        {"dma_detalhe_entrada(1351)", "06"}, {"dma_detalhe_entrada(2356)", "06"}, {"dma_detalhe_entrada(1406)", "07"},
        {"dma_detalhe_entrada(2552)", "07"}, {"dma_detalhe_entrada(1407)", "08"}, {"dma_detalhe_entrada(2557)", "08"},
        {"dma_detalhe_entrada(1414)", "09"}, {"dma_detalhe_entrada(2949)", "09"}, {"dma_detalhe_entrada(1926)", "09"},
        {"dma_detalhe_entrada(1102.9)", "01"},
        // entries from abroad
        {"dma_detalhe_entrada(3101)", "01"}, {"dma_detalhe_entrada(3127)", "01"}, {"dma_detalhe_entrada(3201)", "02"},
        {"dma_detalhe_entrada(3503)", "02"}, {"dma_detalhe_entrada(3251)", "03"}, {"dma_detalhe_entrada(3356)", "03"},
        {"dma_detalhe_entrada(3551)", "04"}, {"dma_detalhe_entrada(3556)", "05"}, {"dma_detalhe_entrada(3553)", "06"},
        {"dma_detalhe_entrada(3949)", "06"}, {"dma_detalhe_entrada(3103)", "06"},
        // exits within the state
        {"dma_detalhe_saida(5101)", "01"}, {"dma_detalhe_saida(5106)", "01"}, {"dma_detalhe_saida(5107)", "07"},
        {"dma_detalhe_saida(5109)", "01"}, {"dma_detalhe_saida(5121)", "07"}, {"dma_detalhe_saida(5125)", "01"},
        {"dma_detalhe_saida(5404)", "07"}, {"dma_detalhe_saida(5405)", "01"}, {"dma_detalhe_saida(5502)", "01"},
        {"dma_detalhe_saida(5154)", "07"}, {"dma_detalhe_saida(5409)", "02"}, {"dma_detalhe_saida(5203)", "07"},
        {"dma_detalhe_saida(5210)", "03"}, {"dma_detalhe_saida(5503)", "03"}, {"dma_detalhe_saida(5258)", "04"},
        {"dma_detalhe_saida(5307)", "05"}, {"dma_detalhe_saida(5357)", "06"}, {"dma_detalhe_saida(5949)", "07"},
        // exits to other states
        {"dma_detalhe_saida(6107)", "01"}, {"dma_detalhe_saida(6121)", "07"}, {"dma_detalhe_saida(6404)", "01"},
        {"dma_detalhe_saida(6405)", "07"}, {"dma_detalhe_saida(6156)", "02"}, {"dma_detalhe_saida(6210)", "03"},
        {"dma_detalhe_saida(6258)", "04"}, {"dma_detalhe_saida(6307)", "05"}, {"dma_detalhe_saida(6357)", "06"},
        {"dma_detalhe_saida(6555)", "07"},
        // exits abroad and others
        {"dma_detalhe_saida(7101)", "01"}, {"dma_detalhe_saida(7127)", "01"}, {"dma_detalhe_saida(7211)", "02"},
        {"dma_detalhe_saida(7358)", "03"}, {"dma_detalhe_saida(7551)", "04"}, {"dma_detalhe_saida(7949)", "04"},
        {"dma_detalhe_saida(7102.5)", "01"}, {"dma_detalhe_saida(7999)", "04"}, {"dma_detalhe_saida(1102)", "07"},
        // the "others" of record 13
        {"dma_outras_entrada(1949)::text", "true"}, {"dma_outras_entrada(3949)::text", "true"},
        {"dma_outras_entrada(3102)::text", "false"}, {"dma_outras_entrada(1556)::text", "false"},
        {"dma_outras_saida(7949)::text", "true"}, {"dma_outras_saida(6949)::text", "true"},
        {"dma_outras_saida(7101)::text", "false"}, {"dma_outras_saida(1949)::text", "false"},
        // amounts in cents, rounded half away from zero; never cut
        {"dma_valor(1234.56, 12)", "000000123456"}, {"dma_valor(-5, 12)", "-000000000500"},
        {"dma_valor(0.005, 12)", "000000000001"}, {"dma_valor(-0.005, 12)", "-000000000001"},
        {"dma_valor(0.004, 12)", "000000000000"}, {"dma_valor(null, 11)", "00000000000"},
        {"dma_valor(99.99, 11)", "00000009999"}, {"dma_valor(12345678901.23, 12)", "1234567890123"},
        // registrations
        {"dma_inscricao('123.456.789')", "12345678"}, {"dma_inscricao('1234')", "00001234"},
        {"dma_inscricao(null)", "00000000"}, {"dma_inscricao('ISENTO')", "00000000"},
    };
    db::Connection& conn = fiscal::database();
    for (const Caso& c : casos)
        EXPECT_EQ(conn.selectValue(QStringLiteral("select tresk_fis.%1").arg(QLatin1String(c.expr))).toString(),
                  QString::fromLatin1(c.esperado))
            << c.expr;
}

} // namespace
