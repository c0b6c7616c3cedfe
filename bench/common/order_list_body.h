#pragma once
// A buyer's order list answer of `orders` orders, as the server sends it (shared by the benchmarks).

#include <nlohmann/json.hpp>
#include <string>

namespace bench {

inline std::string orderListBody(int orders)
{
    nlohmann::json list = nlohmann::json::array();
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
    nlohmann::json data = {{"per_page", orders},
                           {"from", 1},
                           {"to", orders},
                           {"total", orders},
                           {"current_page", 1},
                           {"last_page", 1},
                           {"prev_page_url", nullptr},
                           {"first_page_url", "http://127.0.0.1/api/v1/orders/all?page=1"},
                           {"next_page_url", nullptr},
                           {"last_page_url", "http://127.0.0.1/api/v1/orders/all?page=1"},
                           {"orders", list}};
    return nlohmann::json{{"status", 200}, {"msg", "Orders"}, {"description", ""}, {"data", data}}.dump();
}

}  // namespace bench
