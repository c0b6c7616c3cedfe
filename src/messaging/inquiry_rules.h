#pragma once
#include <QString>

// How a message of a thread is drawn and what the "Basic Information" form accepts. Pure functions.
namespace messaging {

enum class BubbleKind { Ordinary, InquiryRequest, InquiryAnswer };

// The message plain text of an HTML body (markup dropped, once-escaped markup too, trimmed).
QString plainText(const QString &html);

// The body a provider sends to ask a customer for their basic information in this conversation.
QString inquiryButtonHtml(const QString &conversationId);

// `plain` is the message's plain text, `requestPlain` the plain text of this conversation's
// inquiry button. An answer wins over a request.
BubbleKind classifyBubble(const QString &plain, const QString &requestPlain);

bool isValidInquiryEmail(const QString &email);

// The message under each input of the form; empty where the input passes.
struct BasicInformationErrors {
    QString name, email, phone, address;
    bool ok() const { return name.isEmpty() && email.isEmpty() && phone.isEmpty() && address.isEmpty(); }
};
BasicInformationErrors checkBasicInformation(const QString &name, const QString &email, const QString &phone,
                                             const QString &address);

}  // namespace messaging
