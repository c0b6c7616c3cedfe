// Preloaded (LD_PRELOAD) into a program whose start is measured, so that the program itself carries
// nothing for it: when the first Qt Quick window shown has rendered its first frame, writes
// "first-frame NANOSECONDS" (the monotonic clock) to standard error and quits the application, or ends
// the process at once when FIRST_FRAME_QUICK_EXIT is set (instruction counts up to that frame only).
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {
void stamp()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int size = std::snprintf(line, sizeof line, "first-frame %lld\n",
                                   static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (write(STDERR_FILENO, line, size_t(size)) < 0)
        std::_Exit(3);
    if (qEnvironmentVariableIsSet("FIRST_FRAME_QUICK_EXIT"))
        std::_Exit(0);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

// Watches the application's events until a Qt Quick window is shown, then that window's frames.
class Watch : public QObject {
public:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // The frame is drawn and about to go out. Not frameSwapped: the window's own QML handlers of
        // that signal run before any other slot, and what they start after the frame is no part of it.
        QObject::connect(window, &QQuickWindow::afterRendering, window, &stamp,
                         static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
        return false;
    }
};

void watch()
{
    QCoreApplication::instance()->installEventFilter(new Watch);
}
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
