// Every demo period through every layout from 002 to 013: a run either refuses the period with
// its message or writes the whole file, each block closed by its line count and block 9 listing
// every record type with its number of lines.
#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/first/Run002.h"
#include "efd/first/Run004.h"
#include "efd/layouts005/Run005.h"
#include "efd/layouts010/Run010.h"

#include "../ItensDeclarados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

struct Periodo {
    int id;
    int empresa;
    QDate inicio, fim;
};

QString code(const QString& l) { return l.section(u'|', 1, 1); }

// The block closers, 9900, 9990 and 9999 against the lines themselves.
void confereMoldura(const QStringList& file)
{
    ASSERT_GE(file.size(), 4);
    QHash<QString, int> linhas;
    for (const QString& l : file) {
        EXPECT_TRUE(l.startsWith(u'|') && l.endsWith(u'|')) << l.toStdString();
        ++linhas[code(l)];
    }
    QHash<QString, int> declaradas;
    int bloco9 = 0;
    int inicio = 0;
    for (int i = 0; i < file.size(); ++i) {
        const QString c = code(file[i]);
        if (c.startsWith(u'9'))
            ++bloco9;
        if (c == QLatin1String("9900"))
            declaradas.insert(file[i].section(u'|', 2, 2), file[i].section(u'|', 3, 3).toInt());
        if (c == QLatin1String("0000") || (c.endsWith(QLatin1String("001")) && c != QLatin1String("0001")))
            inicio = i;
        if (c.endsWith(QLatin1String("990")) && c != QLatin1String("9990")) {
            EXPECT_EQ(file[i].section(u'|', 2, 2).toInt(), i - inicio + 1) << file[i].toStdString();
        }
    }
    EXPECT_EQ(declaradas.size(), linhas.size());
    for (auto it = linhas.constBegin(); it != linhas.constEnd(); ++it)
        EXPECT_EQ(declaradas.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(code(file.first()), QStringLiteral("0000"));
    EXPECT_EQ(file.at(file.size() - 2), QStringLiteral("|9990|%1|").arg(bloco9));
    EXPECT_EQ(file.last(), QStringLiteral("|9999|%1|").arg(file.size()));
}

class Demo002a013 : public ::testing::Test {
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

    // One run of the layout over the period; false when the run refused it.
    bool gera(int leiaute, const Periodo& p, const QString& path)
    {
        db::Connection& c = fiscal::database();
        // The first generation files the current company, as the period window leaves it.
        c.exec(QStringLiteral("call pkg_tresk.set_empresa(:e)"), {{QStringLiteral("e"), p.empresa}});
        try {
            if (leiaute <= 4) {
                const QStringList empresas{QString::number(p.empresa)};
                if (leiaute == 4) {
                    efd::Opcoes004 o;
                    o.empresas = empresas;
                    o.dataInicial = p.inicio;
                    o.dataFinal = p.fim;
                    o.dataBase = p.fim;
                    o.caminhoArquivo = path;
                    efd::Run004(c, o).execute();
                } else {
                    efd::Opcoes002 o;
                    o.leiaute = leiaute;
                    o.empresas = empresas;
                    o.dataInicial = p.inicio;
                    o.dataFinal = p.fim;
                    o.dataBase = p.fim;
                    o.caminhoArquivo = path;
                    efd::Run002(c, o).execute();
                }
            } else if (leiaute <= 9) {
                efd::Opcoes005 o;
                o.leiaute = leiaute;
                efd::Run005(c, p.empresa, p.id, p.inicio, p.fim, path, o).execute();
            } else {
                efd::Opcoes010 o;
                o.leiaute = leiaute;
                efd::Run010(c, p.empresa, p.id, p.inicio, p.fim, path, o).execute();
            }
        } catch (const db::Abort&) {
            return false;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return false;
        }
        return true;
    }

    PGconn* host = nullptr;
    QTemporaryDir dir;
};

TEST_F(Demo002a013, CadaPeriodoEmCadaLeiaute)
{
    QList<Periodo> periodos;
    {
        db::Query q(fiscal::database(), QStringLiteral("select id_apuracao_icms, codigo_empresa, data_inicial, data_final "
                                                       "from tresk_fis.apuracao_icms where tipo = 'P' order by 1"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            periodos << Periodo{static_cast<int>(q.field(0).asInteger()), static_cast<int>(q.field(1).asInteger()),
                                q.field(2).asDate(), q.field(3).asDate()};
    }
    ASSERT_FALSE(periodos.isEmpty());
    int arquivos = 0;
    for (const Periodo& p : periodos)
        for (int leiaute = 2; leiaute <= 13; ++leiaute) {
            SCOPED_TRACE(QStringLiteral("período %1, leiaute %2").arg(p.id).arg(leiaute).toStdString());
            dialogs::RecordingService dialogs;
            const QString path = dir.filePath(QStringLiteral("EFD-%1-%2.txt").arg(p.id).arg(leiaute));
            if (!gera(leiaute, p, path)) {
                EXPECT_FALSE(QFile::exists(path));
                EXPECT_EQ(dialogs.texts().size(), 1);
                continue;
            }
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            EXPECT_TRUE(bytes.endsWith("\r\n"));
            EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
            QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
            linhas.removeLast();
            EXPECT_EQ(linhas.value(0).section(u'|', 2, 2), QStringLiteral("%1").arg(leiaute, 3, 10, QLatin1Char('0')));
            confereMoldura(linhas);
            // The demo's CIAP assets were bought without a product: G140 names them by their material.
            EXPECT_EQ(efdtest::itensG140SemRegistro0200(linhas).join(u' ').toStdString(), "") << "G140 items without 0200";
            // FISCAL_DEMO_OUT keeps every file, so that their checksums can be compared across changes.
            if (const QString keep = qEnvironmentVariable("FISCAL_DEMO_OUT"); !keep.isEmpty())
                QFile::copy(path, QDir(keep).filePath(QFileInfo(path).fileName()));

            ++arquivos;
        }
    EXPECT_GE(arquivos, periodos.size());
}

} // namespace
