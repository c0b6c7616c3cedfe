#pragma once
#include "messaging/conversation_list_model.h"
#include "model/member_model.h"
#include "platform/list_controller.h"

#include <string_view>

namespace messaging {

// The answer of /conversations/index and its rows, both made where the answer is read (the rows are
// pure: plain texts, times), so that a long list costs the interface thread next to nothing.
struct ConversationList {
    member_model::MemberModel model;
    ConversationRows rows;
};
core::Decoded<ConversationList> conversationListFromJson(std::string_view body);

// The member's conversations: one authorised GET of /conversations/index.
class ChatListServicesss : public RecordService<ConversationList> {
public:
    ChatListServicesss();
};

// Held in the controller registry, so the chat tab finds the same list each time it is built. The
// conversations the member has not seen in the list it holds are the count on the app's launcher icon.
class ChatListController : public ListController<ConversationList, ChatListServicesss> {
public:
    ChatListController();
    static ChatListController *obtain();
    // The conversations whose `seen` is not 1; none without a list.
    qint64 unseenCount() const;
};

}  // namespace messaging
