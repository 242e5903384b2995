// Block G: CIAP asset credits.
#include "efd/current/Run019.h"
#include "efd/engine/Consultas.h"

namespace efd {

// Opens the CIAP summary of the period. Block 0 calls it before records 0300 (which need a
// G110 row); the query then stays open, at its row, until block G writes it.
void abreRegistroG110(Run019& run)
{
    db::Query& g110 = run.open(kG110);
    run.temRegistroG110 = !g110.isEmpty();
}

void blocoG(Run019& run)
{
    db::Query& g110 = run.query(kG110);
    if (!g110.active())
        abreRegistroG110(run);
    run.temRegistroG110 = !g110.isEmpty();

    EfdFile& file = run.file();
    run.writeOpener(QStringLiteral("Q_RegistroG001"), QStringLiteral("G001"), run.temRegistroG110);

    const QString dtIni = run.v_DataInicial.toString(QStringLiteral("ddMMyyyy"));
    const QString dtFin = run.v_DataFinal.toString(QStringLiteral("ddMMyyyy"));
    for (g110.first(); !g110.eof(); g110.next()) {
        db::Query& g125 = run.open(QStringLiteral("Q_RegistroG125"));
        // Fields 4 and 5 are the G125 sums as the query wrote them, empty without movements.
        QString saldoIn, somParc;
        if (!g125.isEmpty()) {
            g125.first();
            saldoIn = g125[QStringLiteral("saldo_in_icms")].asString();
            somParc = g125[QStringLiteral("som_parc")].asString();
        }
        file.writeAssembled(QStringLiteral("G110"),
                            {QStringLiteral("G110"), dtIni, dtFin, saldoIn, somParc,
                             g110[QStringLiteral("vl_trib_exp")].asString(), g110[QStringLiteral("vl_total")].asString(),
                             g110[QStringLiteral("ind_per_sai")].asString(), g110[QStringLiteral("icms_aprop")].asString(),
                             QStringLiteral("0,00")});

        for (g125.first(); !g125.eof(); g125.next()) {
            file.writeRow(g125, 10, QStringLiteral("G125"));
            db::Query& g130 = run.open(QStringLiteral("Q_RegistroG130"),
                                       {{QStringLiteral("TIPO_MOV"), g125[QStringLiteral("tipo_mov")].asString()},
                                        {QStringLiteral("ID_BEM"), g125[QStringLiteral("id_bem")].value()}});
            for (g130.first(); !g130.eof(); g130.next()) {
                file.writeRow(g130, 9, QStringLiteral("G130"));
                // The credits go as text, exactly as the G125 line wrote them.
                db::Query& g140 = run.open(
                    QStringLiteral("Q_RegistroG140"),
                    {{QStringLiteral("ID_NOTA_FISCAL"), g130[QStringLiteral("id_nota_fiscal")].value()},
                     {QStringLiteral("ID_ITEM_NOTA"), g130[QStringLiteral("id_item_nota")].value()},
                     {QStringLiteral("ID_BEM"), g125[QStringLiteral("id_bem")].value()},
                     {QStringLiteral("vl_imob_icms_op"), g125[QStringLiteral("vl_imob_icms_op")].asString()},
                     {QStringLiteral("vl_imob_icms_st"), g125[QStringLiteral("vl_imob_icms_st")].asString()},
                     {QStringLiteral("vl_imob_icms_frt"), g125[QStringLiteral("vl_imob_icms_frt")].asString()},
                     {QStringLiteral("vl_imob_icms_dif"), g125[QStringLiteral("vl_imob_icms_dif")].asString()}});
                for (g140.first(); !g140.eof(); g140.next())
                    file.writeRow(g140, 9, QStringLiteral("G140"));
            }
        }
    }

    for (const char* code : {"G110", "G125", "G130", "G140"})
        file.storeCount(QString::fromLatin1(code));
    file.closeBlock(QStringLiteral("G990"));
    for (const char* q : {"Q_RegistroG001", "Q_RegistroG110", "Q_RegistroG125", "Q_RegistroG130", "Q_RegistroG140"})
        run.query(QString::fromLatin1(q)).close();
}

} // namespace efd
