#pragma once
#include <QCoreApplication>
#include <QString>

// The texts the chat view-models work out; a view's own labels stay in that view.
namespace messaging::texts {
inline QString noRecents()
{
    return QCoreApplication::translate("messaging", "No Recents");
}
inline QString messageDeleted()
{
    return QCoreApplication::translate("messaging", "This message was deleted");
}
inline QString copied()
{
    return QCoreApplication::translate("messaging", "Copied");
}
inline QString removeForYou()
{
    return QCoreApplication::translate("messaging", "Remove for you");
}
inline QString removeForEveryone()
{
    return QCoreApplication::translate("messaging", "Remove for everyone");
}
// Our own texts for the outcomes the member must not miss (a lost message, a lost form).
inline QString notSent()
{
    return QCoreApplication::translate("messaging", "Not sent");
}
// A post that went out and got no answer: it may be in the thread already.
inline QString maybeSentMark()
{
    return QCoreApplication::translate("messaging", "May have been sent");
}
inline QString maybeSent()
{
    return QCoreApplication::translate(
        "messaging",
        "No answer came: your message may have gone through. Check the thread after its next load before you "
        "resend it.");
}
inline QString inquiryNotSent()
{
    return QCoreApplication::translate("messaging", "Your information was not sent. Please try again.");
}
inline QString inquiryMaybeSent()
{
    return QCoreApplication::translate(
        "messaging",
        "No answer came: your information may have gone through. Check the thread after its next load before "
        "you send it again.");
}
}  // namespace messaging::texts
