#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback HTTP/1.1 server that records every request exactly as it arrived and answers from a
// queue of planned answers (200 "{}" when none is planned).
class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray target;                     // path and query as sent
        QMap<QByteArray, QByteArray> headers;  // lower-case names
        QByteArray body;
    };
    enum class Plan { Answer, Drop, Stall, Stream };

    FakeHttpServer();
    QString root() const;
    void answerNext(int status, const QByteArray &body);
    void dropNext(int count = 1);  // closes the connection without an answer
    void stallNext();              // keeps the connection open and never answers
    // Answers 200 without a length and sends filler until the client hangs up or 256 MiB have gone.
    void streamNext();
    qint64 streamedBytes() const { return m_streamed; }
    void forgetPlans() { m_plans.clear(); }

    QList<Request> requests;

private:
    struct Planned {
        Plan plan = Plan::Answer;
        int status = 200;
        QByteArray body = "{}";
    };
    void onReadable(QTcpSocket *socket);
    void stream(QTcpSocket *socket);

    QTcpServer m_server;
    QList<Planned> m_plans;
    QMap<QTcpSocket *, QByteArray> m_buffers;
    qint64 m_streamed = 0;
};
