import Market.Orders

SellerOrderList { list: 0 }
