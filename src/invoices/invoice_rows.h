#pragma once
#include <vector>

#include "model/invoices_model.h"
#include "model/my_new_services_model.h"
#include "ui/order_list_model.h"

namespace invoices {

// How a row's first line reads: the invoice number alone (the buyer's All and Confirmed lists) or
// after "Order#" (every other list).
enum class NumberLine { Alone, Ordered };

// The rows of a page of invoices, in the order sent; none when the answer holds no `data` or
// `invoices`. An invoice row looks like an order row, so it is one.
std::vector<ui::OrderRow> invoiceRows(const invoices_model::InvoicesOrderModel &model, NumberLine line);
std::vector<ui::OrderRow> invoiceRows(const my_new_services_model::MyNewServicesModel &model);

}  // namespace invoices
