// Block D: transport (D100 family) and communication (D500 family) documents.
#include "efd/current/Run019.h"
#include "efd/engine/BlocosComuns.h"

#include <initializer_list>

namespace efd {

namespace {

// The complements of the current D100 document, by its model.
void complementosD100(Run019& run, db::Query& d100)
{
    const QVariantMap nota{{QStringLiteral("id_nota_fiscal"), d100[QStringLiteral("id_nota_fiscal")].value()}};
    const QString modelo = d100[QStringLiteral("cod_mod")].asString();
    run.filhos(QStringLiteral("Q_RegistroD101"), 4, QStringLiteral("D101"), nota);
    complementosD110aD162(run, nota, modelo, umDe(modelo, {"07", "57"}));
    // Layouts 015 and 014 have no D190 for model 67.
    if (umDe(modelo, {"07", "08", "8B", "09", "10", "11", "26", "27", "57"})
        || (modelo == QLatin1String("67") && declaraGrupo(run.leiaute())))
        run.filhos(QStringLiteral("Q_RegistroD190"), 9, QStringLiteral("D190"), nota);
    // The adjustments of each observation take the document and the observation of its D195 row;
    // those of the document itself (rate difference, FUNDERSUL) go under its first observation
    // only, so that each is declared once.
    int observacao = 0;
    run.filhos(QStringLiteral("Q_RegistroD195"), 3, QStringLiteral("D195"), nota, [&run, &observacao](db::Query& d195) {
        run.filhos(QStringLiteral("Q_RegistroD197"), run.comBeneficio(8), QStringLiteral("D197"),
               {{QStringLiteral("ID_NOTA_FISCAL"), d195[QStringLiteral("id_nota_fiscal")].value()},
                {QStringLiteral("ID_OBSERVACAO_LIVRO"), d195[QStringLiteral("id_observacao_livro")].value()},
                {QStringLiteral("primeira_observacao"), ++observacao == 1 ? 1 : 0}});
    });
}

} // namespace

void blocoD(Run019& run)
{
    EfdFile& f = run.file();
    db::Query& d100 = run.open(QStringLiteral("Q_RegistroD100"));
    db::Query& d500 = run.open(QStringLiteral("Q_RegistroD500"));
    run.writeOpener(QStringLiteral("Q_RegistroD001"), QStringLiteral("D001"), !d100.isEmpty() || !d500.isEmpty());

    // Without transport documents none of the D100 family's counts is stored.
    if (!d100.isEmpty()) {
        f.writeGroup(d100, 25, QStringLiteral("D100"), [&run, &d100] { complementosD100(run, d100); });
        for (const char* code : {"D101", "D110", "D120", "D130", "D160", "D162", "D190", "D195", "D197"})
            f.storeCount(QString::fromLatin1(code));
    }
    run.fecha({"D001", "D100", "D101", "D110", "D120", "D130", "D160", "D162", "D190", "D195", "D197"});

    blocoD500Comum(run, d500);

    f.closeBlock(QStringLiteral("D990"));
}

} // namespace efd
