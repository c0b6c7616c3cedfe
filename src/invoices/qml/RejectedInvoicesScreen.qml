pragma ComponentBehavior: Bound
import Market.Invoices

InvoiceList { list: 4 }
