#include "accounts/profile_provider.h"

#include <QQmlEngine>

#include "platform/diagnostics.h"
#include "platform/server_access.h"

ProfileProvider::ProfileProvider(QObject *parent) : QObject(parent) {}

ProfileProvider *ProfileProvider::create(QQmlEngine *, QJSEngine *)
{
    // The one holder of the run, shared by every engine and never deleted by one.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

ProfileProvider *ProfileProvider::instance()
{
    static ProfileProvider *holder = new ProfileProvider(nullptr);
    return holder;
}

void ProfileProvider::fetchData()
{
    server_access::get(QStringLiteral("/profile"), this, [this](const ServerReply &reply) {
        m_answered = true;
        if (reply.networkError) {
            diag(QStringLiteral("Profile request failed: ") + reply.errorText);
            emit changed();
            return;
        }
        if (reply.status == 200) {
            const std::string body = reply.body.toStdString();
            auto decoded = profile_model::profileModelFromJson(body);
            auto json = nlohmann::json::parse(body, nullptr, false);
            if (decoded.ok() && json.is_object()) {
                m_map = std::move(json);
                m_profile = std::move(*decoded.value);
                m_error = false;
            } else {
                m_map = nlohmann::json::object();
                m_error = true;
                m_errorText = QString::fromStdString(decoded.ok() ? "not a JSON object" : decoded.error);
            }
        } else {
            m_errorText = QStringLiteral("May Be Internet Issue");
            m_map = nlohmann::json::object();
        }
        emit changed();
    });
}
