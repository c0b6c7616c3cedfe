/*
 * Fills a JSON array with one object per order, varying a few of its values by index, then hands
 * the array to pageAnswer for wrapping and dumping, so equal counts give identical text.
 */
#pragma once
// A buyer's order list answer of `orders` orders, as the server sends it (shared by the benchmarks).

#include <nlohmann/json.hpp>
#include <string>

#include "page_answer.h"

namespace bench {

inline std::string orderListBody(int orders)
{
    // Starts as an array so that zero orders give an empty list rather than null.
    nlohmann::json list = nlohmann::json::array();
    // For i = 7 the order has id 5007, order_id KV-2023-100007, total_price "1007.00" and
    // order_status 2; order_status_text stays the same whatever the status.
    for (int i = 0; i < orders; ++i) {
        list.push_back({
            {"id", 5000 + i},
            {"order_id", "KV-2023-" + std::to_string(100000 + i)},
            {"customer_id", 12},
            {"first_name", "Juan"},
            {"last_name", "Dela Cruz"},
            {"email", "juan.delacruz@example.com"},
            {"phone", "0917 555 0000"},
            {"address", "123 Rizal Street, Barangay San Lorenzo, Makati City"},
            {"total_price", std::to_string(1000 + i) + ".00"},
            {"order_status", i % 5},
            {"order_status_text", "Processing"},
            {"created_at", "2023-03-07T03:00:00.000000Z"},
            {"customer",
             {{"id", 12},
              {"first_name", "Juan"},
              {"last_name", "Dela Cruz"},
              {"name", "Juan Dela Cruz"},
              {"email", "juan.delacruz@example.com"},
              {"address", "123 Rizal Street, Makati City"}}},
        });
    }
    return pageAnswer("orders", std::move(list), "/orders/all", "Orders");
}

}  // namespace bench
