#pragma once
#include "model/my_order_model.h"
#include "platform/list_controller.h"

// The buyer's five order lists: one service and one controller per status, differing only in the path.
// Each controller is its own type, because the controller registry holds one controller per type.
namespace orders {

using BuyerOrderService = RecordService<my_order_model::MyOrderModel>;
using BuyerOrderController = ListController<my_order_model::MyOrderModel>;

#define MARKET_BUYER_ORDER_LIST(Controller, Services)                                                                  \
    class Services : public BuyerOrderService {                                                                        \
    public:                                                                                                            \
        Services();                                                                                                    \
    };                                                                                                                 \
    class Controller : public BuyerOrderController {                                                                   \
    public:                                                                                                            \
        Controller() : BuyerOrderController(Services()) {}                                                             \
    };

MARKET_BUYER_ORDER_LIST(MyOrderController, MyOrderServices)
MARKET_BUYER_ORDER_LIST(PendingOrderController, PendingOrderServices)
MARKET_BUYER_ORDER_LIST(ProcessingController, ProcessingServices)
MARKET_BUYER_ORDER_LIST(CompleteOrderController, CompleteOrderServices)
MARKET_BUYER_ORDER_LIST(RejectController, RejectServices)

#undef MARKET_BUYER_ORDER_LIST

// The tabs, in their order.
enum class BuyerOrderList { All, Pending, Processing, Complete, Reject };

// The registered controller of that list; one is made and registered when none is, and the registry's
// first initialisation of it loads the list once.
BuyerOrderController *obtainBuyerOrderController(BuyerOrderList list);

}  // namespace orders
