// Block C: the fiscal-printer (C400), utility-bill (C500) and electronic-coupon (C800, C860) families.
#include "efd/current/Run019.h"
#include "efd/engine/BlocosComuns.h"

#include <initializer_list>

namespace efd {

namespace {

// Key of the fiscal-printer coupons whose number is no number on a day of several reductions
// (the inconsistency report lists them).
constexpr int kChaveCupomNaoNumerico = 18;

// The coupons that no Z reduction declares because their number cannot be compared with the
// COOs, for the inconsistency report, instead of a conversion error that would stop the run.
void listaCuponsNaoNumericos(Run019& run)
{
    run.connection().exec(QStringLiteral("DELETE FROM tresk.clausula_in WHERE chave = :chave"),
                          {{QStringLiteral("chave"), kChaveCupomNaoNumerico}});
    db::Query& q = run.open(QStringLiteral("Q_ValidaNumeroCupomC400"));
    for (q.first(); !q.eof(); q.next())
        run.file().IncluirClausulaIN(kChaveCupomNaoNumerico, q[QStringLiteral("documento")].asString(),
                                     q[QStringLiteral("nota_saida")].asFloat());
    q.close();
}

} // namespace

void blocoC400(Run019& run)
{
    listaCuponsNaoNumericos(run);
    blocoC400Comum(run);
}

// Layouts 015 and 014 end the bill at COD_CTA.
void blocoC500(Run019& run) { blocoC500Comum(run, declaraGrupo(run.leiaute()) ? 40 : 33); }

void blocoC800(Run019& run)
{
    db::Query& c800 = run.principal(QStringLiteral("Q_RegistroC800"));
    for (c800.first(); !c800.eof(); c800.next()) {
        run.file().writeRow(c800, 17, QStringLiteral("C800"));
        const QVariantMap nota{{QStringLiteral("ID_NOTA_FISCAL"), c800[QStringLiteral("id_nota_fiscal")].value()}};
        run.filhos(QStringLiteral("Q_RegistroC850"), 8, QStringLiteral("C850"), nota);
        if (run.temRegistro(QStringLiteral("C855")))
            run.filhos(QStringLiteral("Q_RegistroC855"), 0, QStringLiteral("C855"), nota);
    }
    run.storeCounts({"C800", "C850", "C855"});
    run.fecha({"C800", "C850", "C855"});
}

void blocoC860(Run019& run)
{
    db::Query& c860 = run.principal(QStringLiteral("Q_RegistroC860"));
    for (c860.first(); !c860.eof(); c860.next()) {
        run.file().writeRow(c860, 6, QStringLiteral("C860"));
        const QVariant dia = c860[QStringLiteral("data_emissao")].value();
        const QVariant empresa = c860[QStringLiteral("codigo_empresa")].value();
        run.filhos(QStringLiteral("Q_RegistroC890"), 8, QStringLiteral("C890"),
               {{QStringLiteral("DATA_EMISSAO"), dia},
                {QStringLiteral("CODIGO_EMPRESA"), empresa},
                {QStringLiteral("SAT_NUMERO_SERIE_EQUIPAMENTO"), c860[QStringLiteral("nr_sat")].value()}});
        // The observations of the equipment's own coupons of the model and day: with two
        // equipments on one day each observation is declared once, under its equipment.
        if (run.temRegistro(QStringLiteral("C895")))
            run.filhos(QStringLiteral("Q_RegistroC895"), 0, QStringLiteral("C895"),
                   {{QStringLiteral("CODIGO_EMPRESA"), empresa},
                    {QStringLiteral("COD_MOD"), c860[QStringLiteral("cod_mod")].value()},
                    {QStringLiteral("DATA_EMISSAO"), dia},
                    {QStringLiteral("SAT_NUMERO_SERIE_EQUIPAMENTO"), c860[QStringLiteral("nr_sat")].value()}});
    }
    run.storeCounts({"C860", "C890", "C895"});
    run.fecha({"C860", "C890", "C895"});
}

} // namespace efd
