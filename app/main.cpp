// Start-up only: platform, command line, QML root.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "command_line.h"
#include "platform/my_prefs.h"
#include "shell/push_set_up.h"
#include "shell/prepare_start.h"
#include "shell/register_types.h"

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("market-client"));
    QGuiApplication::setOrganizationName(QStringLiteral("market-client"));
    QGuiApplication::setApplicationVersion(QStringLiteral("1.0.5"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    const CommandLine commandLine = parseCommandLine(app.arguments());

    // A review run (--screen) signs sample members in: keep that away from the member's own store.
    std::optional<QTemporaryDir> reviewStore;
    if (!commandLine.screen.isEmpty()) {
        reviewStore.emplace();
        MyPrefs::useStorageDirectory(reviewStore->path());
        MyPrefs::useSecretStore(false);
    }

    shell::prepareStart();
    QQmlApplicationEngine engine;
    shell::registerTypes(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("startScreen"), commandLine.screen);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qml/shell/MyApp.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    // The window is up: push messaging set-up follows, off the path of the first frame.
    QTimer::singleShot(0, &app, &shell::runPushSetUp);

    if (!commandLine.screenshot.isEmpty()) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QTimer::singleShot(commandLine.screenshotDelayMs, &app, [window, file = commandLine.screenshot] {
            const bool saved = window && window->grabWindow().save(file);
            QCoreApplication::exit(saved ? 0 : 2);
        });
    }
    return app.exec();
}
