pragma ComponentBehavior: Bound
import QtQuick
import Market.Invoices

// The service invoices the provider has made out, one tab per status.
InvoiceStatusTabs {
    pages: [
        Component { AllInvoicesNewScreen {} },
        Component { ConfirmNewInvoicesPage {} },
        Component { ProcessingNewInvoicesScreen {} },
        Component { CompleteNewInvoicesScreen {} },
        Component { RejectedNewInvoicesScreen {} }
    ]
}
