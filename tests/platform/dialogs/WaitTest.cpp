// The wait of a long statement: the clerk's clicks meanwhile reach no window (the connection is
// busy), the keys typed meanwhile come once it has ended, no timer fires meanwhile, the wait
// window floats over the window after a second and only then, one for all the statements of an
// action, and the window's close meanwhile asks before it cancels and leaves.
#include "TestDatabase.h"
#include "db/Error.h"
#include "dialogs/Dialogs.h"
#include "dialogs/Wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}'; }

namespace {

using fiscaltest::TestDatabase;

class WaitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
        conn->whileRunning = &dialogs::Wait::statementRunning;
        conn->exec(QStringLiteral("drop table if exists wait_probe"));
        conn->exec(QStringLiteral("create table wait_probe(id int primary key, marca int)"));
        conn->exec(QStringLiteral("insert into wait_probe values (1, 0)"));
        janela = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(janela.get());
        abas = new QTabWidget(janela.get());
        abas->addTab(new QWidget, QStringLiteral("Um"));
        abas->addTab(new QWidget, QStringLiteral("Dois"));
        layout->addWidget(abas);
        marca = new QCheckBox(QStringLiteral("Marca"), janela.get());
        layout->addWidget(marca);
        codigo = new QLineEdit(janela.get());
        layout->addWidget(codigo);
        sair = new QToolButton(janela.get());
        sair->setObjectName(QStringLiteral("B_Sair"));
        sair->setText(QStringLiteral("Sair"));
        layout->addWidget(sair);
        QObject::connect(sair, &QToolButton::clicked, janela.get(), &QWidget::close);
        // What the clicks do reaches the connection: a statement each.
        auto consulta = [this] {
            try {
                conn->exec(QStringLiteral("select 1"));
                ++consultas;
            } catch (const std::exception& e) {
                erros << QString::fromUtf8(e.what());
            }
        };
        QObject::connect(marca, &QCheckBox::toggled, janela.get(), consulta);
        QObject::connect(abas, &QTabWidget::currentChanged, janela.get(), consulta);
        janela->resize(500, 400);
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
        ocioso();
    }
    void TearDown() override
    {
        dialogs::Wait::beforeClosing = nullptr;
        dialogs::Wait::testHook = nullptr;
        janela.reset();
        ocioso();
    }
    // The application idle: the wait of the last action ends.
    static void ocioso() { QTest::qWait(30); }
    // Samples, whenever a wait window paints while `corre` runs (no timer fires during a
    // statement), the wait window and the window's geometry.
    struct Amostra {
        std::set<QProgressDialog*> dialogos; // the wait windows seen on screen
        QString legenda;
        bool barraOcupada = false;
        bool modal = false;
        bool janelaMudou = false;
    };
    class Amostrador : public QObject {
    public:
        Amostrador(Amostra& a, QWidget* janela) : m_a(a), m_janela(janela), m_antes(janela->geometry())
        {
            QCoreApplication::instance()->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* o, QEvent* e) override
        {
            auto* w = qobject_cast<QWidget*>(o);
            if (e->type() == QEvent::Paint && w)
                if (auto* d = qobject_cast<QProgressDialog*>(w->window()); d && d->isVisible()) {
                    m_a.dialogos.insert(d);
                    m_a.legenda = d->labelText();
                    m_a.barraOcupada = d->maximum() == 0;
                    m_a.modal = d->isModal();
                    m_a.janelaMudou = m_a.janelaMudou || m_janela->geometry() != m_antes;
                }
            return false;
        }

    private:
        Amostra& m_a;
        QWidget* m_janela;
        QRect m_antes;
    };
    Amostra amostra(const std::function<void()>& corre)
    {
        Amostra a;
        {
            Amostrador amostrador(a, janela.get());
            corre();
        }
        return a;
    }
    static bool algumaEspera()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible())
                return true;
        return false;
    }

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<QWidget> janela;
    QTabWidget* abas = nullptr;
    QCheckBox* marca = nullptr;
    QLineEdit* codigo = nullptr;
    QToolButton* sair = nullptr;
    int consultas = 0;
    QStringList erros;
};

void clica(QWidget* w, QPoint p)
{
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(w, new QMouseEvent(t, p, w->mapToGlobal(p), Qt::LeftButton,
                                                       t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                       Qt::NoModifier));
}

void tecla(QWidget* w, int key, const QString& texto, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(w, new QKeyEvent(t, key, mods, texto));
}

void digita(QWidget* w, const QString& texto)
{
    for (QChar c : texto)
        tecla(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A + (c.toUpper().unicode() - u'A'), QString(c));
}

// A tick, a tab change and a wheel turn made while the statement runs reach nothing: no
// statement of theirs is sent (the connection would refuse it) and nothing changes, also once
// the statement has ended. Once the connection is free, the same clicks work.
TEST_F(WaitTest, ClicksDuringAStatementReachNothing)
{
    const QTabBar* barra = abas->tabBar();
    auto clicaTudo = [&] {
        clica(marca, QPoint(8, marca->height() / 2));
        clica(abas->tabBar(), barra->tabRect(1).center());
        QCoreApplication::postEvent(abas->tabBar(),
                                    new QWheelEvent(QPointF(5, 5), abas->tabBar()->mapToGlobal(QPointF(5, 5)), QPoint(),
                                                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    };
    marca->setFocus();
    for (const char* sql : {"select pg_sleep(0.3)", "update wait_probe set marca = 1 where (select count(*) from pg_sleep(0.3)) = 1"}) {
        clicaTudo();
        conn->exec(QString::fromLatin1(sql));
        ocioso();
        EXPECT_FALSE(marca->isChecked()) << sql;
        EXPECT_EQ(abas->currentIndex(), 0) << sql;
        EXPECT_EQ(consultas, 0) << sql;
        EXPECT_EQ(erros, QStringList()) << sql;
    }
    // Posted now, with no statement running, they are the clerk's.
    clica(marca, QPoint(8, marca->height() / 2));
    clica(abas->tabBar(), barra->tabRect(1).center());
    ocioso();
    EXPECT_TRUE(marca->isChecked());
    EXPECT_EQ(abas->currentIndex(), 1);
    EXPECT_EQ(consultas, 2);
    EXPECT_EQ(erros, QStringList());
}

// Keys typed while a statement runs are kept and come, in their order, once it has ended, to
// what has the focus then; those typed after it, before they came, come after them. A key that
// is a shortcut of the window works then, once. The keys of a statement cancelled are dropped.
TEST_F(WaitTest, KeysTypedDuringAStatementComeInOrderOnceItEnds)
{
    int atalhos = 0;
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_F8), janela.get());
    QObject::connect(atalho, &QShortcut::activated, janela.get(), [&] {
        ++atalhos;
        codigo->insert(QStringLiteral("|"));
    });
    const struct {
        const char* nome;
        bool cancela;
        const char* depois; // typed once the statement has ended, before the keys kept came
        const char* esperado;
    } casos[] = {
        {"typed during it", false, "", "51|02"},
        {"more typed after it", false, "9", "51|029"},
        {"cancelled", true, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        codigo->clear();
        codigo->setFocus();
        atalhos = 0;
        digita(codigo, QStringLiteral("51"));
        tecla(codigo, Qt::Key_F8, QString());
        digita(codigo, QStringLiteral("02"));
        if (c.cancela)
            dialogs::Wait::testHook = [](dialogs::Wait& w, int vez) {
                if (vez == 3)
                    w.cancel();
            };
        try {
            conn->exec(QStringLiteral("select pg_sleep(0.4)"));
            EXPECT_FALSE(c.cancela);
        } catch (const db::Cancelled&) {
            EXPECT_TRUE(c.cancela);
        }
        dialogs::Wait::testHook = nullptr;
        EXPECT_EQ(codigo->text(), QString()) << "nothing reached the edit while the statement ran";
        digita(codigo, QString::fromLatin1(c.depois));
        ocioso();
        EXPECT_EQ(codigo->text(), QString::fromLatin1(c.esperado));
        EXPECT_EQ(atalhos, c.cancela ? 0 : 1);
    }
    EXPECT_EQ(erros, QStringList());
}

// Keys the window system delivers while the wait window is on screen, also to the wait window
// itself (this platform gives it the keyboard when it shows), are kept for the window below it:
// a space or Enter meant for the grid does not press "Cancelar".
TEST_F(WaitTest, KeysTypedWhileTheWaitWindowShowsStayWithTheWindowBelow)
{
    janela->activateWindow();
    codigo->clear();
    codigo->setFocus();
    ocioso();
    ASSERT_EQ(QGuiApplication::focusWindow(), janela->windowHandle());
    bool visivel = false;
    dialogs::Wait::testHook = [&](dialogs::Wait& w, int vez) {
        if (vez != 3 || !w.dialog())
            return;
        visivel = w.dialog()->isVisible();
        for (Qt::Key k : {Qt::Key_5, Qt::Key_Space, Qt::Key_1, Qt::Key_Return})
            QTest::keyClick(QGuiApplication::focusWindow(), k);
    };
    EXPECT_NO_THROW(conn->exec(QStringLiteral("select pg_sleep(0.4)")));
    dialogs::Wait::testHook = nullptr;
    ocioso();
    EXPECT_TRUE(visivel);
    EXPECT_EQ(codigo->text(), QStringLiteral("5 1"));
    EXPECT_EQ(erros, QStringList());
}

// No timer fires while a statement runs (its signal could send one on the busy connection): a
// timer, a single shot of a timer and a queued call that waits its turn run once the statement
// has ended, and their statements then go through.
TEST_F(WaitTest, TimersAndQueuedCallsWaitForTheStatement)
{
    QStringList ordem;
    auto consultaDe = [&](const QString& quem) {
        return [&, quem] {
            try {
                conn->exec(QStringLiteral("select 1"));
                ordem << quem;
            } catch (const std::exception& e) {
                erros << QString::fromUtf8(e.what());
            }
        };
    };
    QTimer relogio;
    relogio.setSingleShot(true);
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, janela.get(), consultaDe(QStringLiteral("timer")));
    relogio.start();
    QTimer::singleShot(100, janela.get(), consultaDe(QStringLiteral("single shot")));
    // Queued during the statement, as a handler of the statement's own events would.
    dialogs::Wait::testHook = [&](dialogs::Wait&, int vez) {
        if (vez == 2)
            dialogs::Wait::later(janela.get(), consultaDe(QStringLiteral("queued")));
    };
    conn->exec(QStringLiteral("select pg_sleep(0.5)"));
    dialogs::Wait::testHook = nullptr;
    ordem << QStringLiteral("statement");
    QTest::qWait(300);
    EXPECT_EQ(erros, QStringList()) << "the connection was busy";
    ASSERT_FALSE(ordem.isEmpty());
    EXPECT_EQ(ordem.takeFirst(), QStringLiteral("statement"));
    ordem.sort();
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("queued"), QStringLiteral("single shot"), QStringLiteral("timer")}));
}

// The wait window comes after a second of an action, not before: a quick statement shows
// none; two statements of one action that take a second together show one, which stays until
// the last has ended and goes when the application is idle. It floats (the window keeps its
// place and size), tells the time gone by and has a busy bar while the progress is not known.
TEST_F(WaitTest, TheWaitWindowShowsAfterASecondOfAnAction)
{
    Amostra rapida = amostra([&] { conn->exec(QStringLiteral("select pg_sleep(0.4)")); });
    EXPECT_TRUE(rapida.dialogos.empty());
    ocioso();

    Amostra duas = amostra([&] {
        conn->exec(QStringLiteral("select pg_sleep(0.6)"));
        conn->exec(QStringLiteral("select pg_sleep(0.9)"));
    });
    EXPECT_EQ(duas.dialogos.size(), 1u);
    EXPECT_TRUE(duas.legenda.startsWith(QStringLiteral("Aguarde...\nTempo decorrido: 00:01"))) << duas.legenda.toStdString();
    EXPECT_TRUE(duas.barraOcupada);
    EXPECT_FALSE(duas.modal);
    EXPECT_FALSE(duas.janelaMudou);
    ocioso();
    EXPECT_FALSE(algumaEspera());

    // A wait of its own (its caption), and the action's statements after it in the same window.
    Amostra propria = amostra([&] {
        {
            dialogs::Wait espera(QStringLiteral("Marcando as notas..."), janela.get());
            espera.setProgress(3, 3); // complete, while the statement still runs: a busy bar
            conn->execWaiting(QStringLiteral("select pg_sleep(0.7)"), {}, [&] { return espera(); });
        }
        conn->exec(QStringLiteral("select pg_sleep(0.6)"));
    });
    EXPECT_EQ(propria.dialogos.size(), 1u);
    EXPECT_TRUE(propria.legenda.startsWith(QStringLiteral("Marcando as notas...\n"))) << propria.legenda.toStdString();
    EXPECT_TRUE(propria.barraOcupada);
    ocioso();
    EXPECT_FALSE(algumaEspera());
}

// Closing the window while a statement runs, by its close or by "Sair", asks: "Não" lets the
// statement end and the window stay; "Sim" cancels it, undoes the transaction it was in and
// closes the window once the work has ended, with nothing written. "Cancelar" on the wait
// window cancels the statement and leaves the window open.
TEST_F(WaitTest, ClosingDuringTheWaitAsksThenCancelsAndCloses)
{
    dialogs::RecordingService rec;
    const QString pergunta = QStringLiteral("Deseja cancelar a operação em andamento e sair?");
    const QString escreve = QStringLiteral("update wait_probe set marca = marca + 1 where (select count(*) from pg_sleep(2)) = 1");
    int rollbacks = 0;
    dialogs::Wait::beforeClosing = [&] {
        ++rollbacks;
        if (conn->inTransaction())
            conn->rollback();
    };
    auto marcaNoBanco = [&] {
        auto outra = TestDatabase::instance().connect(QStringLiteral("postgres"));
        return outra->selectValue(QStringLiteral("select marca from wait_probe where id = 1")).toInt();
    };

    // "Não": the statement ends, the window stays.
    rec.answers = {dialogs::No};
    QCoreApplication::postEvent(janela.get(), new QCloseEvent);
    conn->exec(QStringLiteral("update wait_probe set marca = marca + 1 where (select count(*) from pg_sleep(0.5)) = 1"));
    ocioso();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(marcaNoBanco(), 1);
    EXPECT_EQ(rec.texts(), QStringList{pergunta});

    // "Cancelar": the statement stops, the window stays.
    dialogs::Wait::testHook = [](dialogs::Wait& w, int vez) {
        if (vez == 5 && w.dialog())
            QTest::mouseClick(w.dialog()->findChild<QPushButton*>(), Qt::LeftButton);
    };
    EXPECT_THROW(conn->exec(escreve), db::Cancelled);
    dialogs::Wait::testHook = nullptr;
    ocioso();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(marcaNoBanco(), 1);
    EXPECT_EQ(rollbacks, 0);

    // "Sair", answered "Sim", inside a transaction: cancelled, undone, closed.
    rec.answers = {dialogs::Yes};
    conn->startTransaction();
    conn->exec(QStringLiteral("update wait_probe set marca = 10"));
    dialogs::Wait::testHook = [&](dialogs::Wait&, int vez) {
        if (vez == 4)
            QTest::mouseClick(sair, Qt::LeftButton);
    };
    QElapsedTimer t;
    t.start();
    EXPECT_THROW(conn->exec(escreve), db::Cancelled);
    dialogs::Wait::testHook = nullptr;
    EXPECT_LT(t.elapsed(), 1500);
    EXPECT_TRUE(janela->isVisible()) << "closed only once the work has ended";
    ocioso();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(rollbacks, 1);
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(marcaNoBanco(), 1);
    EXPECT_EQ(rec.texts(), (QStringList{pergunta, pergunta}));
}

} // namespace
