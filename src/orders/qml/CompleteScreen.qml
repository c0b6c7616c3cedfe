import Market.Orders

BuyerOrderList { list: 3 }
