/*
 * Decodes a buyer's invoice list into InvoicesOrderModel through core::decodeBody.
 */
#include "model/invoices_model.h"

namespace invoices_model {

core::Decoded<InvoicesOrderModel> invoicesOrderModelFromJson(std::string_view body)
{
    return core::decodeBody<InvoicesOrderModel>(body);
}

}  // namespace invoices_model
