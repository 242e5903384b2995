// The GIA files of the May 2027 month of fixture.sql: every record split at the positions of its
// layout and compared field by field with values worked out by hand from the fixture rows; the
// file's bytes (Windows-1252, CR LF); the window's options and layout; failures.

#include "DataModule.h"
#include "ModuleApplication.h"
#include "Startup.h"
#include "OutraSessao.h"
#include "TestDatabase.h"
#include "declarations/gia/ExportacaoNovaGIA.h"
#include "declarations/gia/GeradorGIA.h"
#include "../EmpresaSemDados.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>

#include <map>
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

// Field widths of each record type of the Nova GIA file.
const std::map<QString, std::vector<int>>& layouts()
{
    static const std::map<QString, std::vector<int>> l = {
        {"01", {2, 2, 8, 6, 4, 4, 4}},
        {"05", {2, 12, 14, 7, 2, 6, 6, 2, 1, 1, 15, 15, 14, 1, 15, 32, 4, 4, 4, 4, 4}},
        {"10", {2, 6, 15, 15, 15, 15, 15, 15, 15, 15, 15, 4}},
        {"14", {2, 2, 15, 15, 15, 15, 15, 15, 15, 15, 15, 1, 4}},
        {"18", {2, 6, 8, 15, 14, 5}},
        {"20", {2, 5, 15, 1, 100, 300, 4, 4, 4, 4}},
        {"30", {2, 2, 5, 15}},
        {"31", {2, 15}},
    };
    return l;
}

QStringList campos(const QString& linha, const std::map<QString, std::vector<int>>& l = layouts())
{
    const auto it = l.find(linha.left(2));
    if (it == l.end())
        return {linha};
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

QString v15(qint64 centavos) { return QString::number(centavos).rightJustified(15, u'0'); }
const QString z15 = QStringLiteral("000000000000000");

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
    QStringList tipos() const
    {
        QStringList t;
        for (const QString& l : linhas)
            t << l.left(2);
        return t;
    }
};

Arquivo le(const QString& caminho)
{
    Arquivo a;
    QFile f(caminho);
    if (f.open(QIODevice::ReadOnly))
        a.bytes = f.readAll();
    a.linhas = QString::fromLatin1(a.bytes).split(QStringLiteral("\r\n"));
    if (!a.linhas.isEmpty() && a.linhas.last().isEmpty())
        a.linhas.removeLast();
    return a;
}

const char* kLimpa = R"(
delete from tresk_fis.ressarcimento where id_apuracao_icms_item between 97100 and 97999;
delete from tresk_fis.apuracao_icms_item where id_apuracao_icms between 97100 and 97999;
delete from tresk_fis.apuracao_icms where id_apuracao_icms between 97100 and 97999;
delete from tresk_fis.historico_icms where id_historico_icms between 9701 and 9799;
delete from tresk_ven.container_produto where id_container_produto between 97100 and 97999;
delete from tresk_ven.container where id_container between 97100 and 97999;
delete from tresk_ven.invoice where id_invoice between 97100 and 97999;
delete from tresk_ven.ordem_venda where id_ordem_venda between 97100 and 97999;
delete from tresk_ven.pedido where sequencial_pedido between 97100 and 97999;
delete from tresk_fis.cte where id_cte between 97100 and 97999;
delete from tresk_fis.classificacao_material_gia where id_classificacao_material_gia between 9701 and 9799;
delete from tresk_fis.configuracao_exercicio where id_configuracao_exercicio between 9701 and 9799;
delete from tresk_mat.nota_saida where id_nota_fiscal between 970001 and 979999;
delete from tresk_nfe.item_nota where id_nota_fiscal between 970001 and 979999;
delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 970001 and 979999;
delete from tresk_mat.material where codigo_material in (9711, 9712);
delete from tresk_mat.familia where codigo_familia in (971, 972);
delete from tresk.usuario_empresa where codigo_empresa between 971 and 979;
delete from tresk_fis.filial where codigo_empresa between 971 and 979;
delete from tresk_fis.empresa where codigo_empresa between 971 and 979;
delete from tresk_ven.entidade where id_entidade between 9711 and 9799;
delete from tresk_mat.categoria_nota_entrada where sequencial_categoria_entrada between 971 and 979;
delete from tresk_ven.categoria_pedido where sequencial_categoria_pedido between 971 and 979;
delete from tresk_fin.cep where codigo_cidade between 971 and 979;
delete from tresk_fin.cidade where id_cidade between 971 and 979;
)";

class Gia : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            QFile fixture(QStringLiteral(GIA_FIXTURE));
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

    QString caminho(const QString& nome) const { return m_dir.filePath(nome); }

    // Runs the window as the period detail window does for a company outside MS and MT: created,
    // registered, its run called directly without showing it.
    Arquivo geraDireto(int empresa, std::vector<dialogs::Shown>* mostrados = nullptr)
    {
        const QString c = caminho(QStringLiteral("NOVAGIA-%1.txt").arg(empresa));
        dialogs::RecordingService dialogs;
        m_estados.clear();
        dialogs.onShow = [this](const dialogs::Shown&) {
            m_estados.push_back(fiscaltest::estadoDaSessao(fiscal::database()).toStdString());
        };
        {
            fiscal::TF_ExportacaoNovaGIA janela;
            fiscal::F_ExportacaoNovaGIA = &janela;
            janela.v_empresa = empresa;
            janela.v_data_inicial = QDate(2027, 5, 1);
            janela.v_data_final = QDate(2027, 5, 31);
            janela.v_arquivo = c;
            try {
                janela.B_VisualizaClick();
            } catch (...) {
                fiscal::F_ExportacaoNovaGIA = nullptr;
                if (mostrados)
                    *mostrados = dialogs.shown;
                throw;
            }
            fiscal::F_ExportacaoNovaGIA = nullptr;
        }
        if (mostrados)
            *mostrados = dialogs.shown;
        return le(c);
    }

    QTemporaryDir m_dir;
    // The module's session as another one saw it while each message of geraDireto was shown.
    std::vector<std::string> m_estados;
    static inline PGconn* s_host = nullptr;
    static inline QString s_falha;
};

TEST_F(Gia, NovaGiaOfSaoPauloCompany)
{
    std::vector<dialogs::Shown> mostrados;
    const Arquivo a = geraDireto(971, &mostrados);
    ASSERT_FALSE(a.linhas.isEmpty());

    // Order: 01, 05, each 10 with its 14 lines and their 18 lines, each 20 with its
    // reimbursement lines, 30, 31. The documents are those of the company group: 975 is the
    // same establishment (CNPJ and registration) under another code.
    EXPECT_EQ(a.tipos(), QStringList({"01", "05", "10", "10", "14", "10", "14", "10", "10", "10", "14", "10", "14",
                                      "18", "10", "20", "25", "25", "28", "20", "20", "30", "30", "31", "31"}));

    const QStringList r01 = a.registros("01").at(0);
    EXPECT_EQ(r01.mid(0, 3), QStringList({"01", "01", "20270501"}));
    EXPECT_TRUE(QTime::fromString(r01.at(3), QStringLiteral("HHmmss")).isValid()) << r01.at(3).toStdString();
    EXPECT_EQ(r01.mid(4), QStringList({"0407", "0100", "0001"}));

    EXPECT_EQ(a.registros("05").at(0),
              QStringList({"05", "110042490114", "12345678000195", "0000000", "01", "202705", "000000", "01", "1",
                           "0", z15, z15, "12345678000195", "0", z15, QString(32, u'0'), "0000", "0008", "0003",
                           "0002", "0002"}));

    // 10: ordered by the six-character CFOP; 1949 adds up to nothing, 5927 is left out, and so
    // are the cancelled exit, June's exit and the exit whose category leaves its value out.
    const auto r10 = a.registros("10");
    ASSERT_EQ(r10.size(), 8u);
    auto cr10 = [](const char* cfop, qint64 vc, qint64 base, qint64 icms, qint64 isenta, qint64 st, const char* q14) {
        return QStringList{"10", QString::fromLatin1(cfop), v15(vc), v15(base), v15(icms), v15(isenta), z15, z15,
                           v15(st), z15, z15, QString::fromLatin1(q14)};
    };
    EXPECT_EQ(r10[0], cr10("110100", 150000, 0, 0, 150000, 0, "0000"));
    EXPECT_EQ(r10[1], cr10("210100", 31000, 30000, 3600, 0, 1000, "0001"));
    EXPECT_EQ(r10[2], cr10("255600", 25000, 25000, 1750, 0, 0, "0001"));
    EXPECT_EQ(r10[3], cr10("510200", 100000, 100000, 18000, 0, 0, "0000"));
    EXPECT_EQ(r10[4], cr10("535300", 35000, 35000, 4200, 0, 0, "0000"));
    // 6102 and 7101 with 975's sales (105,00 with its IPI; 310,00 exported).
    EXPECT_EQ(r10[5], cr10("610200", 63500, 60000, 7200, 0, 3000, "0001"));
    EXPECT_EQ(r10[6], cr10("610900", 80000, 0, 0, 80000, 0, "0001"));
    EXPECT_EQ(r10[7], cr10("710100", 231000, 0, 0, 231000, 0, "0000"));

    // 14: the entry's ST goes to "other products", the exit's to "charged by ST"; only the
    // free-trade-zone exit has documents of record 18.
    const auto r14 = a.registros("14");
    ASSERT_EQ(r14.size(), 4u);
    EXPECT_EQ(r14[0], QStringList({"14", "17", v15(31000), v15(30000), z15, z15, v15(3600), z15, z15, z15, v15(1000),
                                   "0", "0000"}));
    EXPECT_EQ(r14[1], QStringList({"14", "10", v15(25000), v15(25000), z15, z15, v15(1750), z15, z15, z15, z15, "0",
                                   "0000"}));
    EXPECT_EQ(r14[2], QStringList({"14", "17", v15(63500), v15(60000), z15, z15, v15(7200), z15, v15(3000), z15, z15,
                                   "0", "0000"}));
    EXPECT_EQ(r14[3], QStringList({"14", "04", v15(80000), z15, z15, z15, z15, z15, z15, z15, z15, "1", "0001"}));
    EXPECT_EQ(a.registros("18").at(0), QStringList({"18", "000103", "20270505", v15(80000), "04252011000110", "00255"}));

    // 20: ordered by sub-item; the item of value 0 is left out; 2.99 carries the history's texts.
    const auto r20 = a.registros("20");
    ASSERT_EQ(r20.size(), 3u);
    const QString b100(100, u' ');
    const QString b300(300, u' ');
    // Q25 counts every reimbursement row of a listed code, the table-28 one included.
    EXPECT_EQ(r20[0], QStringList({"20", "00218", v15(8050), "0", b100, b300, "0003", "0000", "0000", "0000"}));
    EXPECT_EQ(r20[1], QStringList({"20", "00299", v15(1500), "0", QStringLiteral("Outros débitos GIA").leftJustified(100),
                                   QStringLiteral("Art. 85 do RICMS/2000 - débito de diferença").leftJustified(300),
                                   "0000", "0000", "0000", "0000"}));
    EXPECT_EQ(r20[2], QStringList({"20", "00310", v15(125), "0", b100, b300, "0000", "0000", "0000", "0000"}));
    // 25 and 28 after the 00218 line: table, registration without points and leading zeros,
    // note in 6 digits (28: the authorisation code), amount.
    const int i20 = static_cast<int>(a.tipos().indexOf(QStringLiteral("20")));
    EXPECT_EQ(a.linhas.mid(i20 + 1, 3),
              QStringList({"25" + QStringLiteral("10000000001") + "000045" + v15(4025),
                           "25" + QStringLiteral("110042490114") + "000123" + v15(4025), "28AUT-77" + v15(1000)}));

    // 30: the producer's city (Campinas) and the CT-e's (São Paulo).
    const auto r30 = a.registros("30");
    ASSERT_EQ(r30.size(), 2u);
    EXPECT_EQ(r30[0], QStringList({"30", "11", "02435", v15(150000)}));
    EXPECT_EQ(r30[1], QStringList({"30", "23", "01004", v15(35000)}));

    // 31: 975's invoice without declaration number; the product row's registration, cut where
    // its letters begin.
    const auto r31 = a.registros("31");
    ASSERT_EQ(r31.size(), 2u);
    EXPECT_EQ(r31[0], QStringList({"31", z15}));
    EXPECT_EQ(r31[1], QStringList({"31", "000271234567001"}));

    EXPECT_TRUE(a.bytes.contains("d\xE9" "bitos")); // é in Windows-1252
    EXPECT_FALSE(a.bytes.contains("\xC3\xA9"));
    EXPECT_TRUE(a.bytes.endsWith("\r\n"));
    EXPECT_EQ(a.bytes.count("\n"), a.bytes.count("\r\n"));
    EXPECT_EQ(a.bytes.count("\r"), a.linhas.size());

    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].kind, dialogs::Kind::Information);
    EXPECT_EQ(mostrados[0].text, QStringLiteral("Processamento Concluído!"));
}

// A company the user may not work with reads as no state: the Nova GIA file all the same.
TEST_F(Gia, CompanyNotPermittedGetsNovaGia)
{
    const Arquivo a = geraDireto(976);
    EXPECT_EQ(a.tipos(), QStringList({"01", "05"}));
    EXPECT_EQ(a.registros("05").at(0).at(1), QStringLiteral("330111222333"));
    EXPECT_EQ(a.registros("05").at(0).mid(17), QStringList({"0000", "0000", "0000", "0000"}));
}

// CR 18 types the free-trade-zone recipient's CNPJ as a number: a CNPJ with letters and one typed
// with letters and a wrong check digit both stop the run, naming the recipient, its CNPJ and the
// record, and leave no file.
TEST_F(Gia, RecipientOfCR18WhoseCnpjTheFieldRefuses)
{
    struct Restaura {
        ~Restaura()
        {
            fiscaltest::adminExec(
                QStringLiteral("update tresk_ven.entidade set cpf_cnpj = '04.252.011/0001-10' where id_entidade = 9713"));
        }
    } restaura;
    for (const auto& [cnpj, listado, motivo] :
         {std::tuple{"12.abc.345/01de-35", "12ABC34501DE35", "CNPJ com letras em campo numérico"},
          std::tuple{"12.ABC.345/01DE-36", "12ABC34501DE36", "CNPJ inválido"}}) {
        SCOPED_TRACE(cnpj);
        fiscaltest::adminExec(QStringLiteral("update tresk_ven.entidade set cpf_cnpj = '%1' where id_entidade = 9713")
                                  .arg(QLatin1String(cnpj)));
        QFile::remove(caminho(QStringLiteral("NOVAGIA-971.txt")));
        try {
            geraDireto(971);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            const QString m = QString::fromUtf8(e.what());
            for (const QString& parte : {QString::fromUtf8(motivo), QStringLiteral("DISTRIBUIDORA MANAUARA LTDA"),
                                         QStringLiteral("CNPJ ") + QLatin1String(listado)
                                             + QStringLiteral(": campo CNPJ do registro CR 18")})
                EXPECT_TRUE(m.contains(parte)) << m.toStdString();
        }
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("NOVAGIA-971.txt"))));
    }
}

// CR 18 reads who the recipient is as every file does: the person type on the document, else on
// its entity, else its text, a label ignored. A text that is no identification of it (a person's
// that is no CPF) stops the run as invalid.
TEST_F(Gia, RecipientOfCR18ReadOneWay)
{
    struct Restaura {
        ~Restaura()
        {
            fiscaltest::adminExec(QStringLiteral(
                "update tresk_ven.entidade set tipo_entidade = 'J', cpf_cnpj = '04.252.011/0001-10' where id_entidade = 9713;"
                "update tresk_nfe.nota_fiscal set tipo_dest = null, cnpj_cpf_dest = null where id_nota_fiscal = 970103"));
        }
    } restaura;
    const struct {
        const char* entidade; // type and text of entity 9713
        const char* nota;     // type and text on the document
        QString campo;        // the field; empty: refused as invalid
        QString listado = {};
    } casos[] = {
        {"'J', 'CNPJ 04252011000110'", "null, null", QStringLiteral("04252011000110")},
        {"'F', '12.ABC.345/01DE-35'", "null, null", {}, QStringLiteral("12ABC34501DE35")},
        {"'J', '04.252.011/0001-10'", "'F', '04.252.011/0001-10'", {}, QStringLiteral("04252011000110")},
        {"'F', '04.252.011/0001-10'", "'J', null", QStringLiteral("04252011000110")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.entidade << " / " << c.nota);
        fiscaltest::adminExec(QStringLiteral("update tresk_ven.entidade set (tipo_entidade, cpf_cnpj) = (%1) where id_entidade = 9713;"
                                             "update tresk_nfe.nota_fiscal set (tipo_dest, cnpj_cpf_dest) = (%2)"
                                             " where id_nota_fiscal = 970103")
                                  .arg(QLatin1String(c.entidade), QLatin1String(c.nota)));
        QFile::remove(caminho(QStringLiteral("NOVAGIA-971.txt")));
        if (!c.campo.isEmpty()) {
            const Arquivo a = geraDireto(971);
            ASSERT_FALSE(a.registros("18").empty());
            EXPECT_EQ(a.registros("18").at(0).at(4), c.campo);
            continue;
        }
        try {
            geraDireto(971);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            const QString m = QString::fromUtf8(e.what());
            for (const QString& parte : {QStringLiteral("CNPJ inválido"), QStringLiteral("DISTRIBUIDORA MANAUARA LTDA"),
                                         QStringLiteral("CNPJ ") + c.listado + QStringLiteral(": campo CNPJ do registro CR 18")})
                EXPECT_TRUE(m.contains(parte)) << m.toStdString();
        }
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("NOVAGIA-971.txt"))));
    }
}

TEST_F(Gia, FailuresLeaveNoFile)
{
    // A producer's city with a name but no GIA code: the message, then the wrapped abort.
    std::vector<dialogs::Shown> mostrados;
    const QString c = caminho(QStringLiteral("NOVAGIA-972.txt"));
    {
        QFile antigo(c);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("old\r\n");
    }
    try {
        geraDireto(972, &mostrados);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Erro na geração do arquivo!!!\r\rOperation aborted"));
    }
    // The failed run leaves the earlier file as it was.
    {
        QFile antigo(c);
        ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
        EXPECT_EQ(antigo.readAll(), QByteArray("old\r\n"));
    }
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].text, QStringLiteral("Código GIA não cadastrado para a cidade (Sorocaba)."));
    // The run's picture ended before the message: no transaction waits for the clerk.
    EXPECT_EQ(m_estados, std::vector<std::string>{"idle"});

    // A database error while writing: wrapped, no file, no completion message.
    dialogs::RecordingService dialogs;
    fiscal::GeradorGIA gerador({QStringLiteral("declarations/gia")}, 971, QDate(2027, 5, 1), QDate(2027, 5, 31));
    gerador.consulta(QStringLiteral("Q_CFOP")).setSql(QStringLiteral("select 1/0 x"));
    const QString falha = caminho(QStringLiteral("falha.txt"));
    try {
        gerador.gera(fiscal::GeradorGIA::Forma::NovaGIA, falha, {});
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Erro na geração do arquivo!!!\r\r")))
            << e.what();
    }
    EXPECT_FALSE(QFile::exists(falha));

    // The XML document's errors pass as they are.
    fiscal::GeradorGIA xml({QStringLiteral("declarations/gia")}, 974, QDate(2027, 5, 1), QDate(2027, 5, 31));
    xml.consulta(QStringLiteral("Q_ESTOQUE")).setSql(QStringLiteral("select 1/0 x"));
    try {
        xml.gera(fiscal::GeradorGIA::Forma::MT, falha, {});
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Erro na geração"))) << e.what();
    }
    EXPECT_FALSE(QFile::exists(falha));

    // A file that cannot be created fails as it is, without the wrapping.
    try {
        fiscal::TF_ExportacaoNovaGIA janela;
        janela.v_empresa = 971;
        janela.v_data_inicial = QDate(2027, 5, 1);
        janela.v_data_final = QDate(2027, 5, 31);
        janela.v_arquivo = caminho(QStringLiteral("nao-existe/GIA.txt"));
        janela.B_VisualizaClick();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Erro na geração")));
    }
    EXPECT_TRUE(dialogs.texts().filter(QStringLiteral("Concluído")).isEmpty());
}

// Record widths of the MS file after the 18-character head.
const std::map<QString, std::vector<int>>& layoutsMS()
{
    static const std::map<QString, std::vector<int>> l = {
        {"00", {9, 4, 2, 2, 1, 2, 1, 4, 2, 2, 1, 1, 4, 2, 1}},
        {"01", {18, 2, 4, 5, 2, 15, 15, 15, 15, 15, 15, 15}},
        {"02", {18, 2, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
        {"03", {18, 2, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
        {"04", {18, 2, 5, 5, 15, 15, 15, 15}},
        {"51", {18, 2, 2, 15}},
    };
    return l;
}

QStringList camposMS(const QString& linha)
{
    const auto it = layoutsMS().find(linha.mid(18, 2));
    if (it == layoutsMS().end())
        return {linha};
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

Arquivo geraForma(fiscal::GeradorGIA::Forma forma, int empresa, const fiscal::OpcoesGIA& opcoes, const QString& caminho,
                  const QStringList& pastas = {QStringLiteral("declarations/gia")})
{
    fiscal::GeradorGIA gerador(pastas, empresa, QDate(2027, 5, 1), QDate(2027, 5, 31));
    gerador.gera(forma, caminho, opcoes);
    return le(caminho);
}

TEST_F(Gia, MatoGrossoDoSulRecordFile)
{
    const QString head = QStringLiteral("281234567202700051");
    const Arquivo a = geraForma(fiscal::GeradorGIA::Forma::MS, 973, {}, caminho(QStringLiteral("ms.txt")));
    ASSERT_EQ(a.linhas.size(), 10);
    for (const QString& l : a.linhas)
        EXPECT_TRUE(l.startsWith(head)) << l.toStdString();
    QStringList tipos;
    for (const QString& l : a.linhas)
        tipos << l.mid(18, 2);
    EXPECT_EQ(tipos, QStringList({"00", "01", "01", "01", "01", "01", "02", "03", "04", "51"}));

    // A normal declaration: zeros and blanks in place of the substitution data, monthly delivery.
    EXPECT_EQ(camposMS(a.linhas[0]), QStringList({"281234567", "2027", "00", "05", "1", "00", "0", "    ", "  ", "  ",
                                                  "0", "1", "    ", "  ", "0"}));
    // 01 by CFOP, state, rate; exits and entries alike.
    auto r01 = [&](const char* cfop, const char* aliq, const char* uf, qint64 vc, qint64 base, qint64 icms) {
        return QStringList{head, "01", QString::fromLatin1(cfop), QString::fromLatin1(aliq), QString::fromLatin1(uf),
                           v15(vc), v15(base), v15(icms), z15, z15, z15, z15};
    };
    EXPECT_EQ(camposMS(a.linhas[1]), r01("2556", "00700", "GO", 30000, 30000, 2100));
    EXPECT_EQ(camposMS(a.linhas[2]), r01("2556", "01200", "SP", 10000, 10000, 1200));
    // The consumer sale without a participant has no state of its own: its line has two blanks
    // there, before the states.
    EXPECT_EQ(camposMS(a.linhas[3]), r01("5102", "01700", "  ", 10000, 10000, 1700));
    EXPECT_EQ(camposMS(a.linhas[4]), r01("5102", "01700", "MS", 20000, 20000, 3400));
    EXPECT_EQ(camposMS(a.linhas[5]), r01("6102", "01200", "SP", 100000, 100000, 12000));
    // 02: the period row's totals with the adjustment items by kind.
    EXPECT_EQ(camposMS(a.linhas[6]), QStringList({head, "02", v15(15400), v15(1500), z15, v15(125), v15(16900),
                                                  v15(3300), v15(500), v15(2000), z15, v15(5800), v15(11100), z15, z15,
                                                  v15(11100), z15, z15}));
    EXPECT_EQ(camposMS(a.linhas[7]), QStringList({head, "03", z15, z15, z15, z15, z15, z15, z15, z15, z15}));
    // 04: X the entry from São Paulo, Y the one from Goiás.
    EXPECT_EQ(camposMS(a.linhas[8]), QStringList({head, "04", "00500", "01000", v15(10000), v15(30000), v15(500),
                                                  v15(3000)}));
    // 51: the first group (sub-items 2.x), its credits that are no reversals.
    EXPECT_EQ(camposMS(a.linhas[9]), QStringList({head, "51", "02", v15(2000)}));
    EXPECT_TRUE(a.bytes.endsWith("\r\n"));
    EXPECT_EQ(a.bytes.count("\n"), a.bytes.count("\r\n"));

    // A state stored blank is none: the same line, two blanks wide.
    for (const char* branco : {"", " "}) {
        SCOPED_TRACE(std::string("uf_dest '") + branco + "'");
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.nota_fiscal set uf_dest = '%1' where id_nota_fiscal = 970303")
                                  .arg(QLatin1String(branco)));
        const Arquivo b = geraForma(fiscal::GeradorGIA::Forma::MS, 973, {}, caminho(QStringLiteral("ms-uf.txt")));
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.nota_fiscal set uf_dest = null where id_nota_fiscal = 970303"));
        EXPECT_EQ(b.linhas, a.linhas);
    }

    // A rectifying declaration carries the window's substitution data; annual delivery takes
    // the start month.
    fiscal::OpcoesGIA o;
    o.tipo = QStringLiteral("3 - Retificadora");
    o.tipoSubstituta = QStringLiteral("1 - Normal");
    o.tipoSubstituida = QStringLiteral("3 - Retificadora");
    o.formaEntrega = QStringLiteral("2 - Anual");
    o.justificativa = QStringLiteral("3 - Mudança na Forma de Entrega");
    o.anoSubstituida = QStringLiteral("2026");
    o.mesISubstituida = QStringLiteral("01");
    o.mesFSubstituida = QStringLiteral("03");
    o.anoMudanca = QStringLiteral("2027");
    o.mesMudanca = QStringLiteral("02");
    const Arquivo r = geraForma(fiscal::GeradorGIA::Forma::MS, 973, o, caminho(QStringLiteral("ms-ret.txt")));
    ASSERT_FALSE(r.linhas.isEmpty());
    EXPECT_EQ(camposMS(r.linhas[0]), QStringList({"281234567", "2027", "05", "05", "3", "00", "1", "2026", "01", "03",
                                                  "3", "2", "2027", "02", "3"}));
    EXPECT_TRUE(r.linhas[1].startsWith(QStringLiteral("281234567202705053")));

    // Without adjustment items of positive value there are no records 02, 03 and 51.
    const Arquivo semAjustes = geraForma(fiscal::GeradorGIA::Forma::MS, 972, {}, caminho(QStringLiteral("ms-972.txt")));
    QStringList tiposSemAjustes;
    for (const QString& l : semAjustes.linhas)
        tiposSemAjustes << l.mid(18, 2);
    EXPECT_EQ(tiposSemAjustes, QStringList({"00", "01"}));
}

TEST_F(Gia, MatoGrossoXmlDocument)
{
    fiscal::OpcoesGIA o;
    o.caixaInicio = QStringLiteral("1.234,50");
    o.funcionariosInicio = QStringLiteral("12");
    o.tipoContabilista = QStringLiteral("2 - Escritório");
    const Arquivo a = geraForma(fiscal::GeradorGIA::Forma::MT, 974, o, caminho(QStringLiteral("mt.xml")));
    const QString hoje = fiscal::database().selectValue(QStringLiteral("select to_char(current_date, 'DD/MM/YYYY')")).toString();
    QStringList esperado = {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "<!DOCTYPE GIA SYSTEM \"DTDGia.DTD\">", "<GIA>", " <GERAL>",
        "  <IDENTIFICACAO>", "   <ie>131234569</ie>", "   <perIni>01/05/2027</perIni>", "   <perFin>31/05/2027</perFin>",
        "   <tipo>1</tipo>", "   <motivo>1</motivo>", "  </IDENTIFICACAO>", "  <CONTRIBUINTE>",
        "   <tipoCont>1</tipoCont>", QStringLiteral("   <razaosocial>CUIABÁ COMÉRCIO &amp; CIA LTDA</razaosocial>"),
        "   <fone>(0XX)65-3322-1100</fone>", "   <escrtcontabil>S</escrtcontabil>",
        "   <datajucemat>15/04/2010</datajucemat>", "   <datasefaz>20/05/2010</datasefaz>", "  </CONTRIBUINTE>",
        "  <OUTRASINFORMACOES>", "   <periodicidade>1</periodicidade>", "   <municipioOrigem>90</municipioOrigem>",
        "   <cnaeFiscal>4711302</cnaeFiscal>", "   <caixaInicio>1234.50</caixaInicio>",
        "   <caixaFinal>0.00</caixaFinal>", "   <funcionariosInicio>12</funcionariosInicio>",
        "   <funcionariosFinal>0</funcionariosFinal>", "   <tipoContabilista>2</tipoContabilista>",
        "   <crcContabilista>MT012345O1</crcContabilista>",
        "   <dataGeracaoArquivo>" + hoje + "</dataGeracaoArquivo>", "   <movimentacaoPeriodo>S</movimentacaoPeriodo>",
        "   <movimentacaoExercicio>S</movimentacaoExercicio>", "   <versaoprog>2.1</versaoprog>",
        "  </OUTRASINFORMACOES>", " </GERAL>",
        // Stock: the classified family's goods (taxed: April's 200 before, +500 -150 in May); the
        // unclassified material counts nowhere.
        " <ESTOQUE>", "  <INICIAL>"};
    const QStringList estoque = {"valrMateriaPrimaTributada", "valrMateriaPrimaIsenta", "valrMateriaPrimaOutras",
                                 "valrMercadoriaTributada", "valrMercadoriaIsenta", "valrMercadoriaOutras",
                                 "valrProdutosAcabadosTributada", "valrProdutosAcabadosIsenta",
                                 "valrProdutosAcabadosOutras", "valrProdutosElaboracaoTributada",
                                 "valrProdutosElaboracaoIsenta", "valrProdutosElaboracaoOutras",
                                 "valrMaterialConsumoOutras", "valrBensAtivoOutras", "valrEstoqueTerceirosOutras"};
    auto el = [](int indentacao, const QString& e, const QString& v) {
        return QString(indentacao, u' ') + "<" + e + ">" + v + "</" + e + ">";
    };
    for (const QString& e : estoque)
        esperado << el(3, e, e == QLatin1String("valrMercadoriaTributada") ? "200.00" : "0.00");
    esperado << "  </INICIAL>" << "  <FINAL>";
    for (const QString& e : estoque)
        esperado << el(3, e, e == QLatin1String("valrMercadoriaTributada") ? "550.00" : "0.00");
    esperado << "  </FINAL>" << " </ESTOQUE>";
    esperado << " <APURACAO>" << el(2, "mesReferencia", "05") << el(2, "valrDebitoImpostoSaidas", "18.00")
             << el(2, "valrCreditoImpostoEntradas", "60.00") << el(2, "valrOutrosDebitos", "7.00")
             << el(2, "valrOutrosCreditos", "3.00") << el(2, "valrEstornoCreditos", "2.00")
             << el(2, "valrEstornoDebitos", "0.00") << el(2, "valrSaldoCredorPeriodoAnterior", "10.00")
             << el(2, "valrSaldoCredorFimPeriodo", "48.00") << el(2, "valrSaldoDevedorFimPeriodo", "0.00")
             << " </APURACAO>";
    esperado << " <RECOLHIMENTO>" << el(2, "mesReferencia", "05");
    const QStringList zeros = {
        "valrRecolhidoPrazoIcmsNormal", "valrRecolhidoPrazoIcmsImportacao", "valrRecolhidoPrazoIcmsDiferencial",
        "valrRecolhidoPrazoIcmsDiferencialConsumo", "valrRecolhidoPrazoIcmsSubstituicao",
        "valrRecolhidoPrazoIcmsGarantido", "valrRecolhidoVencidoIcmsNormal", "valrRecolhidoVencidoIcmsImportacao",
        "valrRecolhidoVencidoIcmsDiferencial", "valrRecolhidoVencidoIcmsDiferencialConsumo",
        "valrRecolhidoVencidoIcmsSubstituicao", "valrVencidoNaoRecolhidoIcmsNormal",
        "valrVencidoNaoRecolhidoIcmsImportacao", "valrVencidoNaoRecolhidoIcmsDiferencial",
        "valrVencidoNaoRecolhidoIcmsDiferencialConsumo", "valrVencidoNaoRecolhidoIcmssubstituicao",
        "valrBeneficiosFiscaisIcmsNormal", "valrSaldoDevedorEstimativa", "valrSaldoCredorEstimativa"};
    for (const QString& e : zeros)
        esperado << el(2, e, "0.00");
    esperado << " </RECOLHIMENTO>";
    auto es = [&](const char* cfop, const char* vc, const char* base, const char* icms) {
        esperado << " <ENTRADASSAIDAS>" << el(2, "codgCfop", cfop) << el(2, "valrContabil", vc)
                 << el(2, "valrBaseCalculo", base) << el(2, "valrImposto", icms)
                 << el(2, "valrIsentasNaoTributadas", "0.00") << el(2, "valrOutras", "0.00") << el(2, "valrIpi", "0.00")
                 << el(2, "valrImpostoRetido", "0.00") << " </ENTRADASSAIDAS>";
    };
    es("2101", "599.00", "599.00", "60.00");
    es("6102", "150.00", "150.00", "18.00");
    const int anexos = static_cast<int>(esperado.size());
    esperado << " <ANEXO>" << " </ANEXO>" << " <ANEXOIII>" << "  <ENTRADAS>" << el(3, "codgUfExtendida", "10")
             << el(3, "valrContabil", "599.00") << el(3, "valrBaseCalculo", "599.00") << el(3, "valrOutras", "0.00")
             << el(3, "valrPetroleoEnergia", "0.00") << el(3, "valrOutrosProdutos", "0.00")
             << el(3, "valrDemaisValores", "0.00") << "  </ENTRADAS>" << "  <SAIDAS>" << el(3, "codgUfExtendida", "26")
             << el(3, "valrContabilNaoContribuinte", "0.00") << el(3, "valrContabilContribuinte", "150.00")
             << el(3, "valrBaseCalculoNaoContribuinte", "0.00") << el(3, "valrBaseCalculoContribuinte", "150.00")
             << el(3, "valrOutras", "0.00") << el(3, "valrDemaisValores", "0.00")
             << el(3, "valrIcmsCobradoPorSubstituicao", "0.00") << "  </SAIDAS>" << " </ANEXOIII>" << " <ANEXOVI>"
             << el(2, "mesReferencia", "05") << el(2, "codgEspecfOutrosCreditos", "00218")
             << el(2, "valrEspecfOutrosCreditos", "3.00") << " </ANEXOVI>" << "</GIA>";
    EXPECT_EQ(a.linhas, esperado);
    EXPECT_TRUE(a.bytes.contains("CUIAB\xC1 COM\xC9RCIO")); // Windows-1252
    EXPECT_EQ(a.bytes.count("\n"), a.bytes.count("\r\n"));

    // "Movimentação Exercício" "Não": straight from the last ENTRADASSAIDAS block to the end.
    o.movimentacaoExercicio = QStringLiteral("N");
    const Arquivo n = geraForma(fiscal::GeradorGIA::Forma::MT, 974, o, caminho(QStringLiteral("mt-n.xml")));
    QStringList semAnexos = esperado.mid(0, anexos) << "</GIA>";
    semAnexos.replace(31, "   <movimentacaoExercicio>N</movimentacaoExercicio>");
    EXPECT_EQ(n.linhas, semAnexos);

    // No period row (June): no APURACAO block, RECOLHIMENTO and ESTOQUE all the same.
    {
        fiscal::GeradorGIA junho({QStringLiteral("declarations/gia")}, 974, QDate(2027, 6, 1), QDate(2027, 6, 30));
        junho.gera(fiscal::GeradorGIA::Forma::MT, caminho(QStringLiteral("mt-06.xml")), o);
        const Arquivo s = le(caminho(QStringLiteral("mt-06.xml")));
        EXPECT_EQ(s.linhas.mid(0, 3), esperado.mid(0, 3));
        EXPECT_TRUE(s.linhas.contains(QStringLiteral(" <ESTOQUE>")));
        EXPECT_FALSE(s.linhas.contains(QStringLiteral(" <APURACAO>")));
        EXPECT_TRUE(s.linhas.contains(QStringLiteral(" <RECOLHIMENTO>")));
        EXPECT_EQ(s.linhas.last(), QStringLiteral("</GIA>"));
    }
}

// Without the GERAL row (no company, no exercise configuration, no city) the document would
// carry an empty header: the run is refused with a message and leaves no file, not even one of
// an earlier run under that name.
TEST_F(Gia, MatoGrossoWithoutGeneralDataIsRefused)
{
    for (int empresa : {999, 973}) {
        SCOPED_TRACE(empresa);
        const QString c = caminho(QStringLiteral("mt-%1.xml").arg(empresa));
        {
            QFile velho(c);
            ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
            velho.write("<GIA/>");
        }
        dialogs::RecordingService dialogs;
        QString estado;
        dialogs.onShow = [&](const dialogs::Shown&) { estado = fiscaltest::estadoDaSessao(fiscal::database()); };
        fiscal::GeradorGIA gerador({QStringLiteral("declarations/gia")}, empresa, QDate(2027, 5, 1),
                                   QDate(2027, 5, 31));
        EXPECT_THROW(gerador.gera(fiscal::GeradorGIA::Forma::MT, c, {}), db::Abort);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(estado.toStdString(), "idle");
        EXPECT_EQ(dialogs.shown[0].text, fiscal::kSemGeralMT);
        EXPECT_TRUE(QFile::exists(c)); // refused before the file is touched
    }
}

// The window as the caller shows it for MS and MT companies.
TEST_F(Gia, WindowLayoutByState)
{
    dialogs::RecordingService dialogs;
    {
        fiscal::TF_ExportacaoNovaGIA janela;
        fiscal::F_ExportacaoNovaGIA = &janela;
        janela.v_empresa = 974;
        janela.show();
        QStringList itens;
        for (int i = 0; i < janela.ComboBox_tipo->count(); ++i)
            itens << janela.ComboBox_tipo->itemText(i);
        EXPECT_EQ(itens, QStringList({"1 - Normal", "2 - Substitutiva"}));
        EXPECT_TRUE(janela.Panel1->isVisible());
        EXPECT_TRUE(janela.Panel6->isVisible());
        EXPECT_FALSE(janela.Panel4->isVisible());
        EXPECT_TRUE(janela.RadioButton1->isChecked());
        EXPECT_TRUE(janela.RadioButton3->isChecked());
        janela.close();
        fiscal::F_ExportacaoNovaGIA = nullptr;
    }
    {
        fiscal::TF_ExportacaoNovaGIA janela;
        fiscal::F_ExportacaoNovaGIA = &janela;
        janela.v_empresa = 973;
        janela.v_data_inicial = QDate(2027, 5, 1);
        janela.v_data_final = QDate(2027, 5, 31);
        janela.v_arquivo = caminho(QStringLiteral("janela-ms.txt"));
        // Laid out as the caller's modal show does, without a screen's say in the size.
        janela.resize(600, 500);
        janela.FormShow();
        QStringList itens;
        for (int i = 0; i < janela.ComboBox_tipo->count(); ++i)
            itens << janela.ComboBox_tipo->itemText(i);
        EXPECT_EQ(itens, QStringList({"1 - Normal", "3 - Retificadora"}));
        EXPECT_TRUE(janela.Panel1->isHidden());
        EXPECT_TRUE(janela.Panel6->isHidden());
        EXPECT_FALSE(janela.Panel7->isHidden());
        const int p1 = janela.Panel1->height();
        EXPECT_EQ(janela.height(), 500 - p1);
        janela.ComboBox_tipo->setCurrentIndex(1);
        janela.ComboBox_tipoChange();
        EXPECT_FALSE(janela.Panel4->isHidden());
        EXPECT_EQ(janela.height(), 500 + janela.Panel4->height() - p1);
        janela.ComboBox_tipo->setCurrentIndex(0);
        janela.ComboBox_tipoChange();
        EXPECT_TRUE(janela.Panel4->isHidden());
        EXPECT_EQ(janela.height(), 500 - p1);

        // Initial substituted month after the final one: a warning, a silent stop, no file.
        janela.cxSEMesISubstituida->setValue(5);
        janela.cxSEMesFSubstituida->setValue(3);
        EXPECT_THROW(janela.B_VisualizaClick(), db::Abort);
        EXPECT_FALSE(QFile::exists(janela.v_arquivo));
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, dialogs::Kind::Warning);
        EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Mês inicial Substituida deve ser maior que o final!"));
        // Equal months proceed.
        janela.cxSEMesISubstituida->setValue(3);
        janela.B_VisualizaClick();
        EXPECT_TRUE(QFile::exists(janela.v_arquivo));
        EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Processamento Concluído!"));

        // A month outside 1 to 12.
        janela.cxSEMesMudanca->setValue(13);
        EXPECT_FALSE(janela.cxSEMesFSubstituidaPropertiesValidate(janela.cxSEMesMudanca));
        EXPECT_EQ(dialogs.shown.back().kind, dialogs::Kind::Error);
        EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Mês inválido!"));
        janela.close();
        fiscal::F_ExportacaoNovaGIA = nullptr;
    }
}

// The 02.10 variant for company 975, which shares 971's CNPJ and registration.
TEST_F(Gia, Variant0210OfCompanyGroup)
{
    auto gera0210 = [&](const QString& nome) {
        dialogs::RecordingService dialogs;
        const QString c = caminho(nome);
        fiscal::TF_ExportacaoNovaGIA0210 janela;
        fiscal::F_ExportacaoNovaGIA0210 = &janela;
        janela.v_empresa = 975;
        janela.v_id_apuracao = 97501;
        janela.v_data_inicial = QDate(2027, 5, 1);
        janela.v_data_final = QDate(2027, 5, 31);
        janela.v_arquivo = c;
        try {
            janela.B_VisualizaClick();
        } catch (...) {
            fiscal::F_ExportacaoNovaGIA0210 = nullptr;
            throw;
        }
        fiscal::F_ExportacaoNovaGIA0210 = nullptr;
        return le(c);
    };
    const Arquivo a = gera0210(QStringLiteral("gia0210.txt"));
    ASSERT_FALSE(a.linhas.isEmpty());
    EXPECT_EQ(a.tipos(), QStringList({"01", "05", "10", "10", "14", "10", "14", "10", "10", "10", "10", "14", "10", "14",
                                      "18", "10", "20", "25", "25", "30", "30", "31"}));
    EXPECT_EQ(a.registros("01").at(0).mid(4), QStringList({"0407", "0210", "0001"}));
    // The previous credit balance of the company's own period; the counts.
    const QStringList r05 = a.registros("05").at(0);
    EXPECT_EQ(r05.at(10), v15(1234));
    EXPECT_EQ(r05.mid(17), QStringList({"0009", "0001", "0002", "0001"}));

    // 10: both companies' notes; 5927 stays for a São Paulo company; exits carry their IPI.
    const auto r10 = a.registros("10");
    ASSERT_EQ(r10.size(), 9u);
    EXPECT_EQ(r10[5], QStringList({"10", "592700", v15(5000), z15, z15, z15, v15(5000), z15, z15, z15, z15, "0000"}));
    EXPECT_EQ(r10[6], QStringList({"10", "610200", v15(63500), v15(60000), v15(7200), z15, z15, z15, v15(3000), z15,
                                   v15(500), "0001"}));
    EXPECT_EQ(r10[8].at(2), v15(231000));
    EXPECT_EQ(a.registros("14").at(2), QStringList({"14", "17", v15(63500), v15(60000), z15, z15, v15(7200), z15,
                                                    v15(3000), z15, z15, "0", "0000"}));
    // 18: the note number in 9 digits, 53 characters in all.
    const int i18 = static_cast<int>(a.tipos().indexOf(QStringLiteral("18")));
    EXPECT_EQ(a.linhas.at(i18), "18000000103" + QStringLiteral("20270505") + v15(80000) + "0425201100011000255");

    // 20: one line for the two items of sub-item 2.18, the DIEF history left out; then the
    // reimbursement rows of both items by authorisation code.
    EXPECT_EQ(a.registros("20").at(0), QStringList({"20", "00218", v15(1500), "0", QString(100, u' '),
                                                    QString(300, u' '), "0002", "0000", "0000", "0000"}));
    const int i20 = static_cast<int>(a.tipos().indexOf(QStringLiteral("20")));
    EXPECT_EQ(a.linhas.mid(i20 + 1, 2),
              QStringList({"2599000008" + v15(500), "251234000007" + v15(1000)}));

    // The month's substitution period with an item of the same sub-item: still one line, its
    // value the three items' (the flag stays own), and the reimbursement rows once.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
        "data_final) values (97502, 975, 'S', 2027, 5, date '2027-05-01', date '2027-05-31');"
        "insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor) "
        "values (97504, 97502, 9705, 20)"));
    const Arquivo st = gera0210(QStringLiteral("gia0210-st.txt"));
    fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.apuracao_icms_item where id_apuracao_icms = 97502;"
                                         "delete from tresk_fis.apuracao_icms where id_apuracao_icms = 97502"));
    EXPECT_EQ(st.registros("20"), std::vector<QStringList>({{"20", "00218", v15(3500), "0", QString(100, u' '),
                                                             QString(300, u' '), "0002", "0000", "0000", "0000"}}));
    const int j20 = static_cast<int>(st.tipos().indexOf(QStringLiteral("20")));
    EXPECT_EQ(st.tipos().mid(j20, 4), QStringList({"20", "25", "25", "30"}));
    EXPECT_EQ(st.registros("05").at(0).at(18), QStringLiteral("0001")); // the header counts one CR 20

    // 30: the CT-e once, although it is a transport note too.
    const auto r30 = a.registros("30");
    ASSERT_EQ(r30.size(), 2u);
    EXPECT_EQ(r30[0], QStringList({"30", "11", "02435", v15(150000)}));
    EXPECT_EQ(r30[1], QStringList({"30", "23", "01004", v15(35000)}));

    // 31: the invoice of the bill-of-lading date, without declaration number.
    EXPECT_EQ(a.registros("31").at(0), QStringList({"31", z15}));

    // A period that uses the endorsement date takes the other invoice.
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.apuracao_icms set utiliza_data_averbacao_1100 = 1 where id_apuracao_icms = 97501"));
    const Arquivo b = gera0210(QStringLiteral("gia0210-averbacao.txt"));
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.apuracao_icms set utiliza_data_averbacao_1100 = 0 where id_apuracao_icms = 97501"));
    ASSERT_EQ(b.registros("31").size(), 1u);
    EXPECT_EQ(b.registros("31").at(0), QStringList({"31", "000000000123456"}));
}

// The 02.10 variant's MS and MT forms: the group's items, the period's GIA histories only.
TEST_F(Gia, Variant0210StateForms)
{
    const QStringList pastas = {QStringLiteral("declarations/gia/0210"), QStringLiteral("declarations/gia")};
    const Arquivo ms = geraForma(fiscal::GeradorGIA::Forma::MS, 975, {}, caminho(QStringLiteral("ms0210.txt")), pastas);
    QStringList cfops;
    for (const QString& l : ms.linhas)
        if (l.mid(18, 2) == QLatin1String("01"))
            cfops << l.mid(20, 4);
    // 971's notes are in (5927 too, for a São Paulo company), as is 975's own 6102.
    // (6102 to Paraná at 12% of both companies is one line.)
    EXPECT_EQ(cfops, QStringList({"1101", "2101", "2556", "5102", "5353", "5927", "6102", "6109", "7101"}));
    // 51: the DIEF history's item stays out.
    EXPECT_EQ(ms.linhas.last().mid(18), "5102" + v15(1500));

    const Arquivo mt = geraForma(fiscal::GeradorGIA::Forma::MT, 975, {}, caminho(QStringLiteral("mt0210.xml")), pastas);
    EXPECT_TRUE(mt.linhas.contains(QStringLiteral("  <codgCfop>5927</codgCfop>")));
    // APURACAO takes every EFD/GIA history, annex VI only those that are no DIEF codes.
    EXPECT_TRUE(mt.linhas.contains(QStringLiteral("  <valrOutrosCreditos>24.00</valrOutrosCreditos>")));
    EXPECT_TRUE(mt.linhas.contains(QStringLiteral("  <valrEspecfOutrosCreditos>15.00</valrEspecfOutrosCreditos>")));
    EXPECT_EQ(mt.linhas.last(), QStringLiteral("</GIA>"));
}

// Companies of São Paulo and Mato Grosso do Sul whose rows leave every optional column empty:
// every line of the Nova GIA and of the MS form keeps its record's length.
TEST_F(Gia, EmptyColumnsKeepEveryRecordsLength)
{
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(981) + declaracoestest::limpaEmpresaSemDados(982) +
                          declaracoestest::empresaSemDados(981, QStringLiteral("SP"), QDate(2027, 5, 1)) +
                          declaracoestest::empresaSemDados(982, QStringLiteral("MS"), QDate(2027, 5, 1)));
    std::vector<dialogs::Shown> mostrados;
    const Arquivo sp = geraDireto(981, &mostrados);
    const Arquivo ms = geraForma(fiscal::GeradorGIA::Forma::MS, 982, {}, caminho(QStringLiteral("ms-vazia.txt")));
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(981) + declaracoestest::limpaEmpresaSemDados(982));
    ASSERT_FALSE(sp.linhas.isEmpty()) << (mostrados.empty() ? std::string() : mostrados.back().text.toStdString());
    QStringList tipos;
    for (const QString& l : sp.linhas) {
        const QStringList c = campos(l);
        EXPECT_TRUE(c.size() > 1 && !c.last().startsWith(u'<')) << c.join(u'|').toStdString();
        tipos << l.left(2);
    }
    EXPECT_EQ(tipos.mid(0, 2), QStringList({"01", "05"}));
    ASSERT_FALSE(ms.linhas.isEmpty());
    for (const QString& l : ms.linhas) {
        const QStringList c = camposMS(l);
        EXPECT_TRUE(c.size() > 1 && !c.last().startsWith(u'<')) << c.join(u'|').toStdString();
    }
}

TEST(GiaWindow, YearCompletionAndLengthLimit)
{
    struct Ano {
        const char* digitado;
        const char* esperado;
    };
    for (const Ano& c : std::vector<Ano>{{"24", "2024"}, {"987", "2987"}, {"7", "7"}, {"2031", "2031"}, {"", ""}})
        EXPECT_EQ(fiscal::TF_ExportacaoNovaGIA::completaAno(QString::fromLatin1(c.digitado), 2026),
                  QString::fromLatin1(c.esperado))
            << c.digitado;

    struct Tecla {
        const char* valor;
        int max;
        char tecla;
        bool selecao;
        char esperada;
    };
    for (const Tecla& c : std::vector<Tecla>{{"2026", 4, '7', false, ' '},
                                             {"2026", 4, '\r', false, '\r'},
                                             {"2026", 4, '\b', false, '\b'},
                                             {"2026", 4, '7', true, '7'},
                                             {"202", 4, '7', false, '7'},
                                             {"12", 2, '1', false, ' '},
                                             {"1", 2, '1', false, '1'}})
        EXPECT_EQ(fiscal::TF_ExportacaoNovaGIA::limitaTamanho(QString::fromLatin1(c.valor), c.max,
                                                              QChar::fromLatin1(c.tecla), c.selecao),
                  QChar::fromLatin1(c.esperada))
            << c.valor << " " << c.tecla;
}

TEST_F(Gia, FieldForms)
{
    struct Caso {
        const char* expr;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"gia_valor(123.45)", "000000000012345"}, {"gia_valor(null)", "000000000000000"},
        {"gia_valor(0.005)", "000000000000001"},  {"gia_valor(-12.5)", "-000000000001250"},
        {"gia_valor(999999999999.99)", "099999999999999"},
        {"gia_numero(7, 4)", "0007"},             {"gia_numero(null, 2)", "00"},
        {"gia_aliquota(12)", "01200"},            {"gia_aliquota(7.5)", "00750"},
        {"gia_subitem(7)", "00007"},              {"gia_subitem(2.18)", "00218"},
        {"gia_subitem(2.1)", "00210"},            {"gia_subitem(7.99)", "00799"},
        {"gia_valor_xml(1234.5)", "1234.50"},     {"gia_valor_xml(0)", "0.00"},
        {"gia_valor_xml(null)", "0.00"},
    };
    db::Connection& conn = fiscal::database();
    for (const Caso& c : casos)
        EXPECT_EQ(conn.selectValue(QStringLiteral("select tresk_fis.%1").arg(QLatin1String(c.expr))).toString(),
                  QString::fromLatin1(c.esperado))
            << c.expr;
    EXPECT_ANY_THROW(conn.selectValue(QStringLiteral("select tresk_fis.gia_valor(1e12)")));
    EXPECT_EQ(fiscal::valorXmlDoTexto(QStringLiteral("1.234,50")), QStringLiteral("1234.50"));
    EXPECT_EQ(fiscal::valorXmlDoTexto(QStringLiteral("2.5")), QStringLiteral("2.50")); // never 25
    EXPECT_EQ(fiscal::valorXmlDoTexto(QString()), QStringLiteral("0.00"));
}

} // namespace
