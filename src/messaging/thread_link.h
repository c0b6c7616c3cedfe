#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace messaging {

// What the parts of a thread page (its input row, its inquiry form) need from the thread they
// belong to, so that they know nothing of its loads or its connection.
class ThreadLink {
public:
    virtual QString conversationId() const = 0;
    // The members a live event goes to; nothing while the thread has not loaded yet.
    virtual std::optional<QJsonArray> receivers() const = 0;
    virtual void reloadQuietly() = 0;
    // A message of this member's as the REST server answered their post with it.
    virtual void showSent(const QJsonObject &message) = 0;
    virtual void showToast(const QString &text) = 0;

protected:
    ~ThreadLink() = default;
};

}  // namespace messaging
