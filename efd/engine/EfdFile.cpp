#include "efd/engine/EfdFile.h"

#include "efd/engine/TextosAlterados.h"
#include "db/Value.h"
#include "text/LineWriter.h"

namespace efd {

namespace {
const QString kSep = QStringLiteral("|");
}

const QList<int>& chavesDaGeracao()
{
    static const QList<int> keys{2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 77, 92};
    return keys;
}

EfdFile::EfdFile(db::Connection& connection)
    : m_conn(connection),
      m_insert(connection, QStringLiteral("INSERT /*PRG# 8819*/ INTO tresk.clausula_in (chave, caracter, numero) "
                                          "VALUES (:chave, :caracter, :numero)"))
{
    m_insert.objectName = QStringLiteral("Q_IncluirClausulaIN");
    m_insert.prepared = true;
}

EfdFile::~EfdFile() = default;

void EfdFile::open(const QString& path)
{
    m_path = path;
    m_counts.clear();
    m_blockLines = 0;
    m_fileLines = 0;
    esqueceTextosAlterados(m_conn);
    m_file.open(path);
}

void EfdFile::close()
{
    m_file.close();
    guardaTextosAlterados(m_conn, m_file); // for the run's inconsistency report
}

void EfdFile::discard()
{
    m_file.discard();
    esqueceTextosAlterados(m_conn);
}

void EfdFile::countLine(const QString& code)
{
    ++m_blockLines;
    ++m_fileLines;
    m_counts[code] += 1;
}

void EfdFile::writeRow(db::Query& query, int n, const QString& code)
{
    fiscal::GravaLinhaArquivo(query, n, kSep, m_file, 1);
    countLine(code);
}

int EfdFile::writeGroup(db::Query& query, int n, const QString& code, const std::function<void()>& perRow)
{
    int lines = 0;
    for (query.first(); !query.eof(); query.next()) {
        writeRow(query, n, code);
        ++lines;
        if (perRow)
            perRow();
    }
    storeCount(code);
    return lines;
}

void EfdFile::writeAssembled(const QString& code, const QStringList& fields)
{
    m_file.write(kSep);
    // Fields picked by name come from queries like any other: the same rule for "|" in them.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        m_file.writeValue(fields[i], static_cast<int>(i), kSep.front());
        m_file.write(kSep);
    }
    m_file.writeLine();
    countLine(code);
}

void EfdFile::closeBlock(const QString& code)
{
    m_file.writeLine(kSep + code + kSep + QString::number(m_blockLines + 1) + kSep);
    ++m_fileLines;
    m_counts[code] = 1;
    storeCount(code, 1);
}

void EfdFile::closeBlockWith(db::Query& closer, const QString& code)
{
    closer.close();
    closer.paramByName(QStringLiteral("QTD_LIN_K")).setAsInteger(m_blockLines + 1);
    closer.open();
    fiscal::GravaLinhaArquivo(closer, 2, kSep, m_file, 1);
    ++m_fileLines;
    m_counts[code] = 1;
    storeCount(code, 1);
}

void EfdFile::storeCount(const QString& code)
{
    storeCount(code, count(code));
}

void EfdFile::storeCount(const QString& code, double value)
{
    IncluirClausulaIN(2, code, value);
}

void EfdFile::IncluirClausulaIN(int chave, const QString& caracter, double numero)
{
    m_insert.paramByName(QStringLiteral("chave")).setAsInteger(chave);
    m_insert.paramByName(QStringLiteral("caracter")).setAsString(caracter);
    m_insert.paramByName(QStringLiteral("numero")).setAsFloat(numero);
    m_insert.execSql();
}

void EfdFile::IncluirClausulaIN(int chave, const QList<double>& numeros)
{
    if (numeros.isEmpty())
        return;
    // Each number as its own row's parameter would carry it.
    QStringList elementos;
    elementos.reserve(numeros.size());
    for (double n : numeros)
        elementos << QString::fromLatin1(*db::bindVariant(n).data);
    m_conn.exec(QStringLiteral("INSERT /*PRG# 8819*/ INTO tresk.clausula_in (chave, caracter, numero) "
                               "SELECT :chave, NULL, u.numero FROM unnest(CAST(:numeros AS numeric[])) WITH ORDINALITY u(numero, i) "
                               "ORDER BY u.i"),
                {{QStringLiteral("chave"), chave}, {QStringLiteral("numeros"), u'{' + elementos.join(u',') + u'}'}});
}

void EfdFile::writeBlock9(db::Query& registro9001, db::Query& registro9900)
{
    const QString c9900 = QStringLiteral("9900");
    startBlock();
    registro9001.close();
    registro9001.paramByName(QStringLiteral("tem_movimento")).setAsInteger(1);
    registro9001.open();
    writeRow(registro9001, 2, QStringLiteral("9001"));
    storeCount(QStringLiteral("9001"));

    registro9900.close();
    registro9900.open();
    for (registro9900.first(); !registro9900.eof(); registro9900.next())
        writeRow(registro9900, 3, c9900);

    const double own = count(c9900) + 3;
    writeAssembled(c9900, {c9900, c9900, QString::number(static_cast<qint64>(own))});
    writeAssembled(c9900, {c9900, QStringLiteral("9990"), QStringLiteral("1")});
    writeAssembled(c9900, {c9900, QStringLiteral("9999"), QStringLiteral("1")});

    m_file.writeLine(kSep + QStringLiteral("9990") + kSep + QString::number(m_blockLines + 2) + kSep);
    ++m_fileLines;
    m_file.writeLine(kSep + QStringLiteral("9999") + kSep + QString::number(m_fileLines + 1) + kSep);
    ++m_fileLines;
}

} // namespace efd
