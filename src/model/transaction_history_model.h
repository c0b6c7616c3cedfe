/*
 * Describes a paged answer in three levels: the response envelope holds data, data holds the
 * page's keys beside a list, and the list holds the transactions. Each level's fields() passes its
 * keys and members to a visitor, calling the base's listing first where there is one.
 */
#pragma once

// Records of the wallet's transaction history.

#include "core/fields.h"
#include "model/page_envelope.h"
#include "model/response_envelope.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace transaction_history_model {

struct TransactionHistory {
    std::optional<std::int64_t> id;
    core::Any user_id;
    core::Any transaction_sl;
    core::Any type;
    core::Any type_desc;
    core::Any reference;
    core::Any reference_id;
    core::Any payment_method;
    core::Any payment_method_provider;
    // The amount, the rate and the total are three separate values as received; nothing here
    // computes one from the others or checks that they agree.
    core::Any payment_amount;
    core::Any currency_rate;
    core::Any total_amount;
    core::Any status;
    // Of the three time stamps only this one is a DateTime; updated_at and deleted_at are
    // core::Any and need their own handling.
    std::optional<core::DateTime> created_at;
    core::Any created_by;
    core::Any updated_at;
    core::Any updated_by;
    core::Any deleted;
    core::Any deleted_at;
    core::Any deleted_by;
    std::optional<std::string> payment_method_image;
    std::optional<std::string> payment_method_image_full_url;

    template <class F>
    void fields(F &f)
    {
        f("id", id);
        f("user_id", user_id);
        f("transaction_sl", transaction_sl);
        f("type", type);
        f("type_desc", type_desc);
        f("reference", reference);
        f("reference_id", reference_id);
        f("payment_method", payment_method);
        f("payment_method_provider", payment_method_provider);
        f("payment_amount", payment_amount);
        f("currency_rate", currency_rate);
        f("total_amount", total_amount);
        f("status", status);
        f("created_at", created_at);
        f("created_by", created_by);
        f("updated_at", updated_at);
        f("updated_by", updated_by);
        f("deleted", deleted);
        f("deleted_at", deleted_at);
        f("deleted_by", deleted_by);
        f("payment_method_image", payment_method_image);
        f("payment_method_image_full_url", payment_method_image_full_url);
    }
};

// The page keys sit beside the list inside data, not at the answer's top level, hence pageFields
// here and envelopeFields in the outer record.
struct Data : model::PageEnvelope {
    std::optional<std::vector<TransactionHistory>> transaction_history;

    template <class F>
    void fields(F &f)
    {
        pageFields(f);
        f("transaction_history", transaction_history);
    }
};

struct TrasactionHistoryModel : model::ResponseEnvelope {
    // Check this optional and then transaction_history within it; either can be empty by itself.
    std::optional<Data> data;

    template <class F>
    void fields(F &f)
    {
        envelopeFields(f);
        f("data", data);
    }
};

core::Decoded<TrasactionHistoryModel> trasactionHistoryModelFromJson(std::string_view body);
using core::toJson;

}  // namespace transaction_history_model
