#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>
#include <vector>

#include "messaging/conversation_list_model.h"
#include "messaging/thread_message.h"
#include "model/member_model.h"
#include "model/message_detail_model.h"

// From decoded records to the display rows of the chat screens.
namespace messaging {

std::vector<ConversationRow> conversationRows(const member_model::MemberModel &model);
ThreadMessage threadMessage(const message_detail_model::Message &message);
std::vector<ThreadMessage> threadMessages(const message_detail_model::MessageDetailModel &model);
// The conversation's members as the receivers of a live event.
QJsonArray receivers(const message_detail_model::MessageDetailModel &model);
// The 200 answer of a send or an inquiry post: a JSON object carrying the created `message` as an
// object (and, where given, `receiversKey` as an array). Anything else did not decode: the call failed.
std::optional<QJsonObject> postAnswer(const QByteArray &body, QLatin1String receiversKey = {});

}  // namespace messaging
