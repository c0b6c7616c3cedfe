#include "platform/push/push_messaging.h"

#include <QGuiApplication>

namespace push {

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
