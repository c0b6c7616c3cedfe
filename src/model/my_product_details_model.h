/*
 * Maps one product's details between JSON keys and C++ members, from the envelope down to the
 * seller, category, images and reviews. Each struct lists its key and member pairs in a fields
 * template, and nested records are reached through the members that hold them. The product and its
 * typed nested records and lists are optionals, so a caller tests each level before going deeper.
 * Members of type core::Any take any value, so their kind has to be settled where they are used.
 */
#pragma once

// Records of one product's details.

#include "core/fields.h"
#include "model/order_dm_model.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace my_product_details_model {

// A type of its own, separate from the AddedBy structs of the property models, so a key added here
// does not appear there.
struct AddedBy {
    std::optional<std::int64_t> id;
    std::optional<std::string> first_name;
    std::optional<std::string> last_name;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> address;
    core::Any status;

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
    }
};

// The created and updated times are core::DateTime, while deleted_at takes any value and can't be
// compared with them directly.
struct Category {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    std::optional<std::string> slug;
    core::Any photo;
    core::Any is_featured;
    core::Any status;
    std::optional<core::DateTime> created_at;
    core::Any created_by;
    std::optional<core::DateTime> updated_at;
    core::Any updated_by;
    core::Any deleted;
    core::Any deleted_at;
    core::Any deleted_by;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("name", name);
        f("slug", slug);
        f("photo", photo);
        f("is_featured", is_featured);
        f("status", status);
        f("created_at", created_at);
        f("created_by", created_by);
        f("updated_at", updated_at);
        f("updated_by", updated_by);
        f("deleted", deleted);
        f("deleted_at", deleted_at);
        f("deleted_by", deleted_by);
    }
};

using Imagea = order_dm_model::Image;

// The review's own id is an integer but product_id takes any value, so matching it against
// Product::id needs a conversion first.
struct Review {
    std::optional<std::int64_t> id;
    core::Any user_id;
    core::Any product_id;
    std::optional<std::string> review;
    std::optional<std::string> comment;
    core::Any status;
    std::optional<core::DateTime> created_at;
    std::optional<core::DateTime> updated_at;
    core::Any created_by;
    core::Any updated_by;
    core::Any is_deleted;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("user_id", user_id);
        f("product_id", product_id);
        f("review", review);
        f("comment", comment);
        f("status", status);
        f("created_at", created_at);
        f("updated_at", updated_at);
        f("created_by", created_by);
        f("updated_by", updated_by);
        f("is_deleted", is_deleted);
    }
};

// Stands after AddedBy, Category and Review because an optional member needs its type to be
// complete.
struct Product {
    std::optional<std::int64_t> id;
    core::Any user_id;
    core::Any category_id;
    core::Any sub_category_id;
    core::Any child_category_id;
    std::optional<std::string> name;
    std::optional<std::string> slug;
    core::Any price;
    core::Any old_price;
    core::Any available_stock;
    std::optional<std::string> description;
    core::Any status;
    std::optional<core::DateTime> created_at;
    core::Any created_by;
    std::optional<core::DateTime> updated_at;
    core::Any updated_by;
    core::Any deleted;
    core::Any deleted_at;
    core::Any deleted_by;
    std::optional<AddedBy> added_by;
    std::optional<Category> category;
    // Unlike category, these two levels have no record type, so code that reads them must look
    // into the value itself.
    core::Any sub_category;
    core::Any child_category;
    // The element type is order_dm_model's Image, so a key changed there changes the product
    // details as well.
    std::optional<std::vector<Imagea>> images;
    std::optional<std::vector<Review>> reviews;

    // A visitor sees just the members passed to it here. A new member without a line in this list
    // would keep its default value and never be filled.
    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("user_id", user_id);
        f("category_id", category_id);
        f("sub_category_id", sub_category_id);
        f("child_category_id", child_category_id);
        f("name", name);
        f("slug", slug);
        f("price", price);
        f("old_price", old_price);
        f("available_stock", available_stock);
        f("description", description);
        f("status", status);
        f("created_at", created_at);
        f("created_by", created_by);
        f("updated_at", updated_at);
        f("updated_by", updated_by);
        f("deleted", deleted);
        f("deleted_at", deleted_at);
        f("deleted_by", deleted_by);
        f("added_by", added_by);
        f("category", category);
        f("sub_category", sub_category);
        f("child_category", child_category);
        f("images", images);
        f("reviews", reviews);
    }
};

struct MyNewProductdetailsModel : model::ResponseEnvelope {
    std::optional<Product> product;

    template <class F>
    void fields(F &f)
    {
        // The inherited keys are visited before the product. Without this call the envelope's
        // members would be left out.
        envelopeFields(f);
        f("product", product);
    }
};

core::Decoded<MyNewProductdetailsModel> myNewProductdetailsModelFromJson(std::string_view body);
using core::toJson;

}  // namespace my_product_details_model
