pragma ComponentBehavior: Bound
import Market.Orders

SellerOrderList { list: 4 }
