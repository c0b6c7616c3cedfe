/*
 * Types a product list that sits directly beside the envelope keys, with no data record or paging
 * between them. MyNewProductmodel holds the products, and both records hand their JSON keys and
 * members to a visitor from a fields template.
 */
#pragma once

// Records of the member's own products.

#include "core/fields.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace my_new_product_model {

struct Product {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    std::optional<std::string> slug;
    core::Any available_stock;
    // Both prices and the stock take any value, so check the kind before doing arithmetic with
    // them.
    core::Any price;
    core::Any old_price;
    // The three category levels each pair an id of any kind with an optional name; either half may
    // be missing without the other.
    core::Any category_id;
    std::optional<std::string> category_name;
    core::Any sub_category_id;
    std::optional<std::string> sub_category_name;
    core::Any child_category_id;
    std::optional<std::string> child_category_name;
    std::optional<std::string> first_image;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("name", name);
        f("slug", slug);
        f("available_stock", available_stock);
        f("price", price);
        f("old_price", old_price);
        f("category_id", category_id);
        f("category_name", category_name);
        f("sub_category_id", sub_category_id);
        f("sub_category_name", sub_category_name);
        f("child_category_id", child_category_id);
        f("child_category_name", child_category_name);
        f("first_image", first_image);
    }
};

struct MyNewProductmodel : model::ResponseEnvelope {
    std::optional<std::vector<Product>> products;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("products", products);
    }
};

core::Decoded<MyNewProductmodel> myNewProductmodelFromJson(std::string_view body);
using core::toJson;

}  // namespace my_new_product_model
