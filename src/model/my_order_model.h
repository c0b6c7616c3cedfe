#pragma once

// Records of the buyer's order lists.

#include "core/fields.h"
#include "model/page_envelope.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace my_order_model {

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
    std::optional<std::int64_t> customer_id;
    core::Any first_name;
    core::Any last_name;
    core::Any email;
    core::Any phone;
    core::Any address;
    std::optional<std::string> total_price;
    std::optional<std::int64_t> order_status;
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

struct Data : model::PageEnvelope {
    std::optional<std::vector<Order>> orders;

    template <class F>
    void fields(F &f)
    {
        pageFields(f);
        f("orders", orders);
    }
};

struct MyOrderModel : model::ResponseEnvelope {
    std::optional<Data> data;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("data", data);
    }
};

core::Decoded<MyOrderModel> myOrderModelFromJson(std::string_view body);
using core::toJson;

}  // namespace my_order_model
