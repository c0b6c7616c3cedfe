#include "platform/secret_store.h"

#ifdef MARKET_HAVE_KEYCHAIN
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace secret_store {
namespace {
const QString kService = QStringLiteral("market_client");
const QString kKey = QStringLiteral("api_token");

struct Writer {
    bool busy = false;
    bool hasPending = false;
    std::optional<QString> pending;  // nullopt: remove
};

Writer &writer()
{
    static Writer w;
    return w;
}

void startNext()
{
    Writer &w = writer();
    if (w.busy || !w.hasPending)
        return;
    const std::optional<QString> value = std::move(w.pending);
    w.hasPending = false;
    w.busy = true;
    QKeychain::Job *job;
    if (value) {
        auto *writeJob = new QKeychain::WritePasswordJob(kService);
        writeJob->setTextData(*value);
        job = writeJob;
    } else {
        job = new QKeychain::DeletePasswordJob(kService);
    }
    job->setKey(kKey);
    job->setAutoDelete(true);
    QObject::connect(job, &QKeychain::Job::finished, [](QKeychain::Job *) {
        writer().busy = false;
        startNext();
    });
    job->start();
}

void enqueue(std::optional<QString> value)
{
    Writer &w = writer();
    w.pending = std::move(value);
    w.hasPending = true;
    startNext();
}
}  // namespace

ProbeResult probe(int timeoutMs)
{
    ProbeResult result;
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(kKey);
    job->setAutoDelete(true);
    QEventLoop loop;
    bool done = false;
    // The job may outlive a timed-out probe; the loop object is the connection's guard.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *) {
        done = true;
        if (job->error() == QKeychain::NoError) {
            result.available = true;
            result.value = job->textData();
        } else if (job->error() == QKeychain::EntryNotFound) {
            result.available = true;
        }
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

void write(const QString &value) { enqueue(value); }
void remove() { enqueue(std::nullopt); }

}  // namespace secret_store

#else

namespace secret_store {
ProbeResult probe(int) { return {}; }
void write(const QString &) {}
void remove() {}
}  // namespace secret_store

#endif
