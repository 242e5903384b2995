// Block C: its opener, the goods documents (C100 and everything written under each document)
// and its closer. The printer and utility-bill families live in BlocoC400.cpp.
#include "efd/layouts005/Run005.h"
#include "efd/engine/Consultas.h"
#include "efd/engine/Lote.h"

#include <functional>
#include <initializer_list>

namespace efd {

void blocoC400_005(Run005& run); // BlocoC400.cpp
void blocoC500_005(Run005& run);

namespace {

const std::initializer_list<const char*> kFilhosC100{"C110", "C113", "C114", "C115", "C120", "C130", "C140",
                                                     "C141", "C160", "C170", "C172", "C190", "C195"};

void referenciados(Run005& run, const QVariantMap& doc)
{
    run.filhos(QStringLiteral("Q_RegistroC113"), 9, doc);
    run.filhos(QStringLiteral("Q_RegistroC114"), 6, doc);
    run.filhos(QStringLiteral("Q_RegistroC115"), 10, doc);
}

void blocoC100(Run005& run)
{
    db::Query& c100 = run.principal(QStringLiteral("Q_RegistroC100"));
    if (c100.isEmpty()) {
        c100.close();
        return; // no document: none of the family's counts is stored
    }

    // The children asked once per document (or per item) read for all of them at once. C120,
    // C140 and C141 have rows for model 01 documents only, C160 for models 01 and 04 and C172 for
    // the items of model 01 documents: only those documents ask for them, and are read ahead.
    const QVariantList documentos = valoresDaColuna(c100, kIdNota, QVariant(0));
    const auto modelo = [&c100] { return c100[QStringLiteral("COD_MOD")].asString(); };
    QVariantList modelo01, modelos01e04;
    {
        qsizetype i = 0;
        for (c100.first(); !c100.eof(); c100.next(), ++i) {
            const QString m = modelo();
            if (m == QLatin1String("01"))
                modelo01 << documentos[i];
            if (m == QLatin1String("01") || m == QLatin1String("04"))
                modelos01e04 << documentos[i];
        }
    }
    for (const char* name : {"Q_RegistroC110", "Q_RegistroC130", "Q_RegistroC190", "Q_RegistroC195"})
        run.antecipa(QString::fromLatin1(name), kIdNota, documentos);
    run.antecipa(QStringLiteral("Q_RegistroC120"), kIdNota, modelo01);
    run.antecipa(QStringLiteral("Q_RegistroC140"), kIdNota, modelo01);
    run.antecipa(QStringLiteral("Q_RegistroC160"), kIdNota, modelos01e04);
    // C141 by each document's title, read beforehand from C140 (no title: key 0, as below).
    {
        const QVariantList chaves = chavesDosTitulos(run, modelo01);
        QList<QVariantList> titulos;
        for (qsizetype i = 0; i < modelo01.size(); ++i)
            titulos << QVariantList{modelo01[i], chaves[i]};
        run.antecipa(QStringLiteral("Q_RegistroC141"), {kIdNota, QStringLiteral("chave_titulo")}, titulos);
    }
    // 005 asks for the referenced documents of every document, the later layouts under each
    // complementary line: read for every document either way, which costs less than one round
    // trip per line (a document with a second line asks again on its own).
    for (const char* name : {"Q_RegistroC113", "Q_RegistroC114", "Q_RegistroC115"})
        run.antecipa(QString::fromLatin1(name), kIdNota, documentos);
    // A month without a model 01 document reads no C172 batch (it would read the items again).
    Lote* itens = run.antecipa(QStringLiteral("Q_RegistroC170"), kIdNota, documentos);
    if (!modelo01.isEmpty())
        run.antecipa(QStringLiteral("Q_RegistroC172"), itens, {{QStringLiteral("ID_ITEM_NOTA"), QStringLiteral("ID_ITEM_NOTA")}});

    EfdFile& file = run.file();
    for (c100.first(); !c100.eof(); c100.next()) {
        file.writeRow(c100, 29, QStringLiteral("C100"));
        const db::Field& idField = c100[kIdNota];
        const QVariant id = idField.isNull() ? QVariant(0) : idField.value();
        const QVariantMap doc{{kIdNota, id}};

        // 006 on repeat the referenced documents under each complementary line; 005 writes
        // them once per document, after all of them.
        if (run.leiaute() >= 6) {
            run.filhos(QStringLiteral("Q_RegistroC110"), 3, doc, [&](db::Query&) { referenciados(run, doc); });
        } else {
            run.filhos(QStringLiteral("Q_RegistroC110"), 3, doc);
            referenciados(run, doc);
        }

        const QString cod = modelo();
        const bool doModelo01 = cod == QLatin1String("01");
        if (doModelo01)
            run.filhos(QStringLiteral("Q_RegistroC120"), 6, doc);
        run.escrevePrimeira(QStringLiteral("Q_RegistroC130"), 8, doc);

        // One title, then the instalments of that title only.
        if (doModelo01) {
            QVariant chave = 0;
            if (db::Query* c140 = run.escrevePrimeira(QStringLiteral("Q_RegistroC140"), 7, doc))
                chave = (*c140)[QStringLiteral("CHAVE")].value();
            run.filhos(QStringLiteral("Q_RegistroC141"), 4, {{kIdNota, id}, {QStringLiteral("chave_titulo"), chave}});
        }

        if (doModelo01 || cod == QLatin1String("04"))
            run.escrevePrimeira(QStringLiteral("Q_RegistroC160"), 7, doc);
        run.filhos(QStringLiteral("Q_RegistroC170"), 37, doc, [&](db::Query& item) {
            if (doModelo01)
                run.escrevePrimeira(QStringLiteral("Q_RegistroC172"), 4,
                                    {{QStringLiteral("ID_ITEM_NOTA"), item[QStringLiteral("ID_ITEM_NOTA")].value()}});
        });
        run.filhos(QStringLiteral("Q_RegistroC190"), 12, doc);
        run.filhos(QStringLiteral("Q_RegistroC195"), 3, doc);
    }

    run.encerraAntecipadas();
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
