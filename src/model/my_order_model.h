#pragma once

// Records of the buyer's order lists.

#include "core/fields.h"
#include "model/listed_records.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace my_order_model {

using Customer = model::ListedCustomer;
// Customer id and status integers, the total a text.
using Order = model::ListedOrder<std::optional<std::int64_t>, std::optional<std::string>, std::optional<std::int64_t>>;
using Data = model::OrdersPage<Order>;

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
