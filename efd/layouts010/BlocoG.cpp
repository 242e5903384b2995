// Block G: CIAP asset credits. Q_RegistroG110 was opened in block 0 and is still open here.
#include "efd/layouts010/Run010.h"
#include "efd/engine/Consultas.h"

namespace efd {

void blocoG010(Run010& run)
{
    db::Query& g110 = run.principal(kG110);
    run.temRegistroG110 = !g110.isEmpty();

    EfdFile& file = run.file();
    run.writeOpener(QStringLiteral("Q_RegistroG001"), QStringLiteral("G001"), run.temRegistroG110);

    for (g110.first(); !g110.eof(); g110.next()) {
        db::Query& g125 = run.open(QStringLiteral("Q_RegistroG125"));
        // The opening balance (and from 011 the instalment total) come from the movements as
        // their query wrote them; empty when there is none.
        QString saldoIn;
        QString somParc = run.leiaute() == 10 ? g110[QStringLiteral("som_parc")].asString() : QString();
        g125.first();
        if (!g125.eof()) {
            saldoIn = g125[QStringLiteral("saldo_in_icms")].asString();
            if (run.leiaute() != 10)
                somParc = g125[QStringLiteral("som_parc")].asString();
        }
        file.writeAssembled(QStringLiteral("G110"),
                            {QStringLiteral("G110"), g110[QStringLiteral("dt_ini")].asString(),
                             g110[QStringLiteral("dt_fin")].asString(), saldoIn, somParc,
                             g110[QStringLiteral("vl_trib_exp")].asString(), g110[QStringLiteral("vl_total")].asString(),
                             g110[QStringLiteral("ind_per_sai")].asString(), g110[QStringLiteral("icms_aprop")].asString(),
                             g110[QStringLiteral("som_icms_oc")].asString()});

        for (g125.first(); !g125.eof(); g125.next()) {
            file.writeRow(g125, 10, QStringLiteral("G125"));
            db::Query& g130 = run.open(QStringLiteral("Q_RegistroG130"),
                                       {{QStringLiteral("TIPO_MOV"), g125[QStringLiteral("tipo_mov")].asString()},
                                        {QStringLiteral("ID_BEM"), g125[QStringLiteral("id_bem")].value()}});
            const bool desde016 = run.leiaute() >= 16;
            for (g130.first(); !g130.eof(); g130.next()) {
                file.writeRow(g130, desde016 ? 9 : 8, QStringLiteral("G130"));
                QVariantMap item{{QStringLiteral("ID_NOTA_FISCAL"), g130[QStringLiteral("id_nota_fiscal")].value()},
                                 {QStringLiteral("ID_ITEM_NOTA"), g130[QStringLiteral("id_item_nota")].value()}};
                // 016: only the G125 line's asset, with its amounts as that line printed them.
                if (desde016) {
                    item.insert(QStringLiteral("ID_BEM"), g125[QStringLiteral("id_bem")].value());
                    for (const char* valor : {"vl_imob_icms_op", "vl_imob_icms_st", "vl_imob_icms_frt", "vl_imob_icms_dif"})
                        item.insert(QString::fromLatin1(valor), g125[QString::fromLatin1(valor)].asString());
                }
                db::Query& g140 = run.open(QStringLiteral("Q_RegistroG140"), item);
                for (g140.first(); !g140.eof(); g140.next())
                    file.writeRow(g140, desde016 ? 9 : 3, QStringLiteral("G140"));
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
