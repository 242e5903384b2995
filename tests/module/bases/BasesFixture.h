#pragma once

#include "DataModule.h"
#include "Gui.h"
#include "ModuleApplication.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"

#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "{\n  " << l.join(QStringLiteral("\n  ")).toStdString() << "\n}";
}

namespace basestest {

// The module started on a host handle of the test database, with a table of its own:
//   bases_probe(id, nome, valor, data): 1 Alfa 10.50 10/01/2026, 2 Beta 20 15/02/2026,
//   3 Gama 30.25 20/03/2026, 4 (nulls), 5 Alfabeto 5 31/01/2026.
// Errors that reach the application object are recorded in `errors` (the error window has a
// test of its own); message boxes go to `rec`.
class Bases : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = fiscaltest::TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
        recordErrors();
        fiscaltest::adminExec(QStringLiteral(
            "drop table if exists public.bases_probe; "
            "create table public.bases_probe (id integer primary key, nome varchar(40), valor numeric(15,2), data date); "
            "insert into public.bases_probe values (1, 'Alfa', 10.50, '2026-01-10'), (2, 'Beta', 20, '2026-02-15'), "
            "(3, 'Gama', 30.25, '2026-03-20'), (4, null, null, null), (5, 'Alfabeto', 5, '2026-01-31'); "
            "grant select, insert, update, delete on public.bases_probe to tresk_user; "
            "delete from tresk.usuario_direito"));
        admin = fiscaltest::TestDatabase::instance().connect(QStringLiteral("postgres"));
    }
    void TearDown() override
    {
        if (!host)
            return;
        fiscal::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
        fiscaltest::adminExec(QStringLiteral("delete from tresk.usuario_direito"));
        if (fiscal::database().inTransaction())
            fiscal::database().rollback();
        fiscal::database().detach();
        PQfinish(host);
    }
    void recordErrors()
    {
        fiscal::ModuleApplication::instance()->setExceptionHandler(
            [this](QObject*, const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }
    // Rights of the tax user FISCAL (1 forbids).
    void rights(int noInsert, int noUpdate, int noDelete)
    {
        fiscaltest::adminExec(QStringLiteral("delete from tresk.usuario_direito; "
                                             "insert into tresk.usuario_direito values ('FISCAL', %1, %2, %3)")
                                  .arg(noInsert)
                                  .arg(noUpdate)
                                  .arg(noDelete));
    }
    // The records of bases_probe as a record window's owner keeps them.
    std::unique_ptr<db::Query> probe()
    {
        auto q = std::make_unique<db::Query>(fiscal::database(),
                                             QStringLiteral("select id, nome, valor, data from bases_probe order by id"));
        q->objectName = QStringLiteral("Q_Probe");
        q->cachedUpdates = true;
        auto u = std::make_shared<db::UpdateSql>();
        u->modifySql = QStringLiteral("update bases_probe set id = :id, nome = :nome, valor = :valor, data = :data "
                                      "where id = :OLD_id");
        u->insertSql = QStringLiteral("insert into bases_probe (id, nome, valor, data) values (:id, :nome, :valor, :data)");
        u->deleteSql = QStringLiteral("delete from bases_probe where id = :OLD_id");
        q->updateObject = u;
        q->open();
        return q;
    }
    // What another session sees (committed work only).
    QString stored(const QString& sql) { return admin->selectValue(sql).toString(); }

    PGconn* host = nullptr;
    std::unique_ptr<db::Connection> admin;
    dialogs::RecordingService rec;
    QStringList errors;
};

} // namespace basestest
