#pragma once
// How the host's event dispatch reaches the module: the module registers, as a property of the
// application, the object that reports an exception a window's event handler left (its
// application object, which shows it in the error window); the host invokes that object's
// method with every exception it catches around an event. Both sides are built by the same
// toolchain, so the exception itself crosses as a std::exception_ptr.
namespace eventdispatch {

inline constexpr char HandlerProperty[] = "fiscal_event_exception_handler";
// void reportEventException(QObject* receiver, void* exceptionPtr), exceptionPtr a std::exception_ptr*
inline constexpr char HandlerMethod[] = "reportEventException";

} // namespace eventdispatch
