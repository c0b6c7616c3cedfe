// The service of this run: the one place that knows which service that is, so the interface knows none
// of the services made to it.
#include <QPointer>

#include "platform/push/push_messaging.h"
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

}  // namespace push
