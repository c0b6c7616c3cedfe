// A payment page keeps to the web. A site that tries to leave it after the member's clicks (a custom
// scheme through its script, mailto: and tel: links, a pop-up of a custom scheme, a download) hands
// nothing to a desktop handler, saves nothing, and stays on its page. This journey runs on X (Xvfb):
// only a real window system hands addresses on to xdg-open.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "item_search.h"
#include "journey.h"
#include "wait.h"

using test_support::Journey;
using test_support::ReceivedRequest;
using test_support::waitUntil;

namespace {

// What a desktop might start for an address: each, first on PATH, only writes down that it was started.
const char *const kLaunchers[] = {"xdg-open",  "gio",      "gvfs-open",    "kde-open",         "kde-open5",
                                  "kfmclient", "exo-open", "gnome-open",   "sensible-browser", "x-www-browser",
                                  "firefox",   "chromium", "google-chrome"};

class PaymentPageJourney : public Journey {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_launchers.isValid());
        m_log = m_launchers.filePath(QStringLiteral("launched.log"));
        for (const char *name : kLaunchers) {
            QFile script(m_launchers.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho \"$(basename \"$0\") $*\" >> '" + QFile::encodeName(m_log) + "'\n");
            script.close();
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_launchers.path()) + ':' + m_path);
        qputenv("BROWSER", QFile::encodeName(m_launchers.filePath(QStringLiteral("x-www-browser"))));
        // The web content's accessibility tree, which Qt WebEngine builds on Linux only when asked.
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
        Journey::SetUp();
    }
    void TearDown() override
    {
        Journey::TearDown();
        qputenv("PATH", m_path);
        qunsetenv("BROWSER");
    }

    // Every launcher start, one a line.
    QString launched() const
    {
        QFile log(m_log);
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }
    QList<ReceivedRequest> webGets(const QString &page)
    {
        QList<ReceivedRequest> matching;
        for (const ReceivedRequest &request : server().receivedRequests())
            if (request.method == QLatin1String("GET") && request.path == QStringLiteral("/web/api/v1/") + page)
                matching << request;
        return matching;
    }
    QQuickItem *webView() const { return driver::findItemOfClass(window()->contentItem(), "QQuickWebEngineView"); }

    // A mouse click, the member's own, on the page's control of that role and name. The place comes from
    // the page: the engine's accessibility rectangles leave out where the view sits in the window.
    ::testing::AssertionResult click(QAccessible::Role role, const QString &name)
    {
        if (!member().find(role, name))
            return ::testing::AssertionFailure() << member().lastError().toStdString();
        QQuickItem *view = webView();
        const QString asked = QStringLiteral("@%1:").arg(++m_asked);
        const QString script = QStringLiteral(
            "(() => { const e = [...document.querySelectorAll('a, button')].find((e) => e.textContent === '%1');"
            " const r = e.getBoundingClientRect(); document.title = '%2' + (r.left + r.width / 2) + ','"
            " + (r.top + r.height / 2); })()");
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, script.arg(name, asked)));
        QString title;
        if (!waitUntil([&] { return (title = view->property("title").toString()).startsWith(asked); }, 5000))
            return ::testing::AssertionFailure() << "the page did not say where \"" << name.toStdString() << "\" is";
        const QStringList at = title.mid(asked.size()).split(QLatin1Char(','));
        const QPointF centre(at.value(0).toDouble(), at.value(1).toDouble());
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, view->mapToScene(centre).toPoint());
        return ::testing::AssertionSuccess();
    }

private:
    int m_asked = 0;
    QTemporaryDir m_launchers;
    QString m_log;
    QByteArray m_path;
};

TEST_F(PaymentPageJourney, ASiteLeavingTheWebHandsNothingToTheDesktop)
{
    ASSERT_TRUE(signIn("agent@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Wallet"));
    ASSERT_TRUE(press(QAccessible::Button, "Cash in"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Cash Payment"));
    ASSERT_TRUE(shows(QAccessible::Button, "Pay", 20000));  // the site's cash-in form

    // The site moves on within the web: to its page that tries each way out.
    QQuickItem *view = webView();
    ASSERT_TRUE(view);
    QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, QStringLiteral("location.href = 'leave-the-web'")));
    ASSERT_TRUE(sees("Clicks: 0", 15000));
    const QUrl page = view->property("url").toUrl();
    EXPECT_EQ(page.path(), "/web/api/v1/leave-the-web");
    const QString downloads = view->property("profile").value<QObject *>()->property("downloadPath").toString();
    const QStringList downloadedBefore = QDir(downloads).entryList(QDir::Files);

    // Each a click of the member's own, which the page counts.
    const struct {
        QAccessible::Role role;
        const char *name;
    } ways[] = {
        {QAccessible::Button, "Open the Kolvane app"}, {QAccessible::Button, "Open the wallet in a new window"},
        {QAccessible::Link, "Pay by e-mail"},          {QAccessible::Link, "Pay by phone"},
        {QAccessible::Link, "Download the receipt"},
    };
    int clicks = 0;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(click(way.role, way.name));
        ++clicks;
        ASSERT_TRUE(sees(QStringLiteral("Clicks: %1").arg(clicks), 5000));
        // The page, this page, is still there for the next click.
        ASSERT_TRUE(shows(QAccessible::Button, "Open the Kolvane app", 5000));
    }
    EXPECT_TRUE(waitUntil([&] { return !webGets(QStringLiteral("leave-the-web/receipt.txt")).isEmpty(); }, 5000))
        << "the download was never asked for";

    // A launcher started is detached: its line comes a moment later.
    settle(1500);
    EXPECT_EQ(launched(), "");
    EXPECT_EQ(view->property("url").toUrl(), page);
    EXPECT_TRUE(shows(QAccessible::TitleBar, "Cash Payment"));
    EXPECT_TRUE(shows(QAccessible::Heading, "Other ways to pay"));
    EXPECT_EQ(QDir(downloads).entryList(QDir::Files), downloadedBefore) << downloads.toStdString();

    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
}

}  // namespace
