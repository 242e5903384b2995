#pragma once

#include "db/Query.h"
#include "textfile/TaxFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace efd {

// The outer form of an EFD ICMS/IPI file: "|"-delimited lines from record queries, the counters
// per record type, per block and per file, the counts kept under key 2 of tresk.clausula_in,
// the block openers and closers, and block 9.
class EfdFile {
public:
    explicit EfdFile(db::Connection& connection);
    ~EfdFile();

    // Creates (truncates) the file and resets every counter.
    void open(const QString& path);
    // Ends a run that worked.
    void close();
    // Ends a run that failed: the partial file goes, so no half file is taken for a declaration.
    void discard();
    bool isOpen() const { return m_file.isOpen(); }
    const QString& path() const { return m_path; }
    db::Connection& connection() const { return m_conn; }

    // One line from the current row of a record query: the first n columns, or up to the "#FIM#"
    // column when n is 0; counts it for the record type `code`.
    void writeRow(db::Query& query, int n, const QString& code);
    // Every row of an open record query (perRow runs after each line: the children of that row),
    // then the record's count under key 2. Returns the lines written.
    int writeGroup(db::Query& query, int n, const QString& code, const std::function<void()>& perRow = {});
    // A line assembled in code: "|" + fields joined by "|" + "|"; counts like any other line.
    void writeAssembled(const QString& code, const QStringList& fields);

    // Block framing: the block counter starts again before X001; X990 carries the block's lines
    // plus itself and is stored with the count 1.
    void startBlock() { m_blockLines = 0; }
    void closeBlock(const QString& code);
    // Block K writes its closer through a query: QTD_LIN_K receives the block count plus one.
    void closeBlockWith(db::Query& closer, const QString& code);

    // Stores the record counter of `code` under key 2 (after its group is finished).
    void storeCount(const QString& code);
    void storeCount(const QString& code, double count);

    // Block 9: 9001, the 9900 lines read back from key 2 in code order, the 9900 lines of 9900,
    // 9990 and 9999, then 9990 and 9999.
    void writeBlock9(db::Query& registro9001, db::Query& registro9900);

    double count(const QString& code) const { return m_counts.value(code, 0.0); }
    int blockLines() const { return m_blockLines; }
    int fileLines() const { return m_fileLines; }

    // One row into tresk.clausula_in on the shared connection, in no transaction of its own.
    void IncluirClausulaIN(int chave, const QString& caracter, double numero);
    // The same for many numbers of one key without text, in their order, in one statement.
    void IncluirClausulaIN(int chave, const QList<double>& numeros);

private:
    void countLine(const QString& code);

    db::Connection& m_conn;
    textfile::TaxFile m_file;
    QString m_path;
    QHash<QString, double> m_counts;
    int m_blockLines = 0;
    int m_fileLines = 0;
    db::Query m_insert;
};

// The scratch keys an EFD run owns, emptied at its start in this order.
const QList<int>& chavesDaGeracao();

} // namespace efd
