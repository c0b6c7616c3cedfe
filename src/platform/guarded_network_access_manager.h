#pragma once
#include "platform/guarded_reply.h"

#include <QNetworkAccessManager>
#include <functional>

// A network access manager that treats what servers send as data: it follows no redirect, keeps every
// answer within its limits (see GuardedReply), opens no local file or resource (only http:, https:
// and data: addresses), and lets an Authorization header reach only the origin it names at the time
// of each request (none when it names none).
class GuardedNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    using CredentialOrigin = std::function<QUrl()>;
    explicit GuardedNetworkAccessManager(AnswerLimits limits, CredentialOrigin credentialOrigin = {},
                                         QObject *parent = nullptr);
    ~GuardedNetworkAccessManager() override;
    void setLimits(AnswerLimits limits) { m_limits = limits; }
    AnswerLimits limits() const { return m_limits; }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    AnswerLimits m_limits;
    CredentialOrigin m_credentialOrigin;
};
