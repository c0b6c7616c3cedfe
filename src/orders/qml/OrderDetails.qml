pragma ComponentBehavior: Bound
import Market.Orders

// The buyer's page of one order.
OrderPage { seller: false }
