#include "messaging/inquiry_rules.h"

#include "messaging/messaging_texts.h"

namespace messaging {

QString inquiryButtonHtml(const QString &conversationId)
{
    return QStringLiteral("<button class=\"btn btn-primary\" onclick=\"getInfoInqueryModal(") + conversationId +
           QStringLiteral(")\">We need your basic information.<br>Click here to fill it</button>");
}

BubbleKind classifyBubble(const QString &plain, const QString &requestPlain)
{
    if (plain.contains(QLatin1String("Name")) && plain.contains(QLatin1String("Email")))
        return BubbleKind::InquiryAnswer;
    if (plain == requestPlain)
        return BubbleKind::InquiryRequest;
    return BubbleKind::Ordinary;
}

BasicInformationErrors checkBasicInformation(const QString &name, const QString &email, const QString &phone,
                                             const QString &address)
{
    BasicInformationErrors errors;
    if (name.isEmpty())
        errors.name = texts::nameEmpty;
    if (!isValidInquiryEmail(email))
        errors.email = texts::emailInvalid;
    if (phone.isEmpty())
        errors.phone = texts::phoneEmpty;
    if (address.isEmpty())
        errors.address = texts::addressEmpty;
    return errors;
}

}  // namespace messaging
