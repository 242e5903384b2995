#include "DataModule.h"
#include "Gui.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "forms/Erro.h"
#include "forms/PrintForm5.h"
#include "forms/SingleForm5.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

// A print window whose action clicks its own buttons again while it runs.
class Probe : public fiscal::TF_Print_Form5 {
public:
    int runs = 0;
    bool fail = false;
    void B_ImprimeClick() override
    {
        ++runs;
        B_Imprime->click();   // refused: an action is running
        B_Visualiza->click(); // one flag for both buttons
        if (fail)
            throw db::Error(QStringLiteral("falhou"));
    }
    void B_VisualizaClick() override { ++runs; }
};

class PrintBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        fiscal::startUp();
        if (TestDatabase::available()) {
            host = TestDatabase::instance().rawHandle();
            fiscal::DBSync(host);
        }
    }
    void TearDown() override
    {
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }
    PGconn* host = nullptr;
};

TEST_F(PrintBase, OneActionAtATimeAndTheGuardResetsOnError)
{
    dialogs::RecordingService dialogs;
    Probe w;
    w.B_Imprime->click();
    EXPECT_EQ(w.runs, 1);
    EXPECT_FALSE(w.BotaoClicado);
    w.B_Imprime->click(); // after the run: a new run
    EXPECT_EQ(w.runs, 2);

    w.fail = true;
    if (host)
        fiscaltest::whenModalShown(); // the error window
    w.B_Imprime->click();
    EXPECT_FALSE(w.BotaoClicado);
    EXPECT_EQ(w.runs, 3);
    if (host) {
        EXPECT_EQ(fiscal::F_Erro->sMensagemTecnica, QStringLiteral("falhou"));
    }
    w.fail = false;
    w.B_Visualiza->click();
    EXPECT_EQ(w.runs, 4);
}

// A button a window does not offer is off the screen, not a button that does nothing.
TEST_F(PrintBase, ButtonsAWindowDoesNotOfferAreNotShown)
{
    const auto naTela = [](fiscal::TF_Print_Form5& w) {
        w.show();
        QCoreApplication::processEvents();
        QStringList nomes;
        for (QToolButton* b : {w.B_Visualiza, w.B_Imprime, w.B_Exportar, w.B_Envia, w.B_Sair})
            if (b->isVisible())
                nomes << b->objectName();
        w.hide();
        return nomes;
    };
    fiscal::TF_Print_Form5 base;
    EXPECT_EQ(naTela(base), (QStringList{"B_Visualiza", "B_Imprime", "B_Sair"}));
    fiscal::TF_Print_Form5 semVisualiza;
    semVisualiza.escondeBotoes({semVisualiza.B_Visualiza});
    EXPECT_EQ(naTela(semVisualiza), (QStringList{"B_Imprime", "B_Sair"}));
}

QString unzip(const QString& file, const QString& member)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, member});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(PrintBase, SpreadsheetKeepsHeaderAndCellTypes)
{
    FISCAL_REQUIRE_DB();
    dialogs::RecordingService dialogs;
    dialogs.answers = {dialogs::No}; // do not open it
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.xlsx"));
    db::Query q(fiscal::database(), QStringLiteral("select 12.5::numeric valor, 3 qtd, date '2025-01-31' emissao, "
                                                   "'Nota ç' texto, null::numeric vazio"));
    q.open();
    fiscal::TF_Print_Form5 w;
    w.exportar_excel2(q, path);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?")});
    const QString sheet = unzip(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QString strings = unzip(path, QStringLiteral("xl/sharedStrings.xml"));
    ASSERT_FALSE(sheet.isEmpty()) << "unzip missing?";
    for (const char* header : {"valor", "qtd", "emissao", "texto", "vazio", "Nota ç"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(header))) << header;
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A2\"><v>12.5</v></c>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"B2\"><v>3</v></c>")));
    EXPECT_TRUE(sheet.contains(QRegularExpression(QStringLiteral("<c r=\"C2\" s=\"\\d+\"><v>45688</v></c>")))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QRegularExpression(QStringLiteral("<c r=\"D2\" t=\"s\">"))));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"E2\"><v>0</v></c>"))); // a null number is 0
}

TEST_F(PrintBase, ExistingFileAnsweredNoIsLeftAlone)
{
    FISCAL_REQUIRE_DB();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("y.xlsx"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    dialogs::RecordingService dialogs;
    dialogs.answers = {dialogs::No};
    db::Query q(fiscal::database(), QStringLiteral("select 1 a"));
    q.open();
    fiscal::TF_Print_Form5 w;
    w.exportar_excel(q, path, 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::Kind::Warning);
    QFile g(path);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray("old"));
}

TEST_F(PrintBase, ExportWindowNeedsAPathAndAddsTheExtensionOnce)
{
    dialogs::RecordingService dialogs;
    fiscal::TF_RelatorioExportar w;
    w.FormShow();
    EXPECT_EQ(w.cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
    w.B_LocalizaClick();
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!")});
    EXPECT_EQ(fiscal::caminhoPdf(QStringLiteral("/tmp/x.pdf")), QStringLiteral("/tmp/x.pdf"));
    EXPECT_EQ(fiscal::caminhoPdf(QStringLiteral("/tmp/x.PDF")), QStringLiteral("/tmp/x.PDF"));
    EXPECT_EQ(fiscal::caminhoPdf(QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x.pdf"));
}

} // namespace
