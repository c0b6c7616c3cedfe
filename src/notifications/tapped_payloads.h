#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

namespace notifications {

// The payloads of tapped notifications. A new listener first hears the latest payload (a
// notification that launched the app arrives before anyone listens), then every new one.
class TappedPayloads {
public:
    using Listener = std::function<void(const std::optional<QString> &)>;
    static TappedPayloads &instance();

    void add(const std::optional<QString> &payload);
    void listen(QObject *context, Listener listener);

private:
    struct Subscription {
        QPointer<QObject> context;
        Listener listener;
    };
    bool m_hasLatest = false;
    std::optional<QString> m_latest;
    QList<Subscription> m_listeners;
};

}  // namespace notifications
