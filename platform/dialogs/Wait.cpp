#include "dialogs/Wait.h"

#include "dialogs/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <QKeyEvent>

#include <algorithm>
#include <deque>
#include <vector>

namespace dialogs {

namespace {
Wait* g_current = nullptr;
int g_pumping = 0;      // operator() calls running: the connection is busy meanwhile
bool g_asking = false;  // the question of a close is on screen
std::vector<QPointer<QWidget>> g_closing; // windows to close once the work has ended
// What waited for the statements to end, in the order it came: keys typed meanwhile (each
// with the window it was typed into) and queued calls (Wait::later).
struct Deferred {
    bool key = false;
    QPointer<QObject> target; // the window typed into, or the call's context
    std::function<void()> run;
};
std::deque<Deferred> g_deferred;
int g_replaying = 0;                   // deferred work being run now
std::vector<QPointer<QTimer>> g_held;  // timers stopped while a statement ran
constexpr qint64 kShowAfterMs = 1000;
constexpr int kBarSteps = 1000; // the bar's range: totals above an int's are scaled

bool onGuiThread()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

QString elapsedText(qint64 ms)
{
    const qint64 s = ms / 1000;
    const QString mmss = QStringLiteral("%1:%2").arg(s / 60 % 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("Tempo decorrido: ") + (s >= 3600 ? QString::number(s / 3600) + u':' + mmss : mmss);
}

bool isKey(QEvent::Type t)
{
    return t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride;
}

bool isInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// A key as it was typed, delivered again to what has the focus of its window then. A press sent
// so (not spontaneous) meets the window's shortcuts first, as a key typed does.
std::function<void()> replayOf(const QKeyEvent& k, QWidget* window)
{
    return [type = k.type(), key = k.key(), mods = k.modifiers(), scan = k.nativeScanCode(), vkey = k.nativeVirtualKey(),
            native = k.nativeModifiers(), text = k.text(), repeat = k.isAutoRepeat(), count = static_cast<ushort>(k.count()),
            w = QPointer<QWidget>(window)] {
        // Its window closed, or a window the work opened is in front of it: the keys were meant
        // for what is no longer there.
        QWidget* modal = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || (modal && modal != w))
            return;
        QWidget* target = w->focusWidget() ? w->focusWidget() : w.data();
        QKeyEvent again(type, key, mods, scan, vkey, native, text, repeat, count);
        QCoreApplication::sendEvent(target, &again);
    };
}

void dropKeys()
{
    std::erase_if(g_deferred, [](const Deferred& d) { return d.key; });
}

} // namespace

// Holds the input back while a wait pumps events, and ends the action's wait once the
// application is idle (a round of events outside any pump).
class InputGuard : public QObject {
public:
    static InputGuard& instance()
    {
        // A child of the application, whose code goes with the module when the host unloads it
        // before the application ends: the holder's end (at the unload) deletes it first. When
        // the application ends first it deletes the guard itself, and the holder finds nothing.
        struct Holder {
            QPointer<InputGuard> guard;
            ~Holder() { delete guard.data(); }
        };
        static Holder holder;
        if (!holder.guard) {
            holder.guard = new InputGuard(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(holder.guard);
        }
        return *holder.guard;
    }

    void armIdle()
    {
        if (!m_idle.isActive())
            m_idle.start();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        QWidget* w = qobject_cast<QWidget*>(o);
        // A key that reaches the wait window (the window system gave it the keyboard) was typed
        // for the window below it: kept for that one, and "Cancelar" is pressed by a click only.
        if (w && isKey(t) && !g_asking && inDialog(w)) {
            e->accept();
            if (QWidget* abaixo = belowDialog(); abaixo && t != QEvent::ShortcutOverride) {
                g_deferred.push_back({true, abaixo, replayOf(*static_cast<QKeyEvent*>(e), abaixo)});
                armIdle();
            }
            return true;
        }
        if (g_pumping == 0 || g_asking || !g_current) {
            // Keys typed after those kept, before these are delivered, queue behind them.
            if (g_asking || !w || !isKey(t) || std::none_of(g_deferred.begin(), g_deferred.end(), [](const Deferred& d) { return d.key; }))
                return false;
            if (g_replaying > 0) {
                // The keys delivered go on; one typed meanwhile is typed into a window they
                // opened (its own loop): the rest were not meant for it.
                if (e->spontaneous() && t == QEvent::KeyPress)
                    dropKeys();
                return false;
            }
            return keep(w, e);
        }
        if (t == QEvent::Timer)
            return holdTimer(o);
        if (t == QEvent::Close) {
            if (!w || !w->isWindow() || inDialog(w) || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                return false;
            e->ignore();
            Wait::closeRequested(w);
            return true;
        }
        // The focus a window's activation moves (the dialog showing, the window system's) is no
        // leaving of an editor: its exit would send a statement.
        if ((t == QEvent::FocusIn || t == QEvent::FocusOut) && w && !inDialog(w)) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
        }
        if (!isInput(t))
            return false;
        // The window system's events reach the widgets through their windows: the widget's
        // event is the one held back.
        if (!w && t != QEvent::Shortcut)
            return false;
        if (w && inDialog(w))
            return false; // its "Cancelar" (the keys were taken above)
        if (w && isKey(t))
            return keep(w, e);
        if (t == QEvent::MouseButtonRelease)
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isEnabled() && b->objectName() == QLatin1String("B_Sair"))
                Wait::closeRequested(b->window());
        return true;
    }

private:
    explicit InputGuard(QObject* parent) : QObject(parent)
    {
        m_idle.setSingleShot(true);
        m_idle.setInterval(0);
        connect(&m_idle, &QTimer::timeout, this, [this] { idle(); });
    }

    static bool inDialog(QWidget* w)
    {
        const QProgressDialog* d = g_current ? g_current->dialog() : nullptr;
        return d && w->window() == d;
    }

    static QWidget* belowDialog()
    {
        const QProgressDialog* d = g_current ? g_current->dialog() : nullptr;
        return d && d->parentWidget() ? d->parentWidget()->window() : nullptr;
    }

    // A key typed while a statement runs is kept for when it has ended (type-ahead). Its
    // shortcut override is taken as the widget's, so that the key itself comes to be kept; the
    // shortcuts get their turn when it is delivered.
    static bool keep(QWidget* w, QEvent* e)
    {
        e->accept();
        if (e->type() != QEvent::ShortcutOverride)
            g_deferred.push_back({true, w->window(), replayOf(*static_cast<QKeyEvent*>(e), w->window())});
        return true;
    }

    // A timer's signal may send a statement: it waits, stopped, until the statements have ended
    // (then it runs again from the start of its interval). Qt's own timers (QBasicTimer: the
    // views' layouts, the caret, animations) send none and go on; so do the wait window's.
    bool holdTimer(QObject* o)
    {
        if (o == &m_idle)
            return false;
        for (QObject* p = o->parent(); p; p = p->parent())
            if (auto* pw = qobject_cast<QWidget*>(p))
                if (inDialog(pw))
                    return false;
        if (auto* t = qobject_cast<QTimer*>(o)) {
            t->stop();
            g_held.emplace_back(t);
            return true;
        }
        // A timer of QTimer::singleShot: kept alive, it fires again after its interval.
        return qstrcmp(o->metaObject()->className(), "QSingleShotTimer") == 0;
    }

    void idle()
    {
        if (g_pumping > 0 || g_asking)
            return; // armed again when the pump returns
        if (g_current && g_current->m_action && !g_current->m_outer)
            delete g_current;
        if (g_current)
            return;
        if (!g_closing.empty()) {
            try {
                if (Wait::beforeClosing)
                    Wait::beforeClosing();
            } catch (...) {
                // a connection lost meanwhile has nothing left open: the windows close all the same
            }
            for (const QPointer<QWidget>& w : std::exchange(g_closing, {}))
                if (w)
                    w->close();
        }
        for (const QPointer<QTimer>& t : std::exchange(g_held, {}))
            if (t && !t->isActive())
                t->start();
        // What waited, in its order, until a statement runs again (the rest waits for its end).
        ++g_replaying;
        struct Done {
            ~Done() { --g_replaying; }
        } done;
        while (!g_deferred.empty() && g_pumping == 0 && !g_current && !g_asking) {
            Deferred d = std::move(g_deferred.front());
            g_deferred.pop_front();
            if (!d.target)
                continue;
            try {
                d.run();
            } catch (...) {
                // a queued call reports its own errors; a key's handler cannot throw through Qt
            }
        }
        if (!g_deferred.empty())
            armIdle();
    }

    QTimer m_idle;
};

std::function<void(Wait&, int)> Wait::testHook;

bool Wait::holdsKeys()
{
    if (g_asking || g_replaying > 0)
        return false;
    return (g_pumping > 0 && g_current) || std::any_of(g_deferred.begin(), g_deferred.end(), [](const Deferred& d) { return d.key; });
}

void Wait::later(QObject* context, std::function<void()> call)
{
    QMetaObject::invokeMethod(
        context,
        [c = QPointer<QObject>(context), call = std::move(call)]() mutable {
            if (g_pumping == 0 && !g_current && g_deferred.empty()) {
                call();
                return;
            }
            g_deferred.push_back({false, c, std::move(call)});
            if (onGuiThread())
                InputGuard::instance().armIdle();
        },
        Qt::QueuedConnection);
}
std::function<void()> Wait::beforeClosing;

Wait::Wait(QString caption, QWidget* parent) : m_caption(std::move(caption)), m_parent(parent), m_outer(g_current)
{
    m_elapsed.start();
    g_current = this;
}

Wait::~Wait()
{
    if (g_current == this)
        g_current = m_outer;
    if (m_outer) {
        m_outer->updateDialog(); // the outer caption again
        return;
    }
    // The action goes on after its wait (a refresh of what it wrote): its statements go on in
    // the same dialog, which goes when the application is idle.
    if (!m_action && onGuiThread()) {
        auto* going = new Wait(m_caption, m_parent);
        going->m_action = true;
        going->adopt(*this);
        InputGuard::instance().armIdle();
        return;
    }
    delete m_dialog.data();
}

void Wait::adopt(Wait& ending)
{
    m_elapsed = ending.m_elapsed;
    m_dialog = ending.m_dialog;
    ending.m_dialog.clear();
    updateDialog(); // its "Cancelar" cancels the waits running, whichever they are
}

Wait* Wait::current() { return g_current && !g_current->m_action ? g_current : nullptr; }

Wait* Wait::root()
{
    Wait* w = this;
    while (w->m_outer)
        w = w->m_outer;
    return w;
}

const Wait* Wait::root() const { return const_cast<Wait*>(this)->root(); }

QProgressDialog* Wait::dialog() const { return root()->m_dialog.data(); }

bool Wait::cancelled() const
{
    for (const Wait* w = this; w; w = w->m_outer)
        if (w->m_cancelled)
            return true;
    return false;
}

bool Wait::operator()()
{
    ++m_calls;
    const bool gui = onGuiThread();
    if (gui)
        InputGuard::instance();
    ++g_pumping;
    struct Pumped {
        bool gui;
        ~Pumped()
        {
            --g_pumping;
            if (gui && g_pumping == 0)
                InputGuard::instance().armIdle();
        }
    } pumped{gui};
    if (testHook)
        testHook(*this, m_calls);
    if (cancelled())
        return false;
    if (!gui)
        return true;
    Wait* r = root();
    if (!r->m_dialog && (testHook || r->m_elapsed.elapsed() >= kShowAfterMs))
        r->show();
    updateDialog();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !cancelled();
}

bool Wait::statementRunning()
{
    if (!onGuiThread())
        return true;
    if (!g_current) {
        auto* action = new Wait(QStringLiteral("Aguarde..."), QApplication::activeWindow());
        action->m_action = true;
    }
    Wait& w = *g_current;
    const bool goOn = w();
    // The action's own cancel stops the statement running, not the cleanup after it.
    if (!goOn && w.m_action && &w == g_current)
        w.m_cancelled = false;
    return goOn;
}

bool Wait::closeRequested(QWidget* window)
{
    if (!g_current)
        return false;
    if (std::find(g_closing.begin(), g_closing.end(), window) != g_closing.end())
        return true;
    g_asking = true;
    bool yes = false;
    try {
        yes = confirm(QStringLiteral("Deseja cancelar a operação em andamento e sair?"), window);
    } catch (...) {
        g_asking = false;
        throw;
    }
    g_asking = false;
    if (yes && g_current) {
        for (Wait* w = g_current; w; w = w->m_outer)
            w->m_cancelled = true;
        g_closing.emplace_back(window);
        dropKeys();
    }
    return true;
}

void Wait::show()
{
    // Over a modal window running the work, else over the window that asked: a dialog of a
    // window a modal one blocks could not be answered.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = m_parent ? m_parent.data() : QApplication::activeWindow();
    auto* d = new QProgressDialog(QString(), QStringLiteral("Cancelar"), 0, 0, parent);
    d->setObjectName(QStringLiteral("waitDialog"));
    d->setWindowTitle(QStringLiteral("Aguarde"));
    // Not modal: the window's close reaches the guard, which asks (Qt refuses a blocked
    // window's close unasked). Input to the window is held back by the guard.
    d->setWindowModality(Qt::NonModal);
    // Shown without taking the keyboard: the keys typed go on to the window below, kept for it,
    // and a space or Enter meant for a grid does not press "Cancelar" (a click does).
    d->setAttribute(Qt::WA_ShowWithoutActivating);
    d->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    d->setAutoClose(false);
    d->setAutoReset(false);
    d->setMinimumDuration(0);
    d->setMinimumWidth(360);
    QObject::connect(d, &QProgressDialog::canceled, d, [] {
        for (Wait* w = g_current; w; w = w->m_outer)
            w->m_cancelled = true;
        dropKeys();
    });
    m_dialog = d;
    updateDialog();
    d->show();
}

void Wait::setProgress(qint64 done, qint64 total)
{
    m_done = done;
    m_total = total;
    updateDialog();
}

// The dialog shows the innermost wait: its caption, the time gone by and its progress; a
// progress complete while the work goes on (its last statement) is a busy bar.
void Wait::updateDialog()
{
    Wait* r = root();
    QProgressDialog* d = r->m_dialog.data();
    if (!d)
        return;
    const Wait& shown = g_current && g_current->root() == r ? *g_current : *this;
    const qint64 second = r->m_elapsed.elapsed() / 1000;
    const QString label = shown.m_caption + u'\n' + elapsedText(r->m_elapsed.elapsed());
    if (second != r->m_shownSecond || d->labelText() != label) {
        r->m_shownSecond = second;
        d->setLabelText(label);
    }
    if (shown.m_total <= 0 || shown.m_done >= shown.m_total) {
        if (d->maximum() != 0)
            d->setRange(0, 0);
        return;
    }
    d->setRange(0, kBarSteps);
    d->setValue(static_cast<int>(std::clamp<qint64>(shown.m_done, 0, shown.m_total) * kBarSteps / shown.m_total));
}

void Wait::cancel()
{
    m_cancelled = true;
    dropKeys();
}

} // namespace dialogs
