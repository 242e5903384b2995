#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace searchtest {

// Waits for the next modal window, hands it to `inspect` and closes it unless `inspect` already
// closed it (a window confirmed by the test must keep its result).
inline void quandoModal(std::function<void(QWidget*)> inspect, int timeoutMs = 5000)
{
    auto* timer = new QTimer();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, inspect, timeoutMs] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w && clock->elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (!w)
            return;
        QPointer<QWidget> janela = w;
        if (inspect)
            inspect(w);
        if (!janela || !janela->isVisible())
            return;
        if (auto* d = qobject_cast<QDialog*>(janela.data()))
            d->reject();
        else
            janela->close();
    });
    timer->start();
}

} // namespace searchtest
