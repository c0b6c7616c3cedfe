#pragma once
#include <QString>

#include "messaging/bubble_kind.h"

// How a message of a thread is drawn. Pure functions. (What the "Basic Information" form accepts is
// core/basic_information.h: invoice creation checks its customer by the same rules.)
namespace messaging {

// The message plain text of an HTML body (markup dropped, once-escaped markup too, trimmed).
QString plainText(const QString &html);

// The body a provider sends to ask a customer for their basic information in this conversation.
QString inquiryButtonHtml(const QString &conversationId);

// `plain` is the message's plain text, `requestPlain` the plain text of this conversation's
// inquiry button. An answer wins over a request.
BubbleKind classifyBubble(const QString &plain, const QString &requestPlain);

}  // namespace messaging
