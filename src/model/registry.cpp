#include "model/registry.h"

#include "model/all_crteated_invoices_model.h"
#include "model/book_schduole_model.h"
#include "model/delete_message_model.h"
#include "model/forgot_password_model.h"
#include "model/inquery_submit_model.h"
#include "model/invoices_model.h"
#include "model/login_model.h"
#include "model/member_model.h"
#include "model/message_detail_model.h"
#include "model/my_newInvoices_model.h"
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
#include "model/schdule_model.h"
#include "model/services_details_model.h"
#include "model/trasaction_history_model.h"

namespace model {

namespace {

template <class R>
core::Decoded<nlohmann::json> roundTrip(core::Decoded<R> (*decode)(std::string_view), std::string_view body)
{
    auto decoded = decode(body);
    if (!decoded)
        return core::Decoded<nlohmann::json>::failure(decoded.error);
    return core::Decoded<nlohmann::json>::success(core::toJson(*decoded));
}

#define MODEL_ENTRY(file, fn)                                                                                          \
    ModelEntry                                                                                                         \
    {                                                                                                                  \
#file, #fn, [](std::string_view body) { return roundTrip(&file::fn, body); }                                   \
    }

const ModelEntry kModels[] = {
    MODEL_ENTRY(login_model, loginResFromJson),
    MODEL_ENTRY(forgot_password_model, forgotPassModelFromJson),
    MODEL_ENTRY(profile_model, profileModelFromJson),
    MODEL_ENTRY(member_model, memberModelFromJson),
    MODEL_ENTRY(message_detail_model, messageDetailModelFromJson),
    MODEL_ENTRY(delete_message_model, deleteModelFromJson),
    MODEL_ENTRY(my_order_model, myOrderModelFromJson),
    MODEL_ENTRY(my_new_order_model, myNewAllOrderModelFromJson),
    MODEL_ENTRY(order_details_model, orderDetailsModelFromJson),
    MODEL_ENTRY(order_dm_model, orderDModelFromJson),
    MODEL_ENTRY(invoices_model, invoicesOrderModelFromJson),
    MODEL_ENTRY(my_new_services_model, myNewServicesModelFromJson),
    MODEL_ENTRY(my_services_detail_model, myServicesDetailsModelFromJson),
    MODEL_ENTRY(my_newInvoices_model, myInvoiceDetailsModelFromJson),
    MODEL_ENTRY(inquery_submit_model, inquerySubmitModelFromJson),
    MODEL_ENTRY(all_crteated_invoices_model, allCreatedInvoiceModelFromJson),
    MODEL_ENTRY(my_services_model, mySerivicesModelFromJson),
    MODEL_ENTRY(services_details_model, mySerivicesDetailsModelFromJson),
    MODEL_ENTRY(my_new_product_model, myNewProductmodelFromJson),
    MODEL_ENTRY(my_product_details_model, myNewProductdetailsModelFromJson),
    MODEL_ENTRY(property_model, myPropertyModelFromJson),
    MODEL_ENTRY(property_details_model, propertyDetailsFromJson),
    MODEL_ENTRY(schdule_model, schduleModelFromJson),
    MODEL_ENTRY(book_schduole_model, bookSchduleModelFromJson),
    MODEL_ENTRY(trasaction_history_model, trasactionHistoryModelFromJson),
};

}  // namespace

std::span<const ModelEntry> allModels()
{
    return kModels;
}

const ModelEntry *findModel(std::string_view name)
{
    for (const auto &entry : kModels)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

}  // namespace model
