#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

namespace driver {

// Runs the event loop until the condition holds or the time is up; the condition's last value.
// Objects let go with deleteLater() go too, as under the application's own event loop: processEvents()
// alone, outside exec(), never deletes them (a page or web view closed during a wait would live on).
template <class Condition>
bool waitFor(Condition condition, int timeoutMs)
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

}  // namespace driver
