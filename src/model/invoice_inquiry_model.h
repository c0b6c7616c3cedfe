/*
 * Types the answer that carries one stored inquiry: the response envelope with an optional
 * InvoiceInquiryData beside it. Both records list their JSON keys in a fields template, which
 * passes each key and its member to a visitor.
 */
#pragma once

// Records of a customer's stored inquiry data.

#include "core/fields.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace invoice_inquiry_model {

struct InvoiceInquiryData {
    std::optional<std::int64_t> id;
    core::Any conv_id;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> phone;
    std::optional<std::string> address;
    core::Any status;
    // Typed as a date, while updated_at takes any value; code that handles the two alike must
    // first check what updated_at holds.
    std::optional<core::DateTime> created_at;
    core::Any updated_at;
    core::Any created_by;
    core::Any updated_by;
    core::Any is_deleted;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("conv_id", conv_id);
        f("name", name);
        f("email", email);
        f("phone", phone);
        f("address", address);
        f("status", status);
        f("created_at", created_at);
        f("updated_at", updated_at);
        f("created_by", created_by);
        f("updated_by", updated_by);
        f("is_deleted", is_deleted);
    }
};

// Shares its name with the record in inquery_submit_model, so code that uses both must qualify
// them by namespace.
struct InquerySubmitModel : model::ResponseEnvelope {
    std::optional<InvoiceInquiryData> invoice_inquiry_data;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("invoice_inquiry_data", invoice_inquiry_data);
    }
};

core::Decoded<InquerySubmitModel> inquerySubmitModelFromJson(std::string_view body);
using core::toJson;

}  // namespace invoice_inquiry_model
