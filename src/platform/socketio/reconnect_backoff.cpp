#include "platform/socketio/reconnect_backoff.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace socketio {

ReconnectBackoff::ReconnectBackoff(int baseMs, int maxMs, double factor, double jitter, Random random)
        : m_baseMs(baseMs),
          m_maxMs(maxMs),
          m_factor(factor),
          m_jitter(jitter),
          m_random(std::move(random))
{
    if (!m_random)
        m_random = [] { return QRandomGenerator::global()->generateDouble(); };
}

int ReconnectBackoff::duration()
{
    // Past 60 doublings the delay is far above any cap; stopping there keeps the arithmetic finite, where
    // an unbounded power would turn into infinity and then into a zero delay.
    const int exponent = std::min(m_attempts, 60);
    if (m_attempts < 1'000'000)
        ++m_attempts;
    double ms = m_baseMs * std::pow(m_factor, exponent);
    if (m_jitter > 0) {
        const double r = m_random();
        const double deviation = std::floor(r * m_jitter * ms);
        // The reference draws the direction from the same number: an even tenth goes down.
        ms = (int(std::floor(r * 10)) & 1) == 0 ? ms - deviation : ms + deviation;
    }
    return int(std::clamp(ms, 0.0, double(m_maxMs)));
}

}  // namespace socketio
