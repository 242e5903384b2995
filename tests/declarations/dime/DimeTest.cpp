// The DIME file of the March 2027 month of fixture.sql: every line compared with values worked
// out by hand from the fixture rows and the typed quadros; the file's bytes; the refusals and a
// failed run; the typed-number pictures.

#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "declarations/dime/ExportacaoDIME.h"
#include "dialogs/Dialogs.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"

#include "../EmpresaSemDados.h"
#include "../MesesDemo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "[\n" << list.join(QStringLiteral("\n")).toStdString() << "\n]";
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using fiscaltest::TestDatabase;

const char* kLimpa = R"(
delete from tresk_fin.venda_pdv where id_venda_pdv = 9701;
delete from tresk_mat.nota_devolucao where nota_devolucao = 970201;
delete from tresk_mat.nota_saida where sequencial_nota_saida between 970001 and 970399;
delete from tresk_mat.nota_entrada where sequencial_nota_entrada between 970001 and 970399;
delete from tresk_coop.propriedade_rural where id_propriedade_rural between 9701 and 9702;
delete from tresk_nfe.item_nota where id_nota_fiscal between 970001 and 970399;
delete from tresk_nfe.nota_fiscal where id_nota_fiscal between 970001 and 970399;
delete from tresk_fis.apuracao_icms_item where id_apuracao_icms in (97101, 97102, 97103, 97104, 97105);
delete from tresk_fis.apuracao_icms where id_apuracao_icms in (97101, 97102, 97103, 97104, 97105);
delete from tresk_fis.historico_icms where id_historico_icms between 9701 and 9704;
delete from tresk_fis.configuracao_exercicio where codigo_empresa between 971 and 973;
delete from tresk_fis.filial where codigo_empresa between 971 and 973;
delete from tresk_pec.parametros where codigo_empresa between 971 and 973;
delete from tresk_fis.empresa where codigo_empresa between 971 and 973;
delete from tresk_mat.categoria_nota_entrada where sequencial_categoria_entrada = 971;
delete from tresk_ven.categoria_pedido where sequencial_categoria_pedido in (971, 972);
)";

QString a17(qint64 centavos) { return QString::number(centavos).rightJustified(17, u'0'); }

class Dime : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        try {
            QFile fixture(QStringLiteral(DIME_FIXTURE));
            if (!fixture.open(QIODevice::ReadOnly))
                throw std::runtime_error("fixture.sql not found");
            fiscaltest::adminExec(QString::fromLatin1(kLimpa));
            fiscaltest::adminExec(QString::fromUtf8(fixture.readAll()));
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

    QString caminho() const { return m_dir.filePath(QStringLiteral("DIME.txt")); }
    std::unique_ptr<fiscal::TF_ExportacaoDIME> janela(int apuracao = 97101, const QDate& inicio = QDate(2027, 3, 1))
    {
        return std::make_unique<fiscal::TF_ExportacaoDIME>(nullptr, 971, apuracao, inicio, inicio.addMonths(1).addDays(-1),
                                                           QStringLiteral("  %1 ").arg(caminho()));
    }
    static void linha(db::Query* q, const std::vector<std::pair<const char*, QVariant>>& valores)
    {
        q->append();
        for (const auto& [campo, v] : valores)
            q->fieldByName(QString::fromLatin1(campo)).setValue(v);
        q->post();
    }
    QByteArray bytes() const
    {
        QFile f(caminho());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList linhas() const
    {
        QStringList l = QString::fromLatin1(bytes()).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

    QTemporaryDir m_dir;
    static inline PGconn* s_host = nullptr;
    static inline QString s_falha;
};

TEST_F(Dime, MonthFieldByField)
{
    auto w = janela();
    linha(w->Q_Tipo33, {{"ORIGEM", 0}, {"CODIGO_RECEITA", 1473}, {"DATA", "10/04/2027"}, {"VALOR", 674.5},
                        {"CLASSE", 237}, {"ACORDO", QVariant()}});
    linha(w->Q_Tipo46, {{"IDENT_COD_REG", 123}, {"VALOR", 25.5}, {"ORIGEM", 1}});
    linha(w->Q_Tipo47, {{"COD_MUNICIPIO", 8179}, {"VALOR_COMPRA", 100.005}});
    w->v_DataHoraGeracao = QDateTime(QDate(2027, 4, 2), QTime(9, 5, 7));
    dialogs::RecordingService dialogs;
    w->B_VisualizaClick();
    ASSERT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});

    const QString nome = QStringLiteral("ANA CAROLINA DE OLIVEIRA ALBUQUERQUE CAVALCANTI DOS SANTOS").left(50);
    const QString razao = QStringLiteral("COMÉRCIO CATARINENSE DE FERRAGENS E MATERIAIS DE CONSTRUÇÃO LTDA").left(50);
    const QString z = a17(0);
    const QStringList esperado = {
        // accountant of 9701 (starts mid-March: its month counts), CPF digits, name cut at 50, the
        // generation time
        "20  52998224725" + nome + "20270402090507",
        // the head office alone (972 is its branch); the window's default answers
        "2100251040852" + razao + "032027" + "12311123311" + "00001",
        // entries by CFOP: energy of 972 (215 = 200 + ST 15; exempt 200), purchase of 971 (ST 30 on
        // a base of 400, rate difference 60); then ST base, ST and rate difference
        "220101252" + a17(21500) + z + z + a17(20000) + z + z + a17(1500) + z,
        "220102102" + a17(103000) + a17(100000) + a17(10000) + z + z + a17(40000) + a17(3000) + a17(6000),
        // the sale to PR: DIFAL 9 + 3
        "230205102" + a17(50000) + a17(50000) + a17(5000) + z + z + z + z + z,
        "230206102" + a17(30000) + a17(30000) + a17(3000) + z + a17(2000) + z + z + a17(1200),
        // quadro 03: zero items give no line; the ST base, the ST (15 + 30) and the rate difference
        // of the entries; the exits have neither ST base nor ST
        "2403010" + a17(124500), "2403020" + a17(100000), "2403030" + a17(10000), "2403040" + a17(20000),
        "2403053" + a17(40000), "2403054" + a17(4500), "2403057" + a17(6000),
        "2403060" + a17(80000), "2403070" + a17(80000), "2403080" + a17(8000), "2403100" + a17(2000),
        // quadro 04: other debits 87,66 (the reversal 40 out)
        "2504010" + a17(100000), "2504050" + a17(1234), "2504070" + a17(8766), "2504990" + a17(110000),
        "2605010" + a17(5000), "2605020" + a17(30000), "2605990" + a17(35000),
        // quadro 09 with DCIP 25,50: D 1100 > C + DCIP, so 120 and no 140/190/998
        "3009010" + a17(110000), "3009040" + a17(110000), "3009075" + a17(2550), "3009050" + a17(35000),
        "3009080" + a17(37550), "3009120" + a17(72450), "3009999" + a17(67450),
        // quadro 12: origin 0 writes nothing, so the line is one character short
        "33121473" "10042027" + a17(67450) + "00237" + "000000000000000",
        "4646001000000000000123" + a17(2550) + "01", "4646990000000000000000" + a17(2550) + "00",
        // 100,005 rounds half away from zero
        "474708179" + a17(10001), "474799999" + a17(10001),
        // entries by state; ST of CFOP 1252 is energy
        "4949SC" + a17(21500) + z + a17(20000) + a17(1500) + z,
        "4949SP" + a17(103000) + a17(100000) + z + z + a17(3000),
        "4949TT" + a17(124500) + a17(100000) + a17(20000) + a17(1500) + a17(3000),
        // exits by state: buyers without an entity count as contributors
        "5050PR" + z + a17(30000) + z + a17(30000) + a17(2000) + z,
        "5050SC" + z + a17(50000) + z + a17(50000) + z + z,
        "5050TT" + z + a17(80000) + z + a17(80000) + a17(2000) + z,
        "98  00042",
        "99  0004400001",
    };
    EXPECT_EQ(linhas(), esperado);
    EXPECT_EQ(linhas().at(0).size(), 79);
    EXPECT_EQ(linhas().at(2).size(), 145);
    EXPECT_EQ(linhas().at(16).size(), 24); // item line
    EXPECT_EQ(linhas().at(31).size(), 53); // record 33 without its origin
    const QByteArray b = bytes();
    EXPECT_TRUE(b.contains("COM\xC9" "RCIO")); // Windows-1252
    EXPECT_EQ(b.count("\n"), b.count("\r\n"));
    EXPECT_TRUE(b.endsWith("\r\n"));

    // A second run in the same window writes the same file.
    w->B_VisualizaClick();
    EXPECT_EQ(linhas(), esperado);
}

// The period's own company always declares in record 21, also when it is a branch; the head
// office of the same registration is not declared a second time.
TEST_F(Dime, BranchPeriodDeclaresItself)
{
    fiscal::TF_ExportacaoDIME w(nullptr, 972, 97101, QDate(2027, 3, 1), QDate(2027, 3, 31), caminho());
    dialogs::RecordingService dialogs;
    w.B_VisualizaClick();
    ASSERT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    QStringList r21;
    for (const QString& l : linhas())
        if (l.startsWith(QLatin1String("21")))
            r21 << l;
    const QString razao = QStringLiteral("COMÉRCIO CATARINENSE - FILIAL JOINVILLE").leftJustified(50, u' ');
    EXPECT_EQ(r21, QStringList{"2100251040852" + razao + "032027" + "12311123311" + "00001"});
}

// Several documents per CFOP, from both codes of one establishment: one line per CFOP in
// quadros 01 and 02, quadro 03 their column sums, and the counter sale without a buyer's state in
// the company's own state in quadro 50. The entry booked without its materials note (970293,
// 1102) is in quadro 01 but not in quadro 03, whose entries are those that have one.
TEST_F(Dime, QuadrosAddUpPerCfop)
{
    auto w = janela(97104, QDate(2027, 6, 1));
    dialogs::RecordingService dialogs;
    w->B_VisualizaClick();
    ASSERT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    QStringList quadros;
    for (const QString& l : linhas())
        if (QStringList({"22", "23", "24", "50"}).contains(l.left(2)))
            quadros << l;
    const QString z = a17(0);
    EXPECT_EQ(quadros, QStringList({
                           "220101102" + a17(30000) + z + z + z + z + z + z + z,
                           "220102102" + a17(150000) + a17(150000) + a17(15000) + z + z + z + z + z,
                           "230205102" + a17(110000) + a17(110000) + a17(11000) + z + z + z + z + z,
                           "2403010" + a17(150000), "2403020" + a17(150000), "2403030" + a17(15000),
                           "2403060" + a17(110000), "2403070" + a17(110000), "2403080" + a17(11000),
                           "5050SC" + z + a17(110000) + z + a17(110000) + z + z,
                           "5050TT" + z + a17(110000) + z + a17(110000) + z + z,
                       }));
}

// July: the livestock entries of a company that keeps their tax out of the books. Quadro 01 zeroes
// their base and ICMS only; quadro 03 also their exempt amount, and counts the accounting value of
// each of them as other, since neither has other amounts of its own.
TEST_F(Dime, LivestockEntriesInQuadro03)
{
    auto w = janela(97105, QDate(2027, 7, 1));
    dialogs::RecordingService dialogs;
    w->B_VisualizaClick();
    ASSERT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    QStringList quadros;
    for (const QString& l : linhas())
        if (QStringList({"22", "24"}).contains(l.left(2)))
            quadros << l;
    const QString z = a17(0);
    EXPECT_EQ(quadros, QStringList({
                           "220101101" + a17(110000) + z + z + a17(30000) + z + z + z + z,
                           "220101102" + a17(15000) + z + z + z + a17(15000) + z + z + z,
                           "220102102" + a17(50000) + a17(40000) + a17(4000) + a17(10000) + z + z + z + z,
                           // 800 + 300 + 500 + 150; 400; 40; the purchase's 100; 800 + 300 + 150
                           "2403010" + a17(175000), "2403020" + a17(40000), "2403030" + a17(4000),
                           "2403040" + a17(10000), "2403050" + a17(125000),
                       }));
}

// A month before August 2013 keeps quadros 01 and 02 at 94 characters; record 20 carries the
// generation time in every month.
TEST_F(Dime, MonthOf2012KeepsTheShorterQuadros)
{
    auto w = janela(97101, QDate(2012, 3, 1));
    w->v_DataHoraGeracao = QDateTime(QDate(2012, 4, 10), QTime(23, 59, 1));
    dialogs::RecordingService dialogs;
    w->B_VisualizaClick();
    ASSERT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    QStringList quadros;
    for (const QString& l : linhas())
        if (QStringList({"20", "22", "23"}).contains(l.left(2)))
            quadros << l;
    const QString z = a17(0);
    EXPECT_EQ(quadros, QStringList({
                           "20  11144477735" + QStringLiteral("MARIA DE 2012").leftJustified(50) + "20120410235901",
                           "220102102" + a17(10700) + a17(10000) + a17(1000) + z + z,
                           "230205102" + a17(5000) + a17(5000) + a17(500) + z + z,
                       }));
    EXPECT_EQ(quadros.at(1).size(), 94);
}

TEST_F(Dime, AnnualComplementAndBalanceToCarry)
{
    // April: D 100 < C 500, balance to carry 400; no documents.
    auto w = janela(97102, QDate(2027, 4, 1));
    w->CheckBox2->setChecked(true);
    EXPECT_TRUE(w->PageControl1->isTabVisible(1));
    linha(w->Q_Tipo80, {{"ITEM", 10}, {"CONTEUDO", 1234.56}});
    linha(w->Q_Tipo84, {{"ITEM", 499}, {"CONTEUDO", 0}});
    w->v_DataHoraGeracao = QDateTime(QDate(2027, 5, 3), QTime(0, 0, 0));
    w->PageControl3->setCurrentIndex(4);
    EXPECT_EQ(w->Q_Tipo84->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("(=) Total"));
    dialogs::RecordingService dialogs;
    w->B_VisualizaClick();
    const QStringList l = linhas();
    const QString z = a17(0);
    QStringList esperado = {
        // 9701 runs to December
        "20  52998224725" + QStringLiteral("ANA CAROLINA DE OLIVEIRA ALBUQUERQUE CAVALCANTI DOS SANTOS").left(50) +
            "20270503000000",
        "2100251040852" + QStringLiteral("COMÉRCIO CATARINENSE DE FERRAGENS E MATERIAIS DE CONSTRUÇÃO LTDA").left(50) +
            "042027" + "12311123311" + "00001",
        "2504990" + a17(10000), "2605990" + a17(50000),
        "3009010" + a17(10000), "3009040" + a17(10000), "3009050" + a17(50000), "3009080" + a17(50000),
        "3009140" + a17(40000), "3009190" + a17(40000), "3009998" + a17(40000),
        // every typed annual row is written, a zero one too
        "8080010" + a17(123456), "8484499" + z,
        "98  00013", "99  0001500001",
    };
    EXPECT_EQ(l, esperado);

    // Clearing the box discards the typed rows; checking it again starts empty.
    w->CheckBox2->setChecked(false);
    EXPECT_FALSE(w->PageControl1->isTabVisible(1));
    w->CheckBox2->setChecked(true);
    EXPECT_TRUE(w->Q_Tipo80->isEmpty());
    EXPECT_TRUE(w->Q_Tipo84->isEmpty());
}

// Rows the clerk opened and left untouched write nothing: the annual quadro brought to the front
// empty (which starts a new row there) and "Inserir" pressed in quadros 12, 46 and 47. The run
// neither refuses quadro 12's due date nor writes a zero line, and the counts of 98 and 99 are
// the typed lines'.
TEST_F(Dime, UntouchedRowsWriteNothing)
{
    auto w = janela(97102, QDate(2027, 4, 1));
    w->CheckBox2->setChecked(true);
    linha(w->Q_Tipo80, {{"ITEM", 10}, {"CONTEUDO", 1234.56}});
    w->PageControl3->setCurrentIndex(1);
    EXPECT_EQ(w->Q_Tipo81->state(), db::DataSetState::Insert);
    for (const char* lista : {"Tipo33", "Tipo46", "Tipo47"}) {
        auto* inserir = w->findChild<QPushButton*>(QString::fromLatin1(lista) + QStringLiteral("Inserir"));
        ASSERT_NE(inserir, nullptr) << lista;
        inserir->click();
    }
    EXPECT_EQ(w->Q_Tipo33->state(), db::DataSetState::Insert);
    w->v_DataHoraGeracao = QDateTime(QDate(2027, 5, 3), QTime(0, 0, 0));
    dialogs::RecordingService dialogs;
    w->B_VisualizaClick();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    QStringList depois21;
    for (const QString& l : linhas())
        if (l.left(2) != QLatin1String("20") && l.left(2) != QLatin1String("21"))
            depois21 << l;
    EXPECT_EQ(depois21, (QStringList{
                            "2504990" + a17(10000), "2605990" + a17(50000),
                            "3009010" + a17(10000), "3009040" + a17(10000), "3009050" + a17(50000),
                            "3009080" + a17(50000), "3009140" + a17(40000), "3009190" + a17(40000),
                            "3009998" + a17(40000),
                            "8080010" + a17(123456),
                            "98  00012", "99  0001400001",
                        }));
    for (db::Query* q : {w->Q_Tipo33, w->Q_Tipo46, w->Q_Tipo47, w->Q_Tipo81})
        EXPECT_TRUE(q->isEmpty()) << q->objectName.toStdString();
}

TEST_F(Dime, SubstitutionEntryCreditsAndPropertyStates)
{
    auto w = janela(97103, QDate(2027, 5, 1));
    dialogs::RecordingService dialogs;
    w->B_VisualizaClick();
    ASSERT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    const auto doTipo = [&](const QString& prefixo) {
        QStringList l;
        for (const QString& s : linhas())
            if (s.startsWith(prefixo))
                l << s;
        return l;
    };
    const QString z = a17(0);
    // Products 100 + 42 (by weight) + 60 + 80 (the complement once) + 20 (the return); the base
    // leaves out the weighed item without ICMS rate; ST of both states; other credits 7,50 (the
    // reversal and the debit out); zero items give no line.
    EXPECT_EQ(doTipo(QStringLiteral("32")),
              (QStringList{"3211010" + a17(30200), "3211020" + a17(1000), "3211040" + a17(36000),
                           "3211050" + a17(3720), "3211060" + a17(23000), "3211070" + a17(15000),
                           "3211080" + a17(15000), "3211090" + a17(1500), "3211120" + a17(750),
                           "3211130" + a17(2250), "3211999" + a17(13500)}));
    EXPECT_EQ(doTipo(QStringLiteral("51")),
              (QStringList{"5151010" + a17(50000), "5151030" + a17(4000), "5151040" + a17(2500),
                           "5151980" + a17(56500)}));
    // The invoices go to SC, the exits to the properties' states.
    EXPECT_EQ(doTipo(QStringLiteral("50")),
              (QStringList{"5050PR" + z + a17(10000) + z + a17(10000) + z + z,
                           "5050RS" + z + a17(20000) + z + a17(20000) + z + z,
                           "5050TT" + z + a17(30000) + z + a17(30000) + z + z}));
    // Record 51 follows record 50.
    EXPECT_EQ(linhas().indexOf(doTipo(QStringLiteral("51")).first()),
              linhas().indexOf(doTipo(QStringLiteral("50")).last()) + 1);

    // Not a tax substitute: no quadro 11.
    w->rgSubstitutoTributario->button(2)->setChecked(true);
    w->B_VisualizaClick();
    EXPECT_TRUE(doTipo(QStringLiteral("32")).isEmpty());
    EXPECT_EQ(doTipo(QStringLiteral("51")).size(), 4);
}

// The clerk types the due date of quadro 12 as digits into its dd/mm/yyyy mask.
TEST_F(Dime, QuadroTwelveDueDateIsTypedIntoItsMask)
{
    auto w = janela();
    w->show();
    auto* g = w->findChild<grid::DbGrid*>(QStringLiteral("Tipo33Grid"));
    ASSERT_NE(g, nullptr);
    w->Q_Tipo33->append();
    const QModelIndex data = g->model()->index(g->model()->currentViewRow(), g->findColumn(QStringLiteral("DATA")));
    g->view()->setCurrentIndex(data);
    g->view()->edit(data);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : g->view()->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->inputMask(), QStringLiteral("00/00/9999;_"));
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, QStringLiteral("10042027"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w->Q_Tipo33->fieldByName(QStringLiteral("DATA")).asString(), QStringLiteral("10/04/2027"));
    // The mask is the field's again after the list opens anew.
    w->Q_Tipo33->cancel();
    w->Q_Tipo33->close();
    w->Q_Tipo33->open();
    EXPECT_EQ(w->Q_Tipo33->fieldByName(QStringLiteral("DATA")).editMask, QStringLiteral("!99/99/0000;1;_"));
}

TEST_F(Dime, RefusalsAndFailure)
{
    dialogs::RecordingService dialogs;
    {
        // Annual complement asked for, all five lists empty.
        auto w = janela();
        w->CheckBox2->setChecked(true);
        w->B_VisualizaClick();
        // A quadro-12 due date left as the empty mask.
        w->CheckBox2->setChecked(false);
        linha(w->Q_Tipo33, {{"ORIGEM", 1}, {"DATA", "  /  /    "}, {"VALOR", 1}});
        w->B_VisualizaClick();
    }
    EXPECT_EQ(dialogs.texts(),
              (QStringList{QStringLiteral("Por favor Preencher a Declaração Complementar Anual"),
                           QStringLiteral("Por favor verifique a data de vencimento informada nos registros do quadro 12!")}));
    EXPECT_EQ(dialogs.shown.at(1).kind, dialogs::Kind::Error);
    EXPECT_FALSE(QFile::exists(caminho()));

    // A failure in the middle (no month 13) leaves no file and reports the process error.
    dialogs.shown.clear();
    auto w = janela();
    w->v_Mes = 13;
    w->B_VisualizaClick();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Erro no  Processo !")});
    EXPECT_FALSE(QFile::exists(caminho()));
}

// Every month of the demo companies with documents: no record 21, 22 or 23 twice, quadro 03 the
// column sums of quadros 01 and 02 (items left out when 0; no demo company keeps its livestock
// tax out of the books), no quadro 50 line without a state, and records 20, 22 and 23 in the
// form the state's program takes today (79 characters; 145 from August 2013, 94 before).
TEST_F(Dime, EveryDemoMonthAddsUp)
{
    int arquivos = 0;
    std::map<QString, int> tipos2101;
    std::map<QString, qint64> quadro03de2101;
    for (const auto& [empresa, inicio] : declaracoestest::mesesDemo()) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(empresa).arg(inicio.toString(Qt::ISODate)).toStdString());
        QFile::remove(caminho());
        fiscal::TF_ExportacaoDIME w(nullptr, empresa, 0, inicio, inicio.addMonths(1).addDays(-1), caminho());
        dialogs::RecordingService dialogs;
        w.B_VisualizaClick();
        if (!QFile::exists(caminho()))
            continue;
        ++arquivos;
        std::map<QString, int> vistas;
        qint64 somas[2][8] = {};
        std::map<QString, qint64> quadro03;
        for (const QString& l : linhas()) {
            const QString tipo = l.left(2);
            if (tipo == QLatin1String("20")) {
                EXPECT_EQ(l.size(), 79) << l.toStdString();
            }
            if (tipo == QLatin1String("22") || tipo == QLatin1String("23")) {
                EXPECT_EQ(l.size(), inicio >= QDate(2013, 8, 1) ? 145 : 94) << l.toStdString();
                if (empresa == 21 && inicio == QDate(2025, 11, 1))
                    ++tipos2101[tipo];
            }
            if (tipo == QLatin1String("21") || tipo == QLatin1String("22") || tipo == QLatin1String("23")) {
                EXPECT_EQ(++vistas[l], 1) << l.toStdString();
            }
            if (tipo == QLatin1String("22") || tipo == QLatin1String("23"))
                for (int c = 0; c < (l.size() - 9) / 17; ++c)
                    somas[tipo == QLatin1String("23")][c] += l.mid(9 + 17 * c, 17).toLongLong();
            if (tipo == QLatin1String("24") && l.mid(2, 2) == QLatin1String("03"))
                quadro03[l.mid(4, 3)] = l.mid(7, 17).toLongLong();
            if (tipo == QLatin1String("50")) {
                EXPECT_FALSE(l.mid(4, 2).trimmed().isEmpty()) << l.toStdString();
            }
        }
        // The items of the columns of quadros 01 and 02: the five amounts, then the ST base, the ST
        // and (entries only) the rate difference.
        const char* itens[2][8] = {{"010", "020", "030", "040", "050", "053", "054", "057"},
                                   {"060", "070", "080", "090", "100", "103", "104", nullptr}};
        std::map<QString, qint64> esperado;
        for (int lado = 0; lado < 2; ++lado)
            for (int c = 0; c < 8; ++c)
                if (itens[lado][c] && somas[lado][c] != 0)
                    esperado[QString::fromLatin1(itens[lado][c])] = somas[lado][c];
        EXPECT_EQ(quadro03, esperado);
        if (empresa == 21 && inicio == QDate(2025, 11, 1))
            quadro03de2101 = quadro03;
    }
    EXPECT_GT(arquivos, 10);
    // The Santa Catarina company's November 2025 (the demo's period 2101) has both quadros.
    EXPECT_GT(tipos2101[QStringLiteral("22")], 0);
    EXPECT_GT(tipos2101[QStringLiteral("23")], 0);
    // Its entries' ST base 4 819,50, ST 413,33 and rate difference 29,95 in quadro 03; no exit
    // with ST.
    EXPECT_EQ(quadro03de2101[QStringLiteral("053")], 481950);
    EXPECT_EQ(quadro03de2101[QStringLiteral("054")], 41333);
    EXPECT_EQ(quadro03de2101[QStringLiteral("057")], 2995);
    EXPECT_EQ(quadro03de2101.count(QStringLiteral("103")) + quadro03de2101.count(QStringLiteral("104")), 0u);
}

// A company of Santa Catarina whose rows leave every optional column empty: every line keeps its
// record's length.
TEST_F(Dime, EmptyColumnsKeepEveryRecordsLength)
{
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(981) +
                          declaracoestest::empresaSemDados(981, QStringLiteral("SC"), QDate(2027, 7, 1)));
    fiscal::TF_ExportacaoDIME w(nullptr, 981, 98101, QDate(2027, 7, 1), QDate(2027, 7, 31), caminho());
    dialogs::RecordingService dialogs;
    w.B_VisualizaClick();
    fiscaltest::adminExec(declaracoestest::limpaEmpresaSemDados(981));
    ASSERT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    const std::map<QString, int> tamanhos = {{"20", 79},  {"21", 85},  {"22", 145}, {"23", 145}, {"24", 24},
                                             {"25", 24},  {"26", 24},  {"30", 24},  {"32", 24},  {"49", 91},
                                             {"50", 108}, {"51", 24},  {"98", 9},   {"99", 14}};
    QStringList tipos;
    for (const QString& l : linhas()) {
        const auto t = tamanhos.find(l.left(2));
        ASSERT_NE(t, tamanhos.end()) << l.toStdString();
        EXPECT_EQ(l.size(), t->second) << l.toStdString();
        tipos << l.left(2);
    }
    // (Quadro 01 takes only entries of a known state: these have none.)
    for (const char* t : {"20", "21", "23", "49", "50"})
        EXPECT_TRUE(tipos.contains(QLatin1String(t))) << t << ": " << tipos.join(u' ').toStdString();
}

TEST(DimePictures, TypedNumbers)
{
    struct Caso {
        double valor;
        int digitos;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {0, 0, ""}, {7, 0, "7"}, {12, 0, "12"}, {1473, 4, "1473"}, {5, 4, "0005"}, {2.5, 3, "003"},
        {2.4, 3, "002"}, {-2.5, 2, "-03"}, {123456, 3, "123456"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(fiscal::dimeNumero(c.valor, c.digitos), QString::fromLatin1(c.esperado)) << c.valor;
    EXPECT_EQ(fiscal::dimeValor(0.285), QStringLiteral("00000000000000029"));
    EXPECT_EQ(fiscal::dimeValor(1234567.89), QStringLiteral("00000000123456789"));
    EXPECT_EQ(fiscal::dimeValor(-5), QStringLiteral("-00000000000000500"));
}

} // namespace
