/*
 * Prepares a QML engine for the app's views: image providers, fonts, the screen names the
 * navigator can open, and the "Market" types and singletons. registerTypes drives it all and may
 * be called for several engines: what belongs to one engine is added on each call, while the
 * process-wide part runs on the first call only.
 */
#include "shell/register_types.h"

#include <QFile>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QUrl>

#include "accounts/forgot_password_screen_state.h"
#include "accounts/login_screen_state.h"
#include "accounts/profile_provider.h"
#include "accounts/profile_screen_state.h"
#include "messaging/register_types.h"
#include "messaging/register_types.h"
#include "shell/bottom_nav_bar_state.h"
#include "shell/custom_drawer_state.h"
#include "shell/my_app_state.h"
#include "shell/review_screens.h"
#include "ui/feedback.h"
#include "ui/navigator.h"
#include "ui/circle_image_provider.h"
#include "ui/tinted_image_provider.h"

namespace shell {
namespace {

constexpr auto uri = "Market";

// Exposes an existing C++ object as a QML singleton. The callback hands the same pointer to each
// engine that asks, so the engines share one state.
template <class T>
void registerShared(const char *name, T *instance)
{
    qmlRegisterSingletonType<T>(uri, 1, 0, name, [instance](QQmlEngine *, QJSEngine *) -> QObject * {
        // Without this the engine would own the object and delete it on its own destruction,
        // leaving other users of the instance with a dangling pointer.
        QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
        return instance;
    });
}

// A page another subsystem builds later: its view when present in the resources, else a placeholder
// with the page's title bar.
enum class Leading { Menu, Home, Back };

void registerPage(ui::Navigator &navigator, const QString &name, const QString &resource, const QString &title,
                  Leading leading)
{
    // One path serves in two forms: ":/qml/..." for QFile and "qrc:/qml/..." for the engine. An
    // empty resource skips the lookup and yields the placeholder.
    if (!resource.isEmpty() && QFile::exists(QStringLiteral(":") + resource)) {
        navigator.registerScreen(name, QUrl(QStringLiteral("qrc") + resource));
        return;
    }
    QUrl placeholder(QStringLiteral("qrc:/qml/shell/PlaceholderPage.qml"));
    navigator.registerScreen(name, placeholder);
    // Menu sets hasMenu, Home sets backToHome, and Back leaves both false. Title and leading reach
    // the placeholder alone; a view found above gets neither.
    navigator.setDefaultProperties(name, {{QStringLiteral("title"), title},
                                          {QStringLiteral("hasMenu"), leading == Leading::Menu},
                                          {QStringLiteral("backToHome"), leading == Leading::Home}});
}

void registerScreens(ui::Navigator &navigator)
{
    // These five are registered without looking for the file, so their views have to be in the
    // resources.
    navigator.registerScreen(QStringLiteral("BottomNavBar"), QUrl(QStringLiteral("qrc:/qml/shell/BottomNavBar.qml")));
    navigator.registerScreen(QStringLiteral("IntroDuctionScreen"),
                             QUrl(QStringLiteral("qrc:/qml/shell/IntroDuctionScreen.qml")));
    navigator.registerScreen(QStringLiteral("LoginScreen"), QUrl(QStringLiteral("qrc:/qml/accounts/LoginScreen.qml")));
    navigator.registerScreen(QStringLiteral("ForgotPasswordScreen"),
                             QUrl(QStringLiteral("qrc:/qml/accounts/ForgotPasswordScreen.qml")));
    navigator.registerScreen(QStringLiteral("ProfileScreen"), QUrl(QStringLiteral("qrc:/qml/accounts/ProfileScreen.qml")));

    registerPage(navigator, QStringLiteral("ChatScreen"), QStringLiteral("/qml/messaging/ChatScreen.qml"),
                 QStringLiteral("Chat"), Leading::Menu);
    registerPage(navigator, QStringLiteral("SendMessage"), QStringLiteral("/qml/messaging/SendMessage.qml"),
                 QString(), Leading::Back);
    registerPage(navigator, QStringLiteral("MyPropertyScreen"), QStringLiteral("/qml/properties/MyPropertyScreen.qml"),
                 QStringLiteral("My Property"), Leading::Menu);
    registerPage(navigator, QStringLiteral("MyNewServicesScreen222"),
                 QStringLiteral("/qml/catalog/MyNewServicesScreen222.qml"), QStringLiteral("My Services"), Leading::Home);
    registerPage(navigator, QStringLiteral("MyNewProductScreen"), QStringLiteral("/qml/catalog/MyNewProductScreen.qml"),
                 QStringLiteral("My Product"), Leading::Home);
    registerPage(navigator, QStringLiteral("Example"), QStringLiteral("/qml/orders/Example.qml"),
                 QStringLiteral("My Order"), Leading::Menu);
    registerPage(navigator, QStringLiteral("OrderScreenNew"), QStringLiteral("/qml/orders/OrderScreenNew.qml"),
                 QStringLiteral("Order"), Leading::Back);
    registerPage(navigator, QStringLiteral("WalletScreen"), QStringLiteral("/qml/wallet/WalletScreen.qml"),
                 QStringLiteral("Wallet"), Leading::Home);
    registerPage(navigator, QStringLiteral("BookSchduleScreen"), QStringLiteral("/qml/properties/BookSchduleScreen.qml"),
                 QStringLiteral("Booked Schedules"), Leading::Back);
    registerPage(navigator, QStringLiteral("AllCreatedInvoicesScreen"),
                 QStringLiteral("/qml/invoices/AllCreatedInvoicesScreen.qml"), QStringLiteral("Invoices"), Leading::Home);
}

// Application fonts are shared by the whole process, so one load serves every engine. The
// QGuiApplication has to exist by then.
void loadFonts()
{
    for (const char *file : {"NunitoSans_400Regular.ttf", "NunitoSans_500Medium.ttf", "NunitoSans_600SemiBold.ttf",
                             "NunitoSans_700Bold.ttf", "MaterialIcons-Regular.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/") + QLatin1String(file));
}

}  // namespace

void registerTypes(QQmlEngine &engine)
{
    // The engine takes ownership of its providers, so each new engine needs its own pair. The
    // check keeps a repeated call with the same engine from replacing one.
    if (!engine.imageProvider(QStringLiteral("tinted")))
        engine.addImageProvider(QStringLiteral("tinted"), new ui::TintedImageProvider);
    if (!engine.imageProvider(QStringLiteral("circle")))
        engine.addImageProvider(QStringLiteral("circle"), new ui::CircleImageProvider);
    static bool done = false;
    if (done) {
        // A further engine has its providers by now and finds the process-wide types registered;
        // messaging is still called with each engine.
        messaging::registerTypes(engine);
        return;
    }
    done = true;
    loadFonts();
    registerScreens(*ui::Navigator::instance());

    registerShared("Navigator", ui::Navigator::instance());
    registerShared("Feedback", ui::Feedback::instance());
    registerShared("ProfileProvider", ProfileProvider::instance());
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/qml/ui/BrandTheme.qml")), uri, 1, 0, "Theme");

    // QML creates an instance of these types for each element written, so they need a constructor
    // callable without arguments.
    qmlRegisterType<MyAppState>(uri, 1, 0, "MyAppState");
    qmlRegisterType<ReviewScreens>(uri, 1, 0, "ReviewScreens");
    qmlRegisterType<BottomNavBarState>(uri, 1, 0, "BottomNavBarState");
    qmlRegisterType<CustomDrawerState>(uri, 1, 0, "CustomDrawerState");
    qmlRegisterType<LoginScreenState>(uri, 1, 0, "LoginScreenState");
    qmlRegisterType<ForgotPasswordScreenState>(uri, 1, 0, "ForgotPasswordScreenState");
    qmlRegisterType<ProfileScreenState>(uri, 1, 0, "ProfileScreenState");
    messaging::registerTypes(engine);
}

}  // namespace shell
