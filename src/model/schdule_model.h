/*
 * Describes an answer as nested records: the envelope, a list of schedules, and in each schedule
 * the property it concerns. Each record's fields() hands a visitor the JSON key and a reference to
 * the member, so one listing serves whatever visitor is passed in.
 */
#pragma once

// Records of a property's viewing schedules.

#include "core/fields.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace schdule_model {

// Declared before Schedule, because an optional member needs its complete type.
struct Property {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    core::Any price;
    core::Any inquiry;
    core::Any property_type;
    core::Any lat;
    core::Any lng;
    core::Any location_text;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("name", name);
        f("price", price);
        f("inquiry", inquiry);
        f("property_type", property_type);
        f("lat", lat);
        f("lng", lng);
        f("location_text", location_text);
    }
};

struct Schedule {
    std::optional<std::int64_t> id;
    // The day is a DateTime while the time beside it stays text; nothing here joins the two.
    std::optional<core::DateTime> sched_d;
    std::optional<std::string> sched_t;
    core::Any property_id;
    core::Any booked;
    core::Any booked_by;
    core::Any book_type;
    core::Any status;
    core::Any ddate;
    core::Any dtime;
    // The nested record is separate from property_id above: either may be present without the
    // other.
    std::optional<Property> property;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("sched_d", sched_d);
        f("sched_t", sched_t);
        f("property_id", property_id);
        f("booked", booked);
        f("booked_by", booked_by);
        f("book_type", book_type);
        f("status", status);
        f("ddate", ddate);
        f("dtime", dtime);
        f("property", property);
    }
};

struct SchduleModel : model::ResponseEnvelope {
    // No value and an empty list are different states, so check the optional before walking it.
    std::optional<std::vector<Schedule>> schedules;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("schedules", schedules);
    }
};

core::Decoded<SchduleModel> schduleModelFromJson(std::string_view body);
using core::toJson;

}  // namespace schdule_model
