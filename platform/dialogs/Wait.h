#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>

class QProgressDialog;
class QWidget;

namespace dialogs {

// A wait the user sees: call it (operator()) often during long work; after one second it
// shows a modal dialog with the caption, a progress bar and a "Cancelar" button, and it
// pumps events. Returns false once the user cancelled (or cancel() was called).
//
// Waits nest: current() is the innermost one running (a window closing asks it to cancel).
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
    bool cancelled() const { return m_cancelled; }
    const QString& caption() const { return m_caption; }
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }
    QProgressDialog* dialog() const; // null until shown

    static Wait* current();      // the innermost wait running, or null
    static std::function<void(Wait&, int calls)> testHook;

private:
    void show();
    void updateBar();

    QString m_caption;
    QPointer<QWidget> m_parent;
    QElapsedTimer m_elapsed;
    QPointer<QProgressDialog> m_dialog;
    qint64 m_done = 0;
    qint64 m_total = 0;
    int m_calls = 0;
    bool m_cancelled = false;
    Wait* m_outer = nullptr;
};

} // namespace dialogs
