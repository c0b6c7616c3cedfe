// The app under a dark desktop theme (GTK's Adwaita dark, from with_dark_desktop.sh) looks as it does
// anywhere: its own light pages, dialogs light on them, and the veil behind a dialog dims the page.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QQuickWindow>

#include "journey.h"

using test_support::Journey;

namespace {

class DarkDesktopJourney : public Journey {
protected:
    static void SetUpTestSuite()
    {
        // Before the app lays its own look over it: the desktop's is dark, or this journey proves nothing.
        if (qEnvironmentVariable("GTK_THEME").endsWith(QLatin1String(":dark")))
            s_desktopWindow = QGuiApplication::palette().color(QPalette::Window);
        Journey::SetUpTestSuite();
    }
    void SetUp() override
    {
        if (!s_desktopWindow.isValid())
            GTEST_SKIP() << "needs the dark desktop that with_dark_desktop.sh sets up";
        Journey::SetUp();
    }

    // The colour the member sees at a point of the window.
    QColor shownAt(const QPoint &point) { return window()->grabWindow().pixelColor(point); }
    // A node's rectangle in the window.
    QRect inWindow(QAccessibleInterface *node)
    {
        const QRect global = node->rect();
        return QRect(window()->mapFromGlobal(global.topLeft()), global.size());
    }

    static QColor s_desktopWindow;
};

QColor DarkDesktopJourney::s_desktopWindow;

TEST_F(DarkDesktopJourney, TheAppKeepsItsOwnLightLook)
{
    ASSERT_LT(s_desktopWindow.lightness(), 100) << "the desktop's theme is not dark";
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Profile"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Profile"));
    ASSERT_TRUE(sees("Maria Santos", 10000));
    settle(500);
    // A point of the page's own white, low on the page, that the dialog will not cover.
    const QPoint page(8, window()->height() - 120);
    const QColor before = shownAt(page);
    EXPECT_GT(before.lightness(), 240) << before.name().toStdString();

    ASSERT_TRUE(press(QAccessible::Button, "Logout"));
    ASSERT_TRUE(sees("Do you want to logout?"));
    settle(500);
    QAccessibleInterface *dialog = member().find(QAccessible::Button, "Yes");
    while (dialog && dialog->role() != QAccessible::Dialog)
        dialog = dialog->parent();
    ASSERT_TRUE(dialog) << member().dump().toStdString();
    const QRect box = inWindow(dialog);
    ASSERT_FALSE(box.contains(page));
    const QColor inside = shownAt(QPoint(box.left() + 8, box.center().y()));
    EXPECT_GT(inside.lightness(), 200) << "the dialog is " << inside.name().toStdString();
    const QColor veiled = shownAt(page);
    EXPECT_LT(veiled.lightness(), before.lightness() - 30)
        << "the veil over the page is " << veiled.name().toStdString();
    ASSERT_TRUE(press(QAccessible::Button, "No"));

    // What the app's controls draw from the palette (placeholders, selections, anything a style leaves to
    // it) is the app's own light palette, not the desktop's.
    const auto *palette = window()->property("palette").value<QObject *>();
    ASSERT_TRUE(palette);
    for (const char *role : {"window", "base"})
        EXPECT_GT(palette->property(role).value<QColor>().lightness(), 240) << role;
    for (const char *role : {"windowText", "text", "buttonText"})
        EXPECT_LT(palette->property(role).value<QColor>().lightness(), 60) << role;
}

}  // namespace
