// One run of the application as far as its stored preferences go, for tests that need several runs
// against one secret service: opens the store in FOLDER, prints the bearer token it starts with once the
// store knows it, applies the actions in order and quits through the event loop, as the application does.
//   prefs_run FOLDER [set-token=TEXT | clear-all]...
#include "platform/my_prefs.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: prefs_run FOLDER [set-token=TEXT | clear-all]...\n", stderr);
        return 2;
    }
    MyPrefs::useStorageDirectory(args.at(1));
    MyPrefs::open();
    int status = 0;
    // The token read as the app's root reads it, without waiting in a local event loop.
    MyPrefs::whenTokenRead(nullptr, [&] {
        // Framed, so that an empty token is told apart from no answer.
        std::printf("token=[%s]\n", qUtf8Printable(MyPrefs::getToken()));
        std::fflush(stdout);
        const QString setToken = QStringLiteral("set-token=");
        for (const QString &action : args.mid(2)) {
            if (action.startsWith(setToken)) {
                MyPrefs::setToken(action.mid(setToken.size()));
            } else if (action == QLatin1String("clear-all")) {
                MyPrefs::clearAll();
            } else {
                std::fprintf(stderr, "prefs_run: unknown action %s\n", qUtf8Printable(action));
                status = 2;
                break;
            }
        }
        QTimer::singleShot(0, &app, [&] { QCoreApplication::exit(status); });
    });
    return app.exec();
}
