#pragma once
#include "platform/answer_reader.h"
#include "platform/controller_registry.h"
#include "platform/screen_load.h"

#include <QObject>
#include <optional>
#include <utility>

// What views of a controller-held list bind to: `loading` (from LoadState) and `hasRecord`. The record
// itself is reached through the typed ListController<Model>; screens expose its display values.
class ListControllerBase : public LoadState, public MemberHeld {
    Q_OBJECT
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY changed)
public:
    // A list shows its spinner until the first load ends.
    explicit ListControllerBase(QObject *parent = nullptr) : LoadState(true, parent) {}
    virtual bool hasRecord() const = 0;
    Q_INVOKABLE void getDataCalling() { load(LoadMode::Spinner); }
    // A refresh behind the member's back (a live event): no spinner. Events that come while a load runs
    // make one more load after it.
    void reloadQuietly()
    {
        reloadAfterRunning([this] { load(LoadMode::Quiet); });
    }

protected:
    virtual void load(LoadMode mode) = 0;
};

// The service object of a controller-held list: one authorised GET of one path, decoded.
template <class Model>
class RecordService {
public:
    RecordService(QString path, DecodeFunction<Model> decode) : m_path(std::move(path)), m_decode(std::move(decode)) {}

    // `done` gets the record after a 200 answer whose body decodes, and the LoadError after any other
    // status, no answer or an undecodable body. It does not run once `context` is gone.
    void fetchData(QObject *context, LoadedHandler<Model> done) const
    {
        getRecord<Model>(m_path, context, m_decode, std::move(done));
    }

    const QString &path() const { return m_path; }

private:
    QString m_path;
    DecodeFunction<Model> m_decode;
};

// A list controller: the decoded record and the loading flag, as reactive values. A failed load only
// ends the loading state and keeps the previous record; the member is not told, lastError() says why.
template <class Model, class Service = RecordService<Model>>
class ListController : public ListControllerBase {
public:
    explicit ListController(Service service, QObject *parent = nullptr)
            : ListControllerBase(parent),
              m_service(std::move(service))
    {}

    const std::optional<Model> &record() const { return m_record; }
    // Why the last load failed; absent after a success and before any load has ended.
    const std::optional<LoadError> &lastError() const { return m_lastError; }
    bool hasRecord() const override { return m_record.has_value(); }
    Service &service() { return m_service; }

protected:
    void load(LoadMode mode) override
    {
        const Ticket ticket = beginLoad(mode);
        m_service.fetchData(this, [this, ticket](Loaded<Model> loaded) {
            if (!counts(ticket))
                return;
            if (loaded.record)
                answer_reader::releaseAway(std::exchange(m_record, std::move(loaded.record)));
            m_lastError = std::move(loaded.error);
            endLoad();
        });
    }

public:
    // Back to a controller as made, without a record: the next member must not see it. Answers to loads
    // started before are dropped.
    void resetRecord() override
    {
        m_record.reset();
        m_lastError.reset();
        forgetLoads(true);
        emit changed();
    }

private:
    Service m_service;
    std::optional<Model> m_record;
    std::optional<LoadError> m_lastError;
};
