#pragma once
#include <QList>
#include <QString>
#include <optional>

// Which bottom tabs a member sees and which page each tab opens, by the stored user type.
// An absent user type (not read yet) gets the five-tab bar of "any other value".
namespace shell {

struct HomeTab {
    QString label;
    QString image;  // qrc path of the picture
    // The two looks a tab can differ by; the view's theme says what they are.
    bool smallPicture = false;
    bool darkWhenIdle = false;  // a darker grey than the other tabs while not selected
    friend bool operator==(const HomeTab &, const HomeTab &) = default;
};

QList<HomeTab> homeTabsFor(const std::optional<QString> &userType);

// The screen name shown for a tab index; "" is the empty page.
QString homePageFor(const std::optional<QString> &userType, int index);

}  // namespace shell
