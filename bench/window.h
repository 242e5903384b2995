#pragma once

// What the bench's runs through the period windows share: the period list opened on a period,
// and modal windows answered from their own modal loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace fiscal {
class TF_ApuracaoIcmsIPI;
}

namespace bench {

// Runs `f` once, from the modal loop of the first window of class W that becomes the active
// modal window (so `f` may press its buttons).
template <class W> class AoMostrar {
public:
    explicit AoMostrar(std::function<void(W&)> f)
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this, f = std::move(f)] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            if (!w)
                return;
            m_timer.stop();
            f(*w);
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// The period list shown on the company, the period current (registered as the host registers
// it); the caller owns the window.
fiscal::TF_ApuracaoIcmsIPI* abreListaNoPeriodo(int empresa, int idApuracao);

} // namespace bench
