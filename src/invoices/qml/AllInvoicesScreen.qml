import Market.Invoices

InvoiceList { list: 0 }
