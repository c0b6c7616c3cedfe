#pragma once
#include <QString>
#include <QThread>

namespace test_support {

class PortalSettingsEndpoint;

// The desktop portal's settings (org.freedesktop.portal.Desktop, interface
// org.freedesktop.portal.Settings) on the given bus, answering from a thread of its own. Read answers
// org.freedesktop.appearance color-scheme as Debian 12's portal does, the value inside a second
// variant; setColourScheme changes it and sends SettingChanged as the portal does when the desktop's
// preference changes. The name goes with this object.
class FakeDesktopPortal {
public:
    // 0 no preference, 1 dark, 2 light.
    FakeDesktopPortal(const QString &busAddress, uint colourScheme);
    ~FakeDesktopPortal();
    FakeDesktopPortal(const FakeDesktopPortal &) = delete;
    FakeDesktopPortal &operator=(const FakeDesktopPortal &) = delete;

    bool isRegistered() const { return m_registered; }
    void setColourScheme(uint colourScheme);
    // How many Read calls have arrived.
    int reads() const;

private:
    QString m_connectionName;
    QThread m_thread;
    PortalSettingsEndpoint *m_endpoint = nullptr;
    bool m_registered = false;
};

}  // namespace test_support
