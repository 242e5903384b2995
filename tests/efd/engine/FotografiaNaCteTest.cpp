// Of a query that reads documents outside the period, only the named CTE reads the run's copies.
#include "efd/engine/PeriodSnapshot.h"

#include <gtest/gtest.h>

namespace {

// The unclosed parenthesis sits in a line comment and the subquery closes one of its own, so
// counting parentheses without skipping comments would misplace the end of documentos. Both views
// are read again after that body.
const QString kQuery = QStringLiteral(
    "with documentos as (\n"
    "  select v.id from tresk_fis.v_nota_entrada_icms v -- a note (unbalanced\n"
    "   where v.id in (select id from tresk_fis.v_nota_saida_icms)\n"
    "),\n"
    "bens as (\n"
    "  select v.id from tresk_fis.v_nota_entrada_icms v\n"
    ")\n"
    "select * from documentos union all select * from bens join tresk_fis.v_nota_saida_icms s using (id)");

TEST(FotografiaNaCte, RewritesOnlyTheNamedBody)
{
    const QString t = efd::lendoDaFotografiaNaCte(kQuery, QStringLiteral("documentos"));
    // Each pattern carries the text that follows the view's name, " v -- a" or ")", so it matches
    // inside documentos only; the reads in bens and in the final select stay on the views.
    const QString esperado = QString(kQuery)
                                 .replace(QStringLiteral("select v.id from tresk_fis.v_nota_entrada_icms v -- a"),
                                          QStringLiteral("select v.id from pg_temp.efd_nota_entrada v -- a"))
                                 .replace(QStringLiteral("from tresk_fis.v_nota_saida_icms)"),
                                          QStringLiteral("from pg_temp.efd_nota_saida)"));
    EXPECT_EQ(t, esperado);
}

TEST(FotografiaNaCte, LeavesTheTextWithoutThatCte)
{
    // "bens2" extends the name of a CTE that exists and "documento" is the start of one: a match
    // on part of a name would rewrite the wrong body.
    for (const char* cte : {"entradas", "bens2", "documento"})
        EXPECT_EQ(efd::lendoDaFotografiaNaCte(kQuery, QString::fromLatin1(cte)), kQuery) << cte;
}

} // namespace
