import Market.Invoices

InvoiceList { list: 1 }
