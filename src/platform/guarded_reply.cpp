#include "platform/guarded_reply.h"

#include <cstring>

GuardedReply::GuardedReply(QNetworkReply *inner, AnswerLimits limits, QObject *parent)
        : QNetworkReply(parent),
          m_inner(inner),
          m_limits(limits)
{
    setRequest(inner->request());
    setOperation(inner->operation());
    setUrl(inner->url());
    open(QIODevice::ReadOnly);
    inner->setParent(this);
    // The network thread stops reading once this much waits to be taken here: a server that streams
    // without end is cut off at the cap, not buffered past it while this thread is busy.
    if (m_limits.maxBytes > 0)
        inner->setReadBufferSize(m_limits.maxBytes + 1);
    connect(inner, &QNetworkReply::metaDataChanged, this, &GuardedReply::copyMetaData);
    connect(inner, &QNetworkReply::readyRead, this, [this] {
        if (takeArrived())
            emit readyRead();
    });
    connect(inner, &QNetworkReply::downloadProgress, this, &QNetworkReply::downloadProgress);
    connect(inner, &QNetworkReply::uploadProgress, this, &QNetworkReply::uploadProgress);
    connect(inner, &QNetworkReply::requestSent, this, &QNetworkReply::requestSent);
    connect(inner, &QNetworkReply::errorOccurred, this, [this](NetworkError code) {
        setError(code, m_inner->errorString());
        emit errorOccurred(code);
    });
    connect(inner, &QNetworkReply::finished, this, [this] {
        takeArrived();
        if (m_failed)
            return;
        // A content error, as a 404 is: the status and body stay the answer, and a picture says why it
        // is missing rather than failing to decode the redirect's body.
        const int status = attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400 && error() == NoError) {
            setError(UnknownContentError, QStringLiteral("Redirect not followed (server replied: %1 %2)")
                                              .arg(status)
                                              .arg(attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
            emit errorOccurred(UnknownContentError);
        }
        finish();
    });
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        failWith(TimeoutError, QStringLiteral("No whole answer within %1 ms").arg(m_limits.deadlineMs));
    });
    m_deadline.start(m_limits.deadlineMs);
}

GuardedReply::GuardedReply(const QNetworkRequest &request, QNetworkAccessManager::Operation operation,
                           const QString &why, QObject *parent)
        : QNetworkReply(parent)
{
    setRequest(request);
    setOperation(operation);
    setUrl(request.url());
    open(QIODevice::ReadOnly);
    QMetaObject::invokeMethod(
        this, [this, why] { failWith(ProtocolUnknownError, why); }, Qt::QueuedConnection);
}

GuardedReply::~GuardedReply()
{
    if (m_inner) {
        m_inner->disconnect(this);
        m_inner->abort();
    }
}

void GuardedReply::abort()
{
    failWith(OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 GuardedReply::readData(char *data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, qint64(m_body.size()));
    if (n == 0)
        return isFinished() ? -1 : 0;
    std::memcpy(data, m_body.constData(), size_t(n));
    m_body.remove(0, n);
    return n;
}

void GuardedReply::copyMetaData()
{
    if (m_failed)
        return;
    for (const auto &[name, value] : m_inner->rawHeaderPairs()) {
        if (name.compare("location", Qt::CaseInsensitive) != 0)
            setRawHeader(name, value);
    }
    for (const QNetworkRequest::Attribute attribute :
         {QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute,
          QNetworkRequest::ConnectionEncryptedAttribute, QNetworkRequest::Http2WasUsedAttribute,
          QNetworkRequest::OriginalContentLengthAttribute})
        setAttribute(attribute, m_inner->attribute(attribute));
    const QVariant announced = m_inner->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() > m_limits.maxBytes) {
        failWith(UnknownNetworkError, QStringLiteral("The answer is too large (%1 bytes announced, at most %2)")
                                          .arg(announced.toLongLong())
                                          .arg(m_limits.maxBytes));
        return;
    }
    // Room for all of an announced body at once: a large one is not copied again each time it grows.
    if (announced.isValid() && m_body.isEmpty())
        m_body.reserve(qsizetype(announced.toLongLong()));
    emit metaDataChanged();
}

bool GuardedReply::takeArrived()
{
    if (m_failed || !m_inner)
        return false;
    const QByteArray chunk = m_inner->readAll();
    m_received += chunk.size();
    if (m_received > m_limits.maxBytes) {
        failWith(UnknownNetworkError,
                 QStringLiteral("The answer is too large (more than %1 bytes)").arg(m_limits.maxBytes));
        return false;
    }
    m_body += chunk;
    return !chunk.isEmpty();
}

void GuardedReply::failWith(NetworkError code, const QString &why)
{
    if (m_failed || isFinished())
        return;
    m_failed = true;
    m_deadline.stop();
    m_body.clear();
    if (m_inner) {
        m_inner->disconnect(this);
        m_inner->abort();
    }
    setError(code, why);
    emit errorOccurred(code);
    // Queued: the reply's owner may delete it on finishing, and this can run inside the inner reply's
    // own signal.
    QMetaObject::invokeMethod(this, &GuardedReply::finish, Qt::QueuedConnection);
}

void GuardedReply::finish()
{
    if (isFinished())
        return;
    m_deadline.stop();
    setFinished(true);
    emit finished();
}
