// Block 1: other information (exports, values per municipality, card operators, contingency
// ranges), and the pass that lists the units of record 1400 for block 0.
#include "efd/layouts010/Run010.h"
#include "efd/engine/Consultas.h"
#include "efd/engine/TextosAlterados.h"

namespace efd {

namespace {

db::Query& abre1400(Run010& run)
{
    return run.open(k1400, {{QStringLiteral("gera_bloco_1400"), run.opcao0000(QStringLiteral("gera_bloco_1400"))}});
}

QString sn(const db::Query& q)
{
    return q.isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
}

} // namespace

// 016: the entry invoices of an indirect export under its 1105 line, bound from that line. The
// product code goes as a number: a code that is none has no purchases to look up, so there is
// no query to open (null), and the pass before 0150 reports the row instead of stopping the run.
db::Query* abre1110_010(Run010& run, db::Query& q1105)
{
    bool numerico = false;
    const qlonglong produto = q1105[QStringLiteral("COD_ITEM")].asString().trimmed().toLongLong(&numerico);
    if (!numerico)
        return nullptr;
    const auto numero = [&](const char* column) {
        const db::Field& f = q1105[QString::fromLatin1(column)];
        return f.isNull() ? QVariant() : QVariant(f.asFloat());
    };
    return &run.open(k1110, {{QStringLiteral("CODIGO_PRODUTO"), static_cast<double>(produto)},
                             {QStringLiteral("ID_CONTAINER"), numero("ID_CONTAINER")},
                             {QStringLiteral("ID_APURACAO_ICMS"), numero("ID_APURACAO_ICMS")}});
}

// Every unit of the 1400 lines goes under key 11 as it stands, duplicates and empty ones too.
void passe1400_010(Run010& run)
{
    db::Query& q = abre1400(run);
    for (q.first(); !q.eof(); q.next())
        run.connection().exec(QStringLiteral("INSERT INTO tresk.clausula_in (chave, caracter) VALUES (11, :caracter)"),
                              {{QStringLiteral("caracter"), q[QStringLiteral("unidade_medida")].asString()}});
    q.close();
}

void bloco1010(Run010& run)
{
    EfdFile& file = run.file();
    db::Query& q1100 = run.open(k1100);
    db::Query& q1400 = abre1400(run);
    const bool desde016 = run.leiaute() >= 16;
    // 016 writes the card totals per operator and intermediary (1601) in place of 1600.
    const QString& cartoes = desde016 ? k1601 : k1600;
    db::Query& q1600 = run.open(cartoes);
    db::Query& q1700 = run.open(k1700);

    db::Query& q1010 = run.open(QStringLiteral("Q_Registro1010"), {{QStringLiteral("IND_EXP"), sn(q1100)},
                                                                   {QStringLiteral("IND_VA"), sn(q1400)},
                                                                   {QStringLiteral("IND_CART"), sn(q1600)},
                                                                   {QStringLiteral("IND_FORM"), sn(q1700)}});
    // 1010 always has its row, so the block always has data.
    const bool temMovimento = !q1010.isEmpty() || !q1100.isEmpty() || !q1700.isEmpty() || !q1400.isEmpty();
    run.writeOpener(QStringLiteral("Q_Registro1001"), QStringLiteral("1001"), temMovimento);
    file.writeGroup(q1010, desde016 ? 14 : run.leiaute() >= 13 ? 13 : 10, QStringLiteral("1010"));

    file.writeGroup(q1100, 12, QStringLiteral("1100"), [&] {
        db::Query& q1105 = run.open(k1105, {{QStringLiteral("id_invoice"), q1100[QStringLiteral("id_invoice")].value()}});
        const bool indireta = desde016 && q1100[QStringLiteral("NAT_EXP")].asString() == QLatin1String("1");
        for (q1105.first(); !q1105.eof(); q1105.next()) {
            file.writeRow(q1105, 7, QStringLiteral("1105"));
            if (indireta)
                if (db::Query* q1110 = abre1110_010(run, q1105))
                    for (q1110->first(); !q1110->eof(); q1110->next())
                        file.writeRow(*q1110, 10, QStringLiteral("1110"));
        }
    });
    run.guardaContagem(QStringLiteral("1105"));
    if (desde016)
        run.guardaContagem(QStringLiteral("1110"));

    file.writeGroup(q1400, 4, QStringLiteral("1400"));
    if (desde016)
        file.writeGroup(q1600, 6, QStringLiteral("1601"));
    else
        file.writeGroup(q1600, 4, QStringLiteral("1600"));

    file.writeGroup(q1700, 8, QStringLiteral("1700"), [&] {
        confereNumAut1700(file, q1700);
        db::Query& q1710 = run.open(k1710, {{QStringLiteral("NUM_DOC_INI"), q1700[QStringLiteral("num_doc_ini")].asFloat()},
                                            {QStringLiteral("NUM_DOC_FIM"), q1700[QStringLiteral("num_doc_fim")].asFloat()}});
        for (q1710.first(); !q1710.eof(); q1710.next())
            file.writeRow(q1710, 3, QStringLiteral("1710"));
    });
    run.guardaContagem(QStringLiteral("1710"));

    file.closeBlock(QStringLiteral("1990"));
    for (const QString& q : {QStringLiteral("Q_Registro1001"), QStringLiteral("Q_Registro1010"), k1100, k1105, k1400,
                             cartoes, k1700, k1710})
        run.query(q).close();
    if (desde016)
        run.query(k1110).close();
}

} // namespace efd
