/*
 * Maps one property's details to JSON, with the property holding its poster, units, photos and
 * schedule. The top record lists its status and message keys itself and does not derive from
 * model::ResponseEnvelope, so changes to that envelope do not reach it. Decoding starts from
 * PropertyDetails, and each nested struct names its own keys in fields. Many members take any
 * value, which moves the work of settling their kind to the code that reads them.
 */
#pragma once

// Records of one property's details.

#include "core/fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace property_details_model {

// Distinct from property_model's AddedBy: names, email and address are free texts here, while
// there they are enums.
struct AddedBy {
    std::optional<std::int64_t> id;
    std::optional<std::string> first_name;
    std::optional<std::string> last_name;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> address;
    core::Any accountd;
    std::optional<std::string> phone;
    // The two property counts take any value, so neither can be assumed to be an integer before
    // its kind is known.
    core::Any remaining_property;
    core::Any uploaded_property;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("first_name", first_name);
        f("last_name", last_name);
        f("name", name);
        f("email", email);
        f("address", address);
        f("accountd", accountd);
        f("phone", phone);
        f("remaining_property", remaining_property);
        f("uploaded_property", uploaded_property);
    }
};

// One unit of the property. Its id is an integer while property_id takes any value, so comparing
// property_id with Property::id needs a conversion.
struct Unit {
    std::optional<std::int64_t> id;
    core::Any property_id;
    core::Any unit;
    core::Any bed;
    core::Any bath;
    core::Any photo;
    core::Any sqft;
    core::Any rent;
    std::optional<core::DateTime> created_at;
    std::optional<core::DateTime> updated_at;
    // Independent of rent: no conversion happens here, and the two values can differ or be set
    // separately.
    core::Any peso_rent;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("property_id", property_id);
        f("unit", unit);
        f("bed", bed);
        f("bath", bath);
        f("photo", photo);
        f("sqft", sqft);
        f("rent", rent);
        f("created_at", created_at);
        f("updated_at", updated_at);
        f("peso_rent", peso_rent);
    }
};

// Even the id takes any value here, unlike the integer ids of Unit and PropertySchedule, so code
// shared between the lists can't treat the ids alike.
struct PropertyPhoto {
    core::Any id;
    std::optional<std::string> image;
    core::Any not_convert;
    core::Any property_id;
    core::Any is_deleted;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("image", image);
        f("not_convert", not_convert);
        f("property_id", property_id);
        f("is_deleted", is_deleted);
    }
};

// One schedule entry, with its date and time in separate members.
struct PropertySchedule {
    std::optional<std::int64_t> id;
    // The one member of this record typed as core::DateTime. The time in sched_t, and ddate and
    // dtime, take any value and must be interpreted before being combined with it.
    std::optional<core::DateTime> sched_d;
    core::Any sched_t;
    core::Any property_id;
    // Separate from booked_by, so one may hold a value when the other does not.
    core::Any booked;
    core::Any booked_by;
    core::Any book_type;
    core::Any is_deleted;
    core::Any status;
    core::Any ddate;
    core::Any dtime;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("sched_d", sched_d);
        f("sched_t", sched_t);
        f("property_id", property_id);
        f("booked", booked);
        f("booked_by", booked_by);
        f("book_type", book_type);
        f("is_deleted", is_deleted);
        f("status", status);
        f("ddate", ddate);
        f("dtime", dtime);
    }
};

// Follows the four records it holds, since the optional around AddedBy needs a complete type and
// the lists use the others as elements.
struct Property {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    core::Any price;
    core::Any inquiry;
    core::Any property_type;
    core::Any furnishing_type;
    core::Any beds;
    // Coordinates take any value, so a map needs them turned into numbers first.
    core::Any lat;
    core::Any lng;
    core::Any location_text;
    core::Any map;
    core::Any video_link;
    core::Any description;
    core::Any utilities;
    core::Any amenity_pets_allowed;
    core::Any amenity_laundry_type;
    core::Any amenity_parking_type;
    core::Any amenity_parking_fee;
    core::Any amenity_extra;
    core::Any contact_role;
    core::Any contact_first_name;
    core::Any contact_last_name;
    core::Any contact_email;
    core::Any contact_phone;
    std::optional<core::DateTime> date_created;
    std::optional<core::DateTime> date_updated;
    core::Any status;
    // A full record, whereas updated_by below is a loose value; the two can't be read in the same
    // way.
    std::optional<AddedBy> added_by;
    core::Any updated_by;
    core::Any is_duplicate;
    core::Any is_deleted;
    core::Any is_featured;
    core::Any is_ads;
    // The three lists are optionals around vectors: test the optional before looping, and expect
    // that a present list may still have no elements.
    std::optional<std::vector<Unit>> units;
    std::optional<std::vector<PropertyPhoto>> property_photo;
    std::optional<std::vector<PropertySchedule>> property_schedule;

    // The strings are the JSON keys and the second arguments are the storage. Renaming a member
    // leaves the JSON alone, but editing a string changes what is read and written.
    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("name", name);
        f("price", price);
        f("inquiry", inquiry);
        f("property_type", property_type);
        f("furnishing_type", furnishing_type);
        f("beds", beds);
        f("lat", lat);
        f("lng", lng);
        f("location_text", location_text);
        f("map", map);
        f("video_link", video_link);
        f("description", description);
        f("utilities", utilities);
        f("amenity_pets_allowed", amenity_pets_allowed);
        f("amenity_laundry_type", amenity_laundry_type);
        f("amenity_parking_type", amenity_parking_type);
        f("amenity_parking_fee", amenity_parking_fee);
        f("amenity_extra", amenity_extra);
        f("contact_role", contact_role);
        f("contact_first_name", contact_first_name);
        f("contact_last_name", contact_last_name);
        f("contact_email", contact_email);
        f("contact_phone", contact_phone);
        f("date_created", date_created);
        f("date_updated", date_updated);
        f("status", status);
        f("added_by", added_by);
        f("updated_by", updated_by);
        f("is_duplicate", is_duplicate);
        f("is_deleted", is_deleted);
        f("is_featured", is_featured);
        f("is_ads", is_ads);
        f("units", units);
        f("property_photo", property_photo);
        f("property_schedule", property_schedule);
    }
};

// status and description also exist inside Property. The outer pair belongs to the answer and the
// inner pair to the property, so take care which level is read.
struct PropertyDetails {
    std::optional<std::int64_t> status;
    core::Any msg;
    core::Any description;
    std::optional<Property> property;

    template <class F>
    void fields(F &f)
    {
        f("status", status);
        f("msg", msg);
        f("description", description);
        f("property", property);
    }
};

// The result is a core::Decoded and not a bare PropertyDetails, so callers go through that wrapper
// to reach the record.
core::Decoded<PropertyDetails> propertyDetailsFromJson(std::string_view body);
using core::toJson;

}  // namespace property_details_model
