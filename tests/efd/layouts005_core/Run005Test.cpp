#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/layouts005/ExportacaoEFD005.h"
#include "efd/layouts005/Run005.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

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
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')); // CR LF everywhere
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

QString code(const QString& l) { return l.section(u'|', 1, 1); }

QStringList linesOf(const QStringList& file, const QString& prefix)
{
    QStringList r;
    for (const QString& l : file)
        if (code(l).startsWith(prefix))
            r << l;
    return r;
}

// Block 9 against the file itself: one 9900 line per record type with its line count, 9990
// with the lines of block 9, 9999 with every line; the 9900 lines in record-code text order.
void expectBlock9Counts(const QStringList& file)
{
    QHash<QString, int> counts;
    for (const QString& l : file)
        ++counts[code(l)];
    QHash<QString, int> declared;
    QStringList ordem;
    int block9 = 0;
    for (const QString& l : file) {
        if (code(l).startsWith(u'9'))
            ++block9;
        if (code(l) == QLatin1String("9900")) {
            declared.insert(l.section(u'|', 2, 2), l.section(u'|', 3, 3).toInt());
            ordem << l.section(u'|', 2, 2);
        }
    }
    EXPECT_EQ(declared.size(), counts.size());
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        EXPECT_EQ(declared.value(it.key()), it.value()) << it.key().toStdString();
    // the query's lines come sorted, then 9900, 9990 and 9999 written by the run
    ASSERT_GE(ordem.size(), 3);
    const QStringList consulta = ordem.mid(0, ordem.size() - 3);
    QStringList ordenada = consulta;
    std::sort(ordenada.begin(), ordenada.end(), [](const QString& a, const QString& b) { return a.toLatin1() < b.toLatin1(); });
    EXPECT_EQ(consulta, ordenada);
    EXPECT_EQ(ordem.mid(ordem.size() - 3), (QStringList{"9900", "9990", "9999"}));
    ASSERT_GE(file.size(), 2);
    EXPECT_EQ(file.at(file.size() - 2), line({"9990", QString::number(block9)}));
    EXPECT_EQ(file.last(), line({"9999", QString::number(file.size())}));
}

// Every block opened by its x001 and closed by its x990 with the block's line count; the
// blocks in the file's order.
QStringList blocksInOrder(const QStringList& file)
{
    QStringList blocks;
    int start = 0;
    for (int i = 0; i < file.size(); ++i) {
        const QString c = code(file[i]);
        if (c.endsWith(QLatin1String("001")) || c == QLatin1String("0000")) {
            if (c == QLatin1String("0001"))
                continue;
            blocks << c.left(1);
            start = i;
        }
        if (c.endsWith(QLatin1String("990")) && c != QLatin1String("9990")) {
            EXPECT_EQ(file[i], line({c, QString::number(i - start + 1)}));
        }
    }
    return blocks;
}

// Demo company 4 (São Paulo) in a month without documents, and a company whose postcode is
// unknown (no accountant row for the run).
class Run005Test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "data_final, atividade_preponderante, nome_contador, cpf_contador, crc_contador) values "
            "(901, 4, 'P', 2026, 1, date '2026-01-01', date '2026-01-31', 2, 'PATRICIA HELENA  DOS SANTOS ', "
            "'715.203.948-88', '1SP234567/O-3'); "
            "insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, uf) "
            "values (99, 'SEM CEP LTDA', 'J', '41932805000150', 'SP'); "
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "data_final) values (904, 99, 'P', 2026, 1, date '2026-01-01', date '2026-01-31')"));
    }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
        fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa = '4'"));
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

QString linha0000(const char* codVer, const char* codFin, const char* indAtiv)
{
    return line({"0000", codVer, codFin, "01012026", "31012026", "PAULISTA DISTRIBUIDORA DE ALIMENTOS LTDA",
                 "41932805000150", "", "SP", "244187561216", "3509502", "2187436", "", "B", indAtiv});
}

const QStringList kBloco0SemDocumentos{
    line({"0001", "0"}),
    line({"0005", "PAULISTA ALIMENTOS", "13015002", "RUA BARAO DE JAGUARA", "1120", "", "CENTRO", "1932364410", "",
          "contabil@paulistaalimentos.com.br"}),
    line({"0100", "PATRICIA HELENA DOS SANTOS", "71520394888", "1SP234567O3", "", "", "", "", "", "", "", "",
          "patricia.santos@santoscontabil.com.br",
          "3509502"}),
    line({"0990", "5"}),
};

const QString kNota1010 = QStringLiteral(
    "Atenção: após importar este arquivo no validador, \rpreencher as informações referente ao Registro 1010 na Guia "
    "\r\"Escrituração/SPED - Escrituração Fiscal Digital/Informações Gerais/\rObrigatoriedade de Registro do Bloco "
    "1\". \rDepois disso este arquivo estará apto para ser validado!");

// The window of each layout writes the month: block 0 field by field, the blocks in the file's
// order framed by their openers and closers, block H without inventory, and block 9.
TEST_F(Run005Test, MesSemDocumentosPelaJanelaDeCadaLeiaute)
{
    using Cria = std::function<std::unique_ptr<fiscal::TF_ExportacaoEFD005>(const QString&)>;
    const QDate ini(2026, 1, 1), fim(2026, 1, 31);
    const struct {
        const char* codVer;
        const char* titulo;
        const char* indAtiv;
        bool nota1010;
        Cria cria;
    } casos[] = {
        {"005", "Escrituração Fiscal Digital - V. 2.0.4B", "0", false,
         [&](const QString& p) { return std::make_unique<fiscal::TF_ExportacaoEFD204B>(nullptr, 4, 901, ini, fim, p); }},
        {"006", "Escrituração Fiscal Digital - V. 2.0.9B", "0", true,
         [&](const QString& p) { return std::make_unique<fiscal::TF_ExportacaoEFD209B>(nullptr, 4, 901, ini, fim, p); }},
        {"007", "Escrituração Fiscal Digital - V. 2.0.11", "1", false,
         [&](const QString& p) { return std::make_unique<fiscal::TF_ExportacaoEFD211>(nullptr, 4, 901, 0, ini, fim, p); }},
        {"008", "Escrituração Fiscal Digital - V. 2.0.13", "1", false,
         [&](const QString& p) {
             return std::make_unique<fiscal::TF_ExportacaoEFD213>(nullptr, 4, 901, 0, ini, fim, p, QVariant());
         }},
        {"009", "Escrituração Fiscal Digital - V. 2.0.14", "1", false,
         [&](const QString& p) {
             return std::make_unique<fiscal::TF_ExportacaoEFD214>(nullptr, 4, 901, 1, ini, fim, p, QVariant());
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codVer);
        const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(QLatin1String(c.codVer)));
        dialogs::RecordingService dialogs;
        auto w = c.cria(QStringLiteral("  ") + path + QStringLiteral(" "));
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(w->v_caminhoArquivo, path);
        w->FormShow();
        EXPECT_FALSE(w->cxdDataBase->isEnabled());
        EXPECT_TRUE(w->dataBase().isNull());
        w->ExecutaEventoImprimeFilho();
        QStringList esperadas;
        if (c.nota1010)
            esperadas << kNota1010;
        esperadas << QStringLiteral("Processamento Concluído!");
        EXPECT_EQ(dialogs.texts(), esperadas);

        const QStringList file = readLines(path);
        ASSERT_GT(file.size(), 10);
        EXPECT_EQ(file.mid(0, 5), QStringList{linha0000(c.codVer, "0", c.indAtiv)} + kBloco0SemDocumentos);
        EXPECT_EQ(blocksInOrder(file).join(QString()), QStringLiteral("0CDEGH19"));
        EXPECT_EQ(linesOf(file, QStringLiteral("H")), (QStringList{line({"H001", "1"}), line({"H990", "2"})}));
        EXPECT_EQ(linesOf(file, QStringLiteral("9001")), QStringList{line({"9001", "0"})});
        expectBlock9Counts(file);

        // A second run in the same window writes the same file: nothing accumulates.
        w->ExecutaEventoImprimeFilho();
        EXPECT_EQ(readLines(path), file);
    }
}

// Block H from the stored list (editing on, "Último Processamento"): the pass before record 0000
// lists the items and units in block 0; H005 and H010 differ by layout.
TEST_F(Run005Test, BlocoHDaListaSalvaEBloco0DosSeusItens)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, cod_item, "
        "descricao, unid, qtd, vl_unit, vl_item) values "
        "(nextval('tresk_fis.sq_inventario_efd'), '4', date '2026-01-01', date '2026-01-31', date '2026-01-20', "
        "'10010', 'ARROZ TIPO 1 PANTANAL 5KG', 'PC', 10, 18.5, null), "
        "(nextval('tresk_fis.sq_inventario_efd'), '4', date '2026-01-01', date '2026-01-31', date '2026-01-20', "
        "'M2001', 'Papel sulfite A4 75 g', 'RS ', 3, 20.333333, 61), "
        // another base date of the period: not the list of this run
        "(nextval('tresk_fis.sq_inventario_efd'), '4', date '2026-01-01', date '2026-01-31', date '2026-01-15', "
        "'10020', 'FEIJAO', 'PC', 5, 1, 5)"));
    efd::Opcoes005 o;
    o.blocoH = true;
    o.editarItensH010 = true;
    o.opcaoInclusao = 1;
    o.dataBase = QDate(2026, 1, 20);
    const struct {
        int leiaute;
        QStringList h005;
        QStringList h010;
    } casos[] = {
        // 009: the base date is the inventory date, VL_ITEM_IR follows; the stored list has no holder
        {9, {"H005", "20012026", "246,00", "01"},
         {line({"H010", "10010", "PC", "10,000", "18,500000", "185,00", "", "", "", "246", "185,00"}),
          line({"H010", "M2001", "RS", "3,000", "20,333333", "61,00", "", "", "", "246", "61,00"})}},
        {8, {"H005", "31012026", "246,00", "01"},
         {line({"H010", "10010", "PC", "10,000", "18,500000", "185,00", "0", "", "", "246"}),
          line({"H010", "M2001", "RS", "3,000", "20,333333", "61,00", "0", "", "", "246"})}},
        // 005 has no MOT_INV
        {5, {"H005", "31012026", "246,00"},
         {line({"H010", "10010", "PC", "10,000", "18,500000", "185,00", "0", "", "", "246"}),
          line({"H010", "M2001", "RS", "3,000", "20,333333", "61,00", "0", "", "", "246"})}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leiaute);
        o.leiaute = c.leiaute;
        const QString path = dir.filePath(QStringLiteral("EFD-H%1.txt").arg(c.leiaute));
        efd::Run005(fiscal::database(), 4, 901, QDate(2026, 1, 1), QDate(2026, 1, 31), path, o).execute();
        const QStringList file = readLines(path);
        EXPECT_EQ(linesOf(file, QStringLiteral("0150")), QStringList{});
        EXPECT_EQ(linesOf(file, QStringLiteral("0190")),
                  (QStringList{line({"0190", "PC", "Pacote"}), line({"0190", "RS", "Resma"})}));
        // the items of the list, though no document of the period names them
        EXPECT_EQ(linesOf(file, QStringLiteral("0200")),
                  (QStringList{line({"0200", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "7891234500019", "", "PC", "04",
                                     "10063021", "", "10", "", "17,00"}),
                               line({"0200", "M2001", "Papel sulfite A4 75 g", "", "", "RS", "07", "48025610", "", "48",
                                     "", "17,00"})}));
        const QStringList blocoH
            = QStringList{line({"H001", "0"}), line(c.h005)} + c.h010 + QStringList{line({"H990", "5"})};
        EXPECT_EQ(linesOf(file, QStringLiteral("H")), blocoH);
        expectBlock9Counts(file);
    }

    // Without the edit mode the stored list is not read: the stock of the base date is, valued
    // by the layout's rule.
    o.editarItensH010 = false;
    for (int leiaute : {9, 7, 6}) {
        SCOPED_TRACE(leiaute);
        o.leiaute = leiaute;
        const QString path = dir.filePath(QStringLiteral("EFD-H-estoque%1.txt").arg(leiaute));
        efd::Run005(fiscal::database(), 4, 901, QDate(2026, 1, 1), QDate(2026, 1, 31), path, o).execute();
        const QStringList file = readLines(path);
        const QStringList h010 = linesOf(file, QStringLiteral("H010"));
        ASSERT_FALSE(h010.isEmpty());
        EXPECT_EQ(h010.value(0).section(u'|', 1, 2), QStringLiteral("H010|10010"));
        EXPECT_NE(h010.value(0).section(u'|', 4, 4), QStringLiteral("10,000"));
        EXPECT_EQ(h010.value(0).count(u'|'), leiaute >= 9 ? 12 : 11);
        EXPECT_EQ(linesOf(file, QStringLiteral("H990")), QStringList{line({"H990", QString::number(h010.size() + 3)})});
        expectBlock9Counts(file);
    }
}

// A failed run says so, passes the error on and leaves no file behind; a period without the
// exercise configuration stops before any line.
TEST_F(Run005Test, FalhaDaGeracao)
{
    const struct {
        int idApuracao;
        int empresa;
        QString caminho;
        QStringList mensagens;
    } casos[] = {
        {904, 99, dir.filePath(QStringLiteral("EFD-sem-config.txt")),
         {QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! "),
          QStringLiteral("Erro ao tentar gerar o arquivo!")}},
        {901, 4, dir.filePath(QStringLiteral("nao/existe/EFD.txt")), {QStringLiteral("Erro ao tentar gerar o arquivo!")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        fiscal::TF_ExportacaoEFD211 w(nullptr, c.empresa, c.idApuracao, 0, QDate(2026, 1, 1), QDate(2026, 1, 31),
                                      c.caminho);
        dialogs::RecordingService dialogs;
        EXPECT_ANY_THROW(w.B_ImprimeClick());
        EXPECT_EQ(dialogs.texts(), c.mensagens);
        EXPECT_FALSE(QFile::exists(c.caminho));
    }
}

// The record types of block 0 in the file's order.
const QStringList kOrdemBloco0{"0000", "0001", "0005", "0015", "0100", "0150", "0190", "0200", "0210",
                               "0300", "0305", "0400", "0450", "0460", "0500", "0600", "0990"};

// A demo month with documents (company 4, December 2024) in the newest layout and the oldest:
// block 0 in its record order, every unit of 0200 listed in 0190, 005's participants all of
// country 01058, every block framed, block 9 counting the file.
TEST_F(Run005Test, MesDeDemonstracaoEmDoisLeiautes)
{
    for (int leiaute : {9, 5}) {
        SCOPED_TRACE(leiaute);
        efd::Opcoes005 o;
        o.leiaute = leiaute;
        const QString path = dir.filePath(QStringLiteral("EFD-demo%1.txt").arg(leiaute));
        efd::Run005(fiscal::database(), 4, 3, QDate(2024, 12, 1), QDate(2024, 12, 31), path, o).execute();
        const QStringList file = readLines(path);
        const QStringList bloco0 = linesOf(file, QStringLiteral("0"));
        ASSERT_FALSE(bloco0.isEmpty());
        int anterior = -1;
        QStringList unidades;
        for (const QString& l : bloco0) {
            const int ordem = static_cast<int>(kOrdemBloco0.indexOf(code(l)));
            ASSERT_GE(ordem, 0) << l.toStdString();
            EXPECT_GE(ordem, anterior) << l.toStdString();
            anterior = ordem;
            if (code(l) == QLatin1String("0190"))
                unidades << l.section(u'|', 2, 2);
            if (code(l) == QLatin1String("0200")) {
                EXPECT_EQ(l.count(u'|'), 13) << l.toStdString();
                EXPECT_TRUE(unidades.contains(l.section(u'|', 6, 6))) << l.toStdString();
            }
            if (code(l) == QLatin1String("0150") && leiaute == 5) {
                EXPECT_EQ(l.section(u'|', 4, 4), QStringLiteral("01058")) << l.toStdString();
            }
        }
        EXPECT_EQ(linesOf(file, QStringLiteral("0000")).value(0).section(u'|', 2, 2),
                  QStringLiteral("%1").arg(leiaute, 3, 10, QLatin1Char('0')));
        const QStringList participantes = linesOf(file, QStringLiteral("0150"));
        EXPECT_TRUE(participantes.contains(line({"0150", "109", "Transportadora Serra de Maracaju Ltda", "01058",
                                                  "69012386000158", "", "284567132", "5002704", "", "Avenida Ceará",
                                                  "2010", "", "Jardim dos Estados"})));
        // the consumer of a model 65 exit is no participant from 008 on
        const QString consumidor = line({"0150", "303", "Ana Beatriz Oliveira", "01058", "", "34567890175", "",
                                         "3509502", "", "Rua Barão de Jaguara", "90", "", "Centro"});
        EXPECT_EQ(participantes.contains(consumidor), leiaute < 8);
        // 0015: up to 007 the participant's registration of an ST document, its digits only; from
        // 008 on the company's own or a substitute's, for own-issue entries and exits only
        EXPECT_EQ(linesOf(file, QStringLiteral("0015")),
                  leiaute < 8 ? QStringList{line({"0015", "SP", "244512365087"})} : QStringList{});
        EXPECT_EQ(blocksInOrder(file).join(QString()), QStringLiteral("0CDEGH19"));
        expectBlock9Counts(file);
    }
}

// Block K and 0210 belong to 009 with the period's gera_bloco_k on; 008 ignores the switch.
TEST_F(Run005Test, BlocoKSoNoLeiaute009ComOPeriodoMarcado)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
        "data_final, nome_contador, cpf_contador, crc_contador, gera_bloco_k) values "
        "(905, 4, 'P', 2024, 12, date '2024-12-01', date '2024-12-31', 'X', '1', '1', 1)"));
    const struct {
        int leiaute;
        const char* blocos;
    } casos[] = {{9, "0CDEGHK19"}, {8, "0CDEGH19"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leiaute);
        efd::Opcoes005 o;
        o.leiaute = c.leiaute;
        const QString path = dir.filePath(QStringLiteral("EFD-K%1.txt").arg(c.leiaute));
        efd::Run005(fiscal::database(), 4, 905, QDate(2024, 12, 1), QDate(2024, 12, 31), path, o).execute();
        const QStringList file = readLines(path);
        EXPECT_EQ(blocksInOrder(file).join(QString()), QString::fromLatin1(c.blocos));
        if (c.leiaute == 8) {
            EXPECT_TRUE(linesOf(file, QStringLiteral("0210")).isEmpty());
        }
        expectBlock9Counts(file);
    }
    fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.apuracao_icms where id_apuracao_icms = 905"));
}

// The block H box and the edit box: 005 to 008 switch "&Gerar Arquivo" with the edit box; 009
// asks the period for block K and then shows the stored list read-only or ticks the edit box.
TEST_F(Run005Test, CaixasDoBlocoHPorLeiaute)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
        "data_final, gera_bloco_k) values (906, 4, 'P', 2026, 2, date '2026-02-01', date '2026-02-28', 1)"));
    {
        fiscal::TF_ExportacaoEFD211 w(nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31), QStringLiteral("x"));
        EXPECT_EQ(w.CheckBox1, w.caixaEdicao());
        EXPECT_EQ(w.chkRegistroH010, nullptr);
        EXPECT_EQ(w.DBEdtConta, nullptr); // the account comes with 008
        w.FormShow();
        w.CheckBox2->setChecked(true);
        w.CheckBox2Click();
        EXPECT_EQ(w.dataBase(), QDate(2026, 1, 31));
        EXPECT_TRUE(w.CheckBox1->isEnabled());
        EXPECT_FALSE(w.CheckBox1->isChecked());
        EXPECT_TRUE(w.B_Imprime->isEnabled());
        w.CheckBox1->setChecked(true);
        w.CheckBox1Click();
        EXPECT_FALSE(w.B_Imprime->isEnabled());
        EXPECT_TRUE(w.SpeedButton1->isEnabled());
        EXPECT_FALSE(w.GroupBox1->isHidden());
        EXPECT_EQ(w.size(), QSize(835, 621));
        w.CheckBox1->setChecked(false);
        w.CheckBox1Click();
        EXPECT_TRUE(w.B_Imprime->isEnabled());
        EXPECT_EQ(w.size(), QSize(835, 350));
    }
    const struct {
        int idApuracao;
        bool somenteLeitura;
    } casos[] = {{906, true}, {901, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idApuracao);
        fiscal::TF_ExportacaoEFD214 w(nullptr, 4, c.idApuracao, 0, QDate(2026, 1, 1), QDate(2026, 1, 31),
                                      QStringLiteral("x"), QVariant());
        ASSERT_NE(w.chkRegistroH010, nullptr);
        w.FormShow();
        w.CheckBox2->setChecked(true);
        w.CheckBox2Click();
        EXPECT_EQ(w.chkRegistroH010->isChecked(), !c.somenteLeitura);
        EXPECT_EQ(w.chkRegistroH010->isEnabled(), !c.somenteLeitura);
        EXPECT_EQ(w.b_AdicionaProduto->isHidden(), c.somenteLeitura);
        EXPECT_TRUE(w.SpeedButton1->isEnabled());
        EXPECT_TRUE(w.Q_InventarioEFD->active());
        EXPECT_FALSE(w.cxRadioGroup3->isHidden());
        EXPECT_EQ(w.size(), QSize(957, 657));
        EXPECT_TRUE(w.B_Imprime->isEnabled()); // 009's boxes leave it alone
    }
    fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.apuracao_icms where id_apuracao_icms = 906"));
}

// Processing the inventory rewrites the stored list of the period in one go: 009 every base
// date of the period, 005 to 008 only the base date's; "Último Processamento" keeps a stored
// list, "Vazio" leaves none. Another company's list ("40" is not "4") stays.
TEST_F(Run005Test, ProcessamentoDoInventarioGravaAListaSalva)
{
    const auto conta = [](const char* condicao) {
        return fiscal::database()
            .selectValue(QStringLiteral("select count(*) from tresk_fis.inventario_efd where ") + QLatin1String(condicao))
            .toInt();
    };
    const QString outras = QStringLiteral(
        "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, "
        "cod_item, descricao, unid, qtd, vl_unit, vl_item) values "
        "(nextval('tresk_fis.sq_inventario_efd'), '4', date '2026-01-01', date '2026-01-31', date '2026-01-10', "
        "'X', 'X', 'UN', 1, 1, 1), "
        "(nextval('tresk_fis.sq_inventario_efd'), '40', date '2026-01-01', date '2026-01-31', date '2026-01-31', "
        "'Y', 'Y', 'UN', 1, 1, 1)");
    const struct {
        int leiaute;
        int outraBaseFica;
    } casos[] = {{9, 0}, {8, 1}, {5, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leiaute);
        fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa in ('4', '40')"));
        fiscaltest::adminExec(outras);
        fiscal::TF_ExportacaoEFD005 w(c.leiaute, nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31),
                                      QStringLiteral("x"), QVariant());
        w.FormShow();
        w.CheckBox2->setChecked(true);
        w.CheckBox2Click();
        dialogs::RecordingService dialogs;
        w.cxRadioGroup3->setItemIndex(0);
        w.SpeedButton1Click();
        const int n = conta("empresa = '4' and data_base = date '2026-01-31'");
        EXPECT_GT(n, 0);
        EXPECT_EQ(conta("empresa = '4' and data_base = date '2026-01-10'"), c.outraBaseFica);
        EXPECT_EQ(conta("empresa = '40'"), 1);
        EXPECT_EQ(w.Q_InventarioEFD->recordCount(), n); // the grid shows the new list
        EXPECT_TRUE(w.b_AdicionaProduto->isEnabled());
        EXPECT_TRUE(w.B_Imprime->isEnabled());

        // the last processing of the base date stays as it is
        fiscaltest::adminExec(QStringLiteral("update tresk_fis.inventario_efd set vl_item = 1 where empresa = '4'"));
        w.cxRadioGroup3->setItemIndex(1);
        w.SpeedButton1Click();
        EXPECT_EQ(conta("empresa = '4' and data_base = date '2026-01-31' and vl_item = 1"), n);

        w.cxRadioGroup3->setItemIndex(2);
        w.SpeedButton1Click();
        EXPECT_EQ(conta("empresa = '4' and data_base = date '2026-01-31'"), 0);
        EXPECT_EQ(conta("empresa = '40'"), 1);
        ASSERT_EQ(dialogs.shown.size(), 3u);
        EXPECT_EQ(dialogs.shown[2].text, QStringLiteral("A Opção de Inclusão escolhida irá APAGAR os dados do Último "
                                                        "Processamento feito para esta Empresa e Período. Deseja "
                                                        "Continuar?"));
    }
    fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa = '40'"));
}

// What the run reads of the window: the purpose of the file into 0000, the inventory options
// as the controls stand (the account and the inactive items from 008 on).
TEST_F(Run005Test, FinalidadeSubstitutaEOpcoesDaJanela)
{
    const QString path = dir.filePath(QStringLiteral("EFD-sub.txt"));
    fiscal::TF_ExportacaoEFD213 w(nullptr, 4, 901, 1, QDate(2026, 1, 1), QDate(2026, 1, 31), path, QVariant());
    w.FormShow();
    w.cxRadioGroup1->buttons[1]->setChecked(true);
    w.CheckBox2->setChecked(true);
    w.CheckBox2Click();
    w.cxRadioGroup2ValorUnitario->setItemIndex(3);
    w.chkItensInativos->setChecked(false);
    w.cxdDataBase->setDate(QDate(2026, 1, 20));
    const efd::Opcoes005 o = w.opcoes();
    EXPECT_EQ(o.leiaute, 8);
    EXPECT_EQ(o.finalidade, 1);
    EXPECT_TRUE(o.blocoH);
    EXPECT_EQ(o.dataBase, QDate(2026, 1, 20));
    EXPECT_EQ(o.valorUnitario, 3);
    EXPECT_FALSE(o.naoIncluirInativos);
    EXPECT_FALSE(o.editarItensH010);
    EXPECT_EQ(o.geraBloco1010, 1);
    EXPECT_TRUE(o.contaContabil.isNull());

    w.CheckBox2->setChecked(false);
    w.CheckBox2Click();
    EXPECT_FALSE(w.chkItensInativos->isEnabled());
    EXPECT_FALSE(w.DBEdtConta->isEnabled());
    {
        dialogs::RecordingService dialogs;
        w.ExecutaEventoImprimeFilho();
    }
    EXPECT_EQ(readLines(path).value(0), linha0000("008", "1", "1"));
}

// The computed list's value of an item: quantity times unit value from the untruncated
// quantity, truncated to 2 decimals up to 007 and rounded from 008 on; identical stored rows
// count once.
TEST_F(Run005Test, ValorDoItemDoInventarioPorLeiaute)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, cod_item, "
        "descricao, unid, qtd, vl_unit, vl_item) values "
        "(nextval('tresk_fis.sq_inventario_efd'), '4', date '2026-01-01', date '2026-01-31', date '2026-01-31', "
        "'10010', 'ARROZ', 'PC ', 1.23456, 2, null), "
        "(nextval('tresk_fis.sq_inventario_efd'), '4', date '2026-01-01', date '2026-01-31', date '2026-01-31', "
        "'10020', 'FEIJAO', 'PC', 2, 3, 6), "
        "(nextval('tresk_fis.sq_inventario_efd'), '4', date '2026-01-01', date '2026-01-31', date '2026-01-31', "
        "'10020', 'FEIJAO', 'PC', 2, 3, 6)"));
    const struct {
        int leiaute;
        const char* valor;
    } casos[] = {{5, "2.46"}, {7, "2.46"}, {8, "2.47"}, {9, "2.47"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leiaute);
        fiscal::TF_ExportacaoEFD005 w(c.leiaute, nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31),
                                      QStringLiteral("x"), QVariant());
        w.AbrirConsultaInventario(QStringLiteral("S"));
        db::Query& q = *w.Q_Inventario;
        ASSERT_EQ(q.recordCount(), 2);
        q.first();
        EXPECT_EQ(q.fieldByName(QStringLiteral("unid")).asString(), QStringLiteral("PC"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("qtd")).asFloat(), 1.234);
        EXPECT_EQ(q.fieldByName(QStringLiteral("vl_item")).rawText(), QLatin1String(c.valor));
        q.next();
        EXPECT_EQ(q.fieldByName(QStringLiteral("qtd")).asFloat(), 2.0);
        EXPECT_EQ(q.fieldByName(QStringLiteral("vl_item")).asFloat(), 6.0);
    }
}

// Each layout reads its own folder first and falls back to the newer ones, 009 last.
TEST(Pastas005Test, FallBackTowardsTheBaseLayout)
{
    const struct {
        int leiaute;
        QStringList pastas;
    } casos[] = {
        {9, {"efd/layouts005/009"}},
        {8, {"efd/layouts005/008", "efd/layouts005/009"}},
        {5, {"efd/layouts005/005", "efd/layouts005/006", "efd/layouts005/007", "efd/layouts005/008",
             "efd/layouts005/009"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(efd::pastasDoLeiaute005(c.leiaute), c.pastas) << c.leiaute;
}

} // namespace
