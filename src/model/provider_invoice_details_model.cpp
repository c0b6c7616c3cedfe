/*
 * Decodes an invoice details body through core::decodeBody and hands its result back unchanged,
 * failure included.
 */
#include "model/provider_invoice_details_model.h"

namespace provider_invoice_details_model {

core::Decoded<MyInvoiceDetailsModel> myInvoiceDetailsModelFromJson(std::string_view body)
{
    return core::decodeBody<MyInvoiceDetailsModel>(body);
}

}  // namespace provider_invoice_details_model
