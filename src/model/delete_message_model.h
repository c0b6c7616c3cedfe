#pragma once

// Records of the message-deletion answer.

#include "core/fields.h"
#include "model/message_detail_model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace delete_message_model {

struct DeleteModel {
    std::optional<std::int64_t> status;
    std::optional<std::string> msg;
    std::optional<std::string> description;
    std::optional<message_detail_model::Message> message;

    template <class F>
    void fields(F &f)
    {
        f("status", status);
        f("msg", msg);
        f("description", description);
        f("message", message);
    }
};

core::Decoded<DeleteModel> deleteModelFromJson(std::string_view body);
using core::toJson;

} // namespace delete_message_model
