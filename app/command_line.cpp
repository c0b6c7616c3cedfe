#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "platform/app_config.h"

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Member client of the marketplace."));
    parser.addHelpOption();
    parser.addVersionOption();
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
    const QCommandLineOption delay(QStringLiteral("screenshot-delay"),
                                   QStringLiteral("Milliseconds to wait before the screenshot (default 1500)."),
                                   QStringLiteral("MS"));
    parser.addOptions({server, baseUrl, chatUrl, paymentUrl, screenshot, delay});
    parser.process(arguments);

    app_config::Addresses addresses = app_config::addresses();
    if (parser.isSet(server))
        addresses = app_config::forServerRoot(parser.value(server));
    if (parser.isSet(baseUrl))
        addresses.baseUrl = parser.value(baseUrl);
    if (parser.isSet(chatUrl))
        addresses.chatServerUrl = parser.value(chatUrl);
    if (parser.isSet(paymentUrl))
        addresses.webPaymentBaseUrl = parser.value(paymentUrl);
    app_config::setAddresses(addresses);

    CommandLine result;
    result.screenshot = parser.value(screenshot);
    if (parser.isSet(delay))
        result.screenshotDelayMs = parser.value(delay).toInt();
    return result;
}
