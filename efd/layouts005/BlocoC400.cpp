// Block C: the fiscal-printer (C400) and utility-bill (C500) families, and the pre-check that
// lists fiscal-printer notes of an unregistered series for the inconsistency report (key 12).
#include "efd/layouts005/Run005.h"

#include <functional>
#include <initializer_list>

namespace efd {

void passeValidacaoC400_005(Run005& run)
{
    db::Query& q = run.open(QStringLiteral("Q_ValidaRegistroC400"));
    for (q.first(); !q.eof(); q.next())
        run.InsereClausulaIn(12, q[QStringLiteral("sequencial_nota_saida")].asFloat());
    q.close();
}

void blocoC400_005(Run005& run)
{
    db::Query& c400 = run.principal(QStringLiteral("Q_RegistroC400"));
    for (c400.first(); !c400.eof(); c400.next()) {
        run.file().writeRow(c400, 5, QStringLiteral("C400"));
        run.filhos(QStringLiteral("Q_RegistroC405"), 7,
               {{QStringLiteral("sequencial_pdv"), c400[QStringLiteral("sequencial_pdv")].value()}}, [&run](db::Query& c405) {
                   const QVariantMap reducao{{QStringLiteral("id_reducao_z"), c405[QStringLiteral("id_reducao_z")].value()}};
                   run.filhos(QStringLiteral("Q_RegistroC410"), 3, reducao);
                   run.filhos(QStringLiteral("Q_RegistroC420"), 5, reducao);
                   run.filhos(QStringLiteral("Q_RegistroC460"), 10, reducao, [&run](db::Query& c460) {
                       run.filhos(QStringLiteral("Q_RegistroC470"), 11,
                              {{QStringLiteral("id_nota_fiscal"), c460[QStringLiteral("id_nota_fiscal")].value()}});
                   });
                   run.filhos(QStringLiteral("Q_RegistroC490"), 8, reducao);
               });
    }
    run.guardaEFecha({"C400", "C405", "C410", "C420", "C460", "C470", "C490"});
}

void blocoC500_005(Run005& run)
{
    db::Query& c500 = run.principal(QStringLiteral("Q_RegistroC500"));
    for (c500.first(); !c500.eof(); c500.next()) {
        run.file().writeRow(c500, 27, QStringLiteral("C500"));
        const QVariantMap nota{{QStringLiteral("ID_NOTA_FISCAL"), c500[QStringLiteral("id_nota_fiscal")].value()}};
        run.filhos(QStringLiteral("Q_RegistroC510"), 21, nota);
        run.filhos(QStringLiteral("Q_RegistroC590"), 11, nota);
    }
    run.guardaEFecha({"C500", "C510", "C590"});
}

} // namespace efd
