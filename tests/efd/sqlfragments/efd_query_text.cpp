// Prints a query as a layout's generator runs it, its fragments in place:
//   efd_query_text LAYOUT QUERY      e.g. efd_query_text 012 Q_Registro0200
#include "QueryText.h"
#include "SqlCatalog.h"

#include <QTextStream>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    const int leiaute = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    const QStringList pastas = efdtest::pastasDoLeiaute(leiaute);
    if (pastas.isEmpty()) {
        err << "usage: efd_query_text LAYOUT QUERY (LAYOUT 002 to 019, QUERY e.g. Q_Registro0200)\n";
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
