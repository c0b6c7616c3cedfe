/*
 * Counts running loads so that a waiting reload starts after the last one ends, and numbers epochs
 * so that answers to forgotten loads no longer count.
 */
#include "platform/screen_load.h"

#include <utility>

void LoadState::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit changed();
}

LoadState::Ticket LoadState::beginLoad(LoadMode mode)
{
    ++m_running;
    if (mode == LoadMode::Spinner)
        setLoading(true);
    return m_epoch;
}

void LoadState::endLoad()
{
    if (m_running > 0)
        --m_running;
    if (m_loading)
        setLoading(false);
    else
        emit changed();
    // Emptied before the call, because the reload may begin a load and leave a new follow-up.
    if (m_running == 0 && m_followUp)
        std::exchange(m_followUp, {})();
}

void LoadState::reloadAfterRunning(std::function<void()> reload)
{
    if (m_running > 0)
        m_followUp = std::move(reload);
    else
        reload();
}

void LoadState::forgetLoads(bool loading)
{
    ++m_epoch;
    m_running = 0;
    m_followUp = {};
    setLoading(loading);
}
