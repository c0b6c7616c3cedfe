/*
 * Maps a paginated property list to JSON: the envelope holds Data, which holds the paging keys and
 * the properties, each with an optional poster. The poster's texts are enums, and fields passes a
 * value table with each of them to pair JSON text with an enumerator. The tables are inline
 * constants, so all sources that include this header share one object for each.
 */
#pragma once

// Records of the agent's property list.

#include "core/fields.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace property_model {

// An enumerator and its JSON text are tied together by the table below, so a new enumerator needs
// a row there too.
enum class Inquiry { RENT_OR_LEASE };
inline const core::EnumValues<Inquiry> inquiryValues{{"Rent or Lease", Inquiry::RENT_OR_LEASE}};

// The text holds spaces, which an identifier can't, so the table carries the exact JSON spelling.
enum class PropertyType { APARTMENT_OR_CONDOMINIUM };
inline const core::EnumValues<PropertyType> propertyTypeValues{
    {"Apartment or Condominium", PropertyType::APARTMENT_OR_CONDOMINIUM}};

enum class FirstName { JUAN };
inline const core::EnumValues<FirstName> firstNameValues{{"Juan", FirstName::JUAN}};

enum class LastName { DELA_CRUZ };
inline const core::EnumValues<LastName> lastNameValues{{"Dela Cruz", LastName::DELA_CRUZ}};

enum class Name { JUAN_DELA_CRUZ };
inline const core::EnumValues<Name> nameValues{{"Juan Dela Cruz", Name::JUAN_DELA_CRUZ}};

enum class Email { JUAN_DELACRUZ_EXAMPLE_COM };
inline const core::EnumValues<Email> emailValues{{"juan.delacruz@example.com", Email::JUAN_DELACRUZ_EXAMPLE_COM}};

// The enumerator has letters before the digits because a C++ identifier can't start with a digit;
// the JSON text in the table does start with them.
enum class Address { THE_123_RIZAL_STREET_MAKATI_CITY };
inline const core::EnumValues<Address> addressValues{
    {"123 Rizal Street, Makati City", Address::THE_123_RIZAL_STREET_MAKATI_CITY}};

// The id takes any value, while the other members are limited to the enumerators declared above.
struct AddedBy {
    core::Any id;
    std::optional<FirstName> first_name;
    std::optional<LastName> last_name;
    std::optional<Name> name;
    std::optional<Email> email;
    std::optional<Address> address;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        // The third argument is the table for this member's enum type. Each enum line needs the
        // table of its own type, since the tables have different types.
        f("first_name", first_name, firstNameValues);
        f("last_name", last_name, lastNameValues);
        f("name", name, nameValues);
        f("email", email, emailValues);
        f("address", address, addressValues);
    }
};

struct Property {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    // Plain text, as is inquiry, so the member can hold wordings other than the enumerators above.
    std::optional<std::string> property_type;
    std::optional<std::string> inquiry;
    core::Any first_image;
    core::Any location_text;
    core::Any peso_price;
    core::Any unit_unit;
    core::Any unit_bed;
    core::Any unit_bath;
    core::Any unit_sqft;
    core::Any status;
    std::optional<AddedBy> added_by;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("name", name);
        f("property_type", property_type);
        f("inquiry", inquiry);
        f("first_image", first_image);
        f("location_text", location_text);
        f("peso_price", peso_price);
        f("unit_unit", unit_unit);
        f("unit_bed", unit_bed);
        f("unit_bath", unit_bath);
        f("unit_sqft", unit_sqft);
        f("status", status);
        f("added_by", added_by);
    }
};

// Lists the same paging keys, in the same order, as model::PageEnvelope without deriving from it.
// All of them take any value here, while PageEnvelope types its counts as integers, so code
// written for one does not fit the other.
struct Data {
    core::Any per_page;
    core::Any from;
    core::Any to;
    core::Any total;
    core::Any current_page;
    core::Any last_page;
    core::Any prev_page_url;
    core::Any first_page_url;
    core::Any next_page_url;
    core::Any last_page_url;
    // Visited last, after the paging keys. Test the optional before looping over the page.
    std::optional<std::vector<Property>> properties;

    template <class F>
    void fields(F &f)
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
        f("properties", properties);
    }
};

// Reaching a property takes two tests, first data and then its properties.
struct MyPropertyModel : model::ResponseEnvelope {
    std::optional<Data> data;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("data", data);
    }
};

core::Decoded<MyPropertyModel> myPropertyModelFromJson(std::string_view body);
using core::toJson;

}  // namespace property_model
