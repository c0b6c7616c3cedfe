/*
 * Types one page of booked schedules as nested records: BookSchduleModel holds Data, Data holds
 * the schedules, and a schedule may hold its property. Each record has a fields template that
 * hands every JSON key, paired with its member, to a visitor, so keys and members are matched in
 * one place. A body enters through bookSchduleModelFromJson.
 */
#pragma once

// Records of the booked viewings.

#include "core/fields.h"
#include "model/page_envelope.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace booked_schedules_model {

struct Property {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    core::Any price;
    core::Any inquiry;
    core::Any property_type;
    core::Any location_text;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("name", name);
        f("price", price);
        f("inquiry", inquiry);
        f("property_type", property_type);
        f("location_text", location_text);
    }
};

struct Schedule {
    std::optional<std::int64_t> id;
    // Only sched_d and the property are typed beyond the id; sched_t, ddate and dtime take any
    // value, so readers must check their kind first.
    std::optional<core::DateTime> sched_d;
    core::Any sched_t;
    core::Any property_id;
    core::Any booked;
    core::Any booked_by;
    core::Any book_type;
    core::Any status;
    core::Any ddate;
    core::Any dtime;
    core::Any created_at;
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
        f("created_at", created_at);
        f("property", property);
    }
};

struct Data : model::PageEnvelope {
    std::optional<std::vector<Schedule>> schedules;

    template <class F>
    void fields(F &f)
    {
        // The paging keys belong to the base and reach the visitor only through this call; without
        // it just schedules would be visited.
        pageFields(f);
        f("schedules", schedules);
    }
};

struct BookSchduleModel : model::ResponseEnvelope {
    std::optional<Data> data;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("data", data);
    }
};

core::Decoded<BookSchduleModel> bookSchduleModelFromJson(std::string_view body);
using core::toJson;

}  // namespace booked_schedules_model
