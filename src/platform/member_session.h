#pragma once
#include <QObject>

// The signed-in member's session, from a sign-in (or a start with a stored token) to the logout or the next
// member's sign-in. end() is the one place where a member's session ends, so nothing of theirs reaches the
// next member: every registered list controller forgets its record, their drafts are removed, and
// `ended` tells what lives beyond the pages (the profile holder forgets the profile, chat connections
// close, the device's push registration is renewed, the member's desktop notifications are withdrawn). Pages and their
// states go with the page stack, which the caller replaces with the next screen.
class MemberSession : public QObject {
    Q_OBJECT
public:
    static MemberSession *instance();

    // Moves on at every end(): what was asked for in one session can tell, when its answer arrives, that
    // the session it was for is over.
    static quint64 generation();
    static bool isCurrent(quint64 generation) { return generation == MemberSession::generation(); }

    static void end();

signals:
    void ended();

private:
    MemberSession() = default;
};
