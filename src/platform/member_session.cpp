#include "platform/member_session.h"

#include "platform/controller_registry.h"
#include "platform/drafts.h"

namespace {
quint64 g_generation = 0;
}  // namespace

MemberSession *MemberSession::instance()
{
    static auto *session = new MemberSession;  // lives for the run, like the registry it resets
    return session;
}

quint64 MemberSession::generation()
{
    return g_generation;
}

void MemberSession::end()
{
    ++g_generation;
    ControllerRegistry::resetRecords();
    // What the member typed is theirs alone: the next member on this device is offered none of it.
    drafts::clearAll();
    emit instance()->ended();
}
