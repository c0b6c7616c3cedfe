#pragma once
// What a benchmark's run of the app's root holds open at one moment: pages on its stack and the chat
// connections the demo server keeps for it.
#include <QHash>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include "demo_server.h"
#include "item_search.h"

// Pages on the root's stack, or -1 when it has none.
inline int pagesOnStack(QQuickWindow *window)
{
    QQuickItem *stack = driver::findItemOfClass(window->contentItem(), "QQuickStackView");
    return stack ? stack->property("depth").toInt() : -1;
}

// Chat connections the server saw open and not yet closed. With `memberId`, only those that announced
// themselves as that member: the app's own, when another member's client uses the same server.
inline int openChatConnections(test_support::DemoServer &server, const QString &memberId = {})
{
    QHash<QString, bool> open;  // socket -> counted
    for (const QJsonObject &record : server.chatRecords()) {
        const QString type = record.value(QStringLiteral("type")).toString();
        const QString socket = record.value(QStringLiteral("socket")).toString();
        if (type == QLatin1String("connection"))
            open.insert(socket, memberId.isEmpty());
        else if (type == QLatin1String("set-userid") && open.contains(socket) && !memberId.isEmpty())
            open[socket] = record.value(QStringLiteral("userId")).toVariant().toString() == memberId;
        else if (type == QLatin1String("disconnect"))
            open.remove(socket);
    }
    int count = 0;
    for (const bool counted : std::as_const(open))
        count += counted;
    return count;
}
