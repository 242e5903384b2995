// The DIEF file of a March 2027 period worked out by hand: every record cut at its positions and
// compared field by field; the stored copy, the answers and stamps; the refusals of the run.

#include "DataModule.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "OutraSessao.h"
#include "TestDatabase.h"
#include "db/Error.h"
#include "db/Query.h"
#include "declarations/dief/ExportacaoDIEF.h"
#include "dialogs/Dialogs.h"
#include "Gui.h"
#include "dbctrls/DbControls.h"
#include "declarations/dief/ExportarDIEFDetImpostosDevidos.h"
#include "../EmpresaSemDados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <QSet>
#include <map>
#include <vector>

namespace {

using fiscaltest::TestDatabase;

const char* kLimpa = R"(
delete from tresk_fis.saldo_conta where codigo_conta_contabil between 97101 and 97199;
delete from tresk_fis.despesas_contas_dief where codigo_conta_contabil between 97101 and 97199;
delete from tresk_fis.estoque_contas_dief where codigo_conta_contabil between 97101 and 97199;
delete from tresk_fis.conta_contabil where codigo_conta_contabil between 97101 and 97199;
delete from tresk_fis.parametros_despesas_dief;
delete from tresk_fis.parametros_estoque_dief;
delete from tresk_fis.filial where codigo_empresa between 971 and 972;
delete from tresk_fis.dief_anexo_iii where id_apuracao_icms between 97101 and 97199;
delete from tresk_fis.dief_outras_obrigacoes where id_dief_outras_obrigacoes between 97101 and 97102;
delete from tresk_nfe.item_nota where id_nota_fiscal between 970001 and 970199;
delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 970001 and 970199;
delete from tresk_fis.apuracao_icms where id_apuracao_icms between 97101 and 97199;
delete from tresk_fis.configuracao_exercicio where codigo_empresa between 971 and 972;
delete from tresk_fis.empresa where codigo_empresa between 971 and 972;
delete from tresk_mat.categoria_nota_entrada where sequencial_categoria_entrada = 971;
delete from tresk_ven.categoria_pedido where sequencial_categoria_pedido = 971;
delete from tresk_fin.cep where cep = '66010000';
delete from tresk_fin.cidade where id_cidade = 971;
)";

// Belém; company 971 with a punctuated phone and a typed address; 972 the same taxpayer with no
// registration or district (for the shorter 88-10 line).
const char* kFixture = R"(
insert into tresk_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge, codigo_gia, id_pais)
values (971, 'Belém', 'PA', 1501402, 1234, 1);
insert into tresk_fin.cep (cep, codigo_cidade) values ('66010000', 971);
insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
       cep, endereco, bairro, fone, e_mail)
values (971, 'AMAZÔNIA COMÉRCIO LTDA', 'AMAZÔNIA', 'J', '04902979000144', '151234567', 'PA', '66010000',
        'Avenida Presidente Vargas, 640', 'Campina', ' (91) 3222-1234 ', 'fiscal@amazonia.example'),
       (972, 'AMAZÔNIA FILIAL', null, 'J', '04.902.979/0002-25', null, 'PA', '66010000', 'Rua Aristides Lobo', null,
        null, null);
insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final,
       contador_nome, contador_cpf, contador_crc, contador_email, contador_fone, contador_uf)
values (97101, 971, date '2027-01-01', date '2027-12-31', 'ANA CONTADORA', '529.982.247-25', 'PA1234',
        'ana@contab.example', '(91) 98888-7777', 'PA');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, total_debito, total_credito,
       saldo_credor_periodo_anterior, saldo_devedor, deducao, imposto_recolher, saldo_credor_transportar)
values (97101, 971, 'P', 2027, 3, date '2027-03-01', date '2027-03-31', 1000, 300, 10, 5, 1060, 420, 100, 640,
        40, 600, 0),
       (97102, 972, 'P', 2027, 3, date '2027-03-01', date '2027-03-31', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
insert into tresk_fis.dief_outras_obrigacoes (id_dief_outras_obrigacoes, codigo, descricao)
values (97101, 1120, 'ICMS normal'), (97102, 1130, 'ICMS substituição');
insert into tresk_fis.dief_anexo_iii (id_dief_anexo_iii, id_apuracao_icms, id_dief_outras_obrigacoes, valor,
       ressarcimento, valor_total)
values (97101, 97101, 97101, 600, 0, 600);
insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values
  (2403, 'Compra com ST', 'E', 'FE'), (5405, 'Venda com ST retido', 'S', 'DE'), (5102, 'Venda', 'S', 'DE')
on conflict do nothing;
update tresk_mat.natureza_operacao set operacao_st_dief = '1' where codigo_natureza_operacao in (2403, 5405);
update tresk_mat.natureza_operacao set operacao_st_dief = null where codigo_natureza_operacao = 5102;
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,
       id_modelo_documento_efd, operacao, isenta_valor_contabil)
values (971, 'Compra DIEF', 1, 4, 'ent', 0);
insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd,
       operacao, isenta_valor_contabil)
values (971, 'Venda DIEF', 1, 4, 'sai', 0);
insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
       serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, uf_dest, tipo_dest,
       cnpj_cpf_dest)
values (970001, 971, 0, 1, 4, '1', 970001, date '2027-03-05', date '2027-03-06', 'A', 971, 'SP', 'J',
        '12.345.678/0001-95'),
       (970101, 971, 1, 0, 4, '1', 970101, date '2027-03-07', null, 'A', 971, 'pa', 'F', '529.982.247-25'),
       (970102, 971, 1, 0, 4, '1', 970102, date '2027-03-08', null, 'C', 971, 'PA', 'F', '529.982.247-25');
insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_natureza_operacao, quantidade,
       valor_unitario, total_item, base_calculo_icms, aliquota_icms, valor_icms, valor_icms_isentas,
       valor_icms_outras, base_calculo_icms_st, valor_icms_st)
values (9700011, 970001, 1, 2403, 1, 600, 600, 600, 7, 42, 0, 0, 800, 18),
       (9700012, 970001, 2, 2403, 1, 400, 400, 400, 7, 28, 0, 0, 600, 12),
       (9701011, 970101, 1, 5405, 1, 500, 500, 500, 7, 35, 0, 0, 700, 20),
       (9701021, 970102, 1, 5102, 1, 900, 900, 900, 7, 63, 0, 0, 900, 50);
)";

// February 2028 of 971, with its branch 7, ten expense and three stock codes and the 2027
// balances of their accounts (in 2026 the opening balances).
const char* kAnoAnterior = R"(
insert into tresk_fis.filial (id_filial, codigo_empresa, codigo_empresa_filial, codigo_filial, descricao, coligada)
values (7, 971, 972, 7, 'Filial Marabá', 0);
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, total_debito, total_credito,
       saldo_credor_periodo_anterior, saldo_devedor, deducao, imposto_recolher, saldo_credor_transportar)
values (97103, 971, 'P', 2028, 2, date '2028-02-01', date '2028-02-29', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
insert into tresk_fis.parametros_despesas_dief (codigo_despesa_dief, descricao)
select n, 'Despesa ' || n from generate_series(1, 10) n;
insert into tresk_fis.parametros_estoque_dief (codigo_estoque_dief, descricao)
values (1, 'Mercadorias'), (2, 'Matérias-primas'), (3, 'Em poder de terceiros');
insert into tresk_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, grupo_contas,
       tipo_classificacao)
values (97101, 971, '4.1.01', 'Fretes', '04', 'D'), (97102, 971, '4.1.02', 'Energia', '04', 'C'),
       (97103, 971, '3.1.01', 'Receita', '03', 'D'), (97104, 972, '4.1.01', 'Fretes', '04', 'D'),
       (97105, 971, '1.1.05', 'Estoque', '01', 'A'), (97106, 971, '1.1.06', 'Terceiros', '01', 'A'),
       (97107, 971, '1.1.07', 'Sintética', '01', 'S');
insert into tresk_fis.despesas_contas_dief (codigo_despesa_dief, codigo_conta_contabil)
values (1, 97101), (1, 97102), (4, 97103), (10, 97104);
insert into tresk_fis.estoque_contas_dief (codigo_estoque_dief, codigo_conta_contabil)
values (1, 97105), (3, 97106), (2, 97107);
insert into tresk_fis.saldo_conta (codigo_conta_contabil, id_filial, data, total_debito, total_credito) values
  (97101, null, date '2026-12-01', 100, 0), (97101, null, date '2027-03-01', 250, 50), (97101, 7, date '2027-06-01', 30, 0),
  (97101, 8, date '2027-06-01', 999, 0), (97101, null, date '2028-01-01', 77, 0),
  (97102, null, date '2027-05-01', 20, 0), (97103, null, date '2027-05-01', 500, 0),
  (97104, null, date '2027-05-01', 600, 0),
  (97105, null, date '2026-11-01', 1000, 0), (97105, 7, date '2026-10-01', 500, 0),
  (97105, null, date '2027-04-01', 300, 800),
  (97106, null, date '2026-11-01', 400, 0), (97106, null, date '2027-04-01', 100, 0),
  (97107, null, date '2026-11-01', 900, 0);
-- A counter sale with ST to a consumer (no participant, no state) and no exempt or other amount.
insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
       serie, numero_documento, data_emissao, situacao, categoria)
values (970103, 971, 1, 0, 4, '1', 970103, date '2028-02-10', 'A', 971);
insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_natureza_operacao, quantidade,
       valor_unitario, total_item, base_calculo_icms, aliquota_icms, valor_icms, valor_icms_isentas,
       valor_icms_outras, base_calculo_icms_st, valor_icms_st)
values (9701031, 970103, 1, 5405, 1, 300, 300, 300, 7, 21, null, null, 400, 10);
)";

struct Gerado {
    QStringList linhas;
    QByteArray bytes;
    std::vector<dialogs::Shown> mostrados;
    // The module's session as another one saw it while each message was shown.
    std::vector<std::string> estados;
};

QStringList corta(const QString& l, const std::vector<int>& larguras)
{
    QStringList out;
    int pos = 0;
    for (int w : larguras) {
        out << l.mid(pos, w);
        pos += w;
    }
    if (pos != l.size())
        out << QStringLiteral("<length %1, layout %2>").arg(l.size()).arg(pos);
    return out;
}

QString n14(const char* s) { return QString::fromLatin1(s).rightJustified(14, u'0'); }
const QString z14 = QString(14, u'0');

class Dief : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            fiscaltest::adminExec(QString::fromLatin1(kLimpa));
            fiscaltest::adminExec(QString::fromUtf8(kFixture));
            fiscaltest::adminExec(QString::fromUtf8(kAnoAnterior));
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

    std::unique_ptr<db::Query> periodo(int id)
    {
        auto q = std::make_unique<db::Query>(
            fiscal::database(), QStringLiteral("select id_apuracao_icms, codigo_empresa, mes, data_inicial, data_final, "
                                               "usuario_geracao_dief, data_geracao_dief from tresk_fis.apuracao_icms "
                                               "where id_apuracao_icms = :id"));
        q->paramByName(QStringLiteral("id")).setAsInteger(id);
        q->open();
        return q;
    }

    // Shows the window on the period, lets `prepara` set its controls and clicks "Gerar Arquivo".
    // An error that leaves the click goes to `erro` (the error window's text).
    Gerado gera(int id, int empresa, const std::function<void(fiscal::TF_ExportacaoDIEF&)>& prepara = {},
                db::Query** periodoSaida = nullptr, const QString& outroCaminho = {}, QString* erro = nullptr)
    {
        m_periodo = periodo(id);
        const QString caminho =
            outroCaminho.isEmpty() ? m_dir.filePath(QStringLiteral("DIEF-%1.txt").arg(id)) : outroCaminho;
        QFile::remove(caminho);
        dialogs::RecordingService dialogs;
        Gerado g;
        dialogs.onShow = [&g](const dialogs::Shown&) {
            g.estados.push_back(fiscaltest::estadoDaSessao(fiscal::database()).toStdString());
        };
        {
            fiscal::TF_ExportacaoDIEF janela(nullptr, *m_periodo, empresa, caminho);
            fiscal::F_ExportacaoDIEF = &janela;
            janela.FormShow();
            if (prepara)
                prepara(janela);
            try {
                janela.ExecutaEventoVisualizaFilho();
            } catch (const db::Abort&) {
                // a silent stop, as the button's guard takes it
            } catch (const std::exception& e) {
                if (!erro)
                    throw;
                *erro = QString::fromUtf8(e.what());
            }
            fiscal::F_ExportacaoDIEF = nullptr;
        }
        g.mostrados = dialogs.shown;
        QFile f(caminho);
        if (f.open(QIODevice::ReadOnly))
            g.bytes = f.readAll();
        g.linhas = QString::fromLatin1(g.bytes).split(QStringLiteral("\r\n"));
        if (!g.linhas.isEmpty() && g.linhas.last().isEmpty())
            g.linhas.removeLast();
        if (periodoSaida)
            *periodoSaida = m_periodo.get();
        return g;
    }

    static QVariant valor(const QString& sql)
    {
        db::Query q(fiscal::database(), sql);
        q.open();
        q.first();
        return q.isEmpty() ? QVariant() : q.field(0).value();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<db::Query> m_periodo;
    static inline PGconn* s_host = nullptr;
    static inline QString s_falha;
};

TEST_F(Dief, FileOfTheMonthFieldByField)
{
    db::Query* p = nullptr;
    const Gerado g = gera(97101, 971, {}, &p);
    ASSERT_FALSE(g.linhas.isEmpty());
    QStringList tipos;
    for (const QString& l : g.linhas)
        tipos << l.left(4);
    EXPECT_EQ(tipos, QStringList({"8810", "8811", "8811", "8812", "8813", "8814", "8815", "8818", "8819", "8820",
                                  "8821", "8823", "8823"}));
    EXPECT_TRUE(g.bytes.contains("\r\n"));
    EXPECT_FALSE(g.bytes.contains("\r\n\r\n"));

    // 88-10: the accountant comes from the fiscal-year configuration (first DIEF of the group).
    const std::vector<int> w10 = {2, 2, 1, 6, 2, 1, 9, 14, 130, 130, 5, 60, 8, 30, 30, 6, 2, 8, 5, 10, 60,
                                  1, 1, 1, 1, 1, 7, 2, 60, 5, 10, 60, 14, 1, 1, 1};
    EXPECT_EQ(corta(g.linhas[0], w10),
              QStringList({"88", "10", "1", "032027", "01", "0", "151234567", "04902979000144",
                           QStringLiteral("AMAZÔNIA COMÉRCIO LTDA").leftJustified(130),
                           QStringLiteral("AMAZÔNIA").leftJustified(130), "AV   ",
                           QStringLiteral("Presidente Vargas").leftJustified(60), "640     ", QString(30, u' '),
                           QStringLiteral("Campina").leftJustified(30), "001234", "PA", "66010000", "   91",
                           "  32221234", QStringLiteral("fiscal@amazonia.example").leftJustified(60), "0", "1", "0",
                           "0", "1", "PA1234 ", "PA", QStringLiteral("ANA CONTADORA").leftJustified(60), "91   ",
                           "988887777 ", QStringLiteral("ana@contab.example").leftJustified(60), "   52998224725",
                           "0", "1", "1"}));

    // 88-11: entries first; accounting value = items + ST.
    const std::vector<int> w11 = {2, 2, 4, 14, 14, 14, 14, 14};
    EXPECT_EQ(corta(g.linhas[1], w11),
              QStringList({"88", "11", "2403", n14("103000"), n14("100000"), n14("7000"), z14, z14}));
    EXPECT_EQ(corta(g.linhas[2], w11),
              QStringList({"88", "11", "5405", n14("52000"), n14("50000"), n14("3500"), z14, z14}));

    // 8812 to 8815 without the previous year's data.
    EXPECT_EQ(g.linhas[3], "8812" + QString(42, u'0'));
    EXPECT_EQ(g.linhas[4].size(), 158);
    EXPECT_EQ(g.linhas[4], "8813" + QString(154, u'0'));
    EXPECT_EQ(g.linhas[5], "8814" + QString(56, u'0'));
    EXPECT_EQ(g.linhas[6], "8815" + QString(56, u'0'));

    // 88-18: other debits 1060 - 1000 - 10.
    EXPECT_EQ(corta(g.linhas[7], {2, 2, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14}),
              QStringList({"88", "18", n14("100000"), n14("5000"), z14, z14, n14("5000"), n14("1000"), z14,
                           n14("1000"), z14, n14("106000")}));
    // 88-19: other credits 420 - 300 - 5 - 100.
    EXPECT_EQ(corta(g.linhas[8], {2, 2, 14, 14, 14, 154, 14, 14, 14}),
              QStringList({"88", "19", n14("30000"), n14("500"), n14("1500"), QString(154, u'0'), n14("1500"),
                           n14("10000"), n14("42000")}));
    EXPECT_EQ(corta(g.linhas[9], {2, 2, 14, 14, 14, 14, 14, 14, 14, 14, 14}),
              QStringList({"88", "20", n14("64000"), n14("4000"), z14, z14, z14, n14("60000"), z14, n14("60000"),
                           z14}));
    EXPECT_EQ(corta(g.linhas[10], {2, 2, 6, 4, 14, 14, 14}),
              QStringList({"88", "21", "032027", "1120", n14("60000"), z14, n14("60000")}));
    // 88-23: the entry's ST counted once for its two items; the person starts with three blanks;
    // the cancelled exit stays out.
    const std::vector<int> w23 = {2, 2, 1, 1, 1, 14, 2, 14, 14, 6};
    EXPECT_EQ(corta(g.linhas[11], w23),
              QStringList({"88", "23", "1", "2", "1", "12345678000195", "SP", n14("103000"), n14("3000"), "000000"}));
    EXPECT_EQ(corta(g.linhas[12], w23),
              QStringList({"88", "23", "2", "1", "1", "   52998224725", "PA", n14("52000"), n14("2000"), "001234"}));

    // The copy in the period, the answers kept, the stamps pending in the period record.
    EXPECT_EQ(valor("select arquivo_dief from tresk_fis.apuracao_icms where id_apuracao_icms = 97101").toByteArray(),
              g.bytes);
    EXPECT_EQ(valor("select nome_contador_dief || '|' || tipo_declaracao_dief || '|' || tipo_tributacao_imposto_dief"
                    " || '|' || forma_tributacao_imposto_dief || '|' || gera_dados_ano_anterior"
                    " from tresk_fis.apuracao_icms where id_apuracao_icms = 97101").toString(),
              QStringLiteral("ANA CONTADORA|01|0|1|0"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->state(), db::DataSetState::Edit);
    EXPECT_FALSE(p->fieldByName(QStringLiteral("USUARIO_GERACAO_DIEF")).asString().isEmpty());
    EXPECT_FALSE(p->fieldByName(QStringLiteral("DATA_GERACAO_DIEF")).isNull());
    ASSERT_FALSE(g.mostrados.empty());
    EXPECT_EQ(g.mostrados.back().text, QStringLiteral("Arquivo DIEF gerado com sucesso!"));
}

TEST_F(Dief, RefusalsWriteNoFile)
{
    // No accountant anywhere for the period of 972: the warning, nothing stored.
    Gerado g = gera(97102, 972);
    EXPECT_TRUE(g.bytes.isEmpty());
    ASSERT_EQ(g.mostrados.size(), 1u);
    EXPECT_EQ(g.mostrados[0].kind, dialogs::Kind::Warning);
    EXPECT_EQ(g.mostrados[0].text, QStringLiteral("É necessário informar o responsável. Por favor, verifique!"));
    EXPECT_TRUE(valor("select usuario_geracao_dief from tresk_fis.apuracao_icms where id_apuracao_icms = 97102").isNull());

    // An exit with ST whose CFOP has no "Operação ST DIEF": the answers are kept (committed
    // before the message, which waits with no transaction open), no file.
    const QString contador =
        valor("select nome_contador_dief from tresk_fis.apuracao_icms where id_apuracao_icms = 97101").toString();
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 970102"));
    g = gera(97101, 971, [](fiscal::TF_ExportacaoDIEF& j) { j.dbeContador->setText(QStringLiteral("CONTADOR DA RECUSA")); });
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.nota_fiscal set situacao = 'C' where id_nota_fiscal = 970102"));
    const QVariant guardado =
        valor("select nome_contador_dief from tresk_fis.apuracao_icms where id_apuracao_icms = 97101");
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set nome_contador_dief = nullif('%1', '') "
                                         "where id_apuracao_icms = 97101").arg(contador));
    EXPECT_TRUE(g.bytes.isEmpty());
    ASSERT_FALSE(g.mostrados.empty());
    EXPECT_EQ(g.mostrados.back().kind, dialogs::Kind::Error);
    EXPECT_EQ(g.mostrados.back().text,
              QStringLiteral("Atenção! Encontramos CFOPs no registros do tipo 88 - Subtipo 23 - Anexo II com o campo "
                             "\"Operação ST DIEF\" sem preenchimento! Por favor, verifique os códigos (5102)"));
    EXPECT_EQ(g.estados.back(), "idle");
    EXPECT_EQ(guardado.toString().toStdString(), "CONTADOR DA RECUSA");
}

// A record query that fails stops the run with its message: no file, nothing stored in the
// period row (neither the copy nor the answers and stamps of the run), no success message.
TEST_F(Dief, FailingRecordQueryLeavesThePeriodAsItWas)
{
    const QString linha = QStringLiteral("select row(a.*)::text from tresk_fis.apuracao_icms a where id_apuracao_icms = 97101");
    const QString antes = valor(linha).toString();
    ASSERT_FALSE(antes.isEmpty());
    // The declarant's record (88-10) cannot run while its address function is out of reach.
    const QString funcao = QStringLiteral("function tresk_fis.formata_logradouro(varchar, varchar)");
    struct Restaura {
        QString funcao;
        ~Restaura() { fiscaltest::adminExec(QStringLiteral("grant execute on %1 to public, tresk_user").arg(funcao)); }
    } restaura{funcao};
    fiscaltest::adminExec(QStringLiteral("revoke execute on %1 from public, tresk_user").arg(funcao));
    db::Query* p = nullptr;
    const Gerado g = gera(97101, 971, [](fiscal::TF_ExportacaoDIEF& j) {
        j.dbeContador->setText(QStringLiteral("OUTRO CONTADOR"));
    }, &p);
    EXPECT_TRUE(g.bytes.isEmpty());
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("DIEF-97101.txt"))));
    EXPECT_EQ(valor(linha).toString(), antes);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->state(), db::DataSetState::Edit);
    ASSERT_FALSE(g.mostrados.empty());
    EXPECT_EQ(g.mostrados.back().kind, dialogs::Kind::Error);
    EXPECT_TRUE(g.mostrados.back().text.startsWith(QStringLiteral("Falha na geração do Arquivo DIEF: ")))
        << g.mostrados.back().text.toStdString();
    // Undone before the message, which waits with no transaction open.
    EXPECT_EQ(g.estados.back(), "idle");
    for (const auto& m : g.mostrados)
        EXPECT_NE(m.text, QStringLiteral("Arquivo DIEF gerado com sucesso!"));
    EXPECT_FALSE(fiscal::database().inTransaction());
}

// A folder that does not exist: the run stops with the path and the reason in Portuguese, and
// leaves no file and the period as it was.
TEST_F(Dief, MissingFolderNamesThePath)
{
    const QString linha = QStringLiteral("select row(a.*)::text from tresk_fis.apuracao_icms a where id_apuracao_icms = 97101");
    const QString antes = valor(linha).toString();
    const QString caminho = m_dir.filePath(QStringLiteral("nao-existe/DIEF.txt"));
    QString erro;
    const Gerado g = gera(97101, 971, {}, nullptr, caminho, &erro);
    EXPECT_EQ(erro, QStringLiteral("Houve uma falha na geração do Arquivo DIEF: Erro de E/S 2 ao gravar o arquivo "
                                   "\"%1\": arquivo ou pasta inexistente.")
                        .arg(caminho));
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(valor(linha).toString(), antes);
    for (const auto& m : g.mostrados)
        EXPECT_NE(m.text, QStringLiteral("Arquivo DIEF gerado com sucesso!"));
}

// The file cannot be put in place (its path became a folder while the run wrote it): the run
// stops naming the path, and the period row is as before: neither the stored copy nor the
// answers nor the stamps; no temporary is left.
TEST_F(Dief, FileThatCannotBePutInPlaceLeavesThePeriodAsItWas)
{
    const QString linha = QStringLiteral("select row(a.*)::text from tresk_fis.apuracao_icms a where id_apuracao_icms = 97101");
    const QString antes = valor(linha).toString();
    ASSERT_FALSE(antes.isEmpty());
    const QString caminho = m_dir.filePath(QStringLiteral("DIEF-pasta.txt"));
    db::Connection& c = fiscal::database();
    c.onStatement = [&](const QString& sql, qint64) {
        if (sql.contains(QLatin1String("SET ARQUIVO_DIEF"), Qt::CaseInsensitive))
            QDir().mkpath(caminho);
    };
    db::Query* p = nullptr;
    QString erro;
    const Gerado g = gera(97101, 971, [](fiscal::TF_ExportacaoDIEF& j) {
        j.dbeContador->setText(QStringLiteral("OUTRO CONTADOR"));
    }, &p, caminho, &erro);
    c.onStatement = nullptr;
    ASSERT_TRUE(QFileInfo(caminho).isDir()) << "the store was not seen";
    EXPECT_EQ(erro, QStringLiteral("Houve uma falha na geração do Arquivo DIEF: Erro de E/S 21 ao gravar o arquivo "
                                   "\"%1\": o caminho é uma pasta, não um arquivo.")
                        .arg(caminho));
    EXPECT_EQ(valor(linha).toString(), antes);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->state(), db::DataSetState::Edit);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString(), "");
    for (const auto& m : g.mostrados)
        EXPECT_NE(m.text, QStringLiteral("Arquivo DIEF gerado com sucesso!"));
    EXPECT_FALSE(c.inTransaction());
}

TEST_F(Dief, DeclarantLineKeepsItsWidthAndNoAnnexIII)
{
    // 972: no registration, district, phone, e-mail nor the accountant's state and e-mail; every
    // field keeps its width, so the line has its 687 characters; no annex III (flag 1). Its CNPJ,
    // stored with its punctuation, is written with its 14 digits.
    const Gerado g = gera(97102, 972, [](fiscal::TF_ExportacaoDIEF& j) {
        j.dbeContador->setText(QStringLiteral("JOAO"));
        j.dbeCpf->setText(QStringLiteral("11.222.333/0001-81"));
    });
    ASSERT_FALSE(g.linhas.isEmpty());
    const std::vector<int> w10 = {2, 2, 1, 6, 2, 1, 9, 14, 130, 130, 5, 60, 8, 30, 30, 6, 2, 8, 5, 10, 60,
                                  1, 1, 1, 1, 1, 7, 2, 60, 5, 10, 60, 14, 1, 1, 1};
    const QStringList campos = corta(g.linhas[0], w10);
    ASSERT_EQ(campos.size(), 36) << campos.last().toStdString();
    EXPECT_EQ(g.linhas[0].size(), 687);
    EXPECT_EQ(campos[6], QStringLiteral("000000000"));
    EXPECT_EQ(campos[7], QStringLiteral("04902979000225"));
    EXPECT_EQ(campos[10], QStringLiteral("RUA  "));
    EXPECT_EQ(campos[12], QString(8, u' ')); // no house number
    EXPECT_EQ(campos[14], QString(30, u' '));
    EXPECT_EQ(campos[18] + campos[19] + campos[20], QString(75, u' '));
    EXPECT_EQ(campos[24], QStringLiteral("1"));
    EXPECT_EQ(campos[27], QStringLiteral("  "));
    EXPECT_EQ(campos[28], QStringLiteral("JOAO").leftJustified(60));
    EXPECT_EQ(campos[31], QString(60, u' '));
    EXPECT_EQ(campos[32] + campos[33] + campos[34] + campos[35], QStringLiteral("11222333000181") + "011");
    for (const QString& r : g.linhas)
        EXPECT_FALSE(r.startsWith(QStringLiteral("8821")));
}

TEST_F(Dief, PreviousYearInFebruary)
{
    bool abaVisivel = false;
    QString estoque, despesa, totalDespesas;
    const Gerado g = gera(97103, 971, [&](fiscal::TF_ExportacaoDIEF& j) {
        abaVisivel = j.pgcImpostos->isTabVisible(j.pgcImpostos->indexOf(j.tbsAnoAnterior));
        j.dbeContador->setText(QStringLiteral("ANA CONTADORA"));
        j.dbeCpf->setText(QStringLiteral("529.982.247-25"));
        j.cbxGeraDados->setChecked(true);
        estoque = j.grdEstoque->item(0, 1)->text() + "|" + j.grdEstoque->item(0, 2)->text() + "|" +
                  j.grdEstoque->item(3, 1)->text();
        despesa = j.grdDespesas->item(0, 0)->text() + "|" + j.grdDespesas->item(0, 1)->text();
        totalDespesas = j.grdDespesas->item(10, 1)->text();
    });
    EXPECT_TRUE(abaVisivel);
    // Stock 1: 1000 at the head office and 500 at branch 7 before 2027, then 300 - 800; the grid's
    // last row sums every code, code 3 included (1500 + 400).
    EXPECT_EQ(estoque, QStringLiteral("1.500,00|1.000,00|1.900,00"));
    EXPECT_EQ(despesa, QStringLiteral("Despesa 1|350,00"));
    EXPECT_EQ(totalDespesas, QStringLiteral("350,00"));

    const auto linha = [&](const char* tipo) {
        for (const QString& l : g.linhas)
            if (l.startsWith(QLatin1String(tipo)))
                return l.toStdString();
        return std::string();
    };
    // Expense 1: opening 100 + movement 200 + branch 7's 30 + the other account's 20; branch 8,
    // 2028 and the accounts of another group or company are out.
    QString despesas = QStringLiteral("8813") + n14("35000");
    for (int i = 0; i < 9; ++i)
        despesas += z14;
    EXPECT_EQ(linha("8813"), (despesas + n14("35000")).toStdString());
    // Totals leave code 3 out.
    EXPECT_EQ(linha("8814"), ("8814" + n14("150000") + z14 + n14("40000") + n14("150000")).toStdString());
    EXPECT_EQ(linha("8815"), ("8815" + n14("100000") + z14 + n14("50000") + n14("100000")).toStdString());
    EXPECT_EQ(valor(QStringLiteral("select gera_dados_ano_anterior from tresk_fis.apuracao_icms "
                                   "where id_apuracao_icms = 97103")).toInt(), 1);

    // The consumer's sale keeps every field: zeros for the empty exempt and other amounts in
    // 88-11 (78 characters), the unidentified buyer's zeros and the company's state in 88-23 (57
    // characters).
    EXPECT_EQ(linha("8811"), ("88115405" + n14("31000") + n14("30000") + n14("2100") + z14 + z14).toStdString());
    EXPECT_EQ(linha("8823"), ("88232" "11" + z14 + "PA" + n14("31000") + n14("1000") + "001234")
                                 .toStdString());
}

// Record 88-10 of every period of every demo company, as the run binds it: 687 characters
// whatever the period and its company leave empty.
TEST_F(Dief, DeclarantOfEveryDemoPeriodHasItsWidth)
{
    db::Query periodos(fiscal::database(),
                       QStringLiteral("select id_apuracao_icms, codigo_empresa from tresk_fis.apuracao_icms "
                                      "where codigo_empresa < 900 order by 1"));
    periodos.open();
    db::Query q(fiscal::database(), fiscal::sqlText(QStringLiteral("declarations/dief/Q_88_Subtipo10.sql")));
    int linhas = 0;
    QSet<int> empresas;
    for (periodos.first(); !periodos.eof(); periodos.next()) {
        q.close();
        q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(periodos.field(1).asInteger());
        q.paramByName(QStringLiteral("apuracao")).setAsInteger(periodos.field(0).asInteger());
        q.paramByName(QStringLiteral("anexo_iii")).setAsInteger(1);
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            QString l;
            for (int i = 0; i < q.fieldCount(); ++i)
                l += q.field(i).asString();
            EXPECT_EQ(l.size(), 687) << periodos.field(0).asInteger() << ": " << l.toStdString();
            ++linhas;
            empresas.insert(static_cast<int>(periodos.field(1).asInteger()));
        }
    }
    EXPECT_GT(linhas, 0);
    EXPECT_TRUE(empresas.contains(21) && empresas.contains(22) && empresas.contains(23));
}

// A company of Pará whose rows leave every optional column empty (the accountant typed by name
// only): every record keeps its length.
TEST_F(Dief, EmptyColumnsKeepEveryRecordsLength)
{
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(981) +
                          declaracoestest::empresaSemDados(981, QStringLiteral("PA"), QDate(2027, 3, 1)));
    const Gerado g = gera(98101, 981, [](fiscal::TF_ExportacaoDIEF& j) {
        j.dbeContador->setText(QStringLiteral("JOAO"));
    });
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(981));
    ASSERT_FALSE(g.linhas.isEmpty()) << (g.mostrados.empty() ? std::string() : g.mostrados.back().text.toStdString());
    const std::map<QString, int> tamanhos = {{"8810", 687}, {"8811", 78},  {"8812", 46},  {"8813", 158},
                                             {"8814", 60},  {"8815", 60},  {"8818", 144}, {"8819", 242},
                                             {"8820", 130}, {"8821", 56},  {"8823", 57}};
    QStringList tipos;
    for (const QString& l : g.linhas) {
        const auto t = tamanhos.find(l.left(4));
        ASSERT_NE(t, tamanhos.end()) << l.toStdString();
        EXPECT_EQ(l.size(), t->second) << l.toStdString();
        tipos << l.left(4);
    }
    for (const char* t : {"8810", "8811", "8812", "8813"})
        EXPECT_TRUE(tipos.contains(QLatin1String(t))) << t << ": " << tipos.join(u' ').toStdString();
}

// Types into a bound edit and leaves it, as the user does.
void digita(QLineEdit* edit, const QString& texto, QWidget* proximo)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    if (!texto.isEmpty())
        QTest::keyClicks(edit, texto);
    proximo->setFocus();
}

TEST_F(Dief, AnnexIIILinesAreKeptThroughTheDialog)
{
    m_periodo = periodo(97101);
    fiscal::TF_ExportacaoDIEF janela(nullptr, *m_periodo, 971, m_dir.filePath(QStringLiteral("x.txt")));
    fiscal::F_ExportacaoDIEF = &janela;
    janela.show();
    janela.FormShow();
    janela.pgcImpostos->setCurrentWidget(janela.tbsAnexoIII);
    ASSERT_EQ(janela.grdAnexoIII->rowCount(), 1);
    dialogs::RecordingService rec;

    // A new line: the code already used is refused, the other one taken with its description; no
    // value, no saving; the total follows value and reimbursement.
    QString descricao, total, referencia;
    fiscaltest::whenNextModalShown([&](QWidget* w) {
        auto* d = qobject_cast<fiscal::TF_ExportarDIEFDetImpostosDevidos*>(w);
        ASSERT_NE(d, nullptr);
        QApplication::setActiveWindow(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Detalhes Impostos Devidos no Mês Referência"));
        referencia = d->lblReferencia->text();
        digita(d->dbeReceita, QStringLiteral("1120"), d->dbeValor);
        digita(d->dbeReceita, QStringLiteral("1130"), d->dbeValor);
        descricao = d->lblDescricao->text();
        d->B_Grava->click();
        digita(d->dbeValor, QStringLiteral("100"), d->dbeRessarcimento);
        digita(d->dbeRessarcimento, QStringLiteral("30"), d->dbeValor);
        total = d->lblTotal->text();
        d->B_Grava->click();
    });
    janela.btnIncluirAnexoIII->click();
    EXPECT_EQ(referencia, QStringLiteral("03/2027"));
    EXPECT_EQ(descricao, QStringLiteral("ICMS substituição"));
    EXPECT_EQ(total, QStringLiteral("70"));
    EXPECT_EQ(rec.texts(), (QStringList{QStringLiteral("Código da Receita, já informado no Anexo III !"),
                                        QStringLiteral("Código da Receita e Valor, campos Obrigatório informar no "
                                                       "Anexo III !")}));
    EXPECT_EQ(valor(QStringLiteral("select string_agg(o.codigo || ':' || l.valor || ':' || l.ressarcimento || ':' || "
                                   "l.valor_total, ' ' order by o.codigo) from tresk_fis.dief_anexo_iii l "
                                   "join tresk_fis.dief_outras_obrigacoes o using (id_dief_outras_obrigacoes) "
                                   "where l.id_apuracao_icms = 97101"))
                  .toString(),
              QStringLiteral("1120:600.00:0.00:600.00 1130:100.00:30.00:70.00"));
    ASSERT_EQ(janela.grdAnexoIII->rowCount(), 2);

    const auto linhaDoCodigo = [&](const QString& codigo) {
        for (int r = 0; r < janela.grdAnexoIII->rowCount(); ++r)
            if (janela.grdAnexoIII->item(r, 1)->text() == codigo)
                return r;
        return -1;
    };
    // Changing the old line's value keeps its code without the duplicate check.
    rec.shown.clear();
    janela.grdAnexoIII->setCurrentCell(linhaDoCodigo(QStringLiteral("1120")), 0);
    fiscaltest::whenNextModalShown([&](QWidget* w) {
        auto* d = qobject_cast<fiscal::TF_ExportarDIEFDetImpostosDevidos*>(w);
        ASSERT_NE(d, nullptr);
        QApplication::setActiveWindow(d);
        digita(d->dbeReceita, QStringLiteral("1120"), d->dbeValor);
        digita(d->dbeValor, QStringLiteral("650"), d->dbeRessarcimento);
        d->B_Grava->click();
    });
    janela.btnAlteraAnexoIII->click();
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(valor(QStringLiteral("select valor_total from tresk_fis.dief_anexo_iii where id_dief_anexo_iii = 97101"))
                  .toDouble(),
              650.0);

    // Deleting the new line asks first.
    janela.grdAnexoIII->setCurrentCell(linhaDoCodigo(QStringLiteral("1130")), 0);
    janela.btnExcluirAnexoIII->click();
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(valor(QStringLiteral("select count(*) from tresk_fis.dief_anexo_iii where id_apuracao_icms = 97101")).toInt(),
              1);
    EXPECT_EQ(janela.grdAnexoIII->rowCount(), 1);
    fiscal::F_ExportacaoDIEF = nullptr;
    // Put the first line back as the other tests expect it.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.dief_anexo_iii set valor = 600, valor_total = 600 "
                                         "where id_dief_anexo_iii = 97101"));
}


// The accountant's fields take only what record 88-10 takes: typing letters into the CPF, the
// phone or the state does not reach the field, and a value that passed no mask (a proposal of an
// earlier period, a wrong check digit, an unknown state) is refused with its message before
// anything is stored or written.
TEST_F(Dief, ResponsibleFieldsTakeOnlyWhatTheLayoutTakes)
{
    {
        fiscal::TF_ExportacaoDIEF janela(nullptr, *periodo(97102), 972, m_dir.filePath(QStringLiteral("m.txt")));
        const std::pair<QLineEdit*, const char*> digitados[] = {
            {janela.dbeCpf, "529A.982"}, {janela.dbeTelefone, "(67) 33B4"}, {janela.dbeUF, "M5"}};
        for (const auto& [campo, texto] : digitados) {
            campo->clear();
            QTest::keyClicks(campo, QString::fromLatin1(texto));
        }
        EXPECT_EQ(janela.dbeCpf->text(), QStringLiteral("529.982"));
        EXPECT_EQ(janela.dbeTelefone->text(), QStringLiteral("(67) 334"));
        EXPECT_EQ(janela.dbeUF->text(), QStringLiteral("M"));
    }
    const QString cpfInvalido = QStringLiteral("CPF/CNPJ do responsável inválido. Por favor, verifique!");
    const QString foneInvalido = QStringLiteral("Telefone do responsável inválido: informe o DDD e o número, somente "
                                                "com dígitos. Por favor, verifique!");
    const QString ufInvalida = QStringLiteral("UF do responsável inválida. Por favor, verifique!");
    struct Caso {
        const char* cpf;
        const char* fone;
        const char* uf;
        QString mensagem;
    };
    const Caso casos[] = {
        {"529.982.247-2X", "", "", cpfInvalido},      // a letter
        {"529.982.247-26", "", "", cpfInvalido},      // a wrong check digit
        {"111.111.111-11", "", "", cpfInvalido},      // one repeated digit
        {"11.222.333/0001-80", "", "", cpfInvalido},  // a CNPJ with a wrong check digit
        {"5299822472", "", "", cpfInvalido},          // ten digits
        {"529.982.247-25", "(67) 3384-1A22", "", foneInvalido},
        {"529.982.247-25", "3384-1122", "", foneInvalido}, // no area code
        {"529.982.247-25", "(67) 3384-1122", "M5", ufInvalida},
        {"529.982.247-25", "(67) 3384-1122", "XX", ufInvalida},
    };
    const QString linha = QStringLiteral("select row(a.*)::text from tresk_fis.apuracao_icms a where id_apuracao_icms = 97102");
    const QString antes = valor(linha).toString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.cpf, c.fone, c.uf).toStdString());
        const Gerado g = gera(97102, 972, [&](fiscal::TF_ExportacaoDIEF& j) {
            j.dbeContador->setText(QStringLiteral("JOAO"));
            j.dbeCpf->setText(QString::fromLatin1(c.cpf));
            j.dbeTelefone->setText(QString::fromLatin1(c.fone));
            j.dbeUF->setText(QString::fromLatin1(c.uf));
        });
        EXPECT_TRUE(g.bytes.isEmpty());
        ASSERT_EQ(g.mostrados.size(), 1u);
        EXPECT_EQ(g.mostrados[0].kind, dialogs::Kind::Warning);
        EXPECT_EQ(g.mostrados[0].text, c.mensagem);
        EXPECT_EQ(valor(linha).toString(), antes);
    }
    // The valid ones: a CNPJ, the phone with its punctuation, the state typed in lower case.
    const Gerado g = gera(97102, 972, [](fiscal::TF_ExportacaoDIEF& j) {
        j.dbeContador->setText(QStringLiteral("JOAO"));
        j.dbeCpf->setText(QStringLiteral("11.222.333/0001-81"));
        j.dbeTelefone->setText(QStringLiteral("(67) 3384-1122"));
        j.dbeUF->setText(QStringLiteral("ms"));
    });
    ASSERT_FALSE(g.linhas.isEmpty());
    EXPECT_EQ(g.linhas[0].mid(533, 2), QStringLiteral("MS"));
    EXPECT_EQ(g.linhas[0].mid(595, 15), QStringLiteral("67   33841122  "));
    EXPECT_EQ(g.linhas[0].mid(670, 14), QStringLiteral("11222333000181"));
}

// A supplier whose CNPJ has letters in an entry of annex II: the run is refused, naming it and
// the record and saying why, and the answers typed are there again when the window is opened
// next. A participant with letters only in a document the file does not list (a cancelled sale)
// does not stop it.
// Puts the annex II documents of period 97101 and the period's answers back as the fixture has them.
struct RestauraAnexoII {
    ~RestauraAnexoII()
    {
        fiscaltest::adminExec(QStringLiteral(
            "update tresk_nfe.nota_fiscal set id_entidade_dest = null, cnpj_cpf_dest = '12.345.678/0001-95'"
            " where id_nota_fiscal = 970001;"
            "update tresk_nfe.nota_fiscal set id_entidade_dest = null, tipo_dest = 'F', cnpj_cpf_dest = '529.982.247-25'"
            " where id_nota_fiscal = 970102;"
            "update tresk_fis.apuracao_icms set usuario_geracao_dief = null, data_geracao_dief = null,"
            " tipo_declaracao_dief = null, tipo_tributacao_imposto_dief = null, forma_tributacao_imposto_dief = null,"
            " tipo_contribuinte_dief = null, troca_municipio_dief = null, nome_contador_dief = null,"
            " cpf_contador_dief = null, crc_contador_dief = null, email_contador_dief = null,"
            " telefone_contador_dief = null, uf_contador_dief = null, arquivo_dief = null"
            " where id_apuracao_icms = 97101"));
    }
};

TEST_F(Dief, SupplierWithLettersIsRefusedAndTheTypedAnswersStay)
{
    const RestauraAnexoII restaura;
    const QString nome = valor(QStringLiteral("select nome from tresk_ven.entidade where id_entidade = 101")).toString();
    ASSERT_FALSE(nome.isEmpty());
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.nota_fiscal set id_entidade_dest = 101, tipo_dest = 'J', cnpj_cpf_dest = '12.ABC.345/01DE-35'"
        " where id_nota_fiscal = 970102"));
    Gerado g = gera(97101, 971);
    EXPECT_FALSE(g.bytes.isEmpty()) << "a cancelled sale is not declared";
    ASSERT_FALSE(g.mostrados.empty());
    EXPECT_EQ(g.mostrados.back().text, QStringLiteral("Arquivo DIEF gerado com sucesso!"));

    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.nota_fiscal set id_entidade_dest = 101, cnpj_cpf_dest = '12.ABC.345/01DE-35'"
        " where id_nota_fiscal = 970001"));
    g = gera(97101, 971, [](fiscal::TF_ExportacaoDIEF& j) {
        j.dbeContador->setText(QStringLiteral("BRUNO REVISOR"));
        j.dbeCRC->setText(QStringLiteral("PA9999"));
        j.cbxTributacaoImposto->setCurrentIndex(j.cbxTributacaoImposto->findData(QStringLiteral("3")));
        j.cbxTrocaMunicipio->setChecked(true);
    });
    EXPECT_TRUE(g.bytes.isEmpty());
    ASSERT_FALSE(g.mostrados.empty());
    const dialogs::Shown& recusa = g.mostrados.back();
    EXPECT_EQ(recusa.kind, dialogs::Kind::Error);
    for (const QString& parte : {nome, QStringLiteral("CNPJ 12ABC34501DE35: campo CPF/CNPJ do registro 88, subtipo 23"),
                                 QStringLiteral("O leiaute do arquivo DIEF aceita somente CNPJ numérico")})
        EXPECT_TRUE(recusa.text.contains(parte)) << recusa.text.toStdString();
    EXPECT_EQ(valor("select arquivo_dief is null from tresk_fis.apuracao_icms where id_apuracao_icms = 97101").toBool(),
              false) << "the copy of the earlier run stays";

    std::unique_ptr<db::Query> p = periodo(97101);
    fiscal::TF_ExportacaoDIEF janela(nullptr, *p, 971, m_dir.filePath(QStringLiteral("outra.txt")));
    janela.FormShow();
    EXPECT_EQ(janela.dbeContador->text(), QStringLiteral("BRUNO REVISOR"));
    EXPECT_EQ(janela.dbeCRC->text(), QStringLiteral("PA9999"));
    EXPECT_EQ(janela.cbxTributacaoImposto->currentData().toString(), QStringLiteral("3"));
    EXPECT_TRUE(janela.cbxTrocaMunicipio->isChecked());
}

// A supplier of annex II whose CNPJ is typed with letters and a wrong check digit is no CNPJ:
// the run stops as for a CNPJ with letters, naming it and the field, and writes nothing.
TEST_F(Dief, MistypedSupplierCnpjIsRefused)
{
    const RestauraAnexoII restaura;
    const QString nome = valor(QStringLiteral("select nome from tresk_ven.entidade where id_entidade = 101")).toString();
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.nota_fiscal set id_entidade_dest = 101, cnpj_cpf_dest = '12.ABC.345/01DE-36'"
        " where id_nota_fiscal = 970001"));
    const Gerado g = gera(97101, 971);
    EXPECT_TRUE(g.bytes.isEmpty());
    ASSERT_FALSE(g.mostrados.empty());
    const dialogs::Shown& recusa = g.mostrados.back();
    EXPECT_EQ(recusa.kind, dialogs::Kind::Error);
    for (const QString& parte : {nome, QStringLiteral("CNPJ inválido"),
                                 QStringLiteral("CNPJ 12ABC34501DE36: campo CPF/CNPJ do registro 88, subtipo 23")})
        EXPECT_TRUE(recusa.text.contains(parte)) << recusa.text.toStdString();
}

// A supplier's CNPJ stored with a label or other characters than a CNPJ's punctuation: annex II
// writes its digits, as every file's CNPJ field does.
TEST_F(Dief, SupplierCnpjStoredWithALabelIsWrittenAsItsDigits)
{
    const RestauraAnexoII restaura;
    for (const char* guardado : {"CNPJ 12345678000195", "\t12,345,678/0001-95", "12.345.678/0001-95\u00a0"}) {
        SCOPED_TRACE(guardado);
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.nota_fiscal set cnpj_cpf_dest = E'%1' where id_nota_fiscal = 970001")
                                  .arg(QString::fromUtf8(guardado)));
        const Gerado g = gera(97101, 971);
        ASSERT_FALSE(g.bytes.isEmpty());
        EXPECT_TRUE(g.bytes.contains("882312112345678000195SP")) << g.bytes.toStdString();
    }
}

// Annex II reads who a participant is as every file does: the person type on the document, else
// on its entity, else its text. The entry 970001 names no entity unless the case gives 101 (a
// legal entity); a text that is no identification of it stops the run naming the document by its
// number where no entity stands behind it, and the field's layout where letters are the fault.
TEST_F(Dief, ParticipantOfAnnexIIReadOneWay)
{
    const RestauraAnexoII restaura;
    const QString nome = valor(QStringLiteral("select nome from tresk_ven.entidade where id_entidade = 101")).toString();
    const struct {
        const char* texto;
        const char* tipo;     // on the document
        const char* entidade; // id or null
        QByteArray campo;     // the 14 characters of 88-23; empty: refused
        QString recusa = {};  // what the refusal says
    } casos[] = {
        {"CPF 123.456.789-09", "null", "null", "   12345678909"},
        // the entity's type: a legal person's digits as typed, shorter than a CNPJ
        {"123.456.789-09", "null", "101", "   12345678909"},
        {"CNPJ 12345678000100", "null", "101", "12345678000100"},
        {"AR-30-71234567-8", "'E'", "101", "   30712345678"},
        {"CNPJ 12345678000100", "null", "null", {},
         QStringLiteral("Participante  - Documento 970001, CNPJ CNPJ12345678000100: campo CPF/CNPJ do registro 88, subtipo 23")},
        {"12.ABC.345/01DE-35", "null", "null", {}, QStringLiteral("O leiaute do arquivo DIEF aceita somente CNPJ numérico")},
        {"12.ABC.345/01DE-35", "'F'", "101", {},
         QStringLiteral("CNPJ inválido (dígitos verificadores ou caracteres que um CNPJ não tem):\nParticipante 101 - ") + nome},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.texto << ", " << c.tipo << ", " << c.entidade);
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.nota_fiscal set cnpj_cpf_dest = '%1', tipo_dest = %2,"
                                             " id_entidade_dest = %3 where id_nota_fiscal = 970001")
                                  .arg(QLatin1String(c.texto), QLatin1String(c.tipo), QLatin1String(c.entidade)));
        const Gerado g = gera(97101, 971);
        if (c.campo.isEmpty()) {
            EXPECT_TRUE(g.bytes.isEmpty());
            ASSERT_FALSE(g.mostrados.empty());
            EXPECT_TRUE(g.mostrados.back().text.contains(c.recusa)) << g.mostrados.back().text.toStdString();
            continue;
        }
        ASSERT_FALSE(g.bytes.isEmpty()) << (g.mostrados.empty() ? std::string() : g.mostrados.back().text.toStdString());
        EXPECT_TRUE(g.bytes.contains("8823121" + c.campo + "SP")) << g.bytes.toStdString();
    }
}

// A first DIEF whose company has no fiscal-year configuration: the responsible is the period's
// own accountant, with the e-mail, phone and state of its accounting office.
TEST_F(Dief, ResponsibleProposedFromThePeriodsAccountant)
{
    struct Restaura {
        ~Restaura()
        {
            fiscaltest::adminExec(QStringLiteral(
                "update tresk_fis.apuracao_icms set nome_contador = null, cpf_contador = null, crc_contador = null,"
                " id_entidade_escritorio = null where id_apuracao_icms = 97102"));
        }
    } restaura;
    // (no earlier declaration of the group either: an earlier test may have made one)
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.apuracao_icms set nome_contador = 'CARLOS DO PERIODO', cpf_contador = '529.982.247-25',"
        " crc_contador = 'PA777', id_entidade_escritorio = 150, usuario_geracao_dief = null,"
        " nome_contador_dief = null where id_apuracao_icms = 97102"));
    const QString escritorio = valor(QStringLiteral(
        "select concat_ws('|', e_mail, fone, uf) from tresk_ven.entidade where id_entidade = 150")).toString();
    std::unique_ptr<db::Query> p = periodo(97102);
    fiscal::TF_ExportacaoDIEF janela(nullptr, *p, 972, m_dir.filePath(QStringLiteral("m.txt")));
    janela.FormShow();
    EXPECT_EQ(janela.dbeContador->text(), QStringLiteral("CARLOS DO PERIODO"));
    EXPECT_EQ(janela.dbeCpf->text(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(janela.dbeCRC->text(), QStringLiteral("PA777"));
    EXPECT_EQ(QStringList({janela.dbeEmail->text(), janela.dbeTelefone->text(), janela.dbeUF->text()}).join(u'|'),
              escritorio);
}

} // namespace
