#include "core/device_id.h"

#include <random>
#include <string_view>
#include <utility>

namespace core {

namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kAll = "abcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

std::string makeDeviceId()
{
    // std::random_device reads the kernel's getrandom()/urandom on Linux; draws are mapped to a
    // range without modulo bias by uniform_int_distribution.
    std::random_device source;
    auto pick = [&](std::string_view from) {
        std::uniform_int_distribution<std::size_t> d(0, from.size() - 1);
        return from[d(source)];
    };
    std::string id;
    id += pick(kLetters);
    id += pick(kDigits);
    for (int i = 0; i < 3; ++i)
        id += pick(kAll);
    for (std::size_t i = id.size() - 1; i > 0; --i) {
        std::uniform_int_distribution<std::size_t> d(0, i);
        std::swap(id[i], id[d(source)]);
    }
    return id;
}

}  // namespace core
