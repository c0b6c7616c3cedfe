import Market.Orders

SellerOrderList { list: 3 }
