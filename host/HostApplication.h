#pragma once

#include <QApplication>

#include <exception>

// The suite's application object. An exception that an event handler of any window leaves
// uncaught would end the program inside Qt; here it is handed to the module's error reporting
// (see EventDispatch.h) and the program goes on with the next event.
class HostApplication : public QApplication {
public:
    HostApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // What notify does with a caught exception: the module's handler, or, before the module
    // registered one, stderr and a message box.
    static void reportEventException(QObject* receiver, std::exception_ptr e);
};
