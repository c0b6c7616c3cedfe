#pragma once

// Records of the seller's order lists.

#include "core/fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace my_new_order_model {

struct Customer {
    std::optional<std::int64_t> id;
    std::optional<std::string> first_name;
    std::optional<std::string> last_name;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> address;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("first_name", first_name);
        f("last_name", last_name);
        f("name", name);
        f("email", email);
        f("address", address);
    }
};

struct Order {
    std::optional<std::int64_t> id;
    core::Any order_id;
    core::Any customer_id;
    core::Any first_name;
    core::Any last_name;
    core::Any email;
    core::Any phone;
    core::Any address;
    core::Any total_price;
    core::Any order_status;
    std::optional<std::string> order_status_text;
    std::optional<core::DateTime> created_at;
    std::optional<Customer> customer;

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
        f("order_status", order_status);
        f("order_status_text", order_status_text);
        f("created_at", created_at);
        f("customer", customer);
    }
};

struct Data {
    std::optional<std::int64_t> per_page;
    std::optional<std::int64_t> from;
    std::optional<std::int64_t> to;
    std::optional<std::int64_t> total;
    std::optional<std::int64_t> current_page;
    std::optional<std::int64_t> last_page;
    core::Any prev_page_url;
    std::optional<std::string> first_page_url;
    core::Any next_page_url;
    std::optional<std::string> last_page_url;
    std::optional<std::vector<Order>> orders;

    template <class F>
    void fields(F &f)
    {
        f("per_page", per_page);
        f("from", from);
        f("to", to);
        f("total", total);
        f("current_page", current_page);
        f("last_page", last_page);
        f("prev_page_url", prev_page_url);
        f("first_page_url", first_page_url);
        f("next_page_url", next_page_url);
        f("last_page_url", last_page_url);
        f("orders", orders);
    }
};

struct MyNewAllOrderModel {
    std::optional<std::int64_t> status;
    std::optional<std::string> msg;
    std::optional<std::string> description;
    std::optional<Data> data;

    template <class F>
    void fields(F &f)
    {
        f("status", status);
        f("msg", msg);
        f("description", description);
        f("data", data);
    }
};

core::Decoded<MyNewAllOrderModel> myNewAllOrderModelFromJson(std::string_view body);
using core::toJson;

} // namespace my_new_order_model
