// Every family of EFD runs and every declaration beside other sessions, on periods of company
// 24 (January 2027, or the last one the run's layout takes) and, for block K's production
// orders, of company 14's plant (March 2026): a session that clears the rows of an ended session's scratch lists while the run
// is inside its picture, and a second run of the same period at once, leave the run's file as an
// undisturbed run writes it; a commit that fails keeps the previous file byte for byte.
#include "DataModule.h"
#include "Startup.h"
#include "ModuloConectado.h"
#include "OutraSessao.h"
#include "TestDatabase.h"
#include "db/Error.h"
#include "db/Query.h"
#include "declarations/dime/ExportacaoDIME.h"
#include "declarations/dma/ExportacaoDMA.h"
#include "declarations/gia/GeradorGIA.h"
#include "declarations/pgvat/ExportacaoPGVAT.h"
#include "declarations/sintegra/ExportacaoSintegra.h"
#include "dialogs/Dialogs.h"
#include "efd/current/Run019.h"
#include "efd/first/Run002.h"
#include "efd/first/Run004.h"
#include "efd/layouts005/Run005.h"
#include "efd/layouts010/Run010.h"

#include "../../declarations/GeraDief.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace {

using fiscaltest::TestDatabase;

struct Periodo {
    int id = 0;
    int empresa = 24;
    QDate inicio, fim;
    QString uf;
};

// One run of a file on a connection. The declarations' windows work on the module's own
// connection, whichever is given.
using Gera = std::function<void(db::Connection& c, const Periodo& p, const QString& caminho)>;

struct Caso {
    const char* nome;
    int periodo; // of company 24: 2420 January 2027; 2418 the last month before the CNPJs with letters
    Gera gera;
    bool naConexaoDada; // runs on the connection given: a second run can go beside it
    int empresa = 24;
};

void primeira(db::Connection& c, const Periodo& p, const QString& caminho, int leiaute)
{
    c.exec(QStringLiteral("call pkg_tresk.set_empresa(:e)"), {{QStringLiteral("e"), p.empresa}});
    auto preenche = [&](efd::OpcoesPrimeiraGeracao& o) {
        o.empresas = {QString::number(p.empresa)};
        o.dataInicial = p.inicio;
        o.dataFinal = p.fim;
        o.dataBase = p.fim;
        o.caminhoArquivo = caminho;
    };
    if (leiaute == 4) {
        efd::Opcoes004 o;
        preenche(o);
        efd::Run004(c, o).execute();
        return;
    }
    efd::Opcoes002 o;
    preenche(o);
    o.leiaute = leiaute;
    efd::Run002(c, o).execute();
}

void run005(db::Connection& c, const Periodo& p, const QString& caminho, int leiaute)
{
    efd::Opcoes005 o;
    o.leiaute = leiaute;
    efd::Run005(c, p.empresa, p.id, p.inicio, p.fim, caminho, o).execute();
}

void run010(db::Connection& c, const Periodo& p, const QString& caminho, int leiaute)
{
    efd::Opcoes010 o;
    o.leiaute = leiaute;
    efd::Run010(c, p.empresa, p.id, p.inicio, p.fim, caminho, o).execute();
}

void run019(db::Connection& c, const Periodo& p, const QString& caminho, int leiaute)
{
    efd::Opcoes019 o;
    o.leiaute = leiaute;
    efd::Run019(c, p.empresa, p.id, p.inicio, p.fim, caminho, o).execute();
}

const Caso kCasos[] = {
    {"EFD002", 2401, [](db::Connection& c, const Periodo& p, const QString& f) { primeira(c, p, f, 2); }, true},
    {"EFD003", 2402, [](db::Connection& c, const Periodo& p, const QString& f) { primeira(c, p, f, 3); }, true},
    // (its scratch keys go through the module's connection, whichever the run is given)
    {"EFD004", 2403, [](db::Connection& c, const Periodo& p, const QString& f) { primeira(c, p, f, 4); }, false},
    {"EFD005", 2418, [](db::Connection& c, const Periodo& p, const QString& f) { run005(c, p, f, 5); }, true},
    {"EFD009", 2418, [](db::Connection& c, const Periodo& p, const QString& f) { run005(c, p, f, 9); }, true},
    // The plant of company 14 in March 2026: block K with production orders.
    {"EFD009K", 1401, [](db::Connection& c, const Periodo& p, const QString& f) { run005(c, p, f, 9); }, true, 14},
    {"EFD010", 2418, [](db::Connection& c, const Periodo& p, const QString& f) { run010(c, p, f, 10); }, true},
    {"EFD016", 2420, [](db::Connection& c, const Periodo& p, const QString& f) { run010(c, p, f, 16); }, true},
    {"EFD017", 2420, [](db::Connection& c, const Periodo& p, const QString& f) { run019(c, p, f, 17); }, true},
    {"EFD021", 2420, [](db::Connection& c, const Periodo& p, const QString& f) { run019(c, p, f, 21); }, true},
    {"SINTEGRA", 2418,
     [](db::Connection&, const Periodo& p, const QString& f) {
         fiscal::TF_ExportacaoSintegra w;
         w.v_empresa = p.empresa;
         w.v_data_inicial = p.inicio;
         w.v_data_final = p.fim;
         w.v_arquivo = f;
         w.v_uf_empresa = p.uf;
         w.abreArquivo = [](const QString&) {};
         w.FormShow();
         w.CheckBox1->setChecked(true);
         w.CheckBox2->setChecked(true);
         w.tpArquivo->button(2)->setChecked(true);
         w.ExecutaEventoVisualizaFilho();
     },
     false},
    {"GIAMS", 2420,
     [](db::Connection&, const Periodo& p, const QString& f) {
         fiscal::GeradorGIA g({QStringLiteral("declarations/gia")}, p.empresa, p.inicio, p.fim);
         g.gera(fiscal::GeradorGIA::Forma::MS, f, {});
     },
     false},
    {"DIME", 2420,
     [](db::Connection&, const Periodo& p, const QString& f) {
         fiscal::TF_ExportacaoDIME w(nullptr, p.empresa, p.id, p.inicio, p.fim, f);
         w.v_DataHoraGeracao = QDateTime(QDate(2027, 2, 1), QTime(3, 4, 5));
         w.B_VisualizaClick();
     },
     false},
    {"DMA", 2420,
     [](db::Connection&, const Periodo& p, const QString& f) {
         fiscal::TF_ExportacaoDMA w(nullptr, p.empresa, p.id, p.inicio, p.fim, f);
         w.GerarArquivo();
     },
     false},
    {"DIEF", 2420,
     [](db::Connection&, const Periodo& p, const QString& f) { declaracoestest::geraDief(p.id, p.empresa, f); }, false},
    {"PGVAT", 2420,
     [](db::Connection&, const Periodo& p, const QString& f) {
         fiscal::TF_ExportacaoPGVAT w(nullptr, p.empresa, p.id, p.inicio, p.fim, f);
         w.ExecutaEventoImprimeFilho();
     },
     false},
};

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
}

class SessoesTest : public ::testing::TestWithParam<Caso> {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        // A commit that fails: a deferred check that raises at the end of the transaction that
        // wrote a row here.
        fiscaltest::adminExec(QStringLiteral(
            "create table if not exists public.falha_no_commit (n integer);"
            "grant insert on public.falha_no_commit to tresk_user;"
            "create or replace function public.falha_no_commit() returns trigger language plpgsql as $$ "
            "begin raise exception 'commit recusado pelo teste'; end $$;"
            "drop trigger if exists falha_no_commit on public.falha_no_commit;"
            "create constraint trigger falha_no_commit after insert on public.falha_no_commit "
            "  deferrable initially deferred for each row execute function public.falha_no_commit()"));
        // A row a run writes inside its picture.
        fiscaltest::adminExec(QStringLiteral("create table if not exists public.escrita_da_execucao (caso text);"
                                             "grant insert, select on public.escrita_da_execucao to tresk_user;"));
    }

    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        ASSERT_TRUE(m_dir.isValid());
        m_modulo.liga();
        m_outra = TestDatabase::instance().connect();
        // A run the other one waited for would hang this test: it fails instead.
        m_outra->exec(QStringLiteral("set statement_timeout = '60s'"));
        db::Query q(fiscal::database(),
                    QStringLiteral("select a.data_inicial, a.data_final, e.uf from tresk_fis.apuracao_icms a "
                                   "join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa "
                                   "where a.id_apuracao_icms = :id and a.codigo_empresa = :empresa"));
        q.paramByName(QStringLiteral("id")).setAsInteger(GetParam().periodo);
        q.paramByName(QStringLiteral("empresa")).setAsInteger(GetParam().empresa);
        q.open();
        ASSERT_FALSE(q.isEmpty());
        m_periodo.id = GetParam().periodo;
        m_periodo.empresa = GetParam().empresa;
        m_periodo.inicio = q.field(0).asDate();
        m_periodo.fim = q.field(1).asDate();
        m_periodo.uf = q.field(2).asString();
    }
    void TearDown() override
    {
        if (m_modulo.ligado())
            fiscal::database().onStatement = nullptr;
    }

    // The run of the case on the module's connection; `dentro` runs once inside its picture,
    // after the statement that took the picture's snapshot. The error it ended in, if any.
    QString roda(const QString& nome, const std::function<void()>& dentro = {})
    {
        db::Connection& c = fiscal::database();
        bool feito = false;
        if (dentro)
            c.onStatement = [&](const QString& sql, qint64) {
                if (feito || !c.inPicture() || sql.startsWith(QLatin1String("BEGIN")))
                    return;
                feito = true;
                dentro();
            };
        dialogs::RecordingService mensagens;
        mensagens.answers = {dialogs::No}; // PGVAT: its inconsistency report is not opened
        m_estados.clear();
        mensagens.onShow = [this](const dialogs::Shown& m) {
            m_estados.push_back(m.text.left(40).toStdString() + ": " +
                                fiscaltest::estadoDaSessao(fiscal::database()).toStdString());
        };
        QString erro;
        try {
            GetParam().gera(c, m_periodo, m_dir.filePath(nome));
        } catch (const db::Abort&) {
            erro = QStringLiteral("(abort) ") + mensagens.texts().join(u' ');
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        c.onStatement = nullptr;
        if (dentro && !feito)
            erro += QStringLiteral(" (the run opened no picture)");
        return erro;
    }

    struct AoLado {
        QString erro;   // of the run
        QString outra;  // of the other session
        bool esperou = false;
    };
    // The run of the case writes `nome` while the other session holds what `segura` wrote in its
    // transaction (begun by `inicio`), which commits once the run has waited for it or has ended.
    AoLado rodaAoLado(const QString& nome, const QString& inicio, const std::function<void()>& segura)
    {
        const qint64 pid = fiscal::database().selectValue(QStringLiteral("select pg_backend_pid()")).toLongLong();
        AoLado r;
        std::promise<void> segurou;
        bool avisou = false;
        std::atomic<bool> terminou = false;
        std::thread sessao([&] {
            try {
                m_outra->exec(inicio);
                segura();
                avisou = true;
                segurou.set_value();
                for (int i = 0; i < 600 && !r.esperou && !terminou; ++i) {
                    r.esperou = m_outra->selectValue(QStringLiteral("select count(*) > 0 from pg_locks where pid = :pid and not granted"),
                                                     {{QStringLiteral("pid"), pid}})
                                    .toBool();
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                m_outra->exec(QStringLiteral("commit"));
            } catch (const std::exception& e) {
                r.outra = QString::fromUtf8(e.what());
                m_outra->exec(QStringLiteral("rollback"));
                if (!avisou)
                    segurou.set_value();
            }
        });
        segurou.get_future().wait();
        r.erro = roda(nome);
        terminou = true;
        sessao.join();
        return r;
    }

    Periodo m_periodo;
    // Each message of the last run (its first characters) and the module's session as another
    // one saw it while the message was shown.
    std::vector<std::string> m_estados;
    QTemporaryDir m_dir;
    fiscaltest::ModuloConectado m_modulo;
    std::unique_ptr<db::Connection> m_outra;
};

// No message of the run (its end, an inconsistency report offered) waits with a transaction open.
TEST_P(SessoesTest, ReferenceFile)
{
    ASSERT_EQ(roda(QStringLiteral("ref.txt")).toStdString(), "");
    EXPECT_GT(conteudo(m_dir.filePath(QStringLiteral("ref.txt"))).size(), 20);
    for (const std::string& m : m_estados)
        EXPECT_TRUE(m.ends_with(": idle")) << m;
}

// A run of every EFD family that stops inside its picture (record 0100 finds no fiscal year: a
// period without its row, a company without a configuration) shows its refusal once the picture
// has ended, so no transaction waits for the clerk: committed, as the run's failure commits what
// it wrote (an inventory row the clerk posted). No file, and the connection works on.
TEST_P(SessoesTest, ARefusalInsideThePictureWaitsWithNoTransactionOpen)
{
    const std::string nome = GetParam().nome;
    if (!nome.starts_with("EFD") || nome == "EFD002")
        GTEST_SKIP() << "no refusal inside the picture without changing the data (its own tests show the others')";
    const Periodo periodo = m_periodo;
    m_periodo.id = 0;
    m_periodo.empresa = 21; // a configuration for 2025 only
    EXPECT_EQ(roda(QStringLiteral("recusa.txt"),
                   [&] {
                       fiscal::database().exec(QStringLiteral("insert into public.escrita_da_execucao values (:caso)"),
                                               {{QStringLiteral("caso"), QString::fromStdString(nome)}});
                   })
                  .toStdString(),
              "(abort) Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");
    EXPECT_EQ(m_estados, std::vector<std::string>{"Não existe Configuração do Exercício cad: idle"});
    EXPECT_EQ(m_outra
                  ->selectValue(QStringLiteral("select count(*) from public.escrita_da_execucao where caso = :caso"),
                                {{QStringLiteral("caso"), QString::fromStdString(nome)}})
                  .toInt(),
              1);
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("recusa.txt"))));
    EXPECT_FALSE(fiscal::database().inPicture());
    m_periodo = periodo;
    EXPECT_EQ(roda(QStringLiteral("depois.txt")).toStdString(), "");
    EXPECT_GT(conteudo(m_dir.filePath(QStringLiteral("depois.txt"))).size(), 20);
}

// The ended session's rows are in the run's picture; another session deletes them and commits
// before the run empties its own lists.
TEST_P(SessoesTest, FinishesWhileAnotherSessionClearsAnEndedSessionsLists)
{
    ASSERT_EQ(roda(QStringLiteral("ref.txt")).toStdString(), "");
    auto encerrada = TestDatabase::instance().connect();
    encerrada->exec(QStringLiteral("insert into tresk.clausula_in (chave, numero) values (2, 1), (19, 1)"));
    encerrada->exec(QStringLiteral("insert into tresk_nfe.temp_inscricao_estadual_0150 (inscricao_estadual_dest) values ('1')"));
    encerrada->exec(QStringLiteral("insert into tresk_nfe.temp_inscricao_estadual_0015 (uf_dest) values ('SP')"));
    const QString erro = roda(QStringLiteral("durante.txt"), [&] {
        // The session ends (its id's lock goes), and another one clears its rows.
        encerrada->exec(QStringLiteral("select pg_advisory_unlock_all()"));
        fiscaltest::adminExec(QStringLiteral(
            "do $$ declare n bigint; m bigint; k bigint; begin "
            "delete from tresk.clausula_in_dados where sessao <> all (tresk.clausula_in_vivas()); "
            "get diagnostics n = row_count; "
            "delete from tresk_nfe.temp_inscricao_estadual_0150_dados where sessao <> all (tresk.clausula_in_vivas()); "
            "get diagnostics m = row_count; "
            "delete from tresk_nfe.temp_inscricao_estadual_0015_dados where sessao <> all (tresk.clausula_in_vivas()); "
            "get diagnostics k = row_count; "
            "if n < 2 or m < 1 or k < 1 then raise exception 'ended rows % % %', n, m, k; end if; end $$"));
    });
    EXPECT_EQ(erro.toStdString(), "");
    EXPECT_EQ(conteudo(m_dir.filePath(QStringLiteral("durante.txt"))).toStdString(),
              conteudo(m_dir.filePath(QStringLiteral("ref.txt"))).toStdString());
}

// A second session runs the same period from start to end while the first is inside its picture.
TEST_P(SessoesTest, ASecondRunOfThePeriodAtOnceWritesTheSameFile)
{
    if (!GetParam().naConexaoDada)
        GTEST_SKIP() << "the window runs on the module's one connection";
    ASSERT_EQ(roda(QStringLiteral("ref.txt")).toStdString(), "");
    QString segunda = QStringLiteral("(not run)");
    const QString erro = roda(QStringLiteral("primeira.txt"), [&] {
        segunda.clear();
        try {
            dialogs::RecordingService mensagens;
            mensagens.answers = {dialogs::No};
            try {
                GetParam().gera(*m_outra, m_periodo, m_dir.filePath(QStringLiteral("segunda.txt")));
            } catch (const db::Abort&) {
                segunda = QStringLiteral("(abort) ") + mensagens.texts().join(u' ');
            }
        } catch (const std::exception& e) {
            segunda = QString::fromUtf8(e.what());
        }
    });
    EXPECT_EQ(erro.toStdString(), "");
    EXPECT_EQ(segunda.toStdString(), "");
    const std::string ref = conteudo(m_dir.filePath(QStringLiteral("ref.txt"))).toStdString();
    EXPECT_EQ(conteudo(m_dir.filePath(QStringLiteral("primeira.txt"))).toStdString(), ref);
    EXPECT_EQ(conteudo(m_dir.filePath(QStringLiteral("segunda.txt"))).toStdString(), ref);
}

TEST_P(SessoesTest, ACommitThatFailsKeepsThePreviousFile)
{
    const QString caminho = m_dir.filePath(QStringLiteral("arquivo.txt"));
    const QByteArray anterior("ARQUIVO ANTERIOR\r\n\xC7\r\n");
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anterior);
    }
    roda(QStringLiteral("arquivo.txt"), [&] {
        fiscal::database().exec(QStringLiteral("insert into public.falha_no_commit values (1)"));
    });
    EXPECT_EQ(conteudo(caminho), anterior);
    // No temporary is left beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString(), "arquivo.txt");
    // The connection works on: the next run writes its file.
    EXPECT_EQ(roda(QStringLiteral("arquivo.txt")).toStdString(), "");
    EXPECT_NE(conteudo(caminho), anterior);
}

// Another session holds the period row that the run writes (it changes the row and commits once
// the run waits for it): the run waits, and then writes its file all the same.
TEST_P(SessoesTest, ARowAnotherSessionHoldsIsWaitedFor)
{
    if (std::string(GetParam().nome) != "DIEF")
        GTEST_SKIP() << "the run writes no row another session writes";
    ASSERT_EQ(roda(QStringLiteral("ref.txt")).toStdString(), "");
    const AoLado r = rodaAoLado(QStringLiteral("dief.txt"), QStringLiteral("begin"), [&] {
        m_outra->exec(QStringLiteral("update tresk_fis.apuracao_icms set usuario_geracao_dief = 'OUTRA SESSAO' "
                                     "where id_apuracao_icms = :id"),
                      {{QStringLiteral("id"), m_periodo.id}});
    });
    EXPECT_EQ(r.outra.toStdString(), "");
    EXPECT_TRUE(r.esperou);
    EXPECT_EQ(r.erro.toStdString(), "");
    EXPECT_EQ(conteudo(m_dir.filePath(QStringLiteral("dief.txt"))).toStdString(),
              conteudo(m_dir.filePath(QStringLiteral("ref.txt"))).toStdString());
}

// Another session's run of the period holds its production orders (listed, not committed) while
// this run lists its own: the run does not wait for them and writes its file.
TEST_P(SessoesTest, ProductionOrdersAnotherSessionHoldsAreNotWaitedFor)
{
    if (std::string(GetParam().nome) != "EFD009K")
        GTEST_SKIP() << "the run lists no production orders";
    ASSERT_EQ(roda(QStringLiteral("ref.txt")).toStdString(), "");
    ASSERT_TRUE(conteudo(m_dir.filePath(QStringLiteral("ref.txt"))).contains("\r\n|K230|"));
    ASSERT_GT(fiscal::database().selectValue(QStringLiteral("select count(*) from tresk_fis.bloco_k230 "
                                                            "where id_apuracao_icms = :id"),
                                             {{QStringLiteral("id"), m_periodo.id}})
                  .toInt(),
              0);
    const AoLado r = rodaAoLado(QStringLiteral("k.txt"), QStringLiteral("begin isolation level repeatable read"), [&] {
        efd::gera_filhos_blocoK(*m_outra, m_periodo.empresa, m_periodo.id, m_periodo.inicio, m_periodo.fim);
    });
    EXPECT_EQ(r.outra.toStdString(), "");
    EXPECT_FALSE(r.esperou);
    EXPECT_EQ(r.erro.toStdString(), "");
    EXPECT_EQ(conteudo(m_dir.filePath(QStringLiteral("k.txt"))).toStdString(),
              conteudo(m_dir.filePath(QStringLiteral("ref.txt"))).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Runs, SessoesTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

} // namespace
