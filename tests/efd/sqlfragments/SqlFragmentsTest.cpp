// The embedded queries are their final text: no include line is left in any query a layout
// reads, and the folders the build looks in for a query's fragments are the folders its
// generator reads, in the same order.
#include "QueryText.h"
#include "SqlCatalog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString folderName(int leiaute) { return QStringLiteral("%1").arg(leiaute, 3, 10, QLatin1Char('0')); }

// The folder and the folders named one after another by DERIVES_FROM, as the build reads them.
QStringList derivesFrom(const QString& folder)
{
    QStringList chain;
    for (QString f = folder; !f.isEmpty() && !chain.contains(f);) {
        chain << f;
        QFile base(QStringLiteral(FISCAL_SOURCE_DIR "/") + f + QStringLiteral("/DERIVES_FROM"));
        f = base.open(QIODevice::ReadOnly) ? QString::fromUtf8(base.readAll()).trimmed() : QString();
    }
    return chain;
}

TEST(SqlFragments, NenhumaInclusaoFicaNoTextoFinal)
{
    static const QRegularExpression include(QStringLiteral("^[ \\t]*--#include"),
                                            QRegularExpression::MultilineOption);
    fiscal::sqlExists(QString()); // registers the resources
    int consultas = 0;
    for (int leiaute = 2; leiaute <= 21; ++leiaute) {
        const QStringList pastas = efdtest::pastasDoLeiaute(leiaute);
        ASSERT_FALSE(pastas.isEmpty()) << leiaute;
        QSet<QString> nomes;
        for (const QString& p : pastas)
            for (const QString& f : QDir(QStringLiteral(":/sql/") + p).entryList({QStringLiteral("*.sql")}, QDir::Files))
                nomes.insert(f.chopped(4));
        for (const QString& nome : nomes) {
            const QString texto = fiscal::sqlFromLayers(pastas, nome);
            EXPECT_FALSE(texto.contains(include)) << folderName(leiaute).toStdString() << ' ' << nome.toStdString();
            EXPECT_FALSE(nome.endsWith(QLatin1String(".frag"))) << nome.toStdString();
            ++consultas;
        }
    }
    EXPECT_GT(consultas, 1000);
}

TEST(SqlFragments, AsPastasDosFragmentosSaoAsDoLeiaute)
{
    for (int leiaute = 2; leiaute <= 13; ++leiaute) {
        SCOPED_TRACE(folderName(leiaute).toStdString());
        const QStringList pastas = efdtest::pastasDoLeiaute(leiaute);
        EXPECT_EQ(derivesFrom(pastas.first()), pastas);
    }
}

TEST(SqlFragments, AsPastasDosFragmentosSaoAsDoLeiaute017a021)
{
    for (int leiaute = 17; leiaute <= 21; ++leiaute) {
        SCOPED_TRACE(folderName(leiaute).toStdString());
        const QStringList pastas = efdtest::pastasDoLeiaute(leiaute);
        EXPECT_EQ(derivesFrom(pastas.first()), pastas);
    }
}

TEST(SqlFragments, AsPastasDosFragmentosSaoAsDoLeiaute014a016)
{
    for (int leiaute = 14; leiaute <= 16; ++leiaute) {
        SCOPED_TRACE(folderName(leiaute).toStdString());
        const QStringList pastas = efdtest::pastasDoLeiaute(leiaute);
        EXPECT_EQ(derivesFrom(pastas.first()), pastas);
    }
}

} // namespace
