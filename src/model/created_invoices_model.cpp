/*
 * Decodes a page of created invoices into AllCreatedInvoiceModel by passing the body to
 * core::decodeBody.
 */
#include "model/created_invoices_model.h"

namespace created_invoices_model {

core::Decoded<AllCreatedInvoiceModel> allCreatedInvoiceModelFromJson(std::string_view body)
{
    return core::decodeBody<AllCreatedInvoiceModel>(body);
}

}  // namespace created_invoices_model
