/*
 * Decodes the body of a created-invoices answer into AllCreatedInvoiceModel by way of
 * core::decodeBody.
 */
#include "model/all_crteated_invoices_model.h"

namespace all_crteated_invoices_model {

core::Decoded<AllCreatedInvoiceModel> allCreatedInvoiceModelFromJson(std::string_view body)
{
    return core::decodeBody<AllCreatedInvoiceModel>(body);
}

}  // namespace all_crteated_invoices_model
