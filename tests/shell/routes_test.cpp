// The app's route tables against its screen names: every name has a page that opens, nothing else is
// registered, QML sees the same names, and a name no table has opens nothing and says so.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

#include "demo_server.h"
#include "journey.h"
#include "platform/app_config.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "shell/pages.h"
#include "shell/root.h"
#include "ui/navigator.h"
#include "ui/routes.h"
#include "ui/routes_singleton.h"
#include "wait.h"

namespace {

QStringList allNames()
{
    QStringList names;
    for (QLatin1String name : ui::routes::all)
        names << name;
    names.sort();
    return names;
}

TEST(Routes, EveryScreenNameIsRegisteredOnceAndNothingElse)
{
    ui::Navigator &navigator = *ui::Navigator::instance();
    shell::registerPages(navigator);
    QStringList registered = navigator.routes().keys();
    registered.sort();
    EXPECT_EQ(registered, allNames());
    const QStringList names = allNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "a name twice";
    // Two names never share a view: each screen is a page of its own.
    QSet<QUrl> views;
    for (const QUrl &url : navigator.routes())
        views.insert(url);
    EXPECT_EQ(views.size(), navigator.routes().size());
}

TEST(Routes, QmlSeesEveryScreenByItsOwnName)
{
    ui::Routes routes;
    QStringList properties;
    const QMetaObject *meta = routes.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        EXPECT_EQ(property.read(&routes).toString(), QString::fromLatin1(property.name()));
        properties << QString::fromLatin1(property.name());
    }
    properties.sort();
    EXPECT_EQ(properties, allNames());
}

// What the app's own pushes hand each page; the others take nothing.
QVariantMap argumentsFor(const QString &screen)
{
    using namespace ui::routes;
    const QString id = QStringLiteral("1");
    if (screen == OrderDetails || screen == OrderD)
        return {{"orderId", id}};
    if (screen == MyNewInvoiceDetails || screen == OrderDetailsInvoice || screen == MyNewInvoiceDetails222)
        return {{"invoiceId", QStringLiteral("501")}};
    if (screen == AddInvoicesScreen)
        return {{"inquiryId", QString()}};
    if (screen == SendMessage)
        return {{"conversationId", id}, {"name", QStringLiteral("Ana Cruz")}};
    if (screen == PropertiesDetailsScreen || screen == ChemberSchduleScreen)
        return {{"propertyId", id}};
    if (screen == ServicesDetailsScrenn22)
        return {{"serviceId", id}, {"picture", QString()}};
    if (screen == SS)
        return {{"productId", id}, {"image", QString()}};
    if (screen == CashInWebPaymnet)
        return {{"memberId", id}};
    if (screen == WebviewPaymentScreen)
        return {{"paymentId", id}, {"paymentType", QStringLiteral("order")}};
    return {};
}

// Every registered view, made with the app's modules in a phone-sized window and drawn once, for a
// signed-in member of each kind: no error, no QML warning.
TEST(Routes, EveryRegisteredPageOpensOffscreen)
{
    static const bool styled = (QQuickStyle::setStyle(QStringLiteral("Material")), true);
    Q_UNUSED(styled);
    test_support::DemoServer server;
    ASSERT_TRUE(server.isRunning());
    QTemporaryDir store;
    MyPrefs::useSecretStore(false);
    MyPrefs::useStorageDirectory(store.path());
    app_config::setAddresses(app_config::forServerRoot(server.root()));
    MyPrefs::setToken(server.signIn(QStringLiteral("provider@demo.ph")));
    MyPrefs::setId(QStringLiteral("3"));
    MyPrefs::setUserType(QStringLiteral("Services Provider"));

    QQmlEngine engine;
    shell::prepareEngine(engine);
    // Pages live in the root's window, whose overlay their popups and toasts use.
    QQmlComponent host(&engine);
    host.setData("import QtQuick.Controls\nApplicationWindow { width: 400; height: 800; visible: true }", QUrl());
    std::unique_ptr<QObject> hostObject(host.create());
    auto *window = qobject_cast<QQuickWindow *>(hostObject.get());
    ASSERT_TRUE(window) << host.errorString().toStdString();
    const QHash<QString, QUrl> routes = ui::Navigator::instance()->routes();
    ASSERT_EQ(routes.size(), std::size(ui::routes::all));
    for (auto route = routes.begin(); route != routes.end(); ++route) {
        SCOPED_TRACE(route.key().toStdString() + " " + route->toString().toStdString());
        test_support::QmlProblems problems;
        QQmlComponent component(&engine, *route);
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // Made as the page stack makes its pages: inside the window from the start, with its arguments.
        std::unique_ptr<QObject> page(component.beginCreate(engine.rootContext()));
        ASSERT_TRUE(page) << component.errorString().toStdString();
        auto *item = qobject_cast<QQuickItem *>(page.get());
        ASSERT_TRUE(item);
        item->setParentItem(window->contentItem());
        component.setInitialProperties(page.get(), argumentsFor(route.key()));
        component.completeCreate();
        ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
        item->setSize(window->size());
        QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
        EXPECT_TRUE(test_support::waitUntil([&] { return drawn.count() > 0; }, 5000));
        page.reset();
        test_support::waitUntil([] { return false; }, 0);  // what the page left queued runs now
        EXPECT_EQ(problems.seen(), QStringList());
    }
}

// A misspelt name, even one spelt better than the real one, opens nothing, leaves the stack as it was
// and says which name was asked for, in the diagnostics and as a critical message.
TEST(Navigator, AnUnknownScreenOpensNothingAndSaysSo)
{
    ui::Navigator &navigator = *ui::Navigator::instance();
    shell::registerPages(navigator);
    struct Case {
        const char *what;
        std::function<void(ui::Navigator &, const QString &)> ask;
    };
    const Case cases[] = {
        {"push", [](ui::Navigator &n, const QString &s) { n.push(s); }},
        {"replaceAll", [](ui::Navigator &n, const QString &s) { n.replaceAll(s); }},
        {"startOver", [](ui::Navigator &n, const QString &s) { n.startOver(s); }},
        {"replaceRoot", [](ui::Navigator &n, const QString &s) { n.replaceRoot(s); }},
        {"urlFor", [](ui::Navigator &n, const QString &s) { EXPECT_EQ(n.urlFor(s), QUrl()); }},
    };
    static QStringList criticals;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        navigator.replaceAll(ui::homeScreen);
        navigator.push(ui::routes::ProfileScreen);
        const QStringList before = navigator.screens();
        QStringList lines;
        setDiagnosticsSink([&](const QString &line) { lines << line; });
        criticals.clear();
        // Taken here, so that the test main's own handler does not fail this test for what it asks.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (type == QtCriticalMsg && QLatin1String(context.category) == QLatin1String("market.navigation"))
                    criticals << message;
            });
        QSignalSpy pushed(&navigator, &ui::Navigator::pushed);
        QSignalSpy replaced(&navigator, &ui::Navigator::replacedAll);
        QSignalSpy startedOver(&navigator, &ui::Navigator::startedOver);
        QSignalSpy rootReplaced(&navigator, &ui::Navigator::rootReplaced);
        QSignalSpy changed(&navigator, &ui::Navigator::stackChanged);
        c.ask(navigator, QStringLiteral("ServicesDetailsScreen22"));
        qInstallMessageHandler(previous);
        setDiagnosticsSink({});

        EXPECT_EQ(navigator.screens(), before);
        EXPECT_EQ(pushed.count() + replaced.count() + startedOver.count() + rootReplaced.count() + changed.count(), 0);
        ASSERT_EQ(criticals.size(), 1);
        EXPECT_TRUE(criticals[0].contains(QLatin1String("\"ServicesDetailsScreen22\""))) << criticals[0].toStdString();
        EXPECT_TRUE(criticals[0].contains(QLatin1String(c.what))) << criticals[0].toStdString();
        EXPECT_EQ(lines, criticals);
    }
    // The real, misspelt name opens.
    navigator.push(ui::routes::ServicesDetailsScrenn22);
    EXPECT_EQ(navigator.top(), "ServicesDetailsScrenn22");
}

}  // namespace
