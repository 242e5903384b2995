// Blocks C, D, E, G and 1 of the files of layouts 009, 008 and 005 for the month of fixture.sql
// (company 95, October 2026). The blocks are written through Run005 one after the other, with
// record 0000 standing in for block 0; every expected line is worked out by hand from the
// fixture's rows. A "*" field is one the fixture does not fix (descriptions and units of the
// demo products, fields the demo items leave empty).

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

#include <map>

namespace {

using fiscaltest::TestDatabase;

const QDate kInicio(2026, 10, 1);
const QDate kFim(2026, 10, 31);

QString line(const QStringList& fields)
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

// Whether a written line matches an expected one field by field, "*" matching anything.
bool confere(const QString& escrita, const QString& esperada)
{
    const QStringList a = escrita.split(u'|');
    const QStringList e = esperada.split(u'|');
    if (a.size() != e.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (e[i] != QLatin1String("*") && a[i] != e[i])
            return false;
    return true;
}

void confereLinhas(const QStringList& escritas, const QStringList& esperadas)
{
    ASSERT_EQ(escritas.size(), esperadas.size()) << escritas.join(u'\n').toStdString();
    for (qsizetype i = 0; i < escritas.size(); ++i)
        EXPECT_TRUE(confere(escritas[i], esperadas[i]))
            << "line " << i << "\n  written:  " << escritas[i].toStdString() << "\n  expected: "
            << esperadas[i].toStdString();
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

struct Saida {
    QStringList linhas;
    QMap<QString, int> contagens; // key 2: record code -> count, positive ones
    QString chave12;
};

void confereArquivo(const QStringList& completo, const Saida& direta);

struct Caso {
    int leiaute;
    int indAtiv;
    int periodo = 9501;
    QDate inicio = kInicio;
    QDate fim = kFim;
    int empresa = 95;
};

class Blocos005 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            QFile fixture(QStringLiteral(LAYOUTS005_BLOCKS_FIXTURE));
            if (!fixture.open(QIODevice::ReadOnly))
                throw std::runtime_error("fixture.sql not found");
            fiscaltest::adminExec(QString::fromUtf8(fixture.readAll()));

            fiscal::startUp();
            PGconn* host = TestDatabase::instance().rawHandle();
            fiscal::DBSync(host);
            dialogs::RecordingService dialogs;
            auto conn = TestDatabase::instance().connect();
            QTemporaryDir dir;
            for (const Caso c : {Caso{9, 0}, Caso{8, 1}, Caso{5, 0}})
                s_saidas[c.leiaute] = gera(*conn, dir.filePath(QStringLiteral("EFD-%1.txt").arg(c.leiaute)), c);
            for (int leiaute : {5, 6, 9})
                s_referencias[leiaute] = gera(*conn, dir.filePath(QStringLiteral("EFD-98-%1.txt").arg(leiaute)),
                                              Caso{leiaute, 0, 9801, kInicio, kFim, 98});
            // December: no document, no CIAP instalment and no apportionment row.
            s_vazio = gera(*conn, dir.filePath(QStringLiteral("EFD-vazio.txt")),
                           Caso{9, 0, 0, QDate(2026, 12, 1), QDate(2026, 12, 31)});
            // The whole files of layouts 009 and 005, as the window's run writes them.
            for (int leiaute : {9, 5})
                try {
                    const QString path = dir.filePath(QStringLiteral("EFD-completo-%1.txt").arg(leiaute));
                    efd::Opcoes005 opcoes;
                    opcoes.leiaute = leiaute;
                    efd::Run005(*conn, 95, 9501, kInicio, kFim, path, opcoes).execute();
                    QFile f(path);
                    if (f.open(QIODevice::ReadOnly)) {
                        s_completos[leiaute] = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
                        s_completos[leiaute].removeLast();
                    }
                } catch (const std::exception& e) {
                    s_falhaCompleto += QString::fromUtf8(e.what());
                }
            for (int leiaute = 5; leiaute <= 9; ++leiaute)
                s_bloco0[leiaute] = geraBloco0(*conn, dir.filePath(QStringLiteral("EFD-96-%1.txt").arg(leiaute)), leiaute);
            for (int leiaute : {8, 9})
                s_bloco0de97[leiaute] =
                    geraBloco0(*conn, dir.filePath(QStringLiteral("EFD-97-%1.txt").arg(leiaute)), leiaute, 97);
            fiscal::database().detach();
            PQfinish(host);
        } catch (const std::exception& e) {
            s_falha = QString::fromUtf8(e.what());
        }
    }

    static Saida gera(db::Connection& conn, const QString& path, const Caso& c)
    {
        conn.exec(QStringLiteral("delete from tresk.clausula_in where chave in (2, 11, 12)"));
        {
            efd::Opcoes005 opcoes;
            opcoes.leiaute = c.leiaute;
            efd::Run005 run(conn, c.empresa, c.periodo, c.inicio, c.fim, path, opcoes);
            run.file().open(path);
            run.defineQuery(QStringLiteral("Q_Registro0000"),
                            QStringLiteral("select '0000' reg, %1 ind_ativ, 0 gera_bloco_1400, 0 gera_bloco_k")
                                .arg(c.indAtiv));
            run.q0000().open();
            efd::passeValidacaoC400_005(run);
            if (c.leiaute >= 8)
                efd::passe1400_005(run);
            efd::blocoC005(run);
            efd::blocoD005(run);
            efd::blocoE005(run);
            efd::blocoG005(run);
            efd::bloco1005(run);
            run.file().close();
        }
        Saida s;
        db::Query q(conn, QStringLiteral("select chave, caracter, numero from tresk.clausula_in where chave in (2, 12) "
                                         "order by chave, caracter, numero"));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            if (q[QStringLiteral("chave")].asInteger() == 12)
                s.chave12 += q[QStringLiteral("numero")].asString() + u' ';
            else if (q[QStringLiteral("numero")].asFloat() > 0)
                s.contagens[q[QStringLiteral("caracter")].asString()] += static_cast<int>(q[QStringLiteral("numero")].asFloat());
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("no file written");
        const QByteArray bytes = f.readAll();
        if (!bytes.endsWith("\r\n"))
            throw std::runtime_error("the file does not end with CR LF");
        s.linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        s.linhas.removeLast();
        return s;
    }

    // Company 96: participants and reference records of block 0 (with block K's bills of
    // materials in 009), then blocks C and D.
    // Company 97 the same with record 1400 on and block K off.
    static QStringList geraBloco0(db::Connection& conn, const QString& path, int leiaute, int empresa = 96)
    {
        conn.exec(QStringLiteral("delete from tresk.clausula_in"));
        {
            efd::Opcoes005 opcoes;
            opcoes.leiaute = leiaute;
            efd::Run005 run(conn, empresa, empresa * 100 + 1, kInicio, kFim, path, opcoes);
            run.file().open(path);
            run.defineQuery(QStringLiteral("Q_Registro0000"),
                            empresa == 97
                                ? QStringLiteral("select '0000' reg, 0 ind_ativ, 1 gera_bloco_1400, 0 gera_bloco_k")
                                : QStringLiteral("select '0000' reg, 0 ind_ativ, 0 gera_bloco_1400, 1 gera_bloco_k"));
            run.q0000().open();
            run.setParam(QStringLiteral("gera_bloco_1400"), run.opcao0000(QStringLiteral("gera_bloco_1400")));
            run.query(QStringLiteral("Q_DeleteTable0150")).execSql();
            efd::registro0150_005(run);
            efd::registros0190a0600_005(run);
            efd::blocoC005(run);
            efd::blocoD005(run);
            run.file().close();
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("no file written");
        QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }

    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        ASSERT_TRUE(s_falha.isEmpty()) << s_falha.toStdString();
    }
    static const Saida& saida(int leiaute) { return s_saidas[leiaute]; }
    static const Saida& saida(int empresa, int leiaute) { return empresa == 98 ? s_referencias[leiaute] : s_saidas[leiaute]; }

    static inline std::map<int, Saida> s_saidas;
    static inline std::map<int, Saida> s_referencias; // company 98
    static inline QString s_falha;
    static inline std::map<int, QStringList> s_completos;
    static inline Saida s_vazio;
    static inline std::map<int, QStringList> s_bloco0;
    static inline std::map<int, QStringList> s_bloco0de97;
    static inline QString s_falhaCompleto;
};

const QString kChave9501 = QStringLiteral("50261022333444000505550010000095011950000011");
const QString kChave9502 = QStringLiteral("50261022333444000505550010000095021950000026");
const QString kChave3101 = QStringLiteral("50261022333444000505570010000031011950000313");
const QString kChave777 = QStringLiteral("50250336789053000180550010000007771950000415");

// Block C of layout 009 in file order: the returned entry 4601, exit 9501 with its observation
// (under it the September entry it returns), items, analytic lines and book observation, the
// cancelled exit 9502, the voided number 9503, the printer day, the electricity bill. Layout 005
// differs in three places: the returned entry, which has no complementary line, names itself as
// the referenced document right after its C100 (006 on write referenced documents only under
// a complementary line), exit 9501 names no returned document (before 007 a document names
// itself, by its origin), and the printer's serial number is cut to 20 characters.
QStringList blocoCEsperado(int leiaute)
{
    QStringList c{
        line({"C001", "0"}),
        line({"C100", "0", "1", "201", "55", "00", "1", "4601", "50261022333444000505550010000046011950000030",
              "04102026", "05102026", "25,00", "1", "0,00", "0", "25,00", "9", "0,00", "0", "0,00", "25,00", "4,25",
              "0,00", "0,00", "0,00", "0,41", "1,90", "0", "0"}),
        line({"C170", "1", "10010", "*", "1,00000", "*", "25,00", "0,00", "1", "000", "1202", "1202", "25,00", "17,00",
              "4,25", "0,00", "*", "0,00", "0", "*", "", "*", "*", "*", "01", "25,00", "1,6500", "", "", "0,41", "01",
              "25,00", "7,6000", "", "", "1,90", ""}),
        line({"C190", "000", "1202", "17,00", "25,00", "25,00", "4,25", "0,00", "*", "0,00", "*", ""}),
        line({"C100", "1", "0", "201", "55", "00", "1", "9501", kChave9501, "10102026", "10102026", "130,00", "1",
              "0,00", "0", "130,00", "1", "0,00", "0", "0,00", "130,00", "20,60", "0,00", "0,00", "0,00", "2,15",
              "9,88", "0", "0"}),
        line({"C110", "950001", "Pedido 77"}),
        line({"C113", "0", "1", "201", "55", "1", "", "4501", "15092026"}),
        line({"C170", "1", "10010", "*", "4,00000", "*", "100,00", "0,00", "1", "000", "5102", "5102", "100,00", "17,00",
              "17,00", "0,00", "*", "0,00", "0", "*", "", "*", "*", "*", "01", "100,00", "1,6500", "", "", "1,65", "01",
              "100,00", "7,6000", "", "", "7,60", ""}),
        line({"C170", "2", "10020", "*", "2,00000", "*", "30,00", "0,00", "1", "000", "5102", "5102", "30,00", "12,00",
              "3,60", "0,00", "*", "0,00", "0", "*", "", "*", "*", "*", "01", "30,00", "1,6500", "", "", "0,50", "01",
              "30,00", "7,6000", "", "", "2,28", ""}),
        line({"C190", "000", "5102", "12,00", "30,00", "30,00", "3,60", "0,00", "*", "0,00", "*", ""}),
        line({"C190", "000", "5102", "17,00", "100,00", "100,00", "17,00", "0,00", "*", "0,00", "*", ""}),
        line({"C195", "500001", "Venda normal"}),
        // cancelled: the key stays, every later field is empty
        linha({"C100", "1", "0", "", "55", "02", "1", "9502", kChave9502}, 29),
        // voided number: identification only, no child line
        linha({"C100", "1", "0", "", "55", "05", "1", "9503"}, 29),
        line({"C400", "2D", "IMPRESSORA FISCAL TE", leiaute >= 7 ? "BE0912101000112233445" : "BE091210100011223344",
              "000"}),
        line({"C405", "15102026", "1", "401", "30", "50000,00", "48,10"}),
        line({"C410", "0,79", "3,66"}),
        line({"C420", "01T1700", "48,10", "1", "1 - Tributado ICMS 17,00%"}),
        line({"C460", "2D", "00", "21", "15102026", "48,10", "0,79", "3,66", "", ""}),
        line({"C470", "10010", "2,000", "000", "*", "48,10", "000", "5102", "17,00", "0,79", "3,66"}),
        line({"C490", "000", "5102", "17,00", "48,10", "48,10", "8,18", ""}),
        line({"C500", "0", "1", "110", "06", "00", "1", "", "", "20261001", "20102026", "22102026", "800,00", "0,00",
              "800,00", "0", "0", "0,00", "800,00", "136,00", "0", "0", "", "0,00", "0,00", "", ""}),
        line({"C590", "000", "1253", "17,00", "800,00", "800,00", "136,00", "0,00", "0,00", "0,00", ""}),
        line({"C990", "24"}),
    };
    if (leiaute < 6) {
        c.removeAt(6);
        c.insert(2, line({"C113", "0", "1", "201", "55", "1", "", "4601", "04102026"}));
    }
    return c;
}

TEST_F(Blocos005, BlocoCPorLeiaute)
{
    for (int leiaute : {9, 8, 5}) {
        SCOPED_TRACE(leiaute);
        confereLinhas(bloco(saida(leiaute).linhas, QStringLiteral("C")), blocoCEsperado(leiaute));
    }
}

// Block D: the CT-e with its key from the CT-e table, only D190 and D195 under it (model 57).
// Company 98: under each C100, its complementary line, the coupon (C114) and delivery place
// (C115) it refers to, and its withholdings (C130). 005 writes the referenced documents of
// every document after its complementary lines, 006 on only under a complementary line, so the
// model 55 exit without observation names its coupon in 005 only; no layout writes a delivery
// place for model 55.
TEST_F(Blocos005, ReferenciadosERetencoes)
{
    const auto c100 = [](const char* numero) {
        QStringList f(29, QStringLiteral("*"));
        f[0] = QStringLiteral("C100");
        f[7] = QString::fromLatin1(numero);
        return line(f);
    };
    for (int leiaute : {5, 6, 9}) {
        SCOPED_TRACE(leiaute);
        // the printer's serial number cut to 20 characters before 007, to 21 from 007 on
        const char* serie = leiaute >= 7 ? "BR0123456789012345678" : "BR012345678901234567";
        const QString c114De9801 = line({"C114", "2D", serie, "000", "123456", "12102026"});
        const QString c114De9802 = line({"C114", "2D", serie, "000", "555", "13102026"});
        QStringList esperadas{c100("9801"),
                              line({"C110", "980001", "Entrega na obra"}),
                              c114De9801,
                              line({"C115", "0", "22333444000980", "280098011", "", "*", "37245619000176", "283671246", "",
                                    "*"}),
                              line({"C130", "100", "100", "5", "100", "1,5", "", ""}),
                              c100("9802")};
        if (leiaute < 6)
            esperadas << c114De9802;
        QStringList escritas;
        for (const QString& l : saida(98, leiaute).linhas)
            for (const char* r : {"C100", "C110", "C113", "C114", "C115", "C130"})
                if (l.startsWith(u'|' + QLatin1String(r) + u'|'))
                    escritas << l;
        confereLinhas(escritas, esperadas);
        const QMap<QString, int>& n = saida(98, leiaute).contagens;
        EXPECT_EQ(n.value(QStringLiteral("C114")), leiaute < 6 ? 2 : 1);
        EXPECT_EQ(n.value(QStringLiteral("C115")), 1);
        EXPECT_EQ(n.value(QStringLiteral("C130")), 1);
    }
}

TEST_F(Blocos005, BlocoDComCte)
{
    const QStringList esperado{
        line({"D001", "0"}),
        line({"D100", "1", "0", "201", "57", "00", "1", "", "3101", kChave3101, "25102026", "25102026", "0", "",
              "500,00", "0,00", "1", "500,00", "500,00", "60,00", "0,00", "", ""}),
        line({"D190", "000", "5353", "12,00", "500,00", "500,00", "60,00", "0,00", ""}),
        line({"D195", "500031", "Frete CIF"}),
        line({"D990", "5"}),
    };
    confereLinhas(bloco(saida(9).linhas, QStringLiteral("D")), esperado);
    // 005 works the key out from the freight document, which this CT-e has none of: no key and
    // no CT-e type.
    QStringList semChave = esperado;
    semChave[1] = line({"D100", "1", "0", "201", "57", "00", "1", "", "3101", "", "25102026", "25102026", "", "",
                        "500,00", "0,00", "1", "500,00", "500,00", "60,00", "0,00", "", ""});
    confereLinhas(bloco(saida(5).linhas, QStringLiteral("D")), semChave);
}

// Block E from the period's stored figures: adjustment totals of debit and credit histories
// only, adjustments as plain numbers, the São Paulo substitution, the IPI with its reversals.
// What changes with the layout: 009 and 008 take the stored adjustment codes of the period,
// 005 builds them from the company's state (none for a deduction); 009 and 005 add the credit
// reversals to the other ST debits, 008 does not; 005 takes the state's credit total into the
// other ST credits and its debit reversals as credit adjustments; 008 builds the ST codes from
// the ST row's state, 005 from the company's; 008 of a company of another activity than
// industry states no IPI.
TEST_F(Blocos005, BlocoEPorLeiaute)
{
    const QString e110 = line({"E110", "1000,45", "0,00", "120,50", "10,00", "400,00", "0,00", "80,00", "5,00", "50,00",
                               "545,45", "0,00", "545,45", "0,00", "0,00"});
    const QString e116 = line({"E116", "000", "545,45", "10112026", "046-2", "", "", "", "", "102026"});
    const QString e200 = line({"E200", "SP", "01102026", "31102026"});
    const QString e250 = line({"E250", "000", "190", "09112026", "100099", "", "", "", "", "102026"});
    const QStringList abertura{line({"E001", "0"}), line({"E100", "01102026", "31102026"}), e110};
    const QStringList ajustesGuardados{line({"E111", "MS020001", "Outros débitos", "120,5"}),
                                       line({"E111", "MS010001", "Outros créditos", "80"}),
                                       line({"E111", "MS019999", "Estorno de crédito", "7,77"}),
                                       line({"E111", "MS040001", "Dedução", "3"})};
    const QStringList ipi{line({"E500", "0", "01102026", "31102026"}),
                          line({"E520", "10,00", "100,00", "30,00", "9,00", "2,00", "0,00", "59,00"})};
    auto e210 = [](const char* outCred, const char* ajCred, const char* outDeb) {
        return line({"E210", "1", "0,00", "0,00", "0,00", outCred, ajCred, "200,00", outDeb, "0,00", "190,00", "0,00",
                     "190,00", "0,00", "0,00"});
    };

    confereLinhas(bloco(saida(9).linhas, QStringLiteral("E")),
                  abertura + ajustesGuardados +
                      QStringList{e116, e200, e210("3,00", "0,00", "7,50"),
                                  line({"E220", "SP100001", "Outros débitos", "4,5"}),
                                  line({"E220", "SP120001", "Outros créditos", "1"}), e250} +
                      ipi + QStringList{line({"E990", "16"})});
    confereLinhas(bloco(saida(8).linhas, QStringLiteral("E")),
                  abertura + ajustesGuardados +
                      QStringList{e116, e200, e210("3,00", "0,00", "4,50"),
                                  line({"E220", "SP109999", "Outros débitos", "4,5"}),
                                  line({"E220", "SP129999", "Outros créditos", "1"}), e250, line({"E990", "14"})});
    EXPECT_FALSE(saida(8).contagens.contains(QStringLiteral("E500")));
    EXPECT_FALSE(saida(8).contagens.contains(QStringLiteral("E520")));
    confereLinhas(bloco(saida(5).linhas, QStringLiteral("E")),
                  abertura +
                      QStringList{line({"E111", "MS009999", "Outros débitos", "120,5"}),
                                  line({"E111", "MS029999", "Outros créditos", "80"}),
                                  line({"E111", "MS019999", "Estorno de crédito", "7,77"}),
                                  line({"E111", "", "Dedução", "3"}), e116, e200, e210("12,00", "2,00", "7,50"),
                                  line({"E220", "MS109999", "Outros débitos", "4,5"}),
                                  line({"E220", "MS129999", "Outros créditos", "1"}), e250} +
                      ipi + QStringList{line({"E990", "16"})});
}

// Block G: S = 20 + 10,004 + 100,123456 = 130,127456; exits of the month: taxed 100 + 30 +
// 48,10 + 500 = 678,10 of a total of 2 x 130 (each item row carries its note's total) + 48,10 +
// 500 = 808,10; 678,10 / 808,10 = 0,8391; 130,127456 x 0,8391 = 109,19. The opening balance is
// the SI lines' 960 + 4800. The conveyor's last instalment adds its BA line; only the lathe has
// an entry document.
TEST_F(Blocos005, BlocoGComCiap)
{
    const QStringList esperado{
        line({"G001", "0"}),
        line({"G110", "01102026", "31102026", "5760,00", "130,13", "678,10", "808,10", "0,8391", "109,19", "0,00"}),
        line({"G125", "ESTEIRA", "31102026", "BA", "0,00", "0,00", "0,00", "0,00", "000", "0,00"}),
        line({"G125", "ESTEIRA", "01102026", "SI", "960,00", "0,00", "0,00", "0,00", "048", "20,00"}),
        line({"G125", "PRENSA", "05102026", "IM", "480,00", "0,00", "0,00", "0,00", "001", "10,00"}),
        line({"G125", "TORNO-CNC-01", "01102026", "SI", "4800,00", "0,00", "0,00", "0,00", "020", "100,12"}),
        line({"G130", "1", "108", "55", "1", "777", kChave777, "08032025"}),
        line({"G140", "1", "10040"}),
        line({"G990", "9"}),
    };
    confereLinhas(bloco(saida(9).linhas, QStringLiteral("G")), esperado);
    // No asset was written off and the lathe's document has one item: 005 writes the same.
    confereLinhas(bloco(saida(5).linhas, QStringLiteral("G")), esperado);
}

// Block 1 without exports, municipality values or contingency documents: from 007 on the 1010
// summary makes the block one with data.
TEST_F(Blocos005, Bloco1PorLeiaute)
{
    confereLinhas(bloco(saida(9).linhas, QStringLiteral("1")),
                  {line({"1001", "0"}), line({"1010", "N", "N", "N", "N", "N", "N", "N", "N", "N"}), line({"1990", "3"})});
    confereLinhas(bloco(saida(5).linhas, QStringLiteral("1")), {line({"1001", "1"}), line({"1990", "2"})});
    EXPECT_FALSE(saida(5).contagens.contains(QStringLiteral("1010")));
}

// The fiscal-printer notes of a series no printer is set up with go to key 12 for the report;
// the printer's own coupons do not.
TEST_F(Blocos005, NotasDeSerieSemEquipamento)
{
    for (int leiaute : {9, 8, 5})
        EXPECT_EQ(saida(leiaute).chave12, QStringLiteral("950012 ")) << leiaute;
}

// What block 9 will list: the positive counts under key 2, each record type once with its total.
TEST_F(Blocos005, ContagensDaChave2)
{
    const QMap<QString, int> esperado{
        {"C001", 1}, {"C100", 4}, {"C110", 1}, {"C113", 1}, {"C170", 3}, {"C190", 3}, {"C195", 1}, {"C400", 1}, {"C405", 1},
        {"C410", 1}, {"C420", 1}, {"C460", 1}, {"C470", 1}, {"C490", 1}, {"C500", 1}, {"C590", 1}, {"C990", 1},
        {"D001", 1}, {"D100", 1}, {"D190", 1}, {"D195", 1}, {"D990", 1}, {"E001", 1}, {"E100", 1}, {"E110", 1},
        {"E111", 4}, {"E116", 1}, {"E200", 1}, {"E210", 1}, {"E220", 2}, {"E250", 1}, {"E500", 1}, {"E520", 1},
        {"E990", 1}, {"G001", 1}, {"G110", 1}, {"G125", 4}, {"G130", 1}, {"G140", 1}, {"G990", 1}, {"1001", 1},
        {"1010", 1}, {"1990", 1}};
    EXPECT_EQ(saida(9).contagens, esperado);
    // Every line of the five blocks is counted once.
    int total = 0;
    for (int n : esperado)
        total += n;
    EXPECT_EQ(saida(9).linhas.size(), total);
}

// A month without documents, assets or apportionment: empty blocks C, D and G, block E from its
// rows of zeros (no E116 without a period row), block 1 with its 1010 summary.
TEST_F(Blocos005, MesSemMovimento)
{
    const QString z = QStringLiteral("0,00");
    confereLinhas(s_vazio.linhas,
                  {line({"C001", "1"}), line({"C990", "2"}), line({"D001", "1"}), line({"D990", "2"}),
                   line({"E001", "0"}), line({"E100", "01122026", "31122026"}),
                   line({"E110", z, z, z, z, z, z, z, z, z, z, z, z, z, z}),
                   line({"E500", "0", "01122026", "31122026"}), line({"E520", z, z, z, z, z, z, z}),
                   line({"E990", "6"}), line({"G001", "1"}), line({"G990", "2"}), line({"1001", "0"}),
                   line({"1010", "N", "N", "N", "N", "N", "N", "N", "N", "N"}), line({"1990", "3"})});
    for (const char* code : {"C100", "C170", "C190", "D100", "D190", "G110", "G125"})
        EXPECT_FALSE(s_vazio.contagens.contains(QString::fromLatin1(code))) << code;
}

// The whole run writes these blocks as they stand, and block 9 lists each of their record types
// with the number of its lines; 9999 is the number of lines of the file.
TEST_F(Blocos005, ArquivoCompleto)
{
    ASSERT_TRUE(s_falhaCompleto.isEmpty()) << s_falhaCompleto.toStdString();
    for (int leiaute : {9, 5}) {
        SCOPED_TRACE(leiaute);
        confereArquivo(s_completos[leiaute], saida(leiaute));
    }
}

void confereArquivo(const QStringList& completo, const Saida& direta)
{
    ASSERT_FALSE(completo.isEmpty());
    for (const char* letra : {"C", "D", "G", "1"})
        EXPECT_EQ(bloco(completo, QString::fromLatin1(letra)), bloco(direta.linhas, QString::fromLatin1(letra)))
            << letra;
    QMap<QString, int> linhas;
    QMap<QString, int> bloco9;
    for (const QString& l : completo) {
        const QStringList f = l.split(u'|');
        ++linhas[f.value(1)];
        if (f.value(1) == QLatin1String("9900"))
            bloco9[f.value(2)] = f.value(3).toInt();
    }
    for (auto it = direta.contagens.constBegin(); it != direta.contagens.constEnd(); ++it)
        if (!it.key().startsWith(u'E')) {
            EXPECT_EQ(bloco9.value(it.key()), linhas.value(it.key())) << it.key().toStdString();
            EXPECT_EQ(bloco9.value(it.key()), it.value()) << it.key().toStdString();
        }
    EXPECT_EQ(completo.last(), line({"9999", QString::number(completo.size())}));
}

} // namespace

namespace {

QStringList registros(const QStringList& lines, const char* codigo)
{
    QStringList r;
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral("|%1|").arg(QLatin1String(codigo))))
            r << l;
    return r;
}

QStringList codigos(const QStringList& lines, const char* codigo)
{
    QStringList r;
    for (const QString& l : registros(lines, codigo))
        r << l.section(u'|', 2, 2);
    return r;
}

} // namespace

// 0150 of company 96: the country is the document's (005 always Brazil's), CNPJ and CPF follow
// the participant's type and come from the entity when the document has none.
TEST_F(Blocos005, Participantes0150PorLeiaute)
{
    for (int leiaute = 5; leiaute <= 9; ++leiaute) {
        SCOPED_TRACE(leiaute);
        QStringList linhas;
        for (const QString& l : registros(s_bloco0[leiaute], "0150"))
            if (l.startsWith(QStringLiteral("|0150|960")))
                linhas << l;
        confereLinhas(linhas,
                      {line({"0150", "9601", "DISTRIBUIDORA ASUNCION SA", leiaute == 5 ? "01058" : "05860", "", "", "",
                             "", "", "AVENIDA MARISCAL LOPEZ", "1200", "", "CENTRO"}),
                       line({"0150", "9602", "MERCADO BOA VISTA LTDA", "01058", "11222333000181", "", "", "*", "",
                             "RUA 14 DE JULHO", "50", "", "CENTRO"})});
    }
}

// 0190 and 0200 of company 96 per layout: the units of the documents without the materials'
// own ones, the items of the CT-e from Mato Grosso only in 007, the machine written off in the
// period from 007 on (its unit never), the exported items (one issued the month before only in
// 009), the genre from the NCM and, in 009, the bills of materials of the produced goods.
TEST_F(Blocos005, Referencias0190a0210PorLeiaute)
{
    for (int leiaute = 5; leiaute <= 9; ++leiaute) {
        SCOPED_TRACE(leiaute);
        const QStringList& f = s_bloco0[leiaute];
        const QStringList unidades = codigos(f, "0190");
        for (const char* u : {"CX", "KG", "FD"})
            EXPECT_TRUE(unidades.contains(QLatin1String(u))) << u;
        for (const char* u : {"GL", "PC"})
            EXPECT_FALSE(unidades.contains(QLatin1String(u))) << u;

        QStringList itens{"96001", "96002", "96004", "96005"};
        if (leiaute >= 7)
            itens.insert(2, QStringLiteral("96003"));
        if (leiaute == 7)
            itens << QStringLiteral("96008");
        itens << QStringLiteral("96010");
        if (leiaute == 9)
            itens << QStringLiteral("96011");
        QStringList escritos;
        for (const QString& c : codigos(f, "0200"))
            if (c.startsWith(QLatin1String("960")))
                escritos << c;
        EXPECT_EQ(escritos, itens);
        const QStringList suco = registros(f, "0200").filter(QStringLiteral("|0200|96001|"));
        confereLinhas(suco, {line({"0200", "96001", "SUCO DE UVA 5L", "", "", leiaute >= 7 ? "CX" : "GL", "00",
                                   "22029900", "", "22", "", "0,00"})});

        QStringList bloco0;
        for (const QString& l : f)
            if (l.startsWith(QLatin1String("|0200|960")) || l.startsWith(QLatin1String("|0210|")))
                bloco0 << l;
        QStringList esperado;
        for (const QString& c : itens) {
            esperado << QStringLiteral("|0200|%1|*").arg(c);
            if (leiaute == 9 && c == QLatin1String("96004"))
                esperado << line({"0210", "96006", "0,500000", "0,0000"}) << line({"0210", "96007", "0,250000", "0,0000"})
                         << line({"0210", "96009", "1,500000", "0,0000"});
            if (leiaute == 9 && c == QLatin1String("96005"))
                esperado << line({"0210", "96006", "1,000000", "0,0000"});
        }
        ASSERT_EQ(bloco0.size(), esperado.size()) << bloco0.join(u'\n').toStdString();
        for (qsizetype i = 0; i < bloco0.size(); ++i)
            EXPECT_TRUE(esperado[i].endsWith(u'*') ? bloco0[i].startsWith(esperado[i].chopped(1)) : bloco0[i] == esperado[i])
                << bloco0[i].toStdString();
    }
}

// Layout 005 writes the documents' own payment and freight indicators of the year; 006 maps the
// payment form and the freight modality itself.
TEST_F(Blocos005, IndicadoresDePagamentoEFrete005)
{
    for (int leiaute : {5, 6}) {
        SCOPED_TRACE(leiaute);
        const QStringList& f = s_bloco0[leiaute];
        const QStringList venda = registros(f, "C100").filter(QStringLiteral("|601|"));
        ASSERT_EQ(venda.size(), 1);
        EXPECT_EQ(venda[0].section(u'|', 13, 13), leiaute == 5 ? "9" : "2");
        EXPECT_EQ(venda[0].section(u'|', 17, 17), leiaute == 5 ? "" : "3");
        const QStringList outra = registros(f, "C100").filter(QStringLiteral("|604|"));
        ASSERT_EQ(outra.size(), 1);
        EXPECT_EQ(outra[0].section(u'|', 13, 13), "1");
        EXPECT_EQ(outra[0].section(u'|', 17, 17), "9");
        const QStringList frete = registros(f, "D100").filter(QStringLiteral("|9603|"));
        ASSERT_EQ(frete.size(), 1);
        EXPECT_EQ(frete[0].section(u'|', 17, 17), leiaute == 5 ? "" : "3");
    }
}

// 0200 of company 97 in 008 and 009: record 1400 leaves out farmers of person type A only, so
// the type-C farmer's cattle are listed and the type-A farmer's coffee is not; neither layout
// writes C197, so the tool of the rate-difference entry is not listed; the steer is described
// by its own material, not by the material its species is received as.
TEST_F(Blocos005, Itens0200SemC197ComProdutorC)
{
    for (int leiaute : {8, 9}) {
        SCOPED_TRACE(leiaute);
        QStringList linhas;
        for (const QString& l : registros(s_bloco0de97[leiaute], "0200"))
            if (l.startsWith(QLatin1String("|0200|970")))
                linhas << l;
        confereLinhas(linhas, {line({"0200", "97001", "NOVILHA", "", "", "UN", "00", "01022990", "", "01", "", "0,00"}),
                               line({"0200", "97004", "BOI GORDO", "", "", "UN", "00", "01022990", "", "01", "", "12,00"})});
    }
}
