import Market.Orders

BuyerOrderList { list: 2 }
