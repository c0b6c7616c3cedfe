#pragma once

// The rows of the order and invoice lists, written once for both sides. The buyer's and the seller's
// answers carry the same keys; a few of them take other kinds on one side than on the other, so those
// kinds are parameters, given by each side's model file (a text total on one side is any value on the
// other). Each model file names its own records after these, and two files' records stay two types.

#include "core/fields.h"
#include "model/page_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model {

// An order's customer; the invoice lists carry their two parties with the same keys and kinds.
struct ListedCustomer {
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

template <class CustomerId, class TotalPrice, class OrderStatus>
struct ListedOrder {
    std::optional<std::int64_t> id;
    core::Any order_id;
    CustomerId customer_id;
    core::Any first_name;
    core::Any last_name;
    core::Any email;
    core::Any phone;
    core::Any address;
    TotalPrice total_price;
    OrderStatus order_status;
    std::optional<std::string> order_status_text;
    std::optional<core::DateTime> created_at;
    std::optional<ListedCustomer> customer;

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

template <class Order>
struct OrdersPage : PageEnvelope {
    std::optional<std::vector<Order>> orders;

    template <class F>
    void fields(F &f)
    {
        pageFields(f);
        f("orders", orders);
    }
};

template <class TotalPrice, class InvoiceStatus>
struct ListedInvoice {
    std::optional<std::int64_t> id;
    core::Any invoice_id;
    core::Any user_id;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> phone;
    std::optional<std::string> address;
    TotalPrice total_price;
    InvoiceStatus invoice_status;
    std::optional<std::string> invoice_status_text;
    std::optional<core::DateTime> created_at;
    std::optional<ListedCustomer> user;
    std::optional<ListedCustomer> service_provider;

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
        f("invoice_status_text", invoice_status_text);
        f("created_at", created_at);
        f("user", user);
        f("service_provider", service_provider);
    }
};

template <class Invoice>
struct InvoicesPage : PageEnvelope {
    std::optional<std::vector<Invoice>> invoices;

    template <class F>
    void fields(F &f)
    {
        pageFields(f);
        f("invoices", invoices);
    }
};

}  // namespace model
