#pragma once

#include <string>
#include <string_view>

namespace core {

// What the customer's "Basic Information" form accepts. A provider's invoice checks its customer by the
// same rules, with the same messages, so that an invoice never names a customer the form would refuse.
struct BasicInformation {
    std::string_view name, email, phone, address;
};

// The message under each input; empty where the input passes. A blank is not empty.
struct BasicInformationErrors {
    std::string name, email, phone, address;
    bool ok() const { return name.empty() && email.empty() && phone.empty() && address.empty(); }
};

BasicInformationErrors checkBasicInformation(const BasicInformation &input);

// The views show these through the translation, context "core" (this library has no Qt; lupdate reads
// the marks by name).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif
namespace basic_information_texts {
inline constexpr std::string_view nameEmpty = QT_TRANSLATE_NOOP("core", "your Name is empty");
inline constexpr std::string_view emailInvalid = QT_TRANSLATE_NOOP("core", "your email is not valid");
inline constexpr std::string_view phoneEmpty = QT_TRANSLATE_NOOP("core", "your Phone number is empty");
inline constexpr std::string_view addressEmpty = QT_TRANSLATE_NOOP("core", "your address is empty");
}  // namespace basic_information_texts

}  // namespace core
