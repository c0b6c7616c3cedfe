/*
 * Loads the member's conversations and keeps the launcher's count at the number of unseen ones.
 * The decoder stores the model and its display rows together in one record, and each changed
 * signal makes unseenCount go through those rows again.
 */
#include "messaging/chat_list_controller.h"

#include "messaging/record_adapters.h"
#include "platform/controller_registry.h"
#include "platform/push/launcher_entry.h"

#include <algorithm>

namespace messaging {

core::Decoded<ConversationList> conversationListFromJson(std::string_view body)
{
    core::Decoded<member_model::MemberModel> decoded = member_model::memberModelFromJson(body);
    if (!decoded.ok())
        return core::Decoded<ConversationList>::failure(std::move(decoded.error));
    // The rows are made before the next statement moves the model out of decoded; the other way
    // round they would be read from a moved-from value.
    auto rows = std::make_shared<const ConversationRowSet>(conversationRows(*decoded));
    return core::Decoded<ConversationList>::success({std::move(*decoded.value), std::move(rows)});
}

ChatListServicesss::ChatListServicesss()
        : RecordService<ConversationList>(QStringLiteral("/conversations/index"), &conversationListFromJson)
{}

ChatListController::ChatListController() : ListController<ConversationList, ChatListServicesss>(ChatListServicesss())
{
    // Every load that stores a list, and the member's session ending (which forgets it), ends in changed.
    connect(this, &LoadState::changed, this, [this] { push::LauncherEntry::instance()->setCount(unseenCount()); });
}

qint64 ChatListController::unseenCount() const
{
    // With no record the count is 0, so forgetting the list also clears the launcher.
    if (!record() || !record()->rows)
        return 0;
    const auto &rows = record()->rows->rows;
    // Conversations are counted, not messages: five rows with two unseen give 2.
    return std::count_if(rows.begin(), rows.end(), [](const ConversationRow &row) { return !row.seen; });
}

ChatListController *ChatListController::obtain()
{
    return ControllerRegistry::findOrPut<ChatListController>([] { return std::make_unique<ChatListController>(); });
}

}  // namespace messaging
