/*
 * Keeps one Socket.IO namespace connected over a WebSocket, moving between Closed, Opening,
 * Handshaking, Connected and WaitingToReconnect. Text frames enter at onText, which answers the
 * engine layer (open, ping, close) and passes message payloads to onPacket for the Socket.IO
 * layer. Lost connections and failed attempts go through onTransportLost and failAttempt, which
 * drop the socket, tell the listeners and then let scheduleReconnect plan the next opening. The
 * state and the current socket are settled before listeners run, since a listener may call back
 * into the client.
 */
#include "platform/socketio/socket_io_client.h"

#include <QJsonObject>
#include <QUrlQuery>
#include <QWebSocket>

#include "platform/diagnostics.h"
#include "platform/socketio/socket_io_packet.h"

using namespace socketio;

SocketIoClient::SocketIoClient(const QUrl &url, SocketIoOptions options, QObject *parent)
        : QObject(parent),
          m_url(url),
          m_options(options),
          m_backoff(options.reconnectionDelay, options.reconnectionDelayMax, options.reconnectionFactor,
                    options.randomizationFactor)
{
    const QString path = url.path();
    // The URL's path names the namespace, not the endpoint: a path of "/chat" joins "/chat", while
    // engineUrl() puts the fixed endpoint path in its place.
    m_nsp = path.isEmpty() || path == QLatin1String("/") ? QStringLiteral("/") : path;
    for (QTimer *t : {&m_pingTimer, &m_openTimer, &m_reconnectTimer})
        t->setSingleShot(true);
    QObject::connect(&m_pingTimer, &QTimer::timeout, this, [this] {
        // Logged before onTransportLost, whose own, vaguer line is then suppressed because the
        // outage already counts as reported.
        reportOutage(QStringLiteral("socket.io: no ping from %1 within %2 ms, closing (ping timeout)")
                         .arg(where())
                         .arg(m_pingDeadlineMs));
        onTransportLost(QStringLiteral("ping timeout"));
    });
    // Covers the whole attempt, the namespace handshake included: it runs from openTransport()
    // until the server's Connect packet arrives, not just until the WebSocket opens.
    QObject::connect(&m_openTimer, &QTimer::timeout, this,
                     [this] { failAttempt(QStringLiteral("timeout"), QStringLiteral("timed out")); });
    QObject::connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        if (m_state == State::WaitingToReconnect)
            openTransport();
    });
    // Opening on the next loop turn lets the owner attach its listeners first, whatever the socket reports.
    if (m_options.autoConnect)
        QTimer::singleShot(0, this, [this] {
            // The owner may have called connect() or close() before this turn came; either one
            // takes precedence over the automatic start.
            if (m_state == State::Closed && !m_userClosed)
                connect();
        });
}

SocketIoClient::~SocketIoClient()
{
    // A connection that goes away says goodbye, so the server drops the member's socket at once
    // instead of relaying to it until its ping times out.
    const bool wasConnected = m_state == State::Connected;
    if (wasConnected)
        sendFrame(encodeDisconnect(m_nsp));
    // No listener is called and no signal emitted on this path, unlike in close().
    dropTransport(wasConnected);
}

void SocketIoClient::connect()
{
    // Lifts the ban on reconnecting left by close() or by the server. While an attempt is running
    // or waiting for its timer, nothing more happens and that attempt goes on.
    m_userClosed = false;
    m_endedByServer = false;
    if (m_state != State::Closed)
        return;
    openTransport();
}

void SocketIoClient::close()
{
    // Set first, because scheduleReconnect() and the automatic start check it. Events still in the
    // send buffer are kept and go out if connect() is called later.
    m_userClosed = true;
    m_outageReported = false;
    m_reconnectTimer.stop();
    m_openTimer.stop();
    m_pingTimer.stop();
    const bool wasConnected = m_state == State::Connected;
    if (wasConnected)
        sendFrame(encodeDisconnect(m_nsp));
    dropTransport(wasConnected);
    // Closed before the listeners hear of it, so one that calls connect() from its disconnect
    // handler starts a new attempt at once.
    m_state = State::Closed;
    m_sid.clear();
    if (wasConnected) {
        const QString reason = QStringLiteral("io client disconnect");
        dispatch(QStringLiteral("disconnect"), QJsonArray{reason});
        emit disconnected(reason);
    }
}

void SocketIoClient::emitEvent(const QString &event, const QJsonArray &args)
{
    if (isReservedEventName(event)) {
        diag(QStringLiteral("socket.io: \"%1\" is a reserved event name, not sent").arg(event));
        return;
    }
    if (m_endedByServer) {
        // Sent away or refused: nothing would ever carry a buffered event out.
        diag(QStringLiteral("socket.io: \"%1\" not sent: the server ended this connection").arg(event));
        return;
    }
    // Encoded now even when it has to wait, so the buffer holds finished frames that onPacket()
    // sends in order once the namespace is joined.
    const QString frame = encodeEvent(m_nsp, event, args);
    if (m_state == State::Connected)
        sendFrame(frame);
    else
        m_sendBuffer.push_back(frame);
}

void SocketIoClient::setAnnouncement(const QString &event, const QJsonArray &args)
{
    // Only stored here, even when already connected: it goes out on each later Connect, ahead of
    // the buffered events. A reserved name clears the previous announcement.
    m_announcement = isReservedEventName(event) ? QString() : encodeEvent(m_nsp, event, args);
}

void SocketIoClient::on(const QString &event, Listener listener)
{
    // Listeners of one event run in the order added, and one added twice runs twice; an empty one
    // is ignored because calling it would throw.
    if (listener)
        m_listeners[event].push_back(std::move(listener));
}

void SocketIoClient::offAll()
{
    // Called from inside a listener, this does not stop the round in progress, as dispatch() works
    // on a copy.
    m_listeners.clear();
}

QUrl SocketIoClient::engineUrl() const
{
    // Example: scheme https, path /chat and query room=5 become wss, /socket.io/ and
    // room=5&EIO=4&transport=websocket.
    QUrl url = m_url;
    const QString scheme = url.scheme().toLower();
    url.setScheme(scheme == QLatin1String("https") || scheme == QLatin1String("wss") ? QStringLiteral("wss")
                                                                                     : QStringLiteral("ws"));
    url.setPath(QStringLiteral("/socket.io/"));
    QUrlQuery query(m_url);
    // The caller's own EIO and transport values are removed first, or the query would carry each
    // key twice.
    query.removeAllQueryItems(QStringLiteral("EIO"));
    query.removeAllQueryItems(QStringLiteral("transport"));
    query.addQueryItem(QStringLiteral("EIO"), QStringLiteral("4"));
    query.addQueryItem(QStringLiteral("transport"), QStringLiteral("websocket"));
    url.setQuery(query);
    url.setFragment({});
    return url;
}

void SocketIoClient::openTransport()
{
    dropTransport(false);
    m_state = State::Opening;
    // Attachments still due belonged to the previous connection and will not arrive on this one.
    m_pendingAttachments = 0;
    auto *ws = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_ws = ws;
    ws->setMaxAllowedIncomingMessageSize(quint64(m_options.maxIncomingMessage));
    ws->setMaxAllowedIncomingFrameSize(quint64(m_options.maxIncomingMessage));
    QObject::connect(ws, &QWebSocket::textMessageReceived, this, &SocketIoClient::onText);
    QObject::connect(ws, &QWebSocket::binaryMessageReceived, this, &SocketIoClient::onBinary);
    QObject::connect(ws, &QWebSocket::disconnected, this,
                     [this] { onTransportLost(QStringLiteral("transport close")); });
    // A failure can be reported both as an error and as a disconnect. Whichever comes first drops
    // the socket and its connections to this client, so the loss is handled once.
    QObject::connect(ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                     [this, ws](QAbstractSocket::SocketError) {
                         onTransportLost(QStringLiteral("transport error: ") + ws->errorString());
                     });
    // A timeout of 0 or less leaves the attempt without this limit.
    if (m_options.timeout > 0)
        m_openTimer.start(m_options.timeout);
    const QString scheme = m_url.scheme().toLower();
    // Checked here because engineUrl() turns every scheme other than https and wss into ws, so a
    // wrong one would otherwise be dialled.
    if (!QStringList{"http", "https", "ws", "wss"}.contains(scheme) || m_url.host().isEmpty()) {
        // Reported on the next turn, unless the attempt was given up (closed) in between.
        QTimer::singleShot(0, this, [this, ws] {
            // The pointer comparison matters after a close() and connect() in between: the state
            // is Opening again, but for another socket, which this stale check must not fail.
            if (m_ws.data() == ws && m_state == State::Opening)
                failAttempt(QStringLiteral("invalid URL"), QStringLiteral("invalid URL"));
        });
        return;
    }
    ws->open(engineUrl());
}

// Detaches the current socket so that nothing it reports later reaches this client.
void SocketIoClient::dropTransport(bool graceful)
{
    m_pingTimer.stop();
    QWebSocket *ws = m_ws.data();
    m_ws = nullptr;
    if (!ws)
        return;
    // Must come before abort() or close(): a disconnect they report would otherwise re-enter
    // onTransportLost() as a new loss.
    ws->disconnect(this);
    // The socket outlives this client: deleting it with its parent could happen inside one of its own
    // signals (a listener that destroys the client), and would cut off the goodbye still being sent.
    ws->setParent(nullptr);
    if (graceful && ws->state() == QAbstractSocket::ConnectedState) {
        // The goodbye frames are still in the socket's buffer; it goes once the close handshake ends.
        QObject::connect(ws, &QWebSocket::disconnected, ws, &QObject::deleteLater);
        // Fallback for a server that never completes the close handshake; without it the
        // parentless socket could linger.
        QTimer::singleShot(3000, ws, &QObject::deleteLater);
        ws->close();
    } else {
        // Nothing worth delivering is left on this path, so unsent output is discarded.
        ws->abort();
        ws->deleteLater();
    }
}

void SocketIoClient::sendFrame(const QString &frame)
{
    if (!m_ws)
        return;
    // One UTF-16 unit takes at most 3 bytes in UTF-8, so a frame of up to a quarter of the limit
    // always fits and needs no conversion. With a limit of 1000000, a frame of 250000 units has at
    // most 750000 bytes. A limit of 0 means none is applied.
    if (m_maxPayload > 0 && frame.size() > m_maxPayload / 4 && frame.toUtf8().size() > m_maxPayload) {
        // The server would end the whole connection over one oversized frame; losing only this one is better.
        diag(QStringLiteral("socket.io: packet of %1 bytes exceeds the server's limit of %2, dropped")
                 .arg(frame.toUtf8().size())
                 .arg(m_maxPayload));
        return;
    }
    m_ws->sendTextMessage(frame);
}

void SocketIoClient::onText(const QString &frame)
{
    // A text frame while attachments were due means the binary packet was cut short; it is dropped.
    m_pendingAttachments = 0;
    const auto engine = decodeEngineFrame(frame);
    if (!engine)
        return;
    switch (engine->type) {
    case EngineType::Open: {
        // Only the first open frame of an attempt counts; a repeated one must not restart the
        // handshake.
        if (m_state != State::Opening)
            return;
        const auto open = decodeOpen(engine->data);
        if (!open)
            return;
        m_maxPayload = open->maxPayload;
        // The server sends the pings, so silence is allowed for one interval plus its grace: 25000
        // and 20000 give 45000 ms. Each ping restarts the timer.
        m_pingDeadlineMs = open->pingInterval + open->pingTimeout;
        m_pingTimer.start(m_pingDeadlineMs);
        m_state = State::Handshaking;
        // The engine is open but the namespace is not joined yet: events stay buffered until the
        // server's Connect packet comes.
        sendFrame(encodeConnect(m_nsp));
        return;
    }
    case EngineType::Ping:
        if (m_state == State::Handshaking || m_state == State::Connected) {
            m_pingTimer.start(m_pingDeadlineMs);
            // "3" is the pong type, and the ping's data goes back with it: "2probe" is answered by
            // "3probe".
            sendFrame(QStringLiteral("3") + engine->data.toString());
        }
        return;
    case EngineType::Close: onTransportLost(QStringLiteral("transport close")); return;
    // A listener run from here may destroy this client, so no member is touched afterwards.
    case EngineType::Message: onPacket(engine->data); return;
    case EngineType::Pong:
    case EngineType::Upgrade:
    case EngineType::Noop: return;
    }
}

void SocketIoClient::onBinary()
{
    // Attachment contents are not kept; the frames are only counted off, and surplus ones are
    // ignored.
    if (m_pendingAttachments > 0)
        --m_pendingAttachments;
}

void SocketIoClient::onPacket(QStringView data)
{
    auto packet = decodePacket(data);
    // One socket can carry several namespaces; packets for others are ignored, as are unreadable
    // ones.
    if (!packet || packet->nsp != m_nsp)
        return;
    switch (packet->type) {
    case PacketType::Connect: {
        if (m_state != State::Handshaking)
            return;
        const QJsonValue sid = packet->data.toObject().value(QLatin1String("sid"));
        // A Connect without a session id does not complete the handshake; the attempt stays open
        // until its timer or a loss ends it.
        if (!sid.isString())
            return;
        m_openTimer.stop();
        m_sid = sid.toString();
        m_state = State::Connected;
        m_backoff.reset();
        m_outageReported = false;
        if (!m_announcement.isEmpty())
            sendFrame(m_announcement);
        // Sent before the connect listeners run, so events they emit follow the older ones. The
        // buffer is emptied first, so no frame is sent again on a later connection.
        const std::vector<QString> buffered = std::exchange(m_sendBuffer, {});
        for (const QString &frame : buffered)
            sendFrame(frame);
        // A connect listener may delete this client; the signal is emitted only if it still
        // exists.
        QPointer<SocketIoClient> self(this);
        dispatch(QStringLiteral("connect"), {});
        if (self)
            emit connected();
        return;
    }
    case PacketType::ConnectError: {
        if (m_state != State::Handshaking)
            return;
        // The reason comes either as an object with a message or as a bare value; the listeners
        // get the data unchanged, and the text is for the log.
        const QJsonValue message =
            packet->data.isObject() ? packet->data.toObject().value(QLatin1String("message")) : packet->data;
        // With this option a refusal counts as an ordinary failed attempt, retried under the same
        // delays and limits.
        if (m_options.comeBackAfterServerEnd) {
            failAttempt(packet->data, QStringLiteral("refused: ") + message.toString());
            return;
        }
        reportOutage(QStringLiteral("socket.io: %1 refused the connection: %2").arg(where(), message.toString()));
        m_userClosed = true;  // the reference client does not retry a refusal
        // Makes emitEvent() drop events instead of buffering them, until connect() clears it.
        m_endedByServer = true;
        m_sendBuffer.clear();
        m_openTimer.stop();
        dropTransport(false);
        m_state = State::Closed;
        QPointer<SocketIoClient> self(this);
        dispatch(QStringLiteral("connect_error"), QJsonArray{packet->data});
        if (self)
            emit connectError(packet->data);
        return;
    }
    case PacketType::Disconnect: {
        if (m_state != State::Connected)
            return;
        // With this option being sent away is treated like a lost connection, so the send buffer
        // is kept and a reconnection is planned.
        if (m_options.comeBackAfterServerEnd) {
            onTransportLost(QStringLiteral("io server disconnect"));
            return;
        }
        reportOutage(QStringLiteral("socket.io: %1 sent this client away").arg(where()));
        m_userClosed = true;  // the server sent us away: staying away is its wish
        m_endedByServer = true;
        m_sendBuffer.clear();
        dropTransport(false);
        m_state = State::Closed;
        m_sid.clear();
        const QString reason = QStringLiteral("io server disconnect");
        QPointer<SocketIoClient> self(this);
        dispatch(QStringLiteral("disconnect"), QJsonArray{reason});
        if (self)
            emit disconnected(reason);
        return;
    }
    case PacketType::Event: {
        if (m_state != State::Connected)
            return;
        QJsonArray args = packet->data.toArray();
        // The first element is the event's name and the rest are its arguments: ["chat","hi"]
        // calls the "chat" listeners with ["hi"].
        const QString event = args.takeAt(0).toString();
        dispatch(event, args);
        return;
    }
    case PacketType::BinaryEvent:
    // Binary packets are not passed to listeners; the count only tells onBinary() how many frames
    // belong to this one.
    case PacketType::BinaryAck: m_pendingAttachments = packet->attachments; return;
    case PacketType::Ack:  // this client asks for no acknowledgements
        return;
    }
}

void SocketIoClient::onTransportLost(const QString &reason)
{
    switch (m_state) {
    case State::Opening:
    case State::Handshaking: failAttempt(reason, reason); return;
    case State::Connected: {
        reportOutage(QStringLiteral("socket.io: lost the connection to %1 (%2)%3")
                         .arg(where(), reason, m_options.reconnection ? QStringLiteral(", reconnecting") : QString()));
        dropTransport(false);
        m_state = State::Closed;
        m_sid.clear();
        m_backoff.reset();
        QPointer<SocketIoClient> self(this);
        dispatch(QStringLiteral("disconnect"), QJsonArray{reason});
        if (!self)
            return;
        emit disconnected(reason);
        // A listener may already have called connect(), which leaves the state at Opening;
        // planning a retry then would disturb that attempt. After a close() the state is still
        // Closed, and scheduleReconnect() stops at the user's flag.
        if (self && m_state == State::Closed)
            scheduleReconnect();
        return;
    }
    case State::Closed:
    // With no live connection or attempt there is nothing to lose, so a late report changes
    // nothing.
    case State::WaitingToReconnect: return;
    }
}

// One attempt to connect has failed: the application hears of it and the next attempt is planned.
void SocketIoClient::failAttempt(const QJsonValue &error, const QString &why)
{
    m_openTimer.stop();
    dropTransport(false);
    m_state = State::Closed;
    // Serves only the wording of the log line. scheduleReconnect() decides again after the
    // listeners have run, since one of them may have closed the client.
    const bool retry = m_options.reconnection && !m_userClosed &&
                       (m_options.reconnectionAttempts < 0 || m_backoff.attempts() < m_options.reconnectionAttempts);
    reportOutage(QStringLiteral("socket.io: cannot connect to %1: %2%3")
                     .arg(where(), why, retry ? QStringLiteral(" (will retry)") : QString()));
    QPointer<SocketIoClient> self(this);
    dispatch(QStringLiteral("connect_error"), QJsonArray{error});
    if (!self)
        return;
    emit connectError(error);
    if (self && m_state == State::Closed)
        scheduleReconnect();
}

void SocketIoClient::scheduleReconnect()
{
    if (!m_options.reconnection || m_userClosed)
        return;
    // The count is of retries planned, not of the first try: a limit of 3 allows the first attempt
    // and three more. A negative limit never gives up.
    if (m_options.reconnectionAttempts >= 0 && m_backoff.attempts() >= m_options.reconnectionAttempts) {
        diag(QStringLiteral("socket.io: giving up on %1 after %2 attempts").arg(where()).arg(m_backoff.attempts()));
        return;
    }
    m_state = State::WaitingToReconnect;
    // Taking the delay also counts the attempt. With a base of 1000 ms, factor 2 and no jitter,
    // the waits are 1000, 2000, 4000 ms and so on up to the maximum.
    m_reconnectTimer.start(m_backoff.duration());
}

void SocketIoClient::dispatch(const QString &event, const QJsonArray &args)
{
    const auto found = m_listeners.constFind(event);
    if (found == m_listeners.constEnd())
        return;
    // A copy: a listener may register, remove or close while the others still have to run.
    const std::vector<Listener> listeners = *found;
    QPointer<SocketIoClient> self(this);
    for (const Listener &listener : listeners) {
        listener(args);
        // The client was deleted by the listener just run; the remaining ones are skipped.
        if (!self)
            return;
    }
}

// The first line of an outage is the one worth reading; the tries after it would only repeat it.
void SocketIoClient::reportOutage(const QString &line)
{
    if (m_outageReported)
        return;
    // Cleared when the namespace is joined again or by close(), so the next outage gets its own
    // line.
    m_outageReported = true;
    diag(line);
}

QString SocketIoClient::where() const
{
    // The user info and the query can hold credentials, so they are kept out of the log.
    return m_url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}
