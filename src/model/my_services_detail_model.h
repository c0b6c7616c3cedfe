/*
 * Maps the details of one invoice to and from JSON: envelope, then invoice, then its detail rows.
 * The row types are built from shared templates, with the service's location text left open to any
 * value. Nothing here computes or checks amounts; each one is carried as its own key.
 */
#pragma once

// Records of one invoice's details.

#include "core/fields.h"
#include "model/invoice_detail_records.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace my_services_detail_model {

using ServicesProviderPhoto = model::ServicesProviderPhoto;
// A service's location text takes any value.
using Service = model::InvoiceService<core::Any>;
using Detail = model::InvoiceDetail<Service>;

// The integer id and the text invoice_id are separate keys, so one can't stand in for the other in
// a lookup.
struct Invoice {
    std::optional<std::int64_t> id;
    std::optional<std::string> invoice_id;
    core::Any user_id;
    core::Any conv_id;
    core::Any service_provider_id;
    core::Any customer_id;
    std::optional<std::string> email;
    std::optional<std::string> phone;
    std::optional<std::string> name;
    std::optional<std::string> address;
    core::Any total_price;
    core::Any discount;
    core::Any payable_amount;
    core::Any paid_amount;
    core::Any payment_status;
    core::Any invoice_status;
    core::Any payment_method;
    core::Any promo_code_id;
    core::Any status;
    std::optional<core::DateTime> created_at;
    // Takes any value, unlike created_at, so it has to be interpreted before the two are compared.
    core::Any updated_at;
    core::Any created_by;
    core::Any updated_by;
    std::optional<std::string> invoice_status_text;
    core::Any is_deleted;
    std::optional<std::vector<Detail>> details;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("invoice_id", invoice_id);
        f("user_id", user_id);
        f("conv_id", conv_id);
        f("service_provider_id", service_provider_id);
        f("customer_id", customer_id);
        f("email", email);
        f("phone", phone);
        f("name", name);
        f("address", address);
        f("total_price", total_price);
        f("discount", discount);
        f("payable_amount", payable_amount);
        f("paid_amount", paid_amount);
        f("payment_status", payment_status);
        f("invoice_status", invoice_status);
        f("payment_method", payment_method);
        f("promo_code_id", promo_code_id);
        f("status", status);
        f("created_at", created_at);
        f("updated_at", updated_at);
        f("created_by", created_by);
        f("updated_by", updated_by);
        // The one key in this list passed with core::Write::skip, which treats it differently on
        // writing. Keep the flag when the list is edited, or the text is handled like the other
        // keys.
        f("invoice_status_text", invoice_status_text, core::Write::skip);
        f("is_deleted", is_deleted);
        f("details", details);
    }
};

// The invoice may be empty even when the envelope holds values, so test it before use.
struct MyServicesDetailsModel : model::ResponseEnvelope {
    std::optional<Invoice> invoice;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("invoice", invoice);
    }
};

core::Decoded<MyServicesDetailsModel> myServicesDetailsModelFromJson(std::string_view body);
using core::toJson;

}  // namespace my_services_detail_model
