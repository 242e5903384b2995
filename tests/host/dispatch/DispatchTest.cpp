// What an event handler of a window leaves uncaught reaches the module's error window through
// the host's event dispatch, and the program goes on; a refusal that already told the user
// stays silent.
#include "DataModule.h"
#include "Gui.h"
#include "HostApplication.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Error.h"
#include "db/Query.h"
#include "forms/EntryGrid5.h"
#include "forms/Erro.h"
#include "forms/FiltroGlobal2.h"
#include "GlobalRoutines.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using fiscaltest::TestDatabase;

// A list window over the ICMS histories, with the criteria filter of its base.
class Lista : public fiscal::TF_EntryGrid5 {
public:
    Lista()
    {
        MainTable->setSql(QStringLiteral("select * from (select id_historico_icms, descricao from tresk_fis.historico_icms) t\n"
                                         "/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"id_historico_icms\""));
    }
};

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        PQclear(PQexec(host, "call pkg_tresk.set_empresa(1)"));
        fiscal::DBSync(host);
        // Each time the error window is shown it is also closed again.
        erroExibido = std::make_unique<QSignalSpy>(fiscal::F_Erro, &QDialog::finished);
    }
    void TearDown() override
    {
        if (!host)
            return;
        erroExibido.reset();
        if (fiscal::database().inTransaction())
            fiscal::database().rollback();
        fiscal::database().detach();
        PQfinish(host);
    }
    // The error window's texts, read and closed when it comes up inside the modal loop running now.
    void leErroAoAbrir()
    {
        fiscaltest::whenNextModalShown([this](QWidget* w) {
            ASSERT_EQ(w, fiscal::F_Erro);
            mostrada = fiscal::F_Erro->Memo1->toPlainText();
            tecnica = fiscal::F_Erro->sMensagemTecnica;
        });
    }
    static QString mensagemDoBanco(const QString& raw)
    {
        auto admin = TestDatabase::instance().connect();
        return admin->selectValue(QStringLiteral("select pkg_erro.mensagem_erro(:1)"), {{QStringLiteral("1"), raw}})
            .toString();
    }

    PGconn* host = nullptr;
    std::unique_ptr<QSignalSpy> erroExibido;
    QString mostrada, tecnica;
};

// Tried as a new user would: a value with a NUL character pasted into the criteria filter, then OK.
TEST_F(Dispatch, ANulPastedIntoTheCriteriaFilterIsShownAndTheWindowGoesOn)
{
    Lista w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QString valor = QStringLiteral("Ven");
    valor += QChar(0);
    valor += QStringLiteral("da");
    QApplication::clipboard()->setText(valor);
    bool confirmado = false;
    fiscaltest::whenModalShown([&](QWidget* d) {
        auto* f = qobject_cast<fiscal::TF_FiltroGlobal2*>(d);
        ASSERT_NE(f, nullptr);
        f->DBNavigator1_Insert->click();
        ASSERT_EQ(f->linhas().size(), 1u);
        const fiscal::TF_FiltroGlobal2::Linha& l = f->linhas()[0];
        l.DBComboBox1->setCurrentText(QStringLiteral("descricao"));
        l.DBEdit1->setFocus();
        leErroAoAbrir();
        QTest::keyClick(l.DBEdit1, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(f->B_OK, Qt::LeftButton);
        confirmado = true;
    });
    QTest::mouseClick(w.B_Filtro, Qt::LeftButton);
    ASSERT_TRUE(confirmado);

    EXPECT_EQ(erroExibido->count(), 1);
    EXPECT_TRUE(tecnica.contains(QStringLiteral("caractere nulo (NUL)"))) << tecnica.toStdString();
    EXPECT_EQ(mostrada, mensagemDoBanco(tecnica));
    // Still running: the list is there and answers another filter.
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.MainTable->active());
    bool outraVez = false;
    fiscaltest::whenModalShown([&](QWidget* d) { outraVez = qobject_cast<fiscal::TF_FiltroGlobal2*>(d) != nullptr; });
    QTest::mouseClick(w.B_Filtro, Qt::LeftButton);
    EXPECT_TRUE(outraVez);
}

// A handler that catches nothing itself, clicked or typed into: a database error and a refused
// text reach the error window, a refusal that already told the user shows nothing; after each
// the same control works again.
TEST_F(Dispatch, WhatAHandlerLeavesReachesTheErrorWindowOnce)
{
    struct Caso {
        const char* nome;
        std::function<void()> acao;
        const char* tecnica; // part of the raw text; null: nothing shown
    } casos[] = {
        {"a database error", [] { db::Query(fiscal::database(), QStringLiteral("select 1/0")).open(); }, "division by zero"},
        {"a refused text",
         [] {
             db::Query q(fiscal::database(), QStringLiteral("select descricao from tresk_fis.historico_icms"));
             q.cachedUpdates = true;
             q.open();
             q.edit();
             q.fieldByName(QStringLiteral("descricao")).setAsString(QStringLiteral("a") + QChar(0));
         },
         "caractere nulo (NUL)"},
        {"a refusal already told", [] { db::abort(); }, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const bool tecla : {false, true}) {
            SCOPED_TRACE(tecla ? "key" : "click");
            erroExibido->clear();
            tecnica.clear();
            int vezes = 0;
            QPushButton botao(QStringLiteral("Executa"));
            QObject::connect(&botao, &QPushButton::clicked, [&] {
                ++vezes;
                c.acao();
            });
            botao.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&botao));
            for (int i = 0; i < 2; ++i) {
                if (c.tecnica) {
                    fiscaltest::whenModalShown([this](QWidget* w) {
                        if (w == fiscal::F_Erro)
                            tecnica = fiscal::F_Erro->sMensagemTecnica;
                    });
                }
                if (tecla)
                    QTest::keyClick(&botao, Qt::Key_Space);
                else
                    QTest::mouseClick(&botao, Qt::LeftButton);
            }
            EXPECT_EQ(vezes, 2) << "the button works again after the error";
            EXPECT_EQ(erroExibido->count(), c.tecnica ? 2 : 0);
            if (c.tecnica) {
                EXPECT_TRUE(tecnica.contains(QString::fromUtf8(c.tecnica))) << tecnica.toStdString();
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    HostApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
