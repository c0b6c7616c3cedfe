#pragma once
#include "platform/record_request.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// Whether a load shows the spinner. A quiet load (a refresh after a live event) does not raise the
// loading flag; like every load, it leaves the flag down when it ends.
enum class LoadMode { Spinner, Quiet };

// The loading flag of a screen or a controller. Screen states derive from it (or from ScreenLoad<Model>)
// and add their display properties; views bind `loading` and listen to `changed`.
class LoadState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
public:
    explicit LoadState(QObject *parent = nullptr) : LoadState(false, parent) {}
    bool loading() const { return m_loading; }
    void setLoading(bool loading);

    // The two ends of every load. beginLoad hands out the ticket by which the answer shows it still
    // counts (see forgetLoads). endLoad makes one redraw for the record and the flag: an overlapping load
    // may already have cleared the flag, and this load's record is still news.
    using Ticket = quint64;
    Ticket beginLoad(LoadMode mode);
    bool counts(Ticket ticket) const { return ticket == m_epoch; }
    void endLoad();

    // A reload for a live event. While a load runs, the reloads asked for meanwhile become one, started
    // when the running loads have ended: a burst of events costs one more load, not one each.
    void reloadAfterRunning(std::function<void()> reload);

signals:
    void changed();

protected:
    LoadState(bool loading, QObject *parent) : QObject(parent), m_loading(loading) {}
    // Back to the state of a new one: the flag as given, no load running, no reload waiting. The answers
    // of loads begun before count for nothing (the member they were asked for has gone).
    void forgetLoads(bool loading);

private:
    bool m_loading;
    Ticket m_epoch = 0;
    int m_running = 0;
    std::function<void()> m_followUp;
};

// One screen-held load: marks `state` loading (unless quiet), GETs `path` (authorised) and, whatever
// happens, leaves the loading state again. Only a 200 answer whose body decodes reaches onRecord; any
// other status, no answer or an undecodable body reaches onFailure (when given) with its LoadError and
// leaves the record absent. Once `state` is destroyed nothing runs, so a closed screen ignores a late
// answer; nor does anything run once the state has forgotten its loads.
template <class Model>
void fetchRecord(const QString &path, LoadState *state, DecodeFunction<Model> decode,
                 std::function<void(Model)> onRecord, std::function<void(const LoadError &)> onFailure = {},
                 LoadMode mode = LoadMode::Spinner)
{
    const LoadState::Ticket ticket = state->beginLoad(mode);
    getRecord<Model>(
        path, state, std::move(decode),
        [state, ticket, onRecord = std::move(onRecord), onFailure = std::move(onFailure)](Loaded<Model> loaded) {
            if (!state->counts(ticket))
                return;
            if (loaded.record)
                onRecord(std::move(*loaded.record));
            else if (onFailure)
                onFailure(*loaded.error);
            state->endLoad();
        });
}

// A screen state holding one record of type Model, fetched from one path.
template <class Model>
class ScreenLoad : public LoadState {
public:
    ScreenLoad(QString path, DecodeFunction<Model> decode, QObject *parent = nullptr)
            : LoadState(parent),
              m_path(std::move(path)),
              m_decode(std::move(decode))
    {}

    const std::optional<Model> &record() const { return m_record; }
    // Why the last load failed; absent after a success and before any load has ended.
    const std::optional<LoadError> &lastError() const { return m_lastError; }
    const QString &path() const { return m_path; }
    void setPath(QString path) { m_path = std::move(path); }

    // A failed load keeps whatever record an earlier load stored (none on a fresh screen).
    void load(LoadMode mode = LoadMode::Spinner)
    {
        fetchRecord<Model>(
            m_path, this, m_decode,
            [this](Model record) {
                m_record = std::move(record);
                m_lastError.reset();
            },
            [this](const LoadError &error) { m_lastError = error; }, mode);
    }

private:
    QString m_path;
    DecodeFunction<Model> m_decode;
    std::optional<Model> m_record;
    std::optional<LoadError> m_lastError;
};
