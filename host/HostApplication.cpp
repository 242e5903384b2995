#include "HostApplication.h"

#include "EventDispatch.h"

#include <QMessageBox>
#include <QPointer>
#include <QVariant>

#include <cstdio>

HostApplication::HostApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HostApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportEventException(receiver, std::current_exception());
        return false;
    }
}

static QString describe(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
}

void HostApplication::reportEventException(QObject* receiver, std::exception_ptr e)
{
    QObject* handler = qApp ? qApp->property(eventdispatch::HandlerProperty).value<QObject*>() : nullptr;
    if (handler) {
        try {
            if (QMetaObject::invokeMethod(handler, eventdispatch::HandlerMethod, Qt::DirectConnection,
                                          Q_ARG(QObject*, receiver), Q_ARG(void*, &e)))
                return;
        } catch (...) {
            // The report itself failed: say what it was about below.
        }
    }
    const QString text = describe(e);
    std::fprintf(stderr, "fiscal-host: %s\n", text.toLocal8Bit().constData());
    if (qEnvironmentVariableIsEmpty("FISCAL_HOST_QUIET"))
        QMessageBox::critical(nullptr, QStringLiteral("Erro"), text);
}
