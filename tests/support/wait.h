#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

namespace test_support {
// Runs the event loop until the condition holds or the time is up; returns the condition's last value.
// Objects let go with deleteLater() go too, as under the application's own event loop: processEvents()
// alone, outside exec(), never deletes them (a view closed during a wait would live on).
template <class Condition>
bool waitUntil(Condition condition, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}
}  // namespace test_support
