// The EFD files of layouts 019, 018 and 017 of one month (period 8101, April 2026, companies 81
// and 82: tests/efd/blococd/fixture.sql with fixture.sql beside this file), written through the
// three windows, and of the demo meat-packing plant (company 14, March 2026, for block K). The
// files of two layouts must differ exactly where the layouts differ, worked out here field by
// field from the fixture, and each file must keep its own block and block 9 arithmetic.
#include "DataModule.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/current/ExportacaoEFD312.h"
#include "efd/current/ExportacaoEFD316.h"
#include "efd/current/Inconsistencias019.h"
#include "efd/current/Run019.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

using fiscaltest::TestDatabase;

QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }
QStringList fieldsOf(const QString& l) { return l.mid(1, l.size() - 2).split(u'|'); }

QStringList linesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

QString readText(const char* path)
{
    QFile f(QString::fromUtf8(path));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("fixture not found: ") + path);
    return QString::fromUtf8(f.readAll());
}

// The lines only in `a` and the lines only in `b`, in file order (longest common subsequence).
struct Diff {
    QStringList removed, added;
};
Diff diff(const QStringList& a, const QStringList& b)
{
    const auto n = static_cast<size_t>(a.size()), m = static_cast<size_t>(b.size());
    std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            lcs[i][j] = a[static_cast<qsizetype>(i)] == b[static_cast<qsizetype>(j)]
                ? lcs[i + 1][j + 1] + 1
                : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    Diff d;
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[static_cast<qsizetype>(i)] == b[static_cast<qsizetype>(j)]) {
            ++i;
            ++j;
        } else if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
            d.added << b[static_cast<qsizetype>(j++)];
        } else {
            d.removed << a[static_cast<qsizetype>(i++)];
        }
    }
    return d;
}

// Block framing and block 9 recounted from the file itself.
void expectArithmetic(const QStringList& lines, const char* layout)
{
    SCOPED_TRACE(layout);
    ASSERT_FALSE(lines.isEmpty());
    QMap<QString, int> perType;
    QMap<QString, int> declared;
    int blockStart = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList f = fieldsOf(lines[i]);
        const QString reg = f.value(0);
        ++perType[reg];
        // Block 0 starts at 0000, every other block at its X001.
        if (reg == QLatin1String("0000") || (reg.size() == 4 && reg.mid(1) == QLatin1String("001") && reg != QLatin1String("0001")))
            blockStart = i;
        if (reg.endsWith(QLatin1String("990")) && reg != QLatin1String("9990")) {
            ASSERT_GE(blockStart, 0) << reg.toStdString();
            EXPECT_EQ(f.value(1).toInt(), i - blockStart + 1) << reg.toStdString();
        }
        if (reg == QLatin1String("9900"))
            declared[f.value(1)] = f.value(2).toInt();
    }
    EXPECT_EQ(declared, perType);
    qsizetype b9 = -1;
    for (qsizetype i = 0; i < lines.size() && b9 < 0; ++i)
        if (lines[i].startsWith(QLatin1String("|9001|")))
            b9 = i;
    ASSERT_GE(b9, 0);
    EXPECT_EQ(fieldsOf(lines[lines.size() - 2]), (QStringList{"9990", QString::number(lines.size() - b9)}));
    EXPECT_EQ(fieldsOf(lines.last()), (QStringList{"9999", QString::number(lines.size())}));
}

// Lines the second file has in addition: before the first line that follows the line starting
// with `after` and starts with one of `before`.
struct Insert {
    const char* after;
    QStringList before;
    QStringList lines;
};

// Lines the second file lacks: `count` lines starting with `prefix` right after the line
// starting with `after`.
struct Removal {
    const char* after;
    const char* prefix;
    int count;
};

// A line of the first file (the one that starts with `start`) and what the second file holds in
// its place: some fields changed. Fields are numbered as in the published layout (REG is 1).
struct Change {
    const char* start;
    QMap<int, QString> from; // values the first file holds
    QMap<int, QString> to;   // values the second file holds instead
};

const QString kContaAuditoriaK235 = QStringLiteral(
    "select count(*) from tresk.log_tresk where observacao like 'Q_RegistroK235_DESOSSA - Não localizado ;%'");

class LayoutsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            // One script: the rows added use the base fixture's session-local builders.
            fiscaltest::adminExec(readText(LAYOUTS_BASE_FIXTURE) + u'\n' + readText(LAYOUTS_FIXTURE));
            fiscal::startUp();
            PGconn* host = TestDatabase::instance().rawHandle();
            fiscal::DBSync(host);
            QTemporaryDir dir;
            const QDate inicio(2026, 4, 1), fim(2026, 4, 30);
            // Each layout through its own window, as the dispatch opens it.
            std::vector<std::unique_ptr<fiscal::TF_ExportacaoEFD318>> janelas;
            const auto caminho = [&dir](int l) { return dir.filePath(QStringLiteral("EFD-%1.txt").arg(l)); };
            janelas.emplace_back(new fiscal::TF_ExportacaoEFD318(nullptr, 81, 8101, 0, inicio, fim, caminho(19), {}));
            janelas.emplace_back(new fiscal::TF_ExportacaoEFD316(nullptr, 81, 8101, 0, inicio, fim, caminho(18), {}));
            janelas.emplace_back(new fiscal::TF_ExportacaoEFD312(nullptr, 81, 8101, 0, inicio, fim, caminho(17), {}));
            for (auto& w : janelas) {
                dialogs::RecordingService dialogs;
                w->FormShow();
                w->ExecutaEventoImprimeFilho();
                s_mensagens[w->leiaute()] = dialogs.texts();
                s_arquivos[w->leiaute()] = linesOf(caminho(w->leiaute()));
                s_titulos[w->leiaute()] = w->windowTitle();
            }
            janelas.clear();

            // The demo meat-packing plant (company 14, March 2026) with its deboning order 140105 still
            // running at the end of the period.
            fiscaltest::adminExec(QStringLiteral(
                "update tresk_pcp.tabela_pcp set data_encerramento = null where id_tabela_pcp = 140105"));
            auto conn = TestDatabase::instance().connect();
            for (int l : {19, 18, 17}) {
                efd::Opcoes019 o;
                o.leiaute = l;
                const QString path = dir.filePath(QStringLiteral("planta-%1.txt").arg(l));
                efd::Run019(*conn, 14, 1401, QDate(2026, 3, 1), QDate(2026, 3, 31), path, o).execute();
                s_arquivos[1000 + l] = linesOf(path);
                s_auditoria[l] = conn->selectValue(kContaAuditoriaK235).toInt();
                // key 92 as the run left it (the scratch keys are the run's session's own)
                db::Query k92(*conn, QStringLiteral("select caracter, numero from tresk.clausula_in where chave = 92 "
                                                    "order by caracter collate \"C\""));
                k92.open();
                for (k92.first(); !k92.eof(); k92.next())
                    s_chave92[l] << k92[QStringLiteral("caracter")].asString().trimmed() + u':'
                            + (k92[QStringLiteral("numero")].isNull() ? QString()
                                                                       : k92[QStringLiteral("numero")].rawText());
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

    // Checks that file `lb` is file `la` with exactly these lines changed and added, and that the
    // changed lines hold the given values on both sides.
    static void expectOnly(int la, int lb, const std::vector<Change>& changes, const std::vector<Insert>& inserts = {},
                           const std::vector<Removal>& removals = {})
    {
        const QStringList& a = s_arquivos[la];
        const QStringList& b = s_arquivos[lb];
        ASSERT_FALSE(a.isEmpty());
        ASSERT_FALSE(b.isEmpty());
        QStringList expected = a;
        for (const Change& c : changes) {
            const QString start = QString::fromUtf8(c.start);
            qsizetype at = -1;
            for (qsizetype i = 0; i < a.size(); ++i)
                if (a[i].startsWith(start)) {
                    EXPECT_LT(at, 0) << "twice: " << c.start;
                    at = i;
                }
            ASSERT_GE(at, 0) << "no line " << c.start << " in layout " << la;
            QStringList f = fieldsOf(a[at]);
            for (auto it = c.from.constBegin(); it != c.from.constEnd(); ++it)
                EXPECT_EQ(f.value(it.key() - 1), it.value()) << c.start << " field " << it.key();
            for (auto it = c.to.constBegin(); it != c.to.constEnd(); ++it) {
                ASSERT_LE(it.key(), f.size()) << c.start;
                f[it.key() - 1] = it.value();
            }
            expected[at] = line(f);
        }
        for (const Removal& r : removals) {
            const qsizetype i = expected.indexOf(QRegularExpression(QRegularExpression::escape(QString::fromUtf8(r.after)) + QStringLiteral(".*")));
            ASSERT_GE(i, 0) << "no line " << r.after;
            for (int k = 0; k < r.count; ++k) {
                ASSERT_LT(i + 1, expected.size());
                EXPECT_TRUE(expected[i + 1].startsWith(QString::fromUtf8(r.prefix))) << expected[i + 1].toStdString();
                expected.removeAt(i + 1);
            }
            EXPECT_FALSE(expected.value(i + 1).startsWith(QString::fromUtf8(r.prefix))) << "more lines after " << r.after;
        }
        // Insertions from the last to the first, so that earlier positions stay valid.
        std::vector<std::pair<qsizetype, QStringList>> at;
        for (const Insert& ins : inserts) {
            qsizetype i = 0;
            while (i < expected.size() && !expected[i].startsWith(QString::fromUtf8(ins.after)))
                ++i;
            ASSERT_LT(i, expected.size()) << "no line " << ins.after;
            for (++i; i < expected.size(); ++i) {
                bool stop = false;
                for (const QString& p : ins.before)
                    stop = stop || expected[i].startsWith(p);
                if (stop)
                    break;
            }
            at.emplace_back(i, ins.lines);
        }
        std::sort(at.begin(), at.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        for (const auto& [i, lines] : at)
            for (qsizetype k = lines.size(); k-- > 0;)
                expected.insert(i, lines[k]);
        const Diff d = diff(expected, b);
        EXPECT_EQ(d.removed, QStringList()) << "expected in layout " << lb << " but missing";
        EXPECT_EQ(d.added, QStringList()) << "in layout " << lb << " but not expected";
    }

    // The count of a record type in a file's block 9.
    static int count9900(int layout, const QString& code)
    {
        for (const QString& l : s_arquivos[layout])
            if (l.startsWith(QStringLiteral("|9900|") + code + u'|'))
                return fieldsOf(l).value(2).toInt();
        return 0;
    }
    static int fieldInt(int layout, const char* start, int field)
    {
        for (const QString& l : s_arquivos[layout])
            if (l.startsWith(QString::fromUtf8(start)))
                return fieldsOf(l).value(field - 1).toInt();
        return -1;
    }

    static inline QMap<int, QStringList> s_arquivos;
    static inline QMap<int, QStringList> s_mensagens;
    static inline QMap<int, QString> s_titulos;
    static inline QString s_falha;
    static inline QMap<int, int> s_auditoria;
    static inline QMap<int, QStringList> s_chave92;
};

const QString kChave3002 = QStringLiteral("50260411222333000181570010000030021000030021");

TEST_F(LayoutsTest, EachWindowRunsToTheEndWithItsCaption)
{
    for (int l : {19, 18, 17})
        EXPECT_EQ(s_mensagens[l], QStringList{QStringLiteral("Processamento Concluído!")}) << l;
    EXPECT_EQ(s_titulos[19], QStringLiteral("Escrituração Fiscal Digital - V. 3.1.6"));
    EXPECT_EQ(s_titulos[18], QStringLiteral("Escrituração Fiscal Digital - V. 3.1.6"));
    EXPECT_EQ(s_titulos[17], QStringLiteral("Escrituração Fiscal Digital - V. 3.1.2"));
}

TEST_F(LayoutsTest, EachFileKeepsItsBlockAndBlock9Arithmetic)
{
    for (int l : {19, 18, 17, 1019, 1018, 1017})
        expectArithmetic(s_arquivos[l], QByteArray::number(l).constData());
}

// Record 0000's layout code by the period's start: layout 019 from 2025 ("018" before), layout
// 018 from 2024 ("017" before, "018" also after 2025), layout 017 always "017".
TEST_F(LayoutsTest, LayoutCodeByStartDate)
{
    struct Caso {
        int periodo;
        const char* v019;
        const char* v018;
        const char* v017;
    } casos[] = {{8190, "018", "017", "017"}, {8191, "018", "018", "017"}, {8192, "018", "018", "017"},
                 {8193, "019", "018", "017"}};
    auto conn = TestDatabase::instance().connect();
    for (const Caso& c : casos)
        for (const auto& [leiaute, esperado] : {std::pair{19, c.v019}, std::pair{18, c.v018}, std::pair{17, c.v017}}) {
            db::Query q(*conn, fiscal::sqlFromLayers(efd::pastasDoLeiaute(leiaute), QStringLiteral("Q_Registro0000")));
            q.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(c.periodo);
            q.paramByName(QStringLiteral("codigo_finalidade")).setAsInteger(0);
            q.open();
            ASSERT_EQ(q.recordCount(), 1);
            EXPECT_EQ(q[QStringLiteral("cod_ver")].asString(), QString::fromLatin1(esperado))
                << "period " << c.periodo << ", layout " << leiaute;
        }
}

// Layout 018: the layout code; the substitute CT-e 3001 written as a normal one (type 0, no
// referenced key) whose service ends abroad in a city without a code: the note's municipality
// (the customer's, Rio de Janeiro) instead of 9999999; and the card receipts of an operator
// without entity in one 1601 line without participant, where layout 019 names the entities of
// the payment forms' CNPJs (109 and 204) in a line each.
TEST_F(LayoutsTest, Layout018DiffersFrom019InCodeTransportDocumentAndCards)
{
    const auto menos = [](const char* start, int field, int n) {
        return QString::number(fieldInt(19, start, field) - n);
    };
    expectOnly(19, 18,
               {{"|0000|", {{2, "019"}}, {{2, "018"}}},
                {"|D100|1|0|304|57|00|1||3001|",
                 {{13, "3"}, {14, kChave3002}, {24, "5002704"}, {25, "9999999"}},
                 {{13, "0"}, {14, ""}, {25, "3304557"}}},
                {"|1601|109|", {{3, ""}, {4, "100"}, {5, "0"}, {6, "100"}}, {{2, ""}, {4, "150"}, {6, "150"}}},
                {"|1990|", {}, {{2, menos("|1990|", 2, 1)}}},
                {"|9900|1601|", {{3, "3"}}, {{3, "2"}}},
                {"|9999|", {}, {{2, menos("|9999|", 2, 1)}}}},
               {}, {{"|1601|||150|", "|1601|204||50|0|50|", 1}});
}

// The inconsistency report: layout 019 lists a receipt whose integrated payment form names a
// CNPJ without entity under "CNPJ do Intermediador sem Cadastro de Entidade"; layout 018 does
// not, so a period with only that has no report to offer.
TEST_F(LayoutsTest, PaymentFormWithoutEntityIsAnInconsistencyOnlyIn019)
{
    auto conn = TestDatabase::instance().connect();
    const QDate inicio(2026, 4, 1), fim(2026, 4, 30);
    auto q = efd::abreInconsistencias(*conn, 83, inicio, fim, 19);
    QStringList linhas;
    for (q->first(); !q->eof(); q->next())
        linhas << (*q)[QStringLiteral("Relatorio")].asString() + u'|' + (*q)[QStringLiteral("codigo")].asString() + u'|'
                + (*q)[QStringLiteral("nome")].asString();
    EXPECT_EQ(linhas, QStringList{QStringLiteral("CNPJ do Intermediador sem Cadastro de Entidade|8301|45.997.418/0001-53")});
    EXPECT_TRUE(efd::temInconsistencias(*conn, 83, inicio, fim, 19));
    EXPECT_FALSE(efd::temInconsistencias(*conn, 83, inicio, fim, 18));
    EXPECT_FALSE(efd::temInconsistencias(*conn, 83, inicio, fim, 17));
}

// Layout 017: the layout code; the bill with connection type 0 keeps its type and voltage group;
// no special ST debits in E210 and the ST to pay without them in E250; record 1601 from the
// receivables movements only (zero totals without title receipts), not from the manual ones the
// company chose; the single-phase diesel sale with its amounts as stored; and the supply entry 99001 without observation gets its fixed-text 0450 and C110
// lines with the two documents it refers to as C113 lines (incoming before outgoing). In block 0:
// the accountant's e-mail from the entity whose fourteen-digit document is the CPF; neither the
// unit (MWH) nor the item (M8151) of the electricity NF-e 99002, which layout 018 lists only for
// its book observations; and the packs of the paper M2001 (no product) as a conversion without
// factor, which layout 018 gives only to items that are products. The NFC-e 5001, whose category
// itemises its documents, gets its C170 line, which layout 018 writes for no model-65 document.
TEST_F(LayoutsTest, Layout017DiffersFrom018InItsPoints)
{
    // Layout 018 lists one observation in this month, the electricity bill's (code 820101), and
    // no C110 or C113 line.
    ASSERT_EQ(count9900(18, QStringLiteral("0450")), 1);
    const QStringList& f18 = s_arquivos[18];
    const qsizetype cat66 = f18.indexOf(QStringLiteral("|C195|140011|Portaria CAT 66/2018: ajuste do crédito da entrada|"));
    ASSERT_GE(cat66, 0);
    EXPECT_EQ(f18.value(cat66 - 1), QStringLiteral("|C195|140010|Mercadoria para revenda conforme pedido 5521|"));
    EXPECT_EQ(f18.value(cat66 + 1),
              QStringLiteral("|C197|SP10090719|Crédito da entrada conforme Portaria CAT 66||250,00|17,00|42,50|0,00|"));
    EXPECT_EQ(count9900(18, QStringLiteral("C197")), 1);
    for (const char* code : {"C110", "C113"})
        ASSERT_EQ(count9900(18, QString::fromLatin1(code)), 0) << code;
    const auto mais = [](int layout, const char* start, int n) {
        return QString::number(fieldInt(layout, start, 2) + n);
    };
    const QString texto = QStringLiteral("NOTA SUPRIMENTOS REFERENCIADA");
    const QStringList codigosCDepoisDeC113{"C114", "C115", "C116", "C120", "C130", "C140", "C141", "C160", "C170",
                                           "C172", "C190", "C191", "C195", "C197", "C400", "C405", "C410", "C420",
                                           "C460", "C470", "C490", "C500", "C510", "C590", "C800", "C850", "C855",
                                           "C860", "C890", "C895", "C990"};
    QStringList antes9900C;
    for (const QString& c : codigosCDepoisDeC113)
        antes9900C << QStringLiteral("|9900|") + c + u'|';
    expectOnly(18, 17,
               {{"|0000|", {{2, "018"}}, {{2, "017"}}},
                // 018 takes the demo accountant's entity (the CPF's 11 digits), 017 the fixture's first
                {"|0100|", {{13, "contador@catarinense.com.br"}}, {{13, "jose@contabilsilva.com.br"}}},
                // 0450 and 0220 in, 0190 and 0200 out
                {"|0990|", {}, {{2, mais(18, "|0990|", 2 - 2)}}},
                // the diesel sold under single-phase taxation: the amounts as stored
                {"|C100|1|0|201|55|00|1|4501|", {{21, "0,00"}, {22, "0,00"}, {23, "0,00"}, {24, "75,00"}},
                 {{21, "500,00"}, {22, "60,00"}, {24, "0,00"}}},
                {"|C170|1|80881|", {{13, "0,00"}, {15, "60,00"}, {16, "0,00"}, {18, "0,00"}}, {{13, "500,00"}}},
                {"|C190|002|5102|12,00|", {{6, "0,00"}, {7, "0,00"}, {8, "0,00"}, {9, "75,00"}},
                 {{6, "500,00"}, {7, "60,00"}, {9, "0,00"}}},
                {"|C500|0|1|110|06|00|1|||2604001|", {{26, ""}, {27, ""}}, {{26, "0"}, {27, "08"}}},
                {"|C990|", {}, {{2, mais(18, "|C990|", 4 - 1)}}},
                {"|9900|C170|", {}, {{3, QString::number(count9900(18, QStringLiteral("C170")) + 1)}}},
                {"|E210|", {{8, "200,00"}, {13, "200,00"}, {15, "25,00"}}, {{15, "0,00"}}},
                {"|E250|", {{3, "225"}}, {{3, "200"}}},
                {"|1601|360305000104|", {{3, ""}, {4, "300"}, {5, "0"}, {6, "300"}}, {{4, "0"}, {6, "0"}}},
                {"|9900|0190|", {}, {{3, QString::number(count9900(18, QStringLiteral("0190")) - 1)}}},
                {"|9900|0200|", {}, {{3, QString::number(count9900(18, QStringLiteral("0200")) - 1)}}},
                {"|9900|0450|", {{3, "1"}}, {{3, "2"}}},
                {"|9900|9900|", {}, {{3, QString::number(count9900(18, QStringLiteral("9900")) + 3 - 1)}}},
                {"|9990|", {}, {{2, mais(18, "|9990|", 3 - 1)}}},
                {"|9999|", {}, {{2, mais(18, "|9999|", 9 - 4)}}}},
               // the supply entry's code comes before the bill's
               {{"|0000|", {"|0450|820101|", "|0460|", "|0500|", "|0600|", "|0990|"}, {line({"0450", "810399", texto})}},
                {"|0200|M2001|", {"|0200|"}, {line({"0220", "PC", "1", ""})}},
                // the NFC-e 5001 itemised: 2 packs of rice for 50,00, ICMS 17% 8,50, PIS 1,65% 0,83 and
                // COFINS 7,6% 3,80 on the whole value
                {"|C100|1|0||65|00|1|5001|", {"|C190|"},
                 {line({"C170", "1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "2,00000", "PC", "50,00", "0,00", "0", "000",
                        "5102", "5102", "50,00", "17,00", "8,50", "0,00", "", "0,00", "0", "", "", "", "", "", "01",
                        "50,00", "1,6500", "", "", "0,83", "01", "50,00", "7,6000", "", "", "3,80", "", "0,00"})}},
                {"|9001|", {"|9900|0300|", "|9900|0400|", "|9900|0450|"}, {line({"9900", "0220", "1"})}},
                {"|C100|0|1|109|55|00|1|99001|",
                 {"|C100|", "|C120|", "|C130|", "|C140|", "|C160|", "|C170|", "|C190|", "|C195|", "|C990|"},
                 {line({"C110", "810399", texto}), line({"C113", "0", "1", "109", "57", "1", "", "88001", "14042026", ""}),
                  line({"C113", "1", "0", "204", "55", "1", "", "77001", "31032026", ""})}},
                {"|9001|", antes9900C, {line({"9900", "C110", "1"}), line({"9900", "C113", "2"})}}},
               // The entry's C197 lines follow its first C195 line only: its CAT 66 line, which layout 018
               // writes after the CAT 66 observation, is not written (the month's only C197 line).
               {{"|C195|140011|", "|C197|SP10090719|", 1}, {"|9900|C195|", "|9900|C197|1|", 1},
                {"|0190|LT|", "|0190|MWH|", 1}, {"|0200|M2006|", "|0200|M8151|", 1}});
}

// Layout 019 writes the supply entry like layout 018: no C110 line without an observation.
TEST_F(LayoutsTest, SupplyEntryWithoutObservationHasNoC110InLayouts019And018)
{
    for (int l : {19, 18}) {
        const QStringList& f = s_arquivos[l];
        const qsizetype c100 = f.indexOf(QRegularExpression(QStringLiteral("^\\|C100\\|0\\|1\\|109\\|55\\|00\\|1\\|99001\\|.*")));
        ASSERT_GE(c100, 0) << l;
        EXPECT_FALSE(f.value(c100 + 1).startsWith(QLatin1String("|C110|"))) << l;
    }
}

// Block K of layout 018: the CORT document starting on 04/03 has its production 1015 less only
// the leftover of that day (10), not the 5 kg left over by the order programmed on 10/03, and
// its consumption shares the 1005 by the weights weighed in (TRAS 600, DIAN 400 of 1000). Key 92
// holds the K291 items without their quantities.
TEST_F(LayoutsTest, Layout018DiffersFrom019InBlockK)
{
    expectOnly(1019, 1018,
               {{"|0000|", {{2, "019"}}, {{2, "018"}}},
                {"|K230|04032026||10-202603|CORT|", {{6, "1000,000"}}, {{6, "1005,000"}}},
                {"|K235|11032026|DIAN|", {{4, "400,000"}}, {{4, "402,000"}}},
                {"|K235|04032026|TRAS|", {{4, "600,000"}}, {{4, "603,000"}}}});
    EXPECT_EQ(s_chave92[19], (QStringList{"CORA:8", "FIGA:15"}));
    EXPECT_EQ(s_chave92[18], (QStringList{"CORA:", "FIGA:"}));
    EXPECT_EQ(s_chave92[17], (QStringList{"CORA:", "FIGA:"}));
}

// The order still running at the end of the period: its K230 line has no end date; layout 018
// reads its consumption up to the period's end (the DIAN, TRAS and bag lines of the deboning
// order CORT), layout 017 binds the empty date, finds none and writes no audit entry for it.
TEST_F(LayoutsTest, Layout017FindsNoConsumptionOfAnOpenOrder)
{
    const QString k230 = QStringLiteral("|K230|04032026||10-202603|CORT|1005,000|");
    ASSERT_TRUE(s_arquivos[1018].contains(k230));
    const auto menos = [](const char* start, int field, int n) {
        return QString::number(fieldInt(1018, start, field) - n);
    };
    expectOnly(1018, 1017,
               {{"|0000|", {{2, "018"}}, {{2, "017"}}},
                {"|K990|", {}, {{2, menos("|K990|", 2, 3)}}},
                {"|9900|K235|", {}, {{3, menos("|9900|K235|", 3, 3)}}},
                {"|9999|", {}, {{2, menos("|9999|", 2, 3)}}}},
               {}, {{"|K230|04032026||10-202603|CORT|", "|K235|", 3}});
    QStringList itens;
    const qsizetype at = s_arquivos[1018].indexOf(k230);
    for (qsizetype i = at + 1; i < at + 4; ++i)
        itens << fieldsOf(s_arquivos[1018].value(i)).value(2);
    itens.sort();
    EXPECT_EQ(itens, (QStringList{"DIAN", "M1410", "TRAS"}));
    EXPECT_EQ(s_auditoria[17], s_auditoria[18]);
}

} // namespace
