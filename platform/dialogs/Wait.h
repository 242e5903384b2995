#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>

class QProgressDialog;
class QObject;
class QWidget;

namespace dialogs {

// A wait the user sees: call it (operator()) often during long work; after one second it
// shows a dialog with the caption, the time gone by, a progress bar (a busy one while the
// progress is not known) and a "Cancelar" button, and it pumps events. Returns false once the
// user cancelled (or cancel() was called).
//
// The dialog floats over the window: nothing of the window moves. While a wait pumps, no input
// reaches the windows but the dialog's (the connection is busy with the statement): clicks and
// wheel turns are swallowed; keys are kept and delivered in their order, to what has the focus
// of the window they were typed into, once the work has ended (unless it was cancelled, the
// window closed or another window the work opened is in front of it); a window's close (its
// "Sair" button, B_Sair, included) asks whether to cancel and leave: yes cancels the waits
// running and closes the window once the work has ended; no lets the work go on. Nor does a
// timer fire meanwhile (its signal could send a statement): a QTimer is stopped and started
// again once the work has ended, a timer of QTimer::singleShot fires then.
//
// Waits nest: current() is the innermost one running; inner waits show in the outermost one's
// dialog, with their own caption. An action's statements that have no wait of their own run in
// the action's (statementRunning): one dialog from the first statement to the last, shown once
// the action has taken a second; it goes when the application is idle again.
//
// Tests cancel without a screen through the hook: it is called by every operator() with the
// wait and the number of that call (1, 2, ...), e.g.
//     dialogs::Wait::testHook = [](dialogs::Wait& w, int calls) { if (calls == 3) w.cancel(); };
// and reset to null by the test. A hook also makes the dialog show from the first call, so that
// a test sees its caption and progress (dialog()).
class Wait {
public:
    explicit Wait(QString caption, QWidget* parent = nullptr);
    ~Wait();
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    bool operator()();
    void setProgress(qint64 done, qint64 total); // total 0: a busy bar
    void cancel();               // e.g. the window closing asked and the user agreed
    bool cancelled() const;      // this wait or one it runs in was cancelled
    const QString& caption() const { return m_caption; }
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }
    QProgressDialog* dialog() const; // the dialog on screen (the outermost wait's); null until shown

    static Wait* current();      // the innermost wait running, or null (an action's own one is none)
    static std::function<void(Wait&, int calls)> testHook;

    // The wait of a statement sent without one of its own (db::Connection::whileRunning): the
    // current wait, or one begun for the action that lasts until the application is idle. False:
    // cancel the statement. Off the GUI thread, or without a QApplication, it only answers true.
    static bool statementRunning();
    // Keys typed now are kept for later (a statement runs, or keys kept before still wait):
    // another application-wide filter of keys leaves them alone.
    static bool holdsKeys();
    // A queued call that waits its turn: `call` runs on the next round of events, or, when a
    // statement runs then, once the work has ended (after what waited before it). Dropped when
    // `context` is gone.
    static void later(QObject* context, std::function<void()> call);
    // A window asked to close while a wait runs: asks "Deseja cancelar a operação em andamento e
    // sair?"; yes cancels the waits running and closes `window` once the work has ended. False
    // when no wait runs (the window closes as usual).
    static bool closeRequested(QWidget* window);
    // Run before the windows closed by closeRequested close (the module rolls back the
    // transaction the cancelled work left open).
    static std::function<void()> beforeClosing;

private:
    friend class InputGuard;
    Wait* root();
    const Wait* root() const;
    void show();
    void updateDialog();
    void adopt(Wait& ending);

    QString m_caption;
    QPointer<QWidget> m_parent;
    QElapsedTimer m_elapsed;
    QPointer<QProgressDialog> m_dialog; // the outermost wait's
    qint64 m_done = 0;
    qint64 m_total = 0;
    qint64 m_shownSecond = -1;
    int m_calls = 0;
    bool m_cancelled = false;
    bool m_action = false; // begun by statementRunning: ends when the application is idle
    Wait* m_outer = nullptr;
};

} // namespace dialogs
