/*
 * Maps one order to JSON in nested levels: the envelope holds the order, the order holds its
 * detail rows, and each row may hold a product. A visitor handed to the outer fields method gets
 * the envelope keys first and then the order. The order, its list of rows and each row's product
 * are optionals, so all three need a test on the way down. Amounts take any value and are carried
 * as given, with no arithmetic between them here.
 */
#pragma once

// Records of one order as its buyer sees it.

#include "core/fields.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace order_details_model {

// A shorter record than the Product of my_product_details_model and a distinct type, so the two
// can't be assigned to each other.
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
    core::Any status;
    // Carried beside price under its own key; nothing here converts one into the other, so setting
    // price leaves this value as it was.
    core::Any peso_price;
    std::optional<std::string> first_image;
    core::Any peso_old_price;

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
        f("status", status);
        f("peso_price", peso_price);
        f("first_image", first_image);
        f("peso_old_price", peso_old_price);
    }
};

// One row of the order. Its price, quantity and total are independent values: changing quantity
// from 1 to 2 does not alter total, so code that edits a row must update each itself.
struct Detail {
    std::optional<std::int64_t> id;
    core::Any order_id;
    core::Any provider_order_id;
    core::Any service_provider_id;
    // May differ in kind from Product::id, which is an integer, so convert before comparing the
    // two.
    core::Any product_id;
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
    core::Any product_review_id;
    // May be empty while product_id holds a value, since the two are filled from separate keys.
    std::optional<Product> product;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("order_id", order_id);
        f("provider_order_id", provider_order_id);
        f("service_provider_id", service_provider_id);
        f("product_id", product_id);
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
        f("product_review_id", product_review_id);
        f("product", product);
    }
};

// Comes after Detail, which in turn comes after Product, so each record's type is complete where
// it is held.
struct Order {
    std::optional<std::int64_t> id;
    core::Any order_id;
    core::Any customer_id;
    std::optional<std::string> first_name;
    std::optional<std::string> last_name;
    std::optional<std::string> email;
    std::optional<std::string> phone;
    std::optional<std::string> address;
    core::Any total_price;
    core::Any discount;
    core::Any payable_amount;
    core::Any paid_amount;
    core::Any payment_status;
    core::Any promo_code_id;
    // Separate from status below and from order_status_text; setting one does not update the
    // others.
    core::Any order_status;
    core::Any status;
    std::optional<core::DateTime> created_at;
    core::Any updated_at;
    // Passed to the visitor without a write flag, unlike invoice_status_text in
    // my_services_detail_model.
    std::optional<std::string> order_status_text;
    core::Any created_by;
    core::Any updated_by;
    core::Any is_deleted;
    // A key of its own, not joined from first_name and last_name, so the three can disagree.
    std::optional<std::string> name;
    core::Any due_amount;
    std::optional<std::vector<Detail>> details;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("order_id", order_id);
        f("customer_id", customer_id);
        f("first_name", first_name);
        f("last_name", last_name);
        f("email", email);
        f("phone", phone);
        f("address", address);
        f("total_price", total_price);
        f("discount", discount);
        f("payable_amount", payable_amount);
        f("paid_amount", paid_amount);
        f("payment_status", payment_status);
        f("promo_code_id", promo_code_id);
        f("order_status", order_status);
        f("status", status);
        f("created_at", created_at);
        f("updated_at", updated_at);
        f("order_status_text", order_status_text);
        f("created_by", created_by);
        f("updated_by", updated_by);
        f("is_deleted", is_deleted);
        f("name", name);
        f("due_amount", due_amount);
        f("details", details);
    }
};

// Inherits the envelope's members and adds the order; its fields method has to visit both parts.
struct OrderDetailsModel : model::ResponseEnvelope {
    std::optional<Order> order;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("order", order);
    }
};

// Defined in the .cpp file, which keeps the decodeBody instantiation out of the sources that
// include this header.
core::Decoded<OrderDetailsModel> orderDetailsModelFromJson(std::string_view body);
using core::toJson;

}  // namespace order_details_model
