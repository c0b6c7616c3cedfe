/*
 * Maps the profile answer to JSON keys: the envelope plus one flat profile record. Apart from the
 * creation time, the profile's members are optional texts or integers, so a value of another JSON
 * kind does not match the declared type. Because the profile page and the wallet share the record,
 * a changed key or type affects both.
 */
#pragma once

// Records of the profile answer, shared by the profile page and the wallet.

#include "core/fields.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile_model {

struct Profile {
    std::optional<std::int64_t> id;
    std::optional<std::string> first_name;
    std::optional<std::string> last_name;
    std::optional<std::string> full_name;
    std::optional<std::string> email;
    std::optional<std::string> user_type;
    std::optional<std::string> agency_name;
    std::optional<std::string> address;
    std::optional<std::string> image;
    std::optional<std::string> phone;
    // Held as text, so convert it before arithmetic; joining "10" and "5" as strings gives "105",
    // not 15.
    std::optional<std::string> available_balance;
    std::optional<std::string> website_link;
    std::optional<std::string> fb;
    std::optional<std::string> ig;
    // The JSON key has this same spelling. Changing the string in fields would look for a
    // different key, while renaming just the member would not.
    std::optional<std::string> twiter;
    std::optional<std::string> yt;
    // The coordinates are texts here, whereas Property in property_details_model lets them take
    // any value.
    std::optional<std::string> lat;
    std::optional<std::string> lng;
    // An integer and not a bool, so an empty optional is distinct from a stored 0.
    std::optional<std::int64_t> i_am_owner;
    std::optional<std::string> business_permit_no;
    std::optional<std::int64_t> total_property;
    std::optional<std::int64_t> total_service;
    std::optional<std::string> mobile_token;
    std::optional<std::string> accountd;
    std::optional<std::string> account_number;
    // Filled from its own key and not derived from account_number; changing one leaves the other
    // as it was.
    std::optional<std::string> account_number_with_space;
    std::optional<core::DateTime> created_at;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("first_name", first_name);
        f("last_name", last_name);
        f("full_name", full_name);
        f("email", email);
        f("user_type", user_type);
        f("agency_name", agency_name);
        f("address", address);
        f("image", image);
        f("phone", phone);
        f("available_balance", available_balance);
        f("website_link", website_link);
        f("fb", fb);
        f("ig", ig);
        f("twiter", twiter);
        f("yt", yt);
        f("lat", lat);
        f("lng", lng);
        f("i_am_owner", i_am_owner);
        f("business_permit_no", business_permit_no);
        f("total_property", total_property);
        f("total_service", total_service);
        f("mobile_token", mobile_token);
        f("accountd", accountd);
        f("account_number", account_number);
        f("account_number_with_space", account_number_with_space);
        f("created_at", created_at);
    }
};

struct ProfileModel : model::ResponseEnvelope {
    // Testing this optional says whether a profile is present, but each member inside still needs
    // its own test.
    std::optional<Profile> profile;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("profile", profile);
    }
};

core::Decoded<ProfileModel> profileModelFromJson(std::string_view body);
using core::toJson;

}  // namespace profile_model
