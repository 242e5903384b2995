#include "DataModule.h"
#include "GlobalRoutines.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/first/ExportacaoEFD004.h"
#include "efd/first/Inventario004.h"
#include "efd/first/Run004.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

using fiscaltest::TestDatabase;

QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

QString code(const QString& l) { return l.section(u'|', 1, 1); }

QStringList linesOf(const QStringList& file, const QString& c)
{
    QStringList r;
    for (const QString& l : file)
        if (code(l) == c)
            r << l;
    return r;
}

// Block 9 against the file itself, and every block closed by its own line count.
void expectFrame(const QStringList& file)
{
    QHash<QString, int> counts;
    for (const QString& l : file)
        ++counts[code(l)];
    QHash<QString, int> declared;
    QStringList order;
    int block9 = 0;
    for (const QString& l : file) {
        if (code(l).startsWith(u'9'))
            ++block9;
        if (code(l) == QLatin1String("9900")) {
            declared.insert(l.section(u'|', 2, 2), l.section(u'|', 3, 3).toInt());
            order << l.section(u'|', 2, 2);
        }
    }
    EXPECT_EQ(declared.size(), counts.size());
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        EXPECT_EQ(declared.value(it.key()), it.value()) << it.key().toStdString();
    // The listed codes in the database's text order, then 9900, 9990 and 9999.
    ASSERT_GE(order.size(), 3);
    EXPECT_EQ(order.mid(order.size() - 3), (QStringList{"9900", "9990", "9999"}));
    QStringList listed = order.mid(0, order.size() - 3);
    QStringList sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listed, sorted);
    ASSERT_GE(file.size(), 2);
    EXPECT_EQ(file.at(file.size() - 2), line({"9990", QString::number(block9)}));
    EXPECT_EQ(file.last(), line({"9999", QString::number(file.size())}));
    int start = 0;
    for (int i = 0; i < file.size(); ++i) {
        const QString c = code(file[i]);
        if (i == 0 || (c.endsWith(QLatin1String("001")) && c != QLatin1String("0001")))
            start = i;
        if (c.endsWith(QLatin1String("990")) && c != QLatin1String("9990")) {
            EXPECT_EQ(file[i], line({c, QString::number(i - start + 1)}));
        }
    }
}

// Company 1 (Campo Grande, profile "A") in March 2011: the accountant of the year, one own
// model "01" sale with one item to a registered firm, and stock of one product and one material.
class First004Test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, "
            "data_final, contador_nome, contador_cpf, contador_crc, end_escritorio_contabil, num_escritorio_contabil, "
            "bairro_escritorio_contabil, fone_escritorio_contabil, cep_escritorio_contabil, cnpj_escritorio_contabil, "
            "email_escritorio_contabil) values (9401, 1, date '2011-01-01', date '2011-12-31', 'MARIA  DA SILVA ', "
            "'123.456.789-09', 'MS-012345/O-1', 'RUA DOM AQUINO', '100', 'CENTRO', '(67) 3321-0000', '79002070', "
            "'12.345.678/0001-95', 'contab@escritorio.com.br'); "
            "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
            "id_modelo_documento_efd, efd_registro0150, efd_registro0190, efd_registro0200, efd_registro0400, "
            "efd_registroc100, efd_registroc170, efd_registroc190) values "
            "(9401, 'VENDA EFD 2011', 1, 1, 1, 1, 1, 1, 1, 1, 1); "
            "insert into tresk_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, endereco, "
            "numero, bairro, id_pais) values (94001, 'MERCADO BOA VISTA LTDA', 'J', '11.222.333/0001-81', '28.123.456-7', "
            "'MS', '79002070', 'RUA 14 DE JULHO', '50', 'CENTRO', 1); "
            "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_ncm, "
            "codigo_familia) values (94001, 'ARROZ TIPO 1 5KG', 'P', 'UN', '10063021', 1), "
            "(94002, 'FEIJAO CARIOCA 1KG', 'M', 'UN', '07133399', 1); "
            "insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, "
            "codigo_unidade_medida) values (94001, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 1, 'UN'); "
            "insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, "
            "quantidade, valor) values (1, 94001, date '2011-02-28', 'I', 10, 180), "
            "(1, 94002, date '2011-02-28', 'I', 4, 30); "
            "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
            "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, "
            "origem, id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest, forma_pagamento, "
            "modalidade_frete, valor_total, total_produtos, valor_desconto, valor_frete, despesas_acessorias, "
            "base_calculo_icms, valor_icms, base_calculo_icms_st, valor_icms_st, valor_ipi, valor_pis, valor_cofins) values "
            "(940001, 1, 1, 0, 1, '1', 501, date '2011-03-05', date '2011-03-06', 'A', 9401, 'A', 94001, 'J', "
            "'11.222.333/0001-81', '28.123.456-7', 'MS', 0, 0, 236, 236, 0, 0, 0, 236, 40.12, 0, 0, 0, 0, 0); "
            "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
            "descricao, ncm, codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, "
            "valor_desconto, cst_icms, base_calculo_icms, aliquota_icms, valor_icms, base_calculo_icms_st, "
            "aliquota_icms_st, valor_icms_st, cst_ipi, base_calculo_ipi, aliquota_ipi, valor_ipi, cst_pis, "
            "base_calculo_pis, aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins) "
            "values (9400011, 940001, 1, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', '10063021', 5102, 'UN', 10, 23.6, 236, 0, "
            "'000', 236, 17, 40.12, 0, 0, 0, '53', 0, 0, 0, '01', 0, 0, 0, '01', 0, 0, 0)"));
    }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
        fiscal::database().exec(QStringLiteral("call pkg_tresk.set_empresa(1)"));
    }
    void TearDown() override
    {
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }

    efd::Opcoes004 opcoes() const
    {
        efd::Opcoes004 o;
        o.empresas = {QStringLiteral("1")};
        o.dataInicial = QDate(2011, 3, 1);
        o.dataFinal = QDate(2011, 3, 31);
        o.dataBase = o.dataFinal;
        o.caminhoArquivo = dir.filePath(QStringLiteral("EFD-03.txt"));
        return o;
    }
    QStringList gera(const efd::Opcoes004& o)
    {
        efd::Run004 run(fiscal::database(), o);
        run.execute();
        return readLines(o.caminhoArquivo);
    }

    PGconn* host = nullptr;
    QTemporaryDir dir;
};

TEST_F(First004Test, WritesTheMonthFieldByField)
{
    dialogs::RecordingService dialogs;
    const QStringList f = gera(opcoes());
    ASSERT_FALSE(f.isEmpty());
    const QStringList bloco0{
        line({"0000", "004", "0", "01032011", "31032011", "COMERCIAL PANTANEIRA DE ALIMENTOS LTDA", "27486319000125", " ",
              "MS", "283479159", "5002704", "10482736", "", "A", "0"}),
        line({"0001", "0"}),
        line({"0005", "PANTANEIRA ALIMENTOS", "79002070", "AVENIDA AFONSO PENA", "2440", "", "CENTRO", "6733214580",
              "6733214581", "fiscal@pantaneira.com.br"}),
        line({"0100", "MARIA DA SILVA", "12345678909", "MS012345O1", "12345678000195", "79002070", "RUA DOM AQUINO", "100",
              "", "CENTRO", "6733210000", "", "contab@escritorio.com.br", "5002704"}),
        line({"0150", "94001", "MERCADO BOA VISTA LTDA", "01058", "11222333000181", "", "281234567", "5002704", "",
              "RUA 14 DE JULHO", "50", "", "CENTRO"}),
        line({"0190", "UN", "Unidade"}),
        // A product of type "P" is listed by its own code, as C170 and H010 carry it.
        line({"0200", "ARZ5", "ARROZ TIPO 1 5KG", "", "", "UN", "04", "10063021", "", "", "", "17,00"}),
        line({"0400", "5102", "Venda de mercadoria adquirida ou recebida de terceiros"}),
        line({"0990", "9"}),
    };
    EXPECT_EQ(f.mid(0, bloco0.size()), bloco0);

    const QStringList blocoC{
        line({"C001", "0"}),
        line({"C100", "1", "0", "94001", "01", "00", "1", "501", "", "05032011", "06032011", "236,00", "0", "0,00", "0",
              "236,00", "1", "0,00", "0", "0,00", "236,00", "40,12", "0,00", "0,00", "", "0,00", "0,00", "0", "0"}),
        line({"C170", "1", "ARZ5", "ARROZ TIPO 1 5KG", "10,00000", "UN", "236,00", "0,00", "1", "000", "5102", "5102",
              "236,00", "17,00", "40,12", "0,00", "0,00", "0,00", "0", "53", "", "0,00", "0,00", "0,00", "01", "0,00",
              "0,00", "0", "0,0000", "0,00", "01", "0,00", "0,00", "0", "0,0000", "0,00", ""}),
        line({"C190", "000", "5102", "17,00", "236,00", "236,00", "40,12", "0,00", "0,00", "0,00", "0,00", ""}),
    };
    const int c = static_cast<int>(f.indexOf(line({"C001", "0"})));
    ASSERT_GE(c, 0);
    EXPECT_EQ(f.mid(c, blocoC.size()), blocoC);

    // No freight, no ICMS apportionment stored, no CIAP, no block H, nothing for block 1.
    const QStringList blocoDa1{
        line({"D001", "1"}), line({"D990", "2"}),
        line({"E001", "0"}),
        line({"E100", "01032011", "31032011"}),
        line({"E110", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
              "0,00", "0,00"}),
        line({"E500", "0", "01032011", "31032011"}),
    };
    const int d = static_cast<int>(f.indexOf(line({"D001", "1"})));
    ASSERT_GE(d, 0);
    EXPECT_EQ(f.mid(d, blocoDa1.size()), blocoDa1);
    for (const char* par : {"G001|1", "G990|2", "H001|1", "H990|2", "1001|1", "1990|2", "9001|0"})
        EXPECT_TRUE(f.contains(u'|' + QString::fromLatin1(par) + u'|')) << par;
    EXPECT_TRUE(linesOf(f, QStringLiteral("H005")).isEmpty());
    expectFrame(f);
    // The participant's registration fails the MS check digit (checks are on), and so does the
    // entity's own: 0150 carries the entity's, the entity goes to the report, which is offered.
    EXPECT_EQ(fiscal::database().selectValue(QStringLiteral("select string_agg(caracter || numero, ',') from tresk.clausula_in "
                                                            "where chave = 7")),
              QVariant(QStringLiteral("I94001")));
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
                                            QStringLiteral("Processamento Concluído!")}));
}

// With block H the inventory of the current company at the base date: H005 dated at the end of
// the period with the total, the items listed in 0200 though no invoice has them, and the items
// without NCM that need one collected for the report.
TEST_F(First004Test, BlockHListsTheInventoryAndItsItems)
{
    // Stock from 20/03 on, after the base date of the other tests: a material of type "07" and a
    // product of type "04", neither with an NCM.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia) "
        "values (94003, 'SACARIA', 'M', 'UN', 1), (94005, 'FARINHA 1KG', 'P', 'UN', 1); "
        "insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, "
        "codigo_unidade_medida) values (94005, 'SEMNCM', 94005, 'FARINHA 1KG', 1, 'UN'); "
        "insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, "
        "quantidade, valor) values (1, 94003, date '2011-03-20', 'I', 2, 8), (1, 94005, date '2011-03-20', 'I', 3, 9)"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.blocoH = true;
    o.dataBase = QDate(2011, 3, 25);
    const QStringList f = gera(o);
    const QStringList h = linesOf(f, QStringLiteral("H001")) + linesOf(f, QStringLiteral("H005"))
                          + linesOf(f, QStringLiteral("H010")) + linesOf(f, QStringLiteral("H990"));
    ASSERT_EQ(h.size(), 7) << h.join(u'\n').toStdString();
    EXPECT_EQ(h[0], line({"H001", "0"}));
    EXPECT_EQ(h[1].section(u'|', 1, 2), QStringLiteral("H005|31032011"));
    EXPECT_EQ(h[2].section(u'|', 1, 4), QStringLiteral("H010|ARZ5|UN|10,000"));
    EXPECT_EQ(h[3].section(u'|', 1, 4), QStringLiteral("H010|M94002|UN|4,000"));
    EXPECT_EQ(h[4].section(u'|', 1, 4), QStringLiteral("H010|M94003|UN|2,000"));
    EXPECT_EQ(h[5].section(u'|', 1, 4), QStringLiteral("H010|SEMNCM|UN|3,000"));
    EXPECT_EQ(h[2].section(u'|', 7, 11), QStringLiteral("0|||246|"));
    EXPECT_EQ(h[6], line({"H990", "7"}));
    // The total is the sum of the item values, two decimals, decimal comma.
    double total = 0;
    for (int i = 2; i <= 5; ++i)
        total += h[i].section(u'|', 6, 6).replace(u',', u'.').toDouble();
    EXPECT_EQ(h[1].section(u'|', 3, 3), QString::number(total, 'f', 2).replace(u'.', u','));
    QStringList itens;
    for (const QString& l : linesOf(f, QStringLiteral("0200")))
        itens << l.section(u'|', 2, 2) + u'/' + l.section(u'|', 7, 8);
    EXPECT_EQ(itens, (QStringList{"ARZ5/04|10063021", "M94002/07|07133399", "M94003/07|", "SEMNCM/04|"}));
    // Only the product of type "04" needs an NCM: its material goes under key 8.
    EXPECT_EQ(fiscal::database().selectValue(QStringLiteral("select string_agg(chave || caracter || numero, ',') "
                                                            "from tresk.clausula_in where chave in (8, 9)")),
              QVariant(QStringLiteral("8I94005")));
    expectFrame(f);
}

// The refusals: each tells its message and stops with no file written.
TEST_F(First004Test, RefusalsStopBeforeTheFile)
{
    struct Caso {
        const char* nome;
        QDate inicio, fim;
        QStringList empresas;
        bool semArquivo;
        QString mensagem;
    };
    const QString antes = QStringLiteral("Período não permitido nesta versão. Para datas até 31/12/2010 utilizar a versão anterior");
    const QString depois = QStringLiteral(
        "Período não permitido nesta versão. Para datas maiores de 31/12/2011 utilizar a versão anterior (2.0.3)");
    const QString semConfiguracao = QStringLiteral(
        "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");
    const Caso casos[] = {
        {"starts 31/12/2010", {2010, 12, 31}, {2011, 1, 30}, {"1"}, false, antes},
        {"ends 01/01/2012", {2011, 12, 1}, {2012, 1, 1}, {"1"}, false, depois},
        {"no company", {2011, 1, 1}, {2011, 1, 31}, {}, false, QStringLiteral("É necessário informar a empresa!")},
        {"company not permitted", {2011, 1, 1}, {2011, 1, 31}, {"1", "98"}, false,
         QStringLiteral("Empresa (98) não cadastrada!")},
        {"no file name", {2011, 1, 1}, {2011, 1, 31}, {"1"}, true,
         QStringLiteral("Por favor especifique o arquivo antes de continuar.")},
        // Blank lines only: key 1 stays empty, so no configuration covers the companies.
        {"blank lines", {2011, 1, 1}, {2011, 1, 31}, {"  ", ""}, false, semConfiguracao},
    };
    for (const Caso& k : casos) {
        dialogs::RecordingService dialogs;
        efd::Opcoes004 o = opcoes();
        o.dataInicial = k.inicio;
        o.dataFinal = k.fim;
        o.empresas = k.empresas;
        if (k.semArquivo)
            o.caminhoArquivo.clear();
        QFile::remove(opcoes().caminhoArquivo);
        efd::Run004 run(fiscal::database(), o);
        bool focou = false;
        run.focaEmpresas = [&] { focou = true; };
        EXPECT_THROW(run.execute(), db::Abort) << k.nome;
        EXPECT_EQ(dialogs.texts(), QStringList{k.mensagem}) << k.nome;
        EXPECT_EQ(focou, k.mensagem.startsWith(QStringLiteral("Empresa")) || k.mensagem.startsWith(QStringLiteral("É necessário")))
            << k.nome;
        EXPECT_FALSE(QFile::exists(opcoes().caminhoArquivo)) << k.nome;
    }
    // The period itself passes from 01/01/2011 to 31/01/2011; without a configuration for the
    // year the run stops at that check.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.configuracao_exercicio set data_inicio = date '2011-02-01' "
                                         "where id_configuracao_exercicio = 9401"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 1, 1);
    o.dataFinal = QDate(2011, 1, 31);
    efd::Run004 run(fiscal::database(), o);
    EXPECT_THROW(run.execute(), db::Abort);
    EXPECT_EQ(dialogs.texts(), QStringList{semConfiguracao});
    EXPECT_FALSE(QFile::exists(o.caminhoArquivo));
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.configuracao_exercicio set data_inicio = date '2011-01-01' "
                                         "where id_configuracao_exercicio = 9401"));
}

// The saved inventory follows the inclusion option; each base date keeps its own list, and the
// generation reads the saved list when the items were edited and the option is not the system's.
TEST_F(First004Test, InventoryPreparationFollowsTheInclusionOption)
{
    dialogs::RecordingService dialogs;
    const QDate ini(2011, 3, 1), fim(2011, 3, 31), base(2011, 3, 15);
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.inventario_efd (empresa, data_inicial, data_final, data_base, cod_item, descricao, unid, "
        "qtd, vl_unit, vl_item) values ('1', date '2011-03-01', date '2011-03-31', date '2011-03-20', 'X1', 'OUTRA BASE', "
        "'UN', 1, 1, 1)"));
    const auto salvos = [&](const QDate& b) {
        return fiscal::database()
            .selectValue(QStringLiteral("select coalesce(string_agg(cod_item || '=' || trim_scale(qtd)::text, ',' "
                                        "order by cod_item collate \"C\"), '') from tresk_fis.inventario_efd where empresa = '1' "
                                        "and data_inicial = :i and data_final = :f and data_base = :b"),
                         {{QStringLiteral("i"), ini}, {QStringLiteral("f"), fim}, {QStringLiteral("b"), b}})
            .toString();
    };
    efd::Inventario004 inv(fiscal::database(), 1, ini, fim, base);

    // "Último Processamento" with nothing saved: the system's stock is saved and shown.
    inv.processa(efd::Inventario004::UltimoProcessamento, QStringLiteral("15/03/2011"));
    EXPECT_EQ(salvos(base), QStringLiteral("ARZ5=10,M94002=4"));
    ASSERT_EQ(inv.inventarioEFD().recordCount(), 2);

    // A grid edit is stored at once; "Último Processamento" then keeps it.
    db::Query& grade = inv.inventarioEFD();
    grade.first();
    grade.edit();
    grade.fieldByName(QStringLiteral("QTD")).setAsString(QStringLiteral("3"));
    grade.post();
    inv.processa(efd::Inventario004::UltimoProcessamento, QStringLiteral("15/03/2011"));
    EXPECT_EQ(salvos(base), QStringLiteral("ARZ5=3,M94002=4"));

    // The file with edited items and that option lists the saved quantities.
    efd::Opcoes004 o = opcoes();
    o.blocoH = true;
    o.editarItens = true;
    o.opcaoInclusao = efd::Inventario004::UltimoProcessamento;
    o.dataBase = base;
    const QStringList f = gera(o);
    const QStringList h010 = linesOf(f, QStringLiteral("H010"));
    ASSERT_EQ(h010.size(), 2);
    EXPECT_EQ(h010[0].section(u'|', 1, 4), QStringLiteral("H010|ARZ5|UN|3,000"));

    // "Valores do Sistema" replaces the edits with the stock; "Vazio" empties the list.
    inv.processa(efd::Inventario004::ValoresDoSistema, QStringLiteral("15/03/2011"));
    EXPECT_EQ(salvos(base), QStringLiteral("ARZ5=10,M94002=4"));
    inv.processa(efd::Inventario004::Vazio, QStringLiteral("15/03/2011"));
    EXPECT_EQ(salvos(base), QString());
    EXPECT_TRUE(inv.inventarioEFD().isEmpty());
    EXPECT_EQ(salvos(QDate(2011, 3, 20)), QStringLiteral("X1=1"));

    EXPECT_EQ(inv.textoAuditoria(efd::Inventario004::Vazio, QStringLiteral("15/03/2011")),
              QStringLiteral(" Empresa: 1 Período: 01/03/2011 a 31/03/2011 Data Base: 15/03/2011 Opção de Inclusão: Vazio"));
    EXPECT_EQ(efd::Inventario004::pergunta(efd::Inventario004::Vazio),
              QStringLiteral("A Opção de Inclusão escolhida irá APAGAR os dados do Último Processamento feito para esta "
                             "Empresa e Período. Deseja Continuar?"));
}

// Opened for a period, the window shows the company, period and file locked; the inventory
// options open and close the editor.
TEST_F(First004Test, WindowOpensLockedAndTogglesTheInventoryEditor)
{
    dialogs::RecordingService dialogs;
    fiscal::TF_ExportacaoEFD203 w;
    bool visto = false;
    QTimer::singleShot(0, &w, [&] {
        visto = true;
        EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("3"));
        EXPECT_TRUE(w.MemoEmpresa->isReadOnly());
        EXPECT_FALSE(w.Edit_Data_Inicial->isEnabled());
        EXPECT_TRUE(w.Edit1->isReadOnly());
        EXPECT_FALSE(w.SpeedButton2->isEnabled());
        EXPECT_FALSE(w.GroupBox1->isVisible());
        // 835 x 350 as asked, or the layout's minimum where the platform's fonts need more.
        const QSize fechado = w.size();
        EXPECT_EQ(fechado.width(), 835);
        EXPECT_LT(fechado.height(), 621);
        EXPECT_EQ(w.nomeArquivoProposto(), QStringLiteral("EFD-03.txt"));
        // Block H off: no base date.
        EXPECT_FALSE(w.dataBase().isValid());
        w.CheckBox2->setChecked(true);
        w.CheckBox2Click();
        EXPECT_EQ(w.dataBase(), QDate(2011, 3, 31));
        w.CheckBox1->setChecked(true);
        w.CheckBox1Click();
        EXPECT_EQ(w.size(), QSize(835, 621));
        EXPECT_FALSE(w.B_Imprime->isEnabled());
        EXPECT_TRUE(w.SpeedButton1->isEnabled());
        // Block H off again closes the editor and gives the button back.
        w.CheckBox2->setChecked(false);
        w.CheckBox2Click();
        EXPECT_FALSE(w.CheckBox1->isChecked());
        EXPECT_FALSE(w.GroupBox1->isVisible());
        EXPECT_EQ(w.size(), fechado);
        EXPECT_TRUE(w.B_Imprime->isEnabled());
        EXPECT_FALSE(w.dataBase().isValid());
        w.close();
    });
    w.GerenciarExportacaoEFD(3, QDate(2011, 3, 1), QDate(2011, 3, 31), dir.filePath(QStringLiteral("EFD-03.txt")));
    EXPECT_TRUE(visto);
}

// A database error in block D: the partial file goes and no end message follows; the error
// reaches the caller.
TEST_F(First004Test, AFailureRemovesThePartialFile)
{
    fiscaltest::adminExec(QStringLiteral("revoke select on tresk_fis.cte from tresk_user"));
    dialogs::RecordingService dialogs;
    const efd::Opcoes004 o = opcoes();
    efd::Run004 run(fiscal::database(), o);
    QString erro;
    try {
        run.execute();
    } catch (const db::Error& e) {
        erro = e.sqlState();
    }
    fiscaltest::adminExec(QStringLiteral("grant select on tresk_fis.cte to tresk_user"));
    EXPECT_EQ(erro, QStringLiteral("42501")); // insufficient privilege, on the freight documents
    EXPECT_FALSE(QFile::exists(o.caminhoArquivo));
    EXPECT_EQ(dialogs.texts(), QStringList{});
}

} // namespace
