/*
 * Keeps the home screen's selected tab and the page that goes with it. The index is shared by all
 * objects of the class, while the user type and page name belong to each one. The user type is
 * unset until start() reads it, and both the tabs and the page for a tap are chosen by it, so
 * start() should come before the first tap.
 */
#include "shell/bottom_nav_bar_state.h"

#include <QUrl>

#include "platform/my_prefs.h"
#include "shell/home_tabs.h"
#include "ui/navigator.h"

namespace {
// Handed out by reference, so the constructor and tapTab() assign the same value that
// selectedIndex() reads.
int &sharedSelectedIndex()
{
    static int index = 0;
    return index;
}
}  // namespace

BottomNavBarState::BottomNavBarState(QObject *parent) : QObject(parent), m_currentPage(ui::routes::ChatScreen)
{
    // A new home screen shows the conversation list; the highlight follows it so that bar and page agree.
    sharedSelectedIndex() = 0;
}

void BottomNavBarState::start()
{
    m_userType = MyPrefs::getUserType();
    emit changed();
}

void BottomNavBarState::tapTab(int index)
{
    sharedSelectedIndex() = index;
    m_currentPage = shell::homePageFor(m_userType, index);
    emit changed();
}

int BottomNavBarState::selectedIndex()
{
    return sharedSelectedIndex();
}

QVariantList BottomNavBarState::tabs() const
{
    QVariantList list;
    for (const shell::HomeTab &tab : shell::homeTabsFor(m_userType)) {
        list << QVariantMap{{QStringLiteral("label"), tab.label},
                            {QStringLiteral("image"), QStringLiteral("qrc") + tab.image},
                            {QStringLiteral("smallPicture"), tab.smallPicture},
                            {QStringLiteral("darkWhenIdle"), tab.darkWhenIdle}};
    }
    return list;
}

QUrl BottomNavBarState::currentPageUrl() const
{
    // An empty page name skips the route lookup and gets a fixed empty view, so there is still a
    // URL to load.
    return m_currentPage.isEmpty() ? ui::Navigator::viewUrl(QStringLiteral("Market.Shell"), QStringLiteral("EmptyPage"))
                                   : ui::Navigator::instance()->urlFor(m_currentPage);
}
