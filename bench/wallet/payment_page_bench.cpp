// One cold opening of the first payment page in a run of the app's root against the demo server: from
// the push of the cash-in page to its web page loaded and a frame presented, and the memory of the app
// (and of the app with its web engine processes) before, with the page open, and 5 s after leaving it by
// its back arrow. Prints one line of figures; payment_page.py runs it several times.
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

#include "demo_server.h"
#include "frames.h"
#include "item_search.h"
#include "member.h"
#include "platform/app_config.h"
#include "platform/my_prefs.h"
#include "proc_memory.h"
#include "processes.h"
#include "sample_session.h"
#include "shell/root.h"
#include "ui/navigator.h"
#include "wait.h"

namespace {

double rssMiB(qint64 pid)
{
    return procMiB(pid, "status", "VmRSS:");
}

// The app and every process below it (the web engine's zygotes and renderers), but not the demo server:
// resident sets summed (pages shared between the processes counted in each), or proportional sets
// summed (each shared page split between its sharers, so counted once over the tree).
double treeMiB(qint64 root, qint64 skip, const char *file = "status", const QByteArray &field = "VmRSS:")
{
    double total = procMiB(root, file, field);
    for (const qint64 child : test_support::childProcesses(root))
        if (child != skip)
            total += treeMiB(child, skip, file, field);
    return total;
}

// What the app has, at one moment: its resident set, the anonymous part of it (its own heap and stacks,
// not the pages of its libraries and fonts, which the system can drop and read again), and the same of
// the tree (the anonymous part split between sharers, as forked processes share it).
struct Memory {
    double rss, anon, tree, treePss, treeAnon;
};

Memory measure(qint64 self, qint64 skip)
{
    return {rssMiB(self), procMiB(self, "status", "RssAnon:"), treeMiB(self, skip),
            treeMiB(self, skip, "smaps_rollup", "Pss:"), treeMiB(self, skip, "smaps_rollup", "Pss_Anon:")};
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    test_support::DemoServer server;
    if (!server.isRunning())
        return 2;
    QTemporaryDir store;
    startSignedIn(server, store, {"agent@demo.ph", "2", "Agent"});

    QQmlApplicationEngine engine;
    QQuickWindow *window = shell::loadRoot(engine);
    if (!window)
        return 3;
    driver::Member member(window);
    if (!member.find(QAccessible::TitleBar, QStringLiteral("Chat"), 10000))
        return 4;
    driver::Member::settle(1000);
    const qint64 self = ::getpid();
    const Memory before = measure(self, server.pid());

    const double start = bench::nowNs();
    ui::Navigator::instance()->push(QStringLiteral("CashInWebPaymnet"), {{QStringLiteral("memberId"), "2"}});
    QQuickItem *view = nullptr;
    const bool loaded = test_support::waitUntil(
        [&] {
            view = driver::findItemOfClass(window->contentItem(), "QQuickWebEngineView");
            return view && !view->property("loading").toBool() && view->property("loadProgress").toInt() == 100;
        },
        30000);
    if (!loaded || !bench::waitForFrame(window)) {
        std::fprintf(stderr, "payment page not shown: view %s, loading %d, progress %d\n", view ? "found" : "missing",
                     view ? int(view->property("loading").toBool()) : -1,
                     view ? view->property("loadProgress").toInt() : -1);
        std::fprintf(stderr, "%s\n", qPrintable(member.dump()));
        return 5;
    }
    const double shownMs = (bench::nowNs() - start) / 1e6;
    driver::Member::settle(500);
    const Memory open = measure(self, server.pid());

    if (!member.press(QAccessible::Button, QStringLiteral("Back")))
        return 6;
    test_support::waitUntil([] { return false; }, 5000);
    const Memory after = measure(self, server.pid());
    if (qEnvironmentVariableIsSet("PAYMENT_BENCH_MAPS")) {  // where the resident pages lie, for a look
        QFile maps(QStringLiteral("/proc/self/smaps")), copy(qEnvironmentVariable("PAYMENT_BENCH_MAPS"));
        if (maps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
            copy.write(maps.readAll());
    }
    if (qEnvironmentVariableIsSet("PAYMENT_BENCH_DETAILS")) {
        std::fprintf(stderr, "web view after leaving: %s\n",
                     driver::findItemOfClass(window->contentItem(), "QQuickWebEngineView") ? "alive" : "gone");
        for (const qint64 child : test_support::childProcesses(self))
            if (child != server.pid()) {
                QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(child));
                cmd.open(QIODevice::ReadOnly);
                std::fprintf(stderr, "child %lld %.1f MiB (tree %.1f) %s\n", child, rssMiB(child), treeMiB(child, -1),
                             cmd.readAll().replace('\0', ' ').left(120).constData());
            }
    }
    std::printf("first_page_ms %.0f", shownMs);
    for (const auto &[name, field] :
         {std::pair{"rss", &Memory::rss}, std::pair{"anon", &Memory::anon}, std::pair{"tree", &Memory::tree},
          std::pair{"treepss", &Memory::treePss}, std::pair{"treeanon", &Memory::treeAnon}})
        std::printf(" %s_before %.1f %s_open %.1f %s_after_5s %.1f", name, before.*field, name, open.*field, name,
                    after.*field);
    std::printf("\n");
    return 0;
}
