// Which language the app's own texts are in: the desktop's settings read as its own programs read them,
// the member's choice kept on the device, and a switch that retranslates the views in place.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include "messaging/messaging_texts.h"
#include "platform/device_settings.h"
#include "platform/my_prefs.h"
#include "ui/language.h"

namespace {

TEST(Language, TheDesktopsSettingsNameFilipinoOrNot)
{
    const struct {
        const char *language, *lcAll, *lcMessages, *lang;
        bool filipino;
    } cases[] = {
        {"", "", "", "fil_PH.UTF-8", true},
        {"", "", "", "tl_PH.UTF-8", true},
        {"", "", "", "fil", true},
        {"", "", "", "tl@latin", true},
        {"", "", "", "en_PH.UTF-8", false},  // English of the Philippines is English
        {"", "", "", "filo_XX", false},
        {"", "", "", "C.UTF-8", false},
        {"", "", "", "", false},
        {"", "", "fil_PH.UTF-8", "en_US.UTF-8", true},  // the messages' own setting over the general one
        {"", "", "en_US.UTF-8", "fil_PH.UTF-8", false},
        {"", "en_US.UTF-8", "fil_PH.UTF-8", "fil_PH.UTF-8", false},  // LC_ALL over both
        {"fil:en", "", "", "en_US.UTF-8", true},                     // the preference list first
        {"en_GB:fil", "", "", "fil_PH.UTF-8", false},
        {":tl", "", "", "en_US.UTF-8", true},  // an empty entry is skipped
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::Language::desktopAsksFilipino(c.language, c.lcAll, c.lcMessages, c.lang), c.filipino)
            << c.language << " | " << c.lcAll << " | " << c.lcMessages << " | " << c.lang;
}

class OnADevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        MyPrefs::useStorageDirectory(store.path());
        DeviceSettings::reload();
        ui::Language::instance()->reloadStored();
    }
    void TearDown() override { ui::Language::instance()->setChoice(ui::Language::English); }
    QTemporaryDir store;
};

// A view's texts and a C++ texts table follow the switch both ways, English byte for byte as written;
// the view is the same object afterwards and keeps what the member typed.
TEST_F(OnADevice, SwitchesLiveAndKeepsWhatWasTyped)
{
    ui::Language &language = *ui::Language::instance();
    QQmlEngine engine;
    language.attach(&engine);
    language.setChoice(ui::Language::English);
    QQmlComponent component(&engine);
    // The context of a view's texts is its file's name.
    component.setData("import QtQuick\nTextInput { property string label: qsTr(\"Search People\") }\n",
                      QUrl(QStringLiteral("qrc:/views/ChatListHeader.qml")));
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    view->setProperty("text", QStringLiteral("Maria"));
    EXPECT_EQ(view->property("label").toString(), QStringLiteral("Search People"));
    EXPECT_EQ(messaging::texts::notSent(), QStringLiteral("Not sent"));

    language.setChoice(ui::Language::Filipino);
    EXPECT_TRUE(language.filipino());
    EXPECT_EQ(view->property("label").toString(), QStringLiteral("Maghanap ng Tao"));
    EXPECT_EQ(messaging::texts::notSent(), QStringLiteral("Hindi naipadala"));
    EXPECT_EQ(view->property("text").toString(), QStringLiteral("Maria"));

    language.setChoice(ui::Language::English);
    EXPECT_EQ(view->property("label").toString(), QStringLiteral("Search People"));
    EXPECT_EQ(messaging::texts::notSent(), QStringLiteral("Not sent"));
    EXPECT_EQ(view->property("text").toString(), QStringLiteral("Maria"));
}

// Kept on the device, outside any member's session: signing out leaves it, the next start reads it.
TEST_F(OnADevice, TheChoiceOutlivesTheSession)
{
    ui::Language &language = *ui::Language::instance();
    language.setChoice(ui::Language::Filipino);
    MyPrefs::clearAll();
    DeviceSettings::reload();
    language.reloadStored();
    EXPECT_EQ(language.choice(), ui::Language::Filipino);
    language.setChoice(ui::Language::System);
    DeviceSettings::reload();
    language.reloadStored();
    EXPECT_EQ(language.choice(), ui::Language::System);
}

}  // namespace
