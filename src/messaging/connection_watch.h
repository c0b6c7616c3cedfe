#pragma once
#include <QMetaObject>
#include <QObject>

class SocketIoClient;

namespace messaging {

// Whether a screen's chat connection is away, and when it comes back. Away starts at a lost connection
// or a failed attempt and lasts, through every retry, until the next connection: the member is told
// once per outage, not once per try. What arrived meanwhile was missed, so coming back asks for a
// catch-up; the very first connection asks for none (the screen's own first load covers it).
class ConnectionWatch : public QObject {
    Q_OBJECT
public:
    explicit ConnectionWatch(QObject *parent = nullptr) : QObject(parent) {}

    void watch(SocketIoClient *connection);
    bool away() const { return m_away; }

signals:
    void awayChanged();
    // The connection is up again after being away: events sent meanwhile never reached it.
    void cameBack();

private:
    void setAway(bool away);

    QMetaObject::Connection m_links[3];
    bool m_away = false;
};

}  // namespace messaging
