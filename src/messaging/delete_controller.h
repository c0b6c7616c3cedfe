#pragma once
#include <QObject>
#include <functional>
#include <optional>

#include "model/delete_message_model.h"
#include "platform/controller_registry.h"
#include "platform/screen_load.h"

namespace messaging {

// Removes one message for everyone ("1") or only for the member ("2").
class DeleteServices {
public:
    static QString path(qint64 messageId, const QString &deleteType);
    // `done` gets the decoded answer after a 200, or why there is none; not once `context` is gone.
    void fetchData(qint64 messageId, const QString &deleteType, QObject *context,
                   LoadedHandler<delete_message_model::DeleteModel> done) const;
};

// Held in the controller registry; no view shows its values, threads only wait for it.
class DeleteController : public LoadState, public MemberHeld {
    Q_OBJECT
public:
    DeleteController() : LoadState(true, nullptr) {}
    static DeleteController *obtain();

    const std::optional<delete_message_model::DeleteModel> &record() const { return m_record; }
    // The last answer goes, and answers to removals asked for before are dropped.
    void resetRecord() override;

    // `completed` runs once the request has ended, whatever its outcome, unless `context` is gone.
    void getDataCalling(qint64 messageId, const QString &deleteType, QObject *context, std::function<void()> completed);

private:
    DeleteServices m_service;
    std::optional<delete_message_model::DeleteModel> m_record;
};

}  // namespace messaging
