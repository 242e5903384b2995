// Block E: the apportionment of ICMS, ICMS ST, DIFAL/FCP and IPI.
#include "efd/current/Run019.h"

#include <initializer_list>

namespace efd {

namespace {

// Every row of a child query under the current parent row; the count is stored after the
// parent's loop.
void filhos(Run019& run, const QString& name, int n, const QString& code, const QVariantMap& extra = {},
            const std::function<void(db::Query&)>& perRow = {})
{
    db::Query& q = run.open(name, extra);
    for (q.first(); !q.eof(); q.next()) {
        run.file().writeRow(q, n, code);
        if (perRow)
            perRow(q);
    }
}

void storeCounts(Run019& run, std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        run.file().storeCount(QString::fromLatin1(code));
}

void fecha(Run019& run, std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        run.query(QStringLiteral("Q_Registro") + QString::fromLatin1(code)).close();
}

// E100 and the own ICMS: E110, its adjustments (E111), their additional information (E112)
// and documents (E113), the informative lines (E115) and the obligations (E116). E112 and E113
// follow the last E111 line.
void apuracaoIcms(Run019& run, db::Query& e110)
{
    EfdFile& f = run.file();
    f.writeGroup(run.open(QStringLiteral("Q_RegistroE100")), 3, QStringLiteral("E100"), [&run, &e110] {
        for (e110.first(); !e110.eof(); e110.next()) {
            run.file().writeRow(e110, 15, QStringLiteral("E110"));
            filhos(run, QStringLiteral("Q_RegistroE111"), 4, QStringLiteral("E111"));
            filhos(run, QStringLiteral("Q_RegistroE112"), 6, QStringLiteral("E112"));
            filhos(run, QStringLiteral("Q_RegistroE113"), 10, QStringLiteral("E113"));
            filhos(run, QStringLiteral("Q_RegistroE115"), 4, QStringLiteral("E115"));
            filhos(run, QStringLiteral("Q_RegistroE116"), 10, QStringLiteral("E116"));
        }
    });
    storeCounts(run, {"E110", "E111", "E112", "E113", "E115", "E116"});
    fecha(run, {"E100", "E110", "E111", "E112", "E113", "E115", "E116"});
}

// One E200 per state of the ICMS ST apportionment, with its E210, E220 and E250.
void apuracaoIcmsSt(Run019& run)
{
    db::Query& e200 = run.open(QStringLiteral("Q_RegistroE200"));
    for (e200.first(); !e200.eof(); e200.next()) {
        run.file().writeRow(e200, 4, QStringLiteral("E200"));
        const QVariantMap st{{QStringLiteral("id_apuracao_icms_st"), e200[QStringLiteral("id_apuracao_icms_st")].value()}};
        filhos(run, QStringLiteral("Q_RegistroE210"), 15, QStringLiteral("E210"), st, [&run](db::Query& e210) {
            filhos(run, QStringLiteral("Q_RegistroE220"), 4, QStringLiteral("E220"),
                   {{QStringLiteral("id_apuracao_icms_st"), e210[QStringLiteral("id_apuracao_icms_st")].value()}});
        });
        filhos(run, QStringLiteral("Q_RegistroE250"), 10, QStringLiteral("E250"), st);
    }
}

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
            filhos(run, QStringLiteral("Q_RegistroE311"), 4, QStringLiteral("E311"), estado);
            filhos(run, QStringLiteral("Q_RegistroE316"), 10, QStringLiteral("E316"), estado);
        }
    }
}

// The IPI apportionment, for an industrial activity only.
void apuracaoIpi(Run019& run)
{
    db::Query& e500 = run.open(QStringLiteral("Q_RegistroE500"));
    for (e500.first(); !e500.eof(); e500.next()) {
        run.file().writeRow(e500, 4, QStringLiteral("E500"));
        filhos(run, QStringLiteral("Q_RegistroE510"), 6, QStringLiteral("E510"));
        db::Query& e520 = run.open(QStringLiteral("Q_RegistroE520"));
        if (!e520.isEmpty()) {
            e520.first();
            run.file().writeRow(e520, 8, QStringLiteral("E520"));
            if (run.temRegistro(QStringLiteral("E530")))
                filhos(run, QStringLiteral("Q_RegistroE530"), 7, QStringLiteral("E530"));
        }
    }
    storeCounts(run, {"E500", "E510", "E520", "E530"});
    fecha(run, {"E500", "E510", "E520", "E530"});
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
    storeCounts(run, {"E200", "E210", "E250", "E220", "E300", "E310", "E311", "E316"});
    fecha(run, {"E200", "E210", "E220", "E250", "E300", "E310", "E311", "E316"});

    if (run.opcao0000(QStringLiteral("ind_ativ")) == 0)
        apuracaoIpi(run);

    f.closeBlock(QStringLiteral("E990"));
}

} // namespace efd
