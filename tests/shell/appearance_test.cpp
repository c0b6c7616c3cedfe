// The desktop's light or dark preference through a fake desktop portal on a private session bus, and the
// member's own choice kept on the device.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "fake_desktop_portal.h"
#include "platform/colour_scheme_portal.h"
#include "platform/device_settings.h"
#include "platform/my_prefs.h"
#include "private_session_bus.h"
#include "ui/appearance.h"
#include "wait.h"

using test_support::FakeDesktopPortal;
using test_support::PrivateSessionBus;
using test_support::waitUntil;
using Scheme = ColourSchemePortal::Scheme;

namespace {

QVariant wrapped(const QVariant &value, int levels)
{
    QVariant v = value;
    for (int i = 0; i < levels; ++i)
        v = QVariant::fromValue(QDBusVariant(v));
    return v;
}

TEST(ColourSchemePortal, ReadsThePortalsValuesHoweverWrapped)
{
    const struct {
        QVariant value;
        Scheme scheme;
    } cases[] = {
        {wrapped(uint(1), 2), Scheme::Dark},  // Debian 12's Read
        {wrapped(uint(2), 2), Scheme::Light},
        {wrapped(uint(0), 2), Scheme::NoPreference},
        {wrapped(uint(1), 1), Scheme::Dark},  // ReadOne and SettingChanged
        {wrapped(int(1), 1), Scheme::Dark},
        {wrapped(uint(7), 1), Scheme::NoPreference},
        {wrapped(QStringLiteral("1"), 1), Scheme::NoPreference},
        {wrapped(uint(1), 5), Scheme::NoPreference},  // no portal wraps that deep
        {QVariant(), Scheme::NoPreference},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ColourSchemePortal::fromPortalValue(c.value), c.scheme) << c.value.typeName();
}

class OnAPrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrivateSessionBus::shared().isRunning()) << PrivateSessionBus::shared().error().toStdString();
        MyPrefs::useStorageDirectory(store.path());
        DeviceSettings::reload();
    }
    QTemporaryDir store;
};

// Another client of the bus sends what the portal would send.
void forgeSettingChanged(uint value)
{
    QDBusConnection forger =
        QDBusConnection::connectToBus(PrivateSessionBus::shared().address(), QStringLiteral("forger"));
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                   QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
    signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
           << QVariant::fromValue(QDBusVariant(value));
    forger.send(signal);
    QDBusConnection::disconnectFromBus(QStringLiteral("forger"));
}

TEST_F(OnAPrivateBus, FollowsThePortalLiveAndOnlyThePortal)
{
    FakeDesktopPortal portal(PrivateSessionBus::shared().address(), 1);
    ASSERT_TRUE(portal.isRegistered());
    ColourSchemePortal reader;
    QSignalSpy settled(&reader, &ColourSchemePortal::settled);
    reader.start();
    ASSERT_TRUE(waitUntil([&] { return settled.count() == 1; }));
    EXPECT_TRUE(reader.answered());
    EXPECT_EQ(reader.scheme(), Scheme::Dark);

    portal.setColourScheme(2);
    ASSERT_TRUE(waitUntil([&] { return reader.scheme() == Scheme::Light; }));
    forgeSettingChanged(1);
    QTest::qWait(200);  // a forged signal would arrive within this; nothing else can tell it was dropped
    EXPECT_EQ(reader.scheme(), Scheme::Light);
    portal.setColourScheme(1);
    ASSERT_TRUE(waitUntil([&] { return reader.scheme() == Scheme::Dark; }));
    EXPECT_EQ(portal.reads(), 1);
}

TEST_F(OnAPrivateBus, NoPortalSettlesAsNoPreference)
{
    ColourSchemePortal reader;
    QSignalSpy settled(&reader, &ColourSchemePortal::settled);
    reader.start();
    ASSERT_TRUE(waitUntil([&] { return settled.count() == 1; }, 5000));
    EXPECT_FALSE(reader.answered());
    EXPECT_EQ(reader.scheme(), Scheme::NoPreference);
}

// The one app-wide appearance: the member's choice over the desktop's, both kept on the device and out
// of any member's session.
TEST_F(OnAPrivateBus, TheChoiceOutranksTheDesktopAndOutlivesTheSession)
{
    FakeDesktopPortal portal(PrivateSessionBus::shared().address(), 1);
    ui::Appearance &appearance = *ui::Appearance::instance();
    appearance.reloadStored();
    ASSERT_EQ(appearance.choice(), ui::Appearance::System);
    EXPECT_FALSE(appearance.dark());  // nothing known yet on a new device
    appearance.followDesktop();
    ASSERT_TRUE(waitUntil([&] { return appearance.dark(); }));

    appearance.setChoice(ui::Appearance::Light);
    EXPECT_FALSE(appearance.dark());
    EXPECT_TRUE(appearance.systemDark());
    portal.setColourScheme(2);
    ASSERT_TRUE(waitUntil([&] { return !appearance.systemDark(); }));
    appearance.setChoice(ui::Appearance::Dark);
    EXPECT_TRUE(appearance.dark());

    // A member signing out takes nothing of the device's with them; the next start reads both back, the
    // desktop's last preference included, so its first frame has the right palette.
    MyPrefs::clearAll();
    DeviceSettings::reload();
    appearance.setChoice(ui::Appearance::System);
    portal.setColourScheme(1);
    ASSERT_TRUE(waitUntil([&] { return appearance.dark(); }));
    DeviceSettings::reload();
    appearance.reloadStored();
    EXPECT_EQ(appearance.choice(), ui::Appearance::System);
    EXPECT_TRUE(appearance.dark());
    appearance.setChoice(ui::Appearance::Light);
    DeviceSettings::reload();
    appearance.reloadStored();
    EXPECT_EQ(appearance.choice(), ui::Appearance::Light);
}

}  // namespace
