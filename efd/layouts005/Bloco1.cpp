// Block 1: other information (exports, values per municipality, contingency ranges), and the
// pass that lists the units of record 1400 for block 0 (008 on).
#include "efd/layouts005/Run005.h"
#include "efd/engine/Consultas.h"
#include "efd/engine/TextosAlterados.h"

namespace efd {

namespace {

// 008 on: the 1400 query is empty unless the period generates the record.
db::Query& abre1400(Run005& run)
{
    return run.open(k1400, {{QStringLiteral("gera_bloco_1400"), run.opcao0000(QStringLiteral("gera_bloco_1400"))}});
}

QString sn(const db::Query& q)
{
    return q.isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
}

} // namespace

// Every unit of the 1400 lines goes under key 11 as it stands, duplicates included.
void passe1400_005(Run005& run)
{
    db::Query& q = abre1400(run);
    for (q.first(); !q.eof(); q.next())
        run.InsereClausulaIn(11, q[QStringLiteral("unidade_medida")].asString());
    q.close();
}

void bloco1005(Run005& run)
{
    EfdFile& file = run.file();
    const bool com1010 = run.leiaute() >= 7;
    db::Query* q1100 = nullptr;
    db::Query* q1400 = nullptr;
    db::Query* q1700 = nullptr;
    q1100 = &run.open(k1100);
    if (com1010) {
        q1400 = &abre1400(run);
        q1700 = &run.open(k1700);
    } else {
        q1700 = &run.open(k1700);
        q1400 = &abre1400(run);
    }

    bool temMovimento = !q1100->isEmpty() || !q1700->isEmpty() || !q1400->isEmpty();
    db::Query* q1010 = nullptr;
    if (com1010) {
        q1010 = &run.open(QStringLiteral("Q_Registro1010"), {{QStringLiteral("IND_EXP"), sn(*q1100)},
                                                            {QStringLiteral("IND_VA"), sn(*q1400)},
                                                            {QStringLiteral("IND_FORM"), sn(*q1700)}});
        // 1010 always has its row, so from 007 on the block always has data.
        temMovimento = temMovimento || !q1010->isEmpty();
    }
    run.writeOpener(QStringLiteral("Q_Registro1001"), QStringLiteral("1001"), temMovimento);
    if (q1010)
        file.writeGroup(*q1010, 10, QStringLiteral("1010"));

    file.writeGroup(*q1100, 12, QStringLiteral("1100"), [&] {
        db::Query& q1105 = run.open(k1105, {{QStringLiteral("id_invoice"), (*q1100)[QStringLiteral("id_invoice")].value()}});
        for (q1105.first(); !q1105.eof(); q1105.next())
            file.writeRow(q1105, 7, QStringLiteral("1105"));
    });
    run.guardaContagem(QStringLiteral("1105"));

    file.writeGroup(*q1400, 4, QStringLiteral("1400"));

    file.writeGroup(*q1700, 8, QStringLiteral("1700"), [&] {
        confereNumAut1700(file, *q1700);
        db::Query& q1710 =
            run.open(k1710, {{QStringLiteral("NUM_DOC_INI"), (*q1700)[QStringLiteral("num_doc_ini")].asFloat()},
                             {QStringLiteral("NUM_DOC_FIM"), (*q1700)[QStringLiteral("num_doc_fim")].asFloat()}});
        for (q1710.first(); !q1710.eof(); q1710.next())
            file.writeRow(q1710, 3, QStringLiteral("1710"));
    });
    run.guardaContagem(QStringLiteral("1710"));

    file.closeBlock(QStringLiteral("1990"));
    for (const QString& q : {QStringLiteral("Q_Registro1001"), QStringLiteral("Q_Registro1010"), k1100, k1105, k1400,
                             k1700, k1710})
        run.query(q).close();
}

} // namespace efd
