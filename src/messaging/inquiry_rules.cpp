/*
 * Builds the inquiry button's HTML and sorts a message into answer, request or ordinary by its
 * plain text alone.
 */
#include "messaging/inquiry_rules.h"

namespace messaging {

QString inquiryButtonHtml(const QString &conversationId)
{
    return QStringLiteral("<button class=\"btn btn-primary\" onclick=\"getInfoInqueryModal(") + conversationId +
           QStringLiteral(")\">We need your basic information.<br>Click here to fill it</button>");
}

BubbleKind classifyBubble(const QString &plain, const QString &requestPlain)
{
    // Both words must occur, in this case but anywhere: "Name: Ann Email: none" matches, "name and
    // email" does not.
    if (plain.contains(QLatin1String("Name")) && plain.contains(QLatin1String("Email")))
        return BubbleKind::InquiryAnswer;
    if (plain == requestPlain)
        return BubbleKind::InquiryRequest;
    return BubbleKind::Ordinary;
}

}  // namespace messaging
