#pragma once

// Every value of a decoded record in the text form a page shows it in, field by field, the way the
// screens reach them. The fuzzer and the tests run it over whatever a server could send.

#include "core/fields.h"
#include "core/text_form.h"

#include <cstddef>
#include <vector>

namespace core {
namespace detail {

class ShownFields {
public:
    std::size_t length = 0;  // the texts' total size, so that no work can be skipped

    template <class T>
    void operator()(const char *, const std::optional<T> &field, Write = Write::normal)
    {
        if (field)
            show(*field);
    }
    template <class E>
    void operator()(const char *, const std::optional<E> &, const EnumValues<E> &)
    {}
    template <class T>
    void operator()(const char *, const Checked<T> &, Write = Write::normal)
    {}

    template <class T>
    void show(const T &value)
    {
        if constexpr (FieldRecord<T>)
            const_cast<T &>(value).fields(*this);  // the field list takes a non-const record; only read
        else if constexpr (IsVector<T>::value)
            for (const auto &item : value)
                show(item);
        else if constexpr (std::is_same_v<T, DateTime>)
            length += toIso(value).size();
        else if constexpr (std::is_same_v<T, std::string>)
            length += value.size();
        else if constexpr (std::is_same_v<T, bool>)
            length += value ? 4 : 5;
        else if constexpr (std::is_same_v<T, std::int64_t>)
            length += std::to_string(value).size();
        else
            length += textForm(value).size();  // a real number or any JSON value
    }
};

}  // namespace detail

template <FieldRecord R>
std::size_t showEveryField(const R &record)
{
    detail::ShownFields shown;
    shown.show(record);
    return shown.length;
}

}  // namespace core
