// A soak of the app's root against the demo server: a signed-in provider uses the app for thirty minutes
// (--minutes N for another length) in rounds of the same four errands: every tab in turn, the
// conversation with Maria Santos opened and left, the created invoices paged through by keyboard, and the
// wallet's cash-in web page opened and left. Maria, at a client of her own in this process, sends the
// provider a message every 20 s, live or as a push. The app's push set-up runs as at its start, against a
// notification server on a private session bus. --errands tabs,thread,invoices,cashin runs some of the
// errands only (back to back, so at a pace no member keeps), to find which one a growth comes with.
// With MARKET_BENCH_SHORT set (the test command's short run) each errand runs once, then one measure.
//
// Each minute prints the app's memory (resident and anonymous), the chat connections the server holds
// open for the app, the process's established TCP connections (Maria's one included: all, and those that
// last) and its sockets, the pages on the stack and the member's actions so far. The end prints the
// memory's growth from minute 5 and whether the long-lived connections stayed as they were at minute 5:
// the figures to quote.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

#include "demo_server.h"
#include "fake_notification_server.h"
#include "item_search.h"
#include "member.h"
#include "other_member.h"
#include "private_session_bus.h"
#include "proc_memory.h"
#include "proc_sockets.h"
#include "sample_session.h"
#include "session_figures.h"
#include "shell/push_set_up.h"
#include "shell/root.h"
#include "short_run.h"
#include "wait.h"

namespace {

constexpr int firstCountedMinute = 5;
constexpr int messageEveryMs = 20000;
const QString appMember = QStringLiteral("3");

// The member's steps, each counted as an action; a step that fails says what the member saw instead.
class Script {
public:
    explicit Script(driver::Member &member) : m_member(member) {}

    bool press(QAccessible::Role role, const QString &name)
    {
        ++m_actions;
        return check(m_member.press(role, name, 10000), QStringLiteral("press ") + name);
    }
    bool shows(QAccessible::Role role, const QString &name)
    {
        return check(m_member.find(role, name, 15000) != nullptr, QStringLiteral("wait for ") + name);
    }
    bool sees(const QString &text) { return check(m_member.sees(text, 15000), QStringLiteral("wait for ") + text); }
    bool focus(QAccessible::Role role, const QString &name)
    {
        ++m_actions;
        return check(m_member.type(role, name, QString()), QStringLiteral("focus ") + name);
    }
    void key(Qt::Key key)
    {
        ++m_actions;
        m_member.key(key);
    }
    // The name of the control that has the focus, "" when none has it.
    QString focusedName() const
    {
        QAccessibleInterface *focused = m_member.focused();
        return focused ? focused->text(QAccessible::Name) : QString();
    }
    bool fail(const QString &step) { return check(false, step); }

    driver::Member &member() { return m_member; }
    int actions() const { return m_actions; }

private:
    bool check(bool done, const QString &step)
    {
        if (!done)
            std::fprintf(stderr, "step failed: %s: %s\n%s\n", qPrintable(step), qPrintable(m_member.lastError()),
                         qPrintable(m_member.dump()));
        return done;
    }

    driver::Member &m_member;
    int m_actions = 0;
};

// Every errand starts and ends on the home's chat tab, its list loaded.
bool onChat(Script &s)
{
    return s.shows(QAccessible::TitleBar, QStringLiteral("Chat")) && s.sees(QStringLiteral("Messages"));
}

bool changeTabs(Script &s)
{
    const struct {
        const char *tab, *title;
    } tabs[] = {{"My Services", "My Services"},
                {"My Order", "My Order"},
                {"Wallet", "My Wallet"},
                {"Profile", "My Profile"},
                {"Chat", "Chat"}};
    for (const auto &tab : tabs)
        if (!s.press(QAccessible::PageTab, QString::fromLatin1(tab.tab)) ||
            !s.shows(QAccessible::TitleBar, QString::fromLatin1(tab.title)))
            return false;
    return onChat(s);
}

bool openThread(Script &s)
{
    return s.press(QAccessible::ListItem, QStringLiteral("Maria Santos")) &&
           s.shows(QAccessible::EditableText, QStringLiteral("Type a message!")) &&
           s.press(QAccessible::Button, QStringLiteral("Back")) && onChat(s);
}

// Down the created invoices with the arrow key, from the first card: each page's last card asks for the
// next page, and the last page's last card keeps the focus.
bool pageInvoices(Script &s)
{
    if (!s.press(QAccessible::Button, QStringLiteral("Menu")) ||
        !s.press(QAccessible::ListItem, QStringLiteral("Invoices")) ||
        !s.shows(QAccessible::TitleBar, QStringLiteral("Invoice")))
        return false;
    QStringList cards;
    test_support::waitUntil([&] { return !(cards = s.member().namesOf(QAccessible::ListItem)).isEmpty(); });
    if (cards.isEmpty() || !s.focus(QAccessible::ListItem, cards.first()))
        return s.fail(QStringLiteral("the created invoices"));
    QStringList seen{s.focusedName()};
    for (;;) {
        s.key(Qt::Key_Down);
        // A new page takes a moment to come; past the last one the focus stays where it was.
        if (!test_support::waitUntil([&] { return !seen.contains(s.focusedName()); }, 3000))
            break;
        seen << s.focusedName();
    }
    if (seen.size() < 2)
        return s.fail(QStringLiteral("paging the created invoices"));
    return s.press(QAccessible::Button, QStringLiteral("Back")) && onChat(s);
}

// The wallet's cash-in page, until its web page has loaded; its back arrow opens a fresh home.
bool openCashIn(Script &s, QQuickWindow *window)
{
    if (!s.press(QAccessible::PageTab, QStringLiteral("Wallet")) ||
        !s.shows(QAccessible::TitleBar, QStringLiteral("My Wallet")) ||
        !s.press(QAccessible::Button, QStringLiteral("Cash in")) ||
        !s.shows(QAccessible::TitleBar, QStringLiteral("Cash Payment")))
        return false;
    // The payment site lies outside the accessibility tree: its view says when it has loaded.
    const bool loaded = test_support::waitUntil(
        [&] {
            QQuickItem *view = driver::findItemOfClass(window->contentItem(), "QQuickWebEngineView");
            return view && !view->property("loading").toBool() && view->property("loadProgress").toInt() == 100;
        },
        30000);
    if (!loaded)
        return s.fail(QStringLiteral("the cash-in web page"));
    return s.press(QAccessible::Button, QStringLiteral("Back")) && onChat(s);
}

struct Figures {
    int minute;
    double rss, anon;
    // tcpLasting: the TCP connections open through six idle seconds, the long-lived ones (chat and push
    // streams): the demo server, as Node does by default, closes a request's kept-alive connection after
    // five idle seconds. tcp: all of them.
    int chatConnections, tcpLasting, tcp, sockets, pages, actions;
};

Figures measure(int minute, QQuickWindow *window, test_support::DemoServer &server, const Script &s)
{
    // Goodbyes reach the server and pages let go are deleted before anything is counted.
    driver::Member::settle(2000);
    const qint64 self = ::getpid();
    const QSet<QByteArray> tcp = ownTcpConnections();
    driver::Member::settle(6000);
    return {minute,
            procMiB(self, "status", "VmRSS:"),
            procMiB(self, "status", "RssAnon:"),
            openChatConnections(server, appMember),
            int(QSet<QByteArray>(tcp).intersect(ownTcpConnections()).size()),
            int(tcp.size()),
            int(ownSocketInodes().size()),
            pagesOnStack(window),
            s.actions()};
}

void print(const Figures &f)
{
    std::printf("minute %3d  rss_mib %7.1f  anon_mib %7.1f  chat_connections %2d  tcp_lasting %2d  tcp %2d  "
                "sockets %3d  pages %2d  actions %6d\n",
                f.minute, f.rss, f.anon, f.chatConnections, f.tcpLasting, f.tcp, f.sockets, f.pages, f.actions);
    std::fflush(stdout);
}

// The least and the most of one figure from the first counted minute on, as "a..b".
QByteArray range(const std::vector<Figures> &minutes, int Figures::*figure)
{
    int least = INT_MAX, most = INT_MIN;
    for (const Figures &f : minutes)
        if (f.minute >= firstCountedMinute) {
            least = std::min(least, f.*figure);
            most = std::max(most, f.*figure);
        }
    return QByteArray::number(least) + ".." + QByteArray::number(most);
}

void summarise(const std::vector<Figures> &minutes)
{
    if (minutes.empty() || minutes.back().minute <= firstCountedMinute) {
        std::printf("summary: too short to count from minute %d\n", firstCountedMinute);
        return;
    }
    const Figures &from = minutes[firstCountedMinute - 1];
    const Figures &to = minutes.back();
    bool steady = true;
    for (const Figures &f : minutes)
        if (f.minute >= firstCountedMinute)
            steady = steady && f.chatConnections == from.chatConnections && f.tcpLasting == from.tcpLasting;
    std::printf("summary: minutes %d..%d  rss_growth_mib %+.1f  anon_growth_mib %+.1f  long-lived connections %s "
                "(chat %s, tcp_lasting %s)  tcp %s  sockets %s  actions %d\n",
                from.minute, to.minute, to.rss - from.rss, to.anon - from.anon, steady ? "constant" : "changed",
                range(minutes, &Figures::chatConnections).constData(), range(minutes, &Figures::tcpLasting).constData(),
                range(minutes, &Figures::tcp).constData(), range(minutes, &Figures::sockets).constData(), to.actions);
}

// The value after `name` on the command line, or `fallback`.
QString option(const QStringList &arguments, const QString &name, const QString &fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : fallback;
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const int minutes = option(app.arguments(), QStringLiteral("--minutes"), QStringLiteral("30")).toInt();
    // None leaves the app idle on its chat tab while the messages come.
    const QStringList wanted =
        option(app.arguments(), QStringLiteral("--errands"), QStringLiteral("tabs,thread,invoices,cashin")).split(',');
    if (minutes < 1)
        return 1;
    test_support::PrivateSessionBus &bus = test_support::PrivateSessionBus::shared();
    test_support::DemoServer server;
    if (!bus.isRunning() || !server.isRunning())
        return 2;
    test_support::FakeNotificationServer notifications(bus.address());
    QTemporaryDir store;
    startSignedIn(server, store, {"provider@demo.ph", "3", "Services Provider", "Ana Cruz"});

    QQmlApplicationEngine engine;
    QQuickWindow *window = shell::loadRoot(engine);
    if (!window)
        return 3;
    shell::runPushSetUpAfterFirstFrame(window);
    driver::Member member(window);
    Script script(member);
    test_support::OtherMember maria(server, QStringLiteral("buyer@demo.ph"), QStringLiteral("1"));
    if (!maria.ready() || !onChat(script))
        return 4;

    int sent = 0;
    QTimer messages;
    QObject::connect(&messages, &QTimer::timeout,
                     [&] { maria.send(QStringLiteral("1"), QStringLiteral("<p>Soak message %1</p>").arg(++sent)); });
    messages.start(messageEveryMs);

    const std::pair<QString, std::function<bool()>> allErrands[] = {
        {QStringLiteral("tabs"), [&] { return changeTabs(script); }},
        {QStringLiteral("thread"), [&] { return openThread(script); }},
        {QStringLiteral("invoices"), [&] { return pageInvoices(script); }},
        {QStringLiteral("cashin"), [&] { return openCashIn(script, window); }},
    };
    std::vector<std::function<bool()>> errands;
    for (const auto &[name, errand] : allErrands)
        if (wanted.contains(name))
            errands.push_back(errand);
    if (errands.empty())
        errands.push_back([] {
            driver::Member::settle(5000);
            return true;
        });
    std::vector<Figures> perMinute;
    QElapsedTimer clock;
    clock.start();
    bool failed = false;
    // The test command's short run does each errand once and measures once, to show the soak still runs.
    const size_t shortRounds = bench::shortRun() ? errands.size() : 0;
    for (size_t round = 0; !failed && int(perMinute.size()) < minutes; ++round) {
        failed = !errands[round % errands.size()]();
        if (!failed &&
            (shortRounds ? round + 1 == shortRounds : clock.elapsed() >= qint64(perMinute.size() + 1) * 60000)) {
            perMinute.push_back(measure(int(perMinute.size()) + 1, window, server, script));
            print(perMinute.back());
            if (shortRounds)
                break;
        }
    }
    messages.stop();
    std::printf("messages sent %d  notifications shown %d\n", sent, int(notifications.notifications().size()));
    summarise(perMinute);
    return failed ? 5 : 0;
}
