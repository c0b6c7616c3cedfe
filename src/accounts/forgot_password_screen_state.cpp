#include "accounts/forgot_password_screen_state.h"

#include <nlohmann/json.hpp>

#include "core/text_form.h"
#include "platform/diagnostics.h"
#include "platform/server_access.h"
#include "ui/feedback.h"
#include "ui/navigator.h"

ForgotPasswordScreenState::ForgotPasswordScreenState(QObject *parent) : QObject(parent) {}

void ForgotPasswordScreenState::setEmail(const QString &value)
{
    if (value == m_email)
        return;
    m_email = value;
    emit emailChanged();
}

void ForgotPasswordScreenState::submit()
{
    m_emailError = m_email.isEmpty() ? QStringLiteral("Please enter your email") : QString();
    emit validationChanged();
    if (m_emailError.isEmpty())
        checkAPI();
}

void ForgotPasswordScreenState::checkAPI()
{
    ui::Feedback::instance()->showOverlay();
    server_access::postAnonymousForm(QStringLiteral("/forgot-password"), {{QStringLiteral("email"), m_email}},
                                     this, [this](const ServerReply &reply) {
        ui::Feedback::instance()->dismissOverlay();
        if (reply.networkError)
            return;
        const std::string body = reply.body.toStdString();
        auto decoded = forgot_password_model::forgotPassModelFromJson(body);
        if (!decoded.ok()) {
            diag(QStringLiteral("Password reset answer did not decode"));
            return;
        }
        m_forgotPassModel = *decoded.value;
        if (reply.status != 200)
            return;
        if (m_forgotPassModel->status == 200) {
            emit dialogRequested(true, QStringLiteral("Password reset link send"),
                                 QStringLiteral("We have e-mailed your password reset link!"));
        } else if (m_forgotPassModel->status == 400) {
            const auto json = nlohmann::json::parse(body, nullptr, false);
            const auto errors = json.is_object() ? json.value("errors", nlohmann::json()) : nlohmann::json();
            const auto email = errors.is_object() ? errors.value("email", nlohmann::json()) : nlohmann::json();
            if (email.is_array() && !email.empty())
                emit dialogRequested(false, QStringLiteral("Error!"),
                                     QString::fromStdString(core::textForm(email.front())));
        }
    });
}

void ForgotPasswordScreenState::openLogin() { ui::Navigator::instance()->push(QStringLiteral("LoginScreen")); }

void ForgotPasswordScreenState::backToLogin() { ui::Navigator::instance()->pop(); }
