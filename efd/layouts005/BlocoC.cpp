// Block C: its opener, the goods documents (C100 and everything written under each document)
// and its closer. The printer and utility-bill families live in BlocoC400.cpp.
#include "efd/layouts005/Run005.h"
#include "efd/engine/AjustesDaSessao.h"
#include "efd/engine/Consultas.h"
#include "efd/engine/Fila.h"
#include "efd/engine/Lote.h"

#include <QRegularExpression>

#include <functional>
#include <initializer_list>
#include <memory>

namespace efd {

void blocoC400_005(Run005& run); // BlocoC400.cpp
void blocoC500_005(Run005& run);

namespace {

const std::initializer_list<const char*> kFilhosC100{"C110", "C113", "C114", "C115", "C120", "C130", "C140",
                                                     "C141", "C160", "C170", "C172", "C190", "C195"};

// C115 has rows for models 01, 1B and 04 only.
bool temLocais(const QString& codMod)
{
    return codMod == QLatin1String("01") || codMod == QLatin1String("1B") || codMod == QLatin1String("04");
}

// `c114`, given, holds the coupons of every document of the list, for a loop that asks each
// document once.
void referenciados(Run005& run, const QVariantMap& doc, bool comLocais, Fila* c114 = nullptr, qint64 ordem = 0)
{
    run.filhos(QStringLiteral("Q_RegistroC113"), 9, doc);
    if (c114)
        escreveDaFila(run, *c114, ordem, 6, QStringLiteral("C114"));
    else
        run.filhos(QStringLiteral("Q_RegistroC114"), 6, doc);
    if (comLocais)
        run.filhos(QStringLiteral("Q_RegistroC115"), 10, doc);
}

// A per-document query (its one parameter the document's id) asked for every document of the
// C100 list at once, each row with its document's place (efd_ordem): the same text, the id taken
// from the list, so that the planner joins the list once instead of planning a probe per
// document. Empty when the query names any other parameter.
QString daLista(const QString& sql)
{
    static const QRegularExpression parametro(QStringLiteral("(?<![:\\w]):([A-Za-z_]\\w*)"));
    for (auto it = parametro.globalMatch(sql); it.hasNext();)
        if (it.next().captured(1).compare(kIdNota, Qt::CaseInsensitive) != 0)
            return {};
    QString texto = sql;
    texto.replace(QStringLiteral(":") + kIdNota, QStringLiteral("ANY (SELECT l.id_nota_fiscal FROM pg_temp.efd_c100 l)"),
                  Qt::CaseInsensitive);
    return QStringLiteral("SELECT q.*, d.efd_ordem FROM (\n") + texto
           + QStringLiteral("\n) q JOIN pg_temp.efd_c100 d ON d.id_nota_fiscal = q.id_nota_fiscal");
}

// Reads the period's C100 list: the C100 query's rows numbered in its order in pg_temp.efd_c100,
// which the period-wide queries of C170, C172 and C190 join. Made by block C's opener, whose data
// indicator counts its rows.
void blocoC100(Run005& run, qint64 documentosDaLista)
{
    if (documentosDaLista == 0)
        return; // no document: none of the family's counts is stored

    // The streams and batches are read inside one transaction: held outside one, each cursor
    // would compute and store all its rows when declared.
    const Leitura leitura(run);
    // The documents in the list's order, and those of the models whose children only they ask.
    QVariantList documentos, modelo01, modelos01e04;
    QList<bool> comLocais;
    {
        db::Query& lista = run.defineQuery(QStringLiteral("efd_c100_modelos"),
                                           QStringLiteral("SELECT id_nota_fiscal, cod_mod FROM pg_temp.efd_c100 ORDER BY efd_ordem"));
        lista.fetchRows = 2000;
        lista.holdCursor = false;
        run.open(lista.objectName);
        for (; !lista.eof(); lista.next()) {
            const db::Field& id = lista[kIdNota];
            const QVariant doc = id.isNull() ? QVariant(0) : id.value();
            const QString m = lista[QStringLiteral("COD_MOD")].asString();
            documentos << doc;
            comLocais << temLocais(m);
            if (m == QLatin1String("01"))
                modelo01 << doc;
            if (m == QLatin1String("01") || m == QLatin1String("04"))
                modelos01e04 << doc;
        }
        lista.close();
    }

    // C110 and C130 of every document of the list in one statement each. A document has one C110
    // line at most (its observation text) and one C130 line (its withholdings), so the list's
    // order is theirs.
    const QString sqlC110 = daLista(run.sqlOf(QStringLiteral("Q_RegistroC110")));
    const QString sqlC130 = daLista(run.sqlOf(QStringLiteral("Q_RegistroC130")));
    if (!sqlC110.isEmpty()) {
        descarta(run, QStringLiteral("pg_temp.efd_c110"));
        run.defineQuery(QStringLiteral("efd_c110_cria"), QStringLiteral("CREATE TEMP TABLE efd_c110 AS ") + sqlC110);
        run.bind(QStringLiteral("efd_c110_cria")).execSql();
        run.defineQuery(QStringLiteral("efd_c110_linhas"),
                        QStringLiteral("SELECT * FROM pg_temp.efd_c110 ORDER BY efd_ordem, cod_inf, txt_compl"));
    }
    if (!sqlC130.isEmpty())
        run.defineQuery(QStringLiteral("efd_c130_linhas"), sqlC130 + QStringLiteral("\nORDER BY d.efd_ordem"));

    // 005 asks for the referenced documents of every document, the later layouts under each
    // complementary line, so for the documents with one only (a document with a second line
    // asks again on its own).
    QList<qsizetype> referentes;
    for (qsizetype i = 0; i < documentos.size(); ++i)
        referentes << i;
    if (run.leiaute() >= 6) {
        if (!sqlC110.isEmpty()) {
            referentes.clear();
            db::Query& comLinha = run.defineQuery(
                QStringLiteral("efd_c110_documentos"), QStringLiteral("SELECT DISTINCT efd_ordem FROM pg_temp.efd_c110 ORDER BY 1"));
            comLinha.fetchRows = 2000;
            comLinha.holdCursor = false;
            for (run.open(comLinha.objectName); !comLinha.eof(); comLinha.next())
                referentes << comLinha[QStringLiteral("efd_ordem")].asInteger() - 1;
            comLinha.close();
        } else if (std::unique_ptr<Lote> c110 = Lote::porValores(run, QStringLiteral("Q_RegistroC110"), kIdNota, documentos)) {
            referentes.clear();
            for (qint64 ultimo = 0; !c110->q().eof(); c110->q().next())
                if (const qint64 ordem = c110->q()[QStringLiteral("efd_ordem")].asInteger(); ordem != ultimo) {
                    referentes << ordem - 1;
                    ultimo = ordem;
                }
        }
    }
    // The children asked once per document read for all of them at once. C120, C140 and C141
    // have rows for model 01 documents only, C160 for models 01 and 04: only those documents ask
    // for them, and are read ahead.
    if (sqlC110.isEmpty())
        run.antecipa(QStringLiteral("Q_RegistroC110"), kIdNota, documentos);
    if (sqlC130.isEmpty())
        run.antecipa(QStringLiteral("Q_RegistroC130"), kIdNota, documentos);
    run.antecipa(QStringLiteral("Q_RegistroC195"), kIdNota, documentos);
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
    // 005 asks each document once for its coupons: read them for the whole list.
    const QString sqlC114 = run.leiaute() < 6 ? daLista(run.sqlOf(QStringLiteral("Q_RegistroC114"))) : QString();
    if (!sqlC114.isEmpty())
        run.defineQuery(QStringLiteral("efd_c114_linhas"),
                        sqlC114 + QStringLiteral("\nORDER BY d.efd_ordem, q.cod_mod, q.ecf_fab, q.ecf_cx, q.num_doc, q.dt_doc"));
    QVariantList doc113, doc115;
    for (qsizetype i : referentes) {
        doc113 << documentos[i];
        if (comLocais[i])
            doc115 << documentos[i];
    }
    run.antecipa(QStringLiteral("Q_RegistroC113"), kIdNota, doc113);
    if (sqlC114.isEmpty())
        run.antecipa(QStringLiteral("Q_RegistroC114"), kIdNota, doc113);
    run.antecipa(QStringLiteral("Q_RegistroC115"), kIdNota, doc115);
    // The items, their ISSQN and the analytic lines of every document in one stream each. A month
    // without a model 01 document reads no C172 (it would read the exit items again). Each
    // stream sorts the period's rows once, at its first block: a larger work_mem keeps those
    // sorts off the disk, and their orders (whole) stay.
    std::unique_ptr<Fila> c110, c114, c130, c170, c172, c190;
    if (!sqlC114.isEmpty())
        c114 = std::make_unique<Fila>(run, QStringLiteral("efd_c114_linhas"));
    if (!sqlC110.isEmpty())
        c110 = std::make_unique<Fila>(run, QStringLiteral("efd_c110_linhas"));
    if (!sqlC130.isEmpty())
        c130 = std::make_unique<Fila>(run, QStringLiteral("efd_c130_linhas"));
    {
        const AjusteDaSessao memoria(run.connection(), QStringLiteral("work_mem"), QStringLiteral("64MB"));
        c170 = std::make_unique<Fila>(run, QStringLiteral("Q_RegistroC170Periodo"));
        if (!modelo01.isEmpty())
            c172 = std::make_unique<Fila>(run, QStringLiteral("Q_RegistroC172Periodo"));
        c190 = std::make_unique<Fila>(run, QStringLiteral("Q_RegistroC190Periodo"));
    }

    db::Query& c100 = run.defineQuery(QStringLiteral("efd_c100_documentos"),
                                      QStringLiteral("SELECT * FROM pg_temp.efd_c100 ORDER BY efd_ordem"));
    c100.fetchRows = 2000;
    c100.holdCursor = false;
    run.open(c100.objectName);
    const db::Field& ordemC100 = c100[QStringLiteral("efd_ordem")];
    EfdFile& file = run.file();
    for (; !c100.eof(); c100.next()) {
        file.writeRow(c100, 29, QStringLiteral("C100"));
        const qint64 ordem = ordemC100.asInteger();
        const db::Field& idField = c100[kIdNota];
        const QVariant id = idField.isNull() ? QVariant(0) : idField.value();
        const QVariantMap doc{{kIdNota, id}};

        // 006 on repeat the referenced documents under each complementary line; 005 writes
        // them once per document, after all of them.
        if (c110) {
            for (; c110->em(ordem); c110->q().next()) {
                file.writeRow(c110->q(), 3, QStringLiteral("C110"));
                if (run.leiaute() >= 6)
                    referenciados(run, doc, comLocais[ordem - 1]);
            }
            if (run.leiaute() < 6)
                referenciados(run, doc, comLocais[ordem - 1], c114.get(), ordem);
        } else if (run.leiaute() >= 6) {
            run.filhos(QStringLiteral("Q_RegistroC110"), 3, doc,
                       [&](db::Query&) { referenciados(run, doc, comLocais[ordem - 1]); });
        } else {
            run.filhos(QStringLiteral("Q_RegistroC110"), 3, doc);
            referenciados(run, doc, comLocais[ordem - 1], c114.get(), ordem);
        }

        const QString cod = c100[QStringLiteral("COD_MOD")].asString();
        const bool doModelo01 = cod == QLatin1String("01");
        if (doModelo01)
            run.filhos(QStringLiteral("Q_RegistroC120"), 6, doc);
        if (!c130)
            run.escrevePrimeira(QStringLiteral("Q_RegistroC130"), 8, doc);
        else if (c130->em(ordem))
            file.writeRow(c130->q(), 8, QStringLiteral("C130"));

        // One title, then the instalments of that title only.
        if (doModelo01) {
            QVariant chave = 0;
            if (db::Query* c140 = run.escrevePrimeira(QStringLiteral("Q_RegistroC140"), 7, doc))
                chave = (*c140)[QStringLiteral("CHAVE")].value();
            run.filhos(QStringLiteral("Q_RegistroC141"), 4, {{kIdNota, id}, {QStringLiteral("chave_titulo"), chave}});
        }

        if (doModelo01 || cod == QLatin1String("04"))
            run.escrevePrimeira(QStringLiteral("Q_RegistroC160"), 7, doc);
        for (; c170->em(ordem); c170->q().next()) {
            file.writeRow(c170->q(), 37, QStringLiteral("C170"));
            if (!doModelo01 || !c172)
                continue;
            // Both streams list the document's exit items in one order, and every item of a
            // model 01 exit has its row: the item's row is the next one that names it.
            const QString item = c170->q()[QStringLiteral("ID_ITEM_NOTA")].rawText();
            while (c172->em(ordem) && c172->q()[QStringLiteral("ID_ITEM_NOTA")].rawText() != item)
                c172->q().next();
            if (c172->em(ordem)) {
                file.writeRow(c172->q(), 4, QStringLiteral("C172"));
                c172->q().next();
            }
        }
        for (; c190->em(ordem); c190->q().next())
            file.writeRow(c190->q(), 12, QStringLiteral("C190"));
        run.filhos(QStringLiteral("Q_RegistroC195"), 3, doc);
    }
    c100.close();

    run.encerraAntecipadas();
    file.storeCount(QStringLiteral("C100"));
    for (const char* code : kFilhosC100)
        file.storeCount(QString::fromLatin1(code));
    for (const char* code : kFilhosC100)
        run.query(QStringLiteral("Q_Registro") + QString::fromLatin1(code)).close();
}

} // namespace

void blocoC005(Run005& run)
{
    // The three heads are read before C001, whose data indicator counts their rows.
    qint64 documentos = 0;
    {
        // The list groups every item row of the period by document: a larger work_mem keeps
        // its sorts off the disk (a 100 000-document month sorts some 250 MB of exit rows), and
        // its order (the query's own, whole) stays.
        const AjusteDaSessao memoria(run.connection(), QStringLiteral("work_mem"), QStringLiteral("256MB"));
        documentos = criaListaC100(run, run.sqlOf(kC100));
    }
    bool temDocumentos = documentos > 0;
    for (const char* name : {"Q_RegistroC400", "Q_RegistroC500"})
        if (!run.open(QString::fromLatin1(name)).isEmpty())
            temDocumentos = true;
    run.writeOpener(QStringLiteral("Q_RegistroC001"), QStringLiteral("C001"), temDocumentos);
    blocoC100(run, documentos);
    blocoC400_005(run);
    blocoC500_005(run);
    run.file().closeBlock(QStringLiteral("C990"));
    run.query(QStringLiteral("Q_RegistroC001")).close();
}

} // namespace efd
