#pragma once
#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <vector>

#include "platform/socketio/reconnect_backoff.h"

class QWebSocket;

// Settings of one connection, with the reference JavaScript client's defaults. Only the WebSocket
// transport exists here.
struct SocketIoOptions {
    bool autoConnect = true;
    bool reconnection = true;
    int reconnectionAttempts = -1;  // < 0: unlimited
    int reconnectionDelay = 1000;
    int reconnectionDelayMax = 5000;
    double randomizationFactor = 0.5;
    double reconnectionFactor = 2.0;
    int timeout = 20000;  // ms from opening the WebSocket to the namespace CONNECT reply
    // The reference client stays away once the server sends it away ("41") or refuses it ("44"). A
    // stream the device must keep whatever happened at the other end (the push stream) comes back
    // after those too, with the same backoff as after any other loss.
    bool comeBackAfterServerEnd = false;
    // The largest message taken from the server, in bytes (a frame or a fragmented message alike): one
    // that announces more ends the connection before its payload is read, and the client reconnects
    // with its backoff. The same as the REST answers' limit: no event the app handles comes near it.
    qint64 maxIncomingMessage = 16 * 1024 * 1024;
};

// A Socket.IO v5 client (Engine.IO v4, WebSocket only) for one namespace, living on its thread's event
// loop. Listeners run on that loop, one event at a time, in registration order.
//
// Client-side events: "connect" (no arguments), "disconnect" ([reason]), "connect_error" ([error]),
// where error is the server's CONNECT_ERROR payload or a text.
//
// An outage (from losing a connection, or from a first attempt failing, until the next connection) is
// one diagnostics line, however many attempts it takes.
class SocketIoClient : public QObject {
    Q_OBJECT
public:
    using Listener = std::function<void(const QJsonArray &)>;

    // `url` is the server root (http, https, ws or wss); a path other than "/" names the namespace.
    explicit SocketIoClient(const QUrl &url, SocketIoOptions options = {}, QObject *parent = nullptr);
    ~SocketIoClient() override;

    void connect();
    // Leaves the server for good: no reconnection follows until connect() is called again.
    void close();
    bool isConnected() const { return m_state == State::Connected; }
    QString id() const { return m_sid; }  // the namespace session id while connected

    // Sends an event, or keeps it in order until the connection is up; refused (with a diagnostics
    // line) once the server has sent this client away or refused it. (Not named `emit`: Qt reserves
    // that word as a macro.)
    void emitEvent(const QString &event, const QJsonArray &args = {});
    void emitEvent(const QString &event, const QJsonValue &arg) { emitEvent(event, QJsonArray{arg}); }

    // An event sent first on every connection, before anything that waited in the send buffer: what
    // the server must know about this connection (who it is) before it can act on the rest.
    void setAnnouncement(const QString &event, const QJsonArray &args);

    void on(const QString &event, Listener listener);
    void offAll();

    // Number of reconnection attempts made since the last successful connection.
    int reconnectAttempts() const { return m_backoff.attempts(); }
    // Whether an attempt is due once the backoff's delay has passed: what staying away means, told
    // without waiting out the delay.
    bool reconnectionPlanned() const { return m_reconnectTimer.isActive(); }

signals:
    void connected();
    void disconnected(const QString &reason);
    void connectError(const QJsonValue &error);

private:
    enum class State { Closed, Opening, Handshaking, Connected, WaitingToReconnect };

    void openTransport();
    void dropTransport(bool graceful);
    void onText(const QString &frame);
    void onBinary();
    void onPacket(QStringView data);
    void onTransportLost(const QString &reason);
    void failAttempt(const QJsonValue &error, const QString &why);
    void scheduleReconnect();
    void reportOutage(const QString &line);
    QString where() const;
    void sendFrame(const QString &frame);
    void dispatch(const QString &event, const QJsonArray &args);
    QUrl engineUrl() const;

    QUrl m_url;
    QString m_nsp;
    SocketIoOptions m_options;
    socketio::ReconnectBackoff m_backoff;
    State m_state = State::Closed;
    bool m_userClosed = false;
    bool m_endedByServer = false;  // after "41" or "44": sends are refused until connect()
    bool m_outageReported = false;
    QPointer<QWebSocket> m_ws;
    QString m_sid;
    qint64 m_maxPayload = 0;
    int m_pingDeadlineMs = 0;
    int m_pendingAttachments = 0;
    QTimer m_pingTimer;
    QTimer m_openTimer;
    QTimer m_reconnectTimer;
    std::vector<QString> m_sendBuffer;
    QString m_announcement;
    QHash<QString, std::vector<Listener>> m_listeners;
};
