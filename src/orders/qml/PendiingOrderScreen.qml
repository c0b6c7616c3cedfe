import Market.Orders

BuyerOrderList { list: 1 }
