#include "platform/secret_store.h"

#ifdef MARKET_HAVE_KEYCHAIN
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace secret_store {
namespace {

struct Change {
    Entry entry;
    std::optional<QString> value;  // nullopt: remove
    Done done;
};

struct Writer {
    bool busy = false;
    std::vector<Change> pending;        // at most one per entry, in the order first issued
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
    return !w.busy && w.pending.empty();
}

void startNext()
{
    Writer &w = writer();
    if (w.busy || w.pending.empty())
        return;
    // Taken out of the queue before the job starts, so a later change to the same entry queues
    // behind it instead of altering a running job.
    Change change = std::move(w.pending.front());
    w.pending.erase(w.pending.begin());
    w.busy = true;
    QKeychain::Job *job;
    if (change.value) {
        auto *writeJob = new QKeychain::WritePasswordJob(change.entry.service);
        writeJob->setTextData(*change.value);
        job = writeJob;
    } else {
        job = new QKeychain::DeletePasswordJob(change.entry.service);
    }
    job->setKey(change.entry.key);
    job->setAutoDelete(true);
    const bool removing = !change.value;
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(change.done), removing](QKeychain::Job *job) {
        // Removing what is not there leaves the store as asked.
        const bool applied =
            job->error() == QKeychain::NoError || (removing && job->error() == QKeychain::EntryNotFound);
        // Cleared before `done` runs: a callback that issues another change can then start it, and
        // the startNext below finds the queue busy and returns.
        writer().busy = false;
        if (done)
            done(applied);
        startNext();
        // Checked last, so a change issued by the callback keeps the flushes waiting.
        if (idle()) {
            for (QEventLoop *loop : writer().flushes)
                loop->quit();
        }
    });
    job->start();
}

void enqueue(const Entry &entry, std::optional<QString> value, Done done)
{
    Writer &w = writer();
    auto same = std::find_if(w.pending.begin(), w.pending.end(), [&](const Change &c) { return c.entry == entry; });
    // A waiting change takes the newer value and callback but keeps its place; the replaced
    // callback is never called. With A and B waiting, removing A leaves A's removal first, then B.
    if (same != w.pending.end()) {
        same->value = std::move(value);
        same->done = std::move(done);
    } else {
        w.pending.push_back({entry, std::move(value), std::move(done)});
    }
    startNext();
}
}  // namespace

void read(const Entry &entry, int timeoutMs, QObject *context, ReadDone done)
{
    auto *job = new QKeychain::ReadPasswordJob(entry.service);
    job->setKey(entry.key);
    job->setAutoDelete(true);
    // Whichever comes first, the answer or the time-out, is the outcome; the other finds nothing to call.
    auto pending = std::make_shared<ReadDone>(std::move(done));
    auto finish = [pending](const ProbeResult &result) {
        if (!*pending)
            return;
        // Emptied before the call, so a callback that runs an event loop cannot be called again by
        // the other outcome.
        const ReadDone callback = std::exchange(*pending, nullptr);
        callback(result);
    };
    QObject::connect(job, &QKeychain::Job::finished, context, [finish](QKeychain::Job *job) {
        ProbeResult result;
        if (job->error() == QKeychain::NoError) {
            result.available = true;
            // A missing entry counts as available with no value set; any other error passes on a
            // default result.
            result.value = static_cast<QKeychain::ReadPasswordJob *>(job)->textData();
        } else if (job->error() == QKeychain::EntryNotFound) {
            result.available = true;
        }
        finish(result);
    });
    QTimer::singleShot(timeoutMs, context, [finish] {
        ProbeResult result;
        result.timedOut = true;
        finish(result);
    });
    job->start();
}

ProbeResult probe(const Entry &entry, int timeoutMs)
{
    QEventLoop loop;
    std::optional<ProbeResult> outcome;
    // The loop is also the context: once probe returns, no late answer can reach these captured
    // locals.
    read(entry, timeoutMs, &loop, [&](const ProbeResult &result) {
        outcome = result;
        loop.quit();
    });
    // A quit before exec has no effect, so the loop is entered only while no outcome exists.
    if (!outcome)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!outcome) {  // the application quit meanwhile
        outcome.emplace();
        outcome->timedOut = true;
    }
    return *outcome;
}

void write(const Entry &entry, const QString &value, Done done)
{
    enqueue(entry, value, std::move(done));
}
void remove(const Entry &entry, Done done)
{
    enqueue(entry, std::nullopt, std::move(done));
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
    // Removed before the loop goes out of scope, or the next finished job would call quit on a
    // dead pointer.
    w.flushes.erase(std::find(w.flushes.begin(), w.flushes.end(), &loop));
    // After a time-out this is false if changes remain; they stay queued and still run.
    return idle();
}

}  // namespace secret_store

#else

namespace secret_store {
void read(const Entry &, int, QObject *context, ReadDone done)
{
    // Queued, so `done` runs after read has returned, as with a real keychain.
    QMetaObject::invokeMethod(
        context, [done = std::move(done)] { done({}); }, Qt::QueuedConnection);
}
ProbeResult probe(const Entry &, int)
{
    return {};
}
void write(const Entry &, const QString &, Done) {}
void remove(const Entry &, Done) {}
bool flush(int)
{
    return true;
}
}  // namespace secret_store

#endif
