// A long session of the app's root against the demo server: a signed-in buyer goes fifty times from the
// home to "My Order" and back by its back arrow (which opens a fresh home), then changes tabs fifty
// times and comes back to "Chat". Prints, at the start and after each half, the pages on the stack, the
// homes alive, the chat connections the server holds open for the app, and the app's memory (resident and
// anonymous).
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

#include "demo_server.h"
#include "member.h"
#include "platform/app_config.h"
#include "platform/my_prefs.h"
#include "proc_memory.h"
#include "sample_session.h"
#include "session_figures.h"
#include "shell/root.h"
#include "short_run.h"
#include "ui/navigator.h"
#include "wait.h"

namespace {

// Fewer in the test command's short run, which only shows that the session still runs.
const int roundTrips = bench::shortRun() ? 2 : 50;
const int tabChanges = bench::shortRun() ? 3 : 50;

int countItems(QQuickItem *item, const char *classPrefix)
{
    if (!item)
        return 0;
    int count = QByteArray(item->metaObject()->className()).startsWith(classPrefix) ? 1 : 0;
    for (QQuickItem *child : item->childItems())
        count += countItems(child, classPrefix);
    return count;
}

struct Figures {
    int pages, homes, connections;
    double rss, anon;
};

Figures measure(QQuickWindow *window, test_support::DemoServer &server)
{
    // Goodbyes reach the server and pages let go are deleted before anything is counted.
    driver::Member::settle(2000);
    return {pagesOnStack(window), countItems(window->contentItem(), "BottomNavBar_QMLTYPE"),
            openChatConnections(server), procMiB(getpid(), "status", "VmRSS:"),
            procMiB(getpid(), "status", "RssAnon:")};
}

void print(const char *when, const Figures &f)
{
    std::printf("%-24s pages %3d  homes %3d  chat_connections %3d  rss_mib %7.1f  anon_mib %7.1f\n", when, f.pages,
                f.homes, f.connections, f.rss, f.anon);
}

// The home's chat tab shows its list once it has loaded.
bool onChat(driver::Member &member)
{
    return member.find(QAccessible::TitleBar, QStringLiteral("Chat"), 10000) &&
           member.sees(QStringLiteral("Messages"), 10000);
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    test_support::DemoServer server;
    if (!server.isRunning())
        return 2;
    QTemporaryDir store;
    startSignedIn(server, store, {"buyer@demo.ph", "1", "Buyer", "Maria Santos"});

    QQmlApplicationEngine engine;
    QQuickWindow *window = shell::loadRoot(engine);
    if (!window)
        return 3;
    driver::Member member(window);
    if (!onChat(member))
        return 4;
    const Figures start = measure(window, server);

    for (int i = 0; i < roundTrips; ++i) {
        if (!member.press(QAccessible::PageTab, QStringLiteral("My Order")) ||
            !member.find(QAccessible::TitleBar, QStringLiteral("My Order")) ||
            !member.press(QAccessible::Button, QStringLiteral("Back")) || !onChat(member)) {
            std::fprintf(stderr, "round trip %d: %s\n%s\n", i + 1, qPrintable(member.lastError()),
                         qPrintable(member.dump()));
            return 5;
        }
    }
    const Figures afterRoundTrips = measure(window, server);

    const struct {
        const char *tab, *title;
    } tabs[] = {{"My Order", "My Order"}, {"Profile", "My Profile"}, {"Chat", "Chat"}};
    for (int i = 0; i < tabChanges; ++i) {
        const auto &tab = tabs[i % 3];
        if (!member.press(QAccessible::PageTab, QString::fromLatin1(tab.tab)) ||
            !member.find(QAccessible::TitleBar, QString::fromLatin1(tab.title), 10000)) {
            std::fprintf(stderr, "tab change %d: %s\n%s\n", i + 1, qPrintable(member.lastError()),
                         qPrintable(member.dump()));
            return 6;
        }
    }
    if (!member.press(QAccessible::PageTab, QStringLiteral("Chat")) || !onChat(member))
        return 7;
    const Figures end = measure(window, server);

    print("start", start);
    print((QByteArray("after ") + QByteArray::number(roundTrips) + " round trips").constData(), afterRoundTrips);
    print((QByteArray("after ") + QByteArray::number(tabChanges) + " tab changes").constData(), end);
    std::printf("change: pages %+d  homes %+d  chat_connections %+d  rss_mib %+.1f  anon_mib %+.1f\n",
                end.pages - start.pages, end.homes - start.homes, end.connections - start.connections,
                end.rss - start.rss, end.anon - start.anon);
    return 0;
}
