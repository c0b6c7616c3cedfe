pragma ComponentBehavior: Bound
import Market.Ui
import Market.Invoices

// The customer's page of one invoice, from their invoice lists.
InvoiceDetailsPage {
    page: InvoiceDetailsState.OrderDetailsInvoice
    body.lineLook: "customerInvoice"
    body.amountsCaptionSize: Theme.strongSectionSize
    body.amountsCaptionColor: Theme.text
    body.boldAmounts: true
}
