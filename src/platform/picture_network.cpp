/*
 * Gives each thread its own network manager for pictures and has the QML engine build its managers
 * through the same function, so both carry the same limits.
 */
#include "platform/picture_network.h"

#include "platform/guarded_network_access_manager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QThread>

namespace picture_network {
namespace {

QNetworkAccessManager *newManager(QObject *parent)
{
    auto *manager = new GuardedNetworkAccessManager(AnswerLimits{8 * 1024 * 1024, 30000}, {}, parent);
    manager->setTransferTimeout(15000);
    return manager;
}

class Factory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager *create(QObject *parent) override { return newManager(parent); }
};

}  // namespace

QNetworkAccessManager &manager()
{
    // Becomes null once the manager is destroyed, so the next call on this thread builds another.
    thread_local QPointer<QNetworkAccessManager> perThread;
    if (!perThread) {
        perThread = newManager(nullptr);
        QThread *thread = QThread::currentThread();
        // The application owns its own thread's manager; another thread's is deleted when that
        // thread finishes.
        if (thread == QCoreApplication::instance()->thread())
            perThread->setParent(QCoreApplication::instance());
        else
            QObject::connect(thread, &QThread::finished, perThread.data(), &QObject::deleteLater);
    }
    return *perThread;
}

void installOn(QQmlEngine &engine)
{
    // The engine does not own its factory, so this one must outlive it.
    static Factory factory;
    if (engine.networkAccessManagerFactory() != &factory)
        engine.setNetworkAccessManagerFactory(&factory);
}

}  // namespace picture_network
