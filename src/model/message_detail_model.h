/*
 * Types one conversation's answer: the response envelope, the ids of its members and its list of
 * messages. Each record passes its JSON keys and members to a visitor from its fields template.
 * Message is also the record that delete_message_model returns, so it must suit both answers.
 */
#pragma once

// Records of one conversation's messages.

#include "core/fields.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace message_detail_model {

struct Message {
    std::optional<std::int64_t> id;
    core::Any conversation_id;
    std::optional<std::string> message;
    // Takes any value, while members_id below holds integers; convert before comparing an author
    // with a member.
    core::Any created_by;
    std::optional<core::DateTime> created_at;
    std::optional<core::DateTime> updated_at;
    core::Any is_deleted;
    core::Any deleted_users;
    core::Any invoice_inquiry_data_id;
    core::Any created_invoice_id;
    core::Any formatted_date;
    // A list of texts beside deleted_users, which takes any value; the two are separate keys and
    // nothing here keeps them equal.
    std::optional<std::vector<std::string>> deleted_users_array;
    // The one member wrapped in core::Checked, neither a std::optional nor a core::Any, so it
    // cannot be tested like its neighbours.
    core::Checked<std::string> view_invoice_link;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("conversation_id", conversation_id);
        f("message", message);
        f("created_by", created_by);
        f("created_at", created_at);
        f("updated_at", updated_at);
        f("is_deleted", is_deleted);
        f("deleted_users", deleted_users);
        f("invoice_inquiry_data_id", invoice_inquiry_data_id);
        f("created_invoice_id", created_invoice_id);
        f("formatted_date", formatted_date);
        f("deleted_users_array", deleted_users_array);
        f("view_invoice_link", view_invoice_link);
    }
};

struct MessageDetailModel : model::ResponseEnvelope {
    std::optional<std::vector<std::int64_t>> members_id;
    std::optional<std::vector<Message>> messages;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("members_id", members_id);
        f("messages", messages);
    }
};

core::Decoded<MessageDetailModel> messageDetailModelFromJson(std::string_view body);
using core::toJson;

}  // namespace message_detail_model
