#include "fake_http_server.h"

FakeHttpServer::FakeHttpServer()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString FakeHttpServer::root() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void FakeHttpServer::answerNext(int status, const QByteArray &body)
{
    m_plans.append({Plan::Answer, status, body});
}

void FakeHttpServer::dropNext(int count)
{
    for (int i = 0; i < count; ++i)
        m_plans.append({Plan::Drop, 0, {}});
}
void FakeHttpServer::stallNext()
{
    m_plans.append({Plan::Stall, 0, {}});
}

void FakeHttpServer::streamNext()
{
    m_plans.append({Plan::Stream, 200, {}});
}

// Keeps little more than one chunk waiting in the socket, so what counts as sent is what the client
// could take.
void FakeHttpServer::stream(QTcpSocket *socket)
{
    m_streamed = 0;
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
    const QByteArray chunk(64 * 1024, ' ');
    const auto more = [this, socket, chunk] {
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < chunk.size() &&
            m_streamed < 256 * 1024 * 1024) {
            socket->write(chunk);
            m_streamed += chunk.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, this, more);
    more();
}

void FakeHttpServer::onReadable(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < headEnd + 4 + length)
            return;
        request.body = buffer.mid(headEnd + 4, length);
        buffer.remove(0, headEnd + 4 + length);
        requests.append(request);

        const Planned planned = m_plans.isEmpty() ? Planned{} : m_plans.takeFirst();
        switch (planned.plan) {
        case Plan::Drop: socket->abort(); return;
        case Plan::Stall: return;
        case Plan::Stream: stream(socket); return;
        case Plan::Answer:
            socket->write("HTTP/1.1 " + QByteArray::number(planned.status) +
                          " X\r\nContent-Type: application/json\r\n"
                          "Content-Length: " +
                          QByteArray::number(planned.body.size()) + "\r\n\r\n" + planned.body);
            break;
        }
    }
}
