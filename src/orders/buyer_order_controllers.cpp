/*
 * Maps each buyer order list to its controller type and server path. A request first looks in the
 * registry, and only a miss creates, registers and loads a controller; the services differ in path
 * but share one decoder.
 */
#include "orders/buyer_order_controllers.h"

#include "platform/controller_registry.h"

namespace orders {
namespace {

template <class Controller>
BuyerOrderController *obtain()
{
    // An existing controller is returned without a reload, so switching back to a tab keeps its
    // data.
    if (Controller *existing = ControllerRegistry::find<Controller>())
        return existing;
    Controller *made = ControllerRegistry::put<Controller>(std::make_unique<Controller>());
    made->getDataCalling();
    return made;
}

BuyerOrderService service(const char *path)
{
    return BuyerOrderService(QString::fromLatin1(path), &my_order_model::myOrderModelFromJson);
}

}  // namespace

MyOrderServices::MyOrderServices() : BuyerOrderService(service("/my-orders/all")) {}
PendingOrderServices::PendingOrderServices() : BuyerOrderService(service("/my-orders/pending")) {}
ProcessingServices::ProcessingServices() : BuyerOrderService(service("/my-orders/processing")) {}
CompleteOrderServices::CompleteOrderServices() : BuyerOrderService(service("/my-orders/completed")) {}
RejectServices::RejectServices() : BuyerOrderService(service("/my-orders/rejected")) {}

BuyerOrderController *obtainBuyerOrderController(BuyerOrderList list)
{
    switch (list) {
    case BuyerOrderList::Pending: return obtain<PendingOrderController>();
    case BuyerOrderList::Processing: return obtain<ProcessingController>();
    case BuyerOrderList::Complete: return obtain<CompleteOrderController>();
    case BuyerOrderList::Reject: return obtain<RejectController>();
    // All leaves the switch for the final return, which also catches a value outside the
    // enumerators.
    case BuyerOrderList::All: break;
    }
    return obtain<MyOrderController>();
}

}  // namespace orders
