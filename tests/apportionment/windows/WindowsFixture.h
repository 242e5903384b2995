#pragma once

#include "DataModule.h"
#include "Gui.h"
#include "ModuleApplication.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "apportionment/ApuracaoIcmsIPI.h"
#include "apportionment/ApuracaoIcmsIPIDetalhe.h"
#include "db/Query.h"
#include "dbctrls/DbControls.h"
#include "dialogs/Dialogs.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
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

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "{\n  " << l.join(QStringLiteral("\n  ")).toStdString() << "\n}";
}

namespace janelastest {

// Waits for the next modal window, hands it to `inspect` and closes it unless `inspect` already
// closed it (a window confirmed by the test keeps its result).
inline void quandoModal(std::function<void(QWidget*)> inspect, int timeoutMs = 5000)
{
    fiscaltest::whenNextModalShown(std::move(inspect), timeoutMs);
}

// The module on a host handle of the demo database (companies 1-4, December 2024 closed), with
// the period list open. Periods a test adds get ids from 9000 on (or from the sequence, when the
// windows create them) and are removed again, with all that hangs on them, before and after
// every test. Errors that reach the application object are recorded in `errors`; message boxes
// go to `rec`.
class Janelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscaltest::modalBusy = [] { return fiscal::database().waiting(); };
        fiscal::startUp();
        host = fiscaltest::TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
        fiscal::ModuleApplication::instance()->setExceptionHandler(
            [this](QObject*, const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        limpa();
        admin = fiscaltest::TestDatabase::instance().connect(QStringLiteral("postgres"));
        hoje = admin->selectValue(QStringLiteral("select current_date")).toDate();
    }
    void TearDown() override
    {
        if (!host)
            return;
        delete lista.data();
        if (fiscal::database().inTransaction())
            fiscal::database().rollback();
        limpa();
        fiscal::database().detach();
        PQfinish(host);
    }
    static void limpa()
    {
        fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.relacionamento_apuracao_icms; "
                                             "delete from tresk_fis.apuracao_icms_item where id_apuracao_icms <= 3; "
                                             "delete from tresk_fis.apuracao_ipi_item where id_apuracao_ipi <= 3; "
                                             "delete from tresk_fis.apuracao_icms_st where id_apuracao_icms <= 3; "
                                             "delete from tresk_fis.apuracao_difal where id_apuracao_icms <= 3; "
                                             // 21 to 24: the demo's SC, BA and MT companies and the one
                                             // with a month of each EFD layout, with their documents
                                             "delete from tresk_fis.apuracao_icms where id_apuracao_icms > 3 "
                                             "and codigo_empresa not between 21 and 24; "
                                             // 14: the demo's meat-packing plant (block K)
                                             "delete from tresk.usuario_empresa where codigo_empresa > 4 "
                                             "and codigo_empresa <> 14; "
                                             "delete from tresk_fis.empresa where codigo_empresa > 4 "
                                             "and codigo_empresa not in (14, 21, 22, 23, 24); "
                                             "update tresk.config_tresk set permite_alt_periodo_apuracao = 0"));
    }
    // An open period of a company with an accountant, the E110/E111/C197 options and the
    // return-of-sales history 2 (a debit, not a reversal).
    static void periodo(int id, int empresa, const QDate& inicio, const QDate& fim, int atividade = 2)
    {
        fiscaltest::adminExec(
            QStringLiteral(
                "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, "
                "data_final, "
                "ano, mes, tipo_escrituracao, nome_contador, cpf_contador, crc_contador, atividade_preponderante, "
                "gera_bloco_1400, gera_bloco_k, bloco_k_completo, tipo_doc_bloco_k, utiliza_data_averbacao_1100, "
                "considera_nota_cancelada_1100, gera_registro_c197, saida_credito_registro_e110, saida_registro_e111, "
                "devolucao_saida_credito_e110, devolucao_saida_debito_e110, devolucao_saida_e111, id_historico_icms) "
                "values (%1, %2, 'P', '%3', '%4', %5, %6, 0, 'ANA PAULA CONTADORA', '38461729013', '1MS004321/O-2', "
                "%7, "
                "0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 2)")
                .arg(id)
                .arg(empresa)
                .arg(inicio.toString(Qt::ISODate), fim.toString(Qt::ISODate))
                .arg(inicio.year())
                .arg(inicio.month())
                .arg(atividade));
    }
    static void periodoDoMes(int id, int empresa, const QDate& dia, int atividade = 2)
    {
        const QDate inicio(dia.year(), dia.month(), 1);
        periodo(id, empresa, inicio, inicio.addMonths(1).addDays(-1), atividade);
    }
    static void vincula(int parcial, int principal)
    {
        fiscaltest::adminExec(QStringLiteral("insert into tresk_fis.relacionamento_apuracao_icms "
                                             "(id_apuracao_icms_parcial, id_apuracao_icms_principal) values (%1, %2)")
                                  .arg(parcial)
                                  .arg(principal));
    }

    // The period list, shown without waiting (as the host may ask for it), on one company group.
    fiscal::TF_ApuracaoIcmsIPI& abreLista(int empresa = 1)
    {
        auto* w = new fiscal::TF_ApuracaoIcmsIPI();
        fiscal::F_ApuracaoIcmsIPI = w;
        lista = w;
        w->show();
        escolheEmpresa(empresa);
        return *w;
    }
    // Picks a company group in the combo, as the user does.
    void escolheEmpresa(int empresa)
    {
        dbctrls::DbLookupCombo* combo = lista->cmbEmpresa;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemData(i).toInt() == empresa) {
                combo->setCurrentIndex(i);
                emit combo->activated(i);
                QCoreApplication::processEvents(); // the choice's events are done before the next one
                return;
            }
        ADD_FAILURE() << "company " << empresa << " is not in the combo";
    }
    void selecionaPeriodo(double id)
    {
        ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("ID_APURACAO_ICMS"), id)) << "period " << id;
    }
    fiscal::TF_ApuracaoIcmsIPIDetalhe& detalhe() { return *fiscal::F_ApuracaoIcmsIPIDetalhe; }

    // Runs f while the detail window is on screen. Whatever f leaves unsaved is dropped before
    // the window closes (so no save prompt comes up).
    void noDetalhe(std::function<void(fiscal::TF_ApuracaoIcmsIPIDetalhe&)> f)
    {
        shownDetail = false;
        quandoModal([this, f](QWidget* w) {
            auto* d = qobject_cast<fiscal::TF_ApuracaoIcmsIPIDetalhe*>(w);
            ASSERT_NE(d, nullptr) << "the modal window is " << w->objectName().toStdString();
            shownDetail = true;
            // Focus and its exit handlers need the window to be the active one.
            QApplication::setActiveWindow(d);
            f(*d);
            if (d->isVisible() && lista) {
                lista->MainTable->cancel();
                lista->MainTable->cancelUpdates();
            }
        });
    }
    void novo(std::function<void(fiscal::TF_ApuracaoIcmsIPIDetalhe&)> f)
    {
        noDetalhe(std::move(f));
        lista->B_Novo->click();
        EXPECT_TRUE(shownDetail);
    }
    void altera(double id, std::function<void(fiscal::TF_ApuracaoIcmsIPIDetalhe&)> f)
    {
        selecionaPeriodo(id);
        noDetalhe(std::move(f));
        lista->B_Altera->click();
        EXPECT_TRUE(shownDetail);
    }

    // Types a date into a date editor and leaves it, as the user does.
    static void digitaData(fiscal::TDBDateEdit* editor, const QString& texto, QWidget* proximo)
    {
        editor->setFocus();
        editor->setCursorPosition(0);
        QTest::keyClicks(editor, QString(texto).remove(u'/'));
        proximo->setFocus();
    }
    static void digita(QLineEdit* edit, const QString& texto, QWidget* proximo)
    {
        edit->setFocus();
        edit->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, texto);
        proximo->setFocus();
    }

    // What another session sees (committed work only).
    QString stored(const QString& sql) { return admin->selectValue(sql).toString(); }
    int count(const QString& sql) { return admin->selectValue(sql).toInt(); }

    PGconn* host = nullptr;
    std::unique_ptr<db::Connection> admin;
    dialogs::RecordingService rec;
    QStringList errors;
    QPointer<fiscal::TF_ApuracaoIcmsIPI> lista;
    QDate hoje;
    bool shownDetail = false;
};

} // namespace janelastest
