#pragma once
// An invoice list answer of `invoices` invoices, as the server sends it to the customer or the provider
// (shared by the benchmarks).

#include <nlohmann/json.hpp>
#include <string>

namespace bench {

inline std::string invoiceListBody(int invoices)
{
    const nlohmann::json customer = {{"id", 12},
                                     {"first_name", "Juan"},
                                     {"last_name", "Dela Cruz"},
                                     {"name", "Juan Dela Cruz"},
                                     {"email", "juan.delacruz@example.com"},
                                     {"address", "123 Rizal Street, Makati City"}};
    const nlohmann::json provider = {{"id", 3},
                                     {"first_name", "Ana"},
                                     {"last_name", "Cruz"},
                                     {"name", "Ana Cruz"},
                                     {"email", "provider@example.com"},
                                     {"address", "45 Katipunan Avenue, Quezon City"}};
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < invoices; ++i) {
        list.push_back({
            {"id", 5000 + i},
            {"invoice_id", "INV-2023-" + std::to_string(100000 + i)},
            {"user_id", 12},
            {"name", "Juan Dela Cruz"},
            {"email", "juan.delacruz@example.com"},
            {"phone", "0917 555 0000"},
            {"address", "123 Rizal Street, Barangay San Lorenzo, Makati City"},
            {"total_price", std::to_string(1000 + i) + ".00"},
            {"invoice_status", i % 5},
            {"invoice_status_text", "Confirmed"},
            {"created_at", "2023-03-07T03:00:00.000000Z"},
            {"user", customer},
            {"service_provider", provider},
        });
    }
    nlohmann::json data = {
        {"per_page", invoices},     {"from", 1},
        {"to", invoices},           {"total", invoices},
        {"current_page", 1},        {"last_page", 1},
        {"prev_page_url", nullptr}, {"first_page_url", "http://127.0.0.1/api/v1/invoices/all?page=1"},
        {"next_page_url", nullptr}, {"last_page_url", "http://127.0.0.1/api/v1/invoices/all?page=1"},
        {"invoices", list}};
    return nlohmann::json{{"status", 200}, {"msg", "Invoices"}, {"description", ""}, {"data", data}}.dump();
}

}  // namespace bench
