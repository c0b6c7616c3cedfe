/*
 * Keeps the latest payload for late listeners and passes each new one to those whose context still
 * lives.
 */
#include "notifications/tapped_payloads.h"

namespace notifications {

TappedPayloads &TappedPayloads::instance()
{
    static TappedPayloads payloads;
    return payloads;
}

void TappedPayloads::add(const std::optional<QString> &payload)
{
    m_hasLatest = true;
    m_latest = payload;
    m_listeners.removeIf([](const Subscription &s) { return s.context.isNull(); });
    // Iterates a copy, since a listener may subscribe others; contexts are checked again because
    // one may die meanwhile.
    const QList<Subscription> listeners = m_listeners;
    for (const Subscription &s : listeners)
        if (s.context)
            s.listener(payload);
}

void TappedPayloads::listen(QObject *context, Listener listener)
{
    m_listeners.append({context, listener});
    if (m_hasLatest)
        listener(m_latest);
}

}  // namespace notifications
