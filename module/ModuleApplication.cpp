#include "ModuleApplication.h"

#include "db/Error.h"
#include "dialogs/Dialogs.h"
#include "host/EventDispatch.h"

#include <QCoreApplication>
#include <QVariant>

namespace fiscal {

namespace {
ModuleApplication* g_app = nullptr;
}

ModuleApplication::ModuleApplication() { g_app = this; }

ModuleApplication::~ModuleApplication()
{
    if (QCoreApplication* app = QCoreApplication::instance();
        app && app->property(eventdispatch::HandlerProperty).value<QObject*>() == this)
        app->setProperty(eventdispatch::HandlerProperty, QVariant());
    for (auto it = m_owned.rbegin(); it != m_owned.rend(); ++it)
        delete it->data();
    if (g_app == this)
        g_app = nullptr;
}

ModuleApplication* ModuleApplication::instance() { return g_app; }

void ModuleApplication::registerWithHost()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(eventdispatch::HandlerProperty, QVariant::fromValue<QObject*>(this));
}

void ModuleApplication::reportEventException(QObject* receiver, void* exceptionPtr)
{
    handleException(receiver, *static_cast<std::exception_ptr*>(exceptionPtr));
}

void ModuleApplication::handleException(QObject* sender, std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const db::Abort&) {
        // a refusal that has already told the user
    } catch (const db::Conflict& ex) {
        // The action's transaction has ended by now: the window shows the row as stored, then
        // the clerk is told.
        try {
            ex.reload();
        } catch (...) {
        }
        if (m_handler)
            m_handler(sender, ex);
        else
            dialogs::error(ex.message());
    } catch (const std::exception& ex) {
        if (m_handler)
            m_handler(sender, ex);
        else
            dialogs::error(QString::fromUtf8(ex.what()));
    } catch (...) {
        dialogs::error(QStringLiteral("Erro desconhecido"));
    }
}

} // namespace fiscal
