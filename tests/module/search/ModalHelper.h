#pragma once

#include "Gui.h"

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
    fiscaltest::whenNextModalShown(std::move(inspect), timeoutMs);
}

} // namespace searchtest
