// A month of the demo company 4 written twice, the second time after its participants' names,
// item descriptions, materials and company data were given a "|", line breaks, a tab, a control
// character and characters outside Windows-1252: the EFD file and the Sintegra file keep every
// line's shape (the same lines, the same field counts, the same record lengths), and the EFD
// run's inconsistency report lists each changed text.

#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "declarations/sintegra/ExportacaoSintegra.h"
#include "dialogs/Dialogs.h"
#include "efd/current/ExportacaoEFD318.h"
#include "efd/current/Inconsistencias019.h"
#include "report/Report.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

QList<QByteArray> linesOf(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QByteArray bytes = f.readAll();
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    return bytes.split('\n');
}

struct ReportRow {
    QString secao, codigo, nome, detalhe, uf;
};

const char* const kHostil = R"(
update tresk_ven.entidade
   set nome = left(nome, 20) || ' |Pipe' || chr(13) || chr(10) || 'Dentro' || chr(9) || 'Ltda' || chr(1) || ' 東京😀 Łódź';
update tresk_nfe.item_nota
   set descricao = left(descricao, 60) || ' | TIPO 1' || chr(10) || 'Ōsaka'
 where descricao is not null;
update tresk_mat.material set nome = left(nome, 40) || ' | TIPO' || chr(13) || chr(10) || 'Ł';
update tresk_fis.empresa
   set razao_social = 'PAULISTA|' || chr(9) || 'DISTRIBUIDORA' || chr(10) || 'Ł',
       endereco = 'RUA|BARAO' || chr(13) || 'DE JAGUARA Ł'
 where codigo_empresa = 4;
)";

class Textos : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "data_final, atividade_preponderante, nome_contador, cpf_contador, crc_contador) values "
            "(9951, 4, 'P', 2025, 3, date '2025-03-01', date '2025-03-31', 2, 'PATRICIA HELENA DOS SANTOS', "
            "'715.203.948-88', '1SP234567/O-3') on conflict do nothing"));
    }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
    }
    void TearDown() override
    {
        efd::visualizaInconsistencias = anterior;
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }

    // The EFD file of March 2025 through the window, the report's rows when it offers one.
    QList<QByteArray> efd(const QString& nome, std::vector<ReportRow>* relatorio)
    {
        const QString path = dir.filePath(nome);
        dialogs::RecordingService dialogs;
        dialogs.answers = {dialogs::Yes};
        efd::visualizaInconsistencias = [relatorio](report::Report& r, QWidget*) {
            for (r.dataSet->first(); !r.dataSet->eof(); r.dataSet->next())
                relatorio->push_back({r.dataSet->field(0).asString(), r.dataSet->fieldByName(QStringLiteral("codigo")).asString(),
                                      r.dataSet->fieldByName(QStringLiteral("nome")).asString(),
                                      r.dataSet->fieldByName(QStringLiteral("rg_inscricao")).asString(),
                                      r.dataSet->fieldByName(QStringLiteral("uf")).asString()});
        };
        fiscal::TF_ExportacaoEFD318 w(nullptr, 4, 9951, 0, QDate(2025, 3, 1), QDate(2025, 3, 31), path, {});
        w.FormShow();
        w.ExecutaEventoImprimeFilho();
        EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("Processamento Concluído!"))) << dialogs.texts().join(u'\n').toStdString();
        return linesOf(path);
    }

    QList<QByteArray> sintegra(const QString& nome)
    {
        fiscal::TF_ExportacaoSintegra w;
        w.v_empresa = 4;
        w.v_data_inicial = QDate(2025, 3, 1);
        w.v_data_final = QDate(2025, 3, 31);
        w.v_arquivo = dir.filePath(nome);
        w.v_uf_empresa = QStringLiteral("SP");
        w.abreArquivo = [](const QString&) {};
        w.FormShow();
        dialogs::RecordingService dialogs;
        w.ExecutaEventoVisualizaFilho();
        EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("Processamento Concluído!"))) << dialogs.texts().join(u'\n').toStdString();
        return linesOf(w.v_arquivo);
    }

    PGconn* host = nullptr;
    QTemporaryDir dir;
    std::function<void(report::Report&, QWidget*)> anterior = efd::visualizaInconsistencias;
};

TEST_F(Textos, NoNameOrDescriptionBreaksALineAndTheReportListsThem)
{
    std::vector<ReportRow> antes;
    const QList<QByteArray> limpo = efd(QStringLiteral("EFD-limpo.txt"), &antes);
    const QList<QByteArray> limpoSintegra = sintegra(QStringLiteral("Sintegra-limpo.txt"));
    ASSERT_GT(limpo.size(), 100);
    fiscaltest::adminExec(QString::fromUtf8(kHostil));

    std::vector<ReportRow> relatorio;
    const QList<QByteArray> hostil = efd(QStringLiteral("EFD-hostil.txt"), &relatorio);
    ASSERT_EQ(hostil.size(), limpo.size()) << "a line break inside a value split a line";
    QMap<QByteArray, int> alteradas; // changed lines per record type
    QSet<qint64> linhasAlteradas;
    for (qsizetype i = 0; i < hostil.size(); ++i) {
        const QByteArray& h = hostil[i];
        SCOPED_TRACE(h.toStdString());
        EXPECT_EQ(h.count('\r'), i + 1 < hostil.size() ? 1 : 0) << "a CR inside the line";
        EXPECT_EQ(h.count('|'), limpo[i].count('|')) << "line " << i + 1 << " lost its field count";
        EXPECT_EQ(h.split('|').value(1), limpo[i].split('|').value(1));
        if (h != limpo[i]) {
            alteradas[h.split('|').value(1)]++;
            linhasAlteradas << i + 1;
        }
    }
    EXPECT_GT(alteradas.value("0150"), 0);
    EXPECT_GT(alteradas.value("0200"), 0);
    EXPECT_GT(alteradas.value("0000"), 0);
    // Every changed line is in the report, under the new section, with its record and text
    // (and so are the lines whose demo texts needed a change already).
    ASSERT_GT(relatorio.size(), antes.size());
    for (const ReportRow& r : antes)
        if (r.secao.startsWith(QStringLiteral("Textos alterados")))
            linhasAlteradas << r.codigo.toLongLong();
    QSet<qint64> listadas;
    for (const ReportRow& r : relatorio) {
        if (!r.secao.startsWith(QStringLiteral("Textos alterados")))
            continue;
        listadas << r.codigo.toLongLong();
        const QByteArray reg = hostil.value(r.codigo.toLongLong() - 1).split('|').value(1);
        EXPECT_TRUE(r.detalhe.startsWith(QStringLiteral("Registro ") + QString::fromLatin1(reg))) << r.detalhe.toStdString();
        EXPECT_FALSE(r.nome.contains(u'\n') || r.nome.contains(u'\r'));
        EXPECT_FALSE(r.uf.isEmpty());
    }
    EXPECT_EQ(listadas, linhasAlteradas);
    const auto participante = std::find_if(relatorio.begin(), relatorio.end(), [](const ReportRow& r) {
        return r.detalhe.startsWith(QStringLiteral("Registro 0150, campo 03"));
    });
    ASSERT_NE(participante, relatorio.end());
    EXPECT_TRUE(participante->nome.contains(QStringLiteral("|Pipe  Dentro Ltda")));
    EXPECT_TRUE(participante->nome.contains(QStringLiteral("東京😀 Łódź"))) << "the report shows the text as stored";
    EXPECT_EQ(participante->uf, QStringLiteral("| Controle Acento ?"));

    // The positional file: the same records, each of its layout's 126 characters.
    const QList<QByteArray> posicional = sintegra(QStringLiteral("Sintegra-hostil.txt"));
    ASSERT_EQ(posicional.size(), limpoSintegra.size());
    int mudadas = 0;
    for (qsizetype i = 0; i < posicional.size(); ++i) {
        SCOPED_TRACE(posicional[i].toStdString());
        EXPECT_EQ(posicional[i].size(), limpoSintegra[i].size());
        EXPECT_EQ(posicional[i].chopped(posicional[i].endsWith('\r') ? 1 : 0).size(), 126);
        mudadas += posicional[i] != limpoSintegra[i];
    }
    EXPECT_GT(mudadas, 0) << "the fixture reaches the Sintegra file";
}

} // namespace
