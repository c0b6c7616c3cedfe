/*
 * Decodes one conversation's messages into MessageDetailModel by way of core::decodeBody.
 */
#include "model/message_detail_model.h"

namespace message_detail_model {

core::Decoded<MessageDetailModel> messageDetailModelFromJson(std::string_view body)
{
    return core::decodeBody<MessageDetailModel>(body);
}

}  // namespace message_detail_model
