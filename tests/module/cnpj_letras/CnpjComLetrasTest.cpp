// A CNPJ with letters (the alphanumeric CNPJ) in every generator, once a participant's and once
// the company's: the EFD layouts from 020 write it whole; layouts 002 to 019 and the declarations
// whose field is numeric refuse the file, naming who and which field, or list it in their
// inconsistency report (the 019 and 010 runs, PGVAT); DIME, DMA and the GIA of MS and MT write no
// CNPJ. No file holds it with its letters dropped. A CNPJ typed with letters but wrong check
// digits is no CNPJ in any of them: refused or listed, never written.
#include "DataModule.h"
#include "Startup.h"
#include "ModuloConectado.h"
#include "TestDatabase.h"
#include "db/Error.h"
#include "db/Query.h"
#include "../../declarations/GeraDief.h"
#include "declarations/dief/ExportacaoDIEF.h"
#include "declarations/dime/ExportacaoDIME.h"
#include "declarations/dma/ExportacaoDMA.h"
#include "declarations/gia/GeradorGIA.h"
#include "declarations/pgvat/ExportacaoPGVAT.h"
#include "declarations/sintegra/ExportacaoSintegra.h"
#include "dialogs/Dialogs.h"
#include "efd/current/Inconsistencias019.h"
#include "efd/current/Run019.h"
#include "efd/first/Run002.h"
#include "efd/first/Run004.h"
#include "SqlCatalog.h"
#include "efd/layouts005/Run005.h"
#include "efd/layouts010/Inconsistencias010.h"
#include "efd/layouts010/Run010.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using fiscaltest::TestDatabase;

const QString kCnpj = QStringLiteral("12ABC34501DE35");
const QByteArray kSoDigitos = "123450135"; // the same CNPJ with its letters dropped
const QString kSecao = QStringLiteral("CNPJ com Letras em Campo Numérico do Leiaute");
// Entity 101, a supplier and customer of every demo company in every period.
const QString kParticipante = QStringLiteral("Atacadista Paulista de Cereais S.A.");

enum class Esperado {
    Recusa, // no file; the message names who and the field
    Lista,  // the file holds it whole; the inconsistency report lists it
    Aceita, // the file holds it whole; the report does not list it
    SemCnpj // the file holds no CNPJ of that kind: written as ever
};

struct Periodo {
    int id = 0;
    int empresa = 0;
    QDate inicio, fim;
};

struct Resultado {
    bool arquivo = false;
    QByteArray bytes;
    QString mensagens;
    QStringList listados; // "name|CNPJ|record" of the report's section
};

class CnpjComLetrasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        fiscaltest::adminExec(QStringLiteral(
            "update tresk_ven.entidade set cpf_cnpj = '12.ABC.345/01DE-35' where id_entidade = 101;"
            "update tresk_nfe.nota_fiscal set cnpj_cpf_dest = '12.ABC.345/01DE-35' where id_entidade_dest = 101"));
    }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        ASSERT_TRUE(m_dir.isValid());
        m_modulo.liga();
    }

    static Periodo periodo(int id)
    {
        db::Query q(fiscal::database(), QStringLiteral("select codigo_empresa, data_inicial, data_final "
                                                       "from tresk_fis.apuracao_icms where id_apuracao_icms = :id"));
        q.paramByName(QStringLiteral("id")).setAsInteger(id);
        q.open();
        return {id, int(q.field(0).asInteger()), q.field(1).asDate(), q.field(2).asDate()};
    }

    // The rows of the CNPJ section of an open inconsistency report (same columns in the three):
    // that of the CNPJs with letters, or m_secao when a test sets it.
    QStringList secao(db::Query& q) const
    {
        QStringList rows;
        for (q.first(); !q.eof(); q.next())
            if (q.field(0).asString() == m_secao)
                rows << QStringList{q.field(6).asString(), q.field(7).asString(), q.field(8).asString()}.join(u'|');
        return rows;
    }

    // Runs `gera` with the file's path; what it wrote, said and (through `relatorio`) listed.
    Resultado roda(const QString& nome, const std::function<void(const QString&)>& gera,
                   const std::function<QStringList()>& relatorio = {}, std::vector<dialogs::Button> respostas = {})
    {
        Resultado r;
        const QString pasta = m_dir.filePath(nome);
        QDir().mkpath(pasta);
        const QString path = QDir(pasta).filePath(QStringLiteral("arquivo.txt"));
        QFile::remove(path); // a run refused before it opens its file must not find an earlier one
        {
            dialogs::RecordingService dialogs;
            dialogs.answers = std::move(respostas);
            try {
                gera(path);
                if (relatorio)
                    r.listados = relatorio();
            } catch (const db::Abort&) {
            } catch (const std::exception& e) {
                r.mensagens = QString::fromUtf8(e.what()) + u'\n';
            }
            r.mensagens += dialogs.texts().join(u'\n');
        }
        if (fiscal::database().inTransaction())
            fiscal::database().rollback();
        QFile f(path);
        r.arquivo = f.open(QIODevice::ReadOnly);
        if (r.arquivo)
            r.bytes = f.readAll();
        EXPECT_FALSE(r.bytes.contains(kSoDigitos)) << "the CNPJ with its letters dropped";
        return r;
    }

    // Checks a run against what is expected of it for `quem` (a participant's name or a
    // company's) in the file field `campo` ("0150", "campo CNPJ do registro 50", ...).
    static void confere(const Resultado& r, Esperado e, const QString& quem, const QString& campo)
    {
        switch (e) {
        case Esperado::Recusa:
            EXPECT_FALSE(r.arquivo);
            EXPECT_TRUE(r.mensagens.contains(quem)) << r.mensagens.toStdString();
            EXPECT_TRUE(r.mensagens.contains(kCnpj)) << r.mensagens.toStdString();
            EXPECT_TRUE(r.mensagens.contains(campo)) << r.mensagens.toStdString();
            break;
        case Esperado::Lista:
        case Esperado::Aceita:
            ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
            EXPECT_TRUE(r.bytes.contains(kCnpj.toLatin1()));
            EXPECT_EQ(r.listados.contains(QStringList{quem, kCnpj, campo}.join(u'|')), e == Esperado::Lista)
                << r.listados.join(u'\n').toStdString();
            if (e == Esperado::Aceita) {
                EXPECT_TRUE(r.listados.isEmpty()) << r.listados.join(u'\n').toStdString();
            }
            break;
        case Esperado::SemCnpj:
            ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
            EXPECT_FALSE(r.bytes.contains(kCnpj.toLatin1()));
            break;
        }
    }

    // An EFD run of `leiaute` over the period, with its inconsistency report where it has one.
    Resultado efd(int leiaute, const Periodo& p)
    {
        db::Connection& c = fiscal::database();
        c.exec(QStringLiteral("call pkg_tresk.set_empresa(:e)"), {{QStringLiteral("e"), p.empresa}});
        const auto gera = [&](const QString& path) {
            if (leiaute <= 4) {
                efd::Opcoes002 o2;
                efd::Opcoes004 o4;
                efd::OpcoesPrimeiraGeracao& o = leiaute == 4 ? static_cast<efd::OpcoesPrimeiraGeracao&>(o4) : o2;
                o.empresas = QStringList{QString::number(p.empresa)};
                o.dataInicial = p.inicio;
                o.dataFinal = p.fim;
                o.dataBase = p.fim;
                o.caminhoArquivo = path;
                o2.leiaute = leiaute;
                if (leiaute == 4)
                    efd::Run004(c, o4).execute();
                else
                    efd::Run002(c, o2).execute();
            } else if (leiaute <= 9) {
                efd::Opcoes005 o;
                o.leiaute = leiaute;
                efd::Run005(c, p.empresa, p.id, p.inicio, p.fim, path, o).execute();
            } else if (leiaute <= 13 || leiaute == 16) {
                efd::Opcoes010 o;
                o.leiaute = leiaute;
                efd::Run010(c, p.empresa, p.id, p.inicio, p.fim, path, o).execute();
            } else {
                efd::Opcoes019 o;
                o.leiaute = leiaute;
                efd::Run019(c, p.empresa, p.id, p.inicio, p.fim, path, o).execute();
            }
        };
        const auto relatorio = [&]() -> QStringList {
            if (leiaute <= 9)
                return {};
            const std::unique_ptr<db::Query> q =
                leiaute <= 13 || leiaute == 16 ? efd::abreInconsistencias010(c, p.empresa, p.inicio, p.fim, leiaute)
                                               : efd::abreInconsistencias(c, p.empresa, p.inicio, p.fim, leiaute);
            return secao(*q);
        };
        return roda(QStringLiteral("EFD-%1-%2").arg(leiaute).arg(p.id), gera, relatorio);
    }

    // Sintegra over the demo period of company 1 (MS).
    Resultado sintegra()
    {
        const Periodo ms = periodo(1);
        return roda(QStringLiteral("SINTEGRA"), [&](const QString& path) {
            fiscal::TF_ExportacaoSintegra w;
            w.v_empresa = ms.empresa;
            w.v_data_inicial = ms.inicio;
            w.v_data_final = ms.fim;
            w.v_arquivo = path;
            w.v_uf_empresa = QStringLiteral("MS");
            w.abreArquivo = [](const QString&) {};
            w.FormShow();
            w.ExecutaEventoVisualizaFilho();
        });
    }

    // PGVAT over the same period, with the CNPJ section of its inconsistency report.
    Resultado pgvat()
    {
        const Periodo ms = periodo(1);
        QStringList listados;
        fiscal::TF_ExportacaoPGVAT::visualizaInconsistencias = [&](fiscal::TF_ExportacaoPGVAT&, db::Query& q) {
            listados = secao(q);
        };
        Resultado r = roda(
            QStringLiteral("PGVAT"),
            [&](const QString& path) {
                fiscal::TF_ExportacaoPGVAT w(nullptr, ms.empresa, ms.id, ms.inicio, ms.fim, path);
                w.ExecutaEventoImprimeFilho();
            },
            {}, {dialogs::Yes});
        r.listados = listados;
        return r;
    }

    // Each declaration over its demo period: the name of the run and what it gave.
    std::vector<std::pair<QString, Resultado>> declaracoes()
    {
        std::vector<std::pair<QString, Resultado>> out;
        const Periodo ms = periodo(1), sp = periodo(3), sc = periodo(2101), ba = periodo(2201), mt = periodo(2301);
        out.emplace_back(QStringLiteral("SINTEGRA"), sintegra());
        using Forma = fiscal::GeradorGIA::Forma;
        for (const auto& [nome, forma, p] : {std::tuple{"NOVAGIA", Forma::NovaGIA, sp}, std::tuple{"GIA-MS", Forma::MS, ms},
                                             std::tuple{"GIA-MT", Forma::MT, mt}})
            out.emplace_back(QLatin1String(nome), roda(QLatin1String(nome), [&, forma = forma, p = p](const QString& path) {
                fiscal::GeradorGIA(QStringList{QStringLiteral("declarations/gia")}, p.empresa, p.inicio, p.fim)
                    .gera(forma, path, {});
            }));
        out.emplace_back(QStringLiteral("DIME"), roda(QStringLiteral("DIME"), [&](const QString& path) {
            fiscal::TF_ExportacaoDIME w(nullptr, sc.empresa, sc.id, sc.inicio, sc.fim, path);
            w.B_VisualizaClick();
        }));
        out.emplace_back(QStringLiteral("DMA"), roda(QStringLiteral("DMA"), [&](const QString& path) {
            fiscal::TF_ExportacaoDMA w(nullptr, ba.empresa, ba.id, ba.inicio, ba.fim, path);
            w.GerarArquivo();
        }));
        out.emplace_back(QStringLiteral("DIEF"), roda(QStringLiteral("DIEF"), [&](const QString& path) {
            declaracoestest::geraDief(sc.id, sc.empresa, path);
        }));
        out.emplace_back(QStringLiteral("PGVAT"), pgvat());
        return out;
    }

    using Conferencia = void (*)(const Resultado&, Esperado, const QString&, const QString&);

    // Each declaration with cgc as the CNPJ of the declaring companies of its period, checked by
    // `conferencia` against what it does with it and in which field.
    void empresaEmCadaDeclaracao(const QString& cgc, Conferencia conferencia)
    {
        fiscaltest::adminExec(
            QStringLiteral("create table public.cnpj_original as select codigo_empresa, cgc from tresk_fis.empresa"
                           " where codigo_empresa in (1, 4, 21, 22, 23);"
                           "update tresk_fis.empresa set cgc = '%1' where codigo_empresa in (1, 4, 21, 22, 23)")
                .arg(cgc));
        const auto nome = [](int empresa) {
            return fiscal::database()
                .selectValue(QStringLiteral("select razao_social from tresk_fis.empresa where codigo_empresa = :e"),
                             {{QStringLiteral("e"), empresa}})
                .toString();
        };
        const std::map<QString, std::tuple<Esperado, int, QString>> esperado = {
            {QStringLiteral("SINTEGRA"), {Esperado::Recusa, 1, QStringLiteral("campo CNPJ do registro 10")}},
            {QStringLiteral("NOVAGIA"), {Esperado::Recusa, 4, QStringLiteral("campo CNPJ do registro CR 05")}},
            {QStringLiteral("GIA-MS"), {Esperado::SemCnpj, 1, {}}},
            {QStringLiteral("GIA-MT"), {Esperado::SemCnpj, 23, {}}},
            {QStringLiteral("DIME"), {Esperado::SemCnpj, 21, {}}},
            {QStringLiteral("DMA"), {Esperado::SemCnpj, 22, {}}},
            {QStringLiteral("DIEF"), {Esperado::Recusa, 21, QStringLiteral("campo CNPJ do registro 88, subtipo 10")}},
            {QStringLiteral("PGVAT"), {Esperado::Lista, 1, QStringLiteral("0000")}},
        };
        for (const auto& [declaracao, r] : declaracoes()) {
            SCOPED_TRACE(declaracao.toStdString());
            const auto& [e, empresa, campo] = esperado.at(declaracao);
            conferencia(r, e, nome(empresa), campo);
        }
        fiscaltest::adminExec(QStringLiteral(
            "update tresk_fis.empresa e set cgc = o.cgc from public.cnpj_original o where o.codigo_empresa = e.codigo_empresa;"
            "drop table public.cnpj_original"));
    }

    QTemporaryDir m_dir;
    fiscaltest::ModuloConectado m_modulo;
    QString m_secao = kSecao;
};

// Stores `texto` (an SQL expression) as the CNPJ of entity `entidade` and of its documents.
void poeCnpj(int entidade, const QString& texto)
{
    fiscaltest::adminExec(QStringLiteral("update tresk_ven.entidade set cpf_cnpj = %2 where id_entidade = %1;"
                                         "update tresk_nfe.nota_fiscal set cnpj_cpf_dest = %2 where id_entidade_dest = %1")
                              .arg(entidade)
                              .arg(texto));
}

// Puts back the participants' and documents' CNPJs a test saved in public.<entidades> and
// public.<notas>, and drops both tables.
void devolveCnpjs(const QString& entidades, const QString& notas)
{
    fiscaltest::adminExec(QStringLiteral("update tresk_ven.entidade e set cpf_cnpj = o.cpf_cnpj from public.%1 o"
                                         " where o.id_entidade = e.id_entidade;"
                                         "update tresk_nfe.nota_fiscal n set cnpj_cpf_dest = o.cnpj_cpf_dest from public.%2 o"
                                         " where o.id_nota_fiscal = n.id_nota_fiscal;"
                                         "drop table public.%1, public.%2")
                              .arg(entidades, notas));
}

// Who in the EFD runs: layouts 002 to 009 refuse, 010 to 019 list, 020 and 021 write it.
const std::vector<std::pair<int, int>> kEfd = {{2, 2401},  {3, 2402},  {4, 2403},  {5, 2404},  {9, 2408},
                                               {10, 2409}, {13, 2412}, {14, 2413}, {16, 2415}, {18, 2417},
                                               {19, 2418}, {20, 2418}, {21, 2418}};
// Every layout, each on its demo month.
const std::vector<std::pair<int, int>> kTodosEfd = {
    {2, 2401},  {3, 2402},  {4, 2403},  {5, 2404},  {6, 2405},  {7, 2406},  {8, 2407},
    {9, 2408},  {10, 2409}, {11, 2410}, {12, 2411}, {13, 2412}, {14, 2413}, {15, 2414},
    {16, 2415}, {17, 2416}, {18, 2417}, {19, 2418}, {20, 2418}, {21, 2418}};

Esperado esperadoEfd(int leiaute)
{
    return leiaute <= 9 ? Esperado::Recusa : leiaute <= 19 ? Esperado::Lista : Esperado::Aceita;
}

TEST_F(CnpjComLetrasTest, ParticipantInEveryEfdLayout)
{
    for (const auto& [leiaute, id] : kEfd) {
        SCOPED_TRACE(testing::Message() << "layout " << leiaute << ", period " << id);
        const Resultado r = efd(leiaute, periodo(id));
        const Esperado e = esperadoEfd(leiaute);
        confere(r, e, kParticipante, e == Esperado::Recusa ? QStringLiteral("campo CNPJ do registro 0150") : QStringLiteral("0150"));
        if (e != Esperado::Recusa) {
            EXPECT_TRUE(r.bytes.contains("|0150|")) << r.bytes.left(200).toStdString();
            EXPECT_TRUE(r.bytes.contains("|12ABC34501DE35|")) << "the participant's 0150 CNPJ field";
        }
    }
}

TEST_F(CnpjComLetrasTest, CompanyInEveryEfdLayout)
{
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set cgc = '12ABC34501DE35' where codigo_empresa = 24"));
    const QString empresa = fiscal::database()
                                .selectValue(QStringLiteral("select razao_social from tresk_fis.empresa where codigo_empresa = 24"))
                                .toString();
    for (const auto& [leiaute, id] : kEfd) {
        SCOPED_TRACE(testing::Message() << "layout " << leiaute << ", period " << id);
        const Resultado r = efd(leiaute, periodo(id));
        const Esperado e = esperadoEfd(leiaute);
        confere(r, e, empresa, e == Esperado::Recusa ? QStringLiteral("campo CNPJ do registro 0000") : QStringLiteral("0000"));
        if (e != Esperado::Recusa) {
            EXPECT_TRUE(r.bytes.startsWith("|0000|")) << r.bytes.left(200).toStdString();
        }
    }
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set cgc = '85137246000162' where codigo_empresa = 24"));
}

// The CNPJs the older layouts write besides those of the month's documents: the accounting office
// of record 0100 (the period's; in 002 to 004 the fiscal-year configuration's) and the supplier
// of the entry behind a CIAP asset (in March; its entry note is of April). Both stored in lower
// case with punctuation: 020 and 021 write them whole, in upper case.
TEST_F(CnpjComLetrasTest, OfficeAndCiapSupplierInEveryEfdLayout)
{
    const QString escritorio = QStringLiteral("31AB7465000105");
    const QString fornecedorCnpj = QStringLiteral("CI12AP34000128");
    fiscaltest::adminExec(QStringLiteral(
        "create table public.entidade_original as select id_entidade, cpf_cnpj from tresk_ven.entidade"
        " where id_entidade in (120, 121, 150);"
        "create table public.nota_original as select id_nota_fiscal, cnpj_cpf_dest from tresk_nfe.nota_fiscal"
        " where id_entidade_dest in (120, 121);"
        "create table public.configuracao_original as select id_configuracao_exercicio, cnpj_escritorio_contabil"
        " from tresk_fis.configuracao_exercicio where codigo_empresa = 24;"
        "update tresk_ven.entidade set cpf_cnpj = '31.ab7.465/0001-05' where id_entidade = 150;"
        "update tresk_ven.entidade set cpf_cnpj = 'ci.12a.p34/0001-28' where id_entidade in (120, 121);"
        "update tresk_nfe.nota_fiscal set cnpj_cpf_dest = 'ci.12a.p34/0001-28' where id_entidade_dest in (120, 121);"
        "update tresk_fis.configuracao_exercicio set cnpj_escritorio_contabil = '31.ab7.465/0001-05'"
        " where codigo_empresa = 24"));
    const QString nomeEscritorio = QStringLiteral("Almeida Assessoria Contábil Ltda");
    // The supplier of the asset whose CIAP runs in the period's month (none before April 2010).
    const auto fornecedor = [](int id) -> QString {
        if (id <= 2402)
            return {};
        return id <= 2404 || id >= 2416 ? QStringLiteral("Balanças Pantanal Indústria Ltda")
                                        : QStringLiteral("Máquinas e Equipamentos Paulista Ltda");
    };
    for (const auto& [leiaute, id] : kEfd) {
        SCOPED_TRACE(testing::Message() << "layout " << leiaute << ", period " << id);
        const Resultado r = efd(leiaute, periodo(id));
        const Esperado e = esperadoEfd(leiaute);
        const QString ciap = fornecedor(id);
        if (e == Esperado::Recusa) {
            EXPECT_FALSE(r.arquivo);
            EXPECT_TRUE(r.mensagens.contains(escritorio + QStringLiteral(": campo CNPJ do registro 0100")))
                << r.mensagens.toStdString();
            if (leiaute >= 5) {
                EXPECT_TRUE(r.mensagens.contains(nomeEscritorio)) << r.mensagens.toStdString();
            }
            if (!ciap.isEmpty()) {
                EXPECT_TRUE(r.mensagens.contains(ciap + QStringLiteral(", CNPJ ") + fornecedorCnpj
                                                 + QStringLiteral(": campo CNPJ do registro 0150")))
                    << r.mensagens.toStdString();
            }
            EXPECT_TRUE(r.mensagens.contains(QStringLiteral("aceita somente CNPJ numérico"))) << r.mensagens.toStdString();
            continue;
        }
        ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
        const QStringList esperados = {QStringList{nomeEscritorio, escritorio, QStringLiteral("0100")}.join(u'|'),
                                       QStringList{ciap, fornecedorCnpj, QStringLiteral("0150")}.join(u'|')};
        for (const QString& linha : esperados)
            EXPECT_EQ(r.listados.contains(linha), e == Esperado::Lista) << r.listados.join(u'\n').toStdString();
        if (e == Esperado::Aceita) {
            // whole and in upper case: the office in 0100, the supplier in 0150
            const QByteArray arquivo = r.bytes;
            const qsizetype i0100 = arquivo.indexOf("|0100|");
            ASSERT_GE(i0100, 0);
            const QByteArray linha0100 = arquivo.mid(i0100, arquivo.indexOf("\r\n", i0100) - i0100);
            EXPECT_TRUE(linha0100.contains("|" + escritorio.toLatin1() + "|")) << linha0100.toStdString();
            EXPECT_TRUE(arquivo.contains("|" + fornecedorCnpj.toLatin1() + "|"));
            EXPECT_FALSE(arquivo.contains("31ab7465000105"));
            EXPECT_FALSE(arquivo.contains("ci12ap34000128"));
        }
    }
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_ven.entidade e set cpf_cnpj = o.cpf_cnpj from public.entidade_original o"
        " where o.id_entidade = e.id_entidade;"
        "update tresk_nfe.nota_fiscal n set cnpj_cpf_dest = o.cnpj_cpf_dest from public.nota_original o"
        " where o.id_nota_fiscal = n.id_nota_fiscal;"
        "update tresk_fis.configuracao_exercicio c set cnpj_escritorio_contabil = o.cnpj_escritorio_contabil"
        " from public.configuracao_original o where o.id_configuracao_exercicio = c.id_configuracao_exercicio;"
        "drop table public.entidade_original, public.nota_original, public.configuracao_original"));
}

// What each declaration does with entity 101's CNPJ, and in which field.
const std::map<QString, std::pair<Esperado, QString>> kParticipanteNasDeclaracoes = {
    {QStringLiteral("SINTEGRA"), {Esperado::Recusa, QStringLiteral("campo CNPJ do registro 50")}},
    {QStringLiteral("NOVAGIA"), {Esperado::SemCnpj, {}}}, // no free-trade-zone exit to it
    {QStringLiteral("GIA-MS"), {Esperado::SemCnpj, {}}},
    {QStringLiteral("GIA-MT"), {Esperado::SemCnpj, {}}},
    {QStringLiteral("DIME"), {Esperado::SemCnpj, {}}},
    {QStringLiteral("DMA"), {Esperado::SemCnpj, {}}},
    // no operation with tax substitution of it, so no annex II line names it (the DIEF's own
    // test refuses a supplier that one does)
    {QStringLiteral("DIEF"), {Esperado::SemCnpj, {}}},
    {QStringLiteral("PGVAT"), {Esperado::Lista, QStringLiteral("0150")}},
};

TEST_F(CnpjComLetrasTest, ParticipantInEveryDeclaration)
{
    for (const auto& [nome, r] : declaracoes()) {
        SCOPED_TRACE(nome.toStdString());
        const auto& [e, campo] = kParticipanteNasDeclaracoes.at(nome);
        confere(r, e, kParticipante, campo);
    }
}

TEST_F(CnpjComLetrasTest, CompanyInEveryDeclaration)
{
    empresaEmCadaDeclaracao(QStringLiteral("12ABC34501DE35"), confere);
}

// A participant's CNPJ typed with letters and a wrong check digit is no CNPJ in any layout:
// 002 to 009 refuse it, 010 to 021 list it as invalid and leave its field blank, never its
// letters nor its digits alone. The company's numeric CNPJ is written as ever, and a person whose
// CPF is written "CPF ..." or a foreign participant with an id of letters is no business of the
// rule: their type says so.
TEST_F(CnpjComLetrasTest, MistypedCnpjInEveryEfdLayout)
{
    fiscaltest::adminExec(QStringLiteral(
        "create table public.entidade_digitada as select id_entidade, cpf_cnpj from tresk_ven.entidade"
        " where id_entidade in (101, 209, 304);"
        "create table public.nota_digitada as select id_nota_fiscal, cnpj_cpf_dest from tresk_nfe.nota_fiscal"
        " where id_entidade_dest in (101, 304);"
        "update tresk_ven.entidade set cpf_cnpj = '12.abc.345/01de-36' where id_entidade = 101;"
        "update tresk_nfe.nota_fiscal set cnpj_cpf_dest = '12.abc.345/01de-36' where id_entidade_dest = 101;"
        "update tresk_ven.entidade set cpf_cnpj = 'CPF 456.789.012-49' where id_entidade = 304;"
        "update tresk_nfe.nota_fiscal set cnpj_cpf_dest = 'CPF 456.789.012-49' where id_entidade_dest = 304;"
        "update tresk_ven.entidade set cpf_cnpj = 'AR-30-71234567-8' where id_entidade = 209;"
        // the accounting office of record 0100, typed with a wrong check digit
        "create table public.escritorio_digitado as select id_entidade, cpf_cnpj from tresk_ven.entidade where id_entidade = 150;"
        "create table public.configuracao_digitada as select id_configuracao_exercicio, cnpj_escritorio_contabil"
        " from tresk_fis.configuracao_exercicio where codigo_empresa = 24;"
        "update tresk_ven.entidade set cpf_cnpj = '31.ab7.465/0001-06' where id_entidade = 150;"
        "update tresk_fis.configuracao_exercicio set cnpj_escritorio_contabil = '31.ab7.465/0001-06' where codigo_empresa = 24"));
    const QString escritorio = QStringLiteral("31AB7465000106");
    const QString digitado = QStringLiteral("12ABC34501DE36");
    const QString pessoa = QStringLiteral("Carlos Eduardo Lima");
    const QString estrangeiro = QStringLiteral("Importadora Asunción");
    m_secao = QStringLiteral("CNPJ Inválido");
    for (const auto& [leiaute, id] : kTodosEfd) {
        SCOPED_TRACE(testing::Message() << "layout " << leiaute << ", period " << id);
        const Resultado r = efd(leiaute, periodo(id));
        EXPECT_FALSE(r.bytes.toUpper().contains("ABC34501DE36")) << "letters in the file";
        EXPECT_FALSE(r.bytes.contains("123450136")) << "its digits alone";
        EXPECT_FALSE(r.mensagens.contains(pessoa)) << r.mensagens.toStdString();
        EXPECT_FALSE(r.mensagens.contains(estrangeiro)) << r.mensagens.toStdString();
        if (esperadoEfd(leiaute) == Esperado::Recusa) {
            EXPECT_FALSE(r.arquivo);
            for (const QString& parte : {QStringLiteral("CNPJ inválido"), kParticipante,
                                         QStringLiteral("CNPJ ") + digitado + QStringLiteral(": campo CNPJ do registro 0150"),
                                         QStringLiteral("CNPJ ") + escritorio + QStringLiteral(": campo CNPJ do registro 0100")})
                EXPECT_TRUE(r.mensagens.contains(parte)) << r.mensagens.toStdString();
            EXPECT_FALSE(r.mensagens.contains(QStringLiteral("aceita somente CNPJ numérico"))) << r.mensagens.toStdString();
            continue;
        }
        ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
        EXPECT_TRUE(r.bytes.contains("|85137246000162|")) << "the company's numeric CNPJ in 0000";
        EXPECT_FALSE(r.bytes.contains("317465000106")) << "the office's digits alone";
        QStringList listado = {QStringList{kParticipante, digitado, QStringLiteral("0150")}.join(u'|'),
                               QStringList{QStringLiteral("Almeida Assessoria Contábil Ltda"), escritorio,
                                           QStringLiteral("0100")}.join(u'|')};
        QStringList listados = r.listados;
        listado.sort();
        listados.sort();
        EXPECT_EQ(listados, listado) << r.listados.join(u'\n').toStdString();
    }
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_ven.entidade e set cpf_cnpj = o.cpf_cnpj from public.escritorio_digitado o"
        " where o.id_entidade = e.id_entidade;"
        "update tresk_fis.configuracao_exercicio c set cnpj_escritorio_contabil = o.cnpj_escritorio_contabil"
        " from public.configuracao_digitada o where o.id_configuracao_exercicio = c.id_configuracao_exercicio;"
        "drop table public.escritorio_digitado, public.configuracao_digitada"));
    // The buyer of a coupon written in C800 (014 and 015 write it), its own text typed with a wrong
    // check digit, with no entity behind it (named by its number) and with one whose own CNPJ is
    // right: listed under record C800 and left blank; 013 and 016 write no buyer and list none.
    const struct {
        int leiaute, id;
        const char* entidade;
        QString nome;
    } cupons[] = {{14, 2413, "null", QStringLiteral("Cupom 4502")},
                  {15, 2414, "102", QStringLiteral("Indústria de Bebidas Campinas Ltda")},
                  {13, 2412, "null", {}},
                  {16, 2415, "102", {}}};
    fiscaltest::adminExec(QStringLiteral(
        "create table public.cupom_original as select id_nota_fiscal, codigo_empresa, data_emissao, id_entidade_dest,"
        " cnpj_cpf_dest from tresk_nfe.nota_fiscal where id_nota_fiscal = 80102"));
    for (const auto& c : cupons) {
        SCOPED_TRACE(testing::Message() << "coupon, layout " << c.leiaute);
        const Periodo p = periodo(c.id);
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.nota_fiscal set codigo_empresa = 24, data_emissao = date '%1',"
                                             " id_entidade_dest = %2, cnpj_cpf_dest = '12.abc.345/01de-36'"
                                             " where id_nota_fiscal = 80102")
                                  .arg(p.inicio.addDays(13).toString(Qt::ISODate), QLatin1String(c.entidade)));
        const Resultado r = efd(c.leiaute, p);
        ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
        EXPECT_FALSE(r.bytes.toUpper().contains("ABC34501DE36")) << "letters in the file";
        const QString linha = QStringList{c.nome, digitado, QStringLiteral("C800")}.join(u'|');
        EXPECT_EQ(r.listados.contains(linha), !c.nome.isEmpty()) << r.listados.join(u'\n').toStdString();
        if (c.nome.isEmpty()) {
            EXPECT_FALSE(r.listados.join(u'\n').contains(QStringLiteral("|C800"))) << r.listados.join(u'\n').toStdString();
        }
    }
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.nota_fiscal n set codigo_empresa = o.codigo_empresa, data_emissao = o.data_emissao,"
        " id_entidade_dest = o.id_entidade_dest, cnpj_cpf_dest = o.cnpj_cpf_dest"
        " from public.cupom_original o where o.id_nota_fiscal = n.id_nota_fiscal;"
        "drop table public.cupom_original"));
    // The same layouts over numeric CNPJs stored with other signs (a label, a tab, commas, a
    // non-breaking space), written as their digits and neither refused nor listed, and a
    // person's "CPF ..." whose characters pass the check of a CNPJ with letters by chance: a
    // CPF of 11 digits all the same, told by the person's type.
    const struct {
        int entidade;
        const char* texto; // as an SQL expression
        QByteArray campo;
    } textos[] = {{102, "'CNPJ 62345619000195'", "|62345619000195|"},
                  {105, "'25.678.942/0001-54' || chr(9)", "|25678942000154|"},
                  {106, "'36,789,053/0001-80'", "|36789053000180|"},
                  {107, "'47.890.164/0001-03' || chr(160)", "|47890164000103|"},
                  {304, "'CPF 310.011.168-01'", "|31001116801|"}};
    fiscaltest::adminExec(QStringLiteral(
        "create table public.entidade_sinais as select id_entidade, cpf_cnpj from tresk_ven.entidade"
        " where id_entidade in (102, 105, 106, 107);"
        "create table public.nota_sinais as select id_nota_fiscal, cnpj_cpf_dest from tresk_nfe.nota_fiscal"
        " where id_entidade_dest in (102, 105, 106, 107);"
        "update tresk_ven.entidade set cpf_cnpj = '61.234.508/0001-49' where id_entidade = 101;"
        "update tresk_nfe.nota_fiscal set cnpj_cpf_dest = '61.234.508/0001-49' where id_entidade_dest = 101"));
    for (const auto& t : textos)
        poeCnpj(t.entidade, QLatin1String(t.texto));
    for (const auto& [leiaute, id] : kTodosEfd) {
        SCOPED_TRACE(testing::Message() << "signs, layout " << leiaute << ", period " << id);
        const Resultado r = efd(leiaute, periodo(id));
        ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
        for (const auto& t : textos)
            EXPECT_TRUE(r.bytes.contains(t.campo)) << t.texto;
        EXPECT_FALSE(r.bytes.toUpper().contains("CPF31001116801")) << "the person's CPF as a CNPJ with letters";
        EXPECT_FALSE(r.bytes.contains("CNPJ")) << "the label in a field";
        EXPECT_TRUE(r.listados.isEmpty()) << r.listados.join(u'\n').toStdString();
    }
    devolveCnpjs(QStringLiteral("entidade_sinais"), QStringLiteral("nota_sinais"));
    devolveCnpjs(QStringLiteral("entidade_digitada"), QStringLiteral("nota_digitada"));
}

// A bank agency of record 1601 (from 017 on) whose CNPJ has a wrong check digit and a stray
// letter: its 0150 line keeps its code (the digits) and leaves the CNPJ field blank, never the
// letter in the number, and the report lists it as invalid under its name and record.
TEST_F(CnpjComLetrasTest, MistypedBankAgencyCnpjIn0150)
{
    const QString agencia = QStringLiteral("AGENCIA DIGITADA");
    for (const auto& [leiaute, id] : kEfd) {
        if (leiaute < 17)
            continue;
        SCOPED_TRACE(testing::Message() << "layout " << leiaute << ", period " << id);
        fiscaltest::adminExec(QStringLiteral(
            "create table public.empresa_1601 as select codigo_empresa, gerar_registro_1601, mov_manuais_1601,"
            " mov_receber_1601, mov_contra_partida_1601, mov_extrato_1601 from tresk_fis.empresa;"
            "update tresk_fis.empresa e set gerar_registro_1601 = 1, mov_manuais_1601 = 1, mov_receber_1601 = 1,"
            " mov_contra_partida_1601 = 1, mov_extrato_1601 = 1"
            " from tresk_fis.apuracao_icms a where a.id_apuracao_icms = %1 and e.codigo_empresa = a.codigo_empresa;"
            "insert into tresk_fin.agencia (sequencial_agencia, codigo_agencia, nome, cnpj)"
            " values (6401, '6401', 'AGENCIA DIGITADA', '00.360.305/0001-05x');"
            "insert into tresk_fin.conta_corrente (id_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta)"
            " select 6401, 6401, codigo_empresa, '6401-0' from tresk_fis.apuracao_icms where id_apuracao_icms = %1;"
            "insert into tresk_fin.especie_movimento (especie_movimento, descricao, tipo) values (6401, 'Crédito', 'C');"
            "insert into tresk_fis.empresa_historico_bancario_efd (codigo_empresa, codigo_historico)"
            " select codigo_empresa, 6401 from tresk_fis.apuracao_icms where id_apuracao_icms = %1;"
            "insert into tresk_fin.movimento_bancario (id_movimento_bancario, codigo_empresa, id_conta_corrente,"
            " especie_movimento, codigo_historico, data_movimento, origem, valor)"
            " select 6401, codigo_empresa, 6401, 6401, 6401, data_inicial, 'B', 300.00"
            " from tresk_fis.apuracao_icms where id_apuracao_icms = %1")
                                  .arg(id));
        m_secao = QStringLiteral("CNPJ Inválido");
        const Resultado r = efd(leiaute, periodo(id));
        fiscaltest::adminExec(QStringLiteral(
            "delete from tresk_fin.movimento_bancario where id_movimento_bancario = 6401;"
            "delete from tresk_fis.empresa_historico_bancario_efd where codigo_historico = 6401;"
            "delete from tresk_fin.especie_movimento where especie_movimento = 6401;"
            "delete from tresk_fin.conta_corrente where id_conta_corrente = 6401;"
            "delete from tresk_fin.agencia where sequencial_agencia = 6401;"
            "update tresk_fis.empresa e set gerar_registro_1601 = o.gerar_registro_1601,"
            " mov_manuais_1601 = o.mov_manuais_1601, mov_receber_1601 = o.mov_receber_1601,"
            " mov_contra_partida_1601 = o.mov_contra_partida_1601, mov_extrato_1601 = o.mov_extrato_1601"
            " from public.empresa_1601 o where o.codigo_empresa = e.codigo_empresa;"
            "drop table public.empresa_1601"));
        ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
        EXPECT_TRUE(r.bytes.contains("|1601|360305000105|")) << "the bank's 1601 line";
        EXPECT_TRUE(r.bytes.contains("|0150|360305000105|AGENCIA DIGITADA|01058||")) << r.bytes.right(3000).toStdString();
        EXPECT_FALSE(r.bytes.toUpper().contains("00360305000105X")) << "the letter in the number";
        EXPECT_TRUE(r.listados.contains(QStringList{agencia, QStringLiteral("00360305000105X"), QStringLiteral("0150")}.join(u'|')))
            << r.listados.join(u'\n').toStdString();
    }
}

// The same typed CNPJ in the declarations, the participant's and the declaring company's: each
// stops or lists it as it does a CNPJ with letters, naming the field, and none writes it.
void confereDigitado(const Resultado& r, Esperado e, const QString& quem, const QString& campo)
{
    const QString digitado = QStringLiteral("12ABC34501DE36");
    EXPECT_FALSE(r.bytes.toUpper().contains("ABC34501DE36")) << "letters in the file";
    EXPECT_FALSE(r.bytes.contains("123450136")) << "its digits alone";
    switch (e) {
    case Esperado::Recusa:
        EXPECT_FALSE(r.arquivo);
        for (const QString& parte : {QStringLiteral("CNPJ inválido"), quem,
                                     QStringLiteral("CNPJ ") + digitado + QStringLiteral(": ") + campo})
            EXPECT_TRUE(r.mensagens.contains(parte)) << r.mensagens.toStdString();
        break;
    case Esperado::Lista:
        ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
        EXPECT_TRUE(r.listados.contains(QStringList{quem, digitado, campo}.join(u'|')))
            << r.listados.join(u'\n').toStdString();
        break;
    default:
        ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
        EXPECT_TRUE(r.listados.isEmpty());
    }
}

TEST_F(CnpjComLetrasTest, MistypedParticipantCnpjInEveryDeclaration)
{
    m_secao = QStringLiteral("CNPJ Inválido");
    fiscaltest::adminExec(QStringLiteral(
        "create table public.entidade_digitada as select id_entidade, cpf_cnpj from tresk_ven.entidade"
        " where id_entidade in (101, 304);"
        "create table public.nota_digitada as select id_nota_fiscal, cnpj_cpf_dest from tresk_nfe.nota_fiscal"
        " where id_entidade_dest in (101, 304)"));
    poeCnpj(101, QStringLiteral("'12.ABC.345/01DE-36'"));
    for (const auto& [nome, r] : declaracoes()) {
        SCOPED_TRACE(nome.toStdString());
        const auto& [e, campo] = kParticipanteNasDeclaracoes.at(nome);
        confereDigitado(r, e, kParticipante, campo);
    }
    // The numeric CNPJ stored with a label is the participant's as ever, and a person's "CPF ..."
    // whose characters pass for a CNPJ with letters is a CPF: no declaration refuses or lists them,
    // and those that write the participant write its digits.
    poeCnpj(101, QStringLiteral("'CNPJ 61234508000149'"));
    poeCnpj(304, QStringLiteral("'CPF 310.011.168-01'"));
    for (const auto& [nome, r] : declaracoes()) {
        SCOPED_TRACE(nome.toStdString());
        ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
        EXPECT_FALSE(r.mensagens.contains(QStringLiteral("CNPJ"))) << r.mensagens.toStdString();
        EXPECT_TRUE(r.listados.isEmpty()) << r.listados.join(u'\n').toStdString();
        EXPECT_FALSE(r.bytes.toUpper().contains("CNPJ")) << "the label in a field";
        EXPECT_FALSE(r.bytes.toUpper().contains("CPF31001116801")) << "the person's CPF as a CNPJ with letters";
        if (kParticipanteNasDeclaracoes.at(nome).first != Esperado::SemCnpj) {
            EXPECT_TRUE(r.bytes.contains("61234508000149")) << "the participant's digits";
        }
    }
    devolveCnpjs(QStringLiteral("entidade_digitada"), QStringLiteral("nota_digitada"));
}

// PGVAT lists what its records write: the supplier of the entry behind a CIAP asset of the month
// (0150 names it though no document of the month does), typed with a letter for a digit, is left
// blank and listed under its name and record.
TEST_F(CnpjComLetrasTest, PgvatListsTheCiapSupplierItWrites)
{
    m_secao = QStringLiteral("CNPJ Inválido");
    fiscaltest::adminExec(QStringLiteral(
        "create table public.fornecedor_digitado as select id_entidade, cpf_cnpj from tresk_ven.entidade where id_entidade = 121;"
        "create table public.nota_fornecedor as select id_nota_fiscal, cnpj_cpf_dest from tresk_nfe.nota_fiscal"
        " where id_entidade_dest = 121"));
    poeCnpj(121, QStringLiteral("'58.234.917/0001-3O'"));
    const Periodo p = periodo(2416); // March 2023: the asset of April 2022 is in its CIAP
    QStringList listados;
    fiscal::TF_ExportacaoPGVAT::visualizaInconsistencias = [&](fiscal::TF_ExportacaoPGVAT&, db::Query& q) {
        listados = secao(q);
    };
    const Resultado r = roda(
        QStringLiteral("PGVAT-CIAP"),
        [&](const QString& path) {
            fiscal::TF_ExportacaoPGVAT w(nullptr, p.empresa, p.id, p.inicio, p.fim, path);
            w.ExecutaEventoImprimeFilho();
        },
        {}, {dialogs::Yes});
    devolveCnpjs(QStringLiteral("fornecedor_digitado"), QStringLiteral("nota_fornecedor"));
    ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
    EXPECT_TRUE(r.bytes.contains("\n0150|121|")) << r.bytes.left(1500).toStdString();
    EXPECT_FALSE(r.bytes.contains("5823491700013")) << "its digits alone";
    EXPECT_EQ(listados, QStringList{QStringLiteral("Balanças Pantanal Indústria Ltda|5823491700013O|0150")})
        << listados.join(u'\n').toStdString();
}

TEST_F(CnpjComLetrasTest, MistypedCompanyCnpjInEveryDeclaration)
{
    m_secao = QStringLiteral("CNPJ Inválido");
    empresaEmCadaDeclaracao(QStringLiteral("12ABC34501DE36"), confereDigitado);
}

// Each check of layouts 002 to 019 reads the rows its file writes, and no other. Here the demo's
// participant 101 has a numeric CNPJ, so that only the rows of each case have letters.
class CnpjDoArquivoTest : public CnpjComLetrasTest {
protected:
    void SetUp() override
    {
        CnpjComLetrasTest::SetUp();
        if (TestDatabase::available())
            participante101(QStringLiteral("61.234.508/0001-49"));
    }
    void TearDown() override
    {
        if (TestDatabase::available())
            participante101(QStringLiteral("12.ABC.345/01DE-35"));
        CnpjComLetrasTest::TearDown();
    }
    static void participante101(const QString& cnpj)
    {
        fiscaltest::adminExec(QStringLiteral("update tresk_ven.entidade set cpf_cnpj = '%1' where id_entidade = 101;"
                                             "update tresk_nfe.nota_fiscal set cnpj_cpf_dest = '%1' where id_entidade_dest = 101")
                                  .arg(cnpj));
    }
    // The rows of the CNPJ section of a layout's report with key 19 set to the period, as the
    // layout's run leaves it, and the run's 0150 table empty.
    QStringList listados(int leiaute, const Periodo& p) const
    {
        db::Connection& c = fiscal::database();
        c.exec(QStringLiteral("delete from tresk.clausula_in where chave = 19"));
        c.exec(QStringLiteral("delete from tresk_nfe.temp_inscricao_estadual_0150"));
        c.exec(QStringLiteral("insert into tresk.clausula_in (chave, numero) values (19, :id)"), {{QStringLiteral("id"), p.id}});
        const std::unique_ptr<db::Query> q =
            leiaute <= 13 || leiaute == 16 ? efd::abreInconsistencias010(c, p.empresa, p.inicio, p.fim, leiaute)
                                           : efd::abreInconsistencias(c, p.empresa, p.inicio, p.fim, leiaute);
        return secao(*q);
    }
};

// Record 0100 of 002 to 004 takes one fiscal-year configuration, the first that covers the whole
// period. Two more of the company overlap each period (one from its middle, one covering it but
// made later), with letters in the office's CNPJ: the file is written. Once the configuration
// record 0100 reads has them, the refusal names the office by its accountant, as 0100 does.
TEST_F(CnpjDoArquivoTest, FirstLayoutsCheckTheConfigurationRecord0100Reads)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final,"
        " contador_nome, cnpj_escritorio_contabil)"
        " select 250000 + y, 24, make_date(y, 3, 15), make_date(y, 12, 31), 'OUTRO CONTADOR', '31.ab7.465/0001-05'"
        "   from generate_series(2009, 2011) y"
        " union all"
        " select 251000 + y, 24, make_date(y, 1, 1), make_date(y, 12, 31), 'OUTRO CONTADOR', '31.ab7.465/0001-05'"
        "   from generate_series(2009, 2011) y"));
    const std::pair<int, int> primeiros[] = {{2, 2401}, {3, 2402}, {4, 2403}};
    for (const auto& [leiaute, id] : primeiros) {
        SCOPED_TRACE(testing::Message() << "layout " << leiaute);
        const Resultado r = efd(leiaute, periodo(id));
        ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
        EXPECT_FALSE(r.bytes.contains("31ab7465000105"));
    }
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.configuracao_exercicio set cnpj_escritorio_contabil = '31.ab7.465/0001-05'"
        " where id_configuracao_exercicio in (242009, 242010, 242011)"));
    for (const auto& [leiaute, id] : primeiros) {
        SCOPED_TRACE(testing::Message() << "layout " << leiaute);
        const Resultado r = efd(leiaute, periodo(id));
        EXPECT_FALSE(r.arquivo);
        EXPECT_TRUE(r.mensagens.contains(QStringLiteral("\nEscritório de contabilidade do contador MARCOS VINICIUS DE "
                                                        "ALMEIDA, CNPJ 31AB7465000105: campo CNPJ do registro 0100\n")))
            << r.mensagens.toStdString();
        EXPECT_FALSE(r.mensagens.contains(QStringLiteral("Participante"))) << r.mensagens.toStdString();
        EXPECT_FALSE(r.mensagens.contains(QStringLiteral("OUTRO CONTADOR"))) << r.mensagens.toStdString();
    }
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.configuracao_exercicio set cnpj_escritorio_contabil = null"
        " where id_configuracao_exercicio in (242009, 242010, 242011);"
        "delete from tresk_fis.configuracao_exercicio where id_configuracao_exercicio between 250000 and 251999"));
}

// An accounting office that is a person ('F') with letters in its document: its type says it is a
// person, and the text is no CPF. Records 0100 of 005 and 006 write a person's document: the run
// refuses it as no valid identification (never its digits cut short); from 007 on record 0100
// writes a legal entity's CNPJ only, leaves the field blank, and nothing refuses or lists it.
TEST_F(CnpjDoArquivoTest, OfficeOfAnyTypeWhereRecord0100WritesIt)
{
    fiscaltest::adminExec(QStringLiteral(
        "create table public.escritorio_original as select id_entidade, tipo_entidade, cpf_cnpj"
        "  from tresk_ven.entidade where id_entidade = 150;"
        "update tresk_ven.entidade set tipo_entidade = 'F', cpf_cnpj = '31.ab7.465/0001-05' where id_entidade = 150"));
    const struct {
        int leiaute, id;
        bool recusa; // record 0100 writes the person's document (005, 006)
    } casos[] = {{5, 2404, true}, {6, 2405, true}, {7, 2406, false}, {9, 2408, false}, {10, 2409, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "layout " << c.leiaute);
        const Resultado r = efd(c.leiaute, periodo(c.id));
        EXPECT_FALSE(r.bytes.toUpper().contains("31AB7465000105"));
        EXPECT_FALSE(r.bytes.contains("|317465000105|")) << "the person's digits cut short in 0100";
        EXPECT_EQ(r.arquivo, !c.recusa) << r.mensagens.toStdString();
        if (c.recusa) {
            EXPECT_TRUE(r.mensagens.contains(QStringLiteral("CNPJ inválido"))) << r.mensagens.toStdString();
            EXPECT_TRUE(r.mensagens.contains(QStringLiteral("Almeida Assessoria Contábil Ltda, CNPJ 31AB7465000105: "
                                                            "campo CNPJ do registro 0100")))
                << r.mensagens.toStdString();
        }
        EXPECT_TRUE(r.listados.isEmpty()) << r.listados.join(u'\n').toStdString();
    }
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_ven.entidade e set tipo_entidade = o.tipo_entidade, cpf_cnpj = o.cpf_cnpj"
        "  from public.escritorio_original o where o.id_entidade = e.id_entidade;"
        "drop table public.escritorio_original"));
}

// Company 25 has company 24's CNPJ and state registration (its group), company 26 its CNPJ under
// another registration; each issued a document of each period to a participant of its own with
// letters in the CNPJ. Layouts 005 to 015 declare company 24 alone: neither is refused or
// listed; 016 declares the companies of the CNPJ: both; 019 the group: company 25's.
TEST_F(CnpjDoArquivoTest, ParticipantsOfTheCompaniesTheFileDeclares)
{
    fiscaltest::adminExec(QStringLiteral(
        "create temp table e as select * from tresk_fis.empresa where codigo_empresa = 24;"
        "update e set codigo_empresa = 25; insert into tresk_fis.empresa select * from e;"
        "update e set codigo_empresa = 26, inscricao_estadual = '283456789'; insert into tresk_fis.empresa select * from e;"
        "create temp table p as select * from tresk_ven.entidade where id_entidade = 101;"
        "update p set id_entidade = 9901, codigo_entidade = 9901, nome = 'Cerealista do Grupo Ltda',"
        " cpf_cnpj = '12.ABC.345/01DE-35';"
        "insert into tresk_ven.entidade select * from p;"
        "update p set id_entidade = 9902, codigo_entidade = 9902, nome = 'Cerealista do Mesmo CNPJ Ltda';"
        "insert into tresk_ven.entidade select * from p;"
        "create temp table n as select distinct on (a.id_apuracao_icms) x.*"
        "  from tresk_fis.apuracao_icms a"
        "  join tresk_nfe.nota_fiscal x on x.codigo_empresa = a.codigo_empresa"
        "   and x.data_emissao between a.data_inicial and a.data_final and x.id_entidade_dest = 101"
        " where a.id_apuracao_icms in (2404, 2412, 2413, 2415, 2418)"
        " order by a.id_apuracao_icms, x.id_nota_fiscal;"
        "update n set id_nota_fiscal = id_nota_fiscal + 900000000, codigo_empresa = 25, id_entidade_dest = 9901,"
        " cnpj_cpf_dest = '12.ABC.345/01DE-35';"
        "insert into tresk_nfe.nota_fiscal select * from n;"
        "update n set id_nota_fiscal = id_nota_fiscal + 50000000, codigo_empresa = 26, id_entidade_dest = 9902;"
        "insert into tresk_nfe.nota_fiscal select * from n"));
    ASSERT_EQ(fiscal::database()
                  .selectValue(QStringLiteral("select count(*) from tresk_nfe.nota_fiscal where codigo_empresa in (25, 26)"))
                  .toInt(),
              10);
    const QString grupo = QStringLiteral("Cerealista do Grupo Ltda|") + kCnpj + QStringLiteral("|0150");
    const QString mesmoCnpj = QStringLiteral("Cerealista do Mesmo CNPJ Ltda|") + kCnpj + QStringLiteral("|0150");

    const Resultado r005 = efd(5, periodo(2404));
    EXPECT_TRUE(r005.arquivo) << r005.mensagens.toStdString();
    const struct {
        int leiaute, id;
        QStringList esperados;
    } casos[] = {{13, 2412, {}}, {14, 2413, {}}, {16, 2415, {grupo, mesmoCnpj}}, {19, 2418, {grupo}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "layout " << c.leiaute);
        EXPECT_EQ(listados(c.leiaute, periodo(c.id)), c.esperados);
    }
    fiscaltest::adminExec(QStringLiteral(
        "delete from tresk_nfe.nota_fiscal where codigo_empresa in (25, 26);"
        "delete from tresk_ven.entidade where id_entidade in (9901, 9902);"
        "delete from tresk_fis.empresa where codigo_empresa in (25, 26)"));
}

// A 010 run lists the office of its period (a CNPJ with letters) under key 19; a 005 run after it
// in the same session, over a period whose office has none, starts its report afresh.
TEST_F(CnpjDoArquivoTest, Key19OfAnEarlierRunIsNotReported)
{
    fiscaltest::adminExec(QStringLiteral(
        "create temp table p as select * from tresk_ven.entidade where id_entidade = 150;"
        "update p set id_entidade = 9903, codigo_entidade = 9903, nome = 'Escritorio de Outro Ano Ltda',"
        " cpf_cnpj = '31.ab7.465/0001-05';"
        "insert into tresk_ven.entidade select * from p;"
        "update tresk_fis.apuracao_icms set id_entidade_escritorio = 9903 where id_apuracao_icms = 2409"));
    const Resultado r010 = efd(10, periodo(2409));
    ASSERT_TRUE(r010.arquivo) << r010.mensagens.toStdString();
    EXPECT_EQ(r010.listados, QStringList{QStringLiteral("Escritorio de Outro Ano Ltda|31AB7465000105|0100")});

    const Periodo p = periodo(2404);
    const Resultado r005 = efd(5, p);
    ASSERT_TRUE(r005.arquivo) << r005.mensagens.toStdString();
    db::Query q(fiscal::database(), fiscal::sqlFromLayers(efd::pastasDoLeiaute005(5), QStringLiteral("Q_Inscricao")));
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(p.empresa);
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(p.inicio);
    q.paramByName(QStringLiteral("data_final")).setAsDate(p.fim);
    q.open();
    EXPECT_TRUE(secao(q).isEmpty()) << secao(q).join(u'\n').toStdString();
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.apuracao_icms set id_entidade_escritorio = 150 where id_apuracao_icms = 2409;"
        "delete from tresk_ven.entidade where id_entidade = 9903"));
}

// The fields of the first line that starts with `inicio`, split at `separador`.
QList<QByteArray> linha(const QByteArray& arquivo, const QByteArray& inicio, char separador)
{
    for (const QByteArray& l : arquivo.split('\n'))
        if (l.startsWith(inicio))
            return l.trimmed().split(separador);
    return {};
}

// Who a participant is, read one way by every file: the person type stored on its document, else
// on its entity, and with neither (a document that names no entity) its text, a label ("CPF",
// "CNPJ") read the same whatever the check digits. Each case stores a text on participant 101 (a
// supplier and customer of every demo month) and on its documents, with the types given, or
// takes its documents off any entity. Where `campo` is empty the text is no identification of
// that participant (a person's that is no CPF is never cut to its digits): each file refuses it
// or lists it as `listado`; else every field writes `campo` (a person's in the CPF field).
struct Leitura {
    const char* texto;        // SQL literal
    const char* tipoNota;     // SQL literal: the type on the documents
    const char* tipoEntidade; // SQL literal: the entity's type; nullptr: the documents name no entity
    QByteArray campo;         // what the field writes; "*": a foreign participant, never refused
    QString listado = {};
    bool pessoa = false;
};
const Leitura kLeituras[] = {
    {"'CPF 123.456.789-09'", "null", "'F'", "12345678909", {}, true},
    {"'123.456.789-00'", "null", "'F'", {}, QStringLiteral("12345678900")},
    {"'12.ABC.345/01DE-35'", "null", "'F'", {}, QStringLiteral("12ABC34501DE35")},
    {"'12.ABC.345/01DE-35'", "'F'", "'J'", {}, QStringLiteral("12ABC34501DE35")},
    {"'CNPJ 12345678000100'", "null", "'J'", "12345678000100"},
    {"'12345678000100'", "null", "'J'", "12345678000100"},
    {"'61.234.508/0001-49'", "'J'", "'F'", "61234508000149"},
    {"'AR-30-71234567-8'", "null", "'E'", "*"},
    {"'CPF 123.456.789-09'", "null", nullptr, "12345678909", {}, true},
    {"'123.456.789-09'", "null", nullptr, "12345678909", {}, true},
    {"'CNPJ 12345678000100'", "null", nullptr, {}, QStringLiteral("CNPJ12345678000100")},
    {"'61.234.508/0001-49'", "null", nullptr, "61234508000149"},
};

TEST_F(CnpjDoArquivoTest, OneReadingOfWhoTheParticipantIs)
{
    fiscaltest::adminExec(QStringLiteral(
        "create table public.leitura_entidade as select id_entidade, tipo_entidade, cpf_cnpj from tresk_ven.entidade"
        " where id_entidade = 101;"
        "create table public.leitura_nota as select id_nota_fiscal, id_entidade_dest, tipo_dest, cnpj_cpf_dest"
        " from tresk_nfe.nota_fiscal where id_entidade_dest = 101"));
    const auto restaura = [] {
        fiscaltest::adminExec(QStringLiteral(
            "update tresk_ven.entidade e set tipo_entidade = o.tipo_entidade, cpf_cnpj = o.cpf_cnpj"
            " from public.leitura_entidade o where o.id_entidade = e.id_entidade;"
            "update tresk_nfe.nota_fiscal n set id_entidade_dest = o.id_entidade_dest, tipo_dest = o.tipo_dest,"
            " cnpj_cpf_dest = o.cnpj_cpf_dest from public.leitura_nota o where o.id_nota_fiscal = n.id_nota_fiscal"));
    };
    // Sintegra names a document without entity by its number: the first of company 1's month.
    const QString documento =
        fiscal::database()
            .selectValue(QStringLiteral("select min(n.numero_documento) from tresk_nfe.nota_fiscal n"
                                        " join tresk_fis.apuracao_icms a on a.id_apuracao_icms = 1"
                                        "  and n.codigo_empresa = a.codigo_empresa and n.data_emissao between a.data_inicial"
                                        "  and a.data_final where n.id_entidade_dest = 101"))
            .toString();
    const QString quem = QStringLiteral("Participante 101 - ") + kParticipante;
    m_secao = QStringLiteral("CNPJ Inválido");
    for (const Leitura& l : kLeituras) {
        SCOPED_TRACE(testing::Message() << l.texto << ", on the document " << l.tipoNota << ", on the entity "
                                        << (l.tipoEntidade ? l.tipoEntidade : "(none)"));
        restaura();
        fiscaltest::adminExec(
            QStringLiteral("update tresk_ven.entidade set tipo_entidade = %3, cpf_cnpj = %1 where id_entidade = 101;"
                           "update tresk_nfe.nota_fiscal set tipo_dest = %2, cnpj_cpf_dest = %1, id_entidade_dest = %4"
                           " where id_entidade_dest = 101")
                .arg(QLatin1String(l.texto), QLatin1String(l.tipoNota),
                     QLatin1String(l.tipoEntidade ? l.tipoEntidade : "tipo_entidade"),
                     QLatin1String(l.tipoEntidade ? "101" : "null")));
        const bool estrangeiro = l.campo == "*";
        const bool recusado = l.campo.isEmpty();
        // the rule itself, as every field and list calls it
        const QString tipo = QStringLiteral("coalesce(%1, %2)").arg(QLatin1String(l.tipoNota),
                                                                    QLatin1String(l.tipoEntidade ? l.tipoEntidade : "null"));
        EXPECT_EQ(fiscal::database()
                      .selectValue(QStringLiteral("select coalesce(tresk.cnpj_do_campo(%1, %2), '') || '|'"
                                                  " || tresk.participante_recusado(%1, %2, true)")
                                       .arg(QLatin1String(l.texto), tipo))
                      .toString(),
                  (estrangeiro ? QStringLiteral("30712345678") : QString::fromLatin1(l.campo))
                      + (recusado ? QStringLiteral("|true") : QStringLiteral("|false")));

        // Sintegra, record 50: refused with its first record, else the digits to 14
        const Resultado sin = sintegra();
        const QString nomeSintegra = l.tipoEntidade ? QStringLiteral("101 - ") + kParticipante
                                                    : QStringLiteral(" - Documento ") + documento;
        if (recusado) {
            EXPECT_FALSE(sin.arquivo);
            EXPECT_TRUE(sin.mensagens.contains(nomeSintegra + QStringLiteral(", CNPJ ") + l.listado
                                               + QStringLiteral(": campo CNPJ do registro 50")))
                << sin.mensagens.toStdString();
        } else {
            ASSERT_TRUE(sin.arquivo) << sin.mensagens.toStdString();
            const QByteArray campo = estrangeiro ? QByteArray("30712345678") : l.campo;
            EXPECT_TRUE(sin.bytes.contains("\n50" + campo.rightJustified(14, '0'))) << "record 50";
        }
        if (!l.tipoEntidade)
            continue; // no 0150 line names it

        // layouts 002 to 009 (005): refused; 010 to 019 (019) and PGVAT: listed and left blank
        const Resultado r005 = efd(5, periodo(2404));
        const Resultado r019 = efd(19, periodo(2418));
        const Resultado pgv = pgvat();
        if (recusado) {
            EXPECT_FALSE(r005.arquivo);
            for (const QString& parte : {QStringLiteral("CNPJ inválido"),
                                         quem + QStringLiteral(", CNPJ ") + l.listado + QStringLiteral(": campo CNPJ do registro 0150")})
                EXPECT_TRUE(r005.mensagens.contains(parte)) << r005.mensagens.toStdString();
            const QString listado = QStringList{kParticipante, l.listado, QStringLiteral("0150")}.join(u'|');
            EXPECT_TRUE(r019.listados.contains(listado)) << r019.listados.join(u'\n').toStdString();
            EXPECT_TRUE(pgv.listados.contains(listado)) << pgv.listados.join(u'\n').toStdString();
        } else {
            EXPECT_TRUE(r019.listados.isEmpty()) << r019.listados.join(u'\n').toStdString();
            EXPECT_TRUE(pgv.listados.isEmpty()) << pgv.listados.join(u'\n').toStdString();
        }
        for (const auto& [nome, r] : {std::pair{"005", &r005}, std::pair{"019", &r019}}) {
            if (recusado && std::string(nome) == "005")
                continue;
            SCOPED_TRACE(nome);
            ASSERT_TRUE(r->arquivo) << r->mensagens.toStdString();
            const QList<QByteArray> f = linha(r->bytes, "|0150|101|", '|');
            ASSERT_GE(f.size(), 7);
            if (estrangeiro)
                continue;
            EXPECT_EQ(f.at(5).trimmed(), l.pessoa ? QByteArray() : l.campo) << "CNPJ";
            EXPECT_EQ(f.at(6).trimmed(), l.pessoa ? l.campo : QByteArray()) << "CPF";
        }
        ASSERT_TRUE(pgv.arquivo) << pgv.mensagens.toStdString();
        const QList<QByteArray> f = linha(pgv.bytes, "0150|101|", '|');
        ASSERT_GE(f.size(), 5);
        if (!estrangeiro) {
            EXPECT_EQ(f.at(4).trimmed(), l.campo) << "PGVAT's CNPJ/CPF";
        }
    }
    restaura();
    fiscaltest::adminExec(QStringLiteral("drop table public.leitura_entidade, public.leitura_nota"));
}

// Record C350 of 002 to 004 writes each consumer invoice's buyer, entity or none, by the same
// reading: a CPF or a CNPJ as its digits, a text that is neither refused, naming the invoice.
TEST_F(CnpjDoArquivoTest, ConsumerInvoiceBuyerOfC350)
{
    fiscaltest::adminExec(QStringLiteral(
        "create temp table c as select * from tresk_ven.categoria_pedido where sequencial_categoria_pedido = 1;"
        "update c set sequencial_categoria_pedido = 9350, efd_registroc350 = 1, livro_fiscal = 1;"
        "insert into tresk_ven.categoria_pedido select * from c;"
        "create table public.nota_c350 as select id_nota_fiscal, categoria, id_entidade_dest, tipo_dest, cnpj_cpf_dest"
        " from tresk_nfe.nota_fiscal where id_nota_fiscal = 1001701"));
    const struct {
        const char* texto;
        const char* entidade;
        QByteArray campo; // empty: refused
        QString listado;
    } casos[] = {{"'CPF 123.456.789-09'", "null", "12345678909", {}},
                 {"'61.234.508/0001-49'", "null", "61234508000149", {}},
                 {"'CNPJ 12345678000100'", "null", {},
                  QStringLiteral("Documento 1201, CNPJ CNPJ12345678000100: campo CNPJ do registro C350")},
                 // told once, under the first record that writes it
                 {"'12.ABC.345/01DE-35'", "202", {},
                  QStringLiteral("Participante 202 - Mercearia Três Lagoas Ltda, CNPJ 12ABC34501DE35: campo CNPJ do registro")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.nota_fiscal set categoria = 9350, tipo_dest = null,"
                                             " id_entidade_dest = %2, cnpj_cpf_dest = %1 where id_nota_fiscal = 1001701")
                                  .arg(QLatin1String(c.texto), QLatin1String(c.entidade)));
        const Resultado r = efd(3, periodo(2402));
        if (c.campo.isEmpty()) {
            EXPECT_FALSE(r.arquivo);
            EXPECT_TRUE(r.mensagens.contains(c.listado)) << r.mensagens.toStdString();
            continue;
        }
        ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
        const QList<QByteArray> f = linha(r.bytes, "|C350|", '|');
        ASSERT_GE(f.size(), 7) << r.bytes.right(2000).toStdString();
        EXPECT_EQ(f.at(4), QByteArray("1201"));
        EXPECT_EQ(f.at(6), c.campo);
    }
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.nota_fiscal n set categoria = o.categoria, id_entidade_dest = o.id_entidade_dest,"
        " tipo_dest = o.tipo_dest, cnpj_cpf_dest = o.cnpj_cpf_dest from public.nota_c350 o"
        " where o.id_nota_fiscal = n.id_nota_fiscal;"
        "drop table public.nota_c350;"
        "delete from tresk_ven.categoria_pedido where sequencial_categoria_pedido = 9350"));
}

// Record 0150 writes one text of a participant, that of one of its documents: a later document's
// text that is no CNPJ is written nowhere, and layouts 002 to 009 write the file with the
// participant's line as its first document has it.
TEST_F(CnpjDoArquivoTest, LaterDocumentsTextIsNotWritten)
{
    const std::pair<int, int> casos[] = {{3, 2402}, {5, 2404}, {9, 2408}};
    for (const auto& [leiaute, id] : casos) {
        SCOPED_TRACE(testing::Message() << "layout " << leiaute);
        const Periodo p = periodo(id);
        // the last of the participant's documents of the month (exits after entries), which sorts
        // after the others' text too
        const QString ultima = fiscal::database()
                                   .selectValue(QStringLiteral("select id_nota_fiscal from tresk_nfe.nota_fiscal"
                                                               " where id_entidade_dest = 101 and codigo_empresa = :e"
                                                               "   and coalesce(data_saida_entrada, data_emissao) between :i and :f"
                                                               " order by tipo_documento desc, id_nota_fiscal desc limit 1"),
                                                {{QStringLiteral("e"), p.empresa}, {QStringLiteral("i"), p.inicio},
                                                 {QStringLiteral("f"), p.fim}})
                                   .toString();
        ASSERT_FALSE(ultima.isEmpty());
        fiscaltest::adminExec(
            QStringLiteral("update tresk_nfe.nota_fiscal set cnpj_cpf_dest = 'ZZ 61.234.508' where id_nota_fiscal = %1").arg(ultima));
        const Resultado r = efd(leiaute, p);
        participante101(QStringLiteral("61.234.508/0001-49"));
        ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
        const QList<QByteArray> f = linha(r.bytes, "|0150|101|", '|');
        ASSERT_GE(f.size(), 6);
        EXPECT_EQ(f.at(5), QByteArray("61234508000149"));
    }
}

// A company of natural person is read as every person: record 0000 writes its CPF's digits, and a
// text that is no CPF stops layouts 002 to 009 and is listed from 010 on, never cut to its digits.
TEST_F(CnpjDoArquivoTest, CompanyOfNaturalPerson)
{
    const QString empresa = fiscal::database()
                                .selectValue(QStringLiteral("select razao_social from tresk_fis.empresa where codigo_empresa = 24"))
                                .toString();
    m_secao = QStringLiteral("CNPJ Inválido");
    for (const auto& [texto, cpf] : {std::pair{"CPF 123.456.789-09", QByteArray("12345678909")},
                                     std::pair{"12.ABC.345/01DE-35", QByteArray()}}) {
        fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set tipo_pessoa = 'F', cgc = '%1' where codigo_empresa = 24")
                                  .arg(QLatin1String(texto)));
        for (const auto& [leiaute, id] : {std::pair{5, 2404}, std::pair{19, 2418}}) {
            SCOPED_TRACE(testing::Message() << texto << ", layout " << leiaute);
            const Resultado r = efd(leiaute, periodo(id));
            if (cpf.isEmpty() && leiaute == 5) {
                EXPECT_FALSE(r.arquivo);
                EXPECT_TRUE(r.mensagens.contains(empresa + QStringLiteral(", CNPJ 12ABC34501DE35: campo CNPJ do registro 0000")))
                    << r.mensagens.toStdString();
                continue;
            }
            ASSERT_TRUE(r.arquivo) << r.mensagens.toStdString();
            const QList<QByteArray> f = linha(r.bytes, "|0000|", '|');
            ASSERT_GE(f.size(), 9);
            EXPECT_EQ(f.at(7).trimmed(), QByteArray()) << "CNPJ";
            EXPECT_EQ(f.at(8).trimmed(), cpf) << "CPF";
            EXPECT_EQ(r.listados.contains(QStringList{empresa, QStringLiteral("12ABC34501DE35"), QStringLiteral("0000")}.join(u'|')),
                      cpf.isEmpty())
                << r.listados.join(u'\n').toStdString();
        }
    }
    fiscaltest::adminExec(
        QStringLiteral("update tresk_fis.empresa set tipo_pessoa = 'J', cgc = '85137246000162' where codigo_empresa = 24"));
}

} // namespace
