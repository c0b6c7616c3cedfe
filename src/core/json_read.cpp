#include "core/json_read.h"

#include <utility>
#include <vector>

namespace core {
namespace {

using json = nlohmann::json;

// Builds the document the way nlohmann's own parser does (the last of repeated keys wins), with a
// stack of its own and a depth limit.
class BoundedBuilder {
public:
    explicit BoundedBuilder(std::size_t maxDepth) : m_maxDepth(maxDepth) {}
    json take() { return std::move(m_root); }

    bool null() { return put(json(nullptr)); }
    bool boolean(bool v) { return put(json(v)); }
    bool number_integer(json::number_integer_t v) { return put(json(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return put(json(v)); }
    bool number_float(json::number_float_t v, const json::string_t &) { return put(json(v)); }
    bool string(json::string_t &v) { return put(json(std::move(v))); }
    bool binary(json::binary_t &v) { return put(json::binary(std::move(v))); }
    bool key(json::string_t &k)
    {
        if (m_skipped == 0)
            m_key = std::move(k);
        return true;
    }
    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) { return false; }

private:
    bool open(json::value_t type)
    {
        if (m_skipped > 0 || m_open.size() >= m_maxDepth) {
            if (m_skipped++ == 0)
                place(json(json::value_t::discarded));
            return true;
        }
        m_open.push_back(place(json(type)));
        return true;
    }
    bool close()
    {
        if (m_skipped > 0)
            --m_skipped;
        else
            m_open.pop_back();
        return true;
    }
    bool put(json &&v)
    {
        if (m_skipped == 0)
            place(std::move(v));
        return true;
    }
    // The pointers on the stack stay valid: a container gets no new element while one of its own
    // elements is still open.
    json *place(json &&v)
    {
        if (m_open.empty()) {
            m_root = std::move(v);
            return &m_root;
        }
        json &parent = *m_open.back();
        if (parent.is_array()) {
            auto &items = parent.get_ref<json::array_t &>();
            items.push_back(std::move(v));
            return &items.back();
        }
        json &slot = parent.get_ref<json::object_t &>()[m_key];
        slot = std::move(v);
        return &slot;
    }

    std::size_t m_maxDepth;
    json m_root;
    std::vector<json *> m_open;
    std::size_t m_skipped = 0;  // arrays and objects open inside the one that went too deep
    json::string_t m_key;
};

}  // namespace

nlohmann::json parseJson(std::string_view text, std::size_t maxDepth)
{
    BoundedBuilder builder(maxDepth);
    if (!json::sax_parse(text.begin(), text.end(), &builder))
        return json(json::value_t::discarded);
    return builder.take();
}

bool isTooDeep(const nlohmann::json &value)
{
    return value.is_discarded();
}

}  // namespace core
