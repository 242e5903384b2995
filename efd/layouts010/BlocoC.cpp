// Block C: its opener, the goods documents (C100 and everything written under each document)
// and its closer. The printer, utility-bill and coupon families live in BlocoC400.cpp.
#include "efd/layouts010/Run010.h"
#include "efd/engine/AjustesDaSessao.h"
#include "efd/engine/Consultas.h"
#include "efd/engine/Fila.h"
#include "efd/engine/Lote.h"

#include <functional>
#include <initializer_list>

namespace efd {

void blocoC400_010(Run010& run); // BlocoC400.cpp
void blocoC500_010(Run010& run);
void blocoC800_010(Run010& run);
void blocoC860_010(Run010& run);

namespace {

// A value of the current row as a parameter: its exact text, so that decimals survive as stored.
QVariant exato(db::Query& q, const QString& column)
{
    const db::Field& f = q[column];
    return f.isNull() ? QVariant() : QVariant(f.rawText());
}

// The records written under a document, in the order their counts are stored after the loop.
QStringList filhosC100(int leiaute)
{
    QStringList codes{QStringLiteral("C101"), QStringLiteral("C110"), QStringLiteral("C113"),
                      QStringLiteral("C114"), QStringLiteral("C115")};
    if (leiaute >= 11)
        codes << QStringLiteral("C116");
    codes << QStringLiteral("C120") << QStringLiteral("C130") << QStringLiteral("C140") << QStringLiteral("C141")
          << QStringLiteral("C160") << QStringLiteral("C170") << QStringLiteral("C172") << QStringLiteral("C190");
    if (leiaute >= 13)
        codes << QStringLiteral("C191");
    codes << QStringLiteral("C195");
    if (leiaute >= 11)
        codes << QStringLiteral("C197");
    return codes;
}

// For each document, whether the query has a row for it (every one when the batch cannot be read).
QList<bool> temLinhas(Run010& run, const QString& name, const QVariantList& documentos)
{
    std::unique_ptr<Lote> lote = Lote::porValores(run, name, kIdNota, documentos);
    QList<bool> tem(documentos.size(), !lote);
    if (lote)
        for (db::Query& q = lote->q(); !q.eof(); q.next())
            tem[q[QStringLiteral("efd_ordem")].asInteger() - 1] = true;
    return tem;
}

// For each of the list's documents, whether the query (the places, efd_ordem, of some of them)
// names it.
QList<bool> naLista(Run010& run, const QString& name, qsizetype documentos)
{
    QList<bool> tem(documentos, false);
    db::Query& q = run.open(name);
    for (q.first(); !q.eof(); q.next())
        tem[q[QStringLiteral("efd_ordem")].asInteger() - 1] = true;
    q.close();
    return tem;
}

// The documents whose flag is set.
QVariantList marcados(const QVariantList& documentos, const QList<bool>& flags)
{
    QVariantList out;
    for (qsizetype i = 0; i < documentos.size(); ++i)
        if (flags[i])
            out << documentos[i];
    return out;
}

// The queries whose rows say whether block C has data; each family but C100 (left open by the
// participants' pass) reads its own again.
bool temDocumentos(Run010& run)
{
    bool tem = !run.principal(QStringLiteral("Q_RegistroC100")).isEmpty();
    for (const char* name : {"Q_RegistroC400", "Q_RegistroC500", "Q_RegistroC800", "Q_RegistroC860"})
        if (!run.open(QString::fromLatin1(name)).isEmpty())
            tem = true;
    return tem;
}

void blocoC100(Run010& run)
{
    db::Query& c100 = run.principal(QStringLiteral("Q_RegistroC100"));
    if (c100.isEmpty()) {
        c100.close();
        return; // no document: none of the family's counts is stored
    }

    const Leitura leitura(run);
    EfdFile& file = run.file();
    const int leiaute = run.leiaute();
    const QString ufEmpresa = run.texto0000(QStringLiteral("UF"));
    // The last document whose adjustments were written (layout 013 writes them once per document).
    double ultimaNotaC197 = 0;

    // The children asked once per document (or per item, per analytic line) read for all of them.
    const QVariantList documentos = valoresDaColuna(c100, kIdNota);
    // The analytic lines from the period-wide stream over the numbered list, where there is one.
    db::Field* ordemC100 = c100.findField(QStringLiteral("efd_ordem"));
    const QString c190Periodo = QStringLiteral("Q_RegistroC190Periodo");
    const bool c190PorPeriodo = ordemC100 && run.hasQuery(c190Periodo);
    // A stream sorts and groups the period's item rows once, at its first block: in memory,
    // not on disk (its rows' order is its ORDER BY's, on keys that tell every row apart).
    const auto fila = [&run](const QString& name) {
        const AjusteDaSessao memoria(run.connection(), QStringLiteral("work_mem"), QStringLiteral("256MB"));
        return std::make_unique<Fila>(run, name);
    };
    // The query of the loop's analytic lines: read twice from 013 on (the values of C191 first),
    // they are worked out once, into a table of the session, in their order.
    QString c190Linhas = c190Periodo;
    if (c190PorPeriodo && leiaute >= 13) {
        descarta(run, QStringLiteral("pg_temp.efd_c190"));
        run.defineQuery(QStringLiteral("efd_c190_cria"),
                        QStringLiteral("CREATE TEMP TABLE efd_c190 AS SELECT q.*, row_number() over () efd_linha FROM (\n")
                            + run.sqlOf(c190Periodo) + QStringLiteral("\n) q"));
        {
            const AjusteDaSessao memoria(run.connection(), QStringLiteral("work_mem"), QStringLiteral("256MB"));
            run.bind(QStringLiteral("efd_c190_cria")).execSql();
        }
        c190Linhas = QStringLiteral("efd_c190_linhas");
        run.defineQuery(c190Linhas, QStringLiteral("SELECT * FROM pg_temp.efd_c190 ORDER BY efd_linha"));
    }
    // C191 period-wide over the numbered analytic lines; else by the values of each line, read
    // beforehand from the lines themselves (its lateral form under the lines' own batch plans far worse).
    std::unique_ptr<Fila> c191;
    if (leiaute >= 13 && c190Linhas != c190Periodo && run.hasQuery(QStringLiteral("Q_RegistroC191Periodo"))) {
        c191 = fila(QStringLiteral("Q_RegistroC191Periodo"));
    } else if (leiaute >= 13) {
        QList<QVariantList> linhas;
        const auto linha = [&](db::Query& g) {
            linhas << QVariantList{documentos.value(g[QStringLiteral("efd_ordem")].asInteger() - 1),
                                   exato(g, QStringLiteral("grupo_cst_icms")), exato(g, QStringLiteral("grupo_cfop")),
                                   exato(g, QStringLiteral("grupo_aliquota_icms"))};
        };
        if (c190PorPeriodo) {
            const std::unique_ptr<Fila> c190 = fila(c190Linhas);
            for (db::Query& g = c190->q(); !g.eof(); g.next())
                linha(g);
        } else if (std::unique_ptr<Lote> c190 = Lote::porValores(run, QStringLiteral("Q_RegistroC190"), kIdNota, documentos)) {
            for (db::Query& g = c190->q(); !g.eof(); g.next())
                linha(g);
        }
        run.antecipa(QStringLiteral("Q_RegistroC191"),
                     {kIdNota, QStringLiteral("CST_ICMS"), QStringLiteral("CFOP"), QStringLiteral("ALIQUOTA_ICMS")}, linhas);
    }
    // The interstate sales (C101), the model 01 documents (C120; the only ones whose queries
    // give titles and instalments), those of models 01 and 04 (the only ones with a transport
    // line) and, below, the documents with titles and with complementary lines: each batch is
    // read for its documents only and the loop asks it for those (a batch asked for a document
    // it lacks would run its query alone).
    QList<bool> interestadual, modelo01, comTransporte;
    for (c100.first(); !c100.eof(); c100.next()) {
        const QString codMod = c100[QStringLiteral("COD_MOD")].asString();
        interestadual << (c100[QStringLiteral("UF")].asString() != ufEmpresa);
        modelo01 << (codMod == QLatin1String("01"));
        comTransporte << umDe(codMod, {"01", "04"});
    }
    c100.first();
    run.antecipa(QStringLiteral("Q_RegistroC101"), kIdNota, marcados(documentos, interestadual));
    const QVariantList documentos01 = marcados(documentos, modelo01);
    run.antecipa(QStringLiteral("Q_RegistroC120"), kIdNota, documentos01);
    // C141 by each document's title, read beforehand from C140 (no title: key 0, as below); from
    // 011 with the document's date, as its exact text (a typed array takes no dates).
    QList<bool> comTitulo(documentos.size(), false);
    {
        QList<bool> temTitulo;
        const QVariantList chaves = chavesDosTitulos(run, documentos01, &temTitulo);
        QList<QVariantList> titulos;
        QStringList params{kIdNota, QStringLiteral("CHAVE_TITULO")};
        if (leiaute >= 11)
            params << QStringLiteral("data_doc");
        qsizetype i = 0, j = 0;
        for (c100.first(); !c100.eof(); c100.next(), ++i) {
            if (!modelo01[i])
                continue;
            comTitulo[i] = temTitulo[j];
            titulos << QVariantList{documentos[i], chaves[j++]};
            if (leiaute >= 11)
                titulos.last() << exato(c100, QStringLiteral("DATA_DOCUMENTO"));
        }
        c100.first();
        run.antecipa(QStringLiteral("Q_RegistroC141"), params, titulos);
    }
    // The withholdings (one row per exit at most) from a period-wide stream where there is one.
    std::unique_ptr<Fila> c130;
    if (ordemC100 && run.hasQuery(QStringLiteral("Q_RegistroC130Periodo")))
        c130 = fila(QStringLiteral("Q_RegistroC130Periodo"));
    else
        run.antecipa(QStringLiteral("Q_RegistroC130"), kIdNota, documentos);
    run.antecipa(QStringLiteral("Q_RegistroC160"), kIdNota, marcados(documentos, comTransporte));
    run.antecipa(QStringLiteral("Q_RegistroC140"), kIdNota, marcados(documentos, comTitulo));
    std::unique_ptr<Fila> c190;
    if (c190PorPeriodo)
        c190 = fila(c190Linhas);
    else
        run.antecipa(QStringLiteral("Q_RegistroC190"), kIdNota, documentos);
    // C113 to C116 under each complementary line and the adjustments under a document's
    // observations, read for the lines of their parents' batches (few documents have either).
    // 016's adjustments take the file's option as the run's parameter, as each call would.
    const QHash<QString, QString> doDocumento{{kIdNota, kIdNota}};
    // A parent batch without a row asks none of its children (each child batch would compute it again).
    // Those with an observation text are asked (their batch tells no more), else those the batch finds.
    const QList<bool> comC110 = ordemC100 && run.hasQuery(QStringLiteral("Q_ObservadosC110"))
                                    ? naLista(run, QStringLiteral("Q_ObservadosC110"), documentos.size())
                                    : temLinhas(run, QStringLiteral("Q_RegistroC110"), documentos);
    Lote* c110 = run.antecipa(QStringLiteral("Q_RegistroC110"), kIdNota, marcados(documentos, comC110));
    // C113 reads the documents a document refers to (outside the period too) in its plan's own
    // order, so it runs alone for each document: only for those its sources can start from.
    QList<bool> comC113 = comC110;
    if (ordemC100 && run.hasQuery(QStringLiteral("Q_ReferentesC113"))) {
        const QList<bool> referente = naLista(run, QStringLiteral("Q_ReferentesC113"), documentos.size());
        for (qsizetype i = 0; i < documentos.size(); ++i)
            comC113[i] = comC110[i] && referente[i];
    }
    if (c110 && !c110->q().eof())
        for (const char* name : {"Q_RegistroC114", "Q_RegistroC115", "Q_RegistroC116"})
            run.antecipa(QString::fromLatin1(name), c110, doDocumento);
    // The observations (and their adjustments) of the documents that have any.
    const QList<bool> comC195 = ordemC100 && run.hasQuery(QStringLiteral("Q_ObservadosC195"))
                                    ? naLista(run, QStringLiteral("Q_ObservadosC195"), documentos.size())
                                    : QList<bool>(documentos.size(), true);
    Lote* c195 = run.antecipa(QStringLiteral("Q_RegistroC195"), kIdNota, marcados(documentos, comC195));
    if (leiaute >= 16) {
        const int c197 = run.opcao0000(QStringLiteral("gera_registro_c197"));
        run.setParam(QStringLiteral("GERA_CREDITO_PRESUMIDO_C197"), c197);
        // The exits' presumed credit is declared once: in C197 only when E110 books it and E111
        // does not (this layout's 0000 row does not bring the E110 option: the period row does).
        const bool saidas = c197 == 1
                            && run.connection()
                                   .selectValue(QStringLiteral("SELECT coalesce(saida_credito_registro_e110, 0) = 1"
                                                               "       AND coalesce(saida_registro_e111, 0) = 0"
                                                               "  FROM tresk_fis.apuracao_icms WHERE id_apuracao_icms = :id"),
                                                {{QStringLiteral("id"), run.param(QStringLiteral("id_apuracao_icms"))}})
                                   .toBool();
        run.setParam(QStringLiteral("GERA_PRESUMIDO_SAIDAS_C197"), saidas ? 1 : 0);
    }
    if (leiaute >= 11 && c195 && !c195->q().eof())
        run.antecipa(QStringLiteral("Q_RegistroC197"), c195, doDocumento);
    // The items and their ISSQN lines from the period-wide streams over the numbered list.
    std::unique_ptr<Fila> c170, c172;
    if (ordemC100 && run.hasQuery(QStringLiteral("Q_RegistroC170Periodo")) && run.hasQuery(QStringLiteral("Q_RegistroC172Periodo"))) {
        c170 = fila(QStringLiteral("Q_RegistroC170Periodo"));
        c172 = fila(QStringLiteral("Q_RegistroC172Periodo"));
    } else {
        run.antecipa(QStringLiteral("Q_RegistroC172"), run.antecipa(QStringLiteral("Q_RegistroC170"), kIdNota, documentos),
                     {{QStringLiteral("ID_ITEM_NOTA"), QStringLiteral("ID_ITEM_NOTA")}});
    }

    qsizetype pos = 0;
    for (c100.first(); !c100.eof(); c100.next(), ++pos) {
        file.writeRow(c100, 29, QStringLiteral("C100"));
        const QVariant id = c100[kIdNota].value();
        const QVariantMap doc{{kIdNota, id}};
        const qint64 ordem = ordemC100 ? ordemC100->asInteger() : 0;

        // Interstate sale to a final consumer: the participant's state is not the company's.
        if (interestadual[pos])
            run.filhos(QStringLiteral("Q_RegistroC101"), 4, {{QStringLiteral("id_nota_fiscal"), id}});

        // Complementary information, and under each of its lines the documents it refers to.
        if (comC110[pos])
            run.filhos(QStringLiteral("Q_RegistroC110"), 3, doc, [&](db::Query&) {
                if (comC113[pos])
                    run.filhos(QStringLiteral("Q_RegistroC113"), leiaute >= 11 ? 0 : 9, doc);
                run.filhos(QStringLiteral("Q_RegistroC114"), 6, doc);
                run.filhos(QStringLiteral("Q_RegistroC115"), 10, doc);
                if (leiaute >= 11)
                    run.filhos(QStringLiteral("Q_RegistroC116"), 6, doc);
            });

        if (modelo01[pos])
            run.filhos(QStringLiteral("Q_RegistroC120"), 6, doc);
        if (!c130)
            run.escrevePrimeira(QStringLiteral("Q_RegistroC130"), 8, doc);
        else if (c130->em(ordem))
            file.writeRow(c130->q(), 8, QStringLiteral("C130"));

        // One title, then its instalments.
        QVariant chave = 0;
        if (comTitulo[pos])
            if (db::Query* c140 = run.escrevePrimeira(QStringLiteral("Q_RegistroC140"), 7, doc))
                chave = (*c140)[QStringLiteral("CHAVE")].value();
        QVariantMap titulo{{kIdNota, id}, {QStringLiteral("CHAVE_TITULO"), chave}};
        if (leiaute >= 11)
            titulo.insert(QStringLiteral("data_doc"), exato(c100, QStringLiteral("DATA_DOCUMENTO")));
        if (modelo01[pos])
            run.filhos(QStringLiteral("Q_RegistroC141"), 4, titulo);

        if (comTransporte[pos])
            run.escrevePrimeira(QStringLiteral("Q_RegistroC160"), 7, doc);

        const auto c172DoItem = [&](db::Query& item) {
            const db::Field& idItem = item[QStringLiteral("ID_ITEM_NOTA")];
            if (!c172) {
                run.escrevePrimeira(QStringLiteral("Q_RegistroC172"), 4, {{QStringLiteral("ID_ITEM_NOTA"), idItem.value()}});
                return;
            }
            // Both streams list a document's exit items in one order, and every item of a model
            // 01 exit has its row (those of other documents have none): the item's row is the
            // next one that names it.
            while (c172->em(ordem) && c172->q()[QStringLiteral("id_item_nota")].rawText() != idItem.rawText())
                c172->q().next();
            if (c172->em(ordem))
                file.writeRow(c172->q(), 4, QStringLiteral("C172"));
        };
        const int colunasC170 = leiaute >= 13 ? 38 : 37;
        if (c170)
            for (; c170->em(ordem); c170->q().next()) {
                file.writeRow(c170->q(), colunasC170, QStringLiteral("C170"));
                c172DoItem(c170->q());
            }
        else
            run.filhos(QStringLiteral("Q_RegistroC170"), colunasC170, doc, c172DoItem);

        const auto c191DaLinha = [&](db::Query& g) {
            // The poverty fund of the items of this analytic line.
            if (c191) {
                const qint64 linha = g[QStringLiteral("efd_linha")].asInteger();
                for (; c191->em(ordem) && c191->q()[QStringLiteral("efd_linha")].asInteger() <= linha; c191->q().next())
                    if (c191->q()[QStringLiteral("efd_linha")].asInteger() == linha)
                        file.writeRow(c191->q(), 4, QStringLiteral("C191"));
            } else if (leiaute >= 13)
                run.filhos(QStringLiteral("Q_RegistroC191"), 4,
                             {{kIdNota, id},
                              {QStringLiteral("CST_ICMS"), exato(g, QStringLiteral("grupo_cst_icms"))},
                              {QStringLiteral("CFOP"), exato(g, QStringLiteral("grupo_cfop"))},
                              {QStringLiteral("ALIQUOTA_ICMS"), exato(g, QStringLiteral("grupo_aliquota_icms"))}});
        };
        if (c190)
            for (; c190->em(ordem); c190->q().next()) {
                file.writeRow(c190->q(), 12, QStringLiteral("C190"));
                c191DaLinha(c190->q());
            }
        else
            run.filhos(QStringLiteral("Q_RegistroC190"), 12, doc, c191DaLinha);

        // 016 ends the line at the query's "#FIM#" column (its class follows, unwritten).
        if (comC195[pos])
            run.filhos(QStringLiteral("Q_RegistroC195"), leiaute >= 16 ? 0 : 3, doc, [&](db::Query& obs) {
                if (leiaute < 11)
                    return;
                const double nota = obs[kIdNota].asFloat();
                if (leiaute >= 13 && nota == ultimaNotaC197)
                    return;
                run.filhos(QStringLiteral("Q_RegistroC197"), 8, {{kIdNota, obs[kIdNota].value()}});
                ultimaNotaC197 = nota;
            });
    }

    run.encerraAntecipadas();
    file.storeCount(QStringLiteral("C100"));
    const QStringList filhos = filhosC100(leiaute);
    for (const QString& code : filhos)
        file.storeCount(code);
    c100.close();
    for (const QString& code : filhos)
        run.query(QStringLiteral("Q_Registro") + code).close();
}

} // namespace

void blocoC010(Run010& run)
{
    run.writeOpener(QStringLiteral("Q_RegistroC001"), QStringLiteral("C001"), temDocumentos(run));
    blocoC100(run);
    blocoC400_010(run);
    blocoC500_010(run);
    blocoC800_010(run);
    blocoC860_010(run);
    run.file().closeBlock(QStringLiteral("C990"));
    run.query(QStringLiteral("Q_RegistroC001")).close();
}

} // namespace efd
