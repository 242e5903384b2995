// Block E: the ICMS, substitution and IPI apportionments of the period, as the apportionment
// window left them.
#include "efd/engine/BlocosComuns.h"
#include "efd/layouts005/Run005.h"

#include <functional>
#include <initializer_list>

namespace efd {

namespace {

QString nome(const char* code)
{
    return QStringLiteral("Q_Registro") + QString::fromLatin1(code);
}

void apuracaoIcms(Run005& run, db::Query& e110)
{
    db::Query& e100 = run.open(nome("E100"));
    for (e100.first(); !e100.eof(); e100.next()) {
        run.file().writeRow(e100, 3, QStringLiteral("E100"));
        for (e110.first(); !e110.eof(); e110.next()) {
            run.file().writeRow(e110, 15, QStringLiteral("E110"));
            run.filhos("E111", 4);
            run.filhos("E116", 10);
        }
    }
    run.storeCounts({"E100", "E110", "E111", "E116"});
    run.fecha({"E001", "E100", "E110", "E111"});
}

void apuracaoIcmsSt(Run005& run)
{
    apuracaoIcmsStComum(run);
    run.storeCounts({"E200", "E210", "E250", "E220"});
}

// At most one E520 under the E500 line.
void apuracaoIpi(Run005& run)
{
    db::Query& e500 = run.open(nome("E500"));
    db::Query& e510 = run.open(nome("E510"));
    db::Query& e520 = run.open(nome("E520"));
    e520.first();
    for (e500.first(); !e500.eof(); e500.next()) {
        run.file().writeRow(e500, 4, QStringLiteral("E500"));
        for (e510.first(); !e510.eof(); e510.next())
            run.file().writeRow(e510, 6, QStringLiteral("E510"));
        if (!e520.eof()) {
            run.file().writeRow(e520, 8, QStringLiteral("E520"));
            e520.next();
        }
    }
    run.storeCounts({"E500", "E510", "E520"});
    run.fecha({"E500", "E510", "E520"});
}

} // namespace

void blocoE005(Run005& run)
{
    EfdFile& f = run.file();
    db::Query& e110 = run.open(nome("E110"));
    db::Query& e001 = run.open(nome("E001"));
    f.startBlock();
    for (e001.first(); !e001.eof(); e001.next())
        f.writeRow(e001, 2, QStringLiteral("E001"));
    run.guardaContagem(QStringLiteral("E001"));

    apuracaoIcms(run, e110);
    apuracaoIcmsSt(run);

    // 008 and 009 state the IPI only for an industrial activity (ind_ativ 0).
    if (run.leiaute() <= 7 || run.opcao0000(QStringLiteral("ind_ativ")) == 0)
        apuracaoIpi(run);

    run.fecha({"E200", "E210", "E220", "E250", "E116"});
    f.closeBlock(QStringLiteral("E990"));
}

} // namespace efd
