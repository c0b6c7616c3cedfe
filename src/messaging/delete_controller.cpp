/*
 * Sends the DELETE request for one message and keeps the last decoded answer in a controller
 * shared through the registry. A removal takes a ticket, sends, and on the answer stores the
 * record, ends the load and then runs the caller's callback. A reset in between drops that answer
 * whole, callback included.
 */
#include "messaging/delete_controller.h"

#include <QPointer>

#include "platform/controller_registry.h"
#include "platform/server_access.h"

namespace messaging {

QString DeleteServices::path(qint64 messageId, const QString &deleteType)
{
    return QStringLiteral("/conversations/message/delete?message_id=") + QString::number(messageId) +
           QStringLiteral("&delete_type=") + server_access::encode(deleteType);
}

void DeleteServices::fetchData(qint64 messageId, const QString &deleteType, QObject *context,
                               LoadedHandler<delete_message_model::DeleteModel> done) const
{
    server_access::del(path(messageId, deleteType), context, [done = std::move(done)](const ServerReply &reply) {
        done(readReply<delete_message_model::DeleteModel>(reply, &delete_message_model::deleteModelFromJson));
    });
}

DeleteController *DeleteController::obtain()
{
    return ControllerRegistry::findOrPut<DeleteController>([] { return std::make_unique<DeleteController>(); });
}

void DeleteController::getDataCalling(qint64 messageId, const QString &deleteType, QObject *context,
                                      std::function<void()> completed)
{
    const Ticket ticket = beginLoad(LoadMode::Spinner);
    QPointer<QObject> waiting(context);
    // The request hangs on the controller, not on the caller's `context`, so an answer is still
    // recorded after the caller has gone; `waiting` then holds back only the callback.
    m_service.fetchData(messageId, deleteType, this,
                        [this, ticket, waiting, completed = std::move(completed)](auto loaded) {
                            if (!counts(ticket))
                                return;
                            // A failed removal leaves the earlier record in place and still
                            // reaches `completed`, so a record being there does not prove that
                            // this removal worked.
                            if (loaded.record)
                                m_record = std::move(loaded.record);
                            endLoad();
                            if (waiting && completed)
                                completed();
                        });
}

void DeleteController::resetRecord()
{
    m_record.reset();
    forgetLoads(true);
}

}  // namespace messaging
