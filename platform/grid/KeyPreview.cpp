#include "grid/KeyPreview.h"

#include "dialogs/Wait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace grid {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        m_passed = nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress || m_resending || !m_handler)
        return false;
    // Typed while a statement runs: the key is kept, and previewed when it is delivered.
    if (dialogs::Wait::holdsKeys())
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != m_window)
        return false;
    if (event == m_passed && m_passedTarget && m_passedTarget != target && target->isAncestorOf(m_passedTarget))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QChar ch;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        ch = QChar(13);
    else if (!key->text().isEmpty())
        ch = key->text().at(0);
    else
        return false;
    const QChar typed = ch;
    m_handler(ch);
    if (ch.isNull())
        return true;
    if (ch != typed) {
        // The handler replaced the character: the control gets the new one instead.
        QKeyEvent replaced(QEvent::KeyPress, ch == QChar(13) ? Qt::Key_Return : QKeySequence(QString(ch))[0].key(),
                           key->modifiers(), QString(ch), key->isAutoRepeat());
        m_resending = true;
        QCoreApplication::sendEvent(target, &replaced);
        m_resending = false;
        return true;
    }
    m_passed = event;
    m_passedTarget = target;
    return false;
}

} // namespace grid
