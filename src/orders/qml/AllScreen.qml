import Market.Orders

BuyerOrderList { list: 0 }
