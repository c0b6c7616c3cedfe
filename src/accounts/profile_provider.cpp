/*
 * Loads the member's profile and keeps it in one object for the whole process. fetchData sends the
 * request, and its callbacks store either the decoded answer or what the failure calls for. When
 * the session ends, reset puts the fields back to their starting values and tells the listeners.
 */
#include "accounts/profile_provider.h"

#include <QQmlEngine>

#include "core/json_read.h"
#include "platform/diagnostics.h"
#include "platform/member_session.h"

namespace {
// The holder keeps the decoded body as JSON too; a body that decodes is always an object.
struct ProfileAnswer {
    profile_model::ProfileModel model;
    nlohmann::json map;
};

// Gives both forms of the answer or neither. The body is parsed twice, and the second parse runs
// only for a body that the model has already accepted.
core::Decoded<ProfileAnswer> profileAnswerFromJson(std::string_view body)
{
    auto decoded = profile_model::profileModelFromJson(body);
    if (!decoded.ok())
        return core::Decoded<ProfileAnswer>::failure(std::move(decoded.error));
    return core::Decoded<ProfileAnswer>::success({std::move(*decoded.value), core::parseJson(body)});
}
}  // namespace

ProfileProvider::ProfileProvider(QObject *parent) : LoadState(parent)
{
    connect(MemberSession::instance(), &MemberSession::ended, this, &ProfileProvider::reset);
}

void ProfileProvider::reset()
{
    m_profile.reset();
    // True without any failure, as in a new holder: only a successful fetch turns it false.
    m_error = true;
    m_map = nlohmann::json::object();
    m_errorText.clear();
    m_answered = false;
    m_failed = false;
    // The fields are reset before this call and the signal, so a listener that reads them on
    // `changed` finds nothing of the previous member.
    forgetLoads(false);
    emit changed();
}

ProfileProvider *ProfileProvider::create(QQmlEngine *, QJSEngine *)
{
    // The one holder of the run, shared by every engine and never deleted by one.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

ProfileProvider *ProfileProvider::instance()
{
    // Has no parent and is never deleted, so it lives until the process ends, whichever engines
    // come and go.
    static ProfileProvider *holder = new ProfileProvider(nullptr);
    return holder;
}

void ProfileProvider::fetchData()
{
    fetchRecord<ProfileAnswer>(
        QStringLiteral("/profile"), this, &profileAnswerFromJson,
        [this](ProfileAnswer answer) {
            m_answered = true;
            m_failed = false;
            m_map = std::move(answer.map);
            m_profile = std::move(answer.model);
            m_error = false;
        },
        [this](const LoadError &failure) {
            m_answered = true;
            m_failed = true;
            // Only Decode sets m_error, and no case drops m_profile. After an earlier good fetch,
            // a Network or Status failure thus gives m_failed true with m_error still false, and
            // the old profile stays on show. If the first fetch fails, m_error is true already
            // from the start.
            switch (failure.kind) {
            case LoadError::Network:  // the holder keeps what it has
                diag(QStringLiteral("Profile request failed: ") + failure.message);
                break;
            case LoadError::Status:
                m_errorText = tr("May Be Internet Issue");
                m_map = nlohmann::json::object();
                break;
            case LoadError::Decode:
                m_map = nlohmann::json::object();
                m_error = true;
                m_errorText = failure.message;
                break;
            }
        });
}
