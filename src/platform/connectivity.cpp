/*
 * Reads reachability during the call and hands the result over in a later turn of the event loop.
 */
#include "platform/connectivity.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QTimer>

namespace {
bool online()
{
    // Tried once, on the first check; the outcome, failure included, holds for the rest of the
    // run.
    static const bool haveBackend =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (!haveBackend || !QNetworkInformation::instance())
        return true;
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}
}  // namespace

void checkConnection(QObject *context, std::function<void(bool)> done)
{
    const bool result = online();
    QTimer::singleShot(0, context ? context : QCoreApplication::instance(),
                       [result, done = std::move(done)] { done(result); });
}
