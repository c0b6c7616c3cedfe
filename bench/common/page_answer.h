#pragma once
// One page of a paged list answer as the server wraps it: the list under `key`, all of it on page 1.

#include <nlohmann/json.hpp>
#include <string>

namespace bench {

inline std::string pageAnswer(const char *key, nlohmann::json list, const std::string &path, const char *msg)
{
    const auto count = list.size();
    const std::string first = "http://127.0.0.1/api/v1" + path + "?page=1";
    nlohmann::json data = {{"per_page", count},
                           {"from", 1},
                           {"to", count},
                           {"total", count},
                           {"current_page", 1},
                           {"last_page", 1},
                           {"prev_page_url", nullptr},
                           {"first_page_url", first},
                           {"next_page_url", nullptr},
                           {"last_page_url", first},
                           {key, std::move(list)}};
    return nlohmann::json{{"status", 200}, {"msg", msg}, {"description", ""}, {"data", data}}.dump();
}

}  // namespace bench
