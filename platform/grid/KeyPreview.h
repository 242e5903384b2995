#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace grid {

// A window's look at every key typed in it before the focused control gets it (the base windows'
// Enter navigation): the handler receives the character and may change it or clear it to swallow
// the key. Keys without a character (arrows, function keys) are not previewed.
class KeyPreview : public QObject {
public:
    using Handler = std::function<void(QChar& key)>;
    KeyPreview(QWidget* window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    Handler m_handler;
    // A key that was previewed and passed on travels up to the parents of its target: seen once.
    const QEvent* m_passed = nullptr;
    QPointer<QWidget> m_passedTarget;
    bool m_resending = false;
};

} // namespace grid
