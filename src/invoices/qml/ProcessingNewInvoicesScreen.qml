pragma ComponentBehavior: Bound
import Market.Invoices

InvoiceList { provider: true; list: 2 }
