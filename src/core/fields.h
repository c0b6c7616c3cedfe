#pragma once

// One field list per record drives both directions:
//
//   struct Order {
//       std::optional<std::int64_t> id;
//       core::Any order_id;
//       template <class F> void fields(F &f) { f("id", id); f("order_id", order_id); }
//   };
//
// Field kinds and what a present value must be (a missing key and null are both absent):
//   std::optional<std::int64_t>   a JSON integer (5.0 and "5" fail)
//   std::optional<double>         any JSON number
//   std::optional<std::string>    a JSON text
//   std::optional<bool>           a JSON boolean
//   core::Any                     anything, kept as it came
//   std::optional<DateTime>       a text in ISO-8601 form
//   std::optional<Record>         a JSON object decoded with Record's own field list
//   std::optional<std::vector<T>> a JSON array; elements of the kinds above (nlohmann::json for any)
//   std::optional<E> + EnumValues a value set; a value outside the set reads as absent
//   core::Checked<T>              type-checked like T but not kept
// A third argument adjusts writing: core::Write::skip (read, never written) or
// core::Write::dateOnly (a date-time written as "yyyy-MM-dd").

#include "core/any.h"
#include "core/date_time.h"
#include "core/decoded.h"
#include "core/enum_values.h"
#include "core/json_read.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

enum class Write { normal, skip, dateOnly };

// A key whose type is enforced on reading but whose value the app has no use for.
template <class T>
struct Checked {};

namespace detail {

struct Probe {
    template <class... A>
    void operator()(A &&...)
    {}
};

template <class T>
concept FieldRecord = requires(T &t, Probe &p)
{
    t.fields(p);
};

// Thrown only inside a decode and always caught at its top, where it becomes a Decoded failure.
struct FieldError {
    std::string path;
    std::string what;
    void prefix(std::string_view key)
    {
        if (path.empty() || path.front() == '[')
            path.insert(0, key);
        else
            path.insert(0, std::string(key) + ".");
    }
};

[[noreturn]] void fail(const char *expected, const nlohmann::json &got);
std::string typeName(const nlohmann::json &j);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// ---- reading one present, non-null value ----

inline void readValue(nlohmann::json &j, std::int64_t &out)
{
    if (j.is_number_integer()) {
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            fail("integer in range", j);
        out = j.get<std::int64_t>();
        return;
    }
    fail("integer", j);
}

inline void readValue(nlohmann::json &j, double &out)
{
    if (!j.is_number())
        fail("number", j);
    out = j.get<double>();
}

inline void readValue(nlohmann::json &j, std::string &out)
{
    if (!j.is_string())
        fail("text", j);
    out = std::move(j.get_ref<std::string &>());
}

inline void readValue(nlohmann::json &j, bool &out)
{
    if (!j.is_boolean())
        fail("boolean", j);
    out = j.get<bool>();
}

inline void readValue(nlohmann::json &j, nlohmann::json &out)
{
    out = std::move(j);
}

inline void readValue(nlohmann::json &j, DateTime &out)
{
    if (!j.is_string())
        fail("date-time text", j);
    auto parsed = parseDateTime(j.get_ref<const std::string &>());
    if (!parsed)
        throw FieldError{{}, "not an ISO-8601 date-time: \"" + j.get_ref<const std::string &>() + "\""};
    out = *parsed;
}

template <FieldRecord R>
void readRecord(nlohmann::json &j, R &out);

template <FieldRecord R>
void readValue(nlohmann::json &j, R &out)
{
    readRecord(j, out);
}

template <class T>
void readValue(nlohmann::json &j, std::vector<T> &out)
{
    if (!j.is_array())
        fail("list", j);
    auto &arr = j.get_ref<nlohmann::json::array_t &>();
    out.clear();
    out.reserve(arr.size());
    for (std::size_t i = 0; i < arr.size(); ++i) {
        if constexpr (!std::is_same_v<T, nlohmann::json>) {
            if (arr[i].is_null())
                throw FieldError{"[" + std::to_string(i) + "]", "expected an element, got null"};
        }
        // Built in place: a failure abandons the whole decode, so a half-read element never escapes.
        try {
            readValue(arr[i], out.emplace_back());
        } catch (FieldError &e) {
            const bool nested = !e.path.empty() && e.path.front() != '[';
            e.path.insert(0, "[" + std::to_string(i) + "]" + (nested ? "." : ""));
            throw;
        }
    }
}

class Reader {
public:
    explicit Reader(nlohmann::json::object_t &obj) : obj_(obj) {}

    template <class T>
    void operator()(const char *key, std::optional<T> &field, Write = Write::normal)
    {
        field.reset();
        nlohmann::json *j = find(key);
        if (!j)
            return;
        try {
            readValue(*j, field.emplace());
        } catch (FieldError &e) {
            e.prefix(key);
            throw;
        }
    }

    template <class E>
    void operator()(const char *key, std::optional<E> &field, const EnumValues<E> &values)
    {
        field.reset();
        nlohmann::json *j = find(key);
        if (j && j->is_string())
            field = values.fromText(j->get_ref<const std::string &>());
    }

    template <class T>
    void operator()(const char *key, Checked<T> &, Write = Write::normal)
    {
        std::optional<T> scratch;
        (*this)(key, scratch);
    }

private:
    nlohmann::json *find(const char *key)
    {
        auto it = obj_.find(std::string_view(key));
        if (it == obj_.end() || it->second.is_null())
            return nullptr;
        return &it->second;
    }

    nlohmann::json::object_t &obj_;
};

template <FieldRecord R>
void readRecord(nlohmann::json &j, R &out)
{
    if (!j.is_object())
        fail("object", j);
    Reader reader(j.get_ref<nlohmann::json::object_t &>());
    out.fields(reader);
}

// ---- writing ----

inline nlohmann::json writeValue(std::int64_t v)
{
    return v;
}
inline nlohmann::json writeValue(double v)
{
    return v;
}
inline nlohmann::json writeValue(const std::string &v)
{
    return v;
}
inline nlohmann::json writeValue(bool v)
{
    return v;
}
inline nlohmann::json writeValue(const nlohmann::json &v)
{
    return v;
}
inline nlohmann::json writeValue(const DateTime &v)
{
    return toIso(v);
}

template <FieldRecord R>
nlohmann::json writeRecord(const R &r);

template <FieldRecord R>
nlohmann::json writeValue(const R &r)
{
    return writeRecord(r);
}

template <class T>
nlohmann::json writeValue(const std::vector<T> &v)
{
    nlohmann::json arr = nlohmann::json::array();
    for (const auto &item : v)
        arr.push_back(writeValue(item));
    return arr;
}

std::string dateOnlyText(const DateTime &dt);

class Writer {
public:
    explicit Writer(nlohmann::json &out) : out_(out) {}

    template <class T>
    void operator()(const char *key, const std::optional<T> &field, Write how = Write::normal)
    {
        if (how == Write::skip)
            return;
        if (!field) {
            out_[key] = nullptr;
            return;
        }
        if constexpr (std::is_same_v<T, DateTime>) {
            if (how == Write::dateOnly) {
                out_[key] = dateOnlyText(*field);
                return;
            }
        }
        out_[key] = writeValue(*field);
    }

    template <class E>
    void operator()(const char *key, const std::optional<E> &field, const EnumValues<E> &values)
    {
        std::optional<std::string> text;
        if (field)
            text = values.toText(*field);
        out_[key] = text ? nlohmann::json(*text) : nlohmann::json(nullptr);
    }

    template <class T>
    void operator()(const char *, const Checked<T> &, Write = Write::normal)
    {}

private:
    nlohmann::json &out_;
};

template <FieldRecord R>
nlohmann::json writeRecord(const R &r)
{
    nlohmann::json out = nlohmann::json::object();
    Writer writer(out);
    // The field list is written once for both directions, so it takes a non-const record;
    // the writer only reads through it.
    const_cast<R &>(r).fields(writer);
    return out;
}

}  // namespace detail

using detail::FieldRecord;

// Decodes a record from an already parsed JSON value (taken over: texts are moved out of it).
template <FieldRecord R>
Decoded<R> decodeJson(nlohmann::json value)
{
    try {
        R record{};
        detail::readRecord(value, record);
        return Decoded<R>::success(std::move(record));
    } catch (detail::FieldError &e) {
        return Decoded<R>::failure(e.path.empty() ? e.what : e.path + ": " + e.what);
    }
}

// Decodes a response body: it must parse as JSON and be an object.
template <FieldRecord R>
Decoded<R> decodeBody(std::string_view body)
{
    nlohmann::json doc = parseJson(body);
    if (doc.is_discarded())
        return Decoded<R>::failure("body is not JSON");
    if (!doc.is_object())
        return Decoded<R>::failure("body is not a JSON object but " + detail::typeName(doc));
    return decodeJson<R>(std::move(doc));
}

template <FieldRecord R>
nlohmann::json toJson(const R &record)
{
    return detail::writeRecord(record);
}

}  // namespace core
