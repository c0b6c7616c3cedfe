/*
 * Ties each model name to two type-erased operations on a JSON body. The roundTrip and showAll
 * templates take a decode function as a template argument, so every instantiation has the same
 * plain signature whatever record it decodes, and a table row can hold its address. A caller gets
 * a row from findModel or walks allModels, then calls through the row's pointers with a body. Both
 * operations decode first and go on only with a decoded record. The table is constant and the
 * operations share no other state here.
 */
#include "model/registry.h"

#include "core/shown_fields.h"
#include "model/booked_schedules_model.h"
#include "model/created_invoices_model.h"
#include "model/delete_message_model.h"
#include "model/forgot_password_model.h"
#include "model/invoice_inquiry_model.h"
#include "model/invoices_model.h"
#include "model/login_model.h"
#include "model/member_model.h"
#include "model/message_detail_model.h"
#include "model/my_new_order_model.h"
#include "model/my_new_product_model.h"
#include "model/my_new_services_model.h"
#include "model/my_order_model.h"
#include "model/my_product_details_model.h"
#include "model/my_services_detail_model.h"
#include "model/my_services_model.h"
#include "model/order_details_model.h"
#include "model/order_dm_model.h"
#include "model/profile_model.h"
#include "model/property_details_model.h"
#include "model/property_model.h"
#include "model/provider_invoice_details_model.h"
#include "model/schdule_model.h"
#include "model/services_details_model.h"
#include "model/transaction_history_model.h"

namespace model {

namespace {

// Decode is a compile-time value, not a parameter, which lets `&roundTrip<...>` fit the ModelEntry
// pointer without a closure.
template <auto Decode>
core::Decoded<nlohmann::json> roundTrip(std::string_view body)
{
    auto decoded = Decode(body);
    // The decoder's own error is passed on, so the caller learns why this body failed.
    if (!decoded)
        return core::Decoded<nlohmann::json>::failure(decoded.error);
    // The JSON is built from the record, not copied from the body, so it shows what the record
    // kept.
    return core::Decoded<nlohmann::json>::success(core::toJson(*decoded));
}

template <auto Decode>
std::optional<std::size_t> showAll(std::string_view body)
{
    auto decoded = Decode(body);
    // Here the error is dropped: the caller learns only that the body failed. An empty optional is
    // not the same as a size of 0, which belongs to a body that did decode.
    if (!decoded)
        return std::nullopt;
    return core::showEveryField(*decoded);
}

// The first column is the name tools and stored corpora know a model file by; it stays as the server
// side spells it even where the C++ namespace was named for what the records are.
#define MODEL_ENTRY(name, file, fn)                                                                                    \
    ModelEntry                                                                                                         \
    {                                                                                                                  \
        name, #fn, &roundTrip<&file::fn>, &showAll<&file::fn>                                                          \
    }

// Each row's three last columns come from one function name, so the decoder text and both pointers
// cannot drift apart. The first column is free text and may differ from the namespace:
// "my_newInvoices_model" runs provider_invoice_details_model::myInvoiceDetailsModelFromJson. A new
// model needs its header included above and one row here.
const ModelEntry kModels[] = {
    MODEL_ENTRY("login_model", login_model, loginResFromJson),
    MODEL_ENTRY("forgot_password_model", forgot_password_model, forgotPassModelFromJson),
    MODEL_ENTRY("profile_model", profile_model, profileModelFromJson),
    MODEL_ENTRY("member_model", member_model, memberModelFromJson),
    MODEL_ENTRY("message_detail_model", message_detail_model, messageDetailModelFromJson),
    MODEL_ENTRY("delete_message_model", delete_message_model, deleteModelFromJson),
    MODEL_ENTRY("my_order_model", my_order_model, myOrderModelFromJson),
    MODEL_ENTRY("my_new_order_model", my_new_order_model, myNewAllOrderModelFromJson),
    MODEL_ENTRY("order_details_model", order_details_model, orderDetailsModelFromJson),
    MODEL_ENTRY("order_dm_model", order_dm_model, orderDModelFromJson),
    MODEL_ENTRY("invoices_model", invoices_model, invoicesOrderModelFromJson),
    MODEL_ENTRY("my_new_services_model", my_new_services_model, myNewServicesModelFromJson),
    MODEL_ENTRY("my_services_detail_model", my_services_detail_model, myServicesDetailsModelFromJson),
    MODEL_ENTRY("my_newInvoices_model", provider_invoice_details_model, myInvoiceDetailsModelFromJson),
    MODEL_ENTRY("inquery_submit_model", invoice_inquiry_model, inquerySubmitModelFromJson),
    MODEL_ENTRY("all_crteated_invoices_model", created_invoices_model, allCreatedInvoiceModelFromJson),
    MODEL_ENTRY("my_services_model", my_services_model, mySerivicesModelFromJson),
    MODEL_ENTRY("services_details_model", services_details_model, mySerivicesDetailsModelFromJson),
    MODEL_ENTRY("my_new_product_model", my_new_product_model, myNewProductmodelFromJson),
    MODEL_ENTRY("my_product_details_model", my_product_details_model, myNewProductdetailsModelFromJson),
    MODEL_ENTRY("property_model", property_model, myPropertyModelFromJson),
    MODEL_ENTRY("property_details_model", property_details_model, propertyDetailsFromJson),
    MODEL_ENTRY("schdule_model", schdule_model, schduleModelFromJson),
    MODEL_ENTRY("book_schduole_model", booked_schedules_model, bookSchduleModelFromJson),
    MODEL_ENTRY("trasaction_history_model", transaction_history_model, trasactionHistoryModelFromJson),
};

}  // namespace

std::span<const ModelEntry> allModels()
{
    // The span views the static table, so it stays valid for the whole run and nothing has to be
    // freed.
    return kModels;
}

const ModelEntry *findModel(std::string_view name)
{
    // Names are compared exactly, case included, and the first match wins. "schdule_model" finds
    // its row while "schedule_model" ends in the null below, which callers must check for.
    for (const auto &entry : kModels)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

}  // namespace model
