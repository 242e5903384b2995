#include "Gui.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace fiscaltest {

void whenModalShown(std::function<void(QWidget*)> inspect, int timeoutMs)
{
    auto timer = new QTimer();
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
        if (inspect)
            inspect(w);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    });
    timer->start();
}

std::function<bool()> modalBusy;

void whenNextModalShown(std::function<void(QWidget*)> inspect, int timeoutMs)
{
    auto* timer = new QTimer();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    const QPointer<QWidget> antes = QApplication::activeModalWidget();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, inspect, timeoutMs, antes] {
        QWidget* w = QApplication::activeModalWidget();
        const bool nova = w && w != antes.data();
        if (!nova && clock->elapsed() < timeoutMs)
            return;
        // A clerk's click waits for the statement the window runs (its wait holds input back):
        // the stand-in user waits for it too, and acts on the window once it is idle.
        if (nova && modalBusy && modalBusy())
            return;
        timer->stop();
        timer->deleteLater();
        if (!nova)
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

namespace {

class AoMostrar : public QObject {
public:
    AoMostrar(QWidget* janela, std::function<void(QWidget*, int)> inspect)
        : QObject(janela), m_janela(janela), m_inspect(std::move(inspect))
    {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Inspected once the modal loop runs, not inside the show.
        if (o == m_janela && e->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this, vez = ++m_vezes] { m_inspect(m_janela, vez); });
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* m_janela;
    std::function<void(QWidget*, int)> m_inspect;
    int m_vezes = 0;
};

} // namespace

void whenShownAgain(QWidget* window, std::function<void(QWidget*, int)> inspect)
{
    new AoMostrar(window, std::move(inspect));
}

QWidget* visibleWindow(const QString& objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == objectName)
            return w;
    return nullptr;
}

} // namespace fiscaltest
