#include "efd/engine/PeriodSnapshot.h"

#include "SqlCatalog.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace efd {

namespace {

struct Fonte {
    const char* view;
    const char* tabela;
};

const Fonte kFontes[] = {{"tresk_fis.v_nota_saida_icms", "efd_nota_saida"},
                         {"tresk_fis.v_nota_entrada_icms", "efd_nota_entrada"}};

// The columns the tables are filtered, joined and analysed on, whatever the queries name.
const QStringList kChaves{QStringLiteral("id_nota_fiscal"), QStringLiteral("id_item_nota"),
                          QStringLiteral("codigo_empresa"), QStringLiteral("data_emissao"),
                          QStringLiteral("data_saida_entrada"), QStringLiteral("registro_efd"),
                          QStringLiteral("cod_sit"), QStringLiteral("geraregistroitem")};

// Every word of the queries' text: a view column none of them names is left out.
QSet<QString> palavrasDasConsultas(const QStringList& folders)
{
    fiscal::sqlExists(QString()); // the embedded files are there to be listed
    static const QRegularExpression palavra(QStringLiteral("[a-z_][a-z0-9_]*"));
    QSet<QString> palavras;
    for (const QString& pasta : folders)
        for (const QString& f : QDir(QStringLiteral(":/sql/") + pasta).entryList({QStringLiteral("*.sql")}, QDir::Files)) {
            const QString sql = fiscal::sqlText(pasta + u'/' + f).toLower();
            for (auto it = palavra.globalMatch(sql); it.hasNext();)
                palavras.insert(it.next().captured());
        }
    return palavras;
}

QString colunas(db::Connection& c, const QString& view, const QSet<QString>& palavras)
{
    const db::Result r = c.exec(QStringLiteral("SELECT attname FROM pg_attribute WHERE attrelid = cast(:v as regclass) "
                                               "AND attnum > 0 AND NOT attisdropped ORDER BY attnum"),
                                {{QStringLiteral("v"), view}});
    QStringList lista;
    for (int i = 0; i < r.rows(); ++i) {
        const QString nome = r.text(i, 0);
        if (palavras.contains(nome) || kChaves.contains(nome))
            lista << nome; // catalogue names of our own views: plain lower-case identifiers
    }
    return lista.join(QStringLiteral(", "));
}

} // namespace

void takePeriodSnapshot(db::Connection& c, int codigoEmpresa, const QDate& dataInicial, const QDate& dataFinal,
                        const QStringList& sqlFolders)
{
    const QSet<QString> palavras = palavrasDasConsultas(sqlFolders);
    for (const Fonte& f : kFontes)
        if (c.selectValue(QStringLiteral("SELECT to_regclass(:t) IS NOT NULL"),
                          {{QStringLiteral("t"), QStringLiteral("pg_temp.") + QLatin1String(f.tabela)}})
                .toBool())
            c.exec(QStringLiteral("DROP TABLE pg_temp.") + QLatin1String(f.tabela));

    const QVariantMap params{{QStringLiteral("codigo_empresa"), codigoEmpresa},
                             {QStringLiteral("data_inicial"), dataInicial},
                             {QStringLiteral("data_final"), dataFinal}};
    // Both tables in one snapshot: a document changed meanwhile by another session is in both
    // as it was, or in both as it is.
    const bool propria = !c.inTransaction();
    if (propria)
        c.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"));
    try {
        for (const Fonte& f : kFontes) {
            const QString view = QLatin1String(f.view);
            c.exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT %2 FROM %3 v "
                                  "WHERE v.codigo_empresa IN (SELECT g.codigo_empresa FROM tresk_fis.empresa e "
                                  "JOIN tresk_fis.empresa g ON g.codigo_empresa = e.codigo_empresa OR trim(g.cgc) = trim(e.cgc) "
                                  "WHERE e.codigo_empresa = :codigo_empresa) "
                                  "AND (v.data_emissao BETWEEN :data_inicial AND :data_final "
                                  "OR v.data_saida_entrada BETWEEN :data_inicial AND :data_final)")
                       .arg(QLatin1String(f.tabela), colunas(c, view, palavras), view),
                   params);
        }
        if (propria)
            c.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        if (propria && c.connected() && c.inTransaction())
            c.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    for (const Fonte& f : kFontes) {
        const QString t = QStringLiteral("pg_temp.") + QLatin1String(f.tabela);
        c.exec(QStringLiteral("CREATE INDEX ON %1 (id_nota_fiscal)").arg(t));
        // The queries filter and join on these; statistics of every wide column would cost
        // more than the plans gain from them.
        c.exec(QStringLiteral("ANALYZE %1 (%2)").arg(t, kChaves.join(QStringLiteral(", "))));
    }
}

} // namespace efd
