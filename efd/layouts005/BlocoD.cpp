// Block D: transport (D100 family) and communication (D500 family) documents.
#include "efd/engine/BlocosComuns.h"
#include "efd/layouts005/Run005.h"

#include <initializer_list>

namespace efd {

namespace {

// The records under the current D100 document, chosen by its model. A voided number has no
// document id: its children are asked for id 0 and find nothing.
void complementosD100(Run005& run, db::Query& d100)
{
    const db::Field& idField = d100[QStringLiteral("id_nota_fiscal")];
    const QVariant id = idField.isNull() ? QVariant(0) : idField.value();
    const QVariantMap nota{{QStringLiteral("id_nota_fiscal"), id}};
    const QString modelo = d100[QStringLiteral("cod_mod")].asString();
    complementosD110aD162(run, nota, modelo, modelo == QLatin1String("07"));
    if (umDe(modelo, {"07", "08", "8B", "09", "10", "11", "26", "27", "57"}))
        run.filhos(QStringLiteral("Q_RegistroD190"), 9, nota);
    run.filhos(QStringLiteral("Q_RegistroD195"), 3, nota);
}

} // namespace

void blocoD005(Run005& run)
{
    EfdFile& f = run.file();
    db::Query& d100 = run.open(QStringLiteral("Q_RegistroD100"));
    db::Query& d500 = run.open(QStringLiteral("Q_RegistroD500"));
    run.writeOpener(QStringLiteral("Q_RegistroD001"), QStringLiteral("D001"), !d100.isEmpty() || !d500.isEmpty());

    // Without transport documents none of the D100 family's counts is stored.
    if (!d100.isEmpty()) {
        f.writeGroup(d100, 23, QStringLiteral("D100"), [&run, &d100] { complementosD100(run, d100); });
        for (const char* code : {"D110", "D120", "D130", "D160", "D162", "D190", "D195"})
            f.storeCount(QString::fromLatin1(code));
    }
    run.fecha({"D001", "D100", "D110", "D120", "D130", "D160", "D162", "D190", "D195"});

    blocoD500Comum(run, d500);

    f.closeBlock(QStringLiteral("D990"));
}

} // namespace efd
