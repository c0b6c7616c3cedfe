#pragma once

// The paging keys every paginated list answer carries around its list.

#include "core/fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace model {

// A list answer's Data derives from this and adds its own list key after the paging keys:
//   template <class F> void fields(F &f) { pageFields(f); f("orders", orders); }
struct PageEnvelope {
    std::optional<std::int64_t> per_page;
    std::optional<std::int64_t> from;
    std::optional<std::int64_t> to;
    std::optional<std::int64_t> total;
    std::optional<std::int64_t> current_page;
    std::optional<std::int64_t> last_page;
    // Any value is taken here; null marks the first or the last page.
    core::Any prev_page_url;
    core::Any next_page_url;
    std::optional<std::string> first_page_url;
    std::optional<std::string> last_page_url;

    template <class F>
    void pageFields(F &f)
    {
        f("per_page", per_page);
        f("from", from);
        f("to", to);
        f("total", total);
        f("current_page", current_page);
        f("last_page", last_page);
        f("prev_page_url", prev_page_url);
        f("first_page_url", first_page_url);
        f("next_page_url", next_page_url);
        f("last_page_url", last_page_url);
    }
};

}  // namespace model
