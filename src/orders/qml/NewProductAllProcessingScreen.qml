import Market.Orders

SellerOrderList { list: 2 }
