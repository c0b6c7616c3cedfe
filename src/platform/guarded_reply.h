#pragma once
#include <QByteArray>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <utility>

// What any one answer may cost: its size and its whole time, besides the request's own idle timeout.
struct AnswerLimits {
    qint64 maxBytes = 0;
    int deadlineMs = 0;
};

// A network reply that passes on another's answer within limits, or a refusal without any request.
// It never says where a redirect points (no redirection target, no Location header), so no client
// of it can follow one: a 3xx arrives as a status and body with a content error, as a 404 does. An answer that
// announces or brings more than maxBytes, or is not whole by the deadline, is cut off at once and ends as a
// network-type failure saying why; what arrived of it is dropped.
class GuardedReply : public QNetworkReply {
    Q_OBJECT
public:
    GuardedReply(QNetworkReply *inner, AnswerLimits limits, QObject *parent = nullptr);
    // Ends at once (queued) as refused, for a request that is not to be made at all.
    GuardedReply(const QNetworkRequest &request, QNetworkAccessManager::Operation operation, const QString &why,
                 QObject *parent = nullptr);
    ~GuardedReply() override;

    void abort() override;
    // What arrived and was not yet read, handed over whole without a copy (a large answer's bytes are
    // not copied again on the interface thread).
    QByteArray takeBody() { return std::exchange(m_body, QByteArray()); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void copyMetaData();
    bool takeArrived();
    void failWith(NetworkError code, const QString &why);
    void finish();

    QPointer<QNetworkReply> m_inner;
    AnswerLimits m_limits;
    QByteArray m_body;  // arrived and not yet read
    qint64 m_received = 0;
    bool m_failed = false;
    QTimer m_deadline;
};
