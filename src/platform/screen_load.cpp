#include "platform/screen_load.h"

void LoadState::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit changed();
}
