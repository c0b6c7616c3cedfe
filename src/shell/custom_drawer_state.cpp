/*
 * Supplies the side menu with its picture and entries, and acts on the entry that was tapped. The
 * name, user type and image are read from the preferences at construction. entries() and
 * activate() both build the list from the same stored user type, which keeps a tapped index on the
 * entry that was shown. Logging out takes two steps: activate() only asks for the dialog, and
 * confirmLogout() does the work.
 */
#include "shell/custom_drawer_state.h"

#include "accounts/logout.h"
#include "platform/my_prefs.h"
#include "platform/root_picture.h"
#include "shell/menu_entries.h"
#include "ui/navigator.h"

CustomDrawerState::CustomDrawerState(QObject *parent)
        : QObject(parent),
          m_name(MyPrefs::getName()),
          m_userType(MyPrefs::getUserType()),
          m_image(MyPrefs::getImage())
{}

QString CustomDrawerState::imageUrl() const
{
    const QString address = root_picture::address(m_image);
    // Without a usable picture address the bundled placeholder is shown, so the result is not
    // empty.
    return address.isEmpty() ? QStringLiteral("qrc:/assets/images/person_no_pic.png") : address;
}

QVariantList CustomDrawerState::entries() const
{
    QVariantList list;
    for (const shell::MenuEntry &entry : shell::menuEntriesFor(m_userType)) {
        // The qrc prefix is added only to a real path; on an empty one it would leave "qrc", which
        // no longer reads as "no image".
        list << QVariantMap{
            {QStringLiteral("label"), entry.label},
            {QStringLiteral("image"), entry.image.isEmpty() ? QString() : QStringLiteral("qrc") + entry.image},
            {QStringLiteral("icon"), entry.icon},
            {QStringLiteral("greyIcon"), entry.greyIcon},
            {QStringLiteral("largeLabel"), entry.largeLabel}};
    }
    return list;
}

void CustomDrawerState::activate(int index)
{
    const QList<shell::MenuEntry> entries = shell::menuEntriesFor(m_userType);
    // at() requires an index inside the list, so any other index is ignored here.
    if (index < 0 || index >= entries.size())
        return;
    const shell::MenuEntry &entry = entries.at(index);
    // Closing and logging out are only signalled, leaving the drawer and the dialog to whoever
    // listens; pushing a screen goes straight to the navigator.
    switch (entry.action) {
    case shell::MenuAction::Close: emit closeRequested(); break;
    case shell::MenuAction::Push: ui::Navigator::instance()->push(entry.screen); break;
    case shell::MenuAction::Logout: emit logoutDialogRequested(); break;
    }
}

void CustomDrawerState::confirmLogout()
{
    accounts::deletePushToken();
    accounts::logOutMethod(accounts::LogoutFrom::SideMenu);
}

QString CustomDrawerState::versionText()
{
    return tr("App Version ") + app_config::version();
}
