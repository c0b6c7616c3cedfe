#pragma once

#include <optional>
#include <string>
#include <utility>

namespace core {

// The outcome of turning a server answer into records. A failed decode is an ordinary value
// carrying the reason, so callers branch on ok() instead of catching.
template <class T>
struct Decoded {
    std::optional<T> value;
    std::string error;

    static Decoded success(T v) { return Decoded{std::move(v), {}}; }
    static Decoded failure(std::string why) { return Decoded{std::nullopt, std::move(why)}; }

    bool ok() const { return value.has_value(); }
    explicit operator bool() const { return ok(); }
    // Throws std::bad_optional_access on a failed decode rather than reading garbage.
    const T &operator*() const { return value.value(); }
    const T *operator->() const { return &value.value(); }
};

}  // namespace core
