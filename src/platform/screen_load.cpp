#include "platform/screen_load.h"

void LoadState::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit changed();
}

void LoadState::beginLoad(LoadMode mode)
{
    if (mode == LoadMode::Spinner)
        setLoading(true);
}

void LoadState::endLoad()
{
    if (m_loading)
        setLoading(false);
    else
        emit changed();
}
