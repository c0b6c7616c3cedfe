#pragma once
#include <QString>

// What the member reads on a message's notification besides the message.
namespace notifications::texts {
inline const QString reply = QStringLiteral("Reply");
// The reply field reads as the thread's input does.
inline const QString replyPlaceholder = QStringLiteral("Type a message!");
inline const QString replySubmit = QStringLiteral("Send");
}  // namespace notifications::texts
