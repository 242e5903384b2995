// A generation while another session works on the same database: the period's documents are
// written as one picture, however the other session changes their items meanwhile, and the
// run's scratch lists stay its own, even against a session that names the run's id.
#include "TestDatabase.h"
#include "db/Query.h"
#include "efd/current/Run019.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using fiscaltest::TestDatabase;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// August 2026 of company 3: entries and exits with items and ICMS (database/demo).
constexpr int kEmpresa = 3;
constexpr int kApuracao = 9411;
const QDate kInicio(2026, 8, 1);
const QDate kFim(2026, 8, 31);

// One more centavo of ICMS on every item of the month's documents (minus: the change undone).
const QString kMudaItens = QStringLiteral(
    "update tresk_nfe.item_nota i set valor_icms = coalesce(i.valor_icms, 0) %1 0.01 "
    "  from tresk_nfe.nota_fiscal n "
    " where n.id_nota_fiscal = i.id_nota_fiscal and n.codigo_empresa = %2 "
    "   and coalesce(n.data_saida_entrada, n.data_emissao) between date '2026-08-01' and date '2026-08-31'");

class OutraSessaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "  data_final, atividade_preponderante, nome_contador, cpf_contador, crc_contador) values "
            "(%1, %2, 'P', 2026, 8, date '2026-08-01', date '2026-08-31', 1, 'ANA CONTADORA', '71520394888', 'MS1234')")
                                  .arg(kApuracao)
                                  .arg(kEmpresa));
    }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect();
        outra = TestDatabase::instance().connect();
    }

    // The file of one run; during (the other session's step) runs once, when the run opens the
    // query named: by default block C's item stream, after the document list and before the
    // analytic lines are read.
    QByteArray gera(const QString& nome, const std::function<void()>& during = {},
                    const QString& consulta = QStringLiteral("Q_RegistroC170Periodo"))
    {
        const QString path = dir.filePath(nome);
        efd::Run019 run(*conn, kEmpresa, kApuracao, kInicio, kFim, path, {});
        if (during)
            run.query(consulta).afterOpen = [&](db::Query&) { during(); };
        run.execute();
        return readAll(path);
    }

    std::unique_ptr<db::Connection> conn, outra;
    QTemporaryDir dir;
};

TEST_F(OutraSessaoTest, ItemsChangedWhileBlockCIsWrittenLeaveTheDocumentsAsTheyWere)
{
    const QByteArray antes = gera(QStringLiteral("antes.txt"));
    ASSERT_TRUE(antes.contains("\r\n|C170|"));

    // Another session commits the change while block C is being written; the file holds every
    // document as it was when the run began: C100, C170 and C190 alike.
    bool mudou = false;
    const QByteArray durante = gera(QStringLiteral("durante.txt"), [&] {
        fiscaltest::adminExec(kMudaItens.arg(QLatin1Char('+')).arg(kEmpresa));
        mudou = true;
    });
    ASSERT_TRUE(mudou);
    EXPECT_EQ(durante.toStdString(), antes.toStdString());

    // The change is one the file shows: a run after it writes other amounts, all of them new.
    const QByteArray depois = gera(QStringLiteral("depois.txt"));
    fiscaltest::adminExec(kMudaItens.arg(QLatin1Char('-')).arg(kEmpresa));
    EXPECT_NE(depois, antes);
    EXPECT_EQ(gera(QStringLiteral("desfeito.txt")), antes);
}

TEST_F(OutraSessaoTest, AnAccountTheItemsNameMeanwhileStaysOutOfBlock0)
{
    // An account of the company's chart that only the items of the month could name (none does).
    fiscaltest::adminExec(QStringLiteral("insert into tresk_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, "
                                         "classificacao, conta, descricao, data_criacao) values "
                                         "(9301, %1, '9.9.01', '901', 'CONTA DO TESTE', date '2026-01-05')")
                              .arg(kEmpresa));
    const QString nomeia = QStringLiteral(
        "update tresk_nfe.item_nota i set cod_cta_item = %1 "
        "  from tresk_nfe.nota_fiscal n "
        " where n.id_nota_fiscal = i.id_nota_fiscal and n.codigo_empresa = %2 "
        "   and coalesce(n.data_saida_entrada, n.data_emissao) between date '2026-08-01' and date '2026-08-31'");
    const QByteArray antes = gera(QStringLiteral("contas_antes.txt"));
    // Another session has the items name it once block 0 has listed the natures, before the
    // accounts: record 0500 lists the accounts of the documents as the run's picture has them.
    bool mudou = false;
    const QByteArray durante = gera(
        QStringLiteral("contas_durante.txt"),
        [&] {
            fiscaltest::adminExec(nomeia.arg(QStringLiteral("'9.9.01'")).arg(kEmpresa));
            mudou = true;
        },
        QStringLiteral("Q_Registro0400"));
    const QByteArray depois = gera(QStringLiteral("contas_depois.txt"));
    fiscaltest::adminExec(nomeia.arg(QStringLiteral("null")).arg(kEmpresa));
    fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.conta_contabil where codigo_conta_contabil = 9301"));

    ASSERT_TRUE(mudou);
    EXPECT_FALSE(antes.contains("|9.9.01|"));
    EXPECT_EQ(durante.toStdString(), antes.toStdString());
    // The change is one the file shows: a run after it lists the account, and its items name it.
    EXPECT_TRUE(depois.contains("\r\n|0500|05012026|"));
    EXPECT_TRUE(depois.contains("|CONTA DO TESTE|\r\n"));
    EXPECT_TRUE(depois.contains("|9.9.01|0,00|\r\n|C1"));
}

// Another session adds an exit of the month (a copy of its first one) and an adjustment line of
// the period while block C's items are read: every record of
// the file is the database as the run began, block E included; a run after it writes both.
TEST_F(OutraSessaoTest, AnExitAndAnAdjustmentAddedWhileBlockCIsWrittenStayOutOfEveryBlock)
{
    const QString acrescenta = QStringLiteral(
        "do $$ declare v_id numeric; begin "
        "select min(id_nota_fiscal) into v_id from tresk_nfe.nota_fiscal "
        " where codigo_empresa = %1 and tipo_documento = 1 and data_emissao between date '2026-08-01' and date '2026-08-31'; "
        "insert into tresk_nfe.nota_fiscal select (jsonb_populate_record(null::tresk_nfe.nota_fiscal, to_jsonb(n) "
        "  || jsonb_build_object('id_nota_fiscal', 9930001, 'numero_documento', 9930001, 'chave_acesso', null))).* "
        "  from tresk_nfe.nota_fiscal n where n.id_nota_fiscal = v_id; "
        "insert into tresk_nfe.item_nota select (jsonb_populate_record(null::tresk_nfe.item_nota, to_jsonb(i) "
        "  || jsonb_build_object('id_item_nota', 99300000 + row_number() over (order by i.id_item_nota), "
        "                        'id_nota_fiscal', 9930001))).* "
        "  from tresk_nfe.item_nota i where i.id_nota_fiscal = v_id; "
        "insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo) values (99301, 'AJUSTE DO TESTE', 'C'); "
        "insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, "
        "  codigo_ajuste, valor, origem, automatico) values (99300001, %2, 99301, 'MS020999', 12.34, 'M', 0); "
        "end $$")
                              .arg(kEmpresa)
                              .arg(kApuracao);
    const QString apaga = QStringLiteral("delete from tresk_fis.apuracao_icms_item where id_apuracao_icms_item = 99300001; "
                                         "delete from tresk_fis.historico_icms where id_historico_icms = 99301; "
                                         "delete from tresk_nfe.item_nota where id_nota_fiscal = 9930001; "
                                         "delete from tresk_nfe.nota_fiscal where id_nota_fiscal = 9930001");
    const QByteArray antes = gera(QStringLiteral("saida_antes.txt"));
    bool mudou = false;
    const QByteArray durante = gera(QStringLiteral("saida_durante.txt"), [&] {
        fiscaltest::adminExec(acrescenta);
        mudou = true;
    });
    const QByteArray depois = gera(QStringLiteral("saida_depois.txt"));
    fiscaltest::adminExec(apaga);

    ASSERT_TRUE(mudou);
    EXPECT_EQ(durante.toStdString(), antes.toStdString());
    EXPECT_FALSE(antes.contains("|9930001|"));
    EXPECT_TRUE(depois.contains("|9930001|"));
    const auto linhasE111 = [](const QByteArray& arquivo) { return arquivo.count("\r\n|E111|"); };
    EXPECT_EQ(linhasE111(depois), linhasE111(antes) + 1);
}

TEST_F(OutraSessaoTest, ASessionThatNamesTheRunsIdNeitherSeesNorAddsToItsLists)
{
    const qint64 pid = conn->selectValue(QStringLiteral("select pg_backend_pid()")).toLongLong();
    qint64 vistas = -1;
    QString id;
    const QByteArray arquivo = gera(QStringLiteral("lista.txt"), [&] {
        // The run's id is no secret: its advisory lock shows it to everyone.
        id = outra->selectValue(QStringLiteral("select max(objid::bigint)::text from pg_locks where locktype = 'advisory' "
                                               "and pid = :pid and classid = tresk.clausula_in_classe_lock()::oid "
                                               "and objsubid = 2"),
                                {{QStringLiteral("pid"), pid}})
                 .toString();
        outra->exec(QStringLiteral("select set_config('tresk.clausula_sessao', :id, false)"), {{QStringLiteral("id"), id}});
        vistas = outra->selectValue(QStringLiteral("select count(*) from tresk.clausula_in")).toLongLong();
        outra->exec(QStringLiteral("insert into tresk.clausula_in (chave, caracter, numero) values (2, 'ZZZZ', 5)"));
        outra->exec(QStringLiteral("insert into tresk.clausula_in (chave, numero) values (13, 1)"));
    });
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(vistas, 0);
    ASSERT_TRUE(arquivo.contains("\r\n|9900|C170|"));
    EXPECT_FALSE(arquivo.contains("ZZZZ"));

    // The run's keys are there, for the run's own session only.
    EXPECT_GT(conn->selectValue(QStringLiteral("select count(*) from tresk.clausula_in where chave = 2")).toLongLong(), 10);
    EXPECT_EQ(conn->selectValue(QStringLiteral("select count(*) from tresk.clausula_in where caracter = 'ZZZZ'")).toLongLong(), 0);
    EXPECT_EQ(outra->selectValue(QStringLiteral("select string_agg(chave || ':' || numero, ',' order by chave) "
                                                "from tresk.clausula_in"))
                  .toString(),
              QStringLiteral("2:5,13:1"));
}

} // namespace
