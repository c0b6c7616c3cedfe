#pragma once

// Records of the provider's invoice lists.

#include "core/fields.h"
#include "model/listed_records.h"
#include "model/response_envelope.h"

#include <string_view>

namespace my_new_services_model {

// Same keys and kinds as an order's customer.
using ServiceProvider = model::ListedCustomer;
// The total and the status take any value.
using Invoice = model::ListedInvoice<core::Any, core::Any>;
using Data = model::InvoicesPage<Invoice>;

struct MyNewServicesModel : model::ResponseEnvelope {
    std::optional<Data> data;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("data", data);
    }
};

core::Decoded<MyNewServicesModel> myNewServicesModelFromJson(std::string_view body);
using core::toJson;

}  // namespace my_new_services_model
