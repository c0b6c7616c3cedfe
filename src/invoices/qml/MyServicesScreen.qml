pragma ComponentBehavior: Bound
import QtQuick
import Market.Invoices

// The member's service invoices as the customer, one tab per status.
InvoiceStatusTabs {
    pages: [
        Component { AllInvoicesScreen {} },
        Component { ConfirmInvoicesPage {} },
        Component { ProcessingInvoicesScreen {} },
        Component { CompleteInvoicesScreen {} },
        Component { RejectedInvoicesScreen {} }
    ]
}
