// Layout 016: the window and the run written as their differences from layout 013, over the
// companies that share the chosen company's CNPJ.
#include "DataModule.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/layouts010/ExportacaoEFD010.h"
#include "efd/layouts010/Inconsistencias010.h"
#include "efd/layouts010/Run010.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

using fiscaltest::TestDatabase;

QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

QString code(const QString& l) { return l.section(u'|', 1, 1); }

QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

QStringList linesOf(const QStringList& file, const QStringList& codes)
{
    QStringList r;
    for (const QString& l : file)
        if (codes.contains(code(l)))
            r << l;
    return r;
}

// Block 9 against the file itself: one 9900 line per record type with its line count, 9990
// with the lines of block 9, 9999 with every line.
void expectBlock9Counts(const QStringList& file)
{
    QHash<QString, int> counts;
    for (const QString& l : file)
        ++counts[code(l)];
    QHash<QString, int> declared;
    int block9 = 0;
    for (const QString& l : file) {
        if (code(l).startsWith(u'9'))
            ++block9;
        if (code(l) == QLatin1String("9900"))
            declared.insert(l.section(u'|', 2, 2), l.section(u'|', 3, 3).toInt());
    }
    EXPECT_EQ(declared.size(), counts.size());
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        EXPECT_EQ(declared.value(it.key()), it.value()) << it.key().toStdString();
    ASSERT_GE(file.size(), 2);
    EXPECT_EQ(file.at(file.size() - 2), line({"9990", QString::number(block9)}));
    EXPECT_EQ(file.last(), line({"9999", QString::number(file.size())}));
}

// The blocks in file order, each closed by its x990 with its line count.
QString blocksInOrder(const QStringList& file)
{
    QString blocks;
    int start = 0;
    for (int i = 0; i < file.size(); ++i) {
        const QString c = code(file[i]);
        if ((c.endsWith(QLatin1String("001")) && c != QLatin1String("0001")) || c == QLatin1String("0000")) {
            blocks += c.left(1);
            start = i;
        }
        if (c.endsWith(QLatin1String("990")) && c != QLatin1String("9990")) {
            EXPECT_EQ(file[i], line({c, QString::number(i - start + 1)}));
        }
    }
    return blocks;
}

class Layouts016Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
    }
    void TearDown() override
    {
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }
    PGconn* host = nullptr;
    QTemporaryDir dir;
};

// The window of layout 016 writes a month without documents of demo company 4: COD_VER 016,
// no 0002 for a period that is not industrial, every block framed, block 9 consistent.
TEST_F(Layouts016Test, JanelaEscreveMesSemDocumentos)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
        "data_final, atividade_preponderante, nome_contador, cpf_contador, crc_contador) values "
        "(16901, 4, 'P', 2026, 1, date '2026-01-01', date '2026-01-31', 2, 'PATRICIA HELENA DOS SANTOS', "
        "'715.203.948-88', '1SP234567/O-3') on conflict do nothing"));
    const QString path = dir.filePath(QStringLiteral("EFD-016.txt"));
    dialogs::RecordingService dialogs;
    fiscal::TF_ExportacaoEFD308 w(nullptr, 4, 16901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31), path, QVariant());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Escrituração Fiscal Digital - V. 3.0.8"));
    w.FormShow();
    w.ExecutaEventoImprimeFilho();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    const QStringList file = readLines(path);
    ASSERT_GT(file.size(), 10);
    EXPECT_EQ(file[0].section(u'|', 2, 2), QStringLiteral("016"));
    EXPECT_EQ(code(file[1]), QStringLiteral("0001"));
    EXPECT_EQ(code(file[2]), QStringLiteral("0005"));
    EXPECT_EQ(blocksInOrder(file), QStringLiteral("0BCDEGHK19"));
    expectBlock9Counts(file);
    EXPECT_EQ(linesOf(file, {"1010"}).value(0).count(u'|'), 15);

    w.ExecutaEventoImprimeFilho();
    EXPECT_EQ(readLines(path), file);
}

// The demo month written twice by a layout-016 run: the same file both times, framed blocks,
// block 9 consistent, no 0210 and no 1600.
TEST_F(Layouts016Test, MesDeDemonstracao)
{
    efd::Opcoes010 o;
    o.leiaute = 16;
    const QString path = dir.filePath(QStringLiteral("EFD-demo.txt"));
    efd::Run010(fiscal::database(), 4, 3, QDate(2024, 12, 1), QDate(2024, 12, 31), path, o).execute();
    const QStringList file = readLines(path);
    ASSERT_GT(file.size(), 10);
    EXPECT_EQ(file[0].section(u'|', 2, 2), QStringLiteral("016"));
    EXPECT_EQ(blocksInOrder(file), QStringLiteral("0BCDEGHK19"));
    expectBlock9Counts(file);
    EXPECT_TRUE(linesOf(file, {"0210", "1600"}).isEmpty());
    for (const QString& l : linesOf(file, {"C500"}))
        EXPECT_EQ(l.count(u'|'), 41) << l.toStdString();

    efd::Run010(fiscal::database(), 4, 3, QDate(2024, 12, 1), QDate(2024, 12, 31), path, o).execute();
    EXPECT_EQ(readLines(path), file);
}

// Processing the inventory of company 3171 over the warehouses of 3171 and 3172 (same CNPJ; 3173
// has another), on the weighted average cost: the screws of both companies' own warehouses are
// one row without warehouse or participant, valued at the higher of the companies' average
// costs (60 / 6 and 105 / 7); those held by entity 108 and those of entity 109 keep their
// warehouse and participant. The washers, a product, are valued by the average cost of each
// warehouse's company (10 / 2 and 24 / 3), the higher one taken. The grid shows the ownership in
// words and the participant's name.
TEST_F(Layouts016Test, ProcessamentoDoInventarioDasEmpresasDoCnpj)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep) "
        "values (3171, 'INVENTARIO 016 MATRIZ', 'J', '11444777000748', '131234571', 'MT', '78005000'), "
        "(3172, 'INVENTARIO 016 FILIAL', 'J', '11444777000748 ', '131234572', 'MT', '78005000'), "
        "(3173, 'INVENTARIO 016 OUTRA', 'J', '11444777000829', '131234573', 'MT', '78005000'); "
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final) "
        "values (317101, 3171, 'P', date '2026-05-01', date '2026-05-31'); "
        "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia) "
        "values (31711, 'PARAFUSO', 'M', 'UN', 1), (31712, 'ARRUELA', 'P', 'UN', 1); "
        "insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, "
        "codigo_unidade_medida) values (31712, '31712', 31712, 'ARRUELA', 1, 'UN'); "
        "insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, "
        "id_entidade_relacionada) values (31711, 3171, 'PROPRIO MATRIZ', 0, null), "
        "(31712, 3172, 'PROPRIO FILIAL', 0, null), (31713, 3171, 'EM PODER DA ARROZEIRA', 1, 108), "
        "(31714, 3172, 'DA TRANSPORTADORA', 2, 109), (31715, 3173, 'OUTRA EMPRESA', 0, null); "
        "insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, "
        "quantidade, valor) values (31711, 31711, date '2026-05-02', 'E', 4, 40), "
        "(31712, 31711, date '2026-05-02', 'E', 6, 90), (31713, 31711, date '2026-05-02', 'E', 2, 20), "
        "(31714, 31711, date '2026-05-02', 'E', 1, 15), (31715, 31711, date '2026-05-02', 'E', 100, 100), "
        "(31711, 31712, date '2026-05-03', 'E', 2, 10), (31712, 31712, date '2026-05-03', 'E', 3, 24)"));
    fiscal::TF_ExportacaoEFD308 w(nullptr, 3171, 317101, 0, QDate(2026, 5, 1), QDate(2026, 5, 31),
                                  dir.filePath(QStringLiteral("x")), QVariant());
    w.FormShow();
    w.CheckBox2->setChecked(true);
    w.CheckBox2Click();
    w.cxRadioGroup2ValorUnitario->setItemIndex(1);
    w.cxRadioGroup3->setItemIndex(0);
    dialogs::RecordingService dialogs;
    w.SpeedButton1Click();

    auto conn = TestDatabase::instance().connect();
    db::Query q(*conn, QStringLiteral("select cod_item, qtd, vl_unit, vl_item, ind_prop, cod_part, codigo_almoxarifado "
                                      "from tresk_fis.inventario_efd where empresa = '3171' order by cod_item, ind_prop"));
    q.open();
    QStringList gravadas;
    for (q.first(); !q.eof(); q.next()) {
        QStringList f{q.field(0).asString()};
        for (int i = 1; i < 7; ++i)
            f << (q.field(i).isNull() ? QStringLiteral("null") : QString::number(q.field(i).asFloat()));
        gravadas << line(f);
    }
    EXPECT_EQ(gravadas, (QStringList{line({"31712", "5", "8", "40", "0", "null", "null"}),
                                     line({"M31711", "10", "15", "150", "0", "null", "null"}),
                                     line({"M31711", "2", "10", "20", "1", "108", "31713"}),
                                     line({"M31711", "1", "15", "15", "2", "109", "31714"})}));

    QStringList grade;
    for (w.Q_InventarioEFD->first(); !w.Q_InventarioEFD->eof(); w.Q_InventarioEFD->next())
        grade << line({w.Q_InventarioEFD->fieldByName(QStringLiteral("Tipo")).asString(),
                       w.Q_InventarioEFD->fieldByName(QStringLiteral("nome_entidade_terceiro")).asString()});
    grade.sort();
    EXPECT_EQ(grade, (QStringList{line({QStringLiteral("Estoque de Terceiro"),
                                        QStringLiteral("Transportadora Serra de Maracaju Ltda")}),
                                  line({QStringLiteral("Próprio Posse de Terceiro"),
                                        QStringLiteral("Arrozeira Pantaneira Ltda")}),
                                  line({QStringLiteral("Próprio"), QString()}),
                                  line({QStringLiteral("Próprio"), QString()})}));
}

// The cluster's fixture, once for the suite.
class Blocos016Test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        QFile fixture(QStringLiteral(LAYOUTS016_FIXTURE));
        if (fixture.open(QIODevice::ReadOnly))
            fiscaltest::adminExec(QString::fromUtf8(fixture.readAll()));
        else
            ADD_FAILURE() << "fixture.sql not found";
    }
    void SetUp() override { FISCAL_REQUIRE_DB(); }

    struct Saida {
        QStringList linhas;
        QMap<QString, int> contagens; // key 2
        QMap<int, QStringList> chaves; // other keys: "caracter|numero"
    };

    // Runs `blocos` on a layout-016 run of the company and period, with the file open and
    // record 0000's row giving the period flags.
    static Saida gera(int empresa, int periodo, const QDate& inicio, const QDate& fim, int indAtiv,
                      const std::function<void(efd::Run010&)>& blocos, int geraBlocoK = 0)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("efd.txt"));
        auto conn = TestDatabase::instance().connect();
        Saida saida;
        {
            efd::Opcoes010 opcoes;
            opcoes.leiaute = 16;
            efd::Run010 run(*conn, empresa, periodo, inicio, fim, path, opcoes);
            run.file().open(path);
            run.defineQuery(QStringLiteral("Q_Registro0000"),
                            QStringLiteral("select '0000' reg, %1 ind_ativ, %2 gera_bloco_k, 0 tipo_doc_bloco_k, "
                                           "0 bloco_k_completo, 0 gera_bloco_1400, 0 gera_registro_c197, "
                                           "'MT' uf")
                                .arg(indAtiv)
                                .arg(geraBlocoK));
            run.q0000().open();
            blocos(run);
            run.file().close();
        }
        db::Query q(*conn, QStringLiteral("select chave, caracter, numero from tresk.clausula_in "
                                          "order by chave, caracter, numero"));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            const int chave = static_cast<int>(q[QStringLiteral("chave")].asInteger());
            if (chave == 2)
                saida.contagens[q[QStringLiteral("caracter")].asString()]
                    += static_cast<int>(q[QStringLiteral("numero")].asFloat());
            else
                saida.chaves[chave] << q[QStringLiteral("caracter")].asString() + u'|'
                                           + q[QStringLiteral("numero")].asString();
        }
        saida.linhas = readLines(path);
        return saida;
    }
};

// 0002 follows 0001 only for an industrial period, and only then is it counted.
TEST_F(Blocos016Test, Registro0002SoDePeriodoIndustrial)
{
    const struct {
        int periodo;
        QStringList linhas;
        int contagem;
    } casos[] = {
        {316001, {line({"0002", "03"})}, 1},
        {316003, {}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.periodo);
        const Saida s = gera(3161, c.periodo, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, efd::registros0001e0005_010);
        ASSERT_GE(s.linhas.size(), 1);
        EXPECT_EQ(code(s.linhas[0]), QStringLiteral("0001"));
        EXPECT_EQ(linesOf(s.linhas, {"0002"}), c.linhas);
        if (!c.linhas.isEmpty()) {
            EXPECT_EQ(s.linhas.value(1), c.linhas[0]); // right after 0001
        }
        EXPECT_EQ(s.contagens.value(QStringLiteral("0002")), c.contagem);
        EXPECT_EQ(s.contagens.contains(QStringLiteral("0002")), c.contagem > 0);
    }
}

// Block E of the Mato Grosso company: only declared histories count; the automatic credit is in
// E110's other credits and in E111 though no option of the period asks for it; E112, E113 and
// E115 follow all E111 lines; FEEF goes to E115 and E116, not E111; the IPI credit of the partial
// period is listed in E530 under E520.
TEST_F(Blocos016Test, BlocoEComRegistrosNovos)
{
    const Saida s = gera(3161, 316001, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, efd::blocoE010);
    const QStringList e100 = linesOf(s.linhas, {"E110", "E111", "E112", "E113", "E115", "E116"});
    const QStringList esperado{
        line({"E110", "1000,00", "0,00", "100,00", "0,00", "400,00", "5,00", "20,00", "0,00", "0,00", "0,00", "0,00",
              "0,00", "0,00", "30,00"}),
        line({"E111", "MT009999", "Outros débitos", "100"}),
        line({"E111", "MT029999", "Crédito presumido", "20"}),
        line({"E112", "DA2026031", "0012026", "1", "Processo administrativo", "Complemento do processo"}),
        line({"E113", "201", "55", "1", "", "7001", "05032026", "M2005", "10,5",
              "51260333444555000181550010000070011000070010"}),
        line({"E113", "201", "55", "1", "", "7001", "05032026", "M2006", "20", "51260333444555000181550010000070011000070010"}),
        line({"E113", "201", "01", "A", "3", "7002", "06032026", "M2005", "30", ""}),
        line({"E113", "201", "01", "A", "3", "7002", "06032026", "M2006", "39,5", ""}),
        line({"E115", "MT020001", "30", "FEEF de março"}),
        line({"E116", "090", "30", "05042026", "9800", "", "", "", "Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT",
              "032026"}),
    };
    EXPECT_EQ(e100, esperado);
    EXPECT_EQ(linesOf(s.linhas, {"E530"}), QStringList{line({"E530", "1", "12,34", "001", "9", "", "Creditode IPIaquisicao"})});
    const QStringList e520 = linesOf(s.linhas, {"E520", "E530"});
    ASSERT_EQ(e520.size(), 2);
    EXPECT_EQ(code(e520[0]), QStringLiteral("E520"));
    for (const char* r : {"E112", "E115", "E116", "E530"})
        EXPECT_EQ(s.contagens.value(QString::fromLatin1(r)), 1) << r;
    EXPECT_EQ(s.contagens.value(QStringLiteral("E111")), 2);
    EXPECT_EQ(s.contagens.value(QStringLiteral("E113")), 4);
}

// A FEEF line entered by hand: in E115 for a table-5.2 state, in E111 for any other.
TEST_F(Blocos016Test, FeefPorEstado)
{
    const struct {
        int empresa, periodo;
        QStringList e111, e115;
    } casos[] = {
        {3161, 316001,
         {line({"E111", "MT009999", "Outros débitos", "100"}), line({"E111", "MT029999", "Crédito presumido", "20"})},
         {line({"E115", "MT020001", "30", "FEEF de março"})}},
        {3163, 316301, {line({"E111", "SP020001", "FEEF paulista", "12"})}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        const Saida s = gera(c.empresa, c.periodo, QDate(2026, 3, 1), QDate(2026, 3, 31), 1, efd::blocoE010);
        EXPECT_EQ(linesOf(s.linhas, {"E111"}), c.e111);
        EXPECT_EQ(linesOf(s.linhas, {"E115"}), c.e115);
        EXPECT_TRUE(linesOf(s.linhas, {"E500", "E530"}).isEmpty()); // not industrial: no IPI group
    }
}

// Block D of the CNPJ group: the transport documents of both establishments, in the text order
// of their numbers; D197 under the observation line of a note with an adjustment code, the amount
// where each company counts it; the note without a code goes to key 16 and gets no D197.
TEST_F(Blocos016Test, BlocoDDoGrupoComD197)
{
    const Saida s = gera(3161, 316001, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, [](efd::Run010& run) {
        efd::passesValidacao010(run);
        efd::blocoD010(run);
    });
    QStringList numeros;
    for (const QString& l : linesOf(s.linhas, {"D100"}))
        numeros << l.section(u'|', 9, 9);
    EXPECT_EQ(numeros, (QStringList{"8101", "8102", "8103", "8105"}));
    const QStringList d19x = linesOf(s.linhas, {"D195", "D197"});
    EXPECT_EQ(d19x, (QStringList{
                        line({"D195", "316101", "Frete de  grãos"}),
                        line({"D197", "MT70000001", "", "M2006", "100,00", "5,00", "0,00", "5,00"}),
                        line({"D195", "316102", "Frete sem código"}),
                        line({"D195", "316103", "Frete da filial"}),
                        line({"D197", "MT70000001", "", "M2006", "100,00", "3,00", "3,00", "0,00"}),
                    }));
    EXPECT_EQ(s.chaves.value(16), QStringList{QStringLiteral("|316102")});
    EXPECT_EQ(s.contagens.value(QStringLiteral("D197")), 2);
    EXPECT_EQ(s.contagens.value(QStringLiteral("D195")), 3);
}

// The last section of the report: card coupons of the CNPJ group whose intermediary matches no
// participant; the one whose intermediary is a participant, and another CNPJ's, are not listed.
TEST_F(Blocos016Test, RelatorioListaIntermediadorSemCadastro)
{
    auto conn = TestDatabase::instance().connect();
    conn->exec(QStringLiteral("delete from tresk.clausula_in where chave in (7, 8, 9, 12, 16)"));
    auto q = efd::abreInconsistencias010(*conn, 3161, QDate(2026, 3, 1), QDate(2026, 3, 31), 16);
    QStringList r;
    for (q->first(); !q->eof(); q->next())
        r << QStringList{(*q)[QStringLiteral("RELATORIO")].asString(), (*q)[QStringLiteral("COLUNA_CODIGO")].asString(),
                         (*q)[QStringLiteral("COLUNA_NOME")].asString(), (*q)[QStringLiteral("COLUNA_DETALHE")].asString(),
                         (*q)[QStringLiteral("CODIGO")].asString(), (*q)[QStringLiteral("NOME")].asString(),
                         (*q)[QStringLiteral("RG_INSCRICAO")].asString()}
                 .join(u';');
    EXPECT_EQ(r, QStringList{QStringLiteral("CNPJ do Intermediador sem Cadastro de Entidade;Cupom;CNPJ;Categoria Saída;"
                                            "316201;98.765.432/0001-98;3161")});
}

// 1601 sums the card sales of the CNPJ group per operator and intermediary, each named by the
// id that record 0150 lists it by (the operator's own code is 9202).
TEST_F(Blocos016Test, Registro1601DoGrupo)
{
    const Saida s = gera(3161, 316001, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, efd::bloco1010);
    EXPECT_EQ(linesOf(s.linhas, {"1601"}),
              (QStringList{line({"1601", "202", "201", "70,25", "0", "70,25"}),
                           line({"1601", "202", "", "50", "0", "50"})}));
    EXPECT_EQ(linesOf(s.linhas, {"1010"}).value(0).section(u'|', 8, 8), QStringLiteral("S"));
    EXPECT_TRUE(linesOf(s.linhas, {"1600"}).isEmpty());
}

// Block C of the CNPJ group: the entries of both establishments; the observations come with the
// rate differential's first, and under it the C197 line, its amount in VL_OUTROS as the issuing
// company counts it.
TEST_F(Blocos016Test, BlocoCDoGrupoComObservacoesPorClasse)
{
    const Saida s = gera(3161, 316001, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, efd::blocoC010);
    QStringList numeros;
    for (const QString& l : linesOf(s.linhas, {"C100"}))
        numeros << l.section(u'|', 8, 8);
    EXPECT_EQ(numeros, (QStringList{"6201", "6202"}));
    EXPECT_EQ(linesOf(s.linhas, {"C195", "C197"}),
              (QStringList{line({"C195", "162013", "Dif. Aliquota no vr de 10,00"}), // trimmed by the line writer
                           line({"C197", "MS70000001", "", "M2006", "200,00", "5,00", "0,00", "10,00"}),
                           line({"C195", "162012", "Recolhimento da contribuição destinada ao FUNDERSUL"}),
                           line({"C195", "162011", "Compra de material de uso"})}));
}

// 0205: of an item's description changes within the period the one whose replaced value was set
// last is written, from the day that value was set to the day of the change; an item without a
// logged change (or whose change kept the value) has none.
TEST_F(Blocos016Test, Registro0205DescricaoAnterior)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk.parametro_log (id_parametro_log, nome_tabela, nome_campo, chave_tabela, valor_anterior, "
        "valor_atual, data_alteracao) values "
        "(316001, 'TRESK_MAT.MATERIAL', 'NOME', '2006', ' Cimento comum ', 'Cimento CP II', timestamp '2026-03-05 10:00'), "
        "(316002, 'TRESK_MAT.MATERIAL', 'NOME', '2006', 'Cimento CP II', 'Cimento CP II 50kg', timestamp '2026-03-20 09:00'), "
        "(316003, 'TRESK_MAT.MATERIAL', 'NOME', '2005', 'Areia', 'Areia', timestamp '2026-03-06 09:00'), "
        "(316004, 'TRESK_MAT.MATERIAL', 'NOME', '2006', 'Cimento antigo', 'Cimento comum', timestamp '2026-02-10 09:00')"));
    const struct {
        const char* item;
        QStringList linhas;
    } casos[] = {
        {"M2006", {line({"0205", "Cimento CP II", "05032026", "20032026", ""})}},
        {"M2005", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        const Saida s = gera(3161, 316001, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, [&](efd::Run010& run) {
            db::Query& q = run.open(QStringLiteral("Q_Registro0205"),
                                    {{QStringLiteral("codigo_produto"), QString::fromLatin1(c.item)},
                                     {QStringLiteral("DATA_INICIO"), QDateTime(QDate(2026, 3, 1), QTime(0, 0))},
                                     {QStringLiteral("DATA_FINAL"), QDateTime(QDate(2026, 3, 31), QTime(0, 0))}});
            for (q.first(); !q.eof(); q.next())
                run.file().writeRow(q, 5, QStringLiteral("0205"));
        });
        EXPECT_EQ(s.linhas, c.linhas);
    }
}

// Block K of the slaughterhouse's demo month: reprocessing, joint production and joint
// production by third parties each under their parent lines, every count under its own code.
TEST_F(Blocos016Test, BlocoKComProducaoConjuntaEReprocessamento)
{
    const Saida s = gera(14, 1401, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, efd::blocoK010, 1);
    QString pai;
    const QHash<QString, QStringList> pais{{"K265", {"K260", "K265"}}, {"K291", {"K290", "K291"}},
                                            {"K292", {"K291", "K292"}}, {"K301", {"K300", "K301"}},
                                            {"K302", {"K301", "K302", "K300"}}};
    QMap<QString, int> linhas;
    for (const QString& l : s.linhas) {
        const QString c = code(l);
        if (pais.contains(c)) {
            EXPECT_TRUE(pais[c].contains(pai)) << l.toStdString() << " after " << pai.toStdString();
        }
        pai = c;
        ++linhas[c];
    }
    for (const char* r : {"K260", "K265", "K290", "K291", "K292", "K300", "K301", "K302"})
        EXPECT_EQ(s.contagens.value(QString::fromLatin1(r)), linhas.value(QString::fromLatin1(r))) << r;
    EXPECT_GT(linhas.value("K290"), 0);
    EXPECT_GT(linhas.value("K300"), 0);
}

TEST(Leiaute016, PastasCaemPara013)
{
    EXPECT_EQ(efd::pastasDoLeiaute010(16), (QStringList{"efd/layouts010/016", "efd/layouts010/013"}));
    EXPECT_EQ(efd::pastasDoLeiaute010(13), QStringList{"efd/layouts010/013"});
}

// Record 0300: the conveyor with its March instalment is a component of the silo of the other
// company of the CNPJ, which is listed as a good of its own without an instalment; the dryer
// without instalment is not.
TEST_F(Blocos016Test, Registro0300ComBemPrincipal)
{
    auto conn = TestDatabase::instance().connect();
    db::Query q(*conn, fiscal::sqlFromLayers(efd::pastasDoLeiaute010(16), QStringLiteral("Q_Registro0300")));
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(3161);
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(QDate(2026, 3, 1));
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(QDate(2026, 3, 31));
    q.open();
    QStringList linhas;
    for (q.first(); !q.eof(); q.next()) {
        QStringList f;
        for (int i = 0; i < 7; ++i)
            f << q.field(i).asString().trimmed();
        linhas << line(f);
    }
    EXPECT_EQ(linhas, (QStringList{line({"0300", "BEM-3160", "1", "Silo metalico", "", "1.2.3.01.0001", "48"}),
                                   line({"0300", "BEM-3161", "2", "Transportador do silo", "BEM-3160", "1.2.3.01.0001",
                                         "48"})}));
}

// Record H010 on the weighted average cost: the soybean in the warehouse of company 3162 is
// valued by that company's average cost, not by that of the chosen company 3161, which has
// none.
TEST_F(Blocos016Test, RegistroH010PeloCustoDaEmpresaDoAlmoxarifado)
{
    auto conn = TestDatabase::instance().connect();
    db::Query q(*conn, fiscal::sqlFromLayers(efd::pastasDoLeiaute010(16), QStringLiteral("Q_RegistroH005_H010")));
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(3161);
    q.paramByName(QStringLiteral("empresa")).setAsString(QStringLiteral("3161"));
    q.paramByName(QStringLiteral("data_base")).setAsDate(QDate(2026, 3, 31));
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(QDate(2026, 3, 1));
    q.paramByName(QStringLiteral("data_final")).setAsDate(QDate(2026, 3, 31));
    q.paramByName(QStringLiteral("custo")).setAsInteger(1);
    q.paramByName(QStringLiteral("ultimo_processamento")).setAsString(QStringLiteral("N"));
    q.paramByName(QStringLiteral("situacao")).setAsString(QStringLiteral("T"));
    q.open();
    ASSERT_TRUE(q.locate(QStringLiteral("COD_ITEM"), QStringLiteral("31650")));
    EXPECT_EQ(q[QStringLiteral("QTD")].asString(), QStringLiteral("10,000"));
    EXPECT_EQ(q[QStringLiteral("VL_UNIT")].asString(), QStringLiteral("8,000000"));
}

// Record 1400 of a producer entry: the farmer's city has no GIA code, the city of the farm the
// entry names has one, so the entry counts, in the farmer's municipality.
TEST_F(Blocos016Test, Registro1400PeloCodigoGiaDaPropriedade)
{
    auto conn = TestDatabase::instance().connect();
    db::Query q(*conn, fiscal::sqlFromLayers(efd::pastasDoLeiaute010(16), QStringLiteral("Q_Registro1400")));
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(3161);
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(QDate(2026, 2, 1));
    q.paramByName(QStringLiteral("data_final")).setAsDate(QDate(2026, 2, 28));
    q.paramByName(QStringLiteral("gera_bloco_1400")).setAsInteger(1);
    q.open();
    QStringList linhas;
    for (q.first(); !q.eof(); q.next())
        linhas << line({q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString()});
    EXPECT_EQ(linhas, QStringList{line({"1400", "31650", "5107602", "500,00"})});
}

// Record K200: the corn in the own warehouse of the other company of the CNPJ and at the farmer's
// gives two lines, own stock first, each with its participant.
TEST_F(Blocos016Test, RegistroK200PorIndicadorDeEstoque)
{
    auto conn = TestDatabase::instance().connect();
    db::Query q(*conn, fiscal::sqlFromLayers(efd::pastasDoLeiaute010(16), QStringLiteral("Q_RegistroK200")));
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(3161);
    q.paramByName(QStringLiteral("data_final")).setAsDate(QDate(2026, 3, 31));
    q.open();
    QStringList linhas;
    for (q.first(); !q.eof(); q.next())
        if (q[QStringLiteral("cod_item")].asString() == QLatin1String("31660")) {
            QStringList f;
            for (int i = 0; i < 6; ++i)
                f << q.field(i).asString().trimmed();
            linhas << line(f) + q[QStringLiteral("id_entidade")].asString();
        }
    EXPECT_EQ(linhas, (QStringList{line({"K200", "31032026", "31660", "7,000", "0", ""}) + u'0',
                                   line({"K200", "31032026", "31660", "3,000", "1", "31690"}) + QStringLiteral("31690")}));
}

// Record K230 over 5 to 31 March of a tripe lot produced on 5 March by the schedule of 3 March,
// which closed on 3 March: start and end are brought to the window's first day, and the whole
// quantity has three decimals.
TEST_F(Blocos016Test, RegistroK230NoPeriodoComTresDecimais)
{
    fiscaltest::adminExec(QStringLiteral("update tresk_ven.produto set movimentacao_producao = 'N' where codigo_produto = 'TRAS'"));
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_pcp.lote_entrada select 3167001, 140102, null, sequencial_produto, codigo_almoxarifado,"
        " id_parametro_lote, 'PRD', '2026-03-05 09:00', 12, 1, null from tresk_pcp.lote_entrada"
        " where id_tabela_pcp = 140102 and sequencial_produto = 1403 order by id_lote_entrada limit 1"));
    const Saida s = gera(14, 1401, QDate(2026, 3, 5), QDate(2026, 3, 31), 0, efd::blocoK010, 1);
    fiscaltest::adminExec(QStringLiteral("delete from tresk_pcp.lote_entrada where id_lote_entrada = 3167001"));
    fiscaltest::adminExec(QStringLiteral("update tresk_ven.produto set movimentacao_producao = null where codigo_produto = 'TRAS'"));
    QStringList tripa;
    for (const QString& l : linesOf(s.linhas, {"K230"}))
        if (l.contains(QLatin1String("|TRAS|")))
            tripa << l;
    EXPECT_EQ(tripa, QStringList{line({"K230", "05032026", "05032026", "10-202603", "TRAS", "12,000"})});
}

// Record 0150 of a natural-person farmer: the registration of the farm that bears his own CPF
// as a farmer, else of the farm his February entry names (without dots and dashes), or of his
// farm whose registration his January sale carries (as it stands); never checked.
TEST_F(Blocos016Test, Registro0150InscricaoDoProdutorRural)
{
    const char* pecuarista = "insert into tresk_pec.pecuarista (id_pecuarista, id_entidade, cnpj, tipo_pessoa) "
                             "values (31690, 31690, '529.982.247-25', 'F')";
    const struct {
        const char* pecuarista;
        int mes;
        const char* ie;
    } casos[] = {
        {nullptr, 2, "132004567"},
        {pecuarista, 2, "132009991"},
        {nullptr, 1, "13.200.999-1"},
    };
    auto conn = TestDatabase::instance().connect();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ie);
        if (c.pecuarista)
            fiscaltest::adminExec(QString::fromLatin1(c.pecuarista));
        db::Query q(*conn, fiscal::sqlFromLayers(efd::pastasDoLeiaute010(16), QStringLiteral("Q_Inscricao_0150")));
        q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(3161);
        q.paramByName(QStringLiteral("data_inicial")).setAsDate(QDate(2026, c.mes, 1));
        q.paramByName(QStringLiteral("data_final")).setAsDate(QDate(2026, c.mes, 1).addMonths(1).addDays(-1));
        q.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(316003);
        q.open();
        fiscaltest::adminExec(QStringLiteral("delete from tresk_pec.pecuarista where id_pecuarista = 31690"));
        ASSERT_TRUE(q.locate(QStringLiteral("id_entidade"), 31690));
        EXPECT_EQ(q[QStringLiteral("ie")].asString(), QString::fromLatin1(c.ie));
    }
}

// Record 0200 names the item of a CT-e that record D197 reads, while its company writes D197.
TEST_F(Blocos016Test, Registro0200ComItensDoD197)
{
    const struct {
        int geraD197;
        bool listado;
    } casos[] = {{1, true}, {0, false}};
    auto conn = TestDatabase::instance().connect();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.geraD197);
        fiscaltest::adminExec(
            QStringLiteral("update tresk_fis.empresa set gerar_registro_d197 = %1 where codigo_empresa = 3162").arg(c.geraD197));
        db::Query q(*conn, fiscal::sqlFromLayers(efd::pastasDoLeiaute010(16), QStringLiteral("Q_Registro0200")));
        q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(3161);
        q.paramByName(QStringLiteral("id_apuracao_icms")).setAsInteger(316001);
        q.paramByName(QStringLiteral("data_inicial")).setAsDate(QDate(2026, 3, 1));
        q.paramByName(QStringLiteral("data_final")).setAsDate(QDate(2026, 3, 31));
        q.paramByName(QStringLiteral("gera_bloco_1400")).setAsInteger(0);
        q.open();
        fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set gerar_registro_d197 = 1 where codigo_empresa = 3162"));
        EXPECT_EQ(q.locate(QStringLiteral("cod_item"), QStringLiteral("M3168")), c.listado);
    }
}

// Whole files of the two CNPJs: every participant that E113 and 1601 name has its 0150 line,
// and every item that E113 names its 0200 line (the supplier 107 and the tarpaulin M3168 only
// through the FEEF document of 3163).
TEST_F(Blocos016Test, E113e1601SoComParticipantesEItensListados)
{
    const struct {
        int empresa, periodo;
    } casos[] = {{3161, 316001}, {3163, 316301}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("efd.txt"));
        auto conn = TestDatabase::instance().connect();
        efd::Opcoes010 o;
        o.leiaute = 16;
        efd::Run010(*conn, c.empresa, c.periodo, QDate(2026, 3, 1), QDate(2026, 3, 31), path, o).execute();
        const QStringList file = readLines(path);
        QStringList participantes, itens;
        for (const QString& l : linesOf(file, {"0150"}))
            participantes << l.section(u'|', 2, 2);
        for (const QString& l : linesOf(file, {"0200"}))
            itens << l.section(u'|', 2, 2);
        QStringList nomeados;
        for (const QString& l : linesOf(file, {"E113"})) {
            EXPECT_TRUE(participantes.contains(l.section(u'|', 2, 2))) << l.toStdString();
            EXPECT_TRUE(itens.contains(l.section(u'|', 8, 8))) << l.toStdString();
            nomeados << l.section(u'|', 2, 2) + u'/' + l.section(u'|', 8, 8);
        }
        for (const QString& l : linesOf(file, {"1601"}))
            for (int f : {2, 3}) {
                if (!l.section(u'|', f, f).isEmpty()) {
                    EXPECT_TRUE(participantes.contains(l.section(u'|', f, f))) << l.toStdString();
                }
            }
        if (c.empresa == 3163)
            EXPECT_EQ(nomeados, QStringList{QStringLiteral("107/M3168")});
        else
            EXPECT_EQ(linesOf(file, {"1601"}).size(), 2);
    }
}

// Record 0220 under the wire's 0200 line: the bales' factor below 1 gives way to the 1 of the
// item set, which names the unit too; the boxes keep their 12; the packs, without a conversion,
// come from the item set with 1.
TEST_F(Blocos016Test, Registro0220ComConjuntoDeItens)
{
    const Saida s = gera(3161, 316003, QDate(2026, 2, 1), QDate(2026, 2, 28), 0, efd::registros0190a0220_010);
    QStringList arame;
    bool sob = false;
    for (const QString& l : s.linhas) {
        if (code(l) == QLatin1String("0200"))
            sob = l.section(u'|', 2, 2) == QLatin1String("M3169");
        else if (sob && code(l) == QLatin1String("0220"))
            arame << l;
    }
    arame.sort();
    EXPECT_EQ(arame, (QStringList{line({"0220", "CX", "12", ""}), line({"0220", "FD", "1", ""}),
                                  line({"0220", "PC", "1", ""})}));
}

// Record C113: of the entries a return names, only its own company's is listed; the paper note
// of a settled producer entry once, under the entry's participant, and not its single-sheet note.
TEST_F(Blocos016Test, RegistroC113DoLeiaute016)
{
    const struct {
        int nota;
        QStringList linhas;
    } casos[] = {
        {316401, {line({"C113", "0", "1", "106", "55", "1", "", "6202", "06032026",
                        "52260336789053000180550010000062021316202000"})}},
        {316901, {line({"C113", "0", "1", "31690", "04", "1", "", "123", "10022026", ""})}},
    };
    auto conn = TestDatabase::instance().connect();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        db::Query q(*conn, fiscal::sqlFromLayers(efd::pastasDoLeiaute010(16), QStringLiteral("Q_RegistroC113")));
        q.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsInteger(c.nota);
        q.open();
        QStringList linhas;
        for (q.first(); !q.eof(); q.next()) {
            QStringList f;
            for (int i = 0; i < 10; ++i)
                f << q.field(i).asString().trimmed();
            linhas << line(f);
        }
        EXPECT_EQ(linhas, c.linhas);
    }
}

// Lines of a query of layout 016, the first `n` fields of each row.
QStringList linhasDe(const QString& consulta, const QVariantMap& params, int n)
{
    auto conn = TestDatabase::instance().connect();
    db::Query q(*conn, fiscal::sqlFromLayers(efd::pastasDoLeiaute010(16), consulta));
    for (db::Param& p : q.params())
        p.setValue(params.value(p.name().toLower()));
    q.open();
    QStringList linhas;
    for (q.first(); !q.eof(); q.next()) {
        QStringList f;
        for (int i = 0; i < n; ++i)
            f << q.field(i).asString().trimmed();
        linhas << line(f);
    }
    return linhas;
}

// Record K220 of a composed purchase: its two ledger rows summed, on the day of entry.
TEST_F(Blocos016Test, RegistroK220DaNotaSomadoNaEntrada)
{
    const QStringList linhas = linhasDe(QStringLiteral("Q_RegistroK220"),
                                        {{QStringLiteral("codigo_empresa"), 3161},
                                         {QStringLiteral("data_inicial"), QDate(2026, 3, 1)},
                                         {QStringLiteral("data_final"), QDate(2026, 3, 31)}},
                                        6);
    EXPECT_EQ(linhas, QStringList{line({"K220", "02032026", "31650", "31660", "10,000", "10,000"})});
}

// The K235 inputs of the meat plant's March: the cuts are not an input of themselves; products
// without a technical sheet have inputs and count in the offal yield; a hindquarter quartered in
// a joint schedule is no input of the hindquarters.
TEST_F(Blocos016Test, RegistroK235DoLeiaute016)
{
    const struct {
        const char* consulta;
        const char* produto;
        const char* peso;
        QStringList linhas;
    } casos[] = {
        {"Q_RegistroK235_DESOSSA", "CORT", "1000", {line({"K235", "11032026", "DIAN", "400,000", ""}),
                                                    line({"K235", "04032026", "TRAS", "600,000", ""})}},
        {"Q_RegistroK235_DESOSSA", "CORE", "100", {line({"K235", "12032026", "CORT", "4,943", ""}),
                                                   line({"K235", "11032026", "DIAN", "38,023", ""}),
                                                   line({"K235", "04032026", "TRAS", "57,034", ""})}},
        {"Q_RegistroK235_Insumos", "CORE", "100", {line({"K235", "05032026", "M1410", "7,000", ""})}},
        {"Q_RegistroK235_MIUDOS", "FIGA", "20", {line({"K235", "02032026", "BOI", "2,667", ""})}},
        {"Q_RegistroK235_TENDAL", "TRAS", "620", {line({"K235", "03032026", "CARC", "620,000", ""})}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.consulta) + " " + c.produto);
        const QStringList linhas = linhasDe(QString::fromLatin1(c.consulta),
                                            {{QStringLiteral("codigo_empresa"), 14},
                                             {QStringLiteral("data_inicial"), QDate(2026, 3, 1)},
                                             {QStringLiteral("data_final"), QDate(2026, 3, 31)},
                                             {QStringLiteral("codigo_produto"), QString::fromLatin1(c.produto)},
                                             {QStringLiteral("peso_produzido"), QString::fromLatin1(c.peso)}},
                                            5);
        EXPECT_EQ(linhas, c.linhas);
    }
}


// Blocks G and 1 of company 3170, March 2026. Two assets registered from one entry item of
// 2,1239 pieces (the press, 1500,00, and the conveyor, 700,00); the export invoice 31701 (a
// declaration of type 0) shipped in a direct container and in an indirect one whose supplier's
// entries are a valid note (60,5 pieces of the exported product and 3 of another) and a
// cancelled one (7 pieces); its order was invoiced by a valid and by a cancelled exit note. The
// invoice 31702 (type 1) in a direct container only; the invoice 31703 of company 3174 (same
// CNPJ) was invoiced by 3174. Periods 317001 and 317002 count cancelled notes with 0 and 1.
const char* const kFixtureG1 = R"SQL(
insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep)
values (3170, 'EXPORTADORA LEIAUTE 016 LTDA', 'J', '11444777000585', '131234570', 'MT', '78005000'),
       (3174, 'EXPORTADORA LEIAUTE 016 FILIAL', 'J', '11444777000585', '131234574', 'MT', '78005000');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,
       utiliza_data_averbacao_1100, considera_nota_cancelada_1100) values
  (317001, 3170, 'P', date '2026-03-01', date '2026-03-31', 0, 0),
  (317002, 3170, 'P', date '2026-03-01', date '2026-03-31', 0, 1);
create function pg_temp.nf(p_id numeric, p_tipo int, p_num numeric, p_emis date, p_situacao text, p_entidade numeric,
                           p_pedido numeric default null, p_empresa numeric default 3170) returns void
  language sql as $$
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, forma_emissao,
         categoria, id_entidade_dest)
  values (p_id, p_empresa, p_tipo, case when p_tipo = 0 then 1 else 0 end, 4, '1', p_num,
          '5126' || lpad(p_id::text, 40, '0'), p_emis, p_emis, p_situacao, 1, case when p_tipo = 0 then 7 else 6 end,
          p_entidade);
  insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
         sequencial_categoria_entrada, id_entidade, data_emissao)
  select p_id, p_id, p_empresa, p_num, '1', 7, p_entidade, p_emis where p_tipo = 0;
  insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
         sequencial_categoria_pedido, id_entidade, data_emissao, sequencial_pedido)
  select p_id, p_id, p_empresa, p_num, '1', 6, p_entidade, p_emis, p_pedido where p_tipo = 1;
$$;
create function pg_temp.it(p_id numeric, p_nota numeric, p_codigo text, p_cfop int, p_qtd numeric, p_total numeric)
  returns void language sql as $$
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material,
         codigo_natureza_operacao, unidade_medida, quantidade, total_item, base_calculo_icms, valor_icms, cst_icms)
  values (p_id, p_nota, p_id % 10, p_codigo, null, p_cfop, 'PC', p_qtd, p_total, 0, 0, 0);
  insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material,
         quantidade)
  select p_id, p_nota, p_id, (select p.codigo_material from tresk_ven.produto p where p.codigo_produto = p_codigo), p_qtd
   where exists (select 1 from tresk_nfe.nota_fiscal n where n.id_nota_fiscal = p_nota and n.tipo_documento = 0);
  update tresk_nfe.nota_fiscal set valor_total = valor_total + p_total, total_produtos = total_produtos + p_total
   where id_nota_fiscal = p_nota;
$$;
select pg_temp.nf(317011, 0, 7011, date '2026-03-05', 'A', 108);
select pg_temp.it(3170111, 317011, '10010', 1551, 2.1239, 2200);
insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, data_aquisicao, valor_original_ciap,
       sequencial_item_entrada) values
  (31701, 'PRENSA016', 3170, 'PRENSA', date '2026-03-05', 1500, 3170111),
  (31702, 'ESTEIRA016', 3170, 'ESTEIRA', date '2026-03-05', 700, 3170111);
insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, valor, ativo)
values (317011, 31701, 1, date '2026-03-31', 31.25, 1), (317012, 31702, 1, date '2026-03-31', 14.58, 1);

insert into tresk_ven.pedido (sequencial_pedido, codigo_empresa, situacao) values (31701, 3170, 'F'), (31702, 3170, 'F'),
  (31703, 3174, 'F');
insert into tresk_ven.ordem_venda (id_ordem_venda, codigo_empresa, pais_destino) values (31701, 3170, 2), (31702, 3170, 2),
  (31703, 3174, 2);
insert into tresk_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa, tipo_declaracao_exp, numero_declaracao_exp,
       data_declaracao_exp, numero_re, numero_bl, data_bl, data_averbacao_sd) values
  (31701, 31701, 3170, 0, '2260031701', date '2026-03-08', '26/0001234-567', 'BL-31701', date '2026-03-10', date '2026-03-20'),
  (31702, 31702, 3170, 1, '2260031702', date '2026-03-09', '26/7654321-000', 'BL-31702', date '2026-03-12', date '2026-03-22'),
  (31703, 31703, 3174, 1, '2260031703', date '2026-03-11', null, 'BL-31703', date '2026-03-14', date '2026-03-24');
insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido, exportacao_indireta, codigo_fornecedor_ind) values
  (31701, 31701, 31701, 0, null), (31702, 31701, 31701, 1, 109), (31703, 31702, 31702, 0, null),
  (31704, 31703, 31703, 0, null);
select pg_temp.nf(317021, 1, 7021, date '2026-03-02', 'A', 209, 31701);
select pg_temp.it(3170211, 317021, '10010', 7102, 100, 2100);
select pg_temp.nf(317022, 1, 7022, date '2026-03-03', 'C', 209, 31701);
select pg_temp.it(3170221, 317022, '10010', 7102, 5, 105);
select pg_temp.nf(317023, 1, 7023, date '2026-03-04', 'A', 209, 31702);
select pg_temp.it(3170231, 317023, '10010', 7102, 10, 210);
select pg_temp.nf(317024, 1, 7024, date '2026-03-05', 'A', 209, 31703, 3174);
select pg_temp.it(3170241, 317024, '10010', 7102, 4, 84);
select pg_temp.nf(317031, 0, 7031, date '2026-02-20', 'A', 109);
select pg_temp.it(3170311, 317031, '10010', 1102, 60.5, 1200);
select pg_temp.it(3170312, 317031, '10040', 1102, 3, 60);
select pg_temp.nf(317032, 0, 7032, date '2026-02-21', 'C', 109);
select pg_temp.it(3170321, 317032, '10010', 1102, 7, 140);
insert into tresk_ven.container_export_indireta (id_container, sequencial_nota_entrada) values (31702, 317031), (31702, 317032);
)SQL";

class BlocosGe1016Test : public Blocos016Test {
protected:
    static void SetUpTestSuite()
    {
        if (TestDatabase::available())
            fiscaltest::adminExec(QString::fromUtf8(kFixtureG1));
    }
    static QString chave(int id) { return QStringLiteral("5126") + QString::number(id).rightJustified(40, u'0'); }
};

// G130 with its ninth field blank; under each asset only the G140 line of that asset, with the
// asset's G125 amounts and the quantity cut to three places.
TEST_F(BlocosGe1016Test, G130EG140DoBemDaLinhaG125)
{
    const Saida s = gera(3170, 317001, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, efd::blocoG010);
    const QString z = QStringLiteral("0,00");
    const QString g130 = line({"G130", "1", "108", "55", "1", "7011", chave(317011), "05032026", ""});
    EXPECT_EQ(linesOf(s.linhas, {"G125", "G130", "G140"}),
              (QStringList{line({"G125", "ESTEIRA016", "05032026", "IM", "700,00", z, z, z, "001", "14,58"}), g130,
                           line({"G140", "1", "10010", "2,12300", "PC", "700,00", z, z, z}),
                           line({"G125", "PRENSA016", "05032026", "IM", "1500,00", z, z, z, "001", "31,25"}), g130,
                           line({"G140", "1", "10010", "2,12300", "PC", "1500,00", z, z, z})}));
    EXPECT_EQ(s.contagens.value(QStringLiteral("G140")), 2);
}

// 1100 by declaration type and container kind, also of an export the other company of the CNPJ
// invoiced; 1105 by the period's rule for cancelled notes;
// 1110 under the indirect container's 1105 lines, the exported product's entries only, by the
// same rule.
TEST_F(BlocosGe1016Test, ExportacoesComNotasCanceladasPeloPeriodo)
{
    const QString e1100 = line({"1100", "0", "2260031701", "08032026", "1", "260001234567", "10032026", "BL-31701",
                                "10032026", "20032026", "10", "586"});
    const QString e1100b = line({"1100", "1", "2260031702", "09032026", "0", "", "", "BL-31702", "12032026",
                                 "22032026", "10", "586"});
    const QString valida = line({"1105", "55", "1", "7021", chave(317021), "02032026", "10010"});
    const QString cancelada = line({"1105", "55", "1", "7022", chave(317022), "03032026", "10010"});
    const QString outra = line({"1105", "55", "1", "7023", chave(317023), "04032026", "10010"});
    const QStringList filial{line({"1100", "1", "2260031703", "11032026", "0", "", "", "BL-31703", "14032026",
                                   "24032026", "10", "586"}),
                             line({"1105", "55", "1", "7024", chave(317024), "05032026", "10010"})};
    const QString entrada = line({"1110", "109", "55", "1", "7031", "20022026", chave(317031), "", "60,5", "PC"});
    const QString entradaCancelada = line({"1110", "109", "55", "1", "7032", "21022026", chave(317032), "", "7", "PC"});
    const struct {
        int periodo;
        QStringList linhas;
    } casos[] = {
        {317001, QStringList{e1100, valida, valida, entrada, e1100b, outra} + filial},
        {317002, QStringList{e1100, valida, valida, entrada, entradaCancelada, cancelada, cancelada, entrada,
                             entradaCancelada, e1100b, outra}
                     + filial},
    };
    for (const auto& c : casos) {
        const Saida s = gera(3170, c.periodo, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, efd::bloco1010);
        EXPECT_EQ(linesOf(s.linhas, {"1100", "1105", "1110"}), c.linhas) << c.periodo;
    }
}

// An indirect export of a product whose code is no number (TRAS) has no purchases to look up:
// the run writes the whole file, the 1105 line goes without 1110 lines, and the inconsistency
// report names the export document and the product.
TEST_F(Blocos016Test, ExportacaoIndiretaDeProdutoNaoNumerico)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("efd.txt"));
    auto conn = TestDatabase::instance().connect();
    dialogs::RecordingService dialogs;
    efd::Opcoes010 o;
    o.leiaute = 16;
    ASSERT_NO_THROW(efd::Run010(*conn, 3161, 316004, QDate(2026, 4, 1), QDate(2026, 4, 30), path, o).execute());
    const QStringList file = readLines(path);
    ASSERT_GT(file.size(), 10);
    expectBlock9Counts(file);
    const QStringList exportacao = linesOf(file, {"1100"});
    ASSERT_EQ(exportacao.size(), 1);
    EXPECT_EQ(exportacao[0].section(u'|', 5, 5), QStringLiteral("1")) << "NAT_EXP";
    EXPECT_EQ(linesOf(file, {"1105", "1110"}), QStringList{line({"1105", "55", "1", "6701", "", "15042026", "TRAS"})});

    auto q = efd::abreInconsistencias010(*conn, 3161, QDate(2026, 4, 1), QDate(2026, 4, 30), 16);
    QStringList r;
    for (q->first(); !q->eof(); q->next())
        r << QStringList{(*q)[QStringLiteral("RELATORIO")].asString(), (*q)[QStringLiteral("COLUNA_CODIGO")].asString(),
                         (*q)[QStringLiteral("COLUNA_NOME")].asString(), (*q)[QStringLiteral("CODIGO")].asString(),
                         (*q)[QStringLiteral("NOME")].asString()}
                 .join(u';');
    EXPECT_TRUE(r.contains(QStringLiteral("Exportação Indireta com Código de Produto não Numérico (Registro 1110);"
                                          "Nota Saída;Produto;6701;TRAS")))
        << r.join(u'\n').toStdString();
}

// K260 and K291 join the leftovers as K230 does: a line whose product has leftovers only on
// another start day goes (the reprocessed CORT of 12/03 with a leftover of a reprocessing on
// 20/03; the joint FIGA of 16/03 with a joint leftover of 25/03), and K291 sums a product's
// lines of one document (CORA on two lines of the joint document, 8 + 2; TRAS is the fixture's).
TEST_F(Blocos016Test, RegistrosK260eK291SemLinhaDeSobraDeOutroDia)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, producao_conjunta,"
        " id_linha_producao, id_familia) values"
        " (3167101, '2026-03-20 06:00', '2026-03-20 12:00', 'R', 0, 1402, 1401),"
        " (3167102, '2026-03-25 06:00', '2026-03-25 12:00', 'P', 1, 1401, 1402),"
        " (3167103, '2026-03-16 06:00', '2026-03-16 12:00', 'P', 1, 1402, 1402);"
        "insert into tresk_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) values"
        " (3167101, 3167101, 1405), (3167102, 3167102, 1406), (3167103, 3167103, 1408);"
        "insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_almoxarifado,"
        " id_parametro_lote, especie_movimento, data_producao, peso, quantidade) values"
        " (3167101, 3167101, 1405, 1401, 1403, null, '2026-03-20 10:00', 5, 1),"
        " (3167102, 3167102, 1406, 1401, 1403, null, '2026-03-25 10:00', 3, 1),"
        " (3167103, 3167103, 1408, 1401, 1402, 'PRD', '2026-03-16 11:20', 2, 1);"
        "insert into tresk_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, id_lote_entrada,"
        " data_pesagem, peso) values"
        " (3167101, 3167101, 1405, 3167101, '2026-03-20 10:00', 5), (3167102, 3167102, 1406, 3167102, '2026-03-25 10:00', 3)"));
    const Saida s = gera(14, 1401, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, efd::blocoK010, 1);
    fiscaltest::adminExec(QStringLiteral(
        "delete from tresk_pec.pesagem_desossa where id_pesagem_desossa in (3167101, 3167102);"
        "delete from tresk_pcp.lote_entrada where id_lote_entrada in (3167101, 3167102, 3167103);"
        "delete from tresk_pcp.ordem_producao where id_ordem_producao in (3167101, 3167102, 3167103);"
        "delete from tresk_pcp.tabela_pcp where id_tabela_pcp in (3167101, 3167102, 3167103)"));
    EXPECT_EQ(linesOf(s.linhas, {"K260"}), QStringList());
    // One K290 for the joint document, though its lines have two process types.
    EXPECT_EQ(linesOf(s.linhas, {"K290", "K291"}),
              (QStringList{line({"K290", "16032026", "16032026", "20-202603"}), line({"K291", "CORA", "10"}),
                           line({"K291", "TRAS", "50"})}));
}

} // namespace
