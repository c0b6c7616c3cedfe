/*
 * Types the conversation list: MemberModel is the response envelope plus the conversations, and
 * each Conversation may hold its members. The fields templates hand every JSON key and its member
 * to a visitor; for the two enum members they also hand over a table that pairs JSON texts with
 * enumerators. The user-type enum and its table come from model, while the subscription pair is
 * declared here.
 */
#pragma once

// Records of the conversation list.

#include "core/fields.h"
#include "model/response_envelope.h"
#include "model/user_type.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace member_model {

using model::UserType;
using model::userTypeValues;

// The enumerators carry no JSON text themselves, so a new one also needs an entry in
// subscriptionValues.
enum class Subscription { DIAMOND, EMPTY, GOLD };
// Pairs each JSON text with its enumerator, for example "Gold" with Subscription::GOLD. Being
// inline, the table is one object shared by all source files that include this header.
inline const core::EnumValues<Subscription> subscriptionValues{
    {"Diamond", Subscription::DIAMOND}, {"", Subscription::EMPTY}, {"Gold", Subscription::GOLD}};

struct Member {
    std::optional<std::int64_t> user_id;
    // Belongs to this one member; Conversation has a seen of its own, and nothing here keeps the
    // two in step.
    std::optional<std::int64_t> seen;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> image;
    std::optional<std::string> address;
    std::optional<UserType> user_type;
    std::optional<Subscription> subscription;

    template <class F>
    void fields(F &f)
    {
        f("user_id", user_id);
        f("seen", seen);
        f("name", name);
        f("email", email);
        f("image", image);
        f("address", address);
        // An enum member needs its table as the third argument, and the table must be the one for
        // that enum.
        f("user_type", user_type, userTypeValues);
        f("subscription", subscription, subscriptionValues);
    }
};

struct Conversation {
    // An integer, while message_detail_model::Message takes any value for conversation_id;
    // matching a message to its conversation has to allow for that.
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> created_by;
    std::optional<std::int64_t> property_id;
    std::optional<std::int64_t> service_id;
    std::optional<std::int64_t> agent_id;
    std::optional<core::DateTime> created_at;
    std::optional<core::DateTime> updated_at;
    std::optional<std::string> last_message;
    std::optional<std::string> title;
    std::optional<std::string> sub_title;
    std::optional<std::string> formatted_last_message_date;
    std::optional<std::int64_t> seen;
    std::optional<std::string> conversation_image;
    std::optional<std::string> conversation_image_full_url;
    // Unset and empty are different states, so check the optional before looping over the members.
    std::optional<std::vector<Member>> members;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("created_by", created_by);
        f("property_id", property_id);
        f("service_id", service_id);
        f("agent_id", agent_id);
        f("created_at", created_at);
        f("updated_at", updated_at);
        f("last_message", last_message);
        f("title", title);
        f("sub_title", sub_title);
        f("formatted_last_message_date", formatted_last_message_date);
        f("seen", seen);
        f("conversation_image", conversation_image);
        f("conversation_image_full_url", conversation_image_full_url);
        f("members", members);
    }
};

struct MemberModel : model::ResponseEnvelope {
    std::optional<std::vector<Conversation>> conversations;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("conversations", conversations);
    }
};

core::Decoded<MemberModel> memberModelFromJson(std::string_view body);
using core::toJson;

}  // namespace member_model
