#pragma once

// What the tests of blocks E, G, K and 1 of layouts 010 to 013 share: fixture rows written as
// the cluster's superuser (committed at once), and blocks written through a Run010 of one
// layout, with record 0000's period flags given by the test.

#include "TestDatabase.h"
#include "db/Connection.h"
#include "efd/layouts010/Run010.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace egk1 {

// "|" + fields + "|", as a record line reads.
QString line(const QStringList& fields);
// The lines of the records whose code is one of codes, in file order.
QStringList registros(const QStringList& lines, const QStringList& codes);

// The columns of record 0000 that the blocks read.
struct Periodo0000 {
    int indAtiv = 0;
    int geraBlocoK = 0;
    int tipoDocBlocoK = 0;
    int blocoKCompleto = 0;
    int geraBloco1400 = 0;
};

// The lines a run of the blocks wrote, and the counts it stored under key 2.
struct Saida {
    QStringList linhas;
    QMap<QString, int> contagens;                  // key 2, code -> count
    QMap<int, QStringList> chaves;                 // other keys: "caracter|numero" per row
};

class Egk1Test : public ::testing::Test {
protected:
    void SetUp() override;

    // Runs `blocos` on a Run010 of the layout with the file open and record 0000's row given.
    static Saida gera(int leiaute, int empresa, int idApuracao, const QDate& inicio, const QDate& fim,
                      const Periodo0000& flags, const std::function<void(efd::Run010&)>& blocos,
                      const QStringList& estados0015 = {});
};

} // namespace egk1
