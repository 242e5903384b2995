#pragma once

#include "efd/engine/EfdFile.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <memory>

namespace efd {

class Lote;

// Whether the document model is one of those.
bool umDe(const QString& modelo, std::initializer_list<const char*> modelos);

// What every EFD generator run shares: the file, the record queries of its layout (the .sql
// files of the layout's folder, falling back to the layouts it derives from), and the run's
// parameter values, which every query takes by name.

class Generator {
public:
    // sqlFolders: the layout's own folder first, then those it derives from.
    Generator(db::Connection& connection, QStringList sqlFolders);
    virtual ~Generator();

    db::Connection& connection() const { return m_conn; }
    EfdFile& file() { return m_file; }

    // The record query of that name (created once per run, kept prepared).
    db::Query& query(const QString& name);
    // The text the run sends for the record query of that name (the batches read ahead take it
    // too): the layout's file, unless the run reads some of its rows from elsewhere.
    virtual QString textoDaConsulta(const QString& name) const;
    bool hasQuery(const QString& name) const;
    // The folder whose file of that record query the run uses (empty when none has it).
    QString folderOf(const QString& name) const;
    const QStringList& folders() const { return m_folders; }
    // A query of the run's own making (not a record query of the layout), opened by name like one.
    db::Query& defineQuery(const QString& name, const QString& sql);

    // Values every query of the run takes by parameter name (codigo_empresa, id_apuracao_icms,
    // data_inicial, data_final ...). Names compare without case.
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;

    // Closes the query, gives each of its parameters the run's value of that name (then the
    // extra values, which win), and opens it.
    db::Query& open(const QString& name, const QVariantMap& extra = {});
    // The same without opening (for statements that return no rows: execSql).
    db::Query& bind(const QString& name, const QVariantMap& extra = {});
    // Opens the record query and writes every row (perRow after each line), then stores the count.
    int writeRecord(const QString& name, int n, const QString& code, const std::function<void()>& perRow = {},
                    const QVariantMap& extra = {});
    // X001 with the data indicator: tem_movimento 1 when the block has data.
    void writeOpener(const QString& name, const QString& code, bool temMovimento);
    // One line of the row's values in the order of the column names (an empty name, or a column
    // the row lacks, writes an empty field): the records whose fields a run picks by name.
    void writeNamed(db::Query& q, const QString& code, const QStringList& columns);
    // Opens the record query and writes each of its rows through writeNamed; the query stays open.
    db::Query& writeAllNamed(const QString& name, const QString& code, const QStringList& columns,
                             const QVariantMap& extra = {});
    // Stores the counts of those record codes.
    void storeCounts(const QStringList& codes);

    // The steps of a block's families, each over the record queries named Q_Registro<code>.
    // The head query of a family: the block opened it for the data indicator of its opener.
    db::Query& principal(const QString& name);
    // Every row of a child query under the current parent row (perRow after each line). Its
    // count is stored once, after the parent's loop, by the family.
    void filhos(const QString& name, int n, const QString& code, const QVariantMap& extra = {},
                const std::function<void(db::Query&)>& perRow = {});
    // The same for a query whose name ends in its record code.
    void filhos(const QString& name, int n, const QVariantMap& extra, const std::function<void(db::Query&)>& perRow = {})
    {
        filhos(name, n, name.right(4), extra, perRow);
    }
    // The same for the record `code`, from its query Q_Registro<code>.
    void filhos(const char* code, int n, const QVariantMap& extra = {}, const std::function<void(db::Query&)>& perRow = {})
    {
        filhos(QStringLiteral("Q_Registro") + QString::fromLatin1(code), n, QString::fromLatin1(code), extra, perRow);
    }
    // One line from the first row of a child query whose name ends in its record code, when
    // there is one (null when none).
    db::Query* escrevePrimeira(const QString& name, int n, const QVariantMap& extra);
    void storeCounts(std::initializer_list<const char*> codes);
    void fecha(std::initializer_list<const char*> codes);
    void guardaEFecha(std::initializer_list<const char*> codes)
    {
        storeCounts(codes);
        fecha(codes);
    }

    // Reads the child query `name` ahead for a whole loop (see Lote): for each of the values of
    // its parameter, or for each row of the batch `pai` with parameters from its columns. From
    // then on filhos() and escrevePrimeira() answer the calls the batch can from its stream; the
    // others run the query alone. Null (nothing read ahead) when the query does not suit.
    Lote* antecipa(const QString& name, const QString& param, const QVariantList& values);
    Lote* antecipa(const QString& name, Lote* pai, const QHash<QString, QString>& colunas);
    // The same for several parameters, a tuple of their values per parent.
    Lote* antecipa(const QString& name, const QStringList& params, const QList<QVariantList>& tuplas);
    // Ends every batch read ahead (after the loop).
    void encerraAntecipadas();

    // A step that reads what every record query of the run reads (the period's snapshot). It is
    // taken before the first query is opened or bound, and again by each prepare().
    void setPreparation(std::function<void()> step) { m_preparation = std::move(step); }
    void prepare();

private:
    db::Connection& m_conn;
    QStringList m_folders;
    EfdFile m_file;
    QHash<QString, std::shared_ptr<db::Query>> m_queries;
    QVariantMap m_params; // lower-case names
    std::function<void()> m_preparation;
    QHash<QString, std::shared_ptr<Lote>> m_lotes;
    Lote* loteDe(const QString& name) const;
    bool m_prepared = false;
};

} // namespace efd
