#pragma once

// The lines of one invoice's details, written once for both details answers. The buyer's and the
// provider's answers carry the same keys; a line's service differs only in what its `location_text`
// may be, which each side's model file gives. Each model file names its own records after these, and
// two files' records stay two types.

#include "core/fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model {

struct ServicesProviderPhoto {
    std::optional<std::int64_t> id;
    std::optional<std::string> image;
    core::Any service_id;
    core::Any is_deleted;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("image", image);
        f("service_id", service_id);
        f("is_deleted", is_deleted);
    }
};

template <class LocationText>
struct InvoiceService {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    core::Any price;
    std::optional<std::string> category;
    core::Any map;
    core::Any lat;
    core::Any lng;
    LocationText location_text;
    std::optional<std::string> video_link;
    std::optional<std::string> description;
    std::optional<core::DateTime> date_created;
    std::optional<core::DateTime> date_updated;
    core::Any added_by;
    core::Any peso_price;
    std::optional<std::string> first_image;
    std::optional<std::vector<ServicesProviderPhoto>> services_provider_photo;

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
        f("peso_price", peso_price);
        f("first_image", first_image);
        f("services_provider_photo", services_provider_photo);
    }
};

template <class Service>
struct InvoiceDetail {
    std::optional<std::int64_t> id;
    core::Any invoice_id;
    core::Any service_id;
    core::Any price;
    core::Any quantity;
    core::Any total;
    core::Any discount;
    core::Any payable_amount;
    core::Any status;
    std::optional<core::DateTime> created_at;
    core::Any updated_at;
    core::Any created_by;
    core::Any updated_by;
    core::Any is_deleted;
    std::optional<Service> service;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("invoice_id", invoice_id);
        f("service_id", service_id);
        f("price", price);
        f("quantity", quantity);
        f("total", total);
        f("discount", discount);
        f("payable_amount", payable_amount);
        f("status", status);
        f("created_at", created_at);
        f("updated_at", updated_at);
        f("created_by", created_by);
        f("updated_by", updated_by);
        f("is_deleted", is_deleted);
        f("service", service);
    }
};

}  // namespace model
