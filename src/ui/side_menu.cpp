#include "ui/side_menu.h"

#include <QQmlEngine>

namespace ui {

SideMenu *SideMenu::instance()
{
    static SideMenu *menu = new SideMenu;  // lives for the whole run, like the navigator
    return menu;
}

SideMenu *SideMenu::create(QQmlEngine *, QJSEngine *)
{
    // Every engine of the run shares the one menu, which no engine may delete.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void SideMenu::offer(QObject *page, bool shown)
{
    if (!page || shown == m_offeringPages.contains(page))
        return;
    const bool wasOffered = offered();
    if (shown) {
        m_offeringPages.append(page);
        connect(page, &QObject::destroyed, this, [this, page] { offer(page, false); });
    } else {
        m_offeringPages.removeAll(page);
        disconnect(page, &QObject::destroyed, this, nullptr);
    }
    if (offered() != wasOffered)
        emit offeredChanged();
}

void SideMenu::open()
{
    if (offered())
        emit openRequested();
}

}  // namespace ui
