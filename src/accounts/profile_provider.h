#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "model/profile_model.h"

// The member's profile from GET /profile, held for the whole run and shared by every screen that
// shows it. Keeps the last good profile across visits; listeners hear `changed`.
class ProfileProvider : public QObject {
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
    // Whether any fetch has ended, answered or not; lets a page leave its spinner.
    bool answered() const { return m_answered; }

signals:
    void changed();

private:
    std::optional<profile_model::ProfileModel> m_profile;
    bool m_error = true;
    nlohmann::json m_map = nlohmann::json::object();
    QString m_errorText;
    bool m_answered = false;
};
