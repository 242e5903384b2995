#include "Bloco0Fixture.h"
#include "DataModule.h"
#include "Gui.h"
#include "Startup.h"
#include "dialogs/Dialogs.h"
#include "efd/current/ExportacaoEFD318.h"
#include "forms/Preview.h"
#include "report/Report.h"
#include "GlobalRoutines.h"
#include "TestDatabase.h"
#include "efd/current/Inconsistencias019.h"
#include "efd/current/Run019.h"
#include "ie/InscricaoEstadual.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <stdexcept>

// Readable failures: lines and lists of lines as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

namespace {

using fiscaltest::TestDatabase;

QString line(const QStringList& fields)
{
    return u'|' + fields.join(u'|') + u'|';
}

// One generation on a connection of its own, and what the session kept of it.
struct Geracao {
    QStringList linhas;
    QByteArray bytes;
    std::unique_ptr<db::Connection> conn;

    QStringList registros(const QStringList& codes) const
    {
        QStringList out;
        for (const QString& l : linhas)
            for (const QString& c : codes)
                if (l.startsWith(u'|' + c + u'|'))
                    out << l;
        return out;
    }
    QStringList registros(const QString& code) const { return registros(QStringList{code}); }
    // Block 0 as written: from 0000 to 0990.
    QStringList bloco0() const
    {
        QStringList out;
        for (const QString& l : linhas) {
            if (!l.startsWith(QLatin1String("|0")))
                break;
            out << l;
        }
        return out;
    }
    // The 9900 count of a record type, 0 when it has no 9900 line.
    int contagem(const QString& code) const
    {
        for (const QString& l : linhas)
            if (l.startsWith(QStringLiteral("|9900|") + code + u'|'))
                return l.section(u'|', 3, 3).toInt();
        return 0;
    }
    QList<double> chave(int chave) const
    {
        const db::Result r
            = conn->exec(QStringLiteral("select numero from tresk.clausula_in where chave = :c order by numero"),
                         {{QStringLiteral("c"), chave}});
        QList<double> out;
        for (int i = 0; i < r.rows(); ++i)
            out << r.text(i, 0).toDouble();
        return out;
    }
};

class Bloco0Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { prepara(); }
    // The demo month's period and the fixture, once for every suite of this program.
    static void prepara()
    {
        static bool pronto = false;
        if (pronto || !TestDatabase::available())
            return;
        pronto = true;
        // Company 3 (Dourados/MS), March 2025: the hand-made month of the demo.
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "data_final, atividade_preponderante, nome_contador, cpf_contador, crc_contador) values "
            "(931, 3, 'P', 2025, 3, date '2025-03-01', date '2025-03-31', 2, 'MARCOS VINICIUS DE ALMEIDA', "
            "'38461729013', '1MS012345/O-8')"));
        fiscaltest::adminExec(QString::fromUtf8(kBloco0Fixture));
    }
    void SetUp() override { FISCAL_REQUIRE_DB(); }
    void TearDown() override
    {
        if (TestDatabase::available())
            validarInscricao(1);
    }

    static void validarInscricao(int valor)
    {
        fiscaltest::adminExec(
            QStringLiteral("update tresk.config_tresk set validar_inscricao_estadual = %1").arg(valor));
    }

    Geracao gera(int empresa, int idApuracao, const QDate& d1, const QDate& d2)
    {
        Geracao g;
        g.conn = TestDatabase::instance().connect();
        const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(idApuracao));
        efd::Run019(*g.conn, empresa, idApuracao, d1, d2, path, {}).execute();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        g.bytes = f.readAll();
        const QString text = QString::fromLatin1(g.bytes); // Windows-1252: the accents used are Latin-1
        g.linhas = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        return g;
    }
    Geracao demo() { return gera(3, 931, QDate(2025, 3, 1), QDate(2025, 3, 31)); }
    Geracao fixture() { return gera(60, 960, QDate(2025, 3, 1), QDate(2025, 3, 31)); }

    QTemporaryDir dir;
};

// The participants of the hand-made month: every not-cancelled entry and exit of records C100,
// C500 and D100 but the NFC-e, each participant once, in code order.
QStringList participantesDemo()
{
    return {
        line({"0150", "101", "Atacadista Paulista de Cereais S.A.", "01058", "61234508000149", "", "112457891030",
              "3550308", "", "Rua Bresser", "1200", "", "Brás"}),
        line({"0150", "103", "Cooperativa Agroindustrial Norte do Paraná", "01058", "73456720000130", "", "9041236504",
              "4113700", "", "Avenida Higienópolis", "80", "", "Centro"}),
        line({"0150", "108", "Arrozeira Pantaneira Ltda", "01058", "58901275000186", "", "284123765", "5003207", "",
              "Rua Delamare", "42", "", "Centro"}),
        line({"0150", "109", "Transportadora Serra de Maracaju Ltda", "01058", "69012386000158", "", "284567132",
              "5002704", "", "Avenida Ceará", "2010", "", "Jardim dos Estados"}),
        line({"0150", "110", "Distribuidora de Energia do Centro-Oeste S.A.", "01058", "15023497000130", "",
              "283982152", "5002704", "", "Avenida Afonso Pena", "3000", "", "Amambaí"}),
        line({"0150", "201", "Supermercado Bom Preço de Dourados Ltda", "01058", "37245619000176", "", "283671246",
              "5003702", "", "Rua Marcelino Pires", "1801", "", "Centro"}),
        line({"0150", "203", "Rede Paulistana de Supermercados S.A.", "01058", "59467831000110", "", "111632547782",
              "3550308", "", "Avenida Paulista", "2200", "", "Bela Vista"}),
        line({"0150", "204", "Empório Curitibano Ltda", "01058", "60578942000183", "", "1023654705", "4106902", "",
              "Rua XV de Novembro", "640", "", "Centro"}),
        // a natural person: CPF, no registration
        line({"0150", "304", "Carlos Eduardo Lima", "01058", "", "45678901249", "", "3304557", "", "Avenida Rio Branco",
              "12", "", "Centro"}),
    };
}

TEST_F(Bloco0Test, HandMadeMonthBlock0)
{
    const Geracao g = demo();
    QStringList esperado{
        line({"0000", "019", "0", "01032025", "31032025", "COMERCIAL PANTANEIRA DE ALIMENTOS LTDA", "27486319000206",
              "", "MS", "285196049", "5003702", "3041187", "", "A", "1"}),
        line({"0001", "0"}),
        line({"0005", "PANTANEIRA DOURADOS", "79801015", "RUA JOAQUIM TEIXEIRA ALVES", "1555", "", "CENTRO",
              "6734217720", "", "dourados@pantaneira.com.br"}),
        // the ST sale 3004 to Paraná, with the branch's substitute registration there
        line({"0015", "PR", "9069823154"}),
        // the e-mail of the entity whose document is the accountant's CPF
        line({"0100", "MARCOS VINICIUS DE ALMEIDA", "38461729013", "1MS012345O8", "", "", "", "", "", "", "", "",
              "escritorio@almeidacontabil.com.br", "5003702"}),
    };
    esperado << participantesDemo();
    esperado << QStringList{
        line({"0190", "PC", "Pacote"}),
        line({"0190", "RS", "Resma"}),
        line({"0190", "SV", "Serviço"}),
        line({"0190", "UN", "Unidade"}),
        // 10060 is only on the voided NF-e 506 and the NFC-e, which declare no items
        line({"0200", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "7891234500019", "", "PC", "04", "10063021", "", "10", "",
              "17,00", ""}),
        line({"0200", "10020", "FEIJAO CARIOCA PANTANAL 1KG", "7891234500026", "", "PC", "04", "07133319", "", "07", "",
              "17,00", ""}),
        line({"0205", "FEIJAO CARIOCA TIPO 1 1KG", "10012024", "12032025", ""}),
        line({"0200", "10030", "OLEO DE SOJA 900ML", "7891234500033", "", "UN", "04", "15079011", "", "15", "", "17,00",
              ""}),
        line({"0200", "10040", "CAFE TORRADO E MOIDO 500G", "7891234500040", "", "PC", "04", "09012100", "", "09", "",
              "17,00", ""}),
        line({"0200", "10050", "ACUCAR CRISTAL 2KG", "7891234500057", "", "PC", "04", "17019900", "", "17", "", "17,00",
              ""}),
        line({"0200", "10070", "REFRIGERANTE COLA 2L", "7891234500071", "", "UN", "04", "22021000", "", "22", "",
              "17,00", "0300700"}),
        line({"0200", "90010", "MONTAGEM DE GONDOLAS", "", "", "SV", "04", "00000000", "", "00", "", "0,00", ""}),
        line({"0200", "M2001", "Papel sulfite A4 75 g", "", "", "RS", "07", "48025610", "", "48", "", "17,00", ""}),
        line({"0400", "1102", "Compra para comercialização"}),
        line({"0400", "1202", "Devolução de venda de mercadoria adquirida ou recebida de terceiros"}),
        line({"0400", "2102", "Compra para comercialização"}),
        line({"0400", "2556", "Compra de material para uso ou consumo"}),
        line({"0400", "5102", "Venda de mercadoria adquirida ou recebida de terceiros"}),
        line({"0400", "5202", "Devolução de compra para comercialização"}),
        line({"0400", "5933", "Prestação de serviço tributado pelo ISSQN"}),
        line({"0400", "6102", "Venda de mercadoria adquirida ou recebida de terceiros"}),
        line({"0400", "6108", "Venda de mercadoria adquirida ou recebida de terceiros, destinada a não contribuinte"}),
        line({"0400", "6403",
              "Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao "
              "regime de substituição tributária, na condição de contribuinte substituto"}),
        line({"0450", "003001", "Pedido 8812 do cliente."}),
        line({"0450", "003009", "Devolução parcial da NF 7731 por avaria."}),
        line({"0450", "003104", "Devolução referente à NF 501."}),
        // the book observation of the use-and-consumption purchase 3102
        line({"0460", "031021", "Dif. Aliquota no vr de R$ 25,00 referente a NF 45120 - material de uso e consumo."}),
    };
    esperado << line({"0990", QString::number(esperado.size() + 1)});
    EXPECT_EQ(g.bloco0().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());

    struct Contagem {
        const char* code;
        int n;
    } contagens[] = {{"0000", 1}, {"0001", 1}, {"0002", 0}, {"0005", 1}, {"0015", 1}, {"0100", 1}, {"0150", 9},
                     {"0190", 4}, {"0200", 8}, {"0205", 1}, {"0220", 0}, {"0300", 0}, {"0305", 0}, {"0400", 10},
                     {"0450", 3}, {"0460", 1}, {"0500", 0}, {"0600", 0}, {"0990", 1}};
    for (const Contagem& c : contagens)
        EXPECT_EQ(g.contagem(QString::fromLatin1(c.code)), c.n) << c.code;

    // Valid registrations everywhere, no point-of-sale or DIFAL gaps: nothing to report.
    EXPECT_TRUE(g.chave(7).isEmpty());
    EXPECT_FALSE(efd::temInconsistencias(*g.conn, 3, QDate(2025, 3, 1), QDate(2025, 3, 31)));
}

// Two generations in two sessions keep their registration tables and keys apart.
TEST_F(Bloco0Test, TheRegistrationTablesArePrivateToTheSession)
{
    validarInscricao(1);
    const Geracao a = demo();
    const Geracao b = fixture();
    const auto conta = [](const Geracao& g, const char* tabela) {
        return g.conn->selectValue(QStringLiteral("select count(*) from tresk_nfe.") + QLatin1String(tabela)).toInt();
    };
    EXPECT_EQ(conta(a, "temp_inscricao_estadual_0150"), 9);
    EXPECT_EQ(conta(a, "temp_inscricao_estadual_0015"), 1);
    EXPECT_EQ(conta(b, "temp_inscricao_estadual_0150"), 7);
    EXPECT_TRUE(a.chave(7).isEmpty());
    EXPECT_EQ(b.chave(7).size(), 3);
    auto outra = TestDatabase::instance().connect();
    EXPECT_EQ(outra->selectValue(QStringLiteral("select count(*) from tresk_nfe.temp_inscricao_estadual_0150")).toInt(),
              0);
}

TEST_F(Bloco0Test, FixtureRegistrationsAreValidOrNotAsIntended)
{
    // The fixture's registrations against the state rules themselves.
    struct Caso {
        const char* ie;
        const char* uf;
        int esperado;
    } casos[] = {{"999", "SP", 1},          {"123", "SP", 1},        {"000", "SP", 1},       {"456", "SP", 1},
                 {"112457891030", "SP", 0}, {"032141840", "PE", 0},  {"123456797", "PE", 0}, {"777", "PE", 1},
                 {"287770010", "MS", 0},    {"9069823154", "PR", 0}, {"9051234755", "PR", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(ie::consisteInscricaoEstadual(c.ie, c.uf), c.esperado) << c.ie << ' ' << c.uf;
}

// The registration check: with the setting 1 a rejected document registration gives way to
// the participant's own, in Pernambuco the own one always wins, and a participant whose own
// registration is rejected too is listed under key 7 (once per check). With 0 the documents'
// registrations stand.
TEST_F(Bloco0Test, RegistrationCheckBySetting)
{
    const auto participante = [](const char* cod, const char* nome, const char* cnpj, const QString& ie,
                                 const char* mun, const char* end, const char* num, const char* bairro) {
        return line({"0150", cod, nome, "01058", cnpj, "", ie, mun, "", end, num, "", bairro});
    };
    const auto linhas = [&](const QString& ie9001, const QString& ie9002, const QString& ie9003,
                            const QString& ie9004) {
        return QStringList{
            // the supplier of the asset's entry of January
            participante("108", "Arrozeira Pantaneira Ltda", "58901275000186", "284123765", "5003207", "Rua Delamare",
                         "42", "Centro"),
            participante("9001", "Fornecedor Rejeitado Ltda", "11222333000181", ie9001, "3550308", "Rua A", "1",
                         "Bela Vista"),
            participante("9002", "Fornecedor Corrigido Ltda", "22333444000181", ie9002, "3550308", "Rua B", "2",
                         "Bela Vista"),
            participante("9003", "Distribuidora Recife Ltda", "33444555000181", ie9003, "", "Rua C", "3", "Boa Vista"),
            participante("9004", "Comercial Olinda Ltda", "44555666000181", ie9004, "", "Rua D", "4", "Carmo"),
            participante("9005", "Atacado Campo Grande Ltda", "55666777000181", "287770010", "5002704", "Rua E", "5",
                         "Centro"),
            // exempt: no registration to write, whatever the setting
            participante("9006", "Mercearia Goiana Ltda", "66777888000181", "", "", "Rua F", "6", "Setor Central"),
        };
    };

    validarInscricao(1);
    {
        const Geracao g = fixture();
        EXPECT_EQ(g.registros(QStringLiteral("0150")), linhas("999", "112457891030", "032141840", "777"));
        // the substitute registration in São Paulo is rejected, and so is 9001's own
        EXPECT_EQ(g.registros(QStringLiteral("0015")), QStringList{line({"0015", "SP", "999"})});
        EXPECT_EQ(g.chave(7), (QList<double>{9001, 9001, 9004}));
        EXPECT_EQ(g.contagem(QStringLiteral("0150")), 7);
    }
    validarInscricao(0);
    {
        const Geracao g = fixture();
        EXPECT_EQ(g.registros(QStringLiteral("0150")), linhas("123", "456", "123456797", "123456797"));
        EXPECT_EQ(g.registros(QStringLiteral("0015")), QStringList{line({"0015", "SP", "000"})});
        EXPECT_TRUE(g.chave(7).isEmpty());
    }
    // A Null setting does not switch the check on.
    fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set validar_inscricao_estadual = null"));
    EXPECT_EQ(fixture().registros(QStringLiteral("0015")), QStringList{line({"0015", "SP", "000"})});
}

// The inconsistency report lists the run's keys: a participant rejected twice appears once.
TEST_F(Bloco0Test, InconsistencyReport)
{
    validarInscricao(1);
    const Geracao g = fixture();
    EXPECT_EQ(g.chave(12), QList<double>{96015});
    EXPECT_EQ(g.chave(16), QList<double>{96007});
    ASSERT_TRUE(efd::temInconsistencias(*g.conn, 60, QDate(2025, 3, 1), QDate(2025, 3, 31)));

    auto q = efd::abreInconsistencias(*g.conn, 60, QDate(2025, 3, 1), QDate(2025, 3, 31));
    QStringList rows;
    for (q->first(); !q->eof(); q->next()) {
        QStringList r;
        for (const char* c : {"Relatorio", "coluna_codigo", "coluna_nome", "coluna_detalhe", "Coluna_UF", "codigo",
                              "nome", "rg_inscricao", "uf", "contador"})
            r << (*q)[QString::fromLatin1(c)].asString();
        rows << r.join(u'|');
    }
    const QStringList esperado{
        "Inconsistências Inscrição Estadual|Código|Nome|Inscrição|UF|9001|Fornecedor Rejeitado Ltda|999|SP|1",
        "Inconsistências Inscrição Estadual|Código|Nome|Inscrição|UF|9004|Comercial Olinda Ltda|777|PE|1",
        "Notas de Entrada com Diferencial de Alíquota aonde na Categoria não está Parametrizado o Código de Ajuste|"
        "Nota Entrada|Serie Nota|Categoria Entrada| |7007|1|1| |1",
        "Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF|Número Nota Saída|"
        "Serie Nota | | |77|E1| | |1",
    };
    EXPECT_EQ(rows.join(u'\n').toStdString(), esperado.join(u'\n').toStdString());

    // The keys are the session's: another connection has nothing to report.
    auto outra = TestDatabase::instance().connect();
    EXPECT_FALSE(efd::temInconsistencias(*outra, 60, QDate(2025, 3, 1), QDate(2025, 3, 31)));
}

// Units, items with their former descriptions and unit conversions, and the operation natures.
TEST_F(Bloco0Test, UnitsItemsAndConversions)
{
    const Geracao g = fixture();
    EXPECT_EQ(g.registros(QStringLiteral("0190")),
              (QStringList{line({"0190", "CX", "Caixa"}), line({"0190", "FD", "Fardo"}), line({"0190", "PC", "Pacote"}),
                           line({"0190", "RS", "Resma"}), line({"0190", "UN", "Unidade"})}));

    const auto item = [](const char* cod, const char* descr, const char* barra, const char* unid, const char* tipo,
                         const char* ncm, const char* gen, const char* aliq, const char* cest) {
        return line({"0200", cod, descr, barra, "", unid, tipo, ncm, "", gen, "", aliq, cest});
    };
    const QString boxArroz = line({"0220", "CX", "1", ""}); // a unit of the documents without a factor
    const QString fardoArroz = line({"0220", "FD", "6", "7891234500095"});
    const QStringList esperado{
        item("10010", "ARROZ TIPO 1 PANTANAL 5KG", "7891234500019", "PC", "04", "10063021", "10", "17,00", ""),
        boxArroz,
        fardoArroz,
        // a product that is not the material's main one is described by the main one
        item("10011", "ARROZ TIPO 1 PANTANAL 5KG", "7891234500019", "PC", "04", "10063021", "10", "17,00", ""),
        boxArroz,
        fardoArroz,
        item("10020", "FEIJAO CARIOCA PANTANAL 1KG", "7891234500026", "PC", "04", "07133319", "07", "17,00", ""),
        line({"0205", "FEIJAO CARIOCA TIPO 1 1KG", "10012024", "12032025", ""}),
        item("10030", "OLEO DE SOJA 900ML", "7891234500033", "UN", "04", "15079011", "15", "17,00", ""),
        line({"0220", "CX", "20", "7891234500033"}),
        item("10040", "CAFE TORRADO E MOIDO 500G", "7891234500040", "PC", "04", "09012100", "09", "17,00", ""),
        item("10050", "ACUCAR CRISTAL 2KG", "7891234500057", "PC", "04", "17019900", "17", "17,00", ""),
        // the fiscal-printer coupon declares its items
        item("10060", "BISCOITO RECHEADO CHOCOLATE 140G", "7891234500064", "UN", "04", "19053100", "19", "17,00", ""),
        item("10070", "REFRIGERANTE COLA 2L", "7891234500071", "UN", "04", "22021000", "22", "17,00", "0300700"),
        // "SEM GTIN" on the document: the product's bar code
        line({"0220", "FD", "6", "7891234500071"}),
        item("10080", "CERVEJA PILSEN LATA 350ML", "7891234500088", "UN", "04", "22030000", "22", "17,00", "0302100"),
        // no NCM anywhere: a product gets "I" + its material, a service none
        item("91010", "PRODUTO SEM NCM", "", "UN", "04", "I9101", "", "17,00", ""),
        item("M2001", "Papel sulfite A4 75 g", "", "RS", "07", "48025610", "48", "17,00", ""),
        // the item of the asset's entry of January
        item("M2003", "Luva de latex para limpeza", "", "UN", "07", "40151900", "40", "17,00", ""),
        item("M9102", "Servico de limpeza", "", "UN", "09", "", "", "0,00", ""),
    };
    EXPECT_EQ(
        g.registros({QStringLiteral("0200"), QStringLiteral("0205"), QStringLiteral("0220")}).join(u'\n').toStdString(),
        esperado.join(u'\n').toStdString());
    EXPECT_EQ(g.contagem(QStringLiteral("0200")), 13);
    EXPECT_EQ(g.contagem(QStringLiteral("0205")), 1);
    EXPECT_EQ(g.contagem(QStringLiteral("0220")), 6);

    EXPECT_EQ(g.registros(QStringLiteral("0400")),
              (QStringList{line({"0400", "1403",
                                 "Compra para comercialização em operação com mercadoria sujeita ao regime "
                                 "de substituição tributária"}),
                           line({"0400", "1556", "Compra de material para uso ou consumo"}),
                           line({"0400", "2102", "Compra para comercialização"}),
                           line({"0400", "2403",
                                 "Compra para comercialização em operação com mercadoria sujeita ao regime "
                                 "de substituição tributária"}),
                           line({"0400", "5102", "Venda de mercadoria adquirida ou recebida de terceiros"}),
                           line({"0400", "5933", "Prestação de serviço tributado pelo ISSQN"})}));
    // the book observation, its line breaks as blanks
    EXPECT_EQ(g.registros(QStringLiteral("0460")), QStringList{line({"0460", "960071", "Linha um  Linha dois"})});
    EXPECT_TRUE(g.registros(QStringLiteral("0450")).isEmpty());
}

// The assets of the period, listed when block G has its summary: a component names its main
// asset; the asset whose only instalment is in February is not listed.
TEST_F(Bloco0Test, AssetsAccountsAndCostCentres)
{
    efd::Run019 probe(*TestDatabase::instance().connect(), 60, 960, QDate(2025, 3, 1), QDate(2025, 3, 31), QString(),
                      {});
    const bool temG110 = probe.hasQuery(QStringLiteral("Q_RegistroG110"));
    const Geracao g = fixture();
    const QStringList bens{
        line({"0300", "BEM-0001", "1", "Empilhadeira elétrica", "", "1.2.03.01", "48"}),
        line({"0305", "CC60", "Movimentação de cargas no depósito", "120"}),
        line({"0300", "BEM-0002", "2", "Bateria da empilhadeira", "BEM-0001", "1.2.03.01", "48"}),
        line({"0305", "CC60", ".", "30"}),
    };
    EXPECT_EQ(g.registros({QStringLiteral("0300"), QStringLiteral("0305")}), temG110 ? bens : QStringList());
    EXPECT_EQ(g.registros(QStringLiteral("0500")),
              QStringList{line({"0500", "02012024", "01", "A", "4", "1.2.03.01", "Maquinas e equipamentos"})});
    EXPECT_EQ(g.registros(QStringLiteral("0600")),
              QStringList{line({"0600", "01022024", "CC60", "Centro de custo da fábrica"})});

    // 0000 0001 0005 0015 0100, then the tables
    const int linhas = 5 + 7 + 5 + 13 + 1 + 6 + (temG110 ? 4 : 0) + 6 + 1 + 1 + 1;
    EXPECT_EQ(g.bloco0().size(), linhas + 1);
    EXPECT_EQ(g.bloco0().last(), line({"0990", QString::number(linhas + 1)}));
    EXPECT_EQ(g.contagem(QStringLiteral("0300")), temG110 ? 2 : 0);
    EXPECT_EQ(g.contagem(QStringLiteral("0305")), temG110 ? 2 : 0);
}

TEST_F(Bloco0Test, AuditEntries)
{
    auto conn = TestDatabase::instance().connect();
    const auto linhasLog = [&] {
        return conn->selectValue(QStringLiteral("select count(*) from tresk.log_tresk where form = 'F_ExportacaoEFD'"))
            .toInt();
    };
    const QString texto
        = efd::logProcessamentoInventario(3, QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("31/03/2025"), 1);
    EXPECT_EQ(texto,
              QStringLiteral(" Empresa: 3 Período: 01/03/2025 a 31/03/2025 Data Base: 31/03/2025 Opção de Inclusão: "
                             "Último Processamento"));
    EXPECT_EQ(efd::logK235NaoLocalizado("01032025", "31032025", "3", "10010", "12,5", "OP-7", "1"),
              QStringLiteral("Q_RegistroK235_DESOSSA - Não localizado ;01032025;31032025;3;10010;12,5; OP-7; 1"));

    // The installation's setting 1 keeps the log off; 0 switches it on for windows that log.
    fiscal::LogAuditoriaAtivo = true;
    efd::GravaLogAuditoria(*conn, texto);
    EXPECT_EQ(linhasLog(), 0);
    fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set ativa_log_auditoria = 0"));
    fiscal::LogAuditoriaAtivo = false;
    efd::GravaLogAuditoria(*conn, texto);
    EXPECT_EQ(linhasLog(), 0);
    fiscal::LogAuditoriaAtivo = true;

    // Inside a transaction the entry commits the pending work with it.
    conn->startTransaction();
    conn->exec(QStringLiteral("insert into tresk.clausula_in (chave, numero) values (77, 1)"));
    efd::GravaLogAuditoria(*conn, texto);
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(linhasLog(), 1);
    EXPECT_EQ(conn->selectValue(QStringLiteral("select action || '/' || observacao from tresk.log_tresk "
                                               "where form = 'F_ExportacaoEFD'"))
                  .toString(),
              QStringLiteral("Insert/") + texto);
    EXPECT_EQ(conn->selectValue(QStringLiteral("select count(*) from tresk.clausula_in where chave = 77")).toInt(), 1);
    fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set ativa_log_auditoria = 1"));
    fiscal::LogAuditoriaAtivo = false;
}

// Each case of the registration choice: which registration is written and whether the entity is
// listed under key 7. Entities of the fixture: 9001 own "999" (rejected), 9002 own valid, 9003
// (PE) own 032141840, 9004 (PE) own "777" (rejected), 9006 exempt.
TEST_F(Bloco0Test, RegistrationChoiceCases)
{
    auto conn = TestDatabase::instance().connect();
    efd::Run019 run(*conn, 60, 960, QDate(2025, 3, 1), QDate(2025, 3, 31), QString(), {});
    struct Caso {
        QVariant validar;
        const char* tipo;
        const char* origem;
        const char* uf;
        const char* ie;
        int entidade;
        const char* escrita;
        bool listada;
        const char* porque;
    } casos[] = {
        {1, "F", "EN", "SP", "123", 9001, "123", false, "a natural person is not checked"},
        {1, "J", "FE", "SP", "123", 9001, "123", false, "a producer's note is not checked"},
        {0, "J", "EN", "SP", "123", 9001, "123", false, "the check is off"},
        {QVariant(), "J", "EN", "SP", "123", 9001, "123", false, "a Null setting is off"},
        {2, "J", "EN", "SP", "123", 9001, "123", false, "only 1 switches it on"},
        {1, "J", "EN", "SP", "112457891030", 9001, "112457891030", false, "accepted outside PE: the document's"},
        {1, "J", "EN", "SP", "ISENTO", 9001, "ISENTO", false, "ISENTO passes the check"},
        {1, "J", "EN", "SP", "123", 9002, "112457891030", false, "rejected: the entity's own, valid"},
        {1, "J", "EN", "SP", "123", 9001, "999", true, "rejected, and the own rejected too"},
        {1, "J", "EN", "PE", "032141840", 9003, "032141840", false, "PE: the own equals the document's"},
        {1, "J", "EN", "PE", "123456797", 9003, "032141840", false, "PE: the own wins"},
        {1, "J", "EN", "PE", "123456797", 9004, "777", true, "PE: the own wins, and is rejected"},
        {1, "J", "EN", "GO", "", 9006, "", false, "exempt: nothing to write, nothing to report"},
    };
    for (const Caso& c : casos) {
        fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set validar_inscricao_estadual = ")
                              + (c.validar.isNull() ? QStringLiteral("null") : c.validar.toString()));
        conn->exec(QStringLiteral("delete from tresk.clausula_in where chave = 7"));
        const QString escrita = efd::escolheInscricaoEstadual(run, QString::fromLatin1(c.tipo),
                                                              QString::fromLatin1(c.origem), QString::fromLatin1(c.uf),
                                                              QString::fromLatin1(c.ie), c.entidade);
        EXPECT_EQ(escrita.trimmed(), QString::fromLatin1(c.escrita)) << c.porque;
        const QVariant chave7 = conn->selectValue(
            QStringLiteral("select string_agg(caracter || numero, ',') from tresk.clausula_in where chave = 7"));
        EXPECT_EQ(chave7.toString(), c.listada ? QStringLiteral("I%1").arg(c.entidade) : QString()) << c.porque;
    }
}

// The accountant of the period with an office: the office's CNPJ, address and e-mail, the
// city of its postal code.
TEST_F(Bloco0Test, AccountantWithOffice)
{
    const Geracao g = fixture();
    EXPECT_EQ(g.registros(QStringLiteral("0100")),
              QStringList{line({"0100", "CONTADORA FIXA", "00000000001", "1", "31827465000144", "79040000",
                                "Rua Antônio Maria Coelho", "1870", "", "Jardim dos Estados", "6733842210", "",
                                "escritorio@almeidacontabil.com.br", "5002704"})});
}

// The same data give the same bytes, whatever order the table scans meet the rows in.
TEST_F(Bloco0Test, SameBytesWhateverTheRowOrder)
{
    validarInscricao(1);
    const QByteArray antes = fixture().bytes;
    ASSERT_FALSE(antes.isEmpty());
    // An update writes a new row version at the end: the scans then meet these rows last.
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.nota_fiscal set serie = serie where id_nota_fiscal in (96001, 96003, 96005, 96011);"
        "update tresk_nfe.item_nota set ncm = ncm where id_nota_fiscal in (96001, 96003, 96005, 96011);"
        "update tresk_mat.nota_entrada set serie = serie where sequencial_nota_entrada in (96001, 96005);"
        "update tresk_ven.entidade set nome = nome where id_entidade in (9001, 9003, 108);"
        "update tresk_fis.substituto_tributario set uf = uf;"
        "update tresk_fis.bem set descricao = descricao where id_bem = 9601;"
        "update tresk_fis.conta_corrente_ciap set valor = valor where id_conta_corrente_ciap = 96011;"
        "update tresk_mat.conversao_unidade set fator_conversao = fator_conversao;"
        "analyze tresk_nfe.nota_fiscal; analyze tresk_nfe.item_nota"));
    EXPECT_EQ(fixture().bytes, antes);
}

// Fields of the file's records that name a participant, an item or a unit (REG is field 1).
struct Referencia {
    const char* registro;
    std::initializer_list<int> campos;
};
const Referencia kParticipantes[] = {{"C100", {4}}, {"C113", {4}}, {"C160", {2}}, {"C500", {4}}, {"D100", {4}},
                                     {"D130", {2, 3}}, {"D500", {4}}, {"E113", {2}}, {"G130", {3}}, {"H010", {8}},
                                     {"K200", {6}}, {"1110", {2}}, {"1601", {2, 3}}};
const Referencia kItens[] = {{"C170", {3}}, {"C197", {4}}, {"C470", {2}}, {"C510", {3}}, {"D197", {4}},
                             {"D510", {3}}, {"E113", {9}}, {"G140", {3}}, {"H010", {2}}, {"K200", {3}},
                             {"K220", {3, 4}}, {"K230", {5}}, {"K235", {3}}, {"K250", {3}}, {"K255", {3}},
                             {"1105", {7}}, {"1400", {2}}};
const Referencia kUnidades[] = {{"0200", {6}}, {"0220", {2}}, {"C170", {6}}, {"C470", {5}}, {"C510", {6}},
                                {"D510", {6}}, {"G140", {5}}, {"H010", {3}}};

QStringList campos(const QString& l)
{
    return l.mid(1, l.size() - 2).split(u'|');
}

QStringList nomeados(const QStringList& linhas, const Referencia* refs, size_t n)
{
    QSet<QString> out;
    for (const QString& l : linhas) {
        const QStringList f = campos(l);
        for (size_t r = 0; r < n; ++r) {
            if (f.value(0) != QLatin1String(refs[r].registro))
                continue;
            for (int c : refs[r].campos)
                if (!f.value(c - 1).isEmpty())
                    out.insert(f.value(c - 1));
        }
    }
    QStringList l(out.begin(), out.end());
    l.sort();
    return l;
}

QStringList listados(const QStringList& linhas, const char* registro)
{
    QStringList out;
    for (const QString& l : linhas) {
        const QStringList f = campos(l);
        if (f.value(0) == QLatin1String(registro))
            out << f.value(1);
    }
    out.sort();
    return out;
}

// Records 0150, 0190 and 0200 list exactly what the rest of the file names, each once.
TEST_F(Bloco0Test, TablesListExactlyWhatTheFileNames)
{
    validarInscricao(1);
    const auto confere = [](const Geracao& g, const char* mes) {
        EXPECT_EQ(listados(g.linhas, "0150"), nomeados(g.linhas, kParticipantes, std::size(kParticipantes))) << mes;
        EXPECT_EQ(listados(g.linhas, "0190"), nomeados(g.linhas, kUnidades, std::size(kUnidades))) << mes;
    };
    const Geracao mes = demo();
    confere(mes, "demo");
    EXPECT_EQ(listados(mes.linhas, "0200"), nomeados(mes.linhas, kItens, std::size(kItens)));

    // The fixture's coupon of a series no printer has gets no fiscal-printer records (the report
    // lists it), so its item is listed without being named; every named item is listed.
    const Geracao fixo = fixture();
    confere(fixo, "fixture");
    QStringList itens = listados(fixo.linhas, "0200");
    EXPECT_EQ(itens.removeDuplicates(), 0);
    for (const QString& item : nomeados(fixo.linhas, kItens, std::size(kItens)))
        EXPECT_TRUE(itens.contains(item)) << item.toStdString();
}

// The end of a generation through the window: the question when the report has rows, the
// report in the preview on Yes, and a failing preview told as such with the file left whole.
class Bloco0JanelaTest : public Bloco0Test {
protected:
    void SetUp() override
    {
        Bloco0Test::SetUp();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
        visualizaOriginal = efd::visualizaInconsistencias;
    }
    void TearDown() override
    {
        efd::visualizaInconsistencias = visualizaOriginal;
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
        Bloco0Test::TearDown();
    }
    // Runs "&Gerar Arquivo" of the window for a period; the file's path.
    QString geraPelaJanela(int empresa, int idApuracao)
    {
        const QString path = dir.filePath(QStringLiteral("janela-%1.txt").arg(idApuracao));
        fiscal::TF_ExportacaoEFD318 w(nullptr, empresa, idApuracao, 0, QDate(2025, 3, 1), QDate(2025, 3, 31), path, {});
        w.FormShow();
        w.ExecutaEventoImprimeFilho();
        return path;
    }
    static QString pergunta()
    {
        return QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
    }

    PGconn* host = nullptr;
    std::function<void(report::Report&, QWidget*)> visualizaOriginal;
};

TEST_F(Bloco0JanelaTest, CleanMonthShowsNoQuestion)
{
    dialogs::RecordingService dialogs;
    bool mostrado = false;
    efd::visualizaInconsistencias = [&](report::Report&, QWidget*) { mostrado = true; };
    geraPelaJanela(3, 931);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    EXPECT_FALSE(mostrado);
}

// The report of the fixture month: a group per section with its captions, its rows and its
// count; the rejected participants are there, the exempt one is not.
TEST_F(Bloco0JanelaTest, YesShowsTheReportInThePreview)
{
    validarInscricao(1);
    dialogs::RecordingService dialogs;
    QStringList textos;
    efd::visualizaInconsistencias = [&](report::Report& r, QWidget* owner) {
        EXPECT_EQ(r.objectName, QStringLiteral("RB_Inscricao"));
        EXPECT_NE(owner, nullptr);
        for (const report::Page& page : r.generate().pages)
            for (const report::PageItem& item : page.items)
                if (item.kind == report::PageItem::Kind::Text && !item.text.trimmed().isEmpty())
                    textos << item.text.trimmed();
    };
    geraPelaJanela(60, 960);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, pergunta());
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::Kind::Information);
    EXPECT_EQ(dialogs.shown[0].buttons, dialogs::Yes | dialogs::No);
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Processamento Concluído!"));

    const QString contagem = QStringLiteral("Numero de inconsistências encontradas:");
    const QStringList esperado{
        QStringLiteral("Inconsistências Inscrição Estadual"), QStringLiteral("Código"), QStringLiteral("Nome"),
        QStringLiteral("Inscrição"), QStringLiteral("UF"),
        QStringLiteral("9001"), QStringLiteral("Fornecedor Rejeitado Ltda"), QStringLiteral("999"), QStringLiteral("SP"),
        QStringLiteral("9004"), QStringLiteral("Comercial Olinda Ltda"), QStringLiteral("777"), QStringLiteral("PE"),
        contagem, QStringLiteral("2"),
        QStringLiteral("Notas de Entrada com Diferencial de Alíquota aonde na Categoria não está Parametrizado o "
                       "Código de Ajuste"),
        QStringLiteral("Nota Entrada"), QStringLiteral("Serie Nota"), QStringLiteral("Categoria Entrada"),
        QStringLiteral("7007"), QStringLiteral("1"), QStringLiteral("1"),
        contagem, QStringLiteral("1"),
        QStringLiteral("Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF"),
        QStringLiteral("Número Nota Saída"), QStringLiteral("Serie Nota"),
        QStringLiteral("77"), QStringLiteral("E1"),
        contagem, QStringLiteral("1"),
    };
    EXPECT_EQ(textos.join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
    EXPECT_FALSE(textos.contains(QStringLiteral("Mercearia Goiana Ltda")));
}

TEST_F(Bloco0JanelaTest, ThePreviewWindowOpensAndIsReleased)
{
    validarInscricao(1);
    dialogs::RecordingService dialogs;
    bool visto = false;
    fiscaltest::whenModalShown([&](QWidget* w) { visto = w == fiscal::F_Preview && w != nullptr; });
    geraPelaJanela(60, 960);
    EXPECT_TRUE(visto);
    EXPECT_EQ(fiscal::F_Preview, nullptr);
    EXPECT_EQ(dialogs.texts(), (QStringList{pergunta(), QStringLiteral("Processamento Concluído!")}));
}

TEST_F(Bloco0JanelaTest, NoShowsNothingFurther)
{
    validarInscricao(1);
    dialogs::RecordingService dialogs;
    dialogs.answers = {dialogs::No};
    bool mostrado = false;
    efd::visualizaInconsistencias = [&](report::Report&, QWidget*) { mostrado = true; };
    geraPelaJanela(60, 960);
    EXPECT_FALSE(mostrado);
    EXPECT_EQ(dialogs.texts(), (QStringList{pergunta(), QStringLiteral("Processamento Concluído!")}));
}

// The file is complete before the report is offered: a failing preview is the report's
// failure, not the generation's.
TEST_F(Bloco0JanelaTest, PreviewFailureLeavesTheFileAndIsToldAsSuch)
{
    validarInscricao(1);
    const QByteArray esperado = fixture().bytes;
    dialogs::RecordingService dialogs;
    efd::visualizaInconsistencias = [](report::Report&, QWidget*) {
        throw std::runtime_error("impressora indisponível");
    };
    const QString path = geraPelaJanela(60, 960);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].text, pergunta());
    EXPECT_EQ(dialogs.shown[1].kind, dialogs::Kind::Error);
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("O arquivo foi gerado, mas o relatório de inconsistências não "
                                                    "pôde ser exibido.\nimpressora indisponível"));
    EXPECT_EQ(dialogs.shown[2].text, QStringLiteral("Processamento Concluído!"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), esperado);
}

} // namespace
