import Market.Invoices

InvoiceList { list: 4 }
