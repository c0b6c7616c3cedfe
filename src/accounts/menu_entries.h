#pragma once
#include <QList>
#include <QString>

// The side menu's entries by the stored user type. "other" is any type but "Buyer", "Agent" and
// "Services Provider" ("Admin", "", anything unexpected).
namespace accounts {

enum class MenuAction { Close, Push, Logout };

struct MenuEntry {
    QString label;
    QString image;      // qrc path of the picture, or "" when `glyph` is drawn instead
    QString glyph;      // Material icon code point
    QString tint;       // "" keeps the picture's own colours
    int labelSize = 16;
    MenuAction action = MenuAction::Push;
    QString screen;     // for Push
    friend bool operator==(const MenuEntry &, const MenuEntry &) = default;
};

QList<MenuEntry> menuEntriesFor(const QString &userType);

}  // namespace accounts
