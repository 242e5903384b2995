// Block E: the ICMS, substitution, differential and IPI apportionments of the period, as the
// apportionment window left them.
#include "efd/engine/BlocosComuns.h"
#include "efd/layouts010/Run010.h"

#include <initializer_list>

namespace efd {

namespace {

QString nome(const char* code)
{
    return QStringLiteral("Q_Registro") + QString::fromLatin1(code);
}

void apuracaoIcms(Run010& run, db::Query& e110)
{
    const bool desde016 = run.leiaute() >= 16;
    db::Query& e100 = run.open(nome("E100"));
    for (e100.first(); !e100.eof(); e100.next()) {
        run.file().writeRow(e100, 3, QStringLiteral("E100"));
        for (e110.first(); !e110.eof(); e110.next()) {
            run.file().writeRow(e110, 15, QStringLiteral("E110"));
            run.filhos("E111", 4);
            if (desde016) {
                // All lines of each record in turn, not each under its own E111 line.
                run.filhos("E112", 6);
                run.filhos("E113", 10);
                run.filhos("E115", 4);
            }
            run.filhos("E116", 10);
        }
    }
    if (desde016) {
        run.storeCounts({"E100", "E110", "E111", "E112", "E113", "E115", "E116"});
        run.fecha({"E100", "E110", "E111", "E112", "E113", "E115", "E116"});
        return;
    }
    run.storeCounts({"E100", "E110", "E111", "E116"});
    run.fecha({"E100", "E110", "E111", "E116"});
}

void apuracaoIcmsSt(Run010& run) { apuracaoIcmsStComum(run); }

// Layouts 011 on: one E310 per state with both origins side by side; a state without rows is
// asked again with the period id 0, which gives its zero line.
void apuracaoDifalPorEstado(Run010& run)
{
    const QVariant periodo = run.v_idApuracaoIcms;
    db::Query& e300 = run.open(nome("E300"), {{QStringLiteral("p_id_apuracao_icms"), periodo}});
    for (e300.first(); !e300.eof(); e300.next()) {
        run.file().writeRow(e300, 4, QStringLiteral("E300"));
        const QString uf = e300[QStringLiteral("uf")].asString();
        db::Query* e310 = &run.open(nome("E310"), {{QStringLiteral("id_apuracao_icms"), periodo}, {QStringLiteral("uf"), uf}});
        if (e310->isEmpty())
            e310 = &run.open(nome("E310"), {{QStringLiteral("id_apuracao_icms"), 0}, {QStringLiteral("uf"), uf}});
        for (e310->first(); !e310->eof(); e310->next()) {
            run.file().writeRow(*e310, 22, QStringLiteral("E310"));
            const QVariantMap estado{{QStringLiteral("id_apuracao_icms"), periodo},
                                     {QStringLiteral("uf"), (*e310)[QStringLiteral("uf")].asString()}};
            run.filhos("E311", 4, estado);
            run.filhos("E316", 10, estado);
        }
    }
}

// Layout 010: one E300 per differential row, its E310 and children bound by the row's id.
void apuracaoDifalPorLinha(Run010& run)
{
    db::Query& e300 = run.open(nome("E300"), {{QStringLiteral("p_id_apuracao_icms"), run.v_idApuracaoIcms}});
    for (e300.first(); !e300.eof(); e300.next()) {
        run.file().writeRow(e300, 4, QStringLiteral("E300"));
        const db::Field& id = e300[QStringLiteral("id_apuracao_difal")];
        const double difal = id.isNull() ? 0.0 : id.asFloat();
        run.filhos("E310", 14, {{QStringLiteral("id_apuracao_difal"), difal}}, [&run](db::Query& e310) {
            const QVariant linha = e310[QStringLiteral("id_apuracao_difal")].value();
            run.filhos("E311", 4, {{QStringLiteral("id_apuracao_difal"), linha}});
            run.filhos("E316", 10, {{QStringLiteral("p_id_apuracao_difal"), linha}});
        });
    }
}

void apuracaoIpi(Run010& run)
{
    db::Query& e500 = run.open(nome("E500"));
    db::Query& e510 = run.open(nome("E510"));
    db::Query& e520 = run.open(nome("E520"));
    const bool desde016 = run.leiaute() >= 16;
    db::Query* e530 = desde016 ? &run.open(nome("E530")) : nullptr;
    for (e500.first(); !e500.eof(); e500.next()) {
        run.file().writeRow(e500, 4, QStringLiteral("E500"));
        for (e510.first(); !e510.eof(); e510.next())
            run.file().writeRow(e510, 6, QStringLiteral("E510"));
        e520.first();
        if (!e520.eof()) {
            run.file().writeRow(e520, 8, QStringLiteral("E520"));
            // Credit adjustments, those of the partial periods included.
            if (e530)
                for (e530->first(); !e530->eof(); e530->next())
                    run.file().writeRow(*e530, 7, QStringLiteral("E530"));
        }
    }
    run.storeCounts({"E500", "E510", "E520"});
    run.fecha({"E500", "E510", "E520"});
    if (desde016) {
        run.storeCounts({"E530"});
        run.fecha({"E530"});
    }
}

} // namespace

void blocoE010(Run010& run)
{
    EfdFile& f = run.file();
    db::Query& e110 = run.open(nome("E110"));
    db::Query& e001 = run.open(nome("E001"));
    f.startBlock();
    f.writeGroup(e001, 2, QStringLiteral("E001"));
    e001.close();

    apuracaoIcms(run, e110);

    apuracaoIcmsSt(run);
    if (run.leiaute() == 10)
        apuracaoDifalPorLinha(run);
    else
        apuracaoDifalPorEstado(run);
    fechaIcmsStEDifal(run);

    if (run.opcao0000(QStringLiteral("ind_ativ")) == 0)
        apuracaoIpi(run);

    f.closeBlock(QStringLiteral("E990"));
}

} // namespace efd
