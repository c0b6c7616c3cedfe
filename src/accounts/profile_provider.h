#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "model/profile_model.h"
#include "platform/screen_load.h"

// The member's profile from GET /profile, held for the whole run and shared by every screen that
// shows it. Keeps the last good profile across visits, until the member's session ends: then it is as
// made, and an answer asked for before is dropped. Listeners hear `changed`, also when a fetch starts
// (`loading`), so a page can show its spinner while its own fetch runs.
class ProfileProvider : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool error READ error NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
public:
    // No default: QML must reach the one holder of the run through create(), never make its own.
    explicit ProfileProvider(QObject *parent);
    static ProfileProvider *instance();
    static ProfileProvider *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void fetchData();

    const std::optional<profile_model::ProfileModel> &profile() const { return m_profile; }
    bool error() const { return m_error; }
    QString errorText() const { return m_errorText; }
    const nlohmann::json &map() const { return m_map; }
    // A profile to show: the answer and the `profile` inside it are both present.
    bool hasProfile() const { return m_profile && m_profile->profile; }
    // Whether any fetch has ended, answered or not.
    bool answered() const { return m_answered; }
    // Whether the last fetch to end failed (no answer, another status, an undecodable body).
    bool failed() const { return m_failed; }

private:
    void reset();

    std::optional<profile_model::ProfileModel> m_profile;
    bool m_error = true;
    nlohmann::json m_map = nlohmann::json::object();
    QString m_errorText;
    bool m_answered = false;
    bool m_failed = false;
};
