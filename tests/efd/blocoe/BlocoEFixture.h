#pragma once

// What the block E tests share: companies, documents and adjustment lines written as the
// cluster's superuser (committed at once), the computation packages called as the tax user, the
// totals that closing a period copies from the window's summaries, and block E written on its
// own or through the whole run.

#include "TestDatabase.h"
#include "db/Connection.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace blocoetest {

QVariantMap cols(std::initializer_list<std::pair<const char*, QVariant>> list);

// "|" + fields + "|", as a record line reads.
QString line(const QStringList& fields);
// n copies of a value.
QStringList repeat(int n, const QString& value);
// The lines of one record type.
QStringList registros(const QStringList& lines, const QString& code);

class BlocoETest : public ::testing::Test {
protected:
    void SetUp() override;

    // Fixture rows, committed at once.
    void exec(const QString& sql, const QVariantMap& params = {});
    void insert(const QString& table, const QVariantMap& columns);
    // A company in Campinas (its postal code has a city, so that records 0000 and 0100 have a row).
    void company(int code, const QString& uf, const QString& cgc, const QString& ie, const QVariantMap& extra = {});
    // An NF-e of the company: an exit issued on the day, or an entry entered on the day. uf is
    // the participant's state.
    qint64 exit(int company, const QDate& day, int category, const QString& uf, const QVariantMap& extra = {});
    qint64 entry(int company, const QDate& day, int category, const QString& uf, const QVariantMap& extra = {});
    qint64 item(qint64 document, int cfop, const QVariantMap& columns);
    // A main period row (TIPO 'P') of the company; extra: further columns.
    qint64 period(int company, const QDate& start, const QDate& end, const QVariantMap& extra = {});
    // An ICMS adjustment line of the period with the history's code unless columns name one;
    // entered by hand (AUTOMATICO 0, ORIGEM 'M') unless columns say otherwise.
    qint64 ajuste(qint64 period, int history, double amount, const QVariantMap& columns = {});
    qint64 history(int id, const QString& description, const QString& tipo, int estorno, int extra,
                   const QString& code, int efdGia = 1);

    // The computation, as the computation run calls it (tax user, numbers as floating point).
    void gerarApuracaoIcms(int company, qint64 id, const QDate& start, const QDate& end);
    void apurarIcmsSt(qint64 id);
    void apurarDifal(qint64 id);

    // What closing the period writes from the window's summaries: the ICMS totals of the period
    // row, the IPI row, the totals of the ST rows and of the DIFAL rows of origin 'D'.
    void fechar(qint64 id);

    // Block E of the period alone, followed by block 9 over its counts (the tax user's
    // session, the 0015 scratch table holding the given states). Lines without CR LF.
    QStringList blocoE(int company, qint64 id, const QDate& start, const QDate& end,
                       const QStringList& estados0015 = {});
    // The lines of the whole file of the period in a layout (017 to 021, or 010 to 013 and 016).
    QStringList arquivo(int company, qint64 id, const QDate& start, const QDate& end, int leiaute = 19);

    // Block 9 as it follows a file whose only counted records are `counts` (code, count; 9001
    // added), in code order, after `linesBefore` lines.
    static QStringList bloco9(const std::vector<std::pair<QString, int>>& counts, int linesBefore);

    std::unique_ptr<db::Connection> admin;
    std::unique_ptr<db::Connection> tax;
};

} // namespace blocoetest
