// The whole file of the demo's company 1 for December 2024 (a closed period whose only
// movement is the credit balance carried forward), written by Run010 in layouts 013 and 011:
// blocks E, G, K and 1 in their places, E110 from the period's figures, and each block's
// closer and 9900 counts agreeing with its lines.
#include "Egk1Fixture.h"

#include "db/Query.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using egk1::line;
using egk1::registros;
using fiscaltest::TestDatabase;

QString dec2(const QString& numero)
{
    // The period's columns have two decimals already: only the separator changes.
    const QString t = numero.isEmpty() ? QStringLiteral("0.00") : numero;
    return QString::number(t.toDouble(), 'f', 2).replace(u'.', u',');
}

// The position of the first line of a record type, -1 when there is none.
int indice(const QStringList& linhas, const QString& registro)
{
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith(u'|' + registro + u'|'))
            return i;
    return -1;
}

TEST(ArquivoDemo010, BlocosEGK1NoArquivoInteiro)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    db::Query p(*conn, QStringLiteral("select valor_saida, estorno_credito, valor_entrada, estorno_debito, "
                                      "saldo_credor_periodo_anterior, saldo_devedor, deducao, imposto_recolher, "
                                      "saldo_credor_transportar from tresk_fis.apuracao_icms where id_apuracao_icms = 1"));
    p.open();
    ASSERT_FALSE(p.isEmpty());
    auto v = [&p](const char* c) { return dec2(p[QString::fromLatin1(c)].rawText()); };
    const QString e110 = line({"E110", v("valor_saida"), "0,00", "0,00", v("estorno_credito"), v("valor_entrada"), "0,00",
                               "0,00", v("estorno_debito"), v("saldo_credor_periodo_anterior"), v("saldo_devedor"),
                               v("deducao"), v("imposto_recolher"), v("saldo_credor_transportar"), "0,00"});

    for (int leiaute : {13, 11}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("efd.txt"));
        efd::Opcoes010 opcoes;
        opcoes.leiaute = leiaute;
        efd::Run010(*conn, 1, 1, QDate(2024, 12, 1), QDate(2024, 12, 31), path, opcoes).execute();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        linhas.removeLast();

        EXPECT_EQ(registros(linhas, {"E110"}), QStringList{e110}) << leiaute;
        // Blocks in the file's order, each closed by the count of its own lines.
        int anterior = -1;
        for (const QString& bloco : {QStringLiteral("E"), QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("K"), QStringLiteral("1")}) {
            const int abre = indice(linhas, bloco + QStringLiteral("001"));
            const int fecha = indice(linhas, bloco + QStringLiteral("990"));
            ASSERT_GE(abre, 0) << bloco.toStdString() << leiaute;
            ASSERT_GT(fecha, abre) << bloco.toStdString() << leiaute;
            EXPECT_GT(abre, anterior) << bloco.toStdString() << leiaute;
            anterior = fecha;
            EXPECT_EQ(linhas[fecha].split(u'|').value(2), QString::number(fecha - abre + 1)) << bloco.toStdString() << leiaute;
        }
        // Every record type of these blocks has its 9900 line with the number of its lines.
        QMap<QString, int> contados;
        for (const QString& l : linhas) {
            const QString reg = l.section(u'|', 1, 1);
            if (QStringLiteral("EGK1").contains(reg.left(1)) && reg.size() == 4)
                ++contados[reg];
        }
        for (auto it = contados.constBegin(); it != contados.constEnd(); ++it)
            EXPECT_EQ(registros(linhas, {"9900"}).filter(line({"9900", it.key(), QString::number(it.value())})).size(), 1)
                << it.key().toStdString() << " " << leiaute;
        EXPECT_EQ(linhas.last(), line({"9999", QString::number(linhas.size())})) << leiaute;
    }
}

} // namespace
