#include "accounts/login_screen_state.h"

#include <nlohmann/json.hpp>

#include "core/device_id.h"
#include "core/text_form.h"
#include "platform/connectivity.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "ui/feedback.h"
#include "ui/navigator.h"

namespace {
QString q(const std::string &text) { return QString::fromStdString(text); }
}

LoginScreenState::LoginScreenState(QObject *parent) : QObject(parent) {}

void LoginScreenState::setEmail(const QString &value)
{
    if (value == m_email)
        return;
    m_email = value;
    emit emailChanged();
}

void LoginScreenState::setPassword(const QString &value)
{
    if (value == m_password)
        return;
    m_password = value;
    emit passwordChanged();
}

bool LoginScreenState::validate()
{
    m_emailError = m_email.isEmpty() ? QStringLiteral("Please enter your email") : QString();
    m_passwordError = m_password.isEmpty() ? QStringLiteral("Please enter your password") : QString();
    emit validationChanged();
    return m_emailError.isEmpty() && m_passwordError.isEmpty();
}

void LoginScreenState::login()
{
    if (!validate())
        return;
    checkConnection(this, [this](bool online) {
        if (!online) {
            ui::Feedback::instance()->toast(
                QStringLiteral("No Internet Connection please check your internet connection"));
            return;
        }
        checkAPI();
    });
}

void LoginScreenState::checkAPI()
{
    m_deviceId = q(core::makeDeviceId());
    const QString deviceId = m_deviceId;
    ui::Feedback::instance()->showOverlay();
    diag(QStringLiteral("Signing in"));
    const FormFields fields = {{QStringLiteral("email"), m_email},
                               {QStringLiteral("password"), m_password},
                               {QStringLiteral("device_id"), deviceId}};
    server_access::postAnonymousForm(QStringLiteral("/login"), fields, this,
                                     [this, deviceId](const ServerReply &reply) {
        ui::Feedback::instance()->dismissOverlay();
        if (reply.networkError) {
            diag(QStringLiteral("Sign-in failed without an answer"));
            return;
        }
        onAnswer(reply.status, reply.body, deviceId);
    });
}

void LoginScreenState::onAnswer(int status, const QByteArray &body, const QString &deviceId)
{
    auto decoded = login_model::loginResFromJson(body.toStdString());
    if (!decoded.ok()) {
        diag(QStringLiteral("Sign-in answer did not decode"));
        return;
    }
    m_loginRes = *decoded.value;
    if (status != 200)
        return;
    const auto &res = *m_loginRes;
    if (res.status == 200) {
        if (!res.user)
            return;
        const auto &user = *res.user;
        // The device id sent with this very request: a later attempt must not pair its id with
        // an earlier answer's token.
        MyPrefs::setToken(q(core::textForm(user.api_token)) + QStringLiteral("&&") + deviceId);
        MyPrefs::setId(q(core::textForm(user.id)));
        MyPrefs::setUserType(q(core::textForm(user.user_type)));
        MyPrefs::setName(q(core::textForm(user.name)));
        MyPrefs::setImage(q(core::textForm(user.image)));
        ui::Feedback::instance()->toast(QStringLiteral("Login Successfully"));
        ui::Navigator::instance()->replaceAll(QString::fromLatin1(ui::homeScreen));
    } else if (res.status == 400) {
        const auto json = nlohmann::json::parse(body.toStdString(), nullptr, false);
        if (!json.is_object() || !json.contains("errors") || !json["errors"].is_object())
            return;
        const auto &emailErrors = json["errors"].value("email", nlohmann::json());
        if (!emailErrors.is_array() || emailErrors.empty())
            return;
        emit dialogRequested(QStringLiteral("Error!"), q(core::textForm(emailErrors.front())));
    } else if (res.status == 404) {
        emit dialogRequested(QStringLiteral("Error!"), q(core::textForm(res.msg)));
    }
}

void LoginScreenState::openForgotPassword()
{
    ui::Navigator::instance()->push(QStringLiteral("ForgotPasswordScreen"));
}
