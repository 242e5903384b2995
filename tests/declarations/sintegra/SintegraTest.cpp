// The Sintegra file of the July 2027 month of fixture.sql: every record cut at the start
// positions of its layout and compared field by field with values worked out by hand from the
// fixture rows; the counts of record 90; the file's bytes (Windows-1252, CR LF, no line end after
// the last line); the options of the window, the GRF option, the side files and failures.

#include "DataModule.h"
#include "OutraSessao.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "declarations/sintegra/ExportacaoSintegra.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "../EmpresaSemDados.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <ostream>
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

// Start positions (1-based) of the fields of each record, as the layouts number them, and the
// length of the line. Type 88 is told apart by its subtype.
struct Layout {
    std::vector<int> inicios;
    int tamanho = 126;
};

const std::map<QString, Layout>& layouts()
{
    static const std::map<QString, Layout> l = {
        {"10", {{1, 3, 17, 31, 66, 96, 98, 108, 116, 124, 125, 126}}},
        {"11", {{1, 3, 37, 42, 64, 79, 87, 115}}},
        {"50", {{1, 3, 17, 31, 39, 41, 43, 46, 52, 56, 57, 70, 83, 96, 109, 122, 126}}},
        {"51", {{1, 3, 17, 31, 39, 41, 44, 50, 54, 67, 80, 93, 106, 126}}},
        {"53", {{1, 3, 17, 31, 39, 41, 43, 46, 52, 56, 57, 70, 83, 96, 97}}},
        {"54", {{1, 3, 17, 19, 22, 28, 32, 35, 38, 52, 63, 75, 87, 99, 111, 123}}},
        {"61", {{1, 3, 17, 31, 39, 41, 44, 46, 52, 58, 71, 84, 96, 109, 122, 126}}},
        {"70", {{1, 3, 17, 31, 39, 41, 43, 44, 46, 52, 56, 69, 83, 97, 111, 125, 126}}},
        {"71", {{1, 3, 17, 31, 39, 41, 43, 44, 46, 52, 54, 68, 82, 90, 92, 95, 101, 115}}},
        {"74", {{1, 3, 11, 25, 38, 51, 52, 66, 80, 82}}},
        {"75", {{1, 3, 11, 19, 33, 41, 94, 100, 105, 109, 114}}},
        {"76", {{1, 3, 17, 31, 33, 35, 37, 47, 51, 52, 60, 62, 75, 88, 100, 112, 124, 126}}},
        {"77", {{1, 3, 17, 19, 21, 23, 33, 37, 38, 41, 52, 65, 77, 89, 101, 103, 117}}},
        {"85", {{1, 3, 14, 22, 23, 35, 43, 59, 67, 69, 73, 81, 89, 95, 103, 105, 108}}},
        {"86", {{1, 3, 15, 23, 37, 51, 53, 59, 67, 69, 72, 86, 97, 109, 121, 122}}},
        {"90", {{1, 3, 17, 31, 41, 51, 61, 71, 81, 91, 101, 111, 121}}},
        {"90b", {{1, 3, 17, 31, 41, 51, 61, 71, 81, 91, 101}}}, // the second line, from type 75 on
        {"8801", {{1, 3, 5, 11, 12, 61, 65, 67, 73, 84, 97, 110, 123}}},
        {"8802", {{1, 3, 5, 11, 12, 62, 66, 72, 83, 84, 97, 110, 123}}},
        {"88ST", {{1, 3, 5, 11, 19, 26, 35, 40, 65, 73, 82, 84, 94, 101, 110, 119}}},
        {"88SME", {{1, 3, 6, 20, 34, 68}}},
        {"88SMS", {{1, 3, 6, 20, 34, 68}}},
        {"88EC", {{1, 3, 5, 44, 55, 65, 76, 126}}},
        {"88SF", {{1, 3, 5, 40, 54, 65, 76, 126}}},
        {"88C", {{1, 3, 4, 18, 20, 23, 29, 33, 36, 50, 61, 73, 85, 97, 109, 121}}},
        {"88D", {{1, 3, 4, 18, 32, 34, 36, 39, 45, 46, 54, 62, 76, 78, 92, 106, 108, 122}}},
        {"88E", {{1, 3, 4, 18, 32, 46, 60}}},
        {"88T", {{1, 3, 4, 18, 26, 28, 30, 33, 39, 40, 41, 55, 57, 71, 72, 79, 81, 88, 90, 97, 99}}},
        {"88M", {{1, 3, 4, 18, 50}, 124}},
    };
    return l;
}

QString chave(const QString& linha)
{
    if (linha.startsWith(QLatin1String("90")) && linha.mid(30, 2) == QLatin1String("75"))
        return QStringLiteral("90b");
    if (!linha.startsWith(QLatin1String("88")))
        return linha.left(2);
    for (const char* s : {"SME", "SMS"})
        if (linha.mid(2, 3) == QLatin1String(s))
            return QStringLiteral("88") + QLatin1String(s);
    for (const char* s : {"01", "02", "ST", "EC", "SF"})
        if (linha.mid(2, 2) == QLatin1String(s))
            return QStringLiteral("88") + QLatin1String(s);
    return QStringLiteral("88") + linha.mid(2, 1);
}

// A line cut at its layout's positions; a line of another length gets a marker field.
QStringList campos(const QString& linha)
{
    const auto it = layouts().find(chave(linha));
    if (it == layouts().end())
        return {QStringLiteral("<unknown record>"), linha};
    QStringList out;
    const std::vector<int>& p = it->second.inicios;
    for (size_t i = 0; i < p.size(); ++i) {
        const int fim = i + 1 < p.size() ? p[i + 1] : it->second.tamanho + 1;
        out << linha.mid(p[i] - 1, fim - p[i]);
    }
    if (linha.size() != it->second.tamanho)
        out << QStringLiteral("<length %1, layout %2>").arg(linha.size()).arg(it->second.tamanho);
    return out;
}

QString b(int n) { return QString(n, u' '); }
QString z(int n) { return QString(n, u'0'); }
QString pad(const QString& s, int w) { return s.leftJustified(w, u' ', true); }

struct Arquivo {
    QByteArray bytes;
    QStringList linhas; // without their CR LF, decoded as Windows-1252 (Latin-1 for these texts)
    std::vector<QStringList> registros(const QString& tipo) const
    {
        std::vector<QStringList> out;
        for (const QString& l : linhas)
            if (chave(l) == tipo)
                out.push_back(campos(l));
        return out;
    }
    QStringList tipos() const
    {
        QStringList t;
        for (const QString& l : linhas)
            t << chave(l);
        return t;
    }
};

Arquivo le(const QString& caminho)
{
    Arquivo a;
    QFile f(caminho);
    if (f.open(QIODevice::ReadOnly))
        a.bytes = f.readAll();
    if (!a.bytes.isEmpty())
        a.linhas = QString::fromLatin1(a.bytes).split(QStringLiteral("\r\n"));
    return a;
}

const char* kLimpa = R"(
delete from tresk_fis.parametro_sintegra;
delete from tresk_fis.produto_sefaz_grf where codigo_material between 9701 and 9704;
delete from tresk_mat.nota_entrada where sequencial_nota_entrada in (9705, 9721, 9722);
delete from tresk_fis.cte where id_cte = 9705;
delete from tresk_mat.nota_saida where sequencial_nota_saida in (9705, 9707);
delete from tresk_ven.container where id_container in (9707, 9708);
delete from tresk_ven.invoice where id_invoice = 9707;
delete from tresk_ven.ordem_venda where id_ordem_venda = 9707;
delete from tresk_nfe.item_nota where id_nota_fiscal between 970001 and 970299;
delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 970001 and 970299;
delete from tresk_pec.nota_fiscal_produtor where id_nota_fiscal_produtor = 9701;
delete from tresk_pec.pesagem_gado where id_pesagem_gado in (9701, 9702);
delete from tresk_pec.recebimento_gado where id_recebimento_gado = 9701;
delete from tresk_pec.ordem_compra_gado where id_ordem_compra_gado = 9701;
delete from tresk_pec.propriedade_rural where id_propriedade_rural = 9701;
delete from tresk_fis.cte_inutilizacao where id_cte_inutilizacao = 9701;
delete from tresk_fis.configuracao_exercicio where id_configuracao_exercicio = 9701;
delete from tresk_ven.transportadora where codigo_transportadora = 9709;
delete from tresk_ven.parametros where codigo_empresa between 971 and 976;
delete from tresk_ven.tabela_preco_item where sequencial_tabela_preco = 9701;
delete from tresk_ven.tabela_preco where sequencial_tabela_preco = 9701;
delete from tresk_mat.movimento_estoque where codigo_almoxarifado = 9701;
delete from tresk_mat.almoxarifado where codigo_almoxarifado = 9701;
delete from tresk_ven.produto where sequencial_produto between 9701 and 9703;
delete from tresk_mat.material where codigo_material between 9701 and 9704;
delete from tresk_fis.classificacao_fiscal where id_classificacao_fiscal = 9701;
delete from tresk_mat.categoria_nota_entrada where sequencial_categoria_entrada between 971 and 975;
delete from tresk_ven.categoria_pedido where sequencial_categoria_pedido between 971 and 974;
delete from tresk_mat.fornecedor where codigo_fornecedor in (9701, 9705);
delete from tresk_ven.entidade where id_entidade between 9701 and 9709;
delete from tresk_fis.filial where id_filial in (971, 972);
delete from tresk_fis.empresa where codigo_empresa between 971 and 977;
delete from tresk_fin.cep where cep in ('79002971', '01310971');
)";

class Sintegra : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            QFile fixture(QStringLiteral(SINTEGRA_FIXTURE));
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

    // The window as the period detail window sets it up for one period of July 2027.
    std::unique_ptr<fiscal::TF_ExportacaoSintegra> janela(int empresa, const QString& uf, const QString& nome,
                                                          QDate inicio = QDate(2027, 7, 1),
                                                          QDate fim = QDate(2027, 7, 31))
    {
        auto w = std::make_unique<fiscal::TF_ExportacaoSintegra>();
        w->v_empresa = empresa;
        w->v_data_inicial = inicio;
        w->v_data_final = fim;
        w->v_arquivo = m_dir.filePath(nome);
        w->v_uf_empresa = uf;
        w->abreArquivo = [this](const QString& arquivo) { m_abertos << arquivo; };
        w->FormShow();
        return w;
    }

    // A run that may be refused (a silent abort after its message): what it showed.
    static std::vector<dialogs::Shown> mostra(fiscal::TF_ExportacaoSintegra& w)
    {
        dialogs::RecordingService dialogs;
        try {
            w.ExecutaEventoVisualizaFilho();
        } catch (const db::Abort&) {
        }
        return dialogs.shown;
    }

    Arquivo gera(fiscal::TF_ExportacaoSintegra& w, std::vector<dialogs::Shown>* mostrados = nullptr)
    {
        dialogs::RecordingService dialogs;
        w.ExecutaEventoVisualizaFilho();
        if (mostrados)
            *mostrados = dialogs.shown;
        return le(w.v_arquivo);
    }

    QTemporaryDir m_dir;
    QStringList m_abertos;
    static inline PGconn* s_host = nullptr;
    static inline QString s_falha;
};

TEST(SintegraLayouts, EveryLayoutCoversItsLine)
{
    // The positions above are typed from the layouts: each must start at 1, grow, and end
    // inside the line, so that a typing slip shows here rather than as a confusing field.
    for (const auto& [tipo, l] : layouts()) {
        ASSERT_FALSE(l.inicios.empty()) << tipo.toStdString();
        EXPECT_EQ(l.inicios.front(), 1) << tipo.toStdString();
        for (size_t i = 1; i < l.inicios.size(); ++i)
            EXPECT_LT(l.inicios[i - 1], l.inicios[i]) << tipo.toStdString();
        EXPECT_LE(l.inicios.back(), l.tamanho) << tipo.toStdString();
    }
}

TEST_F(Sintegra, FileOfTheBranchFieldByField)
{
    auto w = janela(972, QStringLiteral("MS"), QStringLiteral("Sintegra-07.txt"));
    w->CheckBox1->setChecked(true);
    w->CheckBox2->setChecked(true);
    w->Edit_Data_Base->setText(QStringLiteral("31/07/2027"));
    std::vector<dialogs::Shown> mostrados;
    const Arquivo a = gera(*w, &mostrados);
    ASSERT_FALSE(a.linhas.isEmpty());

    // The order of the record groups.
    EXPECT_EQ(a.tipos(), QStringList({"10", "11", "50", "50", "50", "50", "50", "50", "51", "53", "54", "54", "54",
                                      "54", "54", "54", "54", "61", "70", "70", "70", "70", "70", "71", "71", "74",
                                      "75", "75", "75", "76", "77", "85", "8801", "8801", "8801", "8802", "8802",
                                      "8802", "88ST", "88EC", "88SF", "90", "90b"}));

    // 10 and 11: the head office 971 (972 is its branch); registration as a number, fax digits.
    const QString cnpj = QStringLiteral("03345123000152");
    const QString ie = pad(QStringLiteral("283456780"), 14);
    EXPECT_EQ(a.registros("10").at(0),
              QStringList({"10", cnpj, ie, pad(QStringLiteral("PANTANAL ALIMENTAÇÃO LTDA"), 35),
                           pad(QStringLiteral("Campo Grande"), 30), "MS", "6733214456", "20270701", "20270731", "3",
                           "3", "1"}));
    EXPECT_EQ(a.registros("11").at(0),
              QStringList({"11", pad(QStringLiteral("RUA QUATORZE DE JULHO"), 34), "01500", b(22),
                           pad("CENTRO", 15), "79002971", pad(QStringLiteral("JOAO DA SILVA"), 28), "006733214455"}));

    // 50: per document, CFOP and rate, by date; the cancelled sale with zeros and "S"; the natural
    // person's CPF and "ISENTO"; the export abroad with zeros and "ISENTO"; "I S E N T O"; the
    // purchases, issued by their suppliers, with "T".
    const QString paulista = QStringLiteral("07123456000198");
    const QString ieSp = pad(QStringLiteral("110042490114"), 14);
    const QString parana = QStringLiteral("09876543000141");
    const QString isento = pad(QStringLiteral("ISENTO"), 14);
    const QString atacado = QStringLiteral("27182936000137");
    const QString ieAtacado = pad(QStringLiteral("281234567"), 14);
    const auto r50 = a.registros("50");
    ASSERT_EQ(r50.size(), 6u);
    EXPECT_EQ(r50[0], QStringList({"50", paulista, ieSp, "20270705", "SP", "55", "1  ", "345678", "2102", "T",
                                   "0000000068600", "0000000060000", "0000000007200", z(13), z(13), "1200", "N"}));
    EXPECT_EQ(r50[1], QStringList({"50", parana, isento, "20270708", "PR", "55", "2  ", "001001", "6102", "P",
                                   "0000000020000", "0000000020000", "0000000001400", z(13), z(13), "0700", "N"}));
    EXPECT_EQ(r50[2], QStringList({"50", parana, isento, "20270708", "PR", "55", "2  ", "001001", "6102", "P",
                                   "0000000039000", "0000000039000", "0000000004680", z(13), z(13), "1200", "N"}));
    EXPECT_EQ(r50[3], QStringList({"50", atacado, ieAtacado, "20270709", "MS", "55", "2  ", "001002", "5102", "P",
                                   z(13), z(13), z(13), z(13), z(13), "1700", "S"}));
    EXPECT_EQ(r50[4], QStringList({"50", "00012345678909", isento, "20270710", "MS", "01", "1  ", "000077", "1102",
                                   "T", "0000000030000", z(13), z(13), "0000000030000", z(13), "0000", "N"}));
    EXPECT_EQ(r50[5], QStringList({"50", z(14), isento, "20270722", "EX", "55", "3  ", "002001", "7102", "P",
                                   "0000000500000", z(13), z(13), "0000000500000", z(13), "0000", "N"}));

    // 51: only the item the IPI is levied on (the exit's item not taxed by IPI stays out); 53:
    // the item with ST, issued by the supplier as its record 50 says.
    EXPECT_EQ(a.registros("51").at(0),
              QStringList({"51", paulista, ieSp, "20270705", "SP", "1  ", "345678", "2102", "0000000058100",
                           "0000000002500", z(13), z(13), b(20), "N"}));
    EXPECT_EQ(a.registros("53").at(0),
              QStringList({"53", paulista, ieSp, "20270705", "SP", "55", "1  ", "345678", "2102", "T",
                           "0000000060000", "0000000003600", z(13), "N", b(30)}));

    // 54: by series and number; freight 991 and expenses 999 with a blank tax situation; the
    // cancelled sale stays out.
    const auto r54 = a.registros("54");
    ASSERT_EQ(r54.size(), 7u);
    const QString z12 = z(12);
    EXPECT_EQ(r54[0], QStringList({"54", "00012345678909", "01", "1  ", "000077", "1102", "040", "001",
                                   pad("P100", 14), "00000001000", "000000030000", z12, z12, z12, z12, "0000"}));
    EXPECT_EQ(r54[1], QStringList({"54", paulista, "55", "1  ", "345678", "2102", "010", "001", pad("P100", 14),
                                   "00000010000", "000000050000", z12, "000000050000", "000000060000",
                                   "000000002500", "1200"}));
    EXPECT_EQ(r54[2], QStringList({"54", paulista, "55", "1  ", "345678", "2102", "000", "002", pad("P200", 14),
                                   "00000002500", "000000010000", z12, "000000010000", z12, z12, "1200"}));
    EXPECT_EQ(r54[3], QStringList({"54", paulista, "55", "1  ", "345678", "2102", "   ", "991", b(14), z(11), z12,
                                   "000000002000", z12, z12, z12, "0000"}));
    EXPECT_EQ(r54[4], QStringList({"54", paulista, "55", "1  ", "345678", "2102", "   ", "999", b(14), z(11), z12,
                                   "000000000500", z12, z12, z12, "0000"}));
    EXPECT_EQ(r54[5], QStringList({"54", parana, "55", "2  ", "001001", "6102", "000", "001", pad("P100", 14),
                                   "00000004000", "000000040000", "000000001000", "000000039000", z12, z12, "1200"}));
    EXPECT_EQ(r54[6], QStringList({"54", parana, "55", "2  ", "001001", "6102", "000", "002", pad("P300", 14),
                                   "00000001000", "000000020000", z12, "000000020000", z12, z12, "0700"}));

    // 61: the fiscal-printer day, series "E-1" with the dash made a blank, ICMS in 12 positions.
    EXPECT_EQ(a.registros("61").at(0),
              QStringList({"61", b(14), b(14), "20270715", "02", "E 1", "  ", "000500", "000501", "0000000003000",
                           "0000000003000", "000000000510", z(13), z(13), "1700", " "}));

    // 70: the freight taken (mode 1), the CT-e issued with the last six of 1234567, and the two
    // voided CT-e numbers.
    const auto r70 = a.registros("70");
    ASSERT_EQ(r70.size(), 5u);
    EXPECT_EQ(r70[0], QStringList({"70", "33445566000186", pad("110111222333", 14), "20270712", "SP", "57", "1", "  ",
                                   "004321", "2353", "0000000008000", "00000000008000", "00000000000960", z(14),
                                   z(14), "1", "N"}));
    EXPECT_EQ(r70[1], QStringList({"70", atacado, ieAtacado, "20270720", "MS", "57", "U", "  ", "234567", "5353",
                                   "0000000100000", "00000000100000", "00000000012000", z(14), z(14), "2", "N"}));
    EXPECT_EQ(r70[2], QStringList({"70", atacado, ieAtacado, "20270721", "MS", "57", "U", "  ", "000088", "5353",
                                   "0000000005000", "00000000005000", "00000000000600", z(14), z(14), "2", "N"}));
    for (int i : {3, 4})
        EXPECT_EQ(r70[i], QStringList({"70", z(14), b(14), "20270725", "  ", "08", "1", "  ",
                                       i == 3 ? "000015" : "000016", "0000", z(13), z(14), z(14), z(14), z(14), "0",
                                       "4"}));

    // 71: the freight number keeps its first six; the covered invoice's series "U" is blanked.
    const auto r71 = a.registros("71");
    ASSERT_EQ(r71.size(), 2u);
    EXPECT_EQ(r71[0], QStringList({"71", atacado, ieAtacado, "20270720", "MS", "08", "U", "  ", "123456", "MS", atacado,
                                   ieAtacado, "20270720", "57", "   ", "234567", "00000000100000", b(12)}));
    EXPECT_EQ(r71[1], QStringList({"71", atacado, ieAtacado, "20270721", "MS", "08", "U", "  ", "000088", "MS", atacado,
                                   ieAtacado, "20270721", "57", "   ", "000088", "00000000005000", b(12)}));

    // 74: 15.5 kg at 42.10.
    EXPECT_EQ(a.registros("74").at(0), QStringList({"74", "20270731", pad("P100", 14), "0000000015500",
                                                    "0000000065255", "1", z(14), b(14), "  ", b(45)}));

    // 75: P100 once (sold, bought and in stock) with its largest rate and the entries' ST base;
    // P300's two-line billing text on one line.
    const auto r75 = a.registros("75");
    ASSERT_EQ(r75.size(), 3u);
    EXPECT_EQ(r75[0], QStringList({"75", "20270701", "20270731", pad("P100", 14), "02023000",
                                   pad(QStringLiteral("CARNE BOVINA CONGELADA"), 53), pad("KG", 6), "00000", "1200",
                                   "00000", "0000000060000"}));
    EXPECT_EQ(r75[1], QStringList({"75", "20270701", "20270731", pad("P200", 14), "02023000",
                                   pad(QStringLiteral("ACEM CONGELADO"), 53), pad("KG", 6), "00000", "1200", "00000",
                                   z(13)}));
    EXPECT_EQ(r75[2], QStringList({"75", "20270701", "20270731", pad("P300", 14), "02013000",
                                   pad(QStringLiteral("PICANHA RESFRIADA"), 53), pad("KG", 6), "00000", "0700",
                                   "00000", z(13)}));

    // 76 and 77: the communication invoice, series "A-1" split into "A" and "1".
    const QString telecom = QStringLiteral("15263748000154");
    EXPECT_EQ(a.registros("76").at(0),
              QStringList({"76", telecom, pad("281112223", 14), "21", "A ", "1 ", "0000654321", "1303", "1", "20270718",
                           "MS", "0000000025000", "0000000025000", "000000004250", z12, z12, "17", "N"}));
    EXPECT_EQ(a.registros("77").at(0),
              QStringList({"77", telecom, "21", "A ", "1 ", "0000654321", "1303", "1", "001", pad("TEL01", 11),
                           "0000000001000", "000000025000", z12, "000000025000", "17", z(14), z(10)}));

    // 85: the export once, whatever the number of containers.
    EXPECT_EQ(a.registros("85").at(0),
              QStringList({"85", "20712345678", "20270721", "1", "270456789001", "20270720", pad("BL-MS-0099", 16),
                           "20270723", "99", "0639", z(8), "20270726", "002001", "20270722", "55", "3  ", b(19)}));

    // 88 of Mato Grosso do Sul.
    const auto r8801 = a.registros("8801");
    ASSERT_EQ(r8801.size(), 3u);
    EXPECT_EQ(r8801[0], QStringList({"88", "01", "202707", "E", pad("ACEM CONGELADO", 49), "2102", "SP", pad("KG", 6),
                                     "00000002500", "0000000010500", "0000000010000", "0000000001200", "1200"}));
    EXPECT_EQ(r8801[1], QStringList({"88", "01", "202707", "E", pad("CARNE BOVINA CONGELADA", 49), "1102", "MS",
                                     pad("KG", 6), "00000001000", "0000000030000", z(13), z(13), "0000"}));
    EXPECT_EQ(r8801[2], QStringList({"88", "01", "202707", "E", pad("CARNE BOVINA CONGELADA", 49), "2102", "SP",
                                     pad("KG", 6), "00000010000", "0000000058100", "0000000050000", "0000000006000",
                                     "1200"}));
    const auto r8802 = a.registros("8802");
    ASSERT_EQ(r8802.size(), 3u);
    EXPECT_EQ(r8802[0], QStringList({"88", "02", "202707", "S", pad("CARNE BOVINA CONGELADA", 50), "5102",
                                     pad("KG", 6), "00000001000", "S", z(13), z(13), z(13), "1700"}));
    EXPECT_EQ(r8802[1], QStringList({"88", "02", "202707", "S", pad("CARNE BOVINA CONGELADA", 50), "6102",
                                     pad("KG", 6), "00000004000", "S", "0000000039000", "0000000039000",
                                     "0000000004680", "1200"}));
    EXPECT_EQ(r8802[2], QStringList({"88", "02", "202707", "S", pad("PICANHA", 50), "6102", pad("KG", 6),
                                     "00000001000", "S", "0000000020000", "0000000020000", "0000000001400", "0700"}));
    EXPECT_EQ(a.registros("88ST").at(0),
              QStringList({"88", "ST", "009001", "20270714", "0004567", "283344556", "00002", pad("BOI GORDO", 25),
                           "00000012", "003600000", "UN", "0000012000", z(7), z(9), z(9), z(8)}));
    EXPECT_EQ(a.registros("88EC").at(0),
              QStringList({"88", "EC", pad("CARLOS CONTADOR", 39), "52998224725", pad("MS012345", 10), "06733841122",
                           pad("carlos@contabil.example", 50), "1"}));
    EXPECT_EQ(a.registros("88SF").at(0),
              QStringList({"88", "SF", pad("SOFTWARE FISCAL DO CERRADO LTDA", 35), "33445566000186", "12345678909",
                           "06730250000", pad("suporte@cerrado.example", 50), "1"}));

    // 90: the counts of this run, type 60 always zero, and the grand total with the two 90 lines.
    const std::vector<QStringList> r90 = {a.registros("90").at(0), a.registros("90b").at(0)};
    EXPECT_EQ(a.tipos().mid(41), QStringList({"90", "90b"}));
    EXPECT_EQ(r90[0], QStringList({"90", cnpj, ie, "5000000006", "5100000001", "5300000001", "5400000007",
                                   "6000000000", "6100000001", "7000000005", "7100000002", "7400000001", "     2"}));
    EXPECT_EQ(r90[1], QStringList({"90", cnpj, ie, "7500000003", "7600000001", "7700000001", "8500000001",
                                   "8600000000", "8800000009", "9900000043", b(25) + u'2'}));
    EXPECT_EQ(a.linhas.size(), 43);

    // Bytes: Windows-1252, CR LF between lines and none after the last one.
    EXPECT_TRUE(a.bytes.contains(QByteArray("PANTANAL ALIMENTA\xC7\xC3O LTDA")));
    EXPECT_EQ(a.bytes.count("\r\n"), 42);
    EXPECT_EQ(a.bytes.count('\n'), 42);
    EXPECT_TRUE(a.bytes.endsWith(QByteArray(25, ' ') + '2'));

    // The freight document without sales note is listed in its side file; the button shows.
    EXPECT_TRUE(w->b_Inconsistencia->isVisibleTo(w.get()));
    QFile lateral(m_dir.filePath(fiscal::TF_ExportacaoSintegra::kInconsistencia71));
    ASSERT_TRUE(lateral.open(QIODevice::ReadOnly));
    EXPECT_EQ(lateral.readAll(),
              QByteArray("CTRC SEM NOTA FISCAL(SAIDA) QUE ACOBERTA A CARGA TRANSPORTADA N\xDAMERO CTRC: 000088\r\n"));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(fiscal::TF_ExportacaoSintegra::kInconsistencia54)));
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].text, QStringLiteral("Processamento Concluído!"));
}

// November: the issuer, the model and the situation of record 50 in the codes of the Convênio's
// manual, from what each document stores: a purchase issued by the supplier "T" and one the
// company issued itself "P"; the energy bill its model 06; a voided number "4" and a denied NF-e
// "2" (their amounts zero), a cancelled one "S".
TEST_F(Sintegra, IssuerModelAndSituationOfRecord50)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) values "
        "(9710, 'ENERGIA DO PANTANAL SA', 'J', '15.413.826/0001-50', '28.222.333-4', 'MS'); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, especie, serie, numero_documento, data_emissao, data_saida_entrada, situacao, "
        "categoria, id_entidade_dest, valor_total) values "
        "(970301, 971, 0, 1, 7, 'NFEE', '1', 123, date '2027-11-01', date '2027-11-05', 'A', 971, 9710, 850), "
        "(970302, 971, 0, 0, 1, null, '1', 88, date '2027-11-06', date '2027-11-06', 'A', 971, 9702, 300), "
        "(970303, 971, 0, 1, 4, 'NFE', '1', 4501, date '2027-11-07', date '2027-11-07', 'C', 971, 9701, 90), "
        "(970304, 971, 1, 0, 4, 'NFE', '2', 901, date '2027-11-08', null, 'I', 971, 9706, 0), "
        "(970305, 971, 1, 0, 4, 'NFE', '2', 902, date '2027-11-09', null, 'G', 971, 9706, 120); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, "
        "base_calculo_icms, aliquota_icms, valor_icms) values "
        "(9703011, 970301, 1, 'ENERGIA ELETRICA', 1253, 'KWH', 1000, 0.85, 850, 0, 850, 17, 144.5), "
        "(9703021, 970302, 1, 'BOI GORDO', 1102, 'UN', 1, 300, 300, 40, 0, null, 0), "
        "(9703031, 970303, 1, 'CARNE', 2102, 'KG', 1, 90, 90, 0, 90, 12, 10.8), "
        "(9703041, 970304, 1, 'CARNE', 5102, 'KG', 1, 0, 0, 0, 0, 17, 0), "
        "(9703051, 970305, 1, 'CARNE', 5102, 'KG', 1, 120, 120, 0, 120, 17, 20.4)"));
    auto w = janela(971, QStringLiteral("MS"), QStringLiteral("Sintegra-11.txt"), QDate(2027, 11, 1),
                    QDate(2027, 11, 30));
    const Arquivo a = gera(*w);
    fiscaltest::adminExec(QStringLiteral(
        "delete from tresk_nfe.item_nota where id_nota_fiscal between 970301 and 970305; "
        "delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 970301 and 970305; "
        "delete from tresk_ven.entidade where id_entidade = 9710"));
    struct Linha {
        const char* numero;
        const char* modelo;
        const char* emitente;
        const char* valor;
        const char* situacao;
    };
    const Linha esperadas[] = {{"000123", "06", "T", "0000000085000", "N"},
                               {"000088", "01", "P", "0000000030000", "N"},
                               {"004501", "55", "T", "0000000000000", "S"},
                               {"000901", "55", "P", "0000000000000", "4"},
                               {"000902", "55", "P", "0000000000000", "2"}};
    const auto r50 = a.registros("50");
    ASSERT_EQ(r50.size(), std::size(esperadas));
    for (size_t i = 0; i < r50.size(); ++i) {
        const Linha& e = esperadas[i];
        EXPECT_EQ((QStringList{r50[i][7], r50[i][5], r50[i][9], r50[i][10], r50[i][16]}),
                  (QStringList{e.numero, e.modelo, e.emitente, e.valor, e.situacao}));
    }
    EXPECT_EQ(r50[0].mid(1, 4), (QStringList{"15413826000150", pad("282223334", 14), "20271105", "MS"}));
}

// December: the lines of records 51, 53 and 54 of a document repeat its record 50's model, issuer
// and situation, which the state's validator crosses: a purchase issued by the supplier ("T"),
// an energy bill (model 06, "T", and no items: the manual lists items of invoices only), a voided
// number ("4") and a denied NF-e ("2"), each with IPI, ST and items, and a rural producer's note
// (model 04) with items alone. The voided and denied ones keep zero amounts, so they have no ST
// line; the denied one no items either.
TEST_F(Sintegra, RecordsOfADocumentRepeatItsRecord50Codes)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) values "
        "(9711, 'ENERGIA DO PANTANAL SA', 'J', '15.413.826/0001-50', '28.222.333-4', 'MS'); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, especie, serie, numero_documento, data_emissao, data_saida_entrada, situacao, "
        "categoria, id_entidade_dest, valor_total) values "
        "(970401, 971, 0, 1, 4, 'NFE', '1', 4601, date '2027-12-02', date '2027-12-03', 'A', 971, 9701, 1165), "
        "(970402, 971, 0, 1, 7, 'NFEE', '1', 124, date '2027-12-01', date '2027-12-05', 'A', 971, 9711, 1000), "
        "(970403, 971, 1, 0, 4, 'NFE', '2', 903, date '2027-12-08', null, 'I', 971, 9706, 0), "
        "(970404, 971, 1, 0, 4, 'NFE', '2', 904, date '2027-12-09', null, 'G', 971, 9706, 1165), "
        "(970405, 971, 0, 1, 3, null, '1', 77, date '2027-12-10', date '2027-12-10', 'A', 971, 9702, 300); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, "
        "base_calculo_icms, aliquota_icms, valor_icms, base_calculo_icms_st, valor_icms_st, cst_ipi, "
        "base_calculo_ipi, valor_ipi) values "
        "(9704011, 970401, 1, 'P100', 'CARNE', 2403, 'KG', 10, 100, 1000, 10, 1000, 12, 120, 1300, 36, 0, 1000, 50), "
        "(9704021, 970402, 1, null, 'ENERGIA ELETRICA', 1253, 'KWH', 1000, 1, 1000, 10, 1000, 17, 170, 1200, 34, "
        "0, 1000, 10), "
        "(9704031, 970403, 1, 'P100', 'CARNE', 5405, 'KG', 10, 100, 1000, 10, 1000, 17, 170, 1300, 51, 50, 1000, "
        "50), "
        "(9704041, 970404, 1, 'P100', 'CARNE', 5405, 'KG', 10, 100, 1000, 10, 1000, 17, 170, 1300, 51, 50, 1000, "
        "50), "
        "(9704051, 970405, 1, 'P100', 'BOI GORDO', 1102, 'UN', 1, 300, 300, 40, 0, null, 0, 0, 0, null, 0, 0)"));
    auto w = janela(971, QStringLiteral("MS"), QStringLiteral("Sintegra-12.txt"), QDate(2027, 12, 1),
                    QDate(2027, 12, 31));
    w->CheckBox1->setChecked(true);
    const Arquivo a = gera(*w);
    fiscaltest::adminExec(QStringLiteral(
        "delete from tresk_nfe.item_nota where id_nota_fiscal between 970401 and 970405; "
        "delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 970401 and 970405; "
        "delete from tresk_ven.entidade where id_entidade = 9711"));

    struct Documento {
        const char* numero;
        const char* modelo;
        const char* emitente;
        const char* situacao;
        int linhas51;
        int linhas53;
        int linhas54;
    };
    const Documento documentos[] = {{"004601", "55", "T", "N", 1, 1, 1},
                                    {"000124", "06", "T", "N", 1, 1, 0},
                                    {"000903", "55", "P", "4", 1, 0, 1},
                                    {"000904", "55", "P", "2", 1, 0, 0},
                                    {"000077", "04", "T", "N", 0, 0, 1}};
    const auto r50 = a.registros("50");
    const auto r51 = a.registros("51");
    const auto r53 = a.registros("53");
    const auto r54 = a.registros("54");
    // The fields that name the document in each record (series, number) and those it must repeat.
    const auto de = [](const std::vector<QStringList>& r, int numero, const char* n) {
        std::vector<QStringList> out;
        for (const QStringList& l : r)
            if (l[numero] == QLatin1String(n))
                out.push_back(l);
        return out;
    };
    for (const Documento& d : documentos) {
        SCOPED_TRACE(d.numero);
        const auto l50 = de(r50, 7, d.numero);
        ASSERT_EQ(l50.size(), 1u);
        EXPECT_EQ((QStringList{l50[0][5], l50[0][9], l50[0][16]}), (QStringList{d.modelo, d.emitente, d.situacao}));
        const QString serie = l50[0][6];

        const auto l51 = de(r51, 6, d.numero);
        ASSERT_EQ(l51.size(), size_t(d.linhas51));
        for (const QStringList& l : l51)
            EXPECT_EQ((QStringList{l[5], l[13]}), (QStringList{serie, d.situacao}));

        const auto l53 = de(r53, 7, d.numero);
        ASSERT_EQ(l53.size(), size_t(d.linhas53));
        for (const QStringList& l : l53)
            EXPECT_EQ((QStringList{l[5], l[6], l[9], l[13]}), (QStringList{d.modelo, serie, d.emitente, d.situacao}));

        const auto l54 = de(r54, 4, d.numero);
        ASSERT_EQ(l54.size(), size_t(d.linhas54));
        for (const QStringList& l : l54)
            EXPECT_EQ((QStringList{l[2], l[3]}), (QStringList{d.modelo, serie}));
    }
}

// Record 70 writes the model the document stores, two characters as they are (a CTRC avulso's
// "8B", which record 50 would write as "01"); record 75 lists the products of the items whose
// category switches record 75 on, whatever record 54 does: the item of an energy bill (model 06,
// no record 54) and that of a category with record 75 alone are listed, that of a category with
// record 54 alone is not.
TEST_F(Sintegra, ModelOfRecord70AndProductsOfRecord75)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) values "
        "(9701, '8B', 'Conhecimento de Transporte de Cargas Avulso', 0); "
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, operacao, "
        "registro_50, registro_54, registro_75) values (976, 'Compra sem 75', 1, 'ent', 1, 1, 0), "
        "(977, 'Compra sem 54', 1, 'ent', 1, 0, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, especie, serie, numero_documento, data_emissao, data_saida_entrada, situacao, "
        "categoria, id_entidade_dest, valor_total) values "
        "(970501, 971, 0, 1, 9701, 'CTRC', '1', 501, date '2028-02-03', date '2028-02-03', 'A', 972, 9709, 80), "
        "(970502, 971, 0, 1, 7, 'NFEE', '1', 502, date '2028-02-01', date '2028-02-05', 'A', 971, 9701, 1000), "
        "(970503, 971, 0, 1, 4, 'NFE', '1', 503, date '2028-02-06', date '2028-02-07', 'A', 971, 9701, 1000), "
        "(970504, 971, 0, 1, 4, 'NFE', '1', 504, date '2028-02-08', date '2028-02-08', 'A', 976, 9701, 200), "
        "(970505, 971, 0, 1, 4, 'NFE', '1', 505, date '2028-02-09', date '2028-02-09', 'A', 977, 9701, 300); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, "
        "base_calculo_icms, aliquota_icms, valor_icms) values "
        "(9705011, 970501, 1, null, 'FRETE', 1353, 'SV', 1, 80, 80, 0, 80, 12, 9.6), "
        "(9705021, 970502, 1, 'E900', 'ENERGIA ELETRICA', 1253, 'KWH', 1000, 1, 1000, 0, 1000, 17, 170), "
        "(9705031, 970503, 1, 'P100', 'CARNE', 2102, 'KG', 10, 100, 1000, 0, 1000, 12, 120), "
        "(9705041, 970504, 1, 'P200', 'COURO', 2102, 'KG', 2, 100, 200, 0, 200, 12, 24), "
        "(9705051, 970505, 1, 'P300', 'SEBO', 2102, 'KG', 3, 100, 300, 0, 300, 12, 36)"));
    auto w = janela(971, QStringLiteral("MS"), QStringLiteral("Sintegra-70-75.txt"), QDate(2028, 2, 1),
                    QDate(2028, 2, 29));
    w->CheckBox1->setChecked(true);
    const Arquivo a = gera(*w);
    fiscaltest::adminExec(QStringLiteral(
        "delete from tresk_nfe.item_nota where id_nota_fiscal between 970501 and 970505; "
        "delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 970501 and 970505; "
        "delete from tresk_mat.categoria_nota_entrada where sequencial_categoria_entrada in (976, 977); "
        "delete from tresk_fis.modelo_documento_efd where id_modelo_documento_efd = 9701"));

    const auto r70 = a.registros("70");
    ASSERT_EQ(r70.size(), 1u);
    EXPECT_EQ((QStringList{r70[0][5], r70[0][8]}), (QStringList{"8B", "000501"}));

    QStringList produtos54;
    for (const QStringList& l : a.registros("54"))
        produtos54 << l[8].trimmed();
    EXPECT_EQ(produtos54, (QStringList{"P100", "P200"}));
    QStringList produtos75;
    for (const QStringList& l : a.registros("75"))
        produtos75 << l[3].trimmed();
    EXPECT_EQ(produtos75, (QStringList{"P100", "P300", "E900"}));
    // The energy bill keeps its totals.
    EXPECT_EQ(a.registros("50").size(), 4u);
}

// Another session adds an exit of the month while the run is writing (right after record 50 is
// read): the file is the month as the run found it, its records 54, 75 and 90 included; the next
// run lists the new exit.
TEST_F(Sintegra, ExitAddedByAnotherSessionDuringTheRun)
{
    auto w = janela(971, QStringLiteral("MS"), QStringLiteral("durante.txt"));
    w->CheckBox1->setChecked(true);
    const Arquivo antes = gera(*w);
    Arquivo durante;
    {
        fiscaltest::MudancaDeOutraSessao outra(
            fiscal::database(), QStringLiteral("'50' campo01"),
            QStringLiteral(
                "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
                "id_modelo_documento_efd, especie, serie, numero_documento, data_emissao, situacao, categoria, "
                "id_entidade_dest, valor_total) values "
                "(970701, 971, 1, 0, 4, 'NFE', '1', 701, date '2027-07-20', 'A', 971, 9701, 700); "
                "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
                "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, "
                "base_calculo_icms, aliquota_icms, valor_icms) values "
                "(9707011, 970701, 1, 'P700', 'MIUDOS', 6102, 'KG', 7, 100, 700, 0, 700, 12, 84)"));
        durante = gera(*w);
        EXPECT_TRUE(outra.feita());
    }
    const Arquivo depois = gera(*w);
    fiscaltest::adminExec(QStringLiteral("delete from tresk_nfe.item_nota where id_nota_fiscal = 970701; "
                                         "delete from tresk_nfe.nota_fiscal where id_nota_fiscal = 970701"));

    EXPECT_EQ(durante.linhas, antes.linhas);
    const auto temProduto = [](const Arquivo& a, const char* registro, int campo) {
        for (const QStringList& l : a.registros(registro))
            if (l[campo].trimmed() == QLatin1String("P700"))
                return true;
        return false;
    };
    EXPECT_FALSE(temProduto(durante, "54", 8));
    EXPECT_FALSE(temProduto(durante, "75", 3));
    EXPECT_TRUE(temProduto(depois, "54", 8));
    EXPECT_TRUE(temProduto(depois, "75", 3));
    EXPECT_EQ(depois.registros("50").size(), antes.registros("50").size() + 1);
}

// A supplier whose CNPJ has letters stops the run only when a record of this run would write
// it: the message names it and the record, and says the layout takes only a numeric CNPJ. Exits
// alone, or a state filter that leaves its entry out, write the file. No message waits with the
// run's transaction open (seen from another session while it is shown).
TEST_F(Sintegra, SupplierWithLettersInItsCnpj)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) "
        "values (9712, 9712, 'FORNECEDOR ALFANUMERICO SA', 'J', '12.ABC.345/01DE-35', '110.042.490.114', 'SP'); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, especie, serie, numero_documento, data_emissao, data_saida_entrada, situacao, "
        "categoria, id_entidade_dest, valor_total) values "
        "(970601, 971, 0, 1, 4, 'NFE', '1', 601, date '2028-03-02', date '2028-03-03', 'A', 971, 9712, 1000), "
        "(970602, 971, 1, 0, 4, 'NFE', '2', 602, date '2028-03-08', null, 'A', 971, 9703, 500); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, "
        "base_calculo_icms, aliquota_icms, valor_icms) values "
        "(9706011, 970601, 1, 'P100', 'CARNE', 2102, 'KG', 10, 100, 1000, 0, 1000, 12, 120), "
        "(9706021, 970602, 1, 'P100', 'CARNE', 6102, 'KG', 5, 100, 500, 0, 500, 12, 60)"));
    struct Caso {
        const char* nome;
        int arquivos; // "Entrada", "Saída", "Ambos"
        const char* uf;
        bool recusa;
    };
    const Caso casos[] = {{"both kinds", 2, "", true},
                          {"entries", 0, "", true},
                          {"exits only: the supplier is in no record", 1, "", false},
                          {"another state's documents only", 2, "PR", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto w = janela(971, QStringLiteral("MS"), QStringLiteral("Sintegra-cnpj.txt"), QDate(2028, 3, 1),
                        QDate(2028, 3, 31));
        w->tpArquivo->button(c.arquivos)->setChecked(true);
        w->Edit1->setText(QString::fromLatin1(c.uf));
        std::vector<dialogs::Shown> mostrados;
        QString estado;
        {
            dialogs::RecordingService dialogs;
            dialogs.onShow = [&](const dialogs::Shown&) { estado = fiscaltest::estadoDaSessao(fiscal::database()); };
            try {
                w->ExecutaEventoVisualizaFilho();
            } catch (const db::Abort&) {
            }
            mostrados = dialogs.shown;
        }
        const Arquivo a = le(w->v_arquivo);
        ASSERT_EQ(mostrados.size(), 1u);
        EXPECT_EQ(estado.toStdString(), "idle");
        if (c.recusa) {
            EXPECT_TRUE(a.bytes.isEmpty());
            EXPECT_EQ(mostrados[0].text,
                      QStringLiteral("CNPJ com letras em campo numérico do arquivo, que não o aceita:\n"
                                     "Participante 9712 - FORNECEDOR ALFANUMERICO SA, CNPJ 12ABC34501DE35: "
                                     "campo CNPJ do registro 50\n"
                                     "O leiaute do arquivo Sintegra aceita somente CNPJ numérico.\n"
                                     "O arquivo não foi gerado."));
        } else {
            EXPECT_EQ(mostrados[0].text, QStringLiteral("Processamento Concluído!"));
            EXPECT_EQ(a.registros("50").size(), 1u);
            EXPECT_FALSE(a.bytes.contains("ABC"));
        }
        QFile::remove(w->v_arquivo);
    }
    fiscaltest::adminExec(QStringLiteral(
        "delete from tresk_nfe.item_nota where id_nota_fiscal between 970601 and 970602; "
        "delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 970601 and 970602; "
        "delete from tresk_ven.entidade where id_entidade = 9712"));
}

// Record 11 takes the street alone and the number the company stores, in five digits (a longer
// one after the street, the number field zeros); "S/N" in the complement marks an address
// without a number, the stored complement stays.
TEST_F(Sintegra, StreetAndNumberOfRecord11)
{
    struct Caso {
        const char* numero;
        const char* complemento;
        const char* campoRua;
        const char* campoNumero;
        const char* campoComplemento;
    };
    // A number of more than five digits does not fit its field: it goes whole after the street.
    const Caso casos[] = {{"1500", nullptr, "RUA QUATORZE DE JULHO", "01500", ""},
                          {"1500", "SALA 3", "RUA QUATORZE DE JULHO", "01500", "SALA 3"},
                          {nullptr, nullptr, "RUA QUATORZE DE JULHO", "00000", "S/N"},
                          {"KM 12", nullptr, "RUA QUATORZE DE JULHO", "00012", ""},
                          {"99999", nullptr, "RUA QUATORZE DE JULHO", "99999", ""},
                          {"123456", nullptr, "RUA QUATORZE DE JULHO 123456", "00000", ""},
                          {"KM 123.456", "LOTE 2", "RUA QUATORZE DE JULHO KM 123.456", "00000", "LOTE 2"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero ? c.numero : "null");
        const auto literal = [](const char* t) { return t ? QStringLiteral("'%1'").arg(QLatin1String(t)) : QStringLiteral("null"); };
        fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set numero = %1, identificacao_empresa = %2 "
                                             "where codigo_empresa = 971")
                                  .arg(literal(c.numero), literal(c.complemento)));
        auto w = janela(971, QStringLiteral("MS"), QStringLiteral("Sintegra-11b.txt"));
        const Arquivo a = gera(*w);
        ASSERT_FALSE(a.registros("11").empty());
        EXPECT_EQ(a.registros("11").at(0).mid(1, 3),
                  (QStringList{pad(QString::fromLatin1(c.campoRua), 34), QString::fromLatin1(c.campoNumero),
                               pad(QString::fromLatin1(c.campoComplemento), 22)}));
    }
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set numero = '1500', identificacao_empresa = null "
                                         "where codigo_empresa = 971"));
}

TEST_F(Sintegra, OptionsOfTheWindow)
{
    struct Caso {
        const char* nome;
        std::function<void(fiscal::TF_ExportacaoSintegra&)> ajusta;
        QString uf;
        std::function<void(const Arquivo&)> confere;
    };
    const std::vector<Caso> casos = {
        {"exits only: no entry is listed and 88-SME says so",
         [](auto& w) { w.tpArquivo->button(1)->setChecked(true); }, QStringLiteral("MS"),
         [](const Arquivo& a) {
             EXPECT_EQ(a.registros("50").size(), 4u);
             EXPECT_EQ(a.registros("8801").size(), 0u);
             EXPECT_EQ(a.registros("53").size(), 0u);
             EXPECT_EQ(a.registros("88SME").at(0),
                       QStringList({"88", "SME", "03345123000152", pad("283456780", 14),
                                    pad("Sem movimento de entradas", 34), b(59)}));
             EXPECT_TRUE(a.registros("88SMS").empty());
             // The voided CT-e numbers are listed whatever the options.
             EXPECT_EQ(a.registros("70").size(), 4u);
         }},
        {"a state chosen: only its participants; the voided CT-e all the same",
         [](auto& w) { w.Edit1->setText(QStringLiteral("PR")); }, QStringLiteral("MS"),
         [](const Arquivo& a) {
             EXPECT_EQ(a.registros("50").size(), 2u);
             for (const QStringList& r : a.registros("50"))
                 EXPECT_EQ(r.at(4), QStringLiteral("PR"));
             EXPECT_EQ(a.registros("70").size(), 2u);
             EXPECT_TRUE(a.registros("71").empty());
         }},
        {"a company outside Mato Grosso do Sul: no type 88",
         [](auto&) {}, QStringLiteral("SP"),
         [](const Arquivo& a) {
             for (const QString& t : a.tipos())
                 EXPECT_FALSE(t.startsWith(QLatin1String("88"))) << t.toStdString();
             EXPECT_EQ(a.registros("90b").at(0).at(8), QStringLiteral("8800000000"));
         }},
        {"inventory asked without a base date: no record 74, and record 75 without the stock",
         [](auto& w) {
             w.CheckBox1->setChecked(true);
             w.CheckBox2->setChecked(true);
         },
         QStringLiteral("MS"),
         [](const Arquivo& a) {
             EXPECT_TRUE(a.registros("74").empty());
             EXPECT_EQ(a.registros("90").at(0).at(11), QStringLiteral("7400000000"));
             EXPECT_EQ(a.registros("75").size(), 3u);
         }},
        {"operation code 1 and a rectification",
         [](auto& w) {
             w.rdgCodigoOperacao->button(0)->setChecked(true);
             w.ComboBox1->setCurrentIndex(1);
         },
         QStringLiteral("MS"),
         [](const Arquivo& a) {
             EXPECT_EQ(a.registros("10").at(0).mid(9), QStringList({"3", "1", "2"}));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto w = janela(972, c.uf, QStringLiteral("opcao.txt"));
        c.ajusta(*w);
        c.confere(gera(*w));
    }
}

// A branch whose group holds no head office declares as itself: its file still starts with 10
// and 11 and ends with the two 90 lines.
TEST_F(Sintegra, BranchWithoutHeadOfficeInItsGroupDeclaresItself)
{
    auto w = janela(977, QStringLiteral("MS"), QStringLiteral("filial.txt"));
    const Arquivo a = gera(*w);
    ASSERT_GE(a.linhas.size(), 4);
    EXPECT_EQ(a.tipos().mid(0, 2), QStringList({"10", "11"}));
    EXPECT_EQ(a.tipos().mid(a.linhas.size() - 2), QStringList({"90", "90b"}));
    const QString cnpj = QStringLiteral("03345123000233");
    const QString ie = pad(QStringLiteral("283456795"), 14);
    EXPECT_EQ(a.registros("10").at(0),
              QStringList({"10", cnpj, ie, pad(QStringLiteral("PANTANAL ALIMENTOS - DOURADOS"), 35),
                           pad(QStringLiteral("Campo Grande"), 30), "MS", z(10), "20270701", "20270731", "3", "3",
                           "1"}));
    EXPECT_EQ(a.registros("11").at(0),
              QStringList({"11", pad(QStringLiteral("RUA MARCELINO PIRES"), 34), "00300", b(22),
                           pad("CENTRO", 15), "79002971", pad("X", 28), "006734210000"}));
    // No document in the period: 88-SME and 88-SMS of the same declarant.
    EXPECT_EQ(a.registros("88SME"), std::vector<QStringList>({{"88", "SME", cnpj, ie,
                                                               pad("Sem movimento de entradas", 34), b(59)}}));
    EXPECT_EQ(a.registros("88SMS"), std::vector<QStringList>({{"88", "SMS", cnpj, ie,
                                                               pad("Sem movimento de saidas", 34), b(59)}}));
    const QStringList r90 = a.registros("90").at(0);
    EXPECT_EQ(r90.mid(0, 4), QStringList({"90", cnpj, ie, "5000000000"}));
    // The grand total counts every line of the file.
    EXPECT_EQ(a.registros("90b").at(0).at(9), QStringLiteral("99") + QString::number(a.linhas.size()).rightJustified(8, u'0'));
}

// A type-54 line without its fiscal operation (CFOP "0000") stays in the file and is listed in
// the record-54 side file, in Windows-1252 with CR LF.
TEST_F(Sintegra, ItemWithoutFiscalOperationInTheSideFile)
{
    QFile antigo(m_dir.filePath(fiscal::TF_ExportacaoSintegra::kInconsistencia54));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("de uma gera\xE7\xE3o anterior\r\n");
    antigo.close();
    auto w = janela(971, QStringLiteral("MS"), QStringLiteral("setembro.txt"), QDate(2027, 9, 1), QDate(2027, 9, 30));
    w->CheckBox1->setChecked(true);
    const Arquivo a = gera(*w);
    const auto r54 = a.registros("54");
    ASSERT_EQ(r54.size(), 1u);
    EXPECT_EQ(r54[0].mid(4, 4), QStringList({"000321", "0000", "000", "001"}));
    QFile lateral(m_dir.filePath(fiscal::TF_ExportacaoSintegra::kInconsistencia54));
    ASSERT_TRUE(lateral.open(QIODevice::ReadOnly));
    EXPECT_EQ(lateral.readAll(), QByteArray("REGISTRO: 54 ORIGEM: SA\xCD" "DA NOTA: 000321 SERIE: 2   "
                                            "NATUREZA OPERA\xC7\xC3O: 0000 SITUA\xC7\xC3O TRIBUT\xC1RIA: 000\r\n"));
    EXPECT_TRUE(w->b_Inconsistencia->isVisibleTo(w.get()));
}

// A sold item of a material without product is named by the material ('M' and its code) in
// record 54, and record 75 lists that code with the material's name.
TEST_F(Sintegra, SoldMaterialWithoutProductNamedByTheMaterial)
{
    auto w = janela(971, QStringLiteral("MS"), QStringLiteral("outubro.txt"), QDate(2027, 10, 1), QDate(2027, 10, 31));
    w->CheckBox1->setChecked(true);
    const Arquivo a = gera(*w);
    const auto r54 = a.registros("54");
    ASSERT_EQ(r54.size(), 1u);
    const QString z12 = z(12);
    EXPECT_EQ(r54[0], QStringList({"54", "27182936000137", "55", "2  ", "000401", "5102", "000", "001",
                                   pad("M9704", 14), "00000002000", "000000600000", z12, "000000600000", z12, z12,
                                   "1200"}));
    const auto r75 = a.registros("75");
    ASSERT_EQ(r75.size(), 1u);
    EXPECT_EQ(r75[0].at(3), pad("M9704", 14));
    EXPECT_EQ(r75[0].at(5), pad(QStringLiteral("BOI GORDO"), 53));
}

// Every demo period's file starts with 10 and 11 and ends with its two 90 lines, whose counts are
// those of the lines of each type; every line has its record's length; its 88-SME and 88-SMS
// lines name the declarant of record 10.
TEST_F(Sintegra, EveryDemoPeriodIsFramedAndCounted)
{
    db::Query periodos(fiscal::database(),
                       QStringLiteral("select a.codigo_empresa, a.data_inicial, a.data_final, e.uf "
                                      "from tresk_fis.apuracao_icms a "
                                      "join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa "
                                      "where a.codigo_empresa < 900 "
                                      // A month with a CNPJ of letters is refused (its own test).
                                      "and not exists (select 1 from tresk_fis.cnpjs_com_letras("
                                      "a.codigo_empresa, a.data_inicial, a.data_final)) "
                                      "order by a.codigo_empresa, a.data_inicial"));
    periodos.open();
    ASSERT_FALSE(periodos.isEmpty());
    int n = 0;
    for (periodos.first(); !periodos.eof(); periodos.next(), ++n) {
        const int empresa = int(periodos.field(0).asInteger());
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(empresa).arg(periodos.field(1).asDate().toString(Qt::ISODate)).toStdString());
        auto w = janela(empresa, periodos.field(3).asString(), QStringLiteral("demo%1.txt").arg(n),
                        periodos.field(1).asDate(), periodos.field(2).asDate());
        w->CheckBox1->setChecked(true);
        const Arquivo a = gera(*w);
        ASSERT_GE(a.linhas.size(), 4);
        EXPECT_EQ(a.tipos().mid(0, 2), QStringList({"10", "11"}));
        EXPECT_EQ(a.tipos().mid(a.linhas.size() - 2), QStringList({"90", "90b"}));
        std::map<QString, int> contagem;
        for (const QString& t : a.tipos())
            ++contagem[t.left(2)];
        // No document line twice: record 50 per document, CFOP and rate; 54 per document, CFOP,
        // CST and item number.
        std::map<QString, int> chaves;
        for (const QString& l : a.linhas) {
            const QStringList c = campos(l);
            EXPECT_FALSE(c.first().startsWith(u'<') || c.last().startsWith(u'<')) << c.join(u'|').toStdString();
            if (l.startsWith(QLatin1String("50"))) {
                EXPECT_EQ(++chaves[l.mid(0, 56) + l.mid(121, 4)], 1) << l.toStdString();
            } else if (l.startsWith(QLatin1String("54"))) {
                EXPECT_EQ(++chaves[l.mid(0, 37)], 1) << l.toStdString();
            }
        }
        // Every item names its product (an item of a material by the material: period 1 buys
        // paper and detergent) and every product of an item has its record 75. Freight (991),
        // complements (997) and expenses (999) carry none.
        std::set<QString> produtos75;
        for (const QStringList& r : a.registros("75"))
            EXPECT_TRUE(produtos75.insert(r.at(3)).second) << "product listed twice: " << r.at(3).toStdString();
        for (const QStringList& r : a.registros("54")) {
            if (r.at(7).toInt() > 990)
                continue;
            EXPECT_FALSE(r.at(8).trimmed().isEmpty()) << r.join(QString()).toStdString();
            EXPECT_TRUE(produtos75.count(r.at(8))) << "no record 75 for " << r.at(8).toStdString();
        }
        for (const char* t : {"88SME", "88SMS"})
            for (const QStringList& r : a.registros(QLatin1String(t)))
                EXPECT_EQ(r.mid(2, 2), a.registros("10").at(0).mid(1, 2)) << t;
        const QStringList r90 = a.registros("90").at(0) + a.registros("90b").at(0).mid(3, 7);
        for (int i = 3; i < r90.size(); ++i) {
            if (r90[i].size() != 10)
                continue;
            const QString tipo = r90[i].left(2);
            const int total = r90[i].mid(2).toInt();
            if (tipo == QLatin1String("99"))
                EXPECT_EQ(total, a.linhas.size());
            else
                EXPECT_EQ(total, contagem[tipo]) << tipo.toStdString();
        }
    }
}

// The demo's branch 3 is a group without its head office: with one side of its documents left
// out, its 88-SME or 88-SMS line names it, as its records 10 and 90 do.
TEST_F(Sintegra, DemoBranchWithoutMovementOfOneSide)
{
    const QString cnpj = QStringLiteral("27486319000206");
    const QString ie = pad(QStringLiteral("285196049"), 14);
    for (int lado : {1, 0}) { // exits only, entries only
        SCOPED_TRACE(lado);
        auto w = janela(3, QStringLiteral("MS"), QStringLiteral("filial3-%1.txt").arg(lado), QDate(2024, 12, 1),
                        QDate(2024, 12, 31));
        w->tpArquivo->button(lado)->setChecked(true);
        const Arquivo a = gera(*w);
        EXPECT_EQ(a.registros("10").at(0).mid(1, 2), QStringList({cnpj, ie}));
        EXPECT_EQ(a.registros("90").at(0).mid(1, 2), QStringList({cnpj, ie}));
        const QString tipo = lado == 1 ? QStringLiteral("88SME") : QStringLiteral("88SMS");
        const QString texto = lado == 1 ? QStringLiteral("Sem movimento de entradas") : QStringLiteral("Sem movimento de saidas");
        EXPECT_EQ(a.registros(tipo), std::vector<QStringList>({{"88", tipo.mid(2), cnpj, ie, pad(texto, 34), b(59)}}));
        EXPECT_TRUE(a.registros(lado == 1 ? QStringLiteral("88SMS") : QStringLiteral("88SME")).empty());
    }
}

// A company of Mato Grosso do Sul whose rows leave every optional column empty: every line keeps
// its record's length.
TEST_F(Sintegra, EmptyColumnsKeepEveryRecordsLength)
{
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(981) +
                          declaracoestest::empresaSemDados(981, QStringLiteral("MS"), QDate(2027, 7, 1)));
    auto w = janela(981, QStringLiteral("MS"), QStringLiteral("vazia.txt"));
    w->CheckBox1->setChecked(true);
    const Arquivo a = gera(*w);
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(981));
    ASSERT_GE(a.linhas.size(), 4);
    for (const QString& l : a.linhas) {
        const QStringList c = campos(l);
        EXPECT_FALSE(c.first().startsWith(u'<') || c.last().startsWith(u'<')) << c.join(u'|').toStdString();
    }
    const QStringList tipos = a.tipos();
    for (const char* t : {"10", "11", "50", "54", "70", "71", "75", "90", "90b", "88SF"})
        EXPECT_TRUE(tipos.contains(QLatin1String(t))) << t << ": " << tipos.join(u' ').toStdString();
}

// A head office that is nobody's branch declares the accountant of its own exercise.
TEST_F(Sintegra, HeadOfficeDeclaresItsOwnAccountant)
{
    auto w = janela(971, QStringLiteral("MS"), QStringLiteral("matriz.txt"));
    const Arquivo a = gera(*w);
    ASSERT_EQ(a.registros("88EC").size(), 1u);
    EXPECT_EQ(a.registros("88EC").at(0).at(2), pad("CARLOS CONTADOR", 39));
}

TEST_F(Sintegra, SecondRunWithoutItemsCountsNoItems)
{
    auto w = janela(972, QStringLiteral("MS"), QStringLiteral("duas.txt"));
    w->CheckBox1->setChecked(true);
    const Arquivo primeira = gera(*w);
    EXPECT_EQ(primeira.registros("90").at(0).at(6), QStringLiteral("5400000007"));
    // Without record 74 the inventory adds nothing to record 75.
    EXPECT_EQ(primeira.registros("90b").at(0).at(3), QStringLiteral("7500000003"));
    EXPECT_TRUE(primeira.registros("74").empty());

    w->CheckBox1->setChecked(false);
    const Arquivo segunda = gera(*w);
    EXPECT_TRUE(segunda.registros("54").empty());
    EXPECT_TRUE(segunda.registros("75").empty());
    EXPECT_EQ(segunda.registros("90").at(0).at(6), QStringLiteral("5400000000"));
    EXPECT_EQ(segunda.registros("90b").at(0).at(3), QStringLiteral("7500000000"));
    EXPECT_EQ(segunda.linhas.size(), primeira.linhas.size() - 10);
}

TEST_F(Sintegra, GrfOptionOfSaoPaulo)
{
    auto w = janela(973, QStringLiteral("SP"), QStringLiteral("grf.txt"));
    ASSERT_TRUE(w->CheckBox3->isVisibleTo(w.get())); // an entry category is marked for it
    w->CheckBox2->setChecked(true);
    w->CheckBox3->setChecked(true);
    EXPECT_TRUE(w->CheckBox1->isChecked());
    EXPECT_FALSE(w->CheckBox1->isEnabled());
    EXPECT_FALSE(w->CheckBox2->isChecked());
    EXPECT_FALSE(w->CheckBox2->isEnabled());
    EXPECT_EQ(w->tpArquivo->checkedId(), 0);
    EXPECT_FALSE(w->tpArquivoBox->isEnabled());

    const Arquivo a = gera(*w);
    EXPECT_EQ(a.tipos(), QStringList({"10", "11", "50", "50", "50", "54", "54", "54", "75", "75", "88C", "88C", "88C",
                                      "88D", "88D", "88D", "88E", "88E", "88T", "88T", "90", "90b"}));
    const QString paulista = QStringLiteral("07123456000198");
    const QString telecom = QStringLiteral("15263748000154");
    const QString z12 = z(12);
    const auto c = a.registros("88C");
    EXPECT_EQ(c[0], QStringList({"88", "C", paulista, "55", "1  ", "003001", "1102", "001", pad("P100", 14),
                                 "00000003000", z12, z12, z12, z12, z12, b(6)}));
    EXPECT_EQ(c[1], QStringList({"88", "C", paulista, "55", "1  ", "003001", "1102", "002", pad("P200", 14),
                                 "00000001000", z12, z12, z12, z12, z12, b(6)}));
    EXPECT_EQ(c[2], QStringList({"88", "C", telecom, "55", "1  ", "003002", "2102", "001", pad("P100", 14),
                                 "00000002000", "000000024000", "000000000480", z12, z12, z12, b(6)}));
    // 88-D once per item of its document.
    const QString empresa = QStringLiteral("61492736000119");
    const QString ieEmpresa = pad(QStringLiteral("110042490114"), 14);
    const QStringList d0{"88", "D", paulista, pad("110042490114", 14), "SP", "55", "1  ", "003001", "P", "20270704",
                         "20270704", paulista, "SP", pad("110042490114", 14), empresa, "SP", ieEmpresa, b(5)};
    const auto d = a.registros("88D");
    EXPECT_EQ(d[0], d0);
    EXPECT_EQ(d[1], d0);
    EXPECT_EQ(d[2], QStringList({"88", "D", telecom, pad("281112223", 14), "MS", "55", "1  ", "003002", "P", "20270706",
                                 "20270706", telecom, "MS", pad("281112223", 14), empresa, "SP", ieEmpresa, b(5)}));
    const auto e = a.registros("88E");
    EXPECT_EQ(e[0], QStringList({"88", "E", empresa, ieEmpresa, pad("P100", 14), pad("0202300001", 14), b(67)}));
    EXPECT_EQ(e[1], QStringList({"88", "E", empresa, ieEmpresa, pad("P200", 14), b(14), b(67)}));
    // 88-T: the note's own plate (it differs from the carrier's); without carrier, thirteen zeros.
    const auto t = a.registros("88T");
    EXPECT_EQ(t[0], QStringList({"88", "T", paulista, "20270704", "SP", "55", "1  ", "003001", "P", "1",
                                 "33445566000186", "SP", pad("110111222333", 14), "1", "XYZ9K87", "MG", b(7), "  ",
                                 b(7), "  ", b(28)}));
    EXPECT_EQ(t[1], QStringList({"88", "T", telecom, "20270706", "MS", "55", "1  ", "003002", "P", "2",
                                 z(13) + u' ', "  ", b(14), "1", b(7), "  ", b(7), "  ", b(7), "  ", b(28)}));
    // Records 50 and 54 keep the GRF entries; the cancelled one is in 50 only.
    EXPECT_EQ(a.registros("50").at(2).at(16), QStringLiteral("S"));
    EXPECT_EQ(a.registros("75").at(0).at(10), QStringLiteral("0000000059000"));
    const std::vector<QStringList> r90 = {a.registros("90").at(0), a.registros("90b").at(0)};
    EXPECT_EQ(r90[0].mid(3), QStringList({"5000000003", "5100000000", "5300000000", "5400000003", "6000000000",
                                          "6100000000", "7000000000", "7100000000", "7400000000", "     2"}));
    EXPECT_EQ(r90[1].mid(3, 7), QStringList({"7500000002", "7600000000", "7700000000", "8500000000", "8600000000",
                                             "8800000010", "9900000022"}));

    // Unchecking gives the options back and leaves "Gerar Arquivos" on "Entrada".
    w->CheckBox3->setChecked(false);
    EXPECT_TRUE(w->CheckBox1->isEnabled());
    EXPECT_TRUE(w->CheckBox2->isEnabled());
    EXPECT_TRUE(w->tpArquivoBox->isEnabled());
    EXPECT_EQ(w->tpArquivo->checkedId(), 0);
}

// The carrier of record 88-T is read as every participant: no stored type, so its text decides. A
// CPF is written as its digits; a CNPJ with letters or a text that is no CNPJ stops the run, naming
// the carrier and the record, never its letters dropped.
TEST_F(Sintegra, CarrierOfRecord88TReadAsEveryParticipant)
{
    struct Restaura {
        ~Restaura()
        {
            fiscaltest::adminExec(QStringLiteral(
                "update tresk_ven.transportadora set cgc = '33.445.566/0001-86' where codigo_transportadora = 9709"));
        }
    } restaura;
    const struct {
        const char* cgc;
        QString campo;   // field 10 of the carrier's 88-T line; empty: refused
        QString recusa = {};
    } casos[] = {
        {"CPF 123.456.789-09", QStringLiteral("00012345678909")},
        {"12.ABC.345/01DE-35", {},
         QStringLiteral("CNPJ com letras em campo numérico do arquivo, que não o aceita:\n"
                        "Participante  - TRANSPORTES TIETE LTDA, CNPJ 12ABC34501DE35: campo CNPJ do registro 88\n")},
        {"33.445.566/0001-8X", {},
         QStringLiteral("CNPJ inválido (dígitos verificadores ou caracteres que um CNPJ não tem):\n"
                        "Participante  - TRANSPORTES TIETE LTDA, CNPJ 3344556600018X: campo CNPJ do registro 88\n")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cgc);
        fiscaltest::adminExec(QStringLiteral("update tresk_ven.transportadora set cgc = '%1' where codigo_transportadora = 9709")
                                  .arg(QLatin1String(c.cgc)));
        auto w = janela(973, QStringLiteral("SP"), QStringLiteral("grf-transportadora.txt"));
        w->CheckBox3->setChecked(true);
        const std::vector<dialogs::Shown> mostrados = mostra(*w);
        const Arquivo a = le(w->v_arquivo);
        ASSERT_FALSE(mostrados.empty());
        if (c.campo.isEmpty()) {
            EXPECT_TRUE(a.bytes.isEmpty());
            EXPECT_TRUE(mostrados.back().text.startsWith(c.recusa)) << mostrados.back().text.toStdString();
        } else {
            ASSERT_FALSE(a.registros("88T").empty()) << mostrados.back().text.toStdString();
            EXPECT_EQ(a.registros("88T").at(0).at(10), c.campo);
        }
        QFile::remove(w->v_arquivo);
    }
}

TEST_F(Sintegra, GrfWithoutItemsWritesNoMovement)
{
    // The only GRF entry of 7 July is cancelled: no 88-C, so the one 88-M line (124 characters).
    auto w = janela(973, QStringLiteral("SP"), QStringLiteral("grf-m.txt"), QDate(2027, 7, 7), QDate(2027, 7, 7));
    w->CheckBox3->setChecked(true);
    const Arquivo a = gera(*w);
    const auto m = a.registros("88M");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], QStringList({"88", "M", "61492736000119", QStringLiteral("Sem Movimento de Entradas/Saídas"),
                                 b(75)}));
    EXPECT_TRUE(a.bytes.contains(QByteArray("Sem Movimento de Entradas/Sa\xED" "das")));
    EXPECT_EQ(a.registros("90b").at(0).at(8), QStringLiteral("8800000001"));

    // A day without any GRF entry: not even 88-M.
    auto vazio = janela(973, QStringLiteral("SP"), QStringLiteral("grf-0.txt"), QDate(2027, 7, 8), QDate(2027, 7, 8));
    vazio->CheckBox3->setChecked(true);
    const Arquivo nada = gera(*vazio);
    EXPECT_EQ(nada.tipos(), QStringList({"10", "11", "90", "90b"}));
}

TEST_F(Sintegra, ControlsAndSideFiles)
{
    auto w = janela(972, QStringLiteral("MS"), QStringLiteral("controles.txt"));
    // At show: "Normal", no inventory date, the button hidden; the date follows "Tipo 74". The
    // file is generated by "Gerar Arquivo" alone: the print button is off the toolbar.
    w->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->B_Visualiza->isVisible());
    EXPECT_FALSE(w->B_Imprime->isVisible());
    w->hide();
    EXPECT_EQ(w->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(w->rdgCodigoOperacao->checkedId(), 2);
    EXPECT_EQ(w->tpArquivo->checkedId(), 2);
    EXPECT_FALSE(w->b_Inconsistencia->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Edit_Data_Base->isVisibleTo(w.get()));
    w->CheckBox2->setChecked(true);
    EXPECT_TRUE(w->Edit_Data_Base->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Label7->isVisibleTo(w.get()));
    w->CheckBox2->setChecked(false);
    EXPECT_FALSE(w->Label7->isVisibleTo(w.get()));

    // Only the record-71 side file there: the record-54 message, then the 71 file opened.
    QFile f(m_dir.filePath(fiscal::TF_ExportacaoSintegra::kInconsistencia71));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    dialogs::RecordingService dialogs;
    w->b_InconsistenciaClick();
    EXPECT_EQ(dialogs.texts(), QStringList({"Arquivo de Inconsistência do Registro54 não encontrado!"}));
    EXPECT_EQ(m_abertos, QStringList({m_dir.filePath(fiscal::TF_ExportacaoSintegra::kInconsistencia71)}));
    EXPECT_EQ(QDir(w->DiretorioSalvo), QDir(m_dir.path()));

    // Neither there: both messages.
    QFile::remove(f.fileName());
    dialogs.shown.clear();
    w->b_InconsistenciaClick();
    EXPECT_EQ(dialogs.texts(), QStringList({"Arquivo de Inconsistência do Registro54 não encontrado!",
                                            "Arquivo de Inconsistência do Registro71 não encontrado!"}));
}

TEST_F(Sintegra, FieldForms)
{
    // The forms the record queries share, on the edge values of the layouts.
    struct Caso {
        const char* expressao;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        // amount 13: sign position, ten integer and two decimal digits; "-" before the digits
        {"tresk_fis.sintegra_valor(686, 13)", "0000000068600"},
        {"tresk_fis.sintegra_valor(0.05, 13)", "0000000000005"},
        {"tresk_fis.sintegra_valor(-5.5, 13)", "000000000-550"},
        {"tresk_fis.sintegra_valor(-1234.565, 12)", "00000-123457"},
        {"tresk_fis.sintegra_valor(12345678.905, 14)", "00001234567891"},
        // implied decimals: rounded half away from zero, "-" in front (one character more)
        {"tresk_fis.sintegra_decimais(2.5, 11, 3)", "00000002500"},
        {"tresk_fis.sintegra_decimais(-12.345, 12, 2)", "-000000001235"},
        {"tresk_fis.sintegra_aliquota(7.5)", "0750"},
        {"tresk_fis.sintegra_aliquota(null)", "0000"},
        // numbers keep their last six; series digits or "1"; series split
        {"tresk_fis.sintegra_numero('12345678')", "345678"},
        {"tresk_fis.sintegra_numero('77')", "000077"},
        {"tresk_fis.sintegra_serie(null)", "1  "},
        {"tresk_fis.sintegra_serie('E-12')", "12 "},
        {"tresk_fis.sintegra_serie_unica('A-1') || '|' || tresk_fis.sintegra_subserie('A-1')", "A|1 "},
        {"tresk_fis.sintegra_serie_unica('1.2') || '|' || tresk_fis.sintegra_subserie('1.2')", "1|2 "},
        {"tresk_fis.sintegra_serie_unica('') || '|' || tresk_fis.sintegra_subserie('')", " |  "},
        // participants: abroad, natural person, the spaced-out exemption, identity-card issuers
        {"tresk_fis.sintegra_cnpj('EX', '07.123.456/0001-98')", "00000000000000"},
        {"tresk_fis.sintegra_cnpj('SP', '123.456.789-09')", "00012345678909"},
        {"tresk_fis.sintegra_inscricao('EX', 'J', '110.042.490.114')", "ISENTO        "},
        {"tresk_fis.sintegra_inscricao('MS', 'F', '12345 SSP/MS')", "ISENTO        "},
        {"tresk_fis.sintegra_inscricao('PR', 'J', ' I S E N T O ')", "ISENTO        "},
        {"tresk_fis.sintegra_inscricao('PR', 'J', 'RG 12.345-6 SSP/PR')", " 123456       "},
        {"tresk_fis.sintegra_situacao('G') || tresk_fis.sintegra_situacao('C') || tresk_fis.sintegra_situacao('A')",
         "SSN"},
        {"tresk_fis.sintegra_modelo('nfe') || tresk_fis.sintegra_modelo(null)", "5501"},
    };
    for (const Caso& c : casos) {
        db::Query q(fiscal::database(), QStringLiteral("select %1 as valor").arg(QLatin1String(c.expressao)));
        q.open();
        EXPECT_EQ(q.field(0).asString(), c.esperado) << c.expressao;
    }
    // A document number with letters among its last six makes the query fail.
    db::Query letras(fiscal::database(), QStringLiteral("select tresk_fis.sintegra_numero('12A456')"));
    EXPECT_ANY_THROW(letras.open());
}

TEST_F(Sintegra, FailureLeavesNoFileAndNoMessage)
{
    // Company 976's registration has a letter: record 10 cannot take it as a number.
    auto w = janela(976, QStringLiteral("MS"), QStringLiteral("falha.txt"));
    {
        QFile antigo(w->v_arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("old\r\n");
    }
    dialogs::RecordingService dialogs;
    EXPECT_ANY_THROW(w->ExecutaEventoVisualizaFilho());
    // The failed run leaves the earlier file as it was, and nothing beside it.
    {
        QFile antigo(w->v_arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
        EXPECT_EQ(antigo.readAll(), QByteArray("old\r\n"));
    }
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral(".falha.txt.*")}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());

    // A file that cannot be created.
    auto semPasta = janela(972, QStringLiteral("MS"), QStringLiteral("nao-existe/Sintegra.txt"));
    EXPECT_ANY_THROW(semPasta->ExecutaEventoVisualizaFilho());
    EXPECT_TRUE(dialogs.shown.empty());

    // The window and the connection still work afterwards.
    auto depois = janela(972, QStringLiteral("MS"), QStringLiteral("depois.txt"));
    EXPECT_EQ(gera(*depois).registros("10").size(), 1u);
}

} // namespace
