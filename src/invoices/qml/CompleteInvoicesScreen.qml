import Market.Invoices

InvoiceList { list: 3 }
