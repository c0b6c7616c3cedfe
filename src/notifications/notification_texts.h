#pragma once
#include <QCoreApplication>
#include <QString>

// What the member reads on a message's notification besides the message.
namespace notifications::texts {
inline QString reply()
{
    return QCoreApplication::translate("notifications", "Reply");
}
// The reply field reads as the thread's input does.
inline QString replyPlaceholder()
{
    return QCoreApplication::translate("notifications", "Type a message!");
}
inline QString replySubmit()
{
    return QCoreApplication::translate("notifications", "Send");
}
}  // namespace notifications::texts
