/*
 * Decodes the details of one invoice into MyInvoiceDetailsModel through core::decodeBody.
 */
#include "model/my_newInvoices_model.h"

namespace my_newInvoices_model {

core::Decoded<MyInvoiceDetailsModel> myInvoiceDetailsModelFromJson(std::string_view body)
{
    return core::decodeBody<MyInvoiceDetailsModel>(body);
}

}  // namespace my_newInvoices_model
