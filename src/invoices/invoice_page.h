#pragma once
#include <QString>
#include <optional>

#include "model/my_services_detail_model.h"
#include "model/provider_invoice_details_model.h"
#include "ui/order_page.h"

namespace invoices {

// The badge of an invoice opened from chat or from the created invoices: "Paid" for a paid invoice;
// "Pay Now", which opens the payment page, for a confirmed one that the member viewing it is the
// customer of; otherwise "Unpaid". A paid invoice never offers payment.
struct Badge {
    QString word;
    bool payable = false;
};
Badge createdInvoiceBadge(bool paid, bool confirmed, bool viewerIsCustomer);

// What the three invoice pages show, display-ready: the customer's (`OrderDetailsInvoice`), the
// provider's (`MyNewInvoiceDetails`) and the one opened from chat or the created invoices
// (`MyNewInvoiceDetails222`, which needs to know who looks at it). Absent when the answer holds no
// `invoice`. An invoice page reads as an order page, so it is one.
std::optional<ui::OrderPage> customerInvoicePage(const my_services_detail_model::MyServicesDetailsModel &model);
std::optional<ui::OrderPage> providerInvoicePage(const provider_invoice_details_model::MyInvoiceDetailsModel &model);
std::optional<ui::OrderPage> createdInvoicePage(const my_services_detail_model::MyServicesDetailsModel &model,
                                                const QString &memberId);

}  // namespace invoices
