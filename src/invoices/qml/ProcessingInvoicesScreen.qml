import Market.Invoices

InvoiceList { list: 2 }
