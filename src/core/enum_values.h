#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace core {

// A value set: the server's texts mapped to an enumerated value, with the reverse map for writing
// back. A text outside the set is not an error: it reads as absent.
template <class E>
class EnumValues {
public:
    EnumValues(std::initializer_list<std::pair<const char *, E>> entries)
    {
        for (const auto &[text, value] : entries) {
            map_.emplace(text, value);
            reverse_.emplace(value, text);
        }
    }

    std::optional<E> fromText(std::string_view text) const
    {
        auto it = map_.find(text);
        if (it == map_.end())
            return std::nullopt;
        return it->second;
    }

    std::optional<std::string> toText(E value) const
    {
        auto it = reverse_.find(value);
        if (it == reverse_.end())
            return std::nullopt;
        return it->second;
    }

    const std::map<std::string, E, std::less<>> &map() const { return map_; }
    const std::map<E, std::string> &reverse() const { return reverse_; }

private:
    std::map<std::string, E, std::less<>> map_;
    std::map<E, std::string> reverse_;
};

}  // namespace core
