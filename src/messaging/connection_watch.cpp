/*
 * Reduces a socket's disconnects, failed attempts and connections to one away flag, which each
 * call of watch() clears, also when given null.
 */
#include "messaging/connection_watch.h"

#include "platform/socketio/socket_io_client.h"

namespace messaging {

void ConnectionWatch::watch(SocketIoClient *connection)
{
    // Late signals of the previous connection must not touch the flag of the new one.
    for (QMetaObject::Connection &link : m_links)
        disconnect(link);
    setAway(false);
    if (!connection)
        return;
    m_links[0] = connect(connection, &SocketIoClient::disconnected, this, [this](const QString &reason) {
        // The screen's own closing is no outage.
        if (reason != QLatin1String("io client disconnect"))
            setAway(true);
    });
    m_links[1] = connect(connection, &SocketIoClient::connectError, this, [this] { setAway(true); });
    m_links[2] = connect(connection, &SocketIoClient::connected, this, [this] {
        // Read before setAway() clears it, or cameBack would never be emitted.
        const bool wasAway = m_away;
        setAway(false);
        if (wasAway)
            emit cameBack();
    });
}

void ConnectionWatch::setAway(bool away)
{
    if (away == m_away)
        return;
    m_away = away;
    emit awayChanged();
}

}  // namespace messaging
