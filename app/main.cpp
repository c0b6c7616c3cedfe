// Start-up only: platform, command line, QML root.
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include "command_line.h"
#include "platform/app_config.h"
#include "shell/push_set_up.h"
#include "shell/root.h"

int main(int argc, char *argv[])
{
    // The payment pages' web engine shares the application's OpenGL context, which Qt makes only when
    // asked before the application object exists. The engine itself loads with the first payment page.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("market-client"));
    QGuiApplication::setOrganizationName(QStringLiteral("market-client"));
    QGuiApplication::setApplicationVersion(app_config::version());
    QQuickStyle::setStyle(QStringLiteral("Material"));

    const CommandLine commandLine = parseCommandLine(app.arguments());

    QQmlEngine engine;
    QQuickWindow *window = shell::loadRoot(engine);
    if (!window)
        return 1;
    // Push messaging set-up follows the first frame, off its path.
    shell::runPushSetUpAfterFirstFrame(window);

    if (!commandLine.screenshot.isEmpty()) {
        QTimer::singleShot(commandLine.screenshotDelayMs, &app, [window, file = commandLine.screenshot] {
            const bool saved = window && window->grabWindow().save(file);
            QCoreApplication::exit(saved ? 0 : 2);
        });
    }
    return app.exec();
}
