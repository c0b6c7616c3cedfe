#pragma once
#include <QString>

// Every text the member reads on the chat screens, kept in one place.
namespace messaging::texts {
inline const QString chatTitle = QStringLiteral("Chat");
inline const QString searchHint = QStringLiteral("Search People");
inline const QString recent = QStringLiteral("Recent");
inline const QString messages = QStringLiteral("Messages");
inline const QString typeMessage = QStringLiteral("Type a message!");
inline const QString noRecents = QStringLiteral("No Recents");
inline const QString messageDeleted = QStringLiteral("This message was deleted");
inline const QString copy = QStringLiteral("Copy");
inline const QString del = QStringLiteral("Delete");
inline const QString copied = QStringLiteral("Copied");
inline const QString removeForYou = QStringLiteral("Remove for you");
inline const QString removeForEveryone = QStringLiteral("Remove for everyone");
inline const QString sendInquery = QStringLiteral("Send Inquery");
inline const QString clickHere = QStringLiteral("Click Here");
inline const QString createInvoice = QStringLiteral("Create Invoice");
inline const QString basicInformation = QStringLiteral("Basic Information");
inline const QString name = QStringLiteral("Name");
inline const QString email = QStringLiteral("Email");
inline const QString phone = QStringLiteral("Phone");
inline const QString address = QStringLiteral("Address");
inline const QString submit = QStringLiteral("Submit");
inline const QString nameEmpty = QStringLiteral("your Name is empty");
inline const QString emailInvalid = QStringLiteral("your email is not valid");
inline const QString phoneEmpty = QStringLiteral("your Phone number is empty");
inline const QString addressEmpty = QStringLiteral("your address is empty");
inline const QString invoice = QStringLiteral("Invoice");
// Our own texts for the outcomes the member must not miss (a lost message, a lost form).
inline const QString notSent = QStringLiteral("Not sent");
inline const QString resend = QStringLiteral("Resend");
inline const QString inquiryNotSent = QStringLiteral("Your information was not sent. Please try again.");
inline const QString servicesProvider = QStringLiteral("Services Provider");
}  // namespace messaging::texts
