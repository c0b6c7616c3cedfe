#include "platform/push/push_messaging.h"

#include <QGuiApplication>
#include <QPointer>

#include "platform/push/stream_push_messaging.h"

namespace push {
namespace {
QPointer<PushMessaging> &injected()
{
    static QPointer<PushMessaging> service;
    return service;
}
}  // namespace

PushMessaging *PushMessaging::instance()
{
    if (injected())
        return injected();
    // Lives as long as the process: deleted with the application object, its stream would try to say
    // goodbye after the event loop is gone. The system closes the stream when the process ends.
    static auto *service = new StreamPushMessaging;
    return service;
}

void PushMessaging::setInstance(PushMessaging *service)
{
    injected() = service;
}

void PushMessaging::deliver(const RemoteMessage &message)
{
    // A desktop app with a window that is neither hidden nor minimised is in the foreground, focused or not:
    // that is when a phone would show the message in the app.
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    const bool foreground = state == Qt::ApplicationActive || state == Qt::ApplicationInactive;
    if (foreground)
        emit onMessage(message);
    else if (m_background)
        m_background(message);
}

}  // namespace push
