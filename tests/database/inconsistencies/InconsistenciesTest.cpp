// The inconsistent documents of a period (pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal).
// Fixture documents live in March 2026, a month without demo documents: each test builds sound
// ones as the superuser, spoils what it checks and removes them afterwards. The demo's own
// inconsistent documents are those of company 4 in June 2025.

#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace {

using fiscaltest::TestDatabase;

const QDate kInicio(2026, 3, 1);
const QDate kFim(2026, 3, 31);

// NF-e access key: state, year-month, issuer CNPJ, model, series, number, emission form,
// numeric code and the modulo 11 check digit (weights 2 to 9 from the right).
QString chaveAcesso(const QString& uf, const QDate& emissao, const QString& cnpj, const QString& modelo,
                    const QString& serie, qint64 numero, int forma, qint64 codigo)
{
    const QString codigoUf = uf == QLatin1String("MS") ? QStringLiteral("50")
                             : uf == QLatin1String("SP") ? QStringLiteral("35")
                             : uf == QLatin1String("PR") ? QStringLiteral("41")
                                                         : QStringLiteral("33");
    const QString c = codigoUf + emissao.toString(QStringLiteral("yyMM")) + cnpj.rightJustified(14, u'0') + modelo
                      + serie.rightJustified(3, u'0') + QString::number(numero).rightJustified(9, u'0')
                      + QString::number(forma) + QString::number(codigo % 100000000).rightJustified(8, u'0');
    int soma = 0;
    for (int k = 1; k <= 43; ++k)
        soma += c.at(43 - k).digitValue() * (2 + (k - 1) % 8);
    const int dv = 11 - soma % 11;
    return c + QString::number(dv >= 10 ? 0 : dv);
}

// A sound one-item document; the defaults are an own NF-e sale of company 1 (Campo Grande/MS)
// to a supermarket of Dourados/MS.
struct Documento {
    qint64 id = 0;
    int empresa = 1;
    int tipo = 1;     // 0 entry, 1 exit
    int emitente = 0; // 0 own, 1 third party
    QString modelo = QStringLiteral("55");
    QString serie = QStringLiteral("7");
    qint64 numero = 0;
    QDate emissao = QDate(2026, 3, 10);
    QDate entrada;    // entries only; null when none was typed
    int categoria = 1;
    int entidade = 201; // 0: no participant
    int forma = 1;
    bool protocolo = true;
    QString situacao = QStringLiteral("A");
    // the item
    QString produto = QStringLiteral("10010");
    int cfop = 5102;
    QString quantidade = QStringLiteral("10");
    QString unitario = QStringLiteral("25.00");
    QVariant cst = 0;
    QString aliquota = QStringLiteral("17");
    QVariant cstPis = 1;
};

Documento saida(qint64 id, qint64 numero)
{
    Documento d;
    d.id = id;
    d.numero = numero;
    return d;
}

// A purchase for resale from São Paulo (7%), entered the day after its issue.
Documento entrada(qint64 id, qint64 numero)
{
    Documento d;
    d.id = id;
    d.numero = numero;
    d.tipo = 0;
    d.emitente = 1;
    d.serie = QStringLiteral("1");
    d.entidade = 101;
    d.entrada = d.emissao.addDays(1);
    d.cfop = 2102;
    d.quantidade = QStringLiteral("100");
    d.unitario = QStringLiteral("15.00");
    d.aliquota = QStringLiteral("7");
    d.cstPis = 50;
    return d;
}

class Inconsistencias : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect();
        admin = TestDatabase::instance().connect(QStringLiteral("postgres"));
        // A sales category in the books that names no EFD record.
        admin->exec(QStringLiteral("insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal,"
                                   " id_modelo_documento_efd, operacao, sub_operacao)"
                                   " values (90, 'Venda sem registro EFD', 1, 4, 'sai', 'ven') on conflict do nothing"));
    }

    void TearDown() override
    {
        if (admin)
            admin->exec(QStringLiteral("delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 700000 and 799999"));
    }

    void cria(const Documento& d)
    {
        const db::Result emissor =
            d.emitente == 0
                ? admin->exec(QStringLiteral("select cgc, uf from tresk_fis.empresa where codigo_empresa = :e"),
                              {{QStringLiteral("e"), d.empresa}})
                : admin->exec(QStringLiteral("select regexp_replace(cpf_cnpj, '\\D', '', 'g'), uf"
                                             "  from tresk_ven.entidade where id_entidade = :e"),
                              {{QStringLiteral("e"), d.entidade}});
        ASSERT_EQ(emissor.rows(), 1);
        const QString chave =
            chaveAcesso(emissor.text(0, 1), d.emissao, emissor.text(0, 0), d.modelo, d.serie, d.numero, d.forma, d.id);
        admin->exec(QStringLiteral(
                        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente,"
                        "       id_modelo_documento_efd, especie, serie, numero_documento, chave_acesso, codigo_autorizacao,"
                        "       data_emissao, data_saida_entrada, situacao, forma_emissao, categoria, origem,"
                        "       id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest)"
                        " select :id, :empresa, :tipo, :emitente, m.id_modelo_documento_efd,"
                        "        case m.codigo when '65' then 'NFCE' else 'NFE' end, :serie, :numero, :chave, :protocolo,"
                        "        :emissao, :entrada, :situacao, :forma, :categoria, 'NF',"
                        "        e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf"
                        "   from tresk_fis.modelo_documento_efd m"
                        "   left join tresk_ven.entidade e on e.id_entidade = :entidade"
                        "  where m.codigo = :modelo"),
                    {{QStringLiteral("id"), d.id},
                     {QStringLiteral("empresa"), d.empresa},
                     {QStringLiteral("tipo"), d.tipo},
                     {QStringLiteral("emitente"), d.emitente},
                     {QStringLiteral("serie"), d.serie},
                     {QStringLiteral("numero"), d.numero},
                     {QStringLiteral("chave"), chave},
                     {QStringLiteral("protocolo"), d.protocolo ? QVariant(QString::number(135260000000000 + d.id)) : QVariant()},
                     {QStringLiteral("emissao"), d.emissao},
                     {QStringLiteral("entrada"), d.tipo == 1        ? QVariant(d.emissao)
                                                 : d.entrada.isValid() ? QVariant(d.entrada)
                                                                       : QVariant()},
                     {QStringLiteral("situacao"), d.situacao},
                     {QStringLiteral("forma"), d.forma},
                     {QStringLiteral("categoria"), d.categoria},
                     {QStringLiteral("entidade"), d.entidade},
                     {QStringLiteral("modelo"), d.modelo}});
        admin->exec(QStringLiteral(
                        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao,"
                        "       codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms,"
                        "       base_calculo_icms, aliquota_icms, valor_icms, cst_pis, base_calculo_pis, aliquota_pis, valor_pis,"
                        "       cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins)"
                        " select :id * 10 + 1, :id, 1, p.codigo_produto, p.descricao, :cfop, p.codigo_unidade_medida,"
                        "        q.qtd, q.unitario, q.total, :cst, q.total, q.aliquota, round(q.total * q.aliquota / 100, 2),"
                        "        :cstpis, q.total, 1.65, round(q.total * 0.0165, 2), :cstpis, q.total, 7.6, round(q.total * 0.076, 2)"
                        "   from tresk_ven.produto p"
                        "  cross join (select cast(:qtd as numeric) qtd, cast(:unitario as numeric) unitario,"
                        "                     round(cast(:qtd as numeric) * cast(:unitario as numeric), 2) total,"
                        "                     cast(:aliquota as numeric) aliquota) q"
                        "  where p.codigo_produto = :produto"),
                    {{QStringLiteral("id"), d.id},
                     {QStringLiteral("cfop"), d.cfop},
                     {QStringLiteral("cst"), d.cst},
                     {QStringLiteral("cstpis"), d.cstPis},
                     {QStringLiteral("qtd"), d.quantidade},
                     {QStringLiteral("unitario"), d.unitario},
                     {QStringLiteral("aliquota"), d.aliquota},
                     {QStringLiteral("produto"), d.produto}});
        admin->exec(QStringLiteral(
                        "update tresk_nfe.nota_fiscal f"
                        "   set total_produtos = t.produtos, valor_total = t.produtos, base_calculo_icms = t.bc,"
                        "       valor_icms = t.icms, valor_pis = t.pis, valor_cofins = t.cofins"
                        "  from (select sum(total_item) produtos, sum(base_calculo_icms) bc, sum(valor_icms) icms,"
                        "               sum(valor_pis) pis, sum(valor_cofins) cofins"
                        "          from tresk_nfe.item_nota where id_nota_fiscal = :id) t"
                        " where f.id_nota_fiscal = :id"),
                    {{QStringLiteral("id"), d.id}});
    }

    // Runs statements on the fixture document, its id as %1.
    static void altera(qint64 id, const QString& sql) { fiscaltest::adminExec(sql.arg(id)); }

    // The function's rows for the company and March 2026 (consolidar < 0: three arguments).
    db::Result linhas(int empresa, int consolidar = -1, const QDate& inicio = kInicio, const QDate& fim = kFim)
    {
        const QString colunas = QStringLiteral(
            "select tipo, origem, codigo_empresa, bloco_efd, pdv, modelo, especie, serie, documento, forma_emissao,"
            "       data_emissao, data_saida_entrada, situacao, descricao_inconsistencia, apuracao");
        if (consolidar < 0)
            return conn->exec(colunas + QStringLiteral(" from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(:e, :i, :f)"),
                              {{QStringLiteral("e"), empresa}, {QStringLiteral("i"), inicio}, {QStringLiteral("f"), fim}});
        return conn->exec(colunas + QStringLiteral(" from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(:e, :i, :f, :c)"),
                          {{QStringLiteral("e"), empresa},
                           {QStringLiteral("i"), inicio},
                           {QStringLiteral("f"), fim},
                           {QStringLiteral("c"), consolidar}});
    }

    // "number:description" of every row of the company's March, in the function's order.
    QStringList resumo(int empresa, int consolidar = -1, const QDate& inicio = kInicio, const QDate& fim = kFim)
    {
        const db::Result r = linhas(empresa, consolidar, inicio, fim);
        QStringList out;
        for (int i = 0; i < r.rows(); ++i)
            out << r.text(i, 8) + u':' + r.text(i, 13);
        return out;
    }

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::Connection> admin;
};

TEST(AccessKeyOfTheFixtures, MatchesTheKeyOfADemoDocument)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    // 3001: NF-e 1/501 of company 3 (CNPJ 27486319000206), numeric code 3001 x 7919.
    EXPECT_EQ(conn->exec(QStringLiteral("select chave_acesso from tresk_nfe.nota_fiscal where id_nota_fiscal = 3001")).text(0, 0),
              chaveAcesso(QStringLiteral("MS"), QDate(2025, 3, 3), QStringLiteral("27486319000206"), QStringLiteral("55"),
                          QStringLiteral("1"), 501, 1, 3001 * 7919));
}

TEST_F(Inconsistencias, SoundDocumentsOfEveryShapeGiveNoRow)
{
    cria(saida(700001, 1));
    cria(entrada(700002, 2));
    Documento nfce = saida(700003, 3);   // NFC-e to a consumer of another state at the counter
    nfce.modelo = QStringLiteral("65");
    nfce.categoria = 2;
    nfce.entidade = 303;
    cria(nfce);
    Documento anonima = saida(700004, 4); // NFC-e without identified consumer
    anonima.modelo = QStringLiteral("65");
    anonima.categoria = 2;
    anonima.entidade = 0;
    cria(anonima);
    Documento exportacao = saida(700005, 5); // foreign customer: no CNPJ, no registration
    exportacao.categoria = 6;
    exportacao.entidade = 209;
    exportacao.cfop = 7102;
    exportacao.cst = 41;
    exportacao.aliquota = QStringLiteral("0");
    cria(exportacao);
    Documento isento = saida(700006, 6);  // legal person registered as 'ISENTO', other state
    isento.entidade = 208;
    isento.cfop = 6108;
    isento.aliquota = QStringLiteral("12");
    cria(isento);
    Documento simples = entrada(700007, 7); // issuer of the Simples Nacional: CSOSN, no CST
    simples.entidade = 104;
    simples.cst = QVariant();
    simples.cfop = 2102;
    cria(simples);
    altera(700007, QStringLiteral("update tresk_nfe.item_nota set csosn = 101 where id_nota_fiscal = %1"));
    Documento sem_data = entrada(700008, 8); // entry without entry date: its issue date counts
    sem_data.entrada = QDate();
    cria(sem_data);
    Documento autorizada = saida(700009, 9); // contingency already authorised
    autorizada.forma = 5;
    cria(autorizada);

    EXPECT_EQ(resumo(1), QStringList());
    EXPECT_EQ(linhas(1).rows(), 0);
}

TEST_F(Inconsistencias, EachKindIsFoundOnTheDocumentThatHasIt)
{
    struct Caso {
        const char* nome;
        bool entrada;
        const char* alteracao;
        const char* descricao;
        const char* forma;
        const char* apuracao = "ICMS/IPI";
    };
    const Caso casos[] = {
        {"no items", false, "delete from tresk_nfe.item_nota where id_nota_fiscal = %1", "Documento sem itens", "Normal"},
        {"total", false, "update tresk_nfe.nota_fiscal set valor_total = valor_total + 0.01 where id_nota_fiscal = %1",
         "Valor total do documento diferente da soma dos itens", "Normal"},
        {"total of an entry", true, "update tresk_nfe.item_nota set valor_frete = 12.00 where id_nota_fiscal = %1",
         "Valor total do documento diferente da soma dos itens", "Normal"},
        {"ICMS", false, "update tresk_nfe.nota_fiscal set valor_icms = valor_icms - 0.01 where id_nota_fiscal = %1",
         "Base de cálculo ou valor do ICMS do documento diferente da soma dos itens", "Normal"},
        {"ICMS base", true, "update tresk_nfe.nota_fiscal set base_calculo_icms = 0 where id_nota_fiscal = %1",
         "Base de cálculo ou valor do ICMS do documento diferente da soma dos itens", "Normal"},
        {"ICMS ST", false, "update tresk_nfe.nota_fiscal set valor_icms_st = 7.50 where id_nota_fiscal = %1",
         "Base de cálculo ou valor do ICMS ST do documento diferente da soma dos itens", "Normal"},
        {"IPI", true, "update tresk_nfe.nota_fiscal set valor_ipi = 3.00 where id_nota_fiscal = %1",
         "Valor do IPI do documento diferente da soma dos itens", "Normal"},
        {"no key", true, "update tresk_nfe.nota_fiscal set chave_acesso = null where id_nota_fiscal = %1",
         "Documento eletrônico sem chave de acesso", "Normal"},
        {"blank key", false, "update tresk_nfe.nota_fiscal set chave_acesso = '  ' where id_nota_fiscal = %1",
         "Documento eletrônico sem chave de acesso", "Normal"},
        {"key check digit", true,
         "update tresk_nfe.nota_fiscal set chave_acesso = left(chave_acesso, 43) || (right(chave_acesso, 1)::int + 1) % 10"
         " where id_nota_fiscal = %1",
         "Chave de acesso inválida ou de outro documento", "Normal"},
        {"key of another number", false,
         "update tresk_nfe.nota_fiscal set numero_documento = numero_documento + 1000 where id_nota_fiscal = %1",
         "Chave de acesso inválida ou de outro documento", "Normal"},
        {"key of another series", false, "update tresk_nfe.nota_fiscal set serie = '8' where id_nota_fiscal = %1",
         "Chave de acesso inválida ou de outro documento", "Normal"},
        {"short key", true, "update tresk_nfe.nota_fiscal set chave_acesso = left(chave_acesso, 43) where id_nota_fiscal = %1",
         "Chave de acesso inválida ou de outro documento", "Normal"},
        {"no protocol", false, "update tresk_nfe.nota_fiscal set codigo_autorizacao = null where id_nota_fiscal = %1",
         "Documento eletrônico sem protocolo de autorização (em processamento)", "Normal"},
        {"blank protocol", false, "update tresk_nfe.nota_fiscal set codigo_autorizacao = '' where id_nota_fiscal = %1",
         "Documento eletrônico sem protocolo de autorização (em processamento)", "Normal"},
        {"contingency FS", false,
         "update tresk_nfe.nota_fiscal set forma_emissao = 2, codigo_autorizacao = null where id_nota_fiscal = %1",
         "Documento emitido em contingência ainda não autorizado", "Contigencia"},
        {"contingency SCAN", false,
         "update tresk_nfe.nota_fiscal set forma_emissao = 3, codigo_autorizacao = null where id_nota_fiscal = %1",
         "Documento emitido em contingência ainda não autorizado", "SCAN"},
        {"contingency DPEC", false,
         "update tresk_nfe.nota_fiscal set forma_emissao = 4, codigo_autorizacao = null where id_nota_fiscal = %1",
         "Documento emitido em contingência ainda não autorizado", "DPEC"},
        {"contingency FS-DA", false,
         "update tresk_nfe.nota_fiscal set forma_emissao = 5, codigo_autorizacao = null where id_nota_fiscal = %1",
         "Documento emitido em contingência ainda não autorizado", "FS-DA"},
        {"contingency SVC-AN", false,
         "update tresk_nfe.nota_fiscal set forma_emissao = 6, codigo_autorizacao = null where id_nota_fiscal = %1",
         "Documento emitido em contingência ainda não autorizado", "Contigencia"},
        {"entry CFOP on an exit", false,
         "update tresk_nfe.item_nota set codigo_natureza_operacao = 1102 where id_nota_fiscal = %1",
         "CFOP do item incompatível com o tipo do documento (entrada/saída)", "Normal"},
        {"exit CFOP on an entry", true,
         "update tresk_nfe.item_nota set codigo_natureza_operacao = 6102 where id_nota_fiscal = %1",
         "CFOP do item incompatível com o tipo do documento (entrada/saída)", "Normal"},
        {"interstate CFOP within the state", false,
         "update tresk_nfe.item_nota set codigo_natureza_operacao = 6102 where id_nota_fiscal = %1",
         "CFOP do item incompatível com a UF do participante", "Normal"},
        {"export CFOP to a Brazilian customer", false,
         "update tresk_nfe.item_nota set codigo_natureza_operacao = 7102 where id_nota_fiscal = %1",
         "CFOP do item incompatível com a UF do participante", "Normal"},
        {"interstate purchase CFOP from the own state", true,
         "update tresk_nfe.nota_fiscal set uf_dest = 'MS' where id_nota_fiscal = %1",
         "CFOP do item incompatível com a UF do participante", "Normal"},
        {"no ICMS CST", true, "update tresk_nfe.item_nota set cst_icms = null where id_nota_fiscal = %1",
         "Item sem CST do ICMS", "Normal"},
        {"taxed CST without ICMS", false,
         "update tresk_nfe.item_nota set base_calculo_icms = 0, valor_icms = 0 where id_nota_fiscal = %1;"
         "update tresk_nfe.nota_fiscal set base_calculo_icms = 0, valor_icms = 0 where id_nota_fiscal = %1",
         "Item com CST tributado sem valor do ICMS", "Normal"},
        {"CNPJ check digit", false,
         "update tresk_nfe.nota_fiscal set cnpj_cpf_dest = '37.245.619/0001-77' where id_nota_fiscal = %1",
         "Participante com CNPJ/CPF ausente ou inválido", "Normal"},
        {"CNPJ of repeated digits", true,
         "update tresk_nfe.nota_fiscal set cnpj_cpf_dest = '11111111111111' where id_nota_fiscal = %1",
         "Participante com CNPJ/CPF ausente ou inválido", "Normal"},
        {"CPF check digit", false,
         "update tresk_nfe.nota_fiscal set tipo_dest = 'F', cnpj_cpf_dest = '123.456.789-00' where id_nota_fiscal = %1",
         "Participante com CNPJ/CPF ausente ou inválido", "Normal"},
        {"legal person without registration", false,
         "update tresk_nfe.nota_fiscal set id_entidade_dest = null, inscricao_estadual_dest = '' where id_nota_fiscal = %1",
         "Participante pessoa jurídica sem inscrição estadual", "Normal"},
        {"no participant", false,
         "update tresk_nfe.nota_fiscal set id_entidade_dest = null, tipo_dest = null, cnpj_cpf_dest = null,"
         " inscricao_estadual_dest = null, uf_dest = null where id_nota_fiscal = %1",
         "Documento sem participante", "Normal"},
        {"entered before its issue", true,
         "update tresk_nfe.nota_fiscal set data_saida_entrada = data_emissao - 1 where id_nota_fiscal = %1",
         "Data de entrada anterior à data de emissão", "Normal"},
        {"category without EFD record", false, "update tresk_nfe.nota_fiscal set categoria = 90 where id_nota_fiscal = %1",
         "Categoria do documento sem registro do EFD", "Normal"},
        {"no PIS CST", false, "update tresk_nfe.item_nota set cst_pis = null where id_nota_fiscal = %1",
         "Item sem CST do PIS ou da COFINS", "Normal", "PIS/COFINS"},
        {"no COFINS CST", true, "update tresk_nfe.item_nota set cst_cofins = null where id_nota_fiscal = %1",
         "Item sem CST do PIS ou da COFINS", "Normal", "PIS/COFINS"},
    };
    qint64 id = 700100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++id;
        cria(c.entrada ? entrada(id, id - 700000) : saida(id, id - 700000));
        ASSERT_EQ(linhas(1).rows(), 0) << "the sound document";
        altera(id, QString::fromUtf8(c.alteracao));
        const db::Result r = linhas(1);
        ASSERT_EQ(r.rows(), 1) << resumo(1).join(u'\n').toStdString();
        EXPECT_EQ(r.text(0, 8), admin->exec(QStringLiteral("select numero_documento from tresk_nfe.nota_fiscal"
                                                           " where id_nota_fiscal = %1").arg(id)).text(0, 0));
        EXPECT_EQ(r.text(0, 13), QString::fromUtf8(c.descricao));
        EXPECT_EQ(r.text(0, 9), QString::fromUtf8(c.forma));
        EXPECT_EQ(r.text(0, 14), QString::fromUtf8(c.apuracao));
        EXPECT_EQ(r.text(0, 0), c.entrada ? QStringLiteral("Entrada") : QStringLiteral("Saída"));
        EXPECT_EQ(r.text(0, 2), QStringLiteral("1"));
        admin->exec(QStringLiteral("delete from tresk_nfe.nota_fiscal where id_nota_fiscal = %1").arg(id));
    }
}

TEST_F(Inconsistencias, UnusableAndForeignDocumentsAreNotCheckedForWhatTheyNeedNot)
{
    struct Caso {
        const char* nome;
        bool entrada;
        const char* alteracao;
    };
    const Caso casos[] = {
        {"cancelled without items and totals", false,
         "update tresk_nfe.nota_fiscal set situacao = 'C', valor_total = 99 where id_nota_fiscal = %1;"
         "delete from tresk_nfe.item_nota where id_nota_fiscal = %1"},
        {"denied without protocol", false,
         "update tresk_nfe.nota_fiscal set situacao = 'G', codigo_autorizacao = null where id_nota_fiscal = %1"},
        {"voided number without key or protocol", false,
         "update tresk_nfe.nota_fiscal set situacao = 'I', chave_acesso = null, codigo_autorizacao = null"
         " where id_nota_fiscal = %1"},
        {"third party's document without protocol", true,
         "update tresk_nfe.nota_fiscal set codigo_autorizacao = null where id_nota_fiscal = %1"},
        {"third party's contingency document without protocol", true,
         "update tresk_nfe.nota_fiscal set forma_emissao = 5, codigo_autorizacao = null where id_nota_fiscal = %1"},
        {"domestic CFOP with a participant of another state", false,
         "update tresk_nfe.nota_fiscal set uf_dest = 'SP' where id_nota_fiscal = %1"},
        {"outside the tax books, without items", false,
         "update tresk_nfe.nota_fiscal set categoria = 7 where id_nota_fiscal = %1;"
         "delete from tresk_nfe.item_nota where id_nota_fiscal = %1"},
    };
    qint64 id = 700200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++id;
        cria(c.entrada ? entrada(id, id - 700000) : saida(id, id - 700000));
        altera(id, QString::fromUtf8(c.alteracao));
        EXPECT_EQ(resumo(1), QStringList());
    }
}

TEST_F(Inconsistencias, OneRowPerKindOfADocumentWithSeveral)
{
    cria(saida(700301, 301));
    altera(700301, QStringLiteral("update tresk_nfe.nota_fiscal set codigo_autorizacao = null, chave_acesso = null,"
                                  " valor_total = 1 where id_nota_fiscal = %1;"
                                  "update tresk_nfe.item_nota set cst_icms = null where id_nota_fiscal = %1"));
    // A second item with the same fault still gives one row.
    altera(700301, QStringLiteral("insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto,"
                                  " codigo_natureza_operacao, quantidade, total_item, cst_pis, cst_cofins)"
                                  " values (%1 * 10 + 2, %1, 2, '10020', 5102, 1, 8.06, 1, 1)"));
    EXPECT_EQ(resumo(1), (QStringList{
                             QStringLiteral("301:Valor total do documento diferente da soma dos itens"),
                             QStringLiteral("301:Documento eletrônico sem chave de acesso"),
                             QStringLiteral("301:Documento eletrônico sem protocolo de autorização (em processamento)"),
                             QStringLiteral("301:Item sem CST do ICMS"),
                         }));
}

TEST_F(Inconsistencias, ExitsByIssueDateAndEntriesByEntryDate)
{
    Documento antes = saida(700401, 401);
    antes.emissao = QDate(2026, 2, 28);
    Documento ultimoDia = saida(700402, 402);
    ultimoDia.emissao = QDate(2026, 3, 31);
    Documento depois = saida(700403, 403);
    depois.emissao = QDate(2026, 4, 1);
    Documento emitidaAntes = entrada(700404, 404); // issued in February, entered on 2 March
    emitidaAntes.emissao = QDate(2026, 2, 27);
    emitidaAntes.entrada = QDate(2026, 3, 2);
    Documento entraDepois = entrada(700405, 405);  // issued in March, entered on 1 April
    entraDepois.emissao = QDate(2026, 3, 30);
    entraDepois.entrada = QDate(2026, 4, 1);
    Documento semData = entrada(700406, 406);      // no entry date: the issue date counts
    semData.emissao = QDate(2026, 3, 1);
    semData.entrada = QDate();
    for (const Documento& d : {antes, ultimoDia, depois, emitidaAntes, entraDepois, semData}) {
        cria(d);
        // exits lose their protocol, entries their key
        altera(d.id, d.tipo == 1 ? QStringLiteral("update tresk_nfe.nota_fiscal set codigo_autorizacao = null where id_nota_fiscal = %1")
                                 : QStringLiteral("update tresk_nfe.nota_fiscal set chave_acesso = null where id_nota_fiscal = %1"));
    }
    // Entries first, then exits, each by date.
    EXPECT_EQ(resumo(1), (QStringList{
                             QStringLiteral("406:Documento eletrônico sem chave de acesso"),
                             QStringLiteral("404:Documento eletrônico sem chave de acesso"),
                             QStringLiteral("402:Documento eletrônico sem protocolo de autorização (em processamento)"),
                         }));
    EXPECT_EQ(resumo(1, 1, QDate(2026, 2, 1), QDate(2026, 2, 28)),
              QStringList{QStringLiteral("401:Documento eletrônico sem protocolo de autorização (em processamento)")});
}

TEST_F(Inconsistencias, TheGroupCountsWhenConsolidatedAndByDefault)
{
    for (int empresa : {1, 2, 3}) {
        Documento d = saida(700500 + empresa, 500 + empresa);
        d.empresa = empresa;
        d.protocolo = false;
        cria(d);
    }
    // Companies 1 and 2 are one taxpayer (same CNPJ and registration); 3 is its branch.
    const QStringList grupo{QStringLiteral("501:Documento eletrônico sem protocolo de autorização (em processamento)"),
                            QStringLiteral("502:Documento eletrônico sem protocolo de autorização (em processamento)")};
    EXPECT_EQ(resumo(1), grupo);     // three arguments: consolidated
    EXPECT_EQ(resumo(1, 1), grupo);
    EXPECT_EQ(resumo(2, 1), grupo);
    EXPECT_EQ(resumo(1, 0), QStringList{grupo.at(0)});
    EXPECT_EQ(resumo(2, 0), QStringList{grupo.at(1)});
    EXPECT_EQ(resumo(3, 1),
              QStringList{QStringLiteral("503:Documento eletrônico sem protocolo de autorização (em processamento)")});
    const db::Result r = linhas(1);
    ASSERT_EQ(r.rows(), 2);
    EXPECT_EQ(r.text(0, 2), QStringLiteral("1"));
    EXPECT_EQ(r.text(1, 2), QStringLiteral("2"));
    EXPECT_EQ(resumo(9), QStringList()) << "an unknown company";
}

TEST_F(Inconsistencias, CallsOfTheWindowsBindNumbersAndDateTimesAndTypeTheColumns)
{
    Documento processamento = saida(700601, 601);
    processamento.protocolo = false;
    cria(processamento);
    Documento contingencia = saida(700602, 602);
    contingencia.forma = 5;
    contingencia.protocolo = false;
    cria(contingencia);

    // The counting query of the detail window, parameters as it sets them.
    const auto conta = [&](const QString& filtro) {
        db::Query q(*conn);
        q.setSql(QStringLiteral("select count(*) total from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal("
                                ":P_CODIGO_EMPRESA, :P_DATA_INICIAL, :P_DATA_FINAL, :P_CONSOLIDAR_EMPRESA_CNPJ)"
                                " where apuracao = 'ICMS/IPI'")
                 + filtro);
        q.paramByName(QStringLiteral("P_CODIGO_EMPRESA")).setAsFloat(1);
        q.paramByName(QStringLiteral("P_DATA_INICIAL")).setAsDateTime(QDateTime(kInicio, QTime(0, 0)));
        q.paramByName(QStringLiteral("P_DATA_FINAL")).setAsDateTime(QDateTime(kFim, QTime(0, 0)));
        q.paramByName(QStringLiteral("P_CONSOLIDAR_EMPRESA_CNPJ")).setAsInteger(1);
        q.open();
        return q.fieldByName(QStringLiteral("TOTAL")).asInteger();
    };
    const QString contingencias = QStringLiteral("'Contigencia', 'SCAN','DPEC','FS-DA'");
    EXPECT_EQ(conta(QString()), 2);
    EXPECT_EQ(conta(QStringLiteral(" and forma_emissao not in (") + contingencias + u')'), 1);
    EXPECT_EQ(conta(QStringLiteral(" and forma_emissao in (") + contingencias + u')'), 1);

    // A content fault of the contingency document stops the EFD file like any other.
    altera(700602, QStringLiteral("update tresk_nfe.nota_fiscal set valor_total = valor_total + 1 where id_nota_fiscal = %1"));
    EXPECT_EQ(conta(QStringLiteral(" and forma_emissao not in (") + contingencias + u')'), 2);
    EXPECT_EQ(conta(QStringLiteral(" and forma_emissao in (") + contingencias + u')'), 1);

    // The list window's query: three parameters, the period's date-times.
    db::Query lista(*conn);
    lista.setSql(QStringLiteral("select tipo, origem, codigo_empresa, bloco_efd, pdv, modelo, especie, serie, documento,"
                                " forma_emissao, data_emissao, data_saida_entrada, situacao, descricao_inconsistencia, apuracao"
                                " from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(:P_CODIGO_EMPRESA, :P_DATA_INICIAL,"
                                " :P_DATA_FINAL) where apuracao = 'ICMS/IPI'"));
    lista.paramByName(QStringLiteral("P_CODIGO_EMPRESA")).setAsFloat(1);
    lista.paramByName(QStringLiteral("P_DATA_INICIAL")).setAsDateTime(QDateTime(kInicio, QTime(0, 0)));
    lista.paramByName(QStringLiteral("P_DATA_FINAL")).setAsDateTime(QDateTime(kFim, QTime(0, 0)));
    lista.open();
    ASSERT_EQ(lista.recordCount(), 3);
    lista.first();
    EXPECT_EQ(lista[QStringLiteral("DOCUMENTO")].asString(), QStringLiteral("601"));
    EXPECT_EQ(lista[QStringLiteral("TIPO")].asString(), QStringLiteral("Saída"));
    EXPECT_EQ(lista[QStringLiteral("ORIGEM")].asString(), QStringLiteral("Documento Fiscal"));
    EXPECT_EQ(lista[QStringLiteral("BLOCO_EFD")].asString(), QStringLiteral("C"));
    EXPECT_EQ(lista[QStringLiteral("MODELO")].asString(), QStringLiteral("55"));
    EXPECT_EQ(lista[QStringLiteral("ESPECIE")].asString(), QStringLiteral("NFE"));
    EXPECT_EQ(lista[QStringLiteral("SERIE")].asString(), QStringLiteral("7"));
    EXPECT_EQ(lista[QStringLiteral("SITUACAO")].asString(), QStringLiteral("A"));
    EXPECT_TRUE(lista[QStringLiteral("PDV")].isNull());
    EXPECT_EQ(lista[QStringLiteral("DATA_EMISSAO")].asDate(), QDate(2026, 3, 10));
    EXPECT_EQ(lista[QStringLiteral("DATA_SAIDA_ENTRADA")].asString(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(lista[QStringLiteral("CODIGO_EMPRESA")].dataType(), db::FieldType::Numeric);
    EXPECT_EQ(lista[QStringLiteral("DOCUMENTO")].dataType(), db::FieldType::Numeric);
    EXPECT_EQ(lista[QStringLiteral("PDV")].dataType(), db::FieldType::Numeric);
    EXPECT_EQ(lista[QStringLiteral("DATA_EMISSAO")].dataType(), db::FieldType::Date);
    EXPECT_EQ(lista[QStringLiteral("DATA_SAIDA_ENTRADA")].dataType(), db::FieldType::Date);
    for (const char* texto : {"TIPO", "ORIGEM", "BLOCO_EFD", "MODELO", "ESPECIE", "SERIE", "FORMA_EMISSAO", "SITUACAO",
                              "DESCRICAO_INCONSISTENCIA", "APURACAO"})
        EXPECT_EQ(lista[QString::fromLatin1(texto)].dataType(), db::FieldType::String) << texto;

    // Dates typed as text, read with the session's day-month order.
    EXPECT_EQ(conn->exec(QStringLiteral("select count(*) from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal("
                                        "1, '01/03/2026', '31/03/2026')")).text(0, 0),
              QStringLiteral("3"));
    EXPECT_EQ(conn->exec(QStringLiteral("select count(*) from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal("
                                        "1, date '2026-03-01', date '2026-03-31', 0)")).text(0, 0),
              QStringLiteral("3"));
}

TEST_F(Inconsistencias, PisCofinsRowsAreLeftOutByTheApportionmentsFilter)
{
    cria(saida(700701, 701));
    altera(700701, QStringLiteral("update tresk_nfe.item_nota set cst_pis = null where id_nota_fiscal = %1"));
    EXPECT_EQ(linhas(1).rows(), 1);
    EXPECT_EQ(conn->exec(QStringLiteral("select count(*) from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal("
                                        "1, date '2026-03-01', date '2026-03-31', 1) where apuracao = 'ICMS/IPI'"))
                  .text(0, 0),
              QStringLiteral("0"));
}

TEST_F(Inconsistencias, OriginAndPointOfSaleOfTheDocument)
{
    cria(saida(700801, 801));
    altera(700801, QStringLiteral("update tresk_nfe.nota_fiscal set codigo_autorizacao = null, sequencial_pdv = 3"
                                  " where id_nota_fiscal = %1"));
    cria(entrada(700802, 802));
    altera(700802, QStringLiteral("update tresk_nfe.nota_fiscal set chave_acesso = null where id_nota_fiscal = %1;"
                                  "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa,"
                                  " nota_entrada, serie, sequencial_categoria_entrada, id_entidade, data_emissao)"
                                  " values (%1, %1, 1, 802, '1', 1, 101, date '2026-03-10')"));
    const db::Result r = linhas(1);
    ASSERT_EQ(r.rows(), 2);
    EXPECT_EQ(r.text(0, 1), QStringLiteral("Nota de Entrada"));
    EXPECT_TRUE(r.isNull(0, 4));
    EXPECT_EQ(r.text(1, 1), QStringLiteral("PDV"));
    EXPECT_EQ(r.text(1, 4), QStringLiteral("3"));
}

TEST_F(Inconsistencias, TheDemoHasItsInconsistentMonthAndEveryOtherMonthIsClean)
{
    // Company 4, June 2025: the demo's documents held for review, entries first.
    EXPECT_EQ(resumo(4, 1, QDate(2025, 6, 1), QDate(2025, 6, 30)),
              (QStringList{
                  QStringLiteral("88410:Documento eletrônico sem chave de acesso"),
                  QStringLiteral("45377:Item sem CST do ICMS"),
                  QStringLiteral("7790:Data de entrada anterior à data de emissão"),
                  QStringLiteral("1:Documento eletrônico sem protocolo de autorização (em processamento)"),
                  QStringLiteral("2:Documento emitido em contingência ainda não autorizado"),
                  QStringLiteral("1:Documento emitido em contingência ainda não autorizado"),
                  QStringLiteral("3:CFOP do item incompatível com a UF do participante"),
              }));
    const db::Result formas = conn->exec(QStringLiteral(
        "select string_agg(modelo || '/' || forma_emissao, ',' order by data_emissao) from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal("
        "4, date '2025-06-01', date '2025-06-30') where forma_emissao in ('Contigencia', 'SCAN','DPEC','FS-DA')"));
    EXPECT_EQ(formas.text(0, 0), QStringLiteral("55/FS-DA,65/Contigencia"));

    // Every other company and month, the hand-made March of company 3 included.
    const db::Result r = conn->exec(QStringLiteral(
        "select e.codigo_empresa, to_char(m, 'MM/YYYY'), count(i.*)"
        "  from tresk_fis.empresa e"
        " cross join generate_series(date '2024-12-01', date '2025-12-01', interval '1 month') m"
        " cross join lateral pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(e.codigo_empresa, m::date,"
        "            (m + interval '1 month - 1 day')::date, 0) i"
        " where e.codigo_empresa between 1 and 4"
        " group by 1, 2 order by 1, 2"));
    ASSERT_EQ(r.rows(), 1);
    EXPECT_EQ(r.text(0, 0) + u' ' + r.text(0, 1) + u' ' + r.text(0, 2), QStringLiteral("4 06/2025 7"));
}

} // namespace
