#pragma once
#include <QString>

#include "messaging/composer_state.h"

namespace messaging {

// A reply the member wrote into a message's notification, sent as the conversation's own send: through
// the conversation's open thread when there is one, which shows it as if typed there; otherwise the
// conversation is loaded first (for its members), then posted, then announced on the shared chat
// connection. Either way the thread's rules hold: the text is in the conversation's draft while it is
// under way, one without an answer waits there marked as possibly sent, and nothing goes out again
// without Resend. `done` hears the outcome once; nothing is heard once the member's session has ended.
void replyToConversation(const QString &conversationId, const QString &text, ComposerState::OutcomeHandler done);

}  // namespace messaging
