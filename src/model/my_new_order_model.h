#pragma once

// Records of the seller's order lists.

#include "core/fields.h"
#include "model/listed_records.h"
#include "model/response_envelope.h"

#include <string_view>

namespace my_new_order_model {

using Customer = model::ListedCustomer;
// Customer id, total and status take any value.
using Order = model::ListedOrder<core::Any, core::Any, core::Any>;
using Data = model::OrdersPage<Order>;

struct MyNewAllOrderModel : model::ResponseEnvelope {
    std::optional<Data> data;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("data", data);
    }
};

core::Decoded<MyNewAllOrderModel> myNewAllOrderModelFromJson(std::string_view body);
using core::toJson;

}  // namespace my_new_order_model
