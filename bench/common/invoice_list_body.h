/*
 * Builds the JSON text of an invoice list of a chosen length for benchmarks to decode. The
 * customer and provider objects are made once and copied into each invoice, while the ids, price
 * and status follow from the loop index, so a given count yields the same list on each call. The
 * finished list is handed to pageAnswer, whose result is returned.
 */
#pragma once
// An invoice list answer of `invoices` invoices, as the server sends it to the customer or the provider
// (shared by the benchmarks).

#include <nlohmann/json.hpp>
#include <string>

#include "page_answer.h"

namespace bench {

inline std::string invoiceListBody(int invoices)
{
    // Braced pairs that each start with a string become a JSON object, not an array of arrays.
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
    // Made an array explicitly, so that a count of 0 gives [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < invoices; ++i) {
        // For i = 7: id 5007, INV-2023-100007, price "1007.00" as a string, and status 2.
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
    return pageAnswer("invoices", std::move(list), "/invoices/all", "Invoices");
}

}  // namespace bench
