#pragma once
#include "core/decoded.h"
#include "platform/server_access.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

// Turns a response body into a record, or says why it cannot.
template <class Model>
using DecodeFunction = std::function<core::Decoded<Model>(std::string_view)>;

// The loading flag of a screen that holds its own data. Screen states derive from it (or from
// ScreenLoad<Model>) and add their display properties; views bind `loading` and listen to `changed`.
class LoadState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
public:
    explicit LoadState(QObject *parent = nullptr) : QObject(parent) {}
    bool loading() const { return m_loading; }
    void setLoading(bool loading);

signals:
    void changed();

private:
    bool m_loading = false;
};

// One screen-held load: marks `state` loading, GETs `path` (authorised) and, whatever happens, leaves the
// loading state again. Only a 200 answer whose body decodes reaches onRecord; any other status, no answer
// or an undecodable body reaches onFailure (when given) with a short reason and leaves the record absent.
// Once `state` is destroyed nothing runs, so a closed screen ignores a late answer.
template <class Model>
void fetchRecord(const QString &path, LoadState *state, DecodeFunction<Model> decode,
                 std::function<void(Model)> onRecord,
                 std::function<void(const QString &)> onFailure = {})
{
    state->setLoading(true);
    server_access::get(path, state,
                       [state, decode = std::move(decode), onRecord = std::move(onRecord),
                        onFailure = std::move(onFailure)](const ServerReply &reply) {
                           QString failure;
                           if (reply.networkError) {
                               failure = reply.errorText;
                           } else if (reply.status != 200) {
                               failure = QStringLiteral("status ") + QString::number(reply.status);
                           } else {
                               core::Decoded<Model> decoded = decode(
                                   std::string_view(reply.body.constData(), size_t(reply.body.size())));
                               if (decoded.ok())
                                   onRecord(std::move(*decoded.value));
                               else
                                   failure = QString::fromStdString(decoded.error);
                           }
                           if (!failure.isEmpty() && onFailure)
                               onFailure(failure);
                           // One redraw for the record and the flag; an overlapping load may
                           // already have cleared the flag, and this record is still news.
                           if (state->loading())
                               state->setLoading(false);
                           else
                               emit state->changed();
                       });
}

// A screen state holding one record of type Model, fetched from one path.
template <class Model>
class ScreenLoad : public LoadState {
public:
    ScreenLoad(QString path, DecodeFunction<Model> decode, QObject *parent = nullptr)
        : LoadState(parent), m_path(std::move(path)), m_decode(std::move(decode))
    {
    }

    const std::optional<Model> &record() const { return m_record; }
    const QString &path() const { return m_path; }
    void setPath(QString path) { m_path = std::move(path); }

    // A failed load keeps whatever record an earlier load stored (none on a fresh screen).
    void load()
    {
        fetchRecord<Model>(m_path, this, m_decode, [this](Model record) { m_record = std::move(record); });
    }

private:
    QString m_path;
    DecodeFunction<Model> m_decode;
    std::optional<Model> m_record;
};
