#include "ModuleApplication.h"

#include "dialogs/Dialogs.h"

namespace fiscal {

namespace {
ModuleApplication* g_app = nullptr;
}

ModuleApplication::ModuleApplication() { g_app = this; }

ModuleApplication::~ModuleApplication()
{
    for (auto it = m_owned.rbegin(); it != m_owned.rend(); ++it)
        delete it->data();
    if (g_app == this)
        g_app = nullptr;
}

ModuleApplication* ModuleApplication::instance() { return g_app; }

void ModuleApplication::handleException(QObject* sender, std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const db::Abort&) {
        // a refusal that has already told the user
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
