// The PGVAT file of the May 2027 month of fixture.sql: every line compared with lines worked out
// by hand from the fixture rows; the bytes (Windows-1252, CR LF); the registration choice; an
// empty month; the header's absence; failures; the inconsistency question.

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "OutraSessao.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "declarations/pgvat/ExportacaoPGVAT.h"
#include "dialogs/Dialogs.h"

#include "db/Query.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "[\n";
    for (const QString& s : list)
        *os << "  " << s.toStdString() << "\n";
    *os << "]";
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using fiscaltest::TestDatabase;

const char* kLimpa = R"(
delete from tresk_nfe.item_nota where id_nota_fiscal between 970001 and 970199;
delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 970001 and 970199;
delete from tresk_fis.apuracao_icms_item where id_apuracao_icms in (97101, 97301, 97401);
delete from tresk_fis.apuracao_icms where id_apuracao_icms in (97101, 97301, 97401);
delete from tresk_fis.historico_icms where id_historico_icms in (9701, 9702);
delete from tresk_ven.entidade where id_entidade between 97001 and 97004;
delete from tresk_ven.produto where sequencial_produto = 9701;
delete from tresk_mat.material where codigo_material in (9701, 9702);
delete from tresk_mat.categoria_nota_entrada where sequencial_categoria_entrada = 971;
delete from tresk_ven.categoria_pedido where sequencial_categoria_pedido = 971;
delete from tresk_fis.modelo_documento_efd where id_modelo_documento_efd between 9701 and 9703;
delete from tresk_fis.empresa where codigo_empresa between 971 and 974;
delete from tresk_fin.cep where cep in ('90010970', '50010970');
delete from tresk_fin.cidade where id_cidade in (971, 972);
)";

const QString kChave = QStringLiteral("4327058877766600010555001000");

struct Arquivo {
    QByteArray bytes;
    QStringList linhas;
};

class Pgvat : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            QFile fixture(QStringLiteral(PGVAT_FIXTURE));
            if (!fixture.open(QIODevice::ReadOnly))
                throw std::runtime_error("fixture.sql not found");
            fiscaltest::adminExec(QString::fromLatin1(kLimpa));
            fiscaltest::adminExec(QString::fromUtf8(fixture.readAll()));
            fiscal::startUp();
            s_host = TestDatabase::instance().rawHandle();
            fiscal::DBSync(s_host);
            s_validar = fiscal::database().selectValue(
                QStringLiteral("select validar_inscricao_estadual from tresk.config_tresk"));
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
        validar(s_validar);
    }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        ASSERT_TRUE(s_falha.isEmpty()) << s_falha.toStdString();
        ASSERT_TRUE(m_dir.isValid());
        validar(0);
    }
    static void validar(const QVariant& v)
    {
        fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set validar_inscricao_estadual = %1")
                                  .arg(v.isNull() ? QStringLiteral("null") : v.toString()));
    }

    static Arquivo le(const QString& caminho)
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

    // Runs the window's button as a click does.
    Arquivo gera(int empresa, int apuracao, const QDate& inicio, const QDate& fim, int finalidade = 0,
                 std::vector<dialogs::Shown>* mostrados = nullptr)
    {
        const QString caminho = m_dir.filePath(QStringLiteral("PGVAT-%1.txt").arg(empresa));
        dialogs::RecordingService dialogs;
        dialogs.answers = {dialogs::No}; // the inconsistency report is not opened here
        {
            fiscal::TF_ExportacaoPGVAT w(nullptr, empresa, apuracao, inicio, fim, QStringLiteral(" %1 ").arg(caminho));
            w.setFinalidade(finalidade);
            w.ExecutaEventoImprimeFilho();
        }
        if (mostrados)
            *mostrados = dialogs.shown;
        return le(caminho);
    }
    Arquivo geraMaio(int finalidade = 0, std::vector<dialogs::Shown>* mostrados = nullptr)
    {
        return gera(971, 97101, QDate(2027, 5, 1), QDate(2027, 5, 31), finalidade, mostrados);
    }

    QTemporaryDir m_dir;
    static inline PGconn* s_host = nullptr;
    static inline QString s_falha;
    static inline QVariant s_validar;
};

TEST_F(Pgvat, FileOfTheMonthLineByLine)
{
    std::vector<dialogs::Shown> mostrados;
    const Arquivo a = geraMaio(0, &mostrados);
    const QString blanks10 = QStringLiteral("| | | | | | | | | | ");
    const QStringList esperado = {
        // block 0: the company (CNPJ and registration without punctuation)
        "0000|PRODCRED|01|01|052027|COOPERATIVA AGRÍCOLA DO PAMPA LTDA|88777666000105|0960012345",
        "0001|0",
        // participants: name and number trimmed, the document's registration (no check)
        "0150|97001|Fornecedor Gaúcho Ltda|01058|11222333000181|0960000001|RS|90010970|Rua dos Andradas|1234| "
        "|Centro|4314902|5133334444",
        "0150|97002|Distribuidora Recife Ltda|01058|11444777000161|999999999|PE|50010970|Rua do Sol|10| "
        "|Santo Antônio|2611606|8133330000",
        // a natural person: the CPF in the fifth field, no registration, no phone
        "0150|97003|João da Silva|01058|52998224725| |RS|90010970|Rua B|5| |Centro|4314902|",
        // abroad: blanks from the fifth field on
        QStringLiteral("0150|97004|Importer Inc|01058") + blanks10,
        // items: material code behind "99"; a transport service; a product without NCM
        "0300|999701|12019000|Soja em grao|KG",
        "0300|999702||SERVIÇO DE TRANSPORTE|",
        "0300|PRD-9702|I9702|Farelo de soja peletizado|FD",
        "0990|10",
        // block 5: the voided entry keeps kind, series (blanks out, padded left) and number
        "5001|0",
        "5200|0| |32| A1|970002| | | | | |" + kChave + "97000212",
        "5200|0|02052027|31|  1|970001|97001|04052027|1131,99|1081,99|133,30|" + kChave + "97000112",
        // amounts truncated, the quantity to three then written with two; CFOP 1604 and the
        // service without quantity; the item of no quantity left out
        "5220|1102|999701|10,57|1000,99|1000,99|12,34",
        "5220|1604|||50,00|0,00|0,00",
        "5220|2356|999702||80,00|80,00|12,00",
        "5400|10052027|31|  1|970101|97003|10052027|210,00|210,00|35,70|" + kChave + "97010112",
        "5440|5102|999701|2,35|210,00|210,00|17,00|35,70",
        "5400|11052027|01|  1|970102|97004|11052027|300,00|0,00|0,00|",
        "5440|7101|PRD-9702|1,00|300,00|0,00|0,00|0,00",
        "5800|123,45|Art. 32 do RICMS/RS",
        "5800|7,00|Art. 32 do RICMS/RS",
        "5990|13",
        // block 9
        "9001|0",
        "9900|0000|1",
        "9900|0001|1",
        "9900|0150|4",
        "9900|0300|3",
        "9900|0990|1",
        "9900|5001|1",
        "9900|5200|2",
        "9900|5220|3",
        "9900|5400|2",
        "9900|5440|2",
        "9900|5800|2",
        "9900|5990|1",
        "9900|9001|1",
        "9900|9900|16",
        "9900|9990|1",
        "9900|9999|1",
        "9990|18",
        "9999|42",
    };
    EXPECT_EQ(a.linhas, esperado);

    // Windows-1252 bytes, every line ended by CR LF.
    EXPECT_TRUE(a.bytes.contains("AGR\xCD" "COLA"));
    EXPECT_FALSE(a.bytes.contains("\xC3\x8D"));
    EXPECT_TRUE(a.bytes.endsWith("\r\n"));
    EXPECT_EQ(a.bytes.count("\n"), a.bytes.count("\r\n"));

    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].kind, dialogs::Kind::Information);
    EXPECT_EQ(mostrados[0].text, QStringLiteral("Processamento Concluído!"));
}

// The items of the exits behind an export invoice whose bill of lading falls in the month come
// with their own product code, besides the exits' "99" codes: the demo's May 2025 export sale
// 8505 (company 1), its item named M2001 here, and its invoice's bill of lading in or out of May.
TEST_F(Pgvat, ItemsOfTheExportInvoicesOfTheMonth)
{
    struct Desfaz {
        ~Desfaz()
        {
            fiscaltest::adminExec(QStringLiteral(
                "update tresk_nfe.item_nota set codigo_produto = '10020' where id_item_nota = 85051; "
                "update tresk_ven.invoice set data_bl = date '2025-05-26' where id_invoice = 8502; "
                "delete from tresk_fis.apuracao_icms where id_apuracao_icms = 97501"));
        }
    } desfaz;
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.item_nota set codigo_produto = 'M2001' where id_item_nota = 85051; "
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
        "data_final) values (97501, 1, 'P', 2025, 5, date '2025-05-01', date '2025-05-31')"));
    const auto itens = [&] {
        QStringList l;
        for (const QString& linha : gera(1, 97501, QDate(2025, 5, 1), QDate(2025, 5, 31)).linhas)
            if (linha.startsWith(QLatin1String("0300|")))
                l << linha.section(u'|', 1, 1);
        return l;
    };
    QStringList comFatura = itens();
    EXPECT_TRUE(comFatura.contains(QStringLiteral("M2001"))) << comFatura.join(u' ').toStdString();
    EXPECT_TRUE(comFatura.contains(QStringLiteral("992001"))) << comFatura.join(u' ').toStdString();
    fiscaltest::adminExec(QStringLiteral("update tresk_ven.invoice set data_bl = date '2025-06-02' where id_invoice = 8502"));
    // the exit itself still lists its item as the month's other exits do
    comFatura.removeOne(QStringLiteral("M2001"));
    EXPECT_EQ(itens(), comFatura);
}

TEST_F(Pgvat, WindowSubstituteFileAndRepeatedRuns)
{
    dialogs::RecordingService dialogs;
    const QString caminho = m_dir.filePath(QStringLiteral("PGVAT.txt"));
    fiscal::TF_ExportacaoPGVAT w(nullptr, 971, 97101, QDate(2027, 5, 1), QDate(2027, 5, 31), caminho);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("PGVAT Versão 1.0.0.2"));
    EXPECT_EQ(w.B_Imprime->text(), QStringLiteral("&Gerar Arquivo"));
    // The window offers no preview: the dead "Visualiza" button is not on screen.
    w.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.B_Visualiza->isVisible());
    EXPECT_TRUE(w.B_Imprime->isVisible());
    w.hide();
    EXPECT_EQ(w.cxRadioGroup1->title(), QStringLiteral("Finalidade do Arquivo"));
    EXPECT_EQ(w.finalidade(), 0);

    w.rbSubstituto->setChecked(true);
    w.ExecutaEventoImprimeFilho();
    const Arquivo a = le(caminho);
    ASSERT_FALSE(a.linhas.isEmpty());
    EXPECT_TRUE(a.linhas.first().startsWith(QStringLiteral("0000|PRODCRED|01|02|052027|")));

    // A second run rewrites the file with the same counts (the counters start again).
    w.rbOriginal->setChecked(true);
    w.ExecutaEventoImprimeFilho();
    const Arquivo b = le(caminho);
    EXPECT_TRUE(b.linhas.first().startsWith(QStringLiteral("0000|PRODCRED|01|01|")));
    EXPECT_EQ(b.linhas.last(), QStringLiteral("9999|42"));
    EXPECT_EQ(b.linhas.size(), 42);
}

// In Pernambuco the registration on file wins over the document's when the check is on; with
// the check off the document's stays and nothing is listed under key 7.
TEST_F(Pgvat, RegistrationChoice)
{
    auto linha97002 = [](const Arquivo& a) {
        for (const QString& l : a.linhas)
            if (l.startsWith(QStringLiteral("0150|97002|")))
                return l.split(u'|');
        return QStringList();
    };
    const QString chave7 = QStringLiteral("select count(*) from tresk.clausula_in where chave = 7");

    Arquivo a = geraMaio();
    EXPECT_EQ(linha97002(a).value(5), QStringLiteral("999999999"));
    EXPECT_EQ(fiscal::database().selectValue(chave7).toInt(), 0);

    validar(1);
    a = geraMaio();
    EXPECT_EQ(linha97002(a).value(5), QStringLiteral("032141840"));
    // The natural person and the foreigner are never checked.
    for (const QString& l : a.linhas) {
        if (l.startsWith(QStringLiteral("0150|97003|"))) {
            EXPECT_EQ(l.split(u'|').value(5), QStringLiteral(" "));
        }
    }
}

// A month without documents: 5001 says so, and block 9 lists only the record types written.
TEST_F(Pgvat, MonthWithoutDocuments)
{
    const Arquivo a = gera(973, 97301, QDate(2027, 6, 1), QDate(2027, 6, 30));
    const QStringList esperado = {
        "0000|PRODCRED|01|01|062027|OUTRO CONTRIBUINTE GAÚCHO|45231877000121|0960099999",
        "0001|0",
        "0990|3",
        "5001|1",
        "5990|2",
        "9001|0",
        "9900|0000|1",
        "9900|0001|1",
        "9900|0990|1",
        "9900|5001|1",
        "9900|5990|1",
        "9900|9001|1",
        "9900|9900|9",
        "9900|9990|1",
        "9900|9999|1",
        "9990|11",
        "9999|17",
    };
    EXPECT_EQ(a.linhas, esperado);
}

// A company without postal code has no header line, and block 9 does not list it.
TEST_F(Pgvat, CompanyWithoutPostalCodeHasNoHeader)
{
    const Arquivo a = gera(974, 97401, QDate(2027, 5, 1), QDate(2027, 5, 31));
    ASSERT_FALSE(a.linhas.isEmpty());
    EXPECT_EQ(a.linhas.first(), QStringLiteral("0001|0"));
    EXPECT_FALSE(a.linhas.contains(QStringLiteral("9900|0000|1")));
    EXPECT_TRUE(a.linhas.contains(QStringLiteral("0990|2")));
    // 0001, 0990; 5001, 5990; 9001, five 9900 lines of key 2, the three written ones, 9990; 9999
    EXPECT_EQ(a.linhas.last(), QStringLiteral("9999|15"));
}

TEST_F(Pgvat, FailureLeavesNoFile)
{
    dialogs::RecordingService dialogs;
    fiscal::TF_ExportacaoPGVAT w(nullptr, 971, 97101, QDate(2027, 5, 1), QDate(2027, 5, 31),
                                 m_dir.filePath(QStringLiteral("nao-existe/PGVAT.txt")));
    EXPECT_ANY_THROW(w.ExecutaEventoImprimeFilho());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Erro ao tentar gerar o arquivo!")});
    EXPECT_FALSE(w.BotaoClicado);

    // A query of block 5 that fails once block 0 is written: the partial file goes.
    const QString caminho = m_dir.filePath(QStringLiteral("PGVAT-falha.txt"));
    fiscaltest::adminExec(QStringLiteral("alter function tresk_fis.pgvat_valor(numeric) rename to pgvat_valor_fora"));
    fiscal::TF_ExportacaoPGVAT x(nullptr, 971, 97101, QDate(2027, 5, 1), QDate(2027, 5, 31), caminho);
    EXPECT_ANY_THROW(x.ExecutaEventoImprimeFilho());
    fiscaltest::adminExec(QStringLiteral("alter function tresk_fis.pgvat_valor_fora(numeric) rename to pgvat_valor"));
    EXPECT_FALSE(QFile::exists(caminho));

    EXPECT_NO_THROW(geraMaio());
}

// Another session adds an exit dated before the month's others while the run is in block 5,
// between its list of exits and their items: the file is the month as the run found it, every
// exit with its items; the next run has the new exit, with its item.
TEST_F(Pgvat, ExitAddedByAnotherSessionDuringTheRun)
{
    const QString novaSaida = QStringLiteral(
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, chave_acesso, data_emissao, situacao, categoria, "
        "id_entidade_dest, valor_total) values (970104, 971, 1, 0, 9701, '1', 970104, '%1' || '97010412', "
        "date '2027-05-09', 'A', 971, 97003, 100);"
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_natureza_operacao, "
        "quantidade, valor_unitario, total_item, base_calculo_icms, aliquota_icms, valor_icms, codigo_material, "
        "codigo_produto, descricao) values (9701041, 970104, 1, 5102, 1, 100, 100, 100, 17, 17, 9701, 'M9701', "
        "'Item 9701041')").arg(kChave);
    const Arquivo antes = geraMaio();
    Arquivo durante;
    {
        fiscaltest::MudancaDeOutraSessao outra(fiscal::database(), QStringLiteral("'5400' \"REG\""), novaSaida);
        durante = geraMaio();
        EXPECT_TRUE(outra.feita());
    }
    const Arquivo depois = geraMaio();
    fiscaltest::adminExec(QStringLiteral("delete from tresk_nfe.item_nota where id_nota_fiscal = 970104;"
                                         "delete from tresk_nfe.nota_fiscal where id_nota_fiscal = 970104"));

    EXPECT_EQ(durante.linhas, antes.linhas);
    EXPECT_EQ(durante.bytes, antes.bytes);
    // Each exit line followed by its item, the new one first.
    const auto itemDe = [&](const QString& documento) {
        for (qsizetype i = 0; i + 1 < depois.linhas.size(); ++i)
            if (depois.linhas[i].startsWith(QStringLiteral("5400|")) && depois.linhas[i].contains(u'|' + documento + u'|'))
                return depois.linhas[i + 1];
        return QString();
    };
    EXPECT_EQ(itemDe(QStringLiteral("970104")), QStringLiteral("5440|5102|999701|1,00|100,00|100,00|17,00|17,00"));
    EXPECT_EQ(itemDe(QStringLiteral("970101")), QStringLiteral("5440|5102|999701|2,35|210,00|210,00|17,00|35,70"));
    EXPECT_EQ(itemDe(QStringLiteral("970102")), QStringLiteral("5440|7101|PRD-9702|1,00|300,00|0,00|0,00|0,00"));
    EXPECT_TRUE(depois.linhas.contains(QStringLiteral("9900|5440|3")));
}

// Rows of the report's keys (here key 8, which the run leaves alone) make the run ask; Yes shows
// the report, No does not.
TEST_F(Pgvat, InconsistencyQuestion)
{
    fiscal::database().exec(QStringLiteral("insert into tresk.clausula_in (chave, numero) values (8, 9701)"));
    int mostrou = 0;
    int linhas = 0;
    auto anterior = fiscal::TF_ExportacaoPGVAT::visualizaInconsistencias;
    fiscal::TF_ExportacaoPGVAT::visualizaInconsistencias = [&](fiscal::TF_ExportacaoPGVAT&, db::Query& q) {
        ++mostrou;
        linhas = q.recordCount();
    };
    for (dialogs::Button resposta : {dialogs::No, dialogs::Yes}) {
        dialogs::RecordingService dialogs;
        dialogs.answers = {resposta};
        fiscal::TF_ExportacaoPGVAT w(nullptr, 971, 97101, QDate(2027, 5, 1), QDate(2027, 5, 31),
                                     m_dir.filePath(QStringLiteral("PGVAT.txt")));
        w.ExecutaEventoImprimeFilho();
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[0].text,
                  QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"));
        EXPECT_EQ(dialogs.shown[0].buttons, dialogs::Yes | dialogs::No);
        EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Processamento Concluído!"));
    }
    fiscal::TF_ExportacaoPGVAT::visualizaInconsistencias = anterior;
    EXPECT_EQ(mostrou, 1);
    EXPECT_EQ(linhas, 1);
    fiscal::LimpaClausulaIn(8);
}

} // namespace
