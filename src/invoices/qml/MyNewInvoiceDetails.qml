pragma ComponentBehavior: Bound
import Market.Invoices

// The provider's page of one invoice, from their invoice lists.
InvoiceDetailsPage {
    page: InvoiceDetailsState.MyNewInvoiceDetails
}
