#pragma once
#include <functional>

namespace socketio {

// The reference client's reconnection delay: base * factor^attempt, moved up or down by a random share of
// itself, capped at `maxMs`. Each duration() call is one attempt.
class ReconnectBackoff {
public:
    using Random = std::function<double()>;  // uniform in [0, 1)
    ReconnectBackoff(int baseMs, int maxMs, double factor, double jitter, Random random = {});

    int duration();
    void reset() { m_attempts = 0; }
    int attempts() const { return m_attempts; }

private:
    int m_baseMs;
    int m_maxMs;
    double m_factor;
    double m_jitter;
    Random m_random;
    int m_attempts = 0;
};

}  // namespace socketio
