// The EFD files of layouts 014 and 015 of one month (period 8101, April 2026, of company 81,
// which shares its CNPJ and state registration with company 82: the fixtures of the block C/D
// and layout tests with fixture.sql beside this file), written through their windows next to
// the layout-019 file of the same month, and of the demo meat-packing plant (company 14, March
// 2026) for block K. The expected lines are worked out here from the fixtures.
#include "DataModule.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/current/ExportacaoEFD318.h"
#include "efd/current/Run019.h"
#include "efd/layouts014/ExportacaoEFD303.h"
#include "efd/layouts014/ExportacaoEFD306.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

using fiscaltest::TestDatabase;

QStringList fieldsOf(const QString& l) { return l.mid(1, l.size() - 2).split(u'|'); }

QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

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

// Block framing and block 9 recounted from the file itself.
void expectArithmetic(const QStringList& lines, int layout)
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
        if (reg == QLatin1String("0000") || (reg.mid(1) == QLatin1String("001") && reg != QLatin1String("0001")))
            blockStart = i;
        if (reg.endsWith(QLatin1String("990")) && reg != QLatin1String("9990")) {
            ASSERT_GE(blockStart, 0) << reg.toStdString();
            EXPECT_EQ(f.value(1).toInt(), i - blockStart + 1) << reg.toStdString();
        }
        if (reg == QLatin1String("9900"))
            declared[f.value(1)] = f.value(2).toInt();
    }
    EXPECT_EQ(declared, perType);
    EXPECT_EQ(fieldsOf(lines.last()), (QStringList{"9999", QString::number(lines.size())}));
}

class Layouts014Test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            fiscaltest::adminExec(readText(LAYOUTS014_BASE_FIXTURE) + u'\n' + readText(LAYOUTS014_LAYOUTS_FIXTURE)
                                  + u'\n' + readText(LAYOUTS014_FIXTURE));
            fiscal::startUp();
            PGconn* host = TestDatabase::instance().rawHandle();
            fiscal::DBSync(host);
            QTemporaryDir dir;
            const QDate inicio(2026, 4, 1), fim(2026, 4, 30);
            const auto caminho = [&dir](int l) { return dir.filePath(QStringLiteral("EFD-%1.txt").arg(l)); };
            std::vector<std::unique_ptr<fiscal::TF_ExportacaoEFD318>> janelas;
            janelas.emplace_back(new fiscal::TF_ExportacaoEFD318(nullptr, 81, 8101, 0, inicio, fim, caminho(19), {}));
            janelas.emplace_back(new fiscal::TF_ExportacaoEFD306(nullptr, 81, 8101, 0, inicio, fim, caminho(15), {}));
            janelas.emplace_back(new fiscal::TF_ExportacaoEFD303(nullptr, 81, 8101, 0, inicio, fim, caminho(14), {}));
            for (auto& w : janelas) {
                dialogs::RecordingService dialogs;
                dialogs.answers = {dialogs::Button::No}; // the inconsistency report is not previewed
                w->FormShow();
                w->ExecutaEventoImprimeFilho();
                s_mensagens[w->leiaute()] = dialogs.texts();
                s_arquivos[w->leiaute()] = linesOf(caminho(w->leiaute()));
                s_titulos[w->leiaute()] = w->windowTitle();
            }
            janelas.clear();

            // The meat-packing plant through the run, with a row of another window under key 92.
            auto conn = TestDatabase::instance().connect();
            for (int l : {15, 14}) {
                conn->exec(QStringLiteral("insert into tresk.clausula_in (chave, caracter) values (92, 'OUTRA')"));
                efd::Opcoes019 o;
                o.leiaute = l;
                const QString path = dir.filePath(QStringLiteral("planta-%1.txt").arg(l));
                efd::Run019(*conn, 14, 1401, QDate(2026, 3, 1), QDate(2026, 3, 31), path, o).execute();
                s_arquivos[1000 + l] = linesOf(path);
                s_outraNaChave92[l] = conn->selectValue(QStringLiteral(
                    "select count(*) from tresk.clausula_in where chave = 92 and caracter = 'OUTRA'")).toInt();
                conn->exec(QStringLiteral("delete from tresk.clausula_in where chave = 92"));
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

    static QStringList linhas(int layout, const QString& registro)
    {
        QStringList r;
        for (const QString& l : s_arquivos[layout])
            if (l.startsWith(u'|' + registro + u'|'))
                r << l;
        return r;
    }
    static int count9900(int layout, const QString& code)
    {
        for (const QString& l : s_arquivos[layout])
            if (l.startsWith(QStringLiteral("|9900|") + code + u'|'))
                return fieldsOf(l).value(2).toInt();
        return 0;
    }
    // The lines that follow the line starting with `start`, while they start with `prefix`.
    static QStringList seguintes(int layout, const QString& start, const QString& prefix)
    {
        const QStringList& f = s_arquivos[layout];
        QStringList r;
        qsizetype i = 0;
        while (i < f.size() && !f[i].startsWith(start))
            ++i;
        for (++i; i < f.size() && f[i].startsWith(prefix); ++i)
            r << f[i];
        return r;
    }

    static inline QMap<int, QStringList> s_arquivos;
    static inline QMap<int, QStringList> s_mensagens;
    static inline QMap<int, QString> s_titulos;
    static inline QMap<int, int> s_outraNaChave92;
    static inline QString s_falha;
};

TEST_F(Layouts014Test, EachWindowRunsToTheEndWithItsCaptionAndArithmetic)
{
    EXPECT_EQ(s_mensagens[19], QStringList{QStringLiteral("Processamento Concluído!")});
    // The CT-e 88001 received with a rate difference has its own adjustment code but its entry
    // category has none: an inconsistency where the category's code is the only one.
    for (int l : {15, 14})
        EXPECT_EQ(s_mensagens[l],
                  (QStringList{QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
                               QStringLiteral("Processamento Concluído!")}))
            << l;
    EXPECT_EQ(s_titulos[15], QStringLiteral("Escrituração Fiscal Digital - V. 3.0.6"));
    EXPECT_EQ(s_titulos[14], QStringLiteral("Escrituração Fiscal Digital - V. 3.0.3"));
    for (int l : {19, 15, 14, 1015, 1014})
        expectArithmetic(s_arquivos[l], l);
}

// Record 0000: the layout's code whatever the period's start, and its fifteen fields.
TEST_F(Layouts014Test, LayoutCodeIsFixed)
{
    for (int l : {15, 14}) {
        const QStringList z = linhas(l, QStringLiteral("0000"));
        ASSERT_EQ(z.size(), 1) << l;
        const QStringList f = fieldsOf(z.first());
        EXPECT_EQ(f.size(), 15) << l;
        EXPECT_EQ(f.value(1), l == 15 ? QStringLiteral("015") : QStringLiteral("014"));
        EXPECT_EQ(f.value(8), QStringLiteral("MS"));
    }
    auto conn = TestDatabase::instance().connect();
    for (int periodo : {8190, 8191, 8193})
        for (int l : {15, 14}) {
            db::Query q(*conn, efd::sqlDoLeiaute(l, QStringLiteral("Q_Registro0000")));
            q.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(periodo);
            q.paramByName(QStringLiteral("codigo_finalidade")).setAsInteger(0);
            q.open();
            ASSERT_EQ(q.recordCount(), 1);
            EXPECT_EQ(q[QStringLiteral("cod_ver")].asString(), l == 15 ? QStringLiteral("015") : QStringLiteral("014"))
                << "period " << periodo;
        }
}

// Company 82 shares company 81's CNPJ and state registration: layout 019 declares its ECF
// printer, its electricity bill, its freight bill and its communication bill in company 81's
// file; layouts 015 and 014 leave them out.
TEST_F(Layouts014Test, SecondCompanyOfTheSameCnpjIsLeftOut)
{
    struct Caso {
        const char* registro;
        const char* trecho;
    } casos[] = {{"C400", "EP0811000000456"}, {"C500", "|2604001|"}, {"D100", "|5501|"}, {"D500", "|1201|"}};
    for (const Caso& c : casos) {
        const QString reg = QString::fromLatin1(c.registro), trecho = QString::fromLatin1(c.trecho);
        const auto tem = [&](int l) {
            for (const QString& x : linhas(l, reg))
                if (x.contains(trecho))
                    return true;
            return false;
        };
        EXPECT_TRUE(tem(19)) << c.registro << " " << c.trecho;
        EXPECT_FALSE(tem(15)) << c.registro << " " << c.trecho;
        EXPECT_FALSE(tem(14)) << c.registro << " " << c.trecho;
    }
}

// Records of layout 019 that the older layouts lack appear neither in the file nor in block 9;
// layout 014 also lacks joint production and reprocessing, which layout 015 writes.
TEST_F(Layouts014Test, RecordsTheLayoutLacksAreAbsent)
{
    const QStringList ausentes{"C855", "C895", "E530", "K010", "K260", "K265", "1601"};
    const QStringList so015{"K290", "K291", "K292", "K300", "K301", "K302"};
    for (int l : {15, 14, 1015, 1014})
        for (const QString& r : ausentes + (l % 1000 == 14 ? so015 : QStringList())) {
            EXPECT_TRUE(linhas(l, r).isEmpty()) << l << " " << r.toStdString();
            EXPECT_EQ(count9900(l, r), 0) << l << " " << r.toStdString();
        }
    // The plant's month has joint production: layout 015 keeps it.
    EXPECT_GT(count9900(1015, QStringLiteral("K290")), 0);
    EXPECT_GT(count9900(1015, QStringLiteral("K291")), 0);
    EXPECT_GT(count9900(1015, QStringLiteral("K230")), 0);
    // Layout 014 has no joint production: its orders are K230 documents like the others.
    EXPECT_EQ(count9900(1014, QStringLiteral("K230")),
              count9900(1015, QStringLiteral("K230")) + count9900(1015, QStringLiteral("K290")));
    // Key 92 belongs to the run of a layout with K291 lines only.
    EXPECT_EQ(s_outraNaChave92[14], 1);
    EXPECT_EQ(s_outraNaChave92[15], 0);
}

// Record 0210 under the rice 10010, after its 0205 lines and before its 0220 lines: the paddy
// rice per pack (5,5 kg over the pack's 5 kg net weight), the bag in the pack's own unit and the
// two labels of the sheet that a line names (over the net weight too: their unit is not the
// pack's), ordered by code; neither the general line nor the line naming the sheet is a
// component. The components are items and units of block 0. Layout 019 has no 0210.
TEST_F(Layouts014Test, ComponentsOfAProducedItem)
{
    const QStringList esperado{"|0210|84020|1,100000|0,0000|", "|0210|M8401|1,000000|0,0000|",
                               "|0210|M8403|0,400000|0,0000|"};
    for (int l : {15, 14}) {
        SCOPED_TRACE(l);
        EXPECT_EQ(seguintes(l, QStringLiteral("|0200|10010|"), QStringLiteral("|0210|")), esperado);
        EXPECT_EQ(linhas(l, QStringLiteral("0210")), esperado);
        EXPECT_EQ(count9900(l, QStringLiteral("0210")), 3);
        for (const char* item : {"84020", "M8401", "M8403"})
            EXPECT_EQ(linhas(l, QStringLiteral("0200|") + QString::fromLatin1(item)).size(), 1) << item;
        EXPECT_TRUE(linhas(l, QStringLiteral("0200|M8404")).isEmpty());
        for (const char* unidade : {"KG", "UN"})
            EXPECT_EQ(linhas(l, QStringLiteral("0190|") + QString::fromLatin1(unidade)).size(), 1) << unidade;
    }
    EXPECT_TRUE(linhas(19, QStringLiteral("0210")).isEmpty());
}

// Record 0220 has no bar code: the paper's packs with their factor in three fields.
TEST_F(Layouts014Test, UnitConversionWithoutBarCode)
{
    for (int l : {15, 14})
        EXPECT_EQ(seguintes(l, QStringLiteral("|0200|M2001|"), QStringLiteral("|0220|")),
                  QStringList{QStringLiteral("|0220|PC|10|")})
            << l;
    const QStringList c19 = seguintes(19, QStringLiteral("|0200|M2001|"), QStringLiteral("|0220|"));
    ASSERT_EQ(c19.size(), 1);
    EXPECT_EQ(fieldsOf(c19.first()).size(), 4);
}

// Record 1600 per card operator of the company's coupons: the operator without entity with the
// April credits of the layout fixture (150,00), the carrier 109's operator with its debit (40,00)
// and the credit of a denied coupon of emission type 2 (30,00); the denied coupon of emission
// type 1 and company 82's coupon do not count. Record 1010 says there are card sales, and the
// operator's participant is in record 0150.
TEST_F(Layouts014Test, CardSalesPerOperator)
{
    for (int l : {15, 14}) {
        SCOPED_TRACE(l);
        QStringList r = linhas(l, QStringLiteral("1600"));
        r.sort();
        EXPECT_EQ(r, (QStringList{"|1600|109|30|40|", "|1600||150|0|"}));
        const QStringList z = linhas(l, QStringLiteral("1010"));
        ASSERT_EQ(z.size(), 1);
        EXPECT_EQ(fieldsOf(z.first()).value(7), QStringLiteral("S"));
        EXPECT_EQ(linhas(l, QStringLiteral("0150|109")).size(), 1);
    }
}

// Block E: no special ST debits (the 25,00 paid outside the apportionment of São Paulo is not
// declared) and the ST to pay without them.
TEST_F(Layouts014Test, StApportionmentWithoutSpecialDebits)
{
    for (int l : {15, 14}) {
        const QStringList e210 = linhas(l, QStringLiteral("E210"));
        ASSERT_EQ(e210.size(), 1) << l;
        EXPECT_EQ(fieldsOf(e210.first()).value(14), QStringLiteral("0,00")) << l;
        const QStringList e250 = linhas(l, QStringLiteral("E250"));
        ASSERT_EQ(e250.size(), 1) << l;
        EXPECT_EQ(fieldsOf(e250.first()).value(2), QStringLiteral("200")) << l;
    }
}

// The supply entry 99001 has an ordinary observation and one of a CAT 66 adjustment of the
// apportionment: layouts 015 and 014 read no adjustment table, so both are C195 lines and no
// C197 line follows (the entry has no rate difference).
TEST_F(Layouts014Test, ObservationsWithoutDocumentAdjustments)
{
    for (int l : {15, 14}) {
        SCOPED_TRACE(l);
        EXPECT_EQ(seguintes(l, QStringLiteral("|C190|"), QStringLiteral("|C19")).filter(QStringLiteral("|C197|")),
                  QStringList());
        const QStringList& f = s_arquivos[l];
        const qsizetype at = f.indexOf(QStringLiteral("|C195|140010|Mercadoria para revenda conforme pedido 5521|"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(f.value(at + 1), QStringLiteral("|C195|140011|Portaria CAT 66/2018: ajuste do crédito da entrada|"));
        EXPECT_FALSE(f.value(at + 2).startsWith(QLatin1String("|C197|")));
        EXPECT_TRUE(linhas(l, QStringLiteral("C197")).isEmpty());
    }
}

// The voided numbers of the period: after the documents of C100 those of NF-e, then of NFC-e, with
// the record code, the indicators, model, situation "05", series and number and every other field
// empty; the voided CT-e stands among the D100 documents by its number. Layout 019 has none, and
// company 82's voided NF-e is not company 81's.
TEST_F(Layouts014Test, VoidedNumbers)
{
    const QString vazio29 = QString(21, u'|');
    for (int l : {15, 14}) {
        SCOPED_TRACE(l);
        const QStringList c100 = linhas(l, QStringLiteral("C100"));
        ASSERT_GE(c100.size(), 3);
        EXPECT_EQ(c100.mid(c100.size() - 3),
                  (QStringList{QStringLiteral("|C100|1|0||55|05|1|4601|") + vazio29,
                               QStringLiteral("|C100|1|0||55|05|1|4602|") + vazio29,
                               QStringLiteral("|C100|1|0||65|05|2|7001|") + vazio29}));
        for (const QString& c : c100)
            EXPECT_FALSE(c.contains(QLatin1String("|4701|")));
        QStringList numeros;
        for (const QString& d : linhas(l, QStringLiteral("D100")))
            numeros << fieldsOf(d).value(8) + u'/' + fieldsOf(d).value(5);
        EXPECT_EQ(numeros, (QStringList{"3001/00", "3002/02", "3003/05", "3004/00", "3010/05", "88001/00", "88002/00"}));
        EXPECT_TRUE(linhas(l, QStringLiteral("D100")).contains(QStringLiteral("|D100|1|0||57|05|1||3010|")
                                                               + QString(16, u'|')));
    }
    for (const QString& c : linhas(19, QStringLiteral("C100")))
        EXPECT_FALSE(c.contains(QLatin1String("|4601|")));
}

// A cancelled CT-e keeps only the fields the official layout allows: its municipalities stay empty
// in layouts 015 and 014 (3001, valid, carries those of the same service).
TEST_F(Layouts014Test, CancelledCteWithoutMunicipalities)
{
    for (int l : {15, 14}) {
        SCOPED_TRACE(l);
        QStringList cancelado, valido;
        for (const QString& d : linhas(l, QStringLiteral("D100"))) {
            const QStringList f = fieldsOf(d);
            if (f.value(8) == QLatin1String("3002"))
                cancelado = f;
            if (f.value(8) == QLatin1String("3001"))
                valido = f;
        }
        ASSERT_FALSE(cancelado.isEmpty());
        ASSERT_FALSE(valido.value(23).isEmpty());
        EXPECT_EQ(cancelado.mid(23, 2), (QStringList{QString(), QString()}));
    }
}

// The rate difference of the CT-e 88001 takes its adjustment code from the entry category alone:
// the category has none, so layouts 015 and 014 write no D197 line where layout 019 writes the
// document's own code.
TEST_F(Layouts014Test, RateDifferenceCodeFromTheCategoryOnly)
{
    const QString d195 = QStringLiteral("|D195|140003|Frete de material de uso e consumo|");
    EXPECT_EQ(seguintes(19, d195, QStringLiteral("|D197|")),
              QStringList{QStringLiteral("|D197|MS70000001||M2006|250000,00|5,00|12500,00|0,00|")});
    for (int l : {15, 14}) {
        EXPECT_TRUE(s_arquivos[l].contains(d195)) << l;
        EXPECT_EQ(seguintes(l, d195, QStringLiteral("|D197|")), QStringList()) << l;
    }
}

// A participant's name longer than 60 characters: layouts 015 and 014 stage it as the collection
// returns it, so record 0150 has it whole; layout 019 cuts it at 60.
TEST_F(Layouts014Test, LongParticipantNameIsNotCut)
{
    const QString nome = QStringLiteral("Transportadora Serra de Maracaju Ltda - Filial de Campo Grande, Mato Grosso do Sul");
    const auto nomeDe = [](int l) {
        const QStringList r = linhas(l, QStringLiteral("0150|109"));
        return r.isEmpty() ? QString() : fieldsOf(r.first()).value(2);
    };
    EXPECT_EQ(nomeDe(19), nome.left(60));
    EXPECT_EQ(nomeDe(15), nome);
    EXPECT_EQ(nomeDe(14), nome);
}

// Utility bills end at COD_CTA: 33 fields.
TEST_F(Layouts014Test, UtilityBillsHaveThirtyThreeFields)
{
    for (int l : {15, 14})
        for (const QString& c500 : linhas(l, QStringLiteral("C500")))
            EXPECT_EQ(fieldsOf(c500).size(), 33) << l << " " << c500.toStdString();
    for (const QString& c500 : linhas(19, QStringLiteral("C500")))
        EXPECT_EQ(fieldsOf(c500).size(), 40);
}

// The CT-e 88001 received with a rate difference of its own code MS70000001, booked as ICMS by
// D197 (company 81 takes D197 lines as ICMS and has no E116 switch for the rate difference):
// layout 019 declares it as a special debit of E110 and pays it in an E116 line of its own, so
// that the amount to pay and the special debits are what the E116 lines pay. Layouts 015 and
// 014 read the category's code, which the CT-e's category lacks: no special debit, no line.
TEST_F(Layouts014Test, SpecialDebitsArePaidByE116)
{
    const auto centavos = [](const QString& v) {
        const QStringList p = v.split(u',');
        return p.value(0).toLongLong() * 100 + p.value(1).leftJustified(2, u'0').left(2).toLongLong();
    };
    for (int l : {19, 15, 14}) {
        SCOPED_TRACE(l);
        const QStringList e110 = linhas(l, QStringLiteral("E110"));
        ASSERT_EQ(e110.size(), 1);
        const QStringList f = fieldsOf(e110.first());
        qint64 pago = 0;
        for (const QString& e116 : linhas(l, QStringLiteral("E116")))
            pago += centavos(fieldsOf(e116).value(2));
        EXPECT_EQ(centavos(f.value(12)) + centavos(f.value(14)), pago);
        const QStringList difal = linhas(l, QStringLiteral("E116")).filter(QStringLiteral("|Diferencial de Aliquota|"));
        if (l == 19) {
            EXPECT_EQ(f.value(14), QStringLiteral("12500,00"));
            ASSERT_EQ(difal.size(), 1);
            EXPECT_EQ(fieldsOf(difal.first()).value(2), QStringLiteral("12500"));
        } else {
            EXPECT_EQ(f.value(14), QStringLiteral("0,00"));
            EXPECT_TRUE(difal.isEmpty());
        }
    }
}

// The "Gera Registro 1400" switch of record 0000 is the period's, whatever the company's, in
// every layout that derives from layout 019.
TEST_F(Layouts014Test, Record1400SwitchIsThePeriods)
{
    auto conn = TestDatabase::instance().connect();
    for (int periodo : {1, 0}) {
        fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set gera_bloco_1400 = %1 "
                                             "where id_apuracao_icms = 8101;"
                                             "update tresk_fis.empresa set gera_bloco_1400 = %2 where codigo_empresa = 81")
                                  .arg(periodo)
                                  .arg(1 - periodo));
        for (int l : {19, 18, 17, 15, 14}) {
            db::Query q(*conn, efd::sqlDoLeiaute(l, QStringLiteral("Q_Registro0000")));
            q.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(8101);
            q.paramByName(QStringLiteral("codigo_finalidade")).setAsInteger(0);
            q.open();
            ASSERT_EQ(q.recordCount(), 1);
            EXPECT_EQ(q[QStringLiteral("gera_bloco_1400")].asInteger(), periodo) << "layout " << l;
        }
    }
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set gera_bloco_1400 = null "
                                         "where id_apuracao_icms = 8101;"
                                         "update tresk_fis.empresa set gera_bloco_1400 = null where codigo_empresa = 81"));
}

// The reduced base of an entry's analytic line: layout 019 adds the relieved base times the
// relief rate to the stored reduction (40,00 + 12% of 100,00), layouts 015 and 014 take the
// reduction alone; a reduction without relief keeps its value.
TEST_F(Layouts014Test, ReducedBaseOfEntries)
{
    const auto reducao = [](int l, const char* nota) {
        const QStringList& f = s_arquivos[l];
        const QString numero = QStringLiteral("|55|00|1|") + QString::fromLatin1(nota) + u'|';
        qsizetype i = 0;
        while (i < f.size() && !(f[i].startsWith(QLatin1String("|C100|")) && f[i].contains(numero)))
            ++i;
        QStringList c190;
        for (++i; i < f.size() && !f[i].startsWith(QLatin1String("|C100|")) && f[i].startsWith(QLatin1String("|C1")); ++i)
            if (f[i].startsWith(QLatin1String("|C190|")))
                c190 << fieldsOf(f[i]).value(9);
        return c190;
    };
    EXPECT_EQ(reducao(19, "99101"), QStringList{QStringLiteral("52,00")});
    EXPECT_EQ(reducao(19, "99102"), QStringList{QStringLiteral("30,00")});
    for (int l : {15, 14}) {
        EXPECT_EQ(reducao(l, "99101"), QStringList{QStringLiteral("40,00")}) << l;
        EXPECT_EQ(reducao(l, "99102"), QStringList{QStringLiteral("30,00")}) << l;
    }
}

// Record 0300: an asset aggregated to a main asset is a component (IDENT_MERC 2) and names it in
// COD_PRNC; the main asset is a good of its own (1). Layouts 019 and 015 list the main asset of
// a component with an instalment in the period, layout 014 only the assets with an instalment.
TEST_F(Layouts014Test, AssetsAndTheirMainAssets)
{
    auto conn = TestDatabase::instance().connect();
    const QString compressor = QStringLiteral("|0300|BEM-8101|2|Compressor da camara fria|BEM-8100||48|");
    const QString camara = QStringLiteral("|0300|BEM-8100|1|Camara fria|||48|");
    for (int l : {19, 15, 14}) {
        db::Query q(*conn, efd::sqlDoLeiaute(l, QStringLiteral("Q_Registro0300")));
        q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(81);
        q.paramByName(QStringLiteral("DATA_INICIAL")).setValue(QDate(2026, 4, 1));
        q.paramByName(QStringLiteral("DATA_FINAL")).setValue(QDate(2026, 4, 30));
        q.open();
        QStringList linhas;
        for (q.first(); !q.eof(); q.next()) {
            QStringList f;
            for (int i = 0; i < 7; ++i)
                f << q.field(i).asString().trimmed();
            linhas << u'|' + f.join(u'|') + u'|';
        }
        EXPECT_EQ(linhas, l == 14 ? QStringList{compressor} : (QStringList{camara, compressor})) << l;
    }
}

// Record 0200 of an item booked with the CEST 9999999: layout 014 writes the code, layouts 019
// and 015 leave it empty.
TEST_F(Layouts014Test, NoCestCode)
{
    for (int l : {19, 15, 14}) {
        const QStringList arroz = linhas(l, QStringLiteral("0200|10010"));
        ASSERT_EQ(arroz.size(), 1) << l;
        EXPECT_EQ(fieldsOf(arroz.first()).value(12), l == 14 ? QStringLiteral("9999999") : QString()) << l;
    }
}

// Record 0200 of the items that only book observations bring: the electricity bill 99002
// (M8151, an energy category with a book text) through layout 019's electricity branch, which
// layouts 015 and 014 lack; the CT-e 88002 received without a rate difference (M8405) and the
// CT-e 3004 issued without FUNDERSUL (M8406) through the D197 branches, which in layout 014
// take only entries with a rate difference and exits with FUNDERSUL.
TEST_F(Layouts014Test, ItemsThatOnlyBookObservationsBring)
{
    const struct {
        int layout;
        bool energia, d197;
    } casos[] = {{19, true, true}, {15, false, true}, {14, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(linhas(c.layout, QStringLiteral("0200|M8151")).size(), c.energia ? 1 : 0);
        for (const char* item : {"M8405", "M8406"})
            EXPECT_EQ(linhas(c.layout, QStringLiteral("0200|") + QString::fromLatin1(item)).size(), c.d197 ? 1 : 0)
                << item;
    }
}

// Company 83 books the rate difference of its entries through C197, and its electricity bill
// 99004 (M8152) has a rate difference and a book observation but no book text: layouts 015 and
// 014 take the rate-difference entries whatever the electricity mark, so its item is in record
// 0200; layout 019 takes no electricity bill there, and without a book text none elsewhere.
TEST_F(Layouts014Test, RateDifferenceEntryOfAnElectricityCategory)
{
    auto conn = TestDatabase::instance().connect();
    QTemporaryDir dir;
    for (int l : {19, 15, 14}) {
        SCOPED_TRACE(l);
        efd::Opcoes019 o;
        o.leiaute = l;
        const QString path = dir.filePath(QStringLiteral("mercado-%1.txt").arg(l));
        efd::Run019(*conn, 83, 8301, QDate(2026, 4, 1), QDate(2026, 4, 30), path, o).execute();
        const QStringList f = linesOf(path);
        ASSERT_FALSE(f.isEmpty());
        EXPECT_EQ(f.filter(QStringLiteral("|0200|M8152|")).size(), l == 19 ? 0 : 1);
    }
}

// The lines of a query of a layout, the first `n` fields of each row.
QStringList linhasDaConsulta(int layout, const QString& consulta, const QVariantMap& params, int n)
{
    auto conn = TestDatabase::instance().connect();
    db::Query q(*conn, efd::sqlDoLeiaute(layout, consulta));
    for (db::Param& p : q.params())
        p.setValue(params.value(p.name().toLower()));
    q.open();
    QStringList linhas;
    for (q.first(); !q.eof(); q.next()) {
        QStringList f;
        for (int i = 0; i < n; ++i)
            f << q.field(i).asString().trimmed();
        linhas << u'|' + f.join(u'|') + u'|';
    }
    return linhas;
}

// Record K250: layout 015 leaves the plant's joint processing of 25/03 out, as layout 019
// does, and layout 014 keeps it; neither of them takes company 82's processing into company
// 81's file, which layout 019 does.
TEST_F(Layouts014Test, ProcessingByOtherPartiesOfTheCompanyAndItsOrders)
{
    const QString hamburguer = QStringLiteral("|K250|20032026|HAMB|300,000|");
    const QStringList conjunta{QStringLiteral("|K250|25032026|HAMB|80,000|"), QStringLiteral("|K250|25032026|LING|120,000|")};
    const QString arroz = QStringLiteral("|K250|15042026|84020|100,000|");
    const struct {
        int layout, empresa;
        QDate inicio, fim;
        QStringList linhas;
    } casos[] = {
        {19, 14, QDate(2026, 3, 1), QDate(2026, 3, 31), {hamburguer}},
        {15, 14, QDate(2026, 3, 1), QDate(2026, 3, 31), {hamburguer}},
        {14, 14, QDate(2026, 3, 1), QDate(2026, 3, 31), QStringList{hamburguer} + conjunta},
        {19, 81, QDate(2026, 4, 1), QDate(2026, 4, 30), {arroz}},
        {15, 81, QDate(2026, 4, 1), QDate(2026, 4, 30), {}},
        {14, 81, QDate(2026, 4, 1), QDate(2026, 4, 30), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.layout).arg(c.empresa).toStdString());
        EXPECT_EQ(linhasDaConsulta(c.layout, QStringLiteral("Q_RegistroK250"),
                                   {{QStringLiteral("codigo_empresa"), c.empresa},
                                    {QStringLiteral("data_inicial"), c.inicio},
                                    {QStringLiteral("data_final"), c.fim}},
                                   4),
                  c.linhas);
    }
    // The inputs of the joint processing's day: in layout 014 only.
    for (int l : {15, 14}) {
        const QStringList k255 = linhasDaConsulta(l, QStringLiteral("Q_RegistroK255"),
                                                  {{QStringLiteral("codigo_empresa"), 14},
                                                   {QStringLiteral("data_consumo"), QDate(2026, 3, 25)},
                                                   {QStringLiteral("codigo_produto"), QStringLiteral("HAMB")}},
                                                  4);
        EXPECT_EQ(k255.isEmpty(), l == 15) << l;
    }
}

// The offal consumption of the liver: the heart is named as substitute through the liver's
// sheet; layout 015 leaves the joint production of 16/03 out of the yield, layout 014 counts
// the liver of it (4 heads x 20 / 35) and not the heart, whose product has no sheet.
TEST_F(Layouts014Test, OffalConsumptionWithSubstituteAndSheet)
{
    const struct {
        int layout;
        QStringList linhas;
    } casos[] = {
        {15, {QStringLiteral("|K235|02032026|BOI|4,000|CORA|")}},
        {14, {QStringLiteral("|K235|16032026|BOI|2,286|CORA|")}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(linhasDaConsulta(c.layout, QStringLiteral("Q_RegistroK235_MIUDOS"),
                                   {{QStringLiteral("codigo_empresa"), 14},
                                    {QStringLiteral("data_inicial"), QDate(2026, 3, 1)},
                                    {QStringLiteral("data_final"), QDate(2026, 3, 31)},
                                    {QStringLiteral("codigo_produto"), QStringLiteral("FIGA")},
                                    {QStringLiteral("peso_produzido"), QStringLiteral("20")}},
                                   5),
                  c.linhas)
            << c.layout;
}

// The deboning and inputs consumption of the cuts CORT, whose product names its technical
// sheet: the raw materials of CORT's group weighed into deboning in March (the hindquarters'
// 600 kg of 04/03, the forequarters' 400 kg of 10-11/03 and the cuts' own 52 kg reprocessed on
// 12/03, the K230 product itself being one of them; the 10 kg leftover lot apart) share the
// 1000 kg produced, and the bags requisitioned for CORT (150 + 100 + 5) are its inputs. Layout
// 014 also counts the joint order of 17/03 (30 kg of forequarters, 30 bags); layout 015 leaves
// it out.
TEST_F(Layouts014Test, DeboningAndInputsOfAProductWithASheet)
{
    const struct {
        int layout;
        QStringList desossa, insumos;
    } casos[] = {
        {15,
         {"|K235|12032026|CORT|49,430||", "|K235|11032026|DIAN|380,228||", "|K235|04032026|TRAS|570,342||"},
         {"|K235|12032026|M1410|255,000||"}},
        {14,
         {"|K235|12032026|CORT|48,059||", "|K235|17032026|DIAN|397,412||", "|K235|04032026|TRAS|554,529||"},
         {"|K235|17032026|M1410|285,000||"}},
    };
    const QVariantMap params{{QStringLiteral("codigo_empresa"), 14},
                             {QStringLiteral("data_inicial"), QDate(2026, 3, 1)},
                             {QStringLiteral("data_final"), QDate(2026, 3, 31)},
                             {QStringLiteral("codigo_produto"), QStringLiteral("CORT")},
                             {QStringLiteral("peso_produzido"), QStringLiteral("1000")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(linhasDaConsulta(c.layout, QStringLiteral("Q_RegistroK235_DESOSSA"), params, 5), c.desossa);
        EXPECT_EQ(linhasDaConsulta(c.layout, QStringLiteral("Q_RegistroK235_Insumos"), params, 5), c.insumos);
    }
}


// A second plant, company 85 (period 8501, April 2026, one block K document a month):
//   the meat C85 (material 8501) has two products, C85A (the main one) and C85B, and is stocked
//   10 kg in the own warehouse and 4 kg in one held by entity 108;
//   an entry note issued on 28/03 and entered on 02/04 composes 5 kg of T85 into D85; one
//   issued on 29/04 and entered on 02/05 does not count;
//   the cuts K85 are deboned by order 8511 (06/04 to 07/04: 500 kg and a 12 kg leftover lot,
//   both lots of the order), by the joint order 8512 of the same day (200 kg and a 5 kg
//   leftover) and by order 8513 of 15/04, which leaves only a 7 kg leftover lot made in March;
//   the slaughters of 10/04 (3 heads of BOI85) and 11/04 (2 heads), and the joint offal order
//   of 10/04: liver
//   FIG85 12 kg and heart COR85 18 kg, both with a technical sheet, and tongue LIN85 10 kg
//   without one, all of the offal group fed by BOI85.
const char* const kPlanta85 = R"SQL(
insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, ramo_atividade, perfil_efd)
values (85, 'FRIGORIFICO SEGUNDA PLANTA LTDA', 'SEGUNDA PLANTA', 'J', '38517264008506', '285193082', 'MS',
        'AVENIDA CEARA', '3200', 'JARDIM DOS ESTADOS', '79040000', 'IND', 'A');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
                                     nome_contador, cpf_contador, crc_contador, atividade_preponderante,
                                     gera_bloco_k, bloco_k_completo, tipo_doc_bloco_k)
values (8501, 85, 'P', 2026, 4, date '2026-04-01', date '2026-04-30',
        'MARCOS VINICIUS DE ALMEIDA', '38461729013', '1MS012345/O-8', 0, 1, 0, 0);
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, id_tipo_item_efd)
select v.codigo, v.nome, 'P', v.unid, (select t.id_tipo_item_efd from tresk_fis.tipo_item_efd t where t.codigo_tipo_efd = v.tipo)
  from (values (8501, 'CARNE C85', 'KG', '04'), (8503, 'TRASEIRO T85', 'KG', '04'), (8504, 'DIANTEIRO D85', 'KG', '04'),
               (8505, 'CORTES K85', 'KG', '04'), (8511, 'BOVINO VIVO 85', 'UN', '01'), (8516, 'FIGADO 85', 'KG', '04'),
               (8517, 'CORACAO 85', 'KG', '04'), (8518, 'LINGUA 85', 'KG', '04'), (8519, 'CARCACA 85', 'KG', '04'))
       v(codigo, nome, unid, tipo);
insert into tresk_pcp.familia (id_familia, descricao, ordem_custo) values (8501, 'BOVINOS 85', 10), (8502, 'MIUDOS 85', 20);
insert into tresk_pcp.grupo (id_grupo, descricao, id_familia, apuracao_rendimento) values
  (8511, 'GADO 85', 8501, null), (8513, 'CORTES 85', 8501, 'P'), (8514, 'MIUDOS 85', 8502, 'P');
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_unidade_medida, id_grupo) values
  (8501, 'C85A', 8501, 'CARNE C85 A', 1, 'KG', null), (8502, 'C85B', 8501, 'CARNE C85 B', 0, 'KG', null),
  (8503, 'T85', 8503, 'TRASEIRO T85', 1, 'KG', null), (8504, 'D85', 8504, 'DIANTEIRO D85', 1, 'KG', null),
  (8505, 'K85', 8505, 'CORTES K85', 1, 'KG', 8513), (8511, 'BOI85', 8511, 'BOVINO VIVO 85', 1, 'UN', 8511),
  (8516, 'FIG85', 8516, 'FIGADO 85', 1, 'KG', 8514), (8517, 'COR85', 8517, 'CORACAO 85', 1, 'KG', 8514),
  (8518, 'LIN85', 8518, 'LINGUA 85', 1, 'KG', 8514), (8519, 'CAR85', 8519, 'CARCACA 85', 1, 'KG', 8511);
insert into tresk_pcp.grupo_materia_prima (id_grupo, sequencial_produto) values (8514, 8511);
insert into tresk_pcp.ficha_tecnica (id_ficha_tecnica, sequencial_produto) values (8516, 8516), (8517, 8517);
insert into tresk_pec.especie_gado (id_especie_gado, descricao, codigo_material_recebimento, sequencial_produto)
values (8501, 'BOVINO 85', 8511, 8519);
insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada)
values (8501, 85, 'CAMARA 85', 0, null), (8502, 85, 'CAMARA DA ARROZEIRA', 1, 108);
insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, quantidade)
values (8501, 8501, date '2026-04-03', 'E', 10), (8502, 8501, date '2026-04-03', 'E', 4);

insert into tresk_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao, data_entrada) values
  (8521, 85, 8521, '1', 1, 108, date '2026-03-28', date '2026-04-02'),
  (8522, 85, 8522, '1', 1, 108, date '2026-04-29', date '2026-05-02');
insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)
values (85211, 8521, 8503, 5), (85221, 8522, 8503, 6);
insert into tresk_mat.conta_corrente_estoque (sequencial_estoque, codigo_material, codigo_almoxarifado, data_saldo,
       operacao, quantidade) values (85211, 8504, 8501, date '2026-04-02', 'E', 5), (85221, 8504, 8501, date '2026-05-02', 'E', 6);
insert into tresk_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_material,
       sequencial_estoque) values (85211, 85211, 8504, 85211), (85221, 85221, 8504, 85221);

insert into tresk_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) values
  (8501, 85, 'ABATE 85', 'A'), (8502, 85, 'DESOSSA 85', 'D');
insert into tresk_pcp.parametro_lote (id_parametro_lote, descricao, origem, rendimento, sobra_producao) values
  (8501, 'PRODUCAO 85', 'P', 0, 0), (8502, 'RENDIMENTO DE ABATE 85', 'M', 1, 0), (8503, 'SOBRA DE DESOSSA 85', 'P', 1, 1);
insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, origem,
                                  producao_conjunta, id_linha_producao, id_familia) values
  (8511, timestamp '2026-04-06 06:00', timestamp '2026-04-07 16:00', 'P', null, 0, 8502, 8501),
  (8512, timestamp '2026-04-06 09:00', timestamp '2026-04-06 17:00', 'P', null, 1, 8502, 8501),
  (8513, timestamp '2026-04-15 06:00', timestamp '2026-04-15 16:00', 'P', null, 0, 8502, 8501),
  (8521, timestamp '2026-04-10 06:00', timestamp '2026-04-10 17:00', 'P', 'M', 0, 8501, 8501),
  (8522, timestamp '2026-04-10 08:00', timestamp '2026-04-10 12:00', 'P', 'M', 1, 8501, 8502);
insert into tresk_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) values
  (8511, 8511, 8505), (8512, 8512, 8505), (8513, 8513, 8505), (8521, 8521, 8519), (8522, 8522, 8516);
insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_almoxarifado,
       id_parametro_lote, especie_movimento, data_producao, peso, quantidade) values
  (8511, 8511, 8505, 8501, 8501, 'PRD', timestamp '2026-04-07 15:00', 500, 20),
  (8512, 8511, 8505, 8501, 8503, 'PRD', timestamp '2026-04-07 15:30', 12, 1),
  (8513, 8512, 8505, 8501, 8501, 'PRD', timestamp '2026-04-06 15:00', 200, 8),
  (8514, 8512, 8505, 8501, 8503, 'PRD', timestamp '2026-04-06 15:30', 5, 1),
  (8515, 8513, 8505, 8501, 8503, 'PRD', timestamp '2026-03-31 15:30', 7, 1),
  (8521, 8522, 8516, 8501, 8502, 'PRD', timestamp '2026-04-10 10:00', 12, 1),
  (8522, 8522, 8517, 8501, 8502, 'PRD', timestamp '2026-04-10 10:10', 18, 1),
  (8523, 8522, 8518, 8501, 8502, 'PRD', timestamp '2026-04-10 10:20', 10, 1);
insert into tresk_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, id_lote_entrada,
       data_pesagem, peso) values
  (8512, 8511, 8505, 8512, timestamp '2026-04-07 15:30', 12), (8514, 8512, 8505, 8514, timestamp '2026-04-06 15:30', 5),
  (8515, 8513, 8505, 8515, timestamp '2026-04-15 08:00', 7);
insert into tresk_pec.lote_abate (id_lote_abate, id_linha_producao, id_especie_gado, data, data_encerramento,
                                  usuario_encerramento)
values (8501, 8501, 8501, date '2026-04-10', timestamp '2026-04-10 17:00', 'FISCAL'),
       (8502, 8501, 8501, date '2026-04-11', timestamp '2026-04-11 17:00', 'FISCAL');
insert into tresk_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1, peso2) values
  (8501, 8501, 130, 128), (8502, 8501, 131, 129), (8503, 8501, 127, 126), (8504, 8502, 125, 125), (8505, 8502, 124, 124);

insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, ramo_atividade, perfil_efd)
values (86, 'FRIGORIFICO SEGUNDA PLANTA LTDA', 'SEGUNDA PLANTA EMBUTIDOS', 'J', '38517264008506', '285193082', 'MS',
        'AVENIDA CEARA', '3200', 'JARDIM DOS ESTADOS', '79040000', 'IND', 'A');
insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada)
values (8601, 86, 'CAMARA 86', 0, null);
insert into tresk_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) values
  (8601, 86, 'ABATE 86', 'A');
insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, origem,
                                  producao_conjunta, id_linha_producao, id_familia) values
  (8611, timestamp '2026-04-08 06:00', timestamp '2026-04-08 12:00', 'P', null, 0, 8601, 8501),
  (8612, timestamp '2026-04-20 08:00', timestamp '2026-04-20 12:00', 'P', null, 1, 8601, 8502);
insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_almoxarifado,
       id_parametro_lote, especie_movimento, data_producao, peso, quantidade) values
  (8611, 8611, 8501, 8601, 8501, 'PRD', timestamp '2026-04-08 10:00', 100, 4),
  (8612, 8612, 8502, 8601, 8501, 'PRD', timestamp '2026-04-20 10:00', 6, 1);
)SQL";

// The block K lines of the second plant's April in layouts 019, 015 and 014.
const QMap<int, QStringList>& planta85()
{
    static const QMap<int, QStringList> arquivos = [] {
        fiscaltest::adminExec(QString::fromUtf8(kPlanta85));
        auto conn = TestDatabase::instance().connect();
        QTemporaryDir dir;
        QMap<int, QStringList> r;
        for (int l : {19, 15, 14}) {
            efd::Opcoes019 o;
            o.leiaute = l;
            const QString path = dir.filePath(QStringLiteral("planta85-%1.txt").arg(l));
            efd::Run019(*conn, 85, 8501, QDate(2026, 4, 1), QDate(2026, 4, 30), path, o).execute();
            for (const QString& linha : linesOf(path))
                if (linha.startsWith(QLatin1String("|K")))
                    r[l] << linha;
        }
        return r;
    }();
    return arquivos;
}

QStringList registrosK(int layout, const QString& registro)
{
    return planta85().value(layout).filter(QRegularExpression(QStringLiteral("^\\|%1\\|").arg(registro)));
}

// K200: layout 019 writes the main product per ownership, 015 every product of the material
// per ownership (each with the material's whole balance), 014 every product once, its owner
// the smallest of its warehouses'.
TEST_F(Layouts014Test, StockLinesPerItemOrProduct)
{
    const auto k200 = [](const char* item, const char* qtd, const char* ind, const char* part) {
        return line({"K200", "30042026", item, qtd, ind, part});
    };
    const struct {
        int layout;
        QStringList linhas;
    } casos[] = {
        {19, {k200("C85A", "10,000", "0", ""), k200("C85A", "4,000", "1", "108")}},
        {15, {k200("C85A", "10,000", "0", ""), k200("C85A", "4,000", "1", "108"), k200("C85B", "10,000", "0", ""),
              k200("C85B", "4,000", "1", "108")}},
        {14, {k200("C85A", "14,000", "0", ""), k200("C85B", "14,000", "0", "")}},
    };
    for (const auto& c : casos) {
        QStringList obtidas = registrosK(c.layout, QStringLiteral("K200"));
        obtidas.sort(); // one item's lines come in no fixed order
        EXPECT_EQ(obtidas, c.linhas) << c.layout;
    }
}

// K220 of a composed entry: on its entry date in layout 019, on the note's issue date in 015
// and 014; the notes are those entered in the month.
TEST_F(Layouts014Test, ReclassificationOnTheNotesIssueDate)
{
    EXPECT_EQ(registrosK(19, QStringLiteral("K220")), QStringList{line({"K220", "02042026", "T85", "D85", "5,000", "5,000"})});
    for (int l : {15, 14})
        EXPECT_EQ(registrosK(l, QStringLiteral("K220")), QStringList{line({"K220", "28032026", "T85", "D85", "5,000", "5,000"})})
            << l;
}

// Company 86 shares the second plant's CNPJ and state registration and produces on a line of its
// own: layout 019 takes its production into company 85's block K (its own production as a K230
// document, its joint order into the month's joint document, which then ends on 20/04); 015 and
// 014 read company 85's production alone, 014 writing joint orders as K230 documents too.
TEST_F(Layouts014Test, ProductionOfTheCompanyAlone)
{
    const auto de = [](int layout, const char* registro, const char* trecho) {
        return registrosK(layout, QString::fromLatin1(registro)).filter(QString::fromLatin1(trecho));
    };
    EXPECT_EQ(de(19, "K230", "|C85A|"), QStringList{line({"K230", "08042026", "08042026", "10-202604", "C85A", "100,000"})});
    EXPECT_EQ(de(19, "K291", "|C85B|"), QStringList{line({"K291", "C85B", "6"})});
    EXPECT_EQ(de(19, "K290", "|20-202604|"), QStringList{line({"K290", "10042026", "20042026", "20-202604"})});
    EXPECT_EQ(de(15, "K290", "|20-202604|"), QStringList{line({"K290", "10042026", "10042026", "20-202604"})});
    EXPECT_TRUE(de(15, "K291", "|C85B|").isEmpty());
    for (int l : {15, 14})
        for (const char* item : {"|C85A|", "|C85B|"})
            EXPECT_TRUE(de(l, "K230", item).isEmpty()) << l << item;
}

// K230 of the cuts: the month's document starts on 06/04 and takes the leftover of that day
// only (the 15/04 leftover has no document starting then), as a plain number. Layout 015
// leaves the joint order out of the production and of the leftover (512 - 12); 014 counts it
// in both (717 - 17).
TEST_F(Layouts014Test, ProductionLessTheLeftoverOfItsStartDay)
{
    const struct {
        int layout;
        QString k230;
    } casos[] = {
        {15, line({"K230", "06042026", "07042026", "10-202604", "K85", "500"})},
        {14, line({"K230", "06042026", "07042026", "10-202604", "K85", "700"})},
    };
    for (const auto& c : casos)
        EXPECT_EQ(registrosK(c.layout, QStringLiteral("K230")).filter(QStringLiteral("|K85|")), QStringList{c.k230})
            << c.layout;
}

// K292 of the offal order in layout 015, one query per K291 line, written after the K291
// lines in their order: the 3 heads of the order's day (not the 2 of 11/04) times the line's
// produced weight over the 40 kg
// the offal group produced jointly; the tongue, without a technical sheet, consumes nothing.
TEST_F(Layouts014Test, OffalConsumptionPerJointProduct)
{
    const QStringList& f = planta85().value(15);
    const qsizetype k290 = f.indexOf(QRegularExpression(QStringLiteral("\\|K290\\|10042026\\|.*")));
    ASSERT_GE(k290, 0);
    QStringList k291, k292;
    for (qsizetype i = k290 + 1; i < f.size() && (f[i].startsWith(QLatin1String("|K291|")) || f[i].startsWith(QLatin1String("|K292|"))); ++i)
        (f[i].startsWith(QLatin1String("|K291|")) ? k291 : k292) << f[i];
    const QMap<QString, QString> consumo{{QStringLiteral("FIG85"), line({"K292", "BOI85", "0,900"})},
                                         {QStringLiteral("COR85"), line({"K292", "BOI85", "1,350"})}};
    QStringList itens, esperadas;
    for (const QString& l : k291) {
        itens << fieldsOf(l).value(1);
        if (consumo.contains(itens.last()))
            esperadas << consumo.value(itens.last());
    }
    itens.sort();
    EXPECT_EQ(itens, (QStringList{"COR85", "FIG85", "LIN85"}));
    EXPECT_EQ(k292, esperadas);
}

} // namespace
