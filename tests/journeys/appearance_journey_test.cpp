// A member on a desktop set to dark: the app opens dark, turns light and dark again as the desktop does,
// keeping the page and what was typed; the member's own choice in the profile outranks the desktop.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <memory>

#include "fake_desktop_portal.h"
#include "journey.h"
#include "platform/device_settings.h"
#include "private_session_bus.h"
#include "ui/appearance.h"
#include "wait.h"

using test_support::FakeDesktopPortal;
using test_support::Journey;
using test_support::PrivateSessionBus;
using test_support::waitUntil;

namespace {

const QString messageInput = QStringLiteral("Type a message!");

// The mean brightness of what the window shows, 0 black to 1 white.
double brightness(QQuickWindow *window)
{
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QRgb pixel = image.pixel(x, y);
            sum += (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / (3.0 * 255);
            ++count;
        }
    return count ? sum / count : 0;
}

class AppearanceJourney : public Journey {
protected:
    static void SetUpTestSuite()
    {
        // Before anything in this process reaches for the session bus.
        ASSERT_TRUE(PrivateSessionBus::shared().isRunning()) << PrivateSessionBus::shared().error().toStdString();
        Journey::SetUpTestSuite();
    }
    void SetUp() override
    {
        portal = std::make_unique<FakeDesktopPortal>(PrivateSessionBus::shared().address(), 1);
        ASSERT_TRUE(portal->isRegistered());
        Journey::SetUp();
    }
    void TearDown() override
    {
        Journey::TearDown();
        portal.reset();
    }
    bool becomes(bool dark)
    {
        return waitUntil([&] { return dark ? brightness(window()) < 0.3 : brightness(window()) > 0.7; }, 8000);
    }
    std::unique_ptr<FakeDesktopPortal> portal;
};

TEST_F(AppearanceJourney, FollowsTheDesktopLiveAndTheMembersChoiceOutranksIt)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(becomes(true)) << "the chat list's brightness on a dark desktop: " << brightness(window());
    ASSERT_TRUE(press(QAccessible::ListItem, "Ana Cruz"));
    ASSERT_FALSE(nameStarting(QAccessible::Button, "My message: Hi po!").isEmpty());
    ASSERT_TRUE(type(QAccessible::EditableText, messageInput, "Half a sentence"));

    portal->setColourScheme(2);
    ASSERT_TRUE(becomes(false)) << brightness(window());
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, messageInput), "Half a sentence");
    EXPECT_TRUE(shows(QAccessible::TitleBar, QStringLiteral("Ana Cruz")));
    portal->setColourScheme(1);
    ASSERT_TRUE(becomes(true)) << brightness(window());
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, messageInput), "Half a sentence");

    // The member's own choice, kept on the device: light on a dark desktop, then the desktop's again.
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Profile"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Light"));
    ASSERT_TRUE(becomes(false)) << brightness(window());
    EXPECT_EQ(DeviceSettings::get(QStringLiteral("colour_scheme")), QStringLiteral("light"));
    ASSERT_TRUE(press(QAccessible::PageTab, "System"));
    ASSERT_TRUE(becomes(true)) << brightness(window());
    EXPECT_EQ(DeviceSettings::get(QStringLiteral("colour_scheme")), QString());
    EXPECT_EQ(portal->reads(), 1);
}

}  // namespace
