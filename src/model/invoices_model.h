#pragma once

// Records of the buyer's invoice lists.

#include "core/fields.h"
#include "model/listed_records.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace invoices_model {

// Same keys and kinds as an order's customer.
using ServiceProvider = model::ListedCustomer;
// The total a text, the status an integer.
using Invoice = model::ListedInvoice<std::optional<std::string>, std::optional<std::int64_t>>;
using Data = model::InvoicesPage<Invoice>;

struct InvoicesOrderModel : model::ResponseEnvelope {
    std::optional<Data> data;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("data", data);
    }
};

core::Decoded<InvoicesOrderModel> invoicesOrderModelFromJson(std::string_view body);
using core::toJson;

}  // namespace invoices_model
