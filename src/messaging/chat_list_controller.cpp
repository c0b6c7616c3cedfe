#include "messaging/chat_list_controller.h"

#include "platform/controller_registry.h"

namespace messaging {

ChatListServicesss::ChatListServicesss()
        : RecordService<member_model::MemberModel>(QStringLiteral("/conversations/index"),
                                                   &member_model::memberModelFromJson)
{}

ChatListController::ChatListController()
        : ListController<member_model::MemberModel, ChatListServicesss>(ChatListServicesss())
{}

ChatListController *ChatListController::obtain()
{
    return ControllerRegistry::findOrPut<ChatListController>([] { return std::make_unique<ChatListController>(); });
}

}  // namespace messaging
