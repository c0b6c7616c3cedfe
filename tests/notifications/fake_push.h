/*
 * Answers each request from a zero-delay timer, never inside the call, and keeps one device token
 * until it is deleted.
 */
#pragma once
#include <QTimer>

#include "platform/push/push_messaging.h"

// A push service the test drives: messages arrive when the test says, and any step can fail.
class FakePush : public push::PushMessaging {
public:
    // Read when the queued step runs, so a value set after the call still counts.
    QString initializeError;
    QString tokenError;
    int tokensMade = 0;

    void arrive(const push::RemoteMessage &message) { deliver(message); }

    void initializeApp(Done done) override
    {
        later([this, done] { done(initializeError); });
    }
    void getToken(TokenDone done) override
    {
        later([this, done] {
            if (!tokenError.isEmpty())
                return done(QString(), tokenError);
            // Repeated requests get the same token; after a delete, device-token-1 is followed by
            // device-token-2.
            if (m_token.isEmpty())
                m_token = QStringLiteral("device-token-%1").arg(++tokensMade);
            done(m_token, QString());
        });
    }
    void deleteToken(Done done) override
    {
        // Cleared at once, so a getToken step still queued makes a new token.
        m_token.clear();
        later([done] { done(QString()); });
    }
    void setForegroundNotificationPresentationOptions(bool, bool, bool, Done done) override
    {
        later([done] { done(QString()); });
    }

private:
    // With this as context, steps still pending when the fake is destroyed never run.
    void later(std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); }
    QString m_token;
};
