#include "platform/answer_reader.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace answer_reader {
namespace {
// Lives on the interface thread, which its queued calls return to. One reading thread keeps the
// answers in the order they came.
class Reader : public QObject {
public:
    explicit Reader(QObject *parent) : QObject(parent)
    {
        m_pool.setMaxThreadCount(1);
        m_pool.setExpiryTimeout(-1);
    }
    // No reading is left to post to a reader that is gone.
    ~Reader() override
    {
        m_pool.clear();
        m_pool.waitForDone();
    }

    void start(QObject *context, std::function<std::function<void()>()> work)
    {
        ++m_pending;
        const bool guarded = context != nullptr;
        m_pool.start([this, guarded, context = QPointer<QObject>(context), work = std::move(work)] {
            std::function<void()> deliver = work();
            QMetaObject::invokeMethod(
                this,
                [this, guarded, context, deliver = std::move(deliver)] {
                    --m_pending;
                    if (context || !guarded)
                        deliver();
                },
                Qt::QueuedConnection);
        });
    }

    void release(std::shared_ptr<void> held)
    {
        m_pool.start([held = std::move(held)]() mutable { held.reset(); });
    }

    int pending() const { return m_pending; }

private:
    QThreadPool m_pool;
    int m_pending = 0;  // touched on the interface thread only
};

Reader &reader()
{
    static QPointer<Reader> instance;
    if (!instance)
        instance = new Reader(QCoreApplication::instance());
    return *instance;
}
}  // namespace

void detail::start(QObject *context, std::function<std::function<void()>()> work)
{
    reader().start(context, std::move(work));
}

void detail::release(std::shared_ptr<void> held)
{
    reader().release(std::move(held));
}

int pending()
{
    return reader().pending();
}

}  // namespace answer_reader
