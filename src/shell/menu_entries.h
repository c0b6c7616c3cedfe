#pragma once
#include <QList>
#include <QString>

// The side menu's entries by the stored user type. "other" is any type but "Buyer", "Agent" and
// "Services Provider" ("Admin", "", anything unexpected).
namespace shell {

enum class MenuAction { Close, Push, Logout };

struct MenuEntry {
    QString label{};
    QString image{};  // qrc path of the picture, or "" when `icon` is drawn instead
    QString icon{};   // name of a Material icon as the views' Icons know it, e.g. "logout"
    // The two looks an entry can differ by; the views' theme says what they are.
    bool greyIcon = false;  // the picture or icon in grey rather than in its own colour
    bool largeLabel = false;
    MenuAction action = MenuAction::Push;
    QString screen{};  // for Push
    friend bool operator==(const MenuEntry &, const MenuEntry &) = default;
};

QList<MenuEntry> menuEntriesFor(const QString &userType);

}  // namespace shell
