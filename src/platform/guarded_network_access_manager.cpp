#include "platform/guarded_network_access_manager.h"

#include "platform/url_origin.h"

GuardedNetworkAccessManager::GuardedNetworkAccessManager(AnswerLimits limits, CredentialOrigin credentialOrigin,
                                                         QObject *parent)
        : QNetworkAccessManager(parent),
          m_limits(limits),
          m_credentialOrigin(std::move(credentialOrigin))
{
    setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// The base class deletes every reply it finds below it, its grandchildren included; a reply still
// running holds Qt's own reply as its child, which would then be deleted twice. Ours go first, each
// taking its own along.
GuardedNetworkAccessManager::~GuardedNetworkAccessManager()
{
    qDeleteAll(findChildren<GuardedReply *>(Qt::FindDirectChildrenOnly));
}

QNetworkReply *GuardedNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest &request,
                                                          QIODevice *outgoingData)
{
    const QUrl url = request.url();
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("data"))
        return new GuardedReply(request, operation, QStringLiteral("Addresses of this kind are not opened"), this);
    QNetworkRequest guarded = request;
    guarded.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!m_credentialOrigin || !sameOrigin(url, m_credentialOrigin()))
        guarded.setRawHeader("Authorization", QByteArray());
    return new GuardedReply(QNetworkAccessManager::createRequest(operation, guarded, outgoingData), m_limits, this);
}
