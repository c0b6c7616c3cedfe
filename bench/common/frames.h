#pragma once
// Timing pieces the Qt Quick benchmarks share: a steady clock in nanoseconds, and waiting for a
// window's next presented frame.

#include <QObject>
#include <QQuickWindow>
#include <chrono>

#include "wait.h"

namespace bench {

inline double nowNs()
{
    return double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// Whether `window` presented a frame within timeoutMs.
inline bool waitForFrame(QQuickWindow *window, int timeoutMs = 10000)
{
    bool swapped = false;
    const QMetaObject::Connection connection =
        QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window->update();
    const bool presented = test_support::waitUntil([&] { return swapped; }, timeoutMs);
    QObject::disconnect(connection);
    return presented;
}

}  // namespace bench
