// Block G: CIAP asset credits. Q_RegistroG110 was opened in block 0 and is still open here.
#include "efd/layouts005/Run005.h"
#include "efd/engine/Consultas.h"

namespace efd {

namespace {

QString campo(db::Query& q, const char* column)
{
    return q[QString::fromLatin1(column)].asString();
}

} // namespace

void blocoG005(Run005& run)
{
    db::Query& g110 = run.principal(kG110);
    run.temRegistroG110 = !g110.isEmpty();

    EfdFile& file = run.file();
    run.writeOpener(QStringLiteral("Q_RegistroG001"), QStringLiteral("G001"), run.temRegistroG110);

    for (g110.first(); !g110.eof(); g110.next()) {
        db::Query& g125 = run.open(QStringLiteral("Q_RegistroG125"));
        // The query's SALDO_IN_ICMS is a marker: the opening balance is the one every movement
        // line carries, empty when there is none.
        QString saldoIn;
        g125.first();
        if (!g125.eof())
            saldoIn = campo(g125, "saldo_in_icms");
        file.writeAssembled(QStringLiteral("G110"),
                            {campo(g110, "reg"), campo(g110, "dt_ini"), campo(g110, "dt_fin"), saldoIn,
                             campo(g110, "som_parc"), campo(g110, "vl_trib_exp"), campo(g110, "vl_total"),
                             campo(g110, "ind_per_sai"), campo(g110, "icms_aprop"), campo(g110, "som_icms_oc")});

        for (g125.first(); !g125.eof(); g125.next()) {
            file.writeRow(g125, 10, QStringLiteral("G125"));
            db::Query& g130 = run.open(QStringLiteral("Q_RegistroG130"),
                                       {{QStringLiteral("TIPO_MOV"), campo(g125, "tipo_mov")},
                                        {QStringLiteral("ID_BEM"), g125[QStringLiteral("id_bem")].value()}});
            for (g130.first(); !g130.eof(); g130.next()) {
                file.writeRow(g130, 8, QStringLiteral("G130"));
                QVariantMap documento{{QStringLiteral("ID_NOTA_FISCAL"), g130[QStringLiteral("id_nota_fiscal")].value()}};
                if (run.leiaute() >= 7)
                    documento.insert(QStringLiteral("ID_ITEM_NOTA"), g130[QStringLiteral("id_item_nota")].value());
                db::Query& g140 = run.open(QStringLiteral("Q_RegistroG140"), documento);
                for (g140.first(); !g140.eof(); g140.next())
                    file.writeRow(g140, 3, QStringLiteral("G140"));
            }
        }
    }

    for (const char* code : {"G110", "G125", "G130", "G140"})
        run.guardaContagem(QString::fromLatin1(code));
    file.closeBlock(QStringLiteral("G990"));
    for (const char* q : {"Q_RegistroG001", "Q_RegistroG110", "Q_RegistroG125", "Q_RegistroG130", "Q_RegistroG140"})
        run.query(QString::fromLatin1(q)).close();
}

} // namespace efd
