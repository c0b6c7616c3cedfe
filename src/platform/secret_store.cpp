#include "platform/secret_store.h"

#ifdef MARKET_HAVE_KEYCHAIN
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <algorithm>
#include <vector>

namespace secret_store {
namespace {
const QString kService = QStringLiteral("market_client");
const QString kKey = QStringLiteral("api_token");

struct Writer {
    bool busy = false;
    bool hasPending = false;
    std::optional<QString> pending;  // nullopt: remove
    Done pendingDone;
    std::vector<QEventLoop *> flushes;  // innermost last
};

Writer &writer()
{
    static Writer w;
    return w;
}

bool idle()
{
    const Writer &w = writer();
    return !w.busy && !w.hasPending;
}

void startNext()
{
    Writer &w = writer();
    if (w.busy || !w.hasPending)
        return;
    const std::optional<QString> value = std::move(w.pending);
    Done done = std::move(w.pendingDone);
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
    const bool removing = !value;
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done), removing](QKeychain::Job *job) {
        // Removing what is not there leaves the store as asked.
        const bool applied =
            job->error() == QKeychain::NoError || (removing && job->error() == QKeychain::EntryNotFound);
        writer().busy = false;
        if (done)
            done(applied);
        startNext();
        if (idle()) {
            for (QEventLoop *loop : writer().flushes)
                loop->quit();
        }
    });
    job->start();
}

void enqueue(std::optional<QString> value, Done done)
{
    Writer &w = writer();
    w.pending = std::move(value);
    w.pendingDone = std::move(done);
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
    result.timedOut = !done;
    return result;
}

void write(const QString &value, Done done)
{
    enqueue(value, std::move(done));
}
void remove(Done done)
{
    enqueue(std::nullopt, std::move(done));
}

bool flush(int timeoutMs)
{
    if (idle())
        return true;
    Writer &w = writer();
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    w.flushes.push_back(&loop);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    w.flushes.erase(std::find(w.flushes.begin(), w.flushes.end(), &loop));
    return idle();
}

}  // namespace secret_store

#else

namespace secret_store {
ProbeResult probe(int)
{
    return {};
}
void write(const QString &, Done) {}
void remove(Done) {}
bool flush(int)
{
    return true;
}
}  // namespace secret_store

#endif
