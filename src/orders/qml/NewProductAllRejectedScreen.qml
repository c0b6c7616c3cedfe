import Market.Orders

SellerOrderList { list: 4 }
