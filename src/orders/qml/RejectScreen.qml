import Market.Orders

BuyerOrderList { list: 4 }
