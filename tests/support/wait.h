#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace test_support {
// Runs the event loop until the condition holds or the time is up; returns the condition's last value.
template <class Condition>
bool waitUntil(Condition condition, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}
}  // namespace test_support
