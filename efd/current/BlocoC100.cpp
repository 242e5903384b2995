// Block C: C100 documents, their complements, items, analytic and adjustment records.
#include "efd/current/Run019.h"
#include "efd/engine/AjustesDaSessao.h"
#include "efd/engine/Consultas.h"
#include "efd/engine/Fila.h"
#include "efd/engine/Lote.h"

#include "SqlCatalog.h"

#include <QRegularExpression>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace efd {

namespace {

// The children of a document, in the order their counts are stored after the loop.
const QStringList& filhosC100()
{
    static const QStringList queries{
        QStringLiteral("Q_RegistroC101"), QStringLiteral("Q_RegistroC110"), QStringLiteral("Q_RegistroC113"),
        QStringLiteral("Q_RegistroC114"), QStringLiteral("Q_RegistroC115"), QStringLiteral("Q_RegistroC116"),
        QStringLiteral("Q_RegistroC120"), QStringLiteral("Q_RegistroC130"), QStringLiteral("Q_RegistroC140"),
        QStringLiteral("Q_RegistroC141"), QStringLiteral("Q_RegistroC160"), QStringLiteral("Q_RegistroC170"),
        QStringLiteral("Q_RegistroC172"), QStringLiteral("Q_RegistroC190"), QStringLiteral("Q_RegistroC191"),
        QStringLiteral("Q_RegistroC195"), QStringLiteral("Q_RegistroC197")};
    return queries;
}

QString codigoDe(const QString& query) { return query.right(4); }

// A value of the current row as a parameter: its exact text, so that decimals survive as stored.
QVariant exato(db::Query& q, const QString& column)
{
    const db::Field& f = q[column];
    return f.isNull() ? QVariant() : QVariant(f.rawText());
}

// ---- The period at once -------------------------------------------------------------------
// The record queries of the 019 folder also come in period-wide forms (Q_Registro*Periodo):
// the same rows for every document of the C100 list, in the list's order, so that the loop
// reads each family in one stream instead of running one query per document. The list itself
// is the C100 query's result, numbered in its order (efd_ordem) in a temporary table of the
// session, made once per run.

const QString kLista = QStringLiteral("efd_c100_lista");
const QString kDocumentos = QStringLiteral("efd_c100_documentos");
constexpr int kBloco = 2000;

bool porPeriodo(Run019& run)
{
    for (const char* name : {"Q_RegistroC100", "Q_RegistroC130", "Q_RegistroC160", "Q_RegistroC170", "Q_RegistroC190",
                             "Q_RegistroC195"})
        if (!pastaDe019(run.folderOf(QString::fromLatin1(name))))
            return false;
    return run.leiaute() != 17;
}

// Makes the numbered list when this run has not; returns whether it has documents.
bool listaC100(Run019& run)
{
    if (!run.param(kLista).isValid()) {
        // This folder's list groups the items on the document alone: read in document order from
        // the copies' index, each group is summed as its rows pass, where hashing them all spilled
        // to disk and sorting them cost more (the older layouts group on every document column).
        std::optional<AjusteDaSessao> emOrdem;
        if (pastaDe019(run.folderOf(kC100)))
            emOrdem.emplace(run.connection(), QStringLiteral("enable_hashagg"), QStringLiteral("off"));
        run.setParam(kLista, criaListaC100(run, fiscal::sqlFromLayers(run.folders(), kC100)));
    }
    return run.param(kLista).toLongLong() > 0;
}

// The documents of the list in its order (null for the voided numbers), and with each its date
// as its exact text (a typed array takes no dates).
QVariantList documentosDaLista(Run019& run, QVariantList* datas = nullptr)
{
    db::Query& q = run.defineQuery(QStringLiteral("efd_c100_ids"),
                                   QStringLiteral("SELECT id_nota_fiscal, data_documento FROM pg_temp.efd_c100 ORDER BY efd_ordem"));
    run.open(q.objectName);
    QVariantList ids = valoresDaColuna(q, kIdNota);
    if (datas)
        for (q.first(); !q.eof(); q.next())
            *datas << exato(q, QStringLiteral("data_documento"));
    q.close();
    return ids;
}
} // namespace

// Block C's opener asks whether the C100 query has a row (the list stays for the loop).
bool temDocumentosC100(Run019& run)
{
    return listaC100(run);
}

void passeC100C160(Run019& run)
{
    // The participant that C160 names (the customer of a model 01/04 exit, unless the company is
    // a carrier) goes to the 0150 list. The key is written on the run's own connection, whose
    // session the 0150 collection reads.
    if (!listaC100(run))
        return;
    QList<double> participantes;
    const auto inclui = [&participantes](db::Query& c160) {
        const db::Field& participante = c160[QStringLiteral("CODIGO_PARTICIPANTE")];
        if (!participante.isNull() && participante.asFloat() > 0)
            participantes << participante.asFloat();
    };
    const Leitura leitura(run);
    if (pastaDe019(run.folderOf(QStringLiteral("Q_RegistroC160")))) {
        Fila c160(run, QStringLiteral("Q_RegistroC160Periodo"));
        for (db::Query& q = c160.q(); !q.eof(); q.next())
            inclui(q);
    } else if (const QVariantList documentos = documentosDaLista(run);
               std::unique_ptr<Lote> lote = Lote::porValores(run, QStringLiteral("Q_RegistroC160"), kIdNota, documentos)) {
        // Every document's C160 rows in one stream, in the order of the list.
        for (db::Query& c160 = lote->q(); !c160.eof(); c160.next())
            inclui(c160);
    } else {
        for (const QVariant& id : documentos) {
            db::Query& c160 = run.open(QStringLiteral("Q_RegistroC160"), {{kIdNota, id}});
            for (c160.first(); !c160.eof(); c160.next())
                inclui(c160);
            c160.close();
        }
    }
    run.file().IncluirClausulaIN(13, participantes);
}

// A family read period-wide: its per-document query is the 019 folder's own (a layout that
// rewrites it keeps the per-document form). Absent otherwise.
static std::unique_ptr<Fila> filaDe(Run019& run, const char* registro)
{
    const QString rec = QString::fromLatin1(registro);
    if (!pastaDe019(run.folderOf(QStringLiteral("Q_Registro") + rec)))
        return nullptr;
    return std::make_unique<Fila>(run, QStringLiteral("Q_Registro%1Periodo").arg(rec));
}

// Whether the layout's own period-wide form of a family serves its per-document query: the
// folder that holds the period-wide form holds that query too, or reads it as the layout does
// (a layout above it that changes neither).
static bool periodoDoLeiaute(Run019& run, const QString& query)
{
    const QString pasta = run.folderOf(query + QStringLiteral("Periodo"));
    if (pasta.isEmpty())
        return false;
    if (pasta == run.folderOf(query))
        return true;
    const QStringList& pastas = run.folders();
    return fiscal::sqlFromLayers(pastas.mid(pastas.indexOf(pasta)), query) == fiscal::sqlFromLayers(pastas, query);
}

// The layout's C195 lines of the period (`sql`, in document order with the list's efd_ordem)
// numbered in their order (efd_linha) in pg_temp.efd_c195.
static std::unique_ptr<Fila> filaC195(Run019& run, const QString& sql)
{
    descarta(run, QStringLiteral("pg_temp.efd_c195"));
    run.defineQuery(QStringLiteral("efd_c195_cria"),
                    QStringLiteral("CREATE TEMP TABLE efd_c195 AS SELECT q.*, row_number() over () efd_linha FROM (\n") + sql
                        + QStringLiteral("\n) q"));
    run.bind(QStringLiteral("efd_c195_cria")).execSql();
    run.defineQuery(QStringLiteral("efd_c195_linhas"), QStringLiteral("SELECT * FROM pg_temp.efd_c195 ORDER BY efd_linha"));
    return std::make_unique<Fila>(run, QStringLiteral("efd_c195_linhas"));
}

// A per-document query for every document of the C100 list: each document's rows as the query
// gives them for it alone, in the list's order (efd_ordem, the last column).
static QString porDocumentoDaLista(Run019& run, const QString& query)
{
    QString sql = run.sqlOf(query).trimmed();
    while (sql.endsWith(u';'))
        sql.chop(1);
    static const QRegularExpression documento(QStringLiteral("(?<![:\\w]):%1(?!\\w)").arg(kIdNota),
                                              QRegularExpression::CaseInsensitiveOption);
    sql.replace(documento, QStringLiteral("efd_d.id_nota_fiscal"));
    return QStringLiteral("SELECT efd_q.*, efd_d.efd_ordem\n"
                          "  FROM pg_temp.efd_c100 efd_d\n"
                          " CROSS JOIN LATERAL (SELECT efd_x.*, row_number() OVER () efd_n FROM (\n")
           + sql
           + QStringLiteral("\n) efd_x) efd_q\n WHERE efd_d.id_nota_fiscal IS NOT NULL\n ORDER BY efd_d.efd_ordem, efd_q.efd_n");
}

// Whether C197 carries the exits' presumed credit: only when the period books it in E110 and
// keeps it out of E111, so that the credit is declared once (E110 takes it as the documents').
static int presumidoSaidasC197(Run019& run)
{
    return run.opcao0000(QStringLiteral("gera_registro_c197")) == 1
                   && run.opcao0000(QStringLiteral("saida_credito_registro_e110")) == 1
                   && run.opcao0000(QStringLiteral("saida_registro_e111")) == 0
               ? 1
               : 0;
}

// The layout's per-document C197 read ahead in one batch for the first C195 line of each
// document of pg_temp.efd_c195, with the parameters the loop passes for it.
static void antecipaC197(Run019& run, int geraCreditoPresumido)
{
    db::Query& q = run.defineQuery(QStringLiteral("efd_c195_primeiras"),
                                   QStringLiteral("SELECT DISTINCT ON (efd_ordem) * FROM pg_temp.efd_c195 ORDER BY efd_ordem, efd_linha"));
    run.open(q.objectName);
    const QString ajuste = QStringLiteral("ID_OBSERVACAO_FISCAL_AJUSTE");
    const bool comAjuste = q.findField(ajuste) != nullptr;
    QStringList nomes{kIdNota, QStringLiteral("GERA_CREDITO_PRESUMIDO_C197"), QStringLiteral("GERA_PRESUMIDO_SAIDAS_C197")};
    if (comAjuste)
        nomes << QStringLiteral("ID_OBSERVACAO_LIVRO");
    const int saidas = presumidoSaidasC197(run);
    QList<QVariantList> tuplas;
    for (q.first(); !q.eof(); q.next()) {
        QVariantList t{q[kIdNota].value(), geraCreditoPresumido, saidas};
        if (comAjuste)
            t << q[ajuste].value();
        tuplas << t;
    }
    q.close();
    run.antecipa(QStringLiteral("Q_RegistroC197"), nomes, tuplas);
}

// The C100 loop over the numbered list, the families read period-wide; the lines and their
// order are those of the loop below.
// The item's C172: from the stream, the next row that names the item (both streams list a
// document's items in one order, and only the items of a model 01 exit have rows); without a
// stream, the item's own query.
static void c172DoItem(Run019& run, Fila* c172, qint64 ordem, const db::Field& item)
{
    if (!c172) {
        run.escrevePrimeira(QStringLiteral("Q_RegistroC172"), 4, {{QStringLiteral("ID_ITEM_NOTA"), item.value()}});
        return;
    }
    while (c172->em(ordem) && c172->q()[QStringLiteral("id_item_nota")].rawText() != item.rawText())
        c172->q().next();
    if (c172->em(ordem))
        run.file().writeRow(c172->q(), 4, QStringLiteral("C172"));
}

// The fund lines (C191) of one analytic line of the document, read for that line alone.
static void c191DaLinha(Run019& run, const QVariant& id, db::Query& g)
{
    run.filhos(QStringLiteral("Q_RegistroC191"), 4,
               {{kIdNota, id},
                {QStringLiteral("CST_ICMS"), exato(g, QStringLiteral("grupo_cst_icms"))},
                {QStringLiteral("CFOP"), exato(g, QStringLiteral("grupo_cfop"))},
                {QStringLiteral("ALIQUOTA_ICMS"), exato(g, QStringLiteral("grupo_aliquota_icms"))},
                {QStringLiteral("MONOFASICA"), g[QStringLiteral("grupo_monofasica")].asInteger()}});
}

static void blocoC100PorPeriodo(Run019& run)
{
    if (!listaC100(run))
        return; // no document: none of the family's counts is stored
    const Leitura leitura(run);
    db::Query& c100 = run.defineQuery(kDocumentos, QStringLiteral("SELECT * FROM pg_temp.efd_c100 ORDER BY efd_ordem"));
    c100.fetchRows = kBloco;
    c100.holdCursor = false;
    run.open(kDocumentos);

    EfdFile& file = run.file();
    QString ufEmpresa;
    if (run.q0000().active() && !run.q0000().isEmpty())
        if (db::Field* uf = run.q0000().findField(QStringLiteral("UF")))
            ufEmpresa = uf->asString();
    const int geraCreditoPresumido = run.opcao0000(QStringLiteral("gera_registro_c197"));
    const int saidasC197 = presumidoSaidasC197(run);
    std::unique_ptr<Fila> c101 = filaDe(run, "C101");
    std::unique_ptr<Fila> c110 = filaDe(run, "C110");
    std::unique_ptr<Fila> c113 = filaDe(run, "C113");
    std::unique_ptr<Fila> c114 = filaDe(run, "C114");
    std::unique_ptr<Fila> c115 = filaDe(run, "C115");
    std::unique_ptr<Fila> c116 = filaDe(run, "C116");
    std::unique_ptr<Fila> c120 = filaDe(run, "C120");
    std::unique_ptr<Fila> c140 = filaDe(run, "C140");
    std::unique_ptr<Fila> c141 = filaDe(run, "C141");
    std::unique_ptr<Fila> c160 = filaDe(run, "C160");
    std::unique_ptr<Fila> c172 = filaDe(run, "C172");
    Fila c130(run, QStringLiteral("Q_RegistroC130Periodo"));
    Fila c170(run, QStringLiteral("Q_RegistroC170Periodo"));
    Fila c190(run, QStringLiteral("Q_RegistroC190Periodo"));
    // The C195 lines numbered in their order (efd_linha), so that C197 can be read period-wide
    // for the lines that ask for it.
    const std::unique_ptr<Fila> linhasC195
        = filaC195(run, fiscal::sqlFromLayers(run.folders(), QStringLiteral("Q_RegistroC195Periodo")));
    Fila& c195 = *linhasC195;
    std::unique_ptr<Fila> c197;
    if (pastaDe019(run.folderOf(QStringLiteral("Q_RegistroC197"))))
        c197 = std::make_unique<Fila>(run, QStringLiteral("Q_RegistroC197Periodo"),
                                      QVariantMap{{QStringLiteral("GERA_CREDITO_PRESUMIDO_C197"), geraCreditoPresumido},
                                                  {QStringLiteral("GERA_PRESUMIDO_SAIDAS_C197"), saidasC197}});
    db::Field& ordemC100 = c100[QStringLiteral("efd_ordem")];
    // The children of a C110 line: the first line of a document reads them from their streams,
    // a further one (their rows are behind) from the per-document queries.
    struct FilhoC110 {
        std::unique_ptr<Fila>& fila;
        const char* query;
        int n;
    };
    const FilhoC110 filhosC110[] = {
        {c113, "Q_RegistroC113", 0}, {c114, "Q_RegistroC114", 6}, {c115, "Q_RegistroC115", 10}, {c116, "Q_RegistroC116", 6}};

    for (c100.first(); !c100.eof(); c100.next()) {
        file.writeRow(c100, 29, QStringLiteral("C100"));
        const qint64 ordem = ordemC100.asInteger();
        const QVariant id = c100[kIdNota].value();
        const QVariantMap doc{{kIdNota, id}};
        const QString codMod = c100[QStringLiteral("COD_MOD")].asString();

        if (c100[QStringLiteral("UF")].asString() != ufEmpresa) {
            if (c101)
                escreveDaFila(run, *c101, ordem, 4, QStringLiteral("C101"));
            else
                run.filhos(QStringLiteral("Q_RegistroC101"), 4, doc);
        }

        if (!c100[QStringLiteral("OBSERVACOES")].asString().isEmpty()) {
            int linhas = 0;
            const auto filhos = [&] {
                for (const FilhoC110& f : filhosC110) {
                    const QString q = QString::fromLatin1(f.query);
                    if (f.fila && linhas == 1)
                        escreveDaFila(run, *f.fila, ordem, f.n, codigoDe(q));
                    else
                        run.filhos(q, f.n, doc);
                }
            };
            if (c110)
                for (; c110->em(ordem); c110->q().next()) {
                    file.writeRow(c110->q(), 3, QStringLiteral("C110"));
                    ++linhas;
                    filhos();
                }
            else
                run.filhos(QStringLiteral("Q_RegistroC110"), 3, doc, [&](db::Query&) {
                    ++linhas;
                    filhos();
                });
        }

        if (codMod == QLatin1String("01")) {
            if (c120)
                escreveDaFila(run, *c120, ordem, 6, QStringLiteral("C120"));
            else
                run.filhos(QStringLiteral("Q_RegistroC120"), 6, doc);
        }

        if (c130.em(ordem))
            file.writeRow(c130.q(), 8, QStringLiteral("C130"));

        if (codMod == QLatin1String("01")) {
            // One title, then its instalments.
            QVariant chave = 0;
            if (c140) {
                if (c140->em(ordem)) {
                    file.writeRow(c140->q(), 7, QStringLiteral("C140"));
                    chave = c140->q()[QStringLiteral("CHAVE")].value();
                }
            } else if (db::Query* q = run.escrevePrimeira(QStringLiteral("Q_RegistroC140"), 7, doc)) {
                chave = (*q)[QStringLiteral("CHAVE")].value();
            }
            if (c141 && c140) {
                for (; c141->em(ordem); c141->q().next()) {
                    const db::Field& titulo = c141->q()[QStringLiteral("chave_titulo")];
                    if (!chave.isNull() && !titulo.isNull() && titulo.asFloat() == chave.toDouble())
                        file.writeRow(c141->q(), 4, QStringLiteral("C141"));
                }
            } else {
                run.filhos(QStringLiteral("Q_RegistroC141"), 4,
                             {{kIdNota, id},
                              {QStringLiteral("data_doc"), c100[QStringLiteral("data_documento")].value()},
                              {QStringLiteral("CHAVE_TITULO"), chave}});
            }
        }

        if (umDe(codMod, {"01", "04"})) {
            if (c160) {
                if (c160->em(ordem))
                    file.writeRow(c160->q(), 7, QStringLiteral("C160"));
            } else {
                run.escrevePrimeira(QStringLiteral("Q_RegistroC160"), 7, doc);
            }
        }

        if (umDe(codMod, {"01", "1B", "04", "55"}) && c100[QStringLiteral("GERAREGISTROITEM")].asInteger() == 1)
            for (; c170.em(ordem); c170.q().next()) {
                file.writeRow(c170.q(), 38, QStringLiteral("C170"));
                if (codMod != QLatin1String("01"))
                    continue;
                c172DoItem(run, c172.get(), ordem, c170.q()[QStringLiteral("ID_ITEM_NOTA")]);
            }

        if (umDe(codMod, {"01", "1B", "04", "55", "65"})) {
            const bool fundoPobreza = c100[QStringLiteral("total_fundo_combate_pobreza")].asFloat() > 0;
            for (; c190.em(ordem); c190.q().next()) {
                db::Query& g = c190.q();
                file.writeRow(g, 12, QStringLiteral("C190"));
                if (fundoPobreza)
                    c191DaLinha(run, id, g);
            }
        }

        // The memo belongs to the document: a new document always gets its ordinary adjustments.
        double notaC197 = 0;
        db::Query& o = c195.q();
        bool tem = c195.em(ordem);
        while (tem) {
            file.writeRow(o, 0, QStringLiteral("C195"));
            const double nota = o[kIdNota].asFloat();
            if (nota != notaC197) {
                if (c197) {
                    const qint64 linha = o[QStringLiteral("efd_linha")].asInteger();
                    for (; c197->em(ordem) && c197->q()[QStringLiteral("efd_linha")].asInteger() <= linha; c197->q().next())
                        if (c197->q()[QStringLiteral("efd_linha")].asInteger() == linha)
                            file.writeRow(c197->q(), run.comBeneficio(8), QStringLiteral("C197"));
                } else {
                    run.filhos(QStringLiteral("Q_RegistroC197"), run.comBeneficio(8),
                                 {{kIdNota, o[kIdNota].value()},
                                  {QStringLiteral("ID_OBSERVACAO_LIVRO"), o[QStringLiteral("ID_OBSERVACAO_FISCAL_AJUSTE")].value()},
                                  {QStringLiteral("GERA_CREDITO_PRESUMIDO_C197"), geraCreditoPresumido},
                                  {QStringLiteral("GERA_PRESUMIDO_SAIDAS_C197"), saidasC197}});
                }
                notaC197 = nota;
            }
            o.next();
            tem = c195.ordem() == ordem;
            if (tem && o[QStringLiteral("ID_OBSERVACAO_FISCAL_AJUSTE")].asFloat() > 0)
                notaC197 = 0;
        }
    }

    file.storeCount(QStringLiteral("C100"));
    for (const QString& q : filhosC100())
        file.storeCount(codigoDe(q));
    c100.close();
    for (const QString& q : filhosC100())
        run.query(q).close();
}

void blocoC100(Run019& run)
{
    if (porPeriodo(run)) {
        blocoC100PorPeriodo(run);
        return;
    }
    // The list the opener made, and the families whose queries are the 019 folder's read
    // period-wide as that loop reads them; the others read for every document in one batch.
    if (!listaC100(run))
        return; // no document: none of the family's counts is stored
    const Leitura leitura(run);
    QVariantList datas;
    const QVariantList documentos = documentosDaLista(run, &datas);
    db::Query& c100 = run.defineQuery(kDocumentos, QStringLiteral("SELECT * FROM pg_temp.efd_c100 ORDER BY efd_ordem"));
    c100.fetchRows = kBloco;
    c100.holdCursor = false;
    run.open(kDocumentos);

    EfdFile& file = run.file();
    QString ufEmpresa;
    if (run.q0000().active() && !run.q0000().isEmpty())
        if (db::Field* uf = run.q0000().findField(QStringLiteral("UF")))
            ufEmpresa = uf->asString();
    const int geraCreditoPresumido = run.opcao0000(QStringLiteral("gera_registro_c197"));
    const int saidasC197 = presumidoSaidasC197(run);
    // The last document whose C197 query ran.
    double notaC197 = 0;

    std::unique_ptr<Fila> c101 = filaDe(run, "C101");
    // C110 and C113 also where the layout has period-wide forms of its own.
    const auto doLeiaute = [&run](const char* registro) {
        const QString query = QStringLiteral("Q_Registro") + QString::fromLatin1(registro);
        return periodoDoLeiaute(run, query) ? std::make_unique<Fila>(run, query + QStringLiteral("Periodo")) : nullptr;
    };
    std::unique_ptr<Fila> c110 = doLeiaute("C110");
    std::unique_ptr<Fila> c113 = doLeiaute("C113");
    std::unique_ptr<Fila> c114 = filaDe(run, "C114");
    std::unique_ptr<Fila> c115 = filaDe(run, "C115");
    std::unique_ptr<Fila> c116 = filaDe(run, "C116");
    std::unique_ptr<Fila> c120 = filaDe(run, "C120");
    std::unique_ptr<Fila> c130 = filaDe(run, "C130");
    std::unique_ptr<Fila> c140 = filaDe(run, "C140");
    std::unique_ptr<Fila> c141 = c140 ? filaDe(run, "C141") : nullptr;
    std::unique_ptr<Fila> c160 = filaDe(run, "C160");
    std::unique_ptr<Fila> c172 = filaDe(run, "C172");
    // C141 by each document's title, read beforehand from C140 (no title: key 0, as below).
    if (!c141) {
        const QVariantList chaves = chavesDosTitulos(run, documentos);
        QList<QVariantList> titulos;
        for (qsizetype i = 0; i < documentos.size(); ++i)
            titulos << QVariantList{documentos[i], datas.value(i), chaves[i]};
        run.antecipa(QStringLiteral("Q_RegistroC141"), {kIdNota, QStringLiteral("data_doc"), QStringLiteral("CHAVE_TITULO")},
                     titulos);
    }
    const std::pair<const char*, std::unique_ptr<Fila>*> porDocumento[] = {
        {"Q_RegistroC101", &c101}, {"Q_RegistroC110", &c110}, {"Q_RegistroC120", &c120},
        {"Q_RegistroC130", &c130}, {"Q_RegistroC140", &c140}, {"Q_RegistroC160", &c160}};
    for (const auto& [name, fila] : porDocumento)
        if (!*fila)
            run.antecipa(QString::fromLatin1(name), kIdNota, documentos);
    // The analytic lines period-wide, numbered in their order (efd_linha) so that C191 is read
    // period-wide for them too; else both for every document in one batch, C191's values taken
    // from the line's own columns (as text in a typed array they would compare with the wrong type).
    std::unique_ptr<Fila> c190, c191;
    if (periodoDoLeiaute(run, QStringLiteral("Q_RegistroC190")) && periodoDoLeiaute(run, QStringLiteral("Q_RegistroC191"))) {
        descarta(run, QStringLiteral("pg_temp.efd_c190"));
        run.defineQuery(QStringLiteral("efd_c190_cria"),
                        QStringLiteral("CREATE TEMP TABLE efd_c190 AS SELECT q.*, row_number() over () efd_linha FROM (\n")
                            + fiscal::sqlFromLayers(run.folders(), QStringLiteral("Q_RegistroC190Periodo")) + QStringLiteral("\n) q"));
        run.bind(QStringLiteral("efd_c190_cria")).execSql();
        run.defineQuery(QStringLiteral("efd_c190_linhas"), QStringLiteral("SELECT * FROM pg_temp.efd_c190 ORDER BY efd_linha"));
        c190 = std::make_unique<Fila>(run, QStringLiteral("efd_c190_linhas"));
        c191 = std::make_unique<Fila>(run, QStringLiteral("Q_RegistroC191Periodo"));
    } else {
        run.antecipa(QStringLiteral("Q_RegistroC191"), run.antecipa(QStringLiteral("Q_RegistroC190"), kIdNota, documentos),
                     {{kIdNota, QStringLiteral("efd_valor")},
                      {QStringLiteral("CST_ICMS"), QStringLiteral("grupo_cst_icms")},
                      {QStringLiteral("CFOP"), QStringLiteral("grupo_cfop")},
                      {QStringLiteral("ALIQUOTA_ICMS"), QStringLiteral("grupo_aliquota_icms")},
                      {QStringLiteral("MONOFASICA"), QStringLiteral("grupo_monofasica")}});
    }
    // The items period-wide where the layout's C170 has its own period-wide form.
    std::unique_ptr<Fila> c170;
    if (periodoDoLeiaute(run, QStringLiteral("Q_RegistroC170")))
        c170 = std::make_unique<Fila>(run, QStringLiteral("Q_RegistroC170Periodo"));
    Lote* itens = c170 ? nullptr : run.antecipa(QStringLiteral("Q_RegistroC170"), kIdNota, documentos);
    if (!c172)
        run.antecipa(QStringLiteral("Q_RegistroC172"), itens, {{QStringLiteral("ID_ITEM_NOTA"), QStringLiteral("ID_ITEM_NOTA")}});
    // C195 is read row by row below (a line looks at the next one): its stream is walked by hand.
    // Its lines are numbered once in pg_temp.efd_c195, from the layout's period-wide form or its
    // per-document query for every document, and C197 is read ahead for the first line of each
    // document, the one the loop asks it for.
    const std::unique_ptr<Fila> linhasC195
        = filaC195(run, periodoDoLeiaute(run, QStringLiteral("Q_RegistroC195"))
                            ? fiscal::sqlFromLayers(run.folders(), QStringLiteral("Q_RegistroC195Periodo"))
                            : porDocumentoDaLista(run, QStringLiteral("Q_RegistroC195")));
    antecipaC197(run, geraCreditoPresumido);
    db::Field& ordemC100 = c100[QStringLiteral("efd_ordem")];
    // A stream's rows of the document as lines, or the per-document query's when it has none.
    const auto escreve = [&](std::unique_ptr<Fila>& fila, qint64 ordem, const char* query, int n, const QVariantMap& doc) {
        if (fila)
            escreveDaFila(run, *fila, ordem, n, codigoDe(QString::fromLatin1(query)));
        else
            run.filhos(QString::fromLatin1(query), n, doc);
    };
    // One line from the document's first row.
    const auto primeira = [&](std::unique_ptr<Fila>& fila, qint64 ordem, const char* query, int n,
                              const QVariantMap& doc) -> db::Query* {
        if (!fila)
            return run.escrevePrimeira(QString::fromLatin1(query), n, doc);
        if (!fila->em(ordem))
            return nullptr;
        file.writeRow(fila->q(), n, codigoDe(QString::fromLatin1(query)));
        return &fila->q();
    };
    struct FilhoC110 {
        std::unique_ptr<Fila>& fila;
        const char* query;
        int n;
    };
    const FilhoC110 filhosC110[] = {
        {c113, "Q_RegistroC113", 0}, {c114, "Q_RegistroC114", 6}, {c115, "Q_RegistroC115", 10}, {c116, "Q_RegistroC116", 6}};

    for (c100.first(); !c100.eof(); c100.next()) {
        file.writeRow(c100, 29, QStringLiteral("C100"));
        notaC197 = 0; // the memo belongs to the document
        const qint64 ordem = ordemC100.asInteger();
        const QVariant id = c100[kIdNota].value();
        const QVariantMap doc{{kIdNota, id}};
        const QString codMod = c100[QStringLiteral("COD_MOD")].asString();
        // Layouts 017, 015 and 014 open every child query and leave the choice of lines to its
        // conditions.
        const bool todos = run.leiaute() == 17 || !declaraGrupo(run.leiaute());

        // Interstate sale to a final consumer.
        if (c100[QStringLiteral("UF")].asString() != ufEmpresa)
            escreve(c101, ordem, "Q_RegistroC101", 4, doc);

        // Complementary information, and under each of its lines the documents it refers to:
        // the first line reads them from their streams, a further one (their rows are behind)
        // from the per-document queries.
        if (todos || !c100[QStringLiteral("OBSERVACOES")].asString().isEmpty()) {
            int linhas = 0;
            const auto filhos = [&] {
                ++linhas;
                for (const FilhoC110& f : filhosC110) {
                    std::unique_ptr<Fila> nenhuma;
                    escreve(linhas == 1 ? f.fila : nenhuma, ordem, f.query, f.n, doc);
                }
            };
            if (c110)
                for (; c110->em(ordem); c110->q().next()) {
                    file.writeRow(c110->q(), 3, QStringLiteral("C110"));
                    filhos();
                }
            else
                run.filhos(QStringLiteral("Q_RegistroC110"), 3, doc, [&](db::Query&) { filhos(); });
        }

        if (codMod == QLatin1String("01"))
            escreve(c120, ordem, "Q_RegistroC120", 6, doc);

        primeira(c130, ordem, "Q_RegistroC130", 8, doc);

        if (todos || codMod == QLatin1String("01")) {
            // One title, then its instalments.
            QVariant chave = 0;
            if (db::Query* titulo = primeira(c140, ordem, "Q_RegistroC140", 7, doc))
                chave = (*titulo)[QStringLiteral("CHAVE")].value();
            if (c141) {
                // The stream holds the instalments of every title of the document.
                for (; c141->em(ordem); c141->q().next()) {
                    const db::Field& titulo = c141->q()[QStringLiteral("chave_titulo")];
                    if (!chave.isNull() && !titulo.isNull() && titulo.asFloat() == chave.toDouble())
                        file.writeRow(c141->q(), 4, QStringLiteral("C141"));
                }
            } else {
                run.filhos(QStringLiteral("Q_RegistroC141"), 4,
                           {{kIdNota, id},
                            {QStringLiteral("data_doc"), exato(c100, QStringLiteral("data_documento"))},
                            {QStringLiteral("CHAVE_TITULO"), chave}});
            }
        }

        if (todos || umDe(codMod, {"01", "04"}))
            primeira(c160, ordem, "Q_RegistroC160", 7, doc);

        if (todos || (umDe(codMod, {"01", "1B", "04", "55"}) && c100[QStringLiteral("GERAREGISTROITEM")].asInteger() == 1)) {
            const auto itemC172 = [&](db::Query& item) {
                if (todos || codMod == QLatin1String("01"))
                    c172DoItem(run, c172.get(), ordem, item[QStringLiteral("ID_ITEM_NOTA")]);
            };
            if (c170)
                for (; c170->em(ordem); c170->q().next()) {
                    file.writeRow(c170->q(), 38, QStringLiteral("C170"));
                    itemC172(c170->q());
                }
            else
                run.filhos(QStringLiteral("Q_RegistroC170"), 38, doc, itemC172);
        }

        if (todos || umDe(codMod, {"01", "1B", "04", "55", "65"})) {
            const bool fundoPobreza = todos || c100[QStringLiteral("total_fundo_combate_pobreza")].asFloat() > 0;
            if (c190) {
                for (; c190->em(ordem); c190->q().next()) {
                    file.writeRow(c190->q(), 12, QStringLiteral("C190"));
                    if (!fundoPobreza)
                        continue;
                    const qint64 linha = c190->q()[QStringLiteral("efd_linha")].asInteger();
                    for (; c191->em(ordem) && c191->q()[QStringLiteral("efd_linha")].asInteger() <= linha; c191->q().next())
                        if (c191->q()[QStringLiteral("efd_linha")].asInteger() == linha)
                            file.writeRow(c191->q(), 4, QStringLiteral("C191"));
                }
            } else {
                run.filhos(QStringLiteral("Q_RegistroC190"), 12, doc, [&](db::Query& g) {
                    // The fund of the items of this analytic line.
                    if (fundoPobreza)
                        c191DaLinha(run, id, g);
                });
            }
        }

        // Book observations. The document's adjustments follow the first of them; a CAT 66 or
        // energy observation with an apportionment id that comes later gets its own.
        db::Query& c195 = linhasC195->q();
        const auto fim = [&] { return !linhasC195->em(ordem); };
        while (!fim()) {
            file.writeRow(c195, 0, QStringLiteral("C195"));
            const double nota = c195[kIdNota].asFloat();
            if (nota != notaC197) {
                QVariantMap params{{kIdNota, c195[kIdNota].value()},
                                   {QStringLiteral("GERA_CREDITO_PRESUMIDO_C197"), geraCreditoPresumido},
                                   {QStringLiteral("GERA_PRESUMIDO_SAIDAS_C197"), saidasC197}};
                // Layouts 015 and 014 have no adjustment observations.
                if (db::Field* ajuste = c195.findField(QStringLiteral("ID_OBSERVACAO_FISCAL_AJUSTE")))
                    params.insert(QStringLiteral("ID_OBSERVACAO_LIVRO"), ajuste->value());
                run.filhos(QStringLiteral("Q_RegistroC197"), run.comBeneficio(8), params);
                notaC197 = nota;
            }
            c195.next();
            // Layout 017 never forgets the document: its C197 lines follow its first C195 line only.
            if (!todos && !fim() && c195[QStringLiteral("ID_OBSERVACAO_FISCAL_AJUSTE")].asFloat() > 0)
                notaC197 = 0;
        }
    }

    run.encerraAntecipadas();
    file.storeCount(QStringLiteral("C100"));
    for (const QString& q : filhosC100())
        file.storeCount(codigoDe(q));

    c100.close();
    for (const QString& q : filhosC100())
        run.query(q).close();
}

} // namespace efd
