// Block D: transport (D100 family) and communication (D500 family) documents.
#include "efd/engine/BlocosComuns.h"
#include "efd/layouts010/Run010.h"

#include <initializer_list>

namespace efd {

namespace {

// The records under the current D100 document, chosen by its model.
void complementosD100(Run010& run, db::Query& d100)
{
    const QVariant id = d100[QStringLiteral("id_nota_fiscal")].value();
    const QVariantMap nota{{QStringLiteral("id_nota_fiscal"), id}};
    const QString modelo = d100[QStringLiteral("cod_mod")].asString();
    run.filhos(QStringLiteral("Q_RegistroD101"), 4, nota);
    complementosD110aD162(run, nota, modelo, umDe(modelo, {"07", "57"}));
    if (umDe(modelo, {"07", "08", "8B", "09", "10", "11", "26", "27", "57"}))
        run.filhos(QStringLiteral("Q_RegistroD190"), 9, nota);
    if (run.leiaute() < 16) {
        run.filhos(QStringLiteral("Q_RegistroD195"), 3, {{QStringLiteral("ID_NOTA_FISCAL"), id}});
        return;
    }
    // 016: under each observation line, the note's ICMS adjustments.
    db::Query& d195 = run.open(QStringLiteral("Q_RegistroD195"), {{QStringLiteral("ID_NOTA_FISCAL"), id}});
    for (d195.first(); !d195.eof(); d195.next()) {
        run.file().writeRow(d195, 3, QStringLiteral("D195"));
        run.filhos(QStringLiteral("Q_RegistroD197"), 8,
               {{QStringLiteral("ID_NOTA_FISCAL"), d195[QStringLiteral("ID_NOTA_FISCAL")].asFloat()}});
    }
}

} // namespace

void blocoD010(Run010& run)
{
    EfdFile& f = run.file();
    db::Query& d100 = run.open(QStringLiteral("Q_RegistroD100"));
    db::Query& d500 = run.open(QStringLiteral("Q_RegistroD500"));
    run.writeOpener(QStringLiteral("Q_RegistroD001"), QStringLiteral("D001"), !d100.isEmpty() || !d500.isEmpty());

    // Without transport documents none of the D100 family's counts is stored.
    if (!d100.isEmpty()) {
        f.writeGroup(d100, run.leiaute() >= 12 ? 25 : 23, QStringLiteral("D100"),
                     [&run, &d100] { complementosD100(run, d100); });
        for (const char* code : {"D101", "D110", "D120", "D130", "D160", "D162", "D190", "D195"})
            f.storeCount(QString::fromLatin1(code));
        if (run.leiaute() >= 16)
            f.storeCount(QStringLiteral("D197"));
    }
    run.fecha({"D001", "D100", "D101", "D110", "D120", "D130", "D160", "D162", "D190", "D195"});
    if (run.leiaute() >= 16)
        run.fecha({"D197"});

    blocoD500Comum(run, d500);

    f.closeBlock(QStringLiteral("D990"));
}

} // namespace efd
