pragma ComponentBehavior: Bound
import Market.Orders

BuyerOrderList { list: 0 }
