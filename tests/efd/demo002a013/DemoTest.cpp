// Every demo period through every layout from 002 to 013: a run either refuses the period with
// its message or writes the whole file, each block closed by its line count and block 9 listing
// every record type with its number of lines.
#include "DataModule.h"
#include "SqlCatalog.h"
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
#include <QLocale>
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


// The March periods of company 24 in the first three layouts: block E declares the ST that the
// period's window shows for PR (its ICMS ST summary), withheld and due, with the obligation the
// period stores (code 999, revenue 1016, due on the 9th of April); from layout 004 on E250 ends
// with the month of reference.
TEST_F(Demo002a013, BlocoEDeclaraOStQueAJanelaMostra)
{
    struct Caso {
        int id;
        int leiaute;
        const char* retido;
        const char* vencimento;
        const char* mes;
    };
    const Caso casos[] = {{2401, 2, "125,57", "09042009", nullptr},
                          {2402, 3, "79,80", "09042010", nullptr},
                          {2403, 4, "80,97", "09042011", "032011"}};
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        db::Query janela(fiscal::database(), fiscal::sqlText(QStringLiteral("apportionment/Q_ResumoIcmsST.sql")));
        janela.paramByName(QStringLiteral("p_id_apuracao_icms")).setAsInteger(c.id);
        janela.open();
        ASSERT_EQ(janela.recordCount(), 1);
        EXPECT_EQ(janela.fieldByName(QStringLiteral("uf")).asString(), QStringLiteral("PR"));
        const QString retido = br.toString(janela.fieldByName(QStringLiteral("valor_imposto_icms_debito")).asFloat(), 'f', 2);
        const QString devido = br.toString(janela.fieldByName(QStringLiteral("imposto_recolher_icms")).asFloat(), 'f', 2);
        EXPECT_EQ(retido, QString::fromLatin1(c.retido));
        EXPECT_EQ(devido, QString::fromLatin1(c.retido));

        db::Query q(fiscal::database(), QStringLiteral("select codigo_empresa, data_inicial, data_final "
                                                       "from tresk_fis.apuracao_icms where id_apuracao_icms = :id"));
        q.paramByName(QStringLiteral("id")).setAsInteger(c.id);
        q.open();
        const Periodo p{c.id, static_cast<int>(q.field(0).asInteger()), q.field(1).asDate(), q.field(2).asDate()};
        dialogs::RecordingService dialogs;
        const QString path = dir.filePath(QStringLiteral("ST-%1.txt").arg(c.id));
        ASSERT_TRUE(gera(c.leiaute, p, path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        const QString ini = p.inicio.toString(QStringLiteral("ddMMyyyy"));
        const QString fim = p.fim.toString(QStringLiteral("ddMMyyyy"));
        QStringList e250 = {QStringLiteral("E250"), QStringLiteral("999"), devido, QString::fromLatin1(c.vencimento),
                            QStringLiteral("1016"), QString(), QString(), QString(), QString()};
        if (c.mes)
            e250 << QString::fromLatin1(c.mes);
        const QStringList esperadas = {
            QStringLiteral("|E200|PR|%1|%2|").arg(ini, fim),
            QStringLiteral("|E210|1|0,00|0,00|0,00|0,00|0,00|%1|0,00|0,00|%1|0,00|%2|0,00|0,00|").arg(retido, devido),
            u'|' + e250.join(u'|') + u'|'};
        const qsizetype e200 = linhas.indexOf(esperadas[0]);
        ASSERT_GE(e200, 0) << linhas.filter(QStringLiteral("|E2")).join(u'\n').toStdString();
        EXPECT_EQ(linhas.mid(e200, 3), esperadas);
        EXPECT_EQ(linhas.filter(QStringLiteral("|9900|E250|")), QStringList{QStringLiteral("|9900|E250|1|")});
    }
}

} // namespace
