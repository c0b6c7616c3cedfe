#pragma once
#include <QString>

// The texts the chat view-models work out; a view's own labels stay in that view.
namespace messaging::texts {
inline const QString noRecents = QStringLiteral("No Recents");
inline const QString messageDeleted = QStringLiteral("This message was deleted");
inline const QString copied = QStringLiteral("Copied");
inline const QString removeForYou = QStringLiteral("Remove for you");
inline const QString removeForEveryone = QStringLiteral("Remove for everyone");
// Our own texts for the outcomes the member must not miss (a lost message, a lost form).
inline const QString notSent = QStringLiteral("Not sent");
// A post that went out and got no answer: it may be in the thread already.
inline const QString maybeSentMark = QStringLiteral("May have been sent");
inline const QString maybeSent = QStringLiteral(
    "No answer came: your message may have gone through. Check the thread after its next load before you "
    "resend it.");
inline const QString inquiryNotSent = QStringLiteral("Your information was not sent. Please try again.");
inline const QString inquiryMaybeSent = QStringLiteral(
    "No answer came: your information may have gone through. Check the thread after its next load before "
    "you send it again.");
}  // namespace messaging::texts
