#pragma once
#include "model/member_model.h"
#include "platform/list_controller.h"

namespace messaging {

// The member's conversations: one authorised GET of /conversations/index.
class ChatListServicesss : public RecordService<member_model::MemberModel> {
public:
    ChatListServicesss();
};

// Held in the controller registry, so the chat tab finds the same list each time it is built.
class ChatListController : public ListController<member_model::MemberModel, ChatListServicesss> {
public:
    ChatListController();
    static ChatListController *obtain();
};

}  // namespace messaging
