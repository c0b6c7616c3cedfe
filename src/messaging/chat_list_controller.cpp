#include "messaging/chat_list_controller.h"

#include "messaging/record_adapters.h"
#include "platform/controller_registry.h"

namespace messaging {

core::Decoded<ConversationList> conversationListFromJson(std::string_view body)
{
    core::Decoded<member_model::MemberModel> decoded = member_model::memberModelFromJson(body);
    if (!decoded.ok())
        return core::Decoded<ConversationList>::failure(std::move(decoded.error));
    auto rows = std::make_shared<const ConversationRowSet>(conversationRows(*decoded));
    return core::Decoded<ConversationList>::success({std::move(*decoded.value), std::move(rows)});
}

ChatListServicesss::ChatListServicesss()
        : RecordService<ConversationList>(QStringLiteral("/conversations/index"), &conversationListFromJson)
{}

ChatListController::ChatListController() : ListController<ConversationList, ChatListServicesss>(ChatListServicesss()) {}

ChatListController *ChatListController::obtain()
{
    return ControllerRegistry::findOrPut<ChatListController>([] { return std::make_unique<ChatListController>(); });
}

}  // namespace messaging
