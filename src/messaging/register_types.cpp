#include "messaging/register_types.h"

#include <QQmlEngine>

#include "messaging/chat_screen_state.h"
#include "messaging/conversation_list_model.h"
#include "messaging/emoji_panel_model.h"
#include "messaging/send_message_state.h"
#include "messaging/thread_model.h"
#include "ui/navigator.h"

namespace messaging {

void registerTypes(QQmlEngine &engine)
{
    Q_UNUSED(engine);
    static bool done = false;
    if (!done) {
        done = true;
        const char *uri = "Market.Messaging";
        qmlRegisterType<ChatScreenState>(uri, 1, 0, "ChatScreenState");
        qmlRegisterType<SendMessageState>(uri, 1, 0, "SendMessageState");
        qmlRegisterUncreatableType<ThreadModel>(uri, 1, 0, "ThreadModel", QStringLiteral("made by a thread"));
        qmlRegisterUncreatableType<ConversationListModel>(uri, 1, 0, "ConversationListModel",
                                                          QStringLiteral("made by the chat tab"));
        qmlRegisterUncreatableType<EmojiPanelModel>(uri, 1, 0, "EmojiPanelModel", QStringLiteral("made by a thread"));
    }
    auto *navigator = ui::Navigator::instance();
    navigator->registerScreen(QStringLiteral("ChatScreen"), QUrl(QStringLiteral("qrc:/qml/messaging/ChatScreen.qml")));
    navigator->registerScreen(QStringLiteral("SendMessage"), QUrl(QStringLiteral("qrc:/qml/messaging/SendMessage.qml")));
    if (navigator->urlFor(QStringLiteral("InvoicePlaceholder")).isEmpty())
        navigator->registerScreen(QStringLiteral("InvoicePlaceholder"),
                                  QUrl(QStringLiteral("qrc:/qml/messaging/InvoicePlaceholder.qml")));
}

}  // namespace messaging
