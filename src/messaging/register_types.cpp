/*
 * Makes the chat types and texts known to QML and the chat screens known to the navigator. The QML
 * part runs once per process behind a static flag, while the screen part runs on each call. It has
 * to run before QML that imports the module is loaded.
 */
#include "messaging/register_types.h"

#include <QJSEngine>
#include <QQmlEngine>

#include "messaging/messaging_texts.h"

#include "messaging/chat_screen_state.h"
#include "messaging/conversation_list_model.h"
#include "messaging/emoji_panel_model.h"
#include "messaging/send_message_state.h"
#include "messaging/thread_model.h"
#include "ui/navigator.h"

namespace messaging {

void registerTypes(QQmlEngine &engine)
{
    // QML type registration is process-wide, so no particular engine is needed.
    Q_UNUSED(engine);
    static bool done = false;
    if (!done) {
        done = true;
        const char *uri = "Market.Messaging";
        qmlRegisterType<ChatScreenState>(uri, 1, 0, "ChatScreenState");
        qmlRegisterType<SendMessageState>(uri, 1, 0, "SendMessageState");
        // QML can name this type and use instances handed to it, but creating one there fails with
        // the given message.
        qmlRegisterUncreatableType<ThreadModel>(uri, 1, 0, "ThreadModel", QStringLiteral("made by a thread"));
        qmlRegisterUncreatableType<ConversationListModel>(uri, 1, 0, "ConversationListModel",
                                                          QStringLiteral("made by the chat tab"));
        // Qt runs this callback when an engine first uses the singleton. The texts are copied into
        // a plain object then, so a later change to them would not reach bindings.
        qmlRegisterSingletonType(uri, 1, 0, "ChatTexts", [](QQmlEngine *, QJSEngine *js) -> QJSValue {
            QJSValue t = js->newObject();
            const std::pair<const char *, QString> entries[] = {
                {"chatTitle", texts::chatTitle}, {"searchHint", texts::searchHint}, {"recent", texts::recent},
                {"messages", texts::messages}, {"typeMessage", texts::typeMessage}, {"noRecents", texts::noRecents},
                {"copy", texts::copy}, {"del", texts::del}, {"copied", texts::copied},
                {"sendInquery", texts::sendInquery}, {"clickHere", texts::clickHere},
                {"createInvoice", texts::createInvoice}, {"basicInformation", texts::basicInformation},
                {"name", texts::name}, {"email", texts::email}, {"phone", texts::phone}, {"address", texts::address},
                {"submit", texts::submit}, {"invoice", texts::invoice}, {"notSent", texts::notSent},
                {"resend", texts::resend}};
            // Each key becomes a property name; QML reading a name that is not in the table gets
            // undefined.
            for (const auto &[key, value] : entries)
                t.setProperty(QString::fromLatin1(key), value);
            return t;
        });
        qmlRegisterType<EmojiPanelModel>(uri, 1, 0, "EmojiPanelModel");
    }
    auto *navigator = ui::Navigator::instance();
    navigator->registerScreen(QStringLiteral("ChatScreen"), QUrl(QStringLiteral("qrc:/qml/messaging/ChatScreen.qml")));
    navigator->registerScreen(QStringLiteral("SendMessage"), QUrl(QStringLiteral("qrc:/qml/messaging/SendMessage.qml")));
    // A screen already registered under this name is kept; the placeholder only fills a gap, so a
    // registration meant to win must come first or replace it later.
    if (navigator->urlFor(QStringLiteral("InvoicePlaceholder")).isEmpty())
        navigator->registerScreen(QStringLiteral("InvoicePlaceholder"),
                                  QUrl(QStringLiteral("qrc:/qml/messaging/InvoicePlaceholder.qml")));
}

}  // namespace messaging
