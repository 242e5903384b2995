#pragma once

// What the computation-package tests share: documents and companies written as the cluster's
// superuser (committed at once, so that the tax user's connection sees them), the period rows
// and hand-entered lines written by the tax user inside a transaction that each test rolls back,
// and the figures the module's summaries compute from what the packages leave.

#include "TestDatabase.h"
#include "db/Connection.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <map>
#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace pkgtest {

// One result row by column name, every value as PostgreSQL's text.
using Row = std::map<QString, QString>;

// Fixture rows the tax user may not write. Companies, documents and items, one statement each,
// committed at once. Document and item ids come from a range of their own.
class Documents {
public:
    Documents();

    void exec(const QString& sql, const QVariantMap& params = {});
    // A company; cgc and ie decide its group. extra: further columns of tresk_fis.empresa.
    void company(int code, const QString& uf, const QString& cgc, const QString& ie, const QVariantMap& extra = {});
    // A document of the company: an exit issued on the day, or an entry entered on the day (issued
    // the same day). uf is the participant's state. extra: further columns of
    // tresk_nfe.nota_fiscal (situacao, uf_st, finalidade_emissao...).
    qint64 exit(int company, const QDate& day, int category, const QString& uf, const QVariantMap& extra = {});
    qint64 entry(int company, const QDate& day, int category, const QString& uf, const QVariantMap& extra = {});
    // An item of the document with its CFOP; columns: further columns of tresk_nfe.item_nota.
    qint64 item(qint64 document, int cfop, const QVariantMap& columns);

private:
    qint64 document(int type, int company, const QDate& day, int category, const QString& uf, const QVariantMap& extra);
    void insert(const QString& table, const QVariantMap& columns);

    std::unique_ptr<db::Connection> m_admin;
    std::map<qint64, int> m_items;
};

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A period row as the period list writes it (tax user, inside the test's transaction).
    qint64 period(int company, const QDate& start, const QDate& end, const QVariantMap& options = {});
    // Links a partial period to its main period, as the partial-period page does.
    void linkPartial(qint64 main, qint64 partial);
    // An adjustment line entered by hand (origin 'M', not automatic).
    qint64 handLine(qint64 period, int history, double value);

    // The package calls as the module makes them: numbers bound as floating-point values.
    void gerarApuracaoIcms(int company, const QDate& start, const QDate& end, qint64 main, qint64 partial = 0,
                           int consolidate = 1);
    void apurarFeef(int company, const QDate& start, const QDate& end, qint64 main, qint64 partial = 0);
    void apurarFundersul(int company, const QDate& start, const QDate& end, qint64 main, qint64 partial = 0);
    void apurarFundeinfra(int company, const QDate& start, const QDate& end, qint64 main, qint64 partial,
                          const QVariant& dueDate);
    void apurarIcmsSt(qint64 id);
    void apurarDifal(qint64 id);

    QString value(const QString& sql, const QVariantMap& params = {});
    Row row(const QString& sql, const QVariantMap& params = {});
    std::map<QString, Row> rowsBy(const QString& key, const QString& sql, const QVariantMap& params = {});
    // Runs a statement that should fail and returns the error's text (empty when it did not
    // fail); the test's transaction stays usable.
    QString failureOf(const QString& sql, const QVariantMap& params = {});

    // The ICMS column of the period's ICMS/IPI summary, computed as the summary computes it
    // from the views and the lines of the period and of its partial periods.
    Row icmsSummary(int company, const QDate& start, const QDate& end, qint64 id);
    // The per-state pages: one row per state (ICMS ST) or per state and origin (DIFAL, FCP).
    std::map<QString, Row> stPage(qint64 id);
    std::map<QString, Row> difalPages(qint64 id);

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<Documents> docs;
};

} // namespace pkgtest
