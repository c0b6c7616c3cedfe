/*
 * Describes one service's answer as a tree: the envelope holds the service, the service holds the
 * member who added it, and that member holds a list of services with photos of their own. Each
 * level lists its keys in fields(), which passes references to a visitor. The visitor learns of a
 * member only through that listing, so a new member needs both a declaration and a line there. The
 * records are declared innermost first, since each outer one needs the complete type of what it
 * holds.
 */
#pragma once

// Records of one service's details.

#include "core/fields.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services_details_model {

// One shape serves three lists: services_provider_photo in a listed service, and photos and
// service_details in the main one. A change here reaches them all.
struct Photo {
    core::Any id;
    std::optional<std::string> image;
    core::Any service_id;
    core::Any is_deleted;
    std::optional<std::string> feature;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("image", image);
        f("service_id", service_id);
        f("is_deleted", is_deleted);
        f("feature", feature);
    }
};

// A service as it appears in its provider's list. It resembles MySerivicesDetailsModelService but
// is not interchangeable with it: this one has peso_price and first_image, and its video_link is a
// core::Any where the other has text.
struct ServiceElement {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    core::Any price;
    core::Any category;
    core::Any map;
    core::Any lat;
    core::Any lng;
    core::Any location_text;
    core::Any video_link;
    std::optional<std::string> description;
    std::optional<core::DateTime> date_created;
    std::optional<core::DateTime> date_updated;
    // Left as core::Any, not an AddedBy record. AddedBy already holds a list of this type, so the
    // typed nesting ends here.
    core::Any added_by;
    core::Any updated_by;
    core::Any is_deleted;
    core::Any peso_price;
    std::optional<std::string> first_image;
    std::optional<std::vector<Photo>> services_provider_photo;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("name", name);
        f("price", price);
        f("category", category);
        f("map", map);
        f("lat", lat);
        f("lng", lng);
        f("location_text", location_text);
        f("video_link", video_link);
        f("description", description);
        f("date_created", date_created);
        f("date_updated", date_updated);
        f("added_by", added_by);
        f("updated_by", updated_by);
        f("is_deleted", is_deleted);
        f("peso_price", peso_price);
        f("first_image", first_image);
        f("services_provider_photo", services_provider_photo);
    }
};

struct AddedBy {
    std::optional<std::int64_t> id;
    std::optional<std::string> first_name;
    std::optional<std::string> last_name;
    // Carried under its own key beside first_name and last_name; nothing here builds it from them,
    // so any of the three may be absent alone.
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> address;
    core::Any status;
    core::Any account_number_with_space;
    core::Any uploaded_service;
    // Reached as service, added_by, services: three optionals to check before the first element.
    std::optional<std::vector<ServiceElement>> services;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("first_name", first_name);
        f("last_name", last_name);
        f("name", name);
        f("email", email);
        f("address", address);
        f("status", status);
        f("account_number_with_space", account_number_with_space);
        f("uploaded_service", uploaded_service);
        f("services", services);
    }
};

struct MySerivicesDetailsModelService {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    core::Any price;
    core::Any category;
    core::Any map;
    core::Any lat;
    core::Any lng;
    core::Any location_text;
    std::optional<std::string> video_link;
    std::optional<std::string> description;
    std::optional<core::DateTime> date_created;
    std::optional<core::DateTime> date_updated;
    // Typed here, unlike in ServiceElement, so the provider's name and other services can be read
    // directly.
    std::optional<AddedBy> added_by;
    core::Any updated_by;
    core::Any is_deleted;
    // Both lists use the Photo record but come from separate keys, and nothing here merges them or
    // removes duplicates.
    std::optional<std::vector<Photo>> photos;
    std::optional<std::vector<Photo>> service_details;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("name", name);
        f("price", price);
        f("category", category);
        f("map", map);
        f("lat", lat);
        f("lng", lng);
        f("location_text", location_text);
        f("video_link", video_link);
        f("description", description);
        f("date_created", date_created);
        f("date_updated", date_updated);
        f("added_by", added_by);
        f("updated_by", updated_by);
        f("is_deleted", is_deleted);
        f("photos", photos);
        f("service_details", service_details);
    }
};

// The envelope's description sits at the top level and is a different value from the service's own
// description one level down.
struct MySerivicesDetailsModel : model::ResponseEnvelope {
    std::optional<MySerivicesDetailsModelService> service;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("service", service);
    }
};

core::Decoded<MySerivicesDetailsModel> mySerivicesDetailsModelFromJson(std::string_view body);
using core::toJson;

}  // namespace services_details_model
