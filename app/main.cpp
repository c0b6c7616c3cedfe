// Start-up only: command line, one run per preference store, platform, QML root.
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#include "command_line.h"
#include "platform/app_config.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "shell/push_set_up.h"
#include "shell/root.h"
#include "single_instance.h"

namespace {
QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void bringToFront(QQuickWindow *window)
{
    if (window->visibility() == QWindow::Minimized || window->visibility() == QWindow::Hidden)
        window->showNormal();
    window->raise();
    window->requestActivate();
}
}  // namespace

int main(int argc, char *argv[])
{
    // The names decide where the preference store lives; they are set before anything asks.
    QCoreApplication::setApplicationName(QStringLiteral("market-client"));
    QCoreApplication::setOrganizationName(QStringLiteral("market-client"));
    QCoreApplication::setApplicationVersion(app_config::version());

    // Read before the application object, which connects to the window system: --help, --version and a
    // wrong option work without a display.
    const CommandLine commandLine = parseCommandLine(argumentsOf(argc, argv));
    if (commandLine.exitStatus) {
        std::fputs(qPrintable(commandLine.message), *commandLine.exitStatus == 0 ? stdout : stderr);
        return *commandLine.exitStatus;
    }
    app_config::setAddresses(commandLine.addresses);

    // The payment pages' web engine shares the application's OpenGL context, which Qt makes only when
    // asked before the application object exists. The engine itself loads with the first payment page.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    // The desktop entry's name: the Wayland application id, and what notifications name as their sender.
    QGuiApplication::setDesktopFileName(QStringLiteral(MARKET_APP_ID));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    SingleInstance instance;
    switch (instance.claim(MyPrefs::storagePath(), app.arguments())) {
    case SingleInstance::Claim::First: break;
    case SingleInstance::Claim::HandedOver:
        diag(QStringLiteral("The app already runs for these preferences; its window was brought to the front."));
        return 0;
    case SingleInstance::Claim::NoAnswer:
        if (instance.problem().isEmpty())
            std::fprintf(stderr, "market-client: another run holds %s and does not answer.\n",
                         qPrintable(MyPrefs::storagePath()));
        else
            std::fprintf(stderr, "market-client: another run holds %s and did not take this launch: %s.\n",
                         qPrintable(MyPrefs::storagePath()), qPrintable(instance.problem()));
        return 1;
    case SingleInstance::Claim::Refused:
        std::fprintf(stderr,
                     "market-client: another run holds %s, but this launch cannot reach it safely: %s. Nothing "
                     "was sent and no window was brought to the front. Remove what is not yours there (or set "
                     "XDG_RUNTIME_DIR to a folder of your own, mode 0700), then switch to the running window or "
                     "launch again.\n",
                     qPrintable(MyPrefs::storagePath()), qPrintable(instance.problem()));
        return 1;
    }

    // A later launch on the same store ends at once; this run's window takes its place in front.
    QPointer<QQuickWindow> window;
    QObject::connect(&instance, &SingleInstance::launched, &app, [&window](const QStringList &arguments) {
        diag(QStringLiteral("Another launch came to this window: ") + arguments.join(QLatin1Char(' ')));
        if (window)
            bringToFront(window);
    });

    QQmlEngine engine;
    window = shell::loadRoot(engine);
    if (!window)
        return 1;
    // Push messaging set-up follows the first frame, off its path.
    shell::runPushSetUpAfterFirstFrame(window);
    // So does the socket later launches come through: the lock already keeps them from starting a second
    // run, and one that comes meanwhile waits for the socket.
    QObject::connect(window, &QQuickWindow::frameSwapped, &instance, &SingleInstance::listen,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));

    if (!commandLine.screenshot.isEmpty()) {
        QTimer::singleShot(commandLine.screenshotDelayMs, &app, [&window, file = commandLine.screenshot] {
            const bool saved = window && window->grabWindow().save(file);
            QCoreApplication::exit(saved ? 0 : 2);
        });
    }
    return app.exec();
}
