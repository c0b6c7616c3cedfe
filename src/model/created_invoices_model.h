/*
 * Types the paged answer that lists created invoices: AllCreatedInvoiceModel wraps Data, and Data
 * adds the invoice list to the paging members. Each record names its JSON keys once, in a fields
 * template that passes them with their members to a visitor. An invoice carries its two parties as
 * separate nested records, and these are different types.
 */
#pragma once

// Records of the invoices a provider has created.

#include "core/fields.h"
#include "model/my_order_model.h"
#include "model/page_envelope.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace created_invoices_model {

struct User {
    // Takes any value, unlike the integer id of model::ListedCustomer, so the two records are not
    // interchangeable although their keys match.
    core::Any id;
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

// Same keys and kinds as an order's customer.
using ServiceProvider = my_order_model::Customer;

// Close to model::ListedInvoice, but without invoice_status_text and with its own User type, so
// that template cannot stand in for it as written.
struct Invoice {
    std::optional<std::int64_t> id;
    core::Any invoice_id;
    core::Any user_id;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> phone;
    std::optional<std::string> address;
    core::Any total_price;
    core::Any invoice_status;
    std::optional<core::DateTime> created_at;
    std::optional<User> user;
    // An alias of my_order_model::Customer, so a change to that record also changes what an
    // invoice holds here.
    std::optional<ServiceProvider> service_provider;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("invoice_id", invoice_id);
        f("user_id", user_id);
        f("name", name);
        f("email", email);
        f("phone", phone);
        f("address", address);
        f("total_price", total_price);
        f("invoice_status", invoice_status);
        f("created_at", created_at);
        f("user", user);
        f("service_provider", service_provider);
    }
};

struct Data : model::PageEnvelope {
    // An unset optional and an empty list are different states; test both data and invoices before
    // reading the rows.
    std::optional<std::vector<Invoice>> invoices;

    template <class F>
    void fields(F &f)
    {
        pageFields(f);
        f("invoices", invoices);
    }
};

struct AllCreatedInvoiceModel : model::ResponseEnvelope {
    std::optional<Data> data;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("data", data);
    }
};

core::Decoded<AllCreatedInvoiceModel> allCreatedInvoiceModelFromJson(std::string_view body);
using core::toJson;

}  // namespace created_invoices_model
