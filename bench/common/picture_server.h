#pragma once
// A loopback web server for picture benchmarks: every GET, whatever its path and query, is answered
// with the same camera-sized JPEG, so that each address (a query apiece) is a picture of its own to
// every cache on the way, as a list of different photos would be, and pictures travel the way the
// app's do (over HTTP, through the picture network).

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>

namespace bench {

class PictureServer : public QObject {
public:
    explicit PictureServer(QSize size = {1600, 1200})
    {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QPainter(&photo).fillRect(size.width() / 8, size.height() / 8, size.width() / 2, size.height() / 2, Qt::yellow);
        QBuffer buffer(&m_jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPG", 85);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    // http://127.0.0.1:PORT/photo.jpg?n=<n>
    QString address(int n) const
    {
        return QStringLiteral("http://127.0.0.1:%1/photo.jpg?n=%2").arg(m_server.serverPort()).arg(n);
    }
    int served() const { return m_served; }

private:
    // Kept-alive connections: one answer per request head read.
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            m_pending[socket] += socket->readAll();
            QByteArray &pending = m_pending[socket];
            qsizetype end;
            while ((end = pending.indexOf("\r\n\r\n")) >= 0) {
                pending.remove(0, end + 4);
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                              QByteArray::number(m_jpeg.size()) + "\r\n\r\n");
                socket->write(m_jpeg);
                ++m_served;
            }
        });
        connect(socket, &QObject::destroyed, this, [this, socket] { m_pending.remove(socket); });
    }

    QByteArray m_jpeg;
    QHash<QTcpSocket *, QByteArray> m_pending;
    int m_served = 0;
    QTcpServer m_server;  // last: its sockets go first, while what they use is still there
};

}  // namespace bench
