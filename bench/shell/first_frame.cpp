// One cold start: shows the application's root (`app`), a bare Qt Quick window (`bare`) or a Controls
// window with one text (`controls`), and quits when the first frame has been presented, printing the
// milliseconds since main() began. startup.py holds the installed app against the Controls window; the
// root alone, without the app's main, is for looking into where its time goes (FIRST_FRAME_STEPS).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "platform/my_prefs.h"
#include "shell/root.h"

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    const bool app = argc > 1 && qstrcmp(argv[1], "app") == 0;
    if (app)  // as the client's main() does for its payment pages
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("FIRST_FRAME_STEPS"))
        std::fprintf(stderr, "application %.1f\n", clock.nsecsElapsed() / 1e6);
    QQmlApplicationEngine engine;
    QTemporaryDir store;
    QQuickWindow *window = nullptr;
    if (app) {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        MyPrefs::useStorageDirectory(store.path());
        MyPrefs::useSecretStore(false);
        if (qEnvironmentVariableIsSet("FIRST_FRAME_STEPS")) {
            MyPrefs::open();
            std::fprintf(stderr, "prefs %.1f\n", clock.nsecsElapsed() / 1e6);
            shell::prepareEngine(engine);
            std::fprintf(stderr, "engine %.1f\n", clock.nsecsElapsed() / 1e6);
        }
        window = shell::loadRoot(engine);
    } else if (argc > 2 && qstrcmp(argv[1], "file") == 0) {  // for looking into where the time goes
        QQuickStyle::setStyle(QStringLiteral("Material"));
        shell::prepareEngine(engine);
        engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])));
    } else if (argc > 1 && qstrcmp(argv[1], "controls") == 0) {  // the style and one text, nothing of ours
        QQuickStyle::setStyle(QStringLiteral("Material"));
        engine.loadData("import QtQuick\nimport QtQuick.Controls\nApplicationWindow { visible: true; width: 400; "
                        "height: 800\n  Label { text: \"Marketplace\" } }");
    } else {
        engine.loadData("import QtQuick\nWindow { visible: true; width: 400; height: 800\n"
                        "  Rectangle { anchors.fill: parent; color: \"white\" } }");
    }
    if (!window && !engine.rootObjects().isEmpty())
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    if (qEnvironmentVariableIsSet("FIRST_FRAME_STEPS"))
        std::fprintf(stderr, "loaded %.1f\n", clock.nsecsElapsed() / 1e6);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &application,
        [&] {
            std::printf("%.3f\n", clock.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            // For instruction counts up to the first frame only (callgrind), without the teardown.
            if (qEnvironmentVariableIsSet("FIRST_FRAME_QUICK_EXIT"))
                std::_Exit(0);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
    return application.exec();
}
