#include "dialogs/Wait.h"

#include <QApplication>
#include <QProgressDialog>

namespace dialogs {

namespace {
Wait* g_current = nullptr;
constexpr qint64 kShowAfterMs = 1000;
constexpr int kBarSteps = 1000; // the bar's range: totals above an int's are scaled
} // namespace

std::function<void(Wait&, int)> Wait::testHook;

Wait::Wait(QString caption, QWidget* parent) : m_caption(std::move(caption)), m_parent(parent), m_outer(g_current)
{
    m_elapsed.start();
    g_current = this;
}

Wait::~Wait()
{
    if (g_current == this)
        g_current = m_outer;
    delete m_dialog.data();
}

Wait* Wait::current() { return g_current; }

QProgressDialog* Wait::dialog() const { return m_dialog.data(); }

bool Wait::operator()()
{
    ++m_calls;
    if (testHook)
        testHook(*this, m_calls);
    if (m_cancelled)
        return false;
    if (!m_dialog && (testHook || m_elapsed.elapsed() >= kShowAfterMs))
        show();
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !m_cancelled;
}

void Wait::show()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    auto* d = new QProgressDialog(m_caption, QStringLiteral("Cancelar"), 0, 0, m_parent);
    d->setObjectName(QStringLiteral("waitDialog"));
    d->setWindowTitle(m_caption);
    d->setWindowModality(Qt::ApplicationModal);
    d->setAutoClose(false);
    d->setAutoReset(false);
    d->setMinimumDuration(0);
    QObject::connect(d, &QProgressDialog::canceled, d, [this] { m_cancelled = true; });
    m_dialog = d;
    updateBar();
    d->show();
}

void Wait::setProgress(qint64 done, qint64 total)
{
    m_done = done;
    m_total = total;
    updateBar();
}

void Wait::updateBar()
{
    if (!m_dialog)
        return;
    if (m_total <= 0) {
        m_dialog->setRange(0, 0);
        return;
    }
    m_dialog->setRange(0, kBarSteps);
    m_dialog->setValue(static_cast<int>(std::clamp<qint64>(m_done, 0, m_total) * kBarSteps / m_total));
}

void Wait::cancel() { m_cancelled = true; }

} // namespace dialogs
