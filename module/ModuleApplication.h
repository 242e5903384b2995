#pragma once

#include "db/Error.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <vector>

namespace fiscal {

// The module's own application object: owner of the shared windows and the data module, and
// the place where exceptions that escape a window's event end up.
class ModuleApplication : public QObject {
    Q_OBJECT
public:
    ModuleApplication();
    ~ModuleApplication() override;
    static ModuleApplication* instance();

    // Windows owned by the application object are freed with it unless freed before.
    template <class W> W* own(W* w)
    {
        m_owned.emplace_back(w);
        return w;
    }

    void createHandle() { m_handleCreated = true; }
    bool handleCreated() const { return m_handleCreated; }

    using ExceptionHandler = std::function<void(QObject* sender, const std::exception& e)>;
    void setExceptionHandler(ExceptionHandler h) { m_handler = std::move(h); }
    // Reports an exception caught at the edge of an event: silent for db::Abort.
    void handleException(QObject* sender, std::exception_ptr e);
    // Makes this object the one the host's event dispatch hands what a handler left
    // (host/EventDispatch.h); undone when it is freed.
    void registerWithHost();
    // Called by the host: exceptionPtr is a std::exception_ptr*.
    Q_INVOKABLE void reportEventException(QObject* receiver, void* exceptionPtr);

private:
    std::vector<QPointer<QObject>> m_owned;
    ExceptionHandler m_handler;
    bool m_handleCreated = false;
};

// Runs an event handler; what escapes it goes to the application object's handler.
template <class F> void guarded(QObject* sender, F&& handler)
{
    try {
        handler();
    } catch (...) {
        if (ModuleApplication* app = ModuleApplication::instance())
            app->handleException(sender, std::current_exception());
    }
}

} // namespace fiscal
