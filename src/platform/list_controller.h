#pragma once
#include "platform/screen_load.h"

#include <QObject>
#include <optional>

// What views of a controller-held list bind to. The record itself is reached through the typed
// ListController<Model>; screens expose its display values.
class ListControllerBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY changed)
public:
    explicit ListControllerBase(QObject *parent = nullptr) : QObject(parent) {}
    bool loading() const { return m_loading; }
    virtual bool hasRecord() const = 0;
    Q_INVOKABLE virtual void getDataCalling() = 0;

signals:
    void changed();

protected:
    void setLoading(bool loading)
    {
        m_loading = loading;
        emit changed();
    }

private:
    bool m_loading = true;  // a list shows its spinner until the first load ends
};

// The service object of a controller-held list: one authorised GET of one path, decoded.
template <class Model>
class RecordService {
public:
    RecordService(QString path, DecodeFunction<Model> decode)
        : m_path(std::move(path)), m_decode(std::move(decode))
    {
    }

    // `done` gets the record after a 200 answer whose body decodes, and nullopt after any other status,
    // no answer or an undecodable body. It does not run once `context` is gone.
    void fetchData(QObject *context, std::function<void(std::optional<Model>)> done) const
    {
        server_access::get(m_path, context, [decode = m_decode, done = std::move(done)](const ServerReply &reply) {
            if (!reply.ok()) {
                done(std::nullopt);
                return;
            }
            core::Decoded<Model> decoded =
                decode(std::string_view(reply.body.constData(), size_t(reply.body.size())));
            done(std::move(decoded.value));
        });
    }

    const QString &path() const { return m_path; }

private:
    QString m_path;
    DecodeFunction<Model> m_decode;
};

// A list controller: the decoded record and the loading flag, as reactive values. A failed load only
// clears the flag and keeps the previous record; it is not reported.
template <class Model, class Service = RecordService<Model>>
class ListController : public ListControllerBase {
public:
    explicit ListController(Service service, QObject *parent = nullptr)
        : ListControllerBase(parent), m_service(std::move(service))
    {
    }

    const std::optional<Model> &record() const { return m_record; }
    bool hasRecord() const override { return m_record.has_value(); }
    Service &service() { return m_service; }

    void getDataCalling() override
    {
        setLoading(true);
        m_service.fetchData(this, [this](std::optional<Model> record) {
            if (record)
                m_record = std::move(record);
            setLoading(false);
        });
    }

private:
    Service m_service;
    std::optional<Model> m_record;
};
