// Block E: the apportionment of ICMS, ICMS ST, DIFAL/FCP and IPI.
#include "efd/current/Run019.h"
#include "efd/engine/BlocosComuns.h"

#include <initializer_list>

namespace efd {

namespace {

// E100 and the own ICMS: E110, its adjustments (E111), their additional information (E112)
// and documents (E113), the informative lines (E115) and the obligations (E116). E112 and E113
// follow the last E111 line.
void apuracaoIcms(Run019& run, db::Query& e110)
{
    EfdFile& f = run.file();
    f.writeGroup(run.open(QStringLiteral("Q_RegistroE100")), 3, QStringLiteral("E100"), [&run, &e110] {
        for (e110.first(); !e110.eof(); e110.next()) {
            run.file().writeRow(e110, 15, QStringLiteral("E110"));
            run.filhos(QStringLiteral("Q_RegistroE111"), run.comBeneficio(4), QStringLiteral("E111"));
            run.filhos(QStringLiteral("Q_RegistroE112"), 6, QStringLiteral("E112"));
            run.filhos(QStringLiteral("Q_RegistroE113"), 10, QStringLiteral("E113"));
            run.filhos(QStringLiteral("Q_RegistroE115"), 4, QStringLiteral("E115"));
            run.filhos(QStringLiteral("Q_RegistroE116"), 10, QStringLiteral("E116"));
        }
    });
    run.storeCounts({"E110", "E111", "E112", "E113", "E115", "E116"});
    run.fecha({"E100", "E110", "E111", "E112", "E113", "E115", "E116"});
}

// One E200 per state of the ICMS ST apportionment, with its E210, E220 and E250.
void apuracaoIcmsSt(Run019& run) { apuracaoIcmsStComum(run, run.comBeneficio(4)); }

// One E300 per state of the DIFAL/FCP apportionment; a state without rows gets the zero E310.
void apuracaoDifal(Run019& run)
{
    const QVariant periodo = run.v_idApuracaoIcms;
    db::Query& e300 = run.open(QStringLiteral("Q_RegistroE300"), {{QStringLiteral("p_id_apuracao_icms"), periodo}});
    for (e300.first(); !e300.eof(); e300.next()) {
        run.file().writeRow(e300, 4, QStringLiteral("E300"));
        const QVariant uf = e300[QStringLiteral("uf")].value();
        const QString e310Name = QStringLiteral("Q_RegistroE310");
        db::Query* e310 = &run.open(e310Name, {{QStringLiteral("id_apuracao_icms"), periodo}, {QStringLiteral("uf"), uf}});
        if (e310->isEmpty())
            e310 = &run.open(e310Name, {{QStringLiteral("id_apuracao_icms"), 0}, {QStringLiteral("uf"), uf}});
        for (e310->first(); !e310->eof(); e310->next()) {
            run.file().writeRow(*e310, 22, QStringLiteral("E310"));
            const QVariantMap estado{{QStringLiteral("id_apuracao_icms"), periodo},
                                     {QStringLiteral("uf"), (*e310)[QStringLiteral("uf")].value()}};
            run.filhos(QStringLiteral("Q_RegistroE311"), 4, QStringLiteral("E311"), estado);
            run.filhos(QStringLiteral("Q_RegistroE316"), 10, QStringLiteral("E316"), estado);
        }
    }
}

// The IPI apportionment, for an industrial activity only.
void apuracaoIpi(Run019& run)
{
    db::Query& e500 = run.open(QStringLiteral("Q_RegistroE500"));
    for (e500.first(); !e500.eof(); e500.next()) {
        run.file().writeRow(e500, 4, QStringLiteral("E500"));
        run.filhos(QStringLiteral("Q_RegistroE510"), 6, QStringLiteral("E510"));
        db::Query& e520 = run.open(QStringLiteral("Q_RegistroE520"));
        if (!e520.isEmpty()) {
            e520.first();
            run.file().writeRow(e520, 8, QStringLiteral("E520"));
            if (run.temRegistro(QStringLiteral("E530")))
                run.filhos(QStringLiteral("Q_RegistroE530"), 7, QStringLiteral("E530"));
        }
    }
    run.storeCounts({"E500", "E510", "E520", "E530"});
    run.fecha({"E500", "E510", "E520", "E530"});
}

} // namespace

void blocoE(Run019& run)
{
    EfdFile& f = run.file();
    db::Query& e110 = run.open(QStringLiteral("Q_RegistroE110"));
    f.startBlock();
    run.writeRecord(QStringLiteral("Q_RegistroE001"), 2, QStringLiteral("E001"));
    run.query(QStringLiteral("Q_RegistroE001")).close();

    apuracaoIcms(run, e110);

    apuracaoIcmsSt(run);
    apuracaoDifal(run);
    fechaIcmsStEDifal(run);

    if (run.opcao0000(QStringLiteral("ind_ativ")) == 0)
        apuracaoIpi(run);

    f.closeBlock(QStringLiteral("E990"));
}

} // namespace efd
