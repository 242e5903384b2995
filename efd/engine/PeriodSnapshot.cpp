#include "efd/engine/PeriodSnapshot.h"

#include "SqlCatalog.h"
#include "efd/engine/AjustesDaSessao.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace efd {

namespace {

struct Visao {
    const char* view;
    const char* nome;
};

// The views' copies' form: the same rows, in a plan parallel workers may share.
const Visao kVisoes[] = {{"tresk_fis.v_nota_saida_icms_copia", "efd_nota_saida"},
                         {"tresk_fis.v_nota_entrada_icms_copia", "efd_nota_entrada"}};

bool existe(db::Connection& c, const QString& nome)
{
    return c.selectValue(QStringLiteral("SELECT to_regclass(:t) IS NOT NULL"), {{QStringLiteral("t"), nome}}).toBool();
}

// The words of the folders' query texts, in lower case: a superset of the column names they read.
const QSet<QString>& palavras(const QStringList& folders)
{
    static QHash<QString, QSet<QString>> cache;
    const QString chave = folders.join(u'\n');
    auto it = cache.find(chave);
    if (it != cache.end())
        return *it;
    static const QRegularExpression palavra(QStringLiteral("[a-z_][a-z0-9_$]*"));
    QSet<QString> todas;
    for (const QString& folder : folders)
        for (const QString& path : fiscal::sqlFiles(folder)) {
            const QString texto = fiscal::sqlText(path).toLower();
            for (auto m = palavra.globalMatch(texto); m.hasNext();)
                todas.insert(m.next().captured());
        }
    return *cache.insert(chave, std::move(todas));
}

// The view's columns that the queries may read, in the view's order; those the copies are
// selected, indexed and analysed by always.
QString colunas(db::Connection& c, const char* view, const QStringList& folders)
{
    if (folders.isEmpty())
        return QStringLiteral("v.*");
    static const QSet<QString> sempre{QStringLiteral("id_nota_fiscal"), QStringLiteral("id_item_nota"),
                                      QStringLiteral("codigo_empresa"), QStringLiteral("data_emissao"),
                                      QStringLiteral("data_saida_entrada"), QStringLiteral("registro_efd"),
                                      QStringLiteral("cod_sit"), QStringLiteral("geraregistroitem"),
                                      QStringLiteral("quantidade"), QStringLiteral("modelo"), QStringLiteral("cfop")};
    const QSet<QString>& usadas = palavras(folders);
    const db::Result r = c.exec(QStringLiteral("SELECT attname FROM pg_attribute WHERE attrelid = CAST(:v AS regclass) "
                                               "AND attnum > 0 AND NOT attisdropped ORDER BY attnum"),
                                {{QStringLiteral("v"), QString::fromLatin1(view)}});
    QStringList lista;
    for (int i = 0; i < r.rows(); ++i) {
        const QString nome = r.text(i, 0);
        if (sempre.contains(nome) || usadas.contains(nome.toLower()))
            lista << QStringLiteral("v.\"%1\"").arg(QString(nome).replace(u'"', QStringLiteral("\"\"")));
    }
    return lista.join(QStringLiteral(", "));
}

// The copies' parallel plan: up to six workers (a session allowing more keeps its own), and as
// many as a month's tables give under the smaller scan threshold (the default left three
// workers to a month of 500 000 items).
QString maisTrabalhadores(db::Connection& c)
{
    return c.selectValue(QStringLiteral("SELECT greatest(current_setting('max_parallel_workers_per_gather')::int, 6)::text"))
        .toString();
}

QString limiarDaVarredura(db::Connection& c)
{
    return c.selectValue(QStringLiteral("SELECT CASE WHEN pg_size_bytes(current_setting('min_parallel_table_scan_size')) "
                                        "> pg_size_bytes('1MB') THEN '1MB' "
                                        "ELSE current_setting('min_parallel_table_scan_size') END"))
        .toString();
}

// ---- The copies' rare rows ------------------------------------------------------------------
// Most of a month's rows are goods documents of model 55. The other records' documents (C400,
// C500, C800, C860, D100, D500 and their checks), the contingency ones (1700), models 01, 1B and
// 04 (C115, C140/C141), imports (C120) and sales under the destination state's rate (C101) are
// a few rows or none, and each of those queries scanned the whole copy for them. One partial
// index of such rows serves them all: the planner takes it for a query whose conditions imply
// one of its arms. An arm whose column the copy lacks is left out (no query reads it).
void indexaOsRaros(db::Connection& c, const QStringList& selecoes)
{
    struct Braco {
        const char* coluna;
        const char* condicao;
    };
    static const Braco bracos[] = {{"registro_efd", "registro_efd <> 'C100'"},
                                   {"forma_emissao", "forma_emissao IN (2, 5)"},
                                   {"modelo", "trim(modelo) IN ('01', '1B', '04')"},
                                   {"importacao", "importacao = 1"},
                                   {"aliq_icms_interna_uf_destino", "aliq_icms_interna_uf_destino > 0"}};
    for (int k = 0; k < 2; ++k) {
        QStringList condicoes;
        for (const Braco& b : bracos)
            if (selecoes[k] == QLatin1String("v.*")
                || selecoes[k].contains(QStringLiteral("v.\"%1\"").arg(QLatin1String(b.coluna))))
                condicoes << QLatin1String(b.condicao);
        c.exec(QStringLiteral("CREATE INDEX ON pg_temp.%1 (registro_efd) WHERE %2")
                   .arg(QLatin1String(kVisoes[k].nome), condicoes.join(QStringLiteral(" OR "))));
    }
}

} // namespace

void takePeriodSnapshot(db::Connection& c, int codigoEmpresa, const QDate& dataInicial, const QDate& dataFinal,
                        const QStringList& sqlFolders)
{
    QStringList selecoes;
    for (const Visao& v : kVisoes)
        selecoes << colunas(c, v.view, sqlFolders);

    dropPeriodSnapshot(c);

    // Both views in one snapshot: a document changed meanwhile by another session is copied
    // with its items all as it was, or all as it is.
    const bool propria = !c.inTransaction();
    if (propria)
        c.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"));
    try {
        const QVariantMap params{{QStringLiteral("codigo_empresa"), codigoEmpresa},
                                 {QStringLiteral("data_inicial"), dataInicial},
                                 {QStringLiteral("data_final"), dataFinal}};
        // The session's process writes the copy while the workers compute its rows: with the
        // default two or three it waited for rows on a large month.
        const AjusteDaSessao trabalhadores(c, QStringLiteral("max_parallel_workers_per_gather"), maisTrabalhadores(c));
        const AjusteDaSessao limiar(c, QStringLiteral("min_parallel_table_scan_size"), limiarDaVarredura(c));
        for (int k = 0; k < 2; ++k) {
            const Visao& v = kVisoes[k];
            c.exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT %3 FROM %2 v "
                                  "WHERE v.codigo_empresa IN (SELECT g.codigo_empresa FROM tresk_fis.empresa e "
                                  "JOIN tresk_fis.empresa g ON g.codigo_empresa = e.codigo_empresa OR trim(g.cgc) = trim(e.cgc) "
                                  "WHERE e.codigo_empresa = :codigo_empresa) "
                                  "AND (v.data_emissao BETWEEN :data_inicial AND :data_final "
                                  "OR v.data_saida_entrada BETWEEN :data_inicial AND :data_final)")
                       .arg(QLatin1String(v.nome), QLatin1String(v.view), selecoes[k]),
                   params);
        }
        if (propria)
            c.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        if (propria && c.connected() && c.inTransaction())
            c.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    // The queries join the rows by document and item and select them by company, date, record,
    // situation, item switch, quantity, model and CFOP (without the statistics of the last four
    // the C170 stream takes its items for a few hundred and joins them in nested loops); those
    // of the other columns would cost more than the plans gain from them. A sample of 9 000 rows
    // gives those columns' few values and the keys' spread as the default 30 000 did, in a
    // quarter of the time on a large month (the sample is read from all over the wide copy).
    const AjusteDaSessao amostra(c, QStringLiteral("default_statistics_target"), QStringLiteral("30"));
    for (const Visao& v : kVisoes) {
        const QString t = QStringLiteral("pg_temp.") + QLatin1String(v.nome);
        // Only the document key: no plan of any layout looked an item up by its key in the
        // copies, whose index took as long to build.
        c.exec(QStringLiteral("CREATE INDEX ON %1 (id_nota_fiscal)").arg(t));
        c.exec(QStringLiteral("ANALYZE %1 (id_nota_fiscal, id_item_nota, codigo_empresa, data_emissao, data_saida_entrada, "
                              "registro_efd, cod_sit, geraregistroitem, quantidade, modelo, cfop)").arg(t));
    }
    indexaOsRaros(c, selecoes);
}

void dropPeriodSnapshot(db::Connection& c)
{
    for (const Visao& v : kVisoes)
        if (existe(c, QStringLiteral("pg_temp.") + QLatin1String(v.nome)))
            c.exec(QStringLiteral("DROP TABLE pg_temp.") + QLatin1String(v.nome));
}

QString lendoDaFotografia(const QString& sql)
{
    static const QRegularExpression saidas(QStringLiteral("\\btresk_fis\\.v_nota_saida_icms\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression entradas(QStringLiteral("\\btresk_fis\\.v_nota_entrada_icms\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString texto = sql;
    return texto.replace(saidas, QStringLiteral("pg_temp.efd_nota_saida"))
        .replace(entradas, QStringLiteral("pg_temp.efd_nota_entrada"));
}

QString lendoDaFotografiaNaCte(const QString& sql, const QString& cte)
{
    const QRegularExpression inicio(QStringLiteral("\\b%1\\s+as\\s*\\(").arg(QRegularExpression::escape(cte)),
                                    QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = inicio.match(sql);
    if (!m.hasMatch())
        return sql;
    // The body ends at the parenthesis that closes the one after "as"; comments are skipped, as
    // a parenthesis in one need not be balanced.
    const qsizetype corpo = m.capturedEnd();
    int nivel = 1;
    qsizetype i = corpo;
    for (; i < sql.size() && nivel > 0; ++i) {
        if (sql[i] == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            while (i < sql.size() && sql[i] != u'\n')
                ++i;
            continue;
        }
        if (sql[i] == u'(')
            ++nivel;
        else if (sql[i] == u')')
            --nivel;
    }
    if (nivel != 0)
        return sql;
    const qsizetype fim = i - 1;
    return sql.left(corpo) + lendoDaFotografia(sql.mid(corpo, fim - corpo)) + sql.mid(fim);
}

} // namespace efd
