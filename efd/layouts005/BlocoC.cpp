// Block C: its opener, the goods documents (C100 and everything written under each document)
// and its closer. The printer and utility-bill families live in BlocoC400.cpp.
#include "efd/layouts005/Run005.h"
#include "efd/engine/Consultas.h"

#include <functional>
#include <initializer_list>

namespace efd {

void blocoC400_005(Run005& run); // BlocoC400.cpp
void blocoC500_005(Run005& run);

namespace {

// Every row of a child query as a line (perRow after each line). The counts wait for the end of
// the document loop, so that each record type is stored once.
void escreveTodas(Run005& run, const QString& query, int n, const QVariantMap& params,
                  const std::function<void(db::Query&)>& perRow = {})
{
    db::Query& q = run.open(query, params);
    const QString code = query.right(4);
    for (q.first(); !q.eof(); q.next()) {
        run.file().writeRow(q, n, code);
        if (perRow)
            perRow(q);
    }
}

// One line from the first row, when there is one.
db::Query* escrevePrimeira(Run005& run, const QString& query, int n, const QVariantMap& params)
{
    db::Query& q = run.open(query, params);
    if (q.isEmpty())
        return nullptr;
    q.first();
    run.file().writeRow(q, n, query.right(4));
    return &q;
}

const std::initializer_list<const char*> kFilhosC100{"C110", "C113", "C114", "C115", "C120", "C130", "C140",
                                                     "C141", "C160", "C170", "C172", "C190", "C195"};

void referenciados(Run005& run, const QVariantMap& doc)
{
    escreveTodas(run, QStringLiteral("Q_RegistroC113"), 9, doc);
    escreveTodas(run, QStringLiteral("Q_RegistroC114"), 6, doc);
    escreveTodas(run, QStringLiteral("Q_RegistroC115"), 10, doc);
}

void blocoC100(Run005& run)
{
    db::Query& c100 = run.query(QStringLiteral("Q_RegistroC100"));
    if (!c100.active())
        run.open(QStringLiteral("Q_RegistroC100"));
    if (c100.isEmpty()) {
        c100.close();
        return; // no document: none of the family's counts is stored
    }

    EfdFile& file = run.file();
    for (c100.first(); !c100.eof(); c100.next()) {
        file.writeRow(c100, 29, QStringLiteral("C100"));
        const db::Field& idField = c100[kIdNota];
        const QVariant id = idField.isNull() ? QVariant(0) : idField.value();
        const QVariantMap doc{{kIdNota, id}};

        // 006 on repeat the referenced documents under each complementary line; 005 writes
        // them once per document, after all of them.
        if (run.leiaute() >= 6) {
            escreveTodas(run, QStringLiteral("Q_RegistroC110"), 3, doc, [&](db::Query&) { referenciados(run, doc); });
        } else {
            escreveTodas(run, QStringLiteral("Q_RegistroC110"), 3, doc);
            referenciados(run, doc);
        }

        if (c100[QStringLiteral("COD_MOD")].asString() == QLatin1String("01"))
            escreveTodas(run, QStringLiteral("Q_RegistroC120"), 6, doc);
        escrevePrimeira(run, QStringLiteral("Q_RegistroC130"), 8, doc);

        // One title, then the instalments of that title only.
        QVariant chave = 0;
        if (db::Query* c140 = escrevePrimeira(run, QStringLiteral("Q_RegistroC140"), 7, doc))
            chave = (*c140)[QStringLiteral("CHAVE")].value();
        escreveTodas(run, QStringLiteral("Q_RegistroC141"), 4, {{kIdNota, id}, {QStringLiteral("chave_titulo"), chave}});

        escrevePrimeira(run, QStringLiteral("Q_RegistroC160"), 7, doc);
        escreveTodas(run, QStringLiteral("Q_RegistroC170"), 37, doc, [&](db::Query& item) {
            escrevePrimeira(run, QStringLiteral("Q_RegistroC172"), 4,
                            {{QStringLiteral("ID_ITEM_NOTA"), item[QStringLiteral("ID_ITEM_NOTA")].value()}});
        });
        escreveTodas(run, QStringLiteral("Q_RegistroC190"), 12, doc);
        escreveTodas(run, QStringLiteral("Q_RegistroC195"), 3, doc);
    }

    file.storeCount(QStringLiteral("C100"));
    for (const char* code : kFilhosC100)
        file.storeCount(QString::fromLatin1(code));
    c100.close();
    for (const char* code : kFilhosC100)
        run.query(QStringLiteral("Q_Registro") + QString::fromLatin1(code)).close();
}

} // namespace

void blocoC005(Run005& run)
{
    // The three head queries are opened before C001, whose data indicator counts their rows.
    bool temDocumentos = false;
    for (const char* name : {"Q_RegistroC100", "Q_RegistroC400", "Q_RegistroC500"})
        if (!run.open(QString::fromLatin1(name)).isEmpty())
            temDocumentos = true;
    run.writeOpener(QStringLiteral("Q_RegistroC001"), QStringLiteral("C001"), temDocumentos);
    blocoC100(run);
    blocoC400_005(run);
    blocoC500_005(run);
    run.file().closeBlock(QStringLiteral("C990"));
    run.query(QStringLiteral("Q_RegistroC001")).close();
}

} // namespace efd
