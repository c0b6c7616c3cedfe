/*
 * Types the deletion answer as the common envelope plus one optional message, in the same record
 * that the conversation answer uses for its messages.
 */
#pragma once

// Records of the message-deletion answer.

#include "core/fields.h"
#include "model/message_detail_model.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace delete_message_model {

struct DeleteModel : model::ResponseEnvelope {
    // Shared with message_detail_model, so a key changed there changes this answer too.
    std::optional<message_detail_model::Message> message;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("message", message);
    }
};

core::Decoded<DeleteModel> deleteModelFromJson(std::string_view body);
using core::toJson;

}  // namespace delete_message_model
