// Block K of layout 009 for July 2026 of fixture.sql: company 2759 with stock and production,
// company 2758 without block K. The pass and the block are written through Run005 with record
// 0000 standing in for block 0, and the whole file through the run; every expected line is
// worked out by hand from the fixture's rows.

#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/layouts005/Run005.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using fiscaltest::TestDatabase;

const QDate kInicio(2026, 7, 1);
const QDate kFim(2026, 7, 31);

QString line(const QStringList& fields)
{
    return u'|' + fields.join(u'|') + u'|';
}

struct Saida {
    QStringList linhas;
    QMap<QString, int> contagens;      // key 2: record code -> count, positive ones
    QMap<int, QStringList> chaves;     // other keys: "caracter|numero", sorted
};

QStringList leLinhas(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no file written");
    const QByteArray bytes = f.readAll();
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        throw std::runtime_error("the file does not end with CR LF");
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

void leChaves(db::Connection& conn, Saida& s)
{
    db::Query q(conn, QStringLiteral("select chave, caracter, numero from tresk.clausula_in "
                                     "order by chave, caracter, numero"));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int chave = static_cast<int>(q[QStringLiteral("chave")].asInteger());
        if (chave == 2) {
            if (q[QStringLiteral("numero")].asFloat() > 0)
                s.contagens[q[QStringLiteral("caracter")].asString()] +=
                    static_cast<int>(q[QStringLiteral("numero")].asFloat());
        } else {
            s.chaves[chave] << q[QStringLiteral("caracter")].asString() + u'|' + q[QStringLiteral("numero")].asString();
        }
    }
}

// The lines of block K, from K001 to K990.
QStringList blocoK(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral("|K")))
            out << l;
    return out;
}

qsizetype posicao(const QStringList& lines, const char* inicio)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String(inicio)))
            return i;
    return -1;
}

class BlocoK005 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            QFile fixture(QStringLiteral(LAYOUTS005_K_FIXTURE));
            if (!fixture.open(QIODevice::ReadOnly))
                throw std::runtime_error("fixture.sql not found");
            fiscaltest::adminExec(QString::fromUtf8(fixture.readAll()));

            fiscal::startUp();
            PGconn* host = TestDatabase::instance().rawHandle();
            fiscal::DBSync(host);
            dialogs::RecordingService dialogs;
            auto conn = TestDatabase::instance().connect();
            QTemporaryDir dir;
            s_direta = gera(*conn, dir.filePath(QStringLiteral("k.txt")), 2759, 275901);
            s_semEstoque = gera(*conn, dir.filePath(QStringLiteral("k-vazio.txt")), 2758, 275801);
            for (const auto& [empresa, periodo] : {std::pair{2759, 275901}, std::pair{2758, 275801}})
                try {
                    const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(empresa));
                    efd::Opcoes005 opcoes;
                    opcoes.leiaute = 9;
                    efd::Run005(*conn, empresa, periodo, kInicio, kFim, path, opcoes).execute();
                    Saida s;
                    s.linhas = leLinhas(path);
                    leChaves(*conn, s);
                    s_completos[empresa] = s;
                } catch (const std::exception& e) {
                    s_falhaCompleto += QString::fromUtf8(e.what());
                }
            fiscal::database().detach();
            PQfinish(host);
        } catch (const std::exception& e) {
            s_falha = QString::fromUtf8(e.what());
        }
    }

    // The block K pass and block K as the run calls them, with gera_bloco_k 1.
    static Saida gera(db::Connection& conn, const QString& path, int empresa, int periodo)
    {
        conn.exec(QStringLiteral("delete from tresk.clausula_in"));
        {
            efd::Opcoes005 opcoes;
            opcoes.leiaute = 9;
            efd::Run005 run(conn, empresa, periodo, kInicio, kFim, path, opcoes);
            run.file().open(path);
            run.defineQuery(QStringLiteral("Q_Registro0000"),
                            QStringLiteral("select '0000' reg, 0 ind_ativ, 0 gera_bloco_1400, 1 gera_bloco_k"));
            run.q0000().open();
            EXPECT_TRUE(run.geraBlocoK());
            efd::passeBlocoK005(run);
            efd::blocoK005(run);
            run.file().close();
        }
        Saida s;
        s.linhas = leLinhas(path);
        leChaves(conn, s);
        return s;
    }

    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        ASSERT_TRUE(s_falha.isEmpty()) << s_falha.toStdString();
    }

    static inline Saida s_direta;
    static inline Saida s_semEstoque;
    static inline std::map<int, Saida> s_completos;
    static inline QString s_falha;
    static inline QString s_falhaCompleto;
};

// The K235 lines under each K230 come in no defined order: compare them as a set.
QStringList ordenaInsumos(QStringList linhas)
{
    qsizetype i = 0;
    while (i < linhas.size()) {
        if (!linhas[i].startsWith(QStringLiteral("|K235|"))) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < linhas.size() && linhas[j].startsWith(QStringLiteral("|K235|")))
            ++j;
        std::sort(linhas.begin() + i, linhas.begin() + j);
        i = j;
    }
    return linhas;
}

// Stock grouped per item (an own warehouse's blank participant wins, the partner's entity when
// only the partner holds it, zero kept, negative left out), the ledger transformation, the
// by-product order with its slaughtered input, then the deboning order with its weighed inputs
// (the leftover weighing counted against the cut, not as carcass), its quartered carcass and
// its requisition, and the third party's production whose consumption adds up to it.
TEST_F(BlocoK005, WritesStockProductionAndThirdPartyLines)
{
    QStringList linhas = s_direta.linhas;
    ASSERT_EQ(linhas.size(), 19) << linhas.join(u'\n').toStdString();
    // K255: the consumption of the 22nd at the yield of 80%, 120 and 88, and the first line of
    // the day takes up the difference to the 200 returned; which line is first is not fixed.
    const QStringList k255 = linhas.mid(16, 2);
    double soma = 0;
    for (const QString& l : k255) {
        const QStringList f = l.split(u'|');
        ASSERT_EQ(f.size(), 7) << l.toStdString();
        EXPECT_EQ(f[1], QStringLiteral("K255"));
        EXPECT_EQ(f[2], QStringLiteral("22072026"));
        EXPECT_TRUE(f[3] == QLatin1String("27594") || f[3] == QLatin1String("27591")) << l.toStdString();
        EXPECT_EQ(f[5], QString());
        soma += QString(f[4]).replace(u',', u'.').toDouble();
    }
    EXPECT_DOUBLE_EQ(soma, 200.0);
    EXPECT_NE(k255[0].split(u'|')[3], k255[1].split(u'|')[3]);
    linhas.remove(16, 2);

    const QStringList esperadas{
        line({"K001", "0"}),
        line({"K100", "01072026", "31072026"}),
        line({"K200", "31072026", "27591", "160,500", "0", ""}),
        line({"K200", "31072026", "27594", "0,000", "0", ""}),
        line({"K200", "31072026", "M27592", "12,000", "1", "108"}),
        line({"K220", "06072026", "M27596", "M27591", "300,000"}),
        line({"K230", "06072026", "06072026", "27592", "27595", "80,000"}),
        line({"K235", "06072026", "27596", "80,000", ""}),
        line({"K230", "06072026", "08072026", "27591", "27593", "1000,000"}),
        line({"K235", "06072026", "27593", "-400,000", ""}),
        line({"K235", "06072026", "27594", "400,000", "27591"}),
        line({"K235", "07072026", "27591", "296,500", ""}),
        line({"K235", "07072026", "27591", "600,000", ""}),
        line({"K235", "07072026", "27593", "-650,000", ""}),
        line({"K235", "07072026", "M27592", "3,500", ""}),
        line({"K250", "25072026", "27593", "200,000"}),
        line({"K990", "19"}),
    };
    EXPECT_EQ(ordenaInsumos(linhas), esperadas) << s_direta.linhas.join(u'\n').toStdString();
}

// Counts under key 2, the K990 value included, and the codes handed to block 0: the partner's
// entity (key 13), materials with their number (key 6), products and units (10, 11), the order
// numbers (14) and the produced and consumed items (15).
TEST_F(BlocoK005, CountsAndCodesForBlockZero)
{
    const QMap<QString, int> esperadas{{"K001", 1}, {"K100", 1}, {"K200", 3}, {"K220", 1}, {"K230", 2},
                                       {"K235", 7}, {"K250", 1}, {"K255", 2}, {"K990", 1}};
    EXPECT_EQ(s_direta.contagens, esperadas);

    const auto tem = [](const QStringList& linhas, const char* valor) { return linhas.contains(QString::fromLatin1(valor)); };
    const QStringList& c6 = s_direta.chaves[6];
    for (const char* v : {"M27592|27592", "27592|27592", "27596|27596", "27591|27591"})
        EXPECT_TRUE(tem(c6, v)) << v << " in " << c6.join(u' ').toStdString();
    EXPECT_EQ(s_direta.chaves[13], QStringList{QStringLiteral("|108")});
    const QStringList& c10 = s_direta.chaves[10];
    for (const char* v : {"27591|", "27593|", "27594|", "27595|", "27596|"})
        EXPECT_TRUE(std::any_of(c10.begin(), c10.end(), [v](const QString& s) { return s.startsWith(QLatin1String(v)); }))
            << v << " in " << c10.join(u' ').toStdString();
    EXPECT_FALSE(std::any_of(c10.begin(), c10.end(), [](const QString& s) { return s.startsWith(u'M'); }))
        << "materials stay out of the product list";
    const QStringList& c11 = s_direta.chaves[11];
    EXPECT_TRUE(c11.contains(QStringLiteral("KG|")) && c11.contains(QStringLiteral("UN|"))) << c11.join(u' ').toStdString();
    QStringList c14 = s_direta.chaves[14];
    c14.removeDuplicates();
    EXPECT_EQ(c14, (QStringList{QStringLiteral("27591|"), QStringLiteral("27592|")}));
    QStringList c15 = s_direta.chaves[15];
    c15.removeDuplicates();
    EXPECT_EQ(c15, (QStringList{"27591|", "27593|", "27594|", "27595|", "27596|", "M27592|"}));
}

// Without stock the block is its opener saying "no data" and K990 with 2, while the pass has
// still handed the transformation's materials (the K220 query has no company condition) to
// block 0.
TEST_F(BlocoK005, NoStockWritesOnlyTheFrame)
{
    EXPECT_EQ(s_semEstoque.linhas, (QStringList{line({"K001", "1"}), line({"K990", "2"})}));
    const QMap<QString, int> esperadas{{"K001", 1}, {"K990", 1}};
    EXPECT_EQ(s_semEstoque.contagens, esperadas);
    EXPECT_TRUE(s_semEstoque.chaves[6].contains(QStringLiteral("27596|27596")));
    EXPECT_TRUE(s_semEstoque.chaves[13].isEmpty());
}

// The whole file: block K sits between H990 and 1001 exactly as written above, the partner
// reaches 0150, the items reach 0200, block 9 lists the K records and 9999 counts every line.
// A company whose period does not generate block K has no K line and no K record in block 9.
TEST_F(BlocoK005, WholeFileWithAndWithoutBlockK)
{
    ASSERT_TRUE(s_falhaCompleto.isEmpty()) << s_falhaCompleto.toStdString();
    const QStringList& com = s_completos[2759].linhas;
    ASSERT_FALSE(com.isEmpty());
    const qsizetype h990 = posicao(com, "|H990|");
    const qsizetype k001 = posicao(com, "|K001|");
    const qsizetype b1001 = posicao(com, "|1001|");
    ASSERT_GE(h990, 0);
    EXPECT_EQ(k001, h990 + 1);
    EXPECT_EQ(b1001, k001 + 19);
    QStringList escrito = blocoK(com);
    QStringList direto = s_direta.linhas;
    std::sort(escrito.begin(), escrito.end());
    std::sort(direto.begin(), direto.end());
    EXPECT_EQ(escrito, direto);

    EXPECT_TRUE(std::any_of(com.begin(), com.end(), [](const QString& l) { return l.startsWith(QStringLiteral("|0150|108|")); }))
        << "the partner of the third-party warehouse is a participant";
    for (const char* item : {"27591", "27593", "27594", "27595", "27596", "M27592"})
        EXPECT_TRUE(std::any_of(com.begin(), com.end(),
                                [item](const QString& l) {
                                    return l.startsWith(QStringLiteral("|0200|%1|").arg(QLatin1String(item)));
                                }))
            << item;
    for (const char* reg : {"|9900|K001|1|", "|9900|K200|3|", "|9900|K230|2|", "|9900|K235|7|", "|9900|K255|2|",
                            "|9900|K990|1|"})
        EXPECT_TRUE(com.contains(QString::fromLatin1(reg))) << reg;
    EXPECT_EQ(com.last(), line({"9999", QString::number(com.size())}));

    const QStringList& sem = s_completos[2758].linhas;
    ASSERT_FALSE(sem.isEmpty());
    EXPECT_TRUE(blocoK(sem).isEmpty()) << blocoK(sem).join(u'\n').toStdString();
    EXPECT_FALSE(std::any_of(sem.begin(), sem.end(), [](const QString& l) { return l.startsWith(QStringLiteral("|9900|K")); }));
    EXPECT_FALSE(s_completos[2758].contagens.contains(QStringLiteral("K001")));
    EXPECT_EQ(sem.last(), line({"9999", QString::number(sem.size())}));
}

} // namespace
