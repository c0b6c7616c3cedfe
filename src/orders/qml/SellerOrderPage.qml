pragma ComponentBehavior: Bound
import Market.Orders

// The seller's page of their part of an order.
OrderPage { seller: true }
