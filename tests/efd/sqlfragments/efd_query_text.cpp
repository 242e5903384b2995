// Prints a query as a layout's generator runs it, its fragments in place:
//   efd_query_text LAYOUT QUERY      e.g. efd_query_text 012 Q_Registro0200
//   efd_query_text --all FOLDER      every query of every layout, as FOLDER/LLL/QUERY.sql,
//                                    so that two trees can be compared with diff -r
#include "QueryText.h"
#include "SqlCatalog.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <cstdio>
#include <exception>

namespace {

int escreveTodas(const QString& destino)
{
    fiscal::sqlExists(QString()); // the embedded files are there to be listed
    for (int leiaute = 2; leiaute <= 21; ++leiaute) {
        const QStringList pastas = efdtest::pastasDoLeiaute(leiaute);
        QSet<QString> nomes;
        for (const QString& pasta : pastas)
            for (const QString& f :
                 QDir(QStringLiteral(":/sql/") + pasta).entryList({QStringLiteral("*.sql")}, QDir::Files))
                nomes.insert(f.chopped(4));
        const QString dir = destino + QStringLiteral("/%1").arg(leiaute, 3, 10, QLatin1Char('0'));
        if (!QDir().mkpath(dir))
            return 1;
        for (const QString& nome : std::as_const(nomes)) {
            QFile out(dir + QLatin1Char('/') + nome + QStringLiteral(".sql"));
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 1;
            out.write(fiscal::sqlFromLayers(pastas, nome).toUtf8());
            out.write("\n");
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    if (argc == 3 && QByteArray(argv[1]) == "--all") {
        try {
            return escreveTodas(QString::fromLocal8Bit(argv[2]));
        } catch (const std::exception& e) {
            err << e.what() << '\n';
            return 1;
        }
    }
    const int leiaute = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    const QStringList pastas = efdtest::pastasDoLeiaute(leiaute);
    if (pastas.isEmpty()) {
        err << "usage: efd_query_text LAYOUT QUERY (LAYOUT 002 to 019, QUERY e.g. Q_Registro0200)\n"
               "       efd_query_text --all FOLDER\n";
        return 2;
    }
    QString nome = QString::fromLocal8Bit(argv[2]);
    if (nome.endsWith(QLatin1String(".sql")))
        nome.chop(4);
    try {
        QTextStream(stdout) << fiscal::sqlFromLayers(pastas, nome) << '\n';
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
    return 0;
}
