/*
 * Gives tests a database-backed setting for the adjustment list, its modal entry window and the
 * period list. A test inserts its periods and lines as plain SQL, opens the list with abre, hands
 * a callback to naEntrada and then clicks the button that opens the entry window. The callback has
 * to be registered first, because the click returns only once the modal window has closed. Typing
 * goes through real key and focus events, and results are read back over a second database
 * session. SetUp and TearDown both clear the reserved id range, so tests can reuse the same fixed
 * ids.
 */
#pragma once

#include "Gui.h"

#include "DataModule.h"
#include "ModuleApplication.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "apportionment/ApuracaoICMSCadHistorico.h"
#include "apportionment/ApuracaoICMSInserirCadHistorico.h"
#include "apportionment/ApuracaoIcmsIPI.h"
#include "db/Query.h"
#include "dbctrls/DbControls.h"
#include "dialogs/Dialogs.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// global namespace with the Qt types. Inside ajustestest they would no longer be picked up for
// failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "{\n  " << l.join(QStringLiteral("\n  ")).toStdString() << "\n}";
}

namespace ajustestest {

// A list opened for a kind, group, company and header, and what it should show.
struct CasoLista {
    const char* tipo;
    const char* detalhe;
    int empresa;
    // The row the list hangs on: the period itself for ICMS, but the ST or DIFAL row for those
    // kinds, such as 12500 rather than 12001.
    int id;
    // History codes in ascending numeric order; an empty list means that nothing is offered.
    QStringList esperado;
};

// Waits for the next modal window, hands it to `inspect` and closes it unless `inspect` already did.
inline void quandoModal(std::function<void(QWidget*)> inspect, int timeoutMs = 5000)
{
    // This registers the callback and returns, so call it before the action that opens the window.
    // Whatever the callback captures by reference must live until that window has closed.
    fiscaltest::whenNextModalShown(std::move(inspect), timeoutMs);
}

// The module on a host handle of the demo database. Periods of these tests have ids from 12000
// on (ST rows 12500 on, DIFAL rows 12600 on) and go, with all that hangs on them, before and
// after every test. Message boxes go to `rec`, errors that reach the application object to
// `errors`.
class Ajustes : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = fiscaltest::TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
        // Errors are kept as text, so a test can compare them with an expected refusal or finish
        // by requiring that there were none.
        fiscal::ModuleApplication::instance()->setExceptionHandler(
            [this](QObject*, const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        // A run that stopped before TearDown leaves rows behind, and their fixed ids would collide
        // with the inserts of this test.
        limpa();
        // Being a separate session, it sees just what the application has committed, not what is
        // still pending on host.
        admin = fiscaltest::TestDatabase::instance().connect(QStringLiteral("postgres"));
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp ended early, and then there is no handle to
        // release.
        if (!host)
            return;
        // The windows go while the connection behind their queries is still attached. A QPointer
        // turns null when the test has already deleted its window, and deleting null does nothing.
        delete lista.data();
        delete periodos.data();
        // A transaction left open would hold its row locks, and the deletes in limpa, made from
        // another session, would wait for them.
        if (fiscal::database().inTransaction())
            fiscal::database().rollback();
        limpa();
        fiscal::database().detach();
        PQfinish(host);
    }
    static void limpa()
    {
        // Links are removed by either end, since a period may be the partial or the principal one,
        // and before the periods they refer to.
        fiscaltest::adminExec(QStringLiteral(
            "delete from tresk_fis.relacionamento_apuracao_icms where id_apuracao_icms_parcial >= 12000 "
            "or id_apuracao_icms_principal >= 12000; "
            "delete from tresk_fis.apuracao_icms where id_apuracao_icms >= 12000"));
    }
    static void exec(const QString& sql) { fiscaltest::adminExec(sql); }

    // An open period of a company, with its IPI row.
    static void periodo(int id, int empresa, const QDate& inicio)
    {
        // Expects the first day of a month: 2025-03-01 plus a month, less a day, gives 2025-03-31.
        const QDate fim = inicio.addMonths(1).addDays(-1);
        // Each arg call fills the lowest placeholders still open, so the calls must keep the order
        // of %1 to %6. The same id goes to the ICMS and the IPI row.
        exec(QStringLiteral("insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, "
                            "data_inicial, data_final, ano, mes, tipo_escrituracao) values (%1, %2, 'P', '%3', '%4', "
                            "%5, %6, 0); "
                            "insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, data_inicial, "
                            "data_final) values (%1, %2, '%3', '%4')")
                 .arg(id)
                 .arg(empresa)
                 .arg(inicio.toString(Qt::ISODate), fim.toString(Qt::ISODate))
                 .arg(inicio.year())
                 .arg(inicio.month()));
    }
    static void fecha(int id)
    {
        // These two columns are what closes a month; setting them back to null opens it again.
        exec(QStringLiteral("update tresk_fis.apuracao_icms set usuario_fechamento = 'CONTADOR', data_fechamento = "
                            "timestamp '2025-03-05 10:00:00' where id_apuracao_icms = %1")
                 .arg(id));
    }
    static void st(int idSt, int periodo, const char* uf = "SP")
    {
        exec(QStringLiteral("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf) "
                            "values (%1, %2, '%3')")
                 .arg(idSt)
                 .arg(periodo)
                 .arg(QLatin1String(uf)));
    }
    static void difal(int idDifal, int periodo, const char* origem, const char* uf = "MG")
    {
        // origem tells which list the row belongs to: the tests open a row with 'D' as DIFAL and
        // one with 'F' as FCP.
        exec(QStringLiteral("insert into tresk_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem) "
                            "values (%1, %2, '%3', '%4')")
                 .arg(idDifal)
                 .arg(periodo)
                 .arg(QLatin1String(uf), QLatin1String(origem)));
    }
    static void vincula(int parcial, int principal)
    {
        exec(QStringLiteral("insert into tresk_fis.relacionamento_apuracao_icms (id_apuracao_icms_parcial, "
                            "id_apuracao_icms_principal) values (%1, %2)")
                 .arg(parcial)
                 .arg(principal));
    }
    // An ICMS line; origem and parcial may be "null".
    static void linhaIcms(int id, int periodo, int historico, const char* valor, const char* origem = "'M'",
                          int automatico = 0, const char* parcial = "null")
    {
        exec(QStringLiteral("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, "
                            "id_historico_icms, codigo_ajuste, valor, observacao, origem, automatico, "
                            "id_apuracao_icms_item_parcial) values (%1, %2, %3, 'SP000207', %4, 'linha %1', %5, %6, "
                            "%7)")
                 .arg(id)
                 .arg(periodo)
                 .arg(historico)
                 .arg(QLatin1String(valor), QLatin1String(origem))
                 .arg(automatico)
                 .arg(QLatin1String(parcial)));
    }

    fiscal::TF_ApuracaoICMSCadHistorico& abre(const QString& tipo, const QString& detalhe, int empresa, int id,
                                             int parcial = 0)
    {
        // The window has no parent and lista tracks just the latest one, so delete lista before
        // calling abre again.
        auto* w = new fiscal::TF_ApuracaoICMSCadHistorico(nullptr, tipo, detalhe, empresa, id, parcial);
        fiscal::F_ApuracaoICMSCadHistorico = w;
        lista = w;
        w->show();
        return *w;
    }
    // The period list on a company with one of its periods current (the entry window reads its dates).
    void periodoCorrente(int empresa, int id)
    {
        auto* w = new fiscal::TF_ApuracaoIcmsIPI();
        fiscal::F_ApuracaoIcmsIPI = w;
        periodos = w;
        w->show();
        dbctrls::DbLookupCombo* combo = w->cmbEmpresa;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemData(i).toInt() == empresa) {
                // Changing the index from code does not make Qt emit activated, which stands for a
                // choice by the user, so it is emitted by hand.
                combo->setCurrentIndex(i);
                emit combo->activated(i);
                QCoreApplication::processEvents();
            }
        ASSERT_TRUE(w->MainTable->locate(QStringLiteral("ID_APURACAO_ICMS"), id)) << "period " << id;
    }

    // Runs f while the entry window is on screen; what f leaves unsaved is dropped before it closes.
    void naEntrada(std::function<void(fiscal::TF_ApuracaoICMSInserirCadHistorico&)> f)
    {
        mostrouEntrada = false;
        // f is copied because the callback runs after naEntrada has returned. mostrouEntrada stays
        // false if the window never came or was of another class.
        quandoModal([this, f](QWidget* w) {
            auto* d = qobject_cast<fiscal::TF_ApuracaoICMSInserirCadHistorico*>(w);
            ASSERT_NE(d, nullptr) << "the modal window is " << w->objectName().toStdString();
            mostrouEntrada = true;
            // Focus events reach the fields only in an active window, and digita depends on them.
            QApplication::setActiveWindow(d);
            f(*d);
            // cancel drops the row being edited, cancelUpdates the changes already posted but not
            // yet written. A window that closed itself on saving needs neither.
            if (d->isVisible() && lista) {
                lista->MainTable->cancel();
                lista->MainTable->cancelUpdates();
            }
        });
    }
    static void digita(QLineEdit* edit, const QString& texto, QWidget* proximo)
    {
        // Typing replaces the old text. An empty text needs the Delete key, as keyClicks with no
        // characters would leave the field as it was. Moving the focus to proximo, which must be
        // another widget, is what makes the field take its value.
        edit->setFocus();
        edit->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, texto);
        proximo->setFocus();
    }
    // Codes and values of the rows a list shows, in its order ("40 12.50").
    static QStringList linhas(db::Query& q)
    {
        QStringList r;
        if (!q.active())
            return r;
        // The walk moves the query's current row, so a caller that depends on it has to locate it
        // again.
        for (q.first(); !q.eof(); q.next())
            r << q[QStringLiteral("Código")].asString() + u' ' + q[QStringLiteral("Valor")].rawText();
        return r;
    }
    QString stored(const QString& sql) { return admin->selectValue(sql).toString(); }
    int count(const QString& sql) { return admin->selectValue(sql).toInt(); }

    PGconn* host = nullptr;
    std::unique_ptr<db::Connection> admin;
    dialogs::RecordingService rec;
    QStringList errors;
    QPointer<fiscal::TF_ApuracaoICMSCadHistorico> lista;
    QPointer<fiscal::TF_ApuracaoIcmsIPI> periodos;
    bool mostrouEntrada = false;
};

} // namespace ajustestest
