pragma ComponentBehavior: Bound
import Market.Invoices

// One invoice opened from a chat message or the created invoices; its customer pays it from here.
InvoiceDetailsPage {
    page: InvoiceDetailsState.CustomerInvoice
    heading: qsTr("Invoice Details")
    body.countWord: qsTr("Product(s)")
    body.lineLook: "createdInvoice"
    body.lineGap: 10
}
