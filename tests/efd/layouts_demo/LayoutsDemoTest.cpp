// The EFD layouts over every month of the demo companies: the stored periods and
// one period per company and month with documents, made as the period list makes them (the
// options of the company's previous period). No run may stop, and each file keeps its block
// counts, its 9900 lines and the equation of records E110 and E116.
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "efd/current/Run019.h"
#include "efd/layouts010/Run010.h"

#include "../ItensDeclarados.h"
#include "../validacao/Validador.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

QStringList fieldsOf(const QString& l) { return l.mid(1, l.size() - 2).split(u'|'); }

QStringList linesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// An amount of the file ("1234,56") in cents.
qint64 centavos(const QString& v)
{
    const QStringList p = v.split(u',');
    const qint64 inteiro = p.value(0).toLongLong();
    const qint64 fracao = p.size() > 1 ? p[1].leftJustified(2, u'0').left(2).toLongLong() : 0;
    return inteiro * 100 + (v.startsWith(u'-') ? -fracao : fracao);
}

// Block framing, block 9 and the E110/E116 equation recounted from the file itself.
void expectArquivoConsistente(const QStringList& lines)
{
    ASSERT_GT(lines.size(), 10);
    QMap<QString, int> perType;
    QMap<QString, int> declared;
    int blockStart = -1;
    qint64 recolherMaisEspeciais = 0, obrigacoes = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList f = fieldsOf(lines[i]);
        const QString reg = f.value(0);
        ++perType[reg];
        if (reg == QLatin1String("0000") || (reg.mid(1) == QLatin1String("001") && reg != QLatin1String("0001")))
            blockStart = i;
        if (reg.endsWith(QLatin1String("990")) && reg != QLatin1String("9990")) {
            ASSERT_GE(blockStart, 0) << reg.toStdString();
            EXPECT_EQ(f.value(1).toInt(), i - blockStart + 1) << reg.toStdString();
        }
        if (reg == QLatin1String("9900"))
            declared[f.value(1)] = f.value(2).toInt();
        if (reg == QLatin1String("E110"))
            recolherMaisEspeciais += centavos(f.value(12)) + centavos(f.value(14));
        if (reg == QLatin1String("E116"))
            obrigacoes += centavos(f.value(2));
    }
    // Every code a record names (unit, item, participant, nature...) is declared, as the official
    // validator asks; its other checks depend on the run's inconsistency report, which the
    // validation tests read.
    static const validacao::Registros registros = validacao::carregaRegistros(QStringLiteral(REGISTROS_EFD));
    ASSERT_FALSE(registros.isEmpty());
    for (const validacao::Falta& falta : validacao::confere(lines, registros))
        if (falta.tipo == validacao::Falta::SemDeclaracao)
            ADD_FAILURE() << validacao::descreve(falta).toStdString();
    EXPECT_EQ(declared, perType);
    EXPECT_EQ(fieldsOf(lines.last()), (QStringList{"9999", QString::number(lines.size())}));
    EXPECT_EQ(perType.value(QStringLiteral("E110")), 1);
    EXPECT_EQ(recolherMaisEspeciais, obrigacoes) << "VL_ICMS_RECOLHER + DEB_ESP against the E116 lines";
}

struct Periodo {
    int id;
    int empresa;
    QDate inicio;
    QDate fim;
};

class LayoutsDemoTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        // A company of a group files for the group (companies 1 and 2 share their CNPJ and
        // state registration): the months with exit documents of each company.
        QFile meses(QStringLiteral(MESES_DEMO));
        ASSERT_TRUE(meses.open(QIODevice::ReadOnly));
        fiscaltest::adminExec(QString::fromUtf8(meses.readAll()));
        // The direct export EXP-2505/01 of May 2025 also has a purchase registered for its
        // container, from the accountant's office 150, which no document of the month names.
        fiscaltest::adminExec(QStringLiteral(
            "update tresk_ven.container set codigo_fornecedor_ind = 150 where id_container = 8501;"
            "insert into tresk_ven.container_export_indireta (id_container, sequencial_nota_entrada) "
            "values (8501, 1000001)"));
    }
    void SetUp() override { FISCAL_REQUIRE_DB(); }
};

TEST_P(LayoutsDemoTest, WritesEveryDemoMonth)
{
    const int leiaute = GetParam();
    auto conn = TestDatabase::instance().connect();
    std::vector<Periodo> periodos;
    {
        db::Query q(*conn, QStringLiteral("select id_apuracao_icms, codigo_empresa, data_inicial, data_final "
                                          "from tresk_fis.apuracao_icms where tipo = 'P' order by 1"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            periodos.push_back({static_cast<int>(q[QStringLiteral("id_apuracao_icms")].asInteger()),
                                static_cast<int>(q[QStringLiteral("codigo_empresa")].asInteger()),
                                q[QStringLiteral("data_inicial")].asDate(), q[QStringLiteral("data_final")].asDate()});
    }
    ASSERT_GT(periodos.size(), 40u);

    QTemporaryDir dir;
    for (const Periodo& p : periodos) {
        SCOPED_TRACE(testing::Message() << "period " << p.id << " of company " << p.empresa << " from "
                                        << p.inicio.toString(Qt::ISODate).toStdString());
        const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(p.id));
        try {
            if (leiaute == 16) {
                efd::Opcoes010 o;
                o.leiaute = 16;
                efd::Run010(*conn, p.empresa, p.id, p.inicio, p.fim, path, o).execute();
            } else {
                efd::Opcoes019 o;
                o.leiaute = leiaute;
                efd::Run019(*conn, p.empresa, p.id, p.inicio, p.fim, path, o).execute();
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            if (conn->inTransaction())
                conn->rollback();
            continue;
        }
        // FISCAL_DEMO_OUT keeps every file, so that their checksums can be compared across changes.
        if (const QString keep = qEnvironmentVariable("FISCAL_DEMO_OUT"); !keep.isEmpty())
            QFile::copy(path, QDir(keep).filePath(QStringLiteral("EFD-L%1-%2.txt").arg(leiaute, 3, 10, QChar(u'0')).arg(p.id)));
        const QStringList lines = linesOf(path);
        expectArquivoConsistente(lines);
        EXPECT_EQ(efdtest::itensG140SemRegistro0200(lines).join(u' ').toStdString(), "") << "G140 items without 0200";
        // The windows of layouts 019 and 018 write the layout in force at the period's start.
        int escrito = leiaute;
        if (leiaute == 19 && p.inicio.year() < 2025)
            escrito = 18;
        if (leiaute == 18 && p.inicio.year() < 2024)
            escrito = 17;
        if (!lines.isEmpty()) {
            EXPECT_EQ(fieldsOf(lines.first()).value(1), QStringLiteral("%1").arg(escrito, 3, 10, QChar(u'0')));
        }
    }
}

// The purchases registered for a direct export's container: layout 014 lists their supplier in
// record 0150 (its 1110 pre-pass reads every declaration), the other layouts only the suppliers
// of indirect exports; no layout writes 1110 lines for a direct export.
TEST_P(LayoutsDemoTest, SupplierOfADirectExportsPurchase)
{
    const int leiaute = GetParam();
    auto conn = TestDatabase::instance().connect();
    const int periodo = conn->selectValue(QStringLiteral("select id_apuracao_icms from tresk_fis.apuracao_icms "
                                                         "where codigo_empresa = 1 and data_inicial = date '2025-05-01'"))
                            .toInt();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EFD.txt"));
    if (leiaute == 16) {
        efd::Opcoes010 o;
        o.leiaute = 16;
        efd::Run010(*conn, 1, periodo, QDate(2025, 5, 1), QDate(2025, 5, 31), path, o).execute();
    } else {
        efd::Opcoes019 o;
        o.leiaute = leiaute;
        efd::Run019(*conn, 1, periodo, QDate(2025, 5, 1), QDate(2025, 5, 31), path, o).execute();
    }
    const QStringList lines = linesOf(path);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^\\|0150\\|150\\|"))).size(), leiaute == 14 ? 1 : 0);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^\\|1110\\|150\\|"))).size(), 0);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^\\|1110\\|108\\|"))).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Leiautes, LayoutsDemoTest, ::testing::Values(14, 15, 16, 17, 18, 19),
                         [](const testing::TestParamInfo<int>& i) { return "L0" + std::to_string(i.param); });

} // namespace
