// Every declaration over every demo period: Sintegra (its file kinds and options), the GIA forms
// (Nova GIA, MS and MT, base and 02.10), DIME, DMA, DIEF and PGVAT. A run either writes its file
// or stops with what it said; none may end in an unexpected error. With FISCAL_DEMO_OUT set,
// every file written and every message shown is kept there, so that checksums.sh can show a
// change leaving every byte as it was (DIME's generation time fixed, the Nova GIA's masked; the
// MT document carries the day of the run).

#include "DataModule.h"
#include "Startup.h"
#include "ModuloConectado.h"
#include "TestDatabase.h"
#include "db/Error.h"
#include "db/Query.h"
#include "declarations/dime/ExportacaoDIME.h"
#include "declarations/dma/ExportacaoDMA.h"
#include "declarations/gia/ExportacaoNovaGIA.h"
#include "declarations/gia/GeradorGIA.h"
#include "declarations/pgvat/ExportacaoPGVAT.h"
#include "declarations/sintegra/ExportacaoSintegra.h"
#include "dialogs/Dialogs.h"

#include "../GeraDief.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using fiscaltest::TestDatabase;

struct Periodo {
    int id;
    int empresa;
    QDate inicio, fim;
    QString uf;
};

class DemoDeclaracoes : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        ASSERT_TRUE(m_dir.isValid());
        m_modulo.liga();
        m_keep = qEnvironmentVariable("FISCAL_DEMO_OUT");
    }

    // Runs `gera` in a folder of its own (side files have fixed names) and keeps what it wrote,
    // named after the run, with the messages shown and the error it ended in, if any.
    void roda(const QString& nome, const std::function<void(const QString& pasta)>& gera,
              std::vector<dialogs::Button> respostas = {})
    {
        SCOPED_TRACE(nome.toStdString());
        const QString pasta = m_dir.filePath(nome);
        ASSERT_TRUE(QDir().mkpath(pasta));
        QStringList relato;
        {
            dialogs::RecordingService dialogs;
            dialogs.answers = std::move(respostas);
            try {
                gera(pasta);
            } catch (const db::Abort&) {
                relato << QStringLiteral("(abort)");
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                relato << QStringLiteral("(error) ") + QString::fromUtf8(e.what());
            }
            relato = dialogs.texts() + relato;
        }
        const QStringList arquivos = QDir(pasta).entryList(QDir::Files, QDir::Name);
        m_arquivos += int(arquivos.size());
        if (m_keep.isEmpty())
            return;
        for (const QString& a : arquivos) {
            QFile de(QDir(pasta).filePath(a));
            QFile para(QDir(m_keep).filePath(nome + QLatin1Char('-') + a));
            ASSERT_TRUE(de.open(QIODevice::ReadOnly) && para.open(QIODevice::WriteOnly));
            QByteArray bytes = de.readAll();
            // The Nova GIA's record 01 carries the time of the run (HHMMSS after the date).
            if (nome.contains(QLatin1String("NOVAGIA")) && bytes.startsWith("01") && bytes.size() >= 18)
                bytes.replace(12, 6, "000000");
            para.write(bytes);
        }
        if (!relato.isEmpty()) {
            QFile f(QDir(m_keep).filePath(nome + QStringLiteral(".messages")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(relato.join(u'\n').toUtf8() + '\n');
        }
    }

    static QList<Periodo> periodos()
    {
        db::Query q(fiscal::database(),
                    QStringLiteral("select a.id_apuracao_icms, a.codigo_empresa, a.data_inicial, a.data_final, e.uf "
                                   "from tresk_fis.apuracao_icms a "
                                   "join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa "
                                   "where a.codigo_empresa < 900 order by 1"));
        q.open();
        QList<Periodo> out;
        for (q.first(); !q.eof(); q.next())
            out << Periodo{int(q.field(0).asInteger()), int(q.field(1).asInteger()), q.field(2).asDate(),
                           q.field(3).asDate(), q.field(4).asString()};
        return out;
    }

    QTemporaryDir m_dir;
    QString m_keep;
    fiscaltest::ModuloConectado m_modulo;
    int m_arquivos = 0;
};

TEST_F(DemoDeclaracoes, EveryGeneratorOnEveryPeriod)
{
    const QList<Periodo> todos = periodos();
    ASSERT_FALSE(todos.isEmpty());
    using Forma = fiscal::GeradorGIA::Forma;
    const std::vector<std::pair<const char*, Forma>> formas = {{"NOVAGIA", Forma::NovaGIA}, {"MS", Forma::MS}, {"MT", Forma::MT}};
    for (const Periodo& p : todos) {
        const QString id = QString::number(p.id);
        // Sintegra: both sides with every record option, each side alone, and São Paulo's GRF.
        for (int lado : {2, 0, 1, 3}) {
            roda(QStringLiteral("SINTEGRA-%1-%2").arg(id).arg(lado), [&](const QString& pasta) {
                fiscal::TF_ExportacaoSintegra w;
                w.v_empresa = p.empresa;
                w.v_data_inicial = p.inicio;
                w.v_data_final = p.fim;
                w.v_arquivo = QDir(pasta).filePath(QStringLiteral("SINTEGRA.txt"));
                w.v_uf_empresa = p.uf;
                w.abreArquivo = [](const QString&) {};
                w.FormShow();
                w.CheckBox1->setChecked(true);
                w.CheckBox2->setChecked(true);
                if (lado == 3)
                    w.CheckBox3->setChecked(true);
                else
                    w.tpArquivo->button(lado)->setChecked(true);
                w.ExecutaEventoVisualizaFilho();
            });
        }
        for (const auto& [nome, forma] : formas)
            for (bool variante : {false, true})
                roda(QStringLiteral("GIA-%1-%2%3").arg(id, QLatin1String(nome), variante ? QStringLiteral("-0210") : QString()),
                     [&](const QString& pasta) {
                         const QStringList pastas = variante ? QStringList{QStringLiteral("declarations/gia/0210"),
                                                                           QStringLiteral("declarations/gia")}
                                                             : QStringList{QStringLiteral("declarations/gia")};
                         fiscal::GeradorGIA g(pastas, p.empresa, p.inicio, p.fim);
                         if (variante) {
                             g.setIdApuracao(p.id);
                             g.setRessarcimentoPorSubitem(true);
                         }
                         g.gera(forma, QDir(pasta).filePath(QStringLiteral("GIA.txt")), {});
                     });
        roda(QStringLiteral("DIME-%1").arg(id), [&](const QString& pasta) {
            fiscal::TF_ExportacaoDIME w(nullptr, p.empresa, p.id, p.inicio, p.fim, QDir(pasta).filePath(QStringLiteral("DIME.txt")));
            // Record 20 carries the generation time: fixed, so that runs can be compared.
            w.v_DataHoraGeracao = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
            w.B_VisualizaClick();
        });
        roda(QStringLiteral("DMA-%1").arg(id), [&](const QString& pasta) {
            fiscal::TF_ExportacaoDMA w(nullptr, p.empresa, p.id, p.inicio, p.fim, QDir(pasta).filePath(QStringLiteral("DMA.txt")));
            w.GerarArquivo();
        });
        roda(QStringLiteral("DIEF-%1").arg(id), [&](const QString& pasta) {
            declaracoestest::geraDief(p.id, p.empresa, QDir(pasta).filePath(QStringLiteral("DIEF.txt")));
        });
        // The inconsistency report is not opened.
        roda(
            QStringLiteral("PGVAT-%1").arg(id),
            [&](const QString& pasta) {
                fiscal::TF_ExportacaoPGVAT w(nullptr, p.empresa, p.id, p.inicio, p.fim,
                                             QDir(pasta).filePath(QStringLiteral("PGVAT.txt")));
                w.ExecutaEventoImprimeFilho();
            },
            {dialogs::No});
    }
    EXPECT_GT(m_arquivos, todos.size());
}

} // namespace
