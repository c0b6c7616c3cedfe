import Market.Orders

SellerOrderList { list: 1 }
