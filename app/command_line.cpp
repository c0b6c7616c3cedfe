/*
 * Turns the raw argument list into a CommandLine that either ends the run, with a status and a
 * text, or carries the addresses and screenshot settings to go on with. The parser learns the
 * app's options and Qt's, then the checks run in a fixed order: parse errors, help, version, stray
 * arguments, the delay, and last the addresses. The first one that ends the run returns at once
 * through endWith, so a caller has to look at exitStatus before it uses the other fields.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {
// The options QGuiApplication takes out of the command line itself: known here so that they are no
// errors, hidden from --help since they are Qt's.
QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "display", "name", "qmljsdebugger"}) {
        // Naming a value makes the parser take the next argument along: in "-platform offscreen"
        // the word offscreen would otherwise be left as a positional argument and end the run with
        // status 1.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options << option;
    }
    // A bare switch: declared with a value like the options above, it would swallow the argument
    // after it.
    QCommandLineOption reverse(QStringLiteral("reverse"));
    reverse.setFlags(QCommandLineOption::HiddenFromHelp);
    options << reverse;
    return options;
}

// The addresses and screenshot fields keep their defaults. Even status 0 ends the run, since what
// counts is that exitStatus holds a value.
CommandLine endWith(int status, const QString &message)
{
    CommandLine result;
    result.exitStatus = status;
    result.message = message;
    return result;
}
}  // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    // Only the file name goes into the messages: "/opt/bin/client" gives "client".
    const QString program =
        arguments.isEmpty() ? QCoreApplication::applicationName() : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    // Qt's own options are written with one dash (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Member client of the marketplace."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    const QCommandLineOption server(
        QStringLiteral("server"),
        QStringLiteral("Server root, e.g. http://127.0.0.1:8765. Sets the REST base URL to ROOT/api/v1 and, "
                       "unless given on their own, the chat server URL (ROOT) and the web payment base URL "
                       "(ROOT/web/api/v1/)."),
        QStringLiteral("ROOT"));
    const QCommandLineOption baseUrl(QStringLiteral("base-url"),
                                     QStringLiteral("REST base URL (overrides the one derived from --server)."),
                                     QStringLiteral("URL"));
    const QCommandLineOption chatUrl(QStringLiteral("chat-url"), QStringLiteral("Socket.IO chat server URL."),
                                     QStringLiteral("URL"));
    const QCommandLineOption paymentUrl(QStringLiteral("payment-url"),
                                        QStringLiteral("Web payment base URL (ends in /)."), QStringLiteral("URL"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Write a PNG of the window to FILE once the screen has settled, then quit."),
        QStringLiteral("FILE"));
    // No default value is set on the option. The 1500 comes from the initializer of
    // screenshotDelayMs, so this text has to change together with it.
    const QCommandLineOption delay(QStringLiteral("screenshot-delay"),
                                   QStringLiteral("Milliseconds to wait before the screenshot (default 1500)."),
                                   QStringLiteral("MS"));
    parser.addOptions({help, version, server, baseUrl, chatUrl, paymentUrl, screenshot, delay});
    parser.addOptions(qtOptions());

    const QString tryHelp = QStringLiteral("\nTry '%1 --help' for more information.\n").arg(program);
    // parse() only records an error, where process() would print it and exit by itself. As this
    // comes first, an unknown option next to --help still gives the error and status 1.
    if (!parser.parse(arguments))
        return endWith(1, program + QStringLiteral(": ") + parser.errorText() + tryHelp);
    if (parser.isSet(help)) {
        // Without an application object the parser does not know the program's name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), program);
        return endWith(0, text);
    }
    if (parser.isSet(version))
        return endWith(0, QCoreApplication::applicationName() + QLatin1Char(' ') +
                              QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    if (!parser.positionalArguments().isEmpty())
        return endWith(1, program + QStringLiteral(": unexpected argument '") + parser.positionalArguments().first() +
                              QStringLiteral("'.") + tryHelp);

    CommandLine result;
    if (parser.isSet(delay)) {
        bool number = false;
        // toInt returns 0 for text that is no number or does not fit an int, so the flag is what
        // tells "abc" from a valid "0".
        result.screenshotDelayMs = parser.value(delay).toInt(&number);
        if (!number || result.screenshotDelayMs < 0)
            return endWith(1, program + QStringLiteral(": --screenshot-delay takes milliseconds, not '") +
                                  parser.value(delay) + QStringLiteral("'.") + tryHelp);
    }
    result.screenshot = parser.value(screenshot);

    // From general to particular: --server replaces the whole set, so it has to come before the
    // single addresses. With --server A --base-url B, the base URL is B and the rest stays as
    // derived from A.
    result.addresses = app_config::addresses();
    if (parser.isSet(server))
        result.addresses = app_config::forServerRoot(parser.value(server));
    if (parser.isSet(baseUrl))
        result.addresses.baseUrl = parser.value(baseUrl);
    if (parser.isSet(chatUrl))
        result.addresses.chatServerUrl = parser.value(chatUrl);
    if (parser.isSet(paymentUrl))
        result.addresses.webPaymentBaseUrl = parser.value(paymentUrl);
    return result;
}
