// The review program: the app's root against a (demo) server, brought to a named screen by pressing
// what a member presses, then optionally written to a PNG. Sample members sign in here, so it keeps
// its own throw-away preference store and never touches a member's.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSize>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "platform/app_config.h"
#include "platform/my_prefs.h"
#include "review_screens.h"
#include "shell/root.h"
#include "ui/appearance.h"
#include "ui/language.h"

namespace {
QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("market-review"));

    // Read before the application object, which connects to the window system: --help, --list and a
    // wrong option work without a display.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the member client at a named screen for reviews."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Server root (the demo server)."),
                                    QStringLiteral("ROOT"));
    const QCommandLineOption screen(QStringLiteral("screen"), QStringLiteral("The named screen to open."),
                                    QStringLiteral("NAME"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Print the screen names and quit."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a PNG of the window to FILE, then quit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption delay(
        QStringLiteral("screenshot-delay"),
        QStringLiteral("Milliseconds the screen settles before the screenshot (default 1500)."), QStringLiteral("MS"),
        QStringLiteral("1500"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("The window's size, WIDTHxHEIGHT (default the app's 400x800)."),
                                  QStringLiteral("SIZE"));
    const QCommandLineOption theme(QStringLiteral("theme"),
                                   QStringLiteral("light or dark (default: the desktop's, as the app follows it)."),
                                   QStringLiteral("THEME"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral(
            "The app's language on the screen, en or fil (default en). The screen is opened in English, as its "
            "script names what it presses, then shown in the language, switched as a member switches it."),
        QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    parser.addOptions({help, server, screen, list, screenshot, delay, size, theme, language});
    // Qt's own options (-platform offscreen) are the application object's to take.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(argumentsOf(argc, argv));
    if (parser.isSet(help)) {
        // Without the application object Qt does not know the program's name.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                        QCoreApplication::applicationName())),
                   stdout);
        return 0;
    }
    if (parser.isSet(list)) {
        std::printf("%s\n", qPrintable(review::screenNames().join(u'\n')));
        return 0;
    }
    const QStringList sizeParts = parser.value(size).split(u'x');
    const QSize windowSize = sizeParts.size() == 2 ? QSize(sizeParts[0].toInt(), sizeParts[1].toInt()) : QSize();
    if (parser.isSet(size) && (windowSize.width() <= 0 || windowSize.height() <= 0)) {
        std::fprintf(stderr, "market-review: --size takes WIDTHxHEIGHT, say 320x640\n");
        return 1;
    }
    const QString themeName = parser.value(theme);
    if (parser.isSet(theme) && themeName != QLatin1String("light") && themeName != QLatin1String("dark")) {
        std::fprintf(stderr, "market-review: --theme takes light or dark\n");
        return 1;
    }

    // The payment pages' web engine shares the application's OpenGL context, which Qt makes only when
    // asked before the application object exists. The engine itself loads with the first payment page.
    const QString languageName = parser.value(language);
    if (languageName != QLatin1String("en") && languageName != QLatin1String("fil")) {
        std::fprintf(stderr, "market-review: --language takes en or fil\n");
        return 1;
    }
    const bool filipino = languageName == QLatin1String("fil");

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    parser.process(app);  // a wrong option ends here, with what is wrong; Qt's own are gone by now
    if (parser.isSet(server))
        app_config::setAddresses(app_config::forServerRoot(parser.value(server)));

    QTemporaryDir store;
    MyPrefs::useStorageDirectory(store.path());
    MyPrefs::useSecretStore(false);
    // The member's own choice, as the app's appearance setting makes it: it outranks the desktop's.
    if (parser.isSet(theme))
        ui::Appearance::instance()->setChoice(themeName == QLatin1String("dark") ? ui::Appearance::Dark
                                                                                 : ui::Appearance::Light);

    // The screen's script finds what it presses by the English names, whatever the desktop's language.
    ui::Language::instance()->setChoice(ui::Language::English);
    QQmlApplicationEngine engine;
    QQuickWindow *window = shell::loadRoot(engine);
    if (!window)
        return 1;
    if (windowSize.isValid())
        window->resize(windowSize);

    const QString name = parser.value(screen);
    const QString file = parser.value(screenshot);
    const int settleMs = parser.value(delay).toInt();
    // After the first frame, as a member's first tap would come.
    QTimer::singleShot(0, &app, [=] {
        const bool opened = name.isEmpty() || review::openScreen(window, name);
        if (!opened)
            std::fprintf(stderr, "review: could not open %s\n", qPrintable(name));
        if (filipino)
            ui::Language::instance()->setChoice(ui::Language::Filipino);
        if (file.isEmpty())
            return;
        QTimer::singleShot(settleMs, window, [=] {
            const bool saved = window->grabWindow().save(file);
            QCoreApplication::exit(opened && saved ? 0 : 2);
        });
    });
    return app.exec();
}
