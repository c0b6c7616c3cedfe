/*
 * Types the sign-in answer: LoginRes is the response envelope plus an optional User, which in turn
 * may hold a list of MicrositeVisit records. Each record's fields template passes its JSON keys
 * and members to a visitor, and two of those calls also give a core::Write mode. Many of the
 * user's members are core::Any, so their kind is settled by whoever reads them and not by this
 * declaration.
 */
#pragma once

// Records of the sign-in answer.

#include "core/fields.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace login_model {

struct MicrositeVisit {
    core::Any id;
    core::Any user_id;
    core::Any ip;
    std::optional<core::DateTime> date_visit;
    std::optional<core::DateTime> date_created;
    std::optional<core::DateTime> date_updated;
    core::Any is_deleted;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("user_id", user_id);
        f("ip", ip);
        // The only date here with a write mode; date_created and date_updated are passed without
        // one, so the three are not handled alike. Dropping the argument would give this date the
        // default treatment as well.
        f("date_visit", date_visit, core::Write::dateOnly);
        f("date_created", date_created);
        f("date_updated", date_updated);
        f("is_deleted", is_deleted);
    }
};

// A new key needs two edits, the member and its line in fields. A member left out of fields still
// compiles, but no visitor ever reaches it.
struct User {
    std::optional<std::int64_t> id;
    std::optional<std::string> first_name;
    std::optional<std::string> last_name;
    std::optional<std::string> name;
    std::optional<std::string> email;
    core::Any email_verified_at;
    // Takes any value, while mobile_token further down is text; the two cannot be read in the same
    // way.
    core::Any api_token;
    core::Any sp_service_category;
    core::Any description;
    core::Any address;
    core::Any lat;
    core::Any lng;
    core::Any i_am_owner;
    core::Any business_permit_no;
    core::Any vat_no;
    std::optional<core::DateTime> created_at;
    std::optional<core::DateTime> updated_at;
    core::Any agent_type;
    core::Any agency_name;
    core::Any status;
    // Left open here, whereas member_model types the same key as the UserType enum; a comparison
    // between the two needs a conversion first.
    core::Any user_type;
    core::Any verified;
    core::Any subscription;
    core::Any allowed_property_upload;
    core::Any additional_property_upload;
    core::Any account_number;
    core::Any kolvane_credit;
    core::Any is_deleted;
    core::Any is_suspended;
    core::Any is_featured;
    core::Any is_permanent_deleted;
    core::Any is_deactivate;
    core::Any google_id;
    core::Any facebook_id;
    core::Any twitter_id;
    std::optional<std::string> image;
    core::Any oauth_type;
    std::optional<std::string> mobile_token;
    core::Any is_ip_user;
    core::Any accountd;
    std::optional<std::string> account_number_with_space;
    core::Any remaining_property;
    core::Any uploaded_property;
    core::Any most_visit;
    // The elements stay raw nlohmann::json, so their keys are unchecked by any record and each
    // reader must test for what it needs. The type arrives through an included header, as this one
    // does not include the library itself.
    std::optional<std::vector<nlohmann::json>> property;
    std::optional<std::vector<MicrositeVisit>> microsite_visit;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("first_name", first_name);
        f("last_name", last_name);
        f("name", name);
        f("email", email);
        f("email_verified_at", email_verified_at);
        f("api_token", api_token);
        f("sp_service_category", sp_service_category);
        f("description", description);
        f("address", address);
        f("lat", lat);
        f("lng", lng);
        f("i_am_owner", i_am_owner);
        f("business_permit_no", business_permit_no);
        f("vat_no", vat_no);
        f("created_at", created_at);
        f("updated_at", updated_at);
        f("agent_type", agent_type);
        f("agency_name", agency_name);
        f("status", status);
        f("user_type", user_type);
        f("verified", verified);
        f("subscription", subscription);
        f("allowed_property_upload", allowed_property_upload);
        f("additional_property_upload", additional_property_upload);
        f("account_number", account_number);
        f("kolvane_credit", kolvane_credit);
        f("is_deleted", is_deleted);
        f("is_suspended", is_suspended);
        f("is_featured", is_featured);
        f("is_permanent_deleted", is_permanent_deleted);
        f("is_deactivate", is_deactivate);
        f("google_id", google_id);
        f("facebook_id", facebook_id);
        f("twitter_id", twitter_id);
        // The one key of the user with core::Write::skip. Do not count on a user that is written
        // out and decoded again to keep its image; without the mode it would be treated like the
        // other text members.
        f("image", image, core::Write::skip);
        f("oauth_type", oauth_type);
        f("mobile_token", mobile_token);
        f("is_ip_user", is_ip_user);
        f("accountd", accountd);
        f("account_number_with_space", account_number_with_space);
        f("remaining_property", remaining_property);
        f("uploaded_property", uploaded_property);
        f("most_visit", most_visit);
        f("property", property);
        f("microsite_visit", microsite_visit);
    }
};

struct LoginRes : model::ResponseEnvelope {
    // Test this before use: reading through an unset optional is undefined behaviour, and the
    // envelope can exist without a user.
    std::optional<User> user;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("user", user);
    }
};

core::Decoded<LoginRes> loginResFromJson(std::string_view body);
using core::toJson;

}  // namespace login_model
